#include "platform/ui/controls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFrame>
#include <QPalette>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <cmath>
#include <map>
#include <tuple>

namespace plat::ui {

namespace {

// A style's picture, read once per run: windows opened again (previews, dialogs) show the same
// pictures without reading them again.
QIcon standardPicture(const QStyle* style, QStyle::StandardPixmap picture) {
  static std::map<std::tuple<const QStyle*, QString, QStyle::StandardPixmap>, QIcon> read;
  const auto key = std::make_tuple(style, QString::fromLatin1(style->metaObject()->className()), picture);
  auto it = read.find(key);
  if (it == read.end()) it = read.emplace(key, style->standardIcon(picture)).first;
  return it->second;
}

// Draws the rows as the style does, at a height of one em of the row's font.
class OneEmRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QFont& font = option.font;
    const double emPixels =
        font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * screenLogicalDpi() / kPointsPerInch;
    size.setHeight(static_cast<int>(std::lround(emPixels)));
    return size;
  }

 private:
  static constexpr double kPointsPerInch = 72;
};

}  // namespace

QToolButton* addPictureButton(QWidget* parent, const PictureButtonRow& row) {
  return addPictureButton(parent, row, standardPicture(parent->style(), row.picture));
}

QToolButton* addPictureButton(QWidget* parent, const PictureButtonRow& row, const QIcon& picture) {
  auto* button = placed(new QToolButton(parent), row.name, row.place);
  button->setText(QString::fromUtf8(row.caption));
  if (row.toolTip) button->setToolTip(QString::fromUtf8(row.toolTip));
  button->setIcon(picture);
  button->setIconSize(QSize(32, 32));
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  return button;
}

void colourWidget(QWidget* widget, const WidgetColours& colours) {
  QPalette palette = widget->palette();
  if (colours.background) {
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) palette.setColor(role, *colours.background);
    widget->setAutoFillBackground(true);
  }
  if (colours.text) {
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) palette.setColor(role, *colours.text);
  }
  widget->setPalette(palette);
}

void outlineFrame(QFrame* frame, const QColor& colour) {
  frame->setFrameStyle(QFrame::Box | QFrame::Plain);
  frame->setLineWidth(1);
  QPalette palette = frame->palette();
  palette.setColor(QPalette::WindowText, colour);
  frame->setPalette(palette);
}

void makeRowsOneEmHigh(QAbstractItemView* list) { list->setItemDelegate(new OneEmRowDelegate(list)); }

void makeCancelButton(QWidget* window, QAbstractButton* button) {
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
  QObject::connect(escape, &QShortcut::activated, button, &QAbstractButton::click);
}

void centreOnOwner(QWidget* dialog) {
  const QWidget* owner = dialog->parentWidget();
  if (!owner) return;
  const QPoint centre = owner->frameGeometry().center();
  dialog->move(centre.x() - dialog->frameGeometry().width() / 2, centre.y() - dialog->frameGeometry().height() / 2);
}

}  // namespace plat::ui
