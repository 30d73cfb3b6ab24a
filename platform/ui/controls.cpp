/*
 * Builds a window's controls from rows of its table: each add function creates a Qt widget with
 * the window or a frame as its parent, which then owns it, and sets its name, twips place,
 * caption, tool tip and colours from the row. Most of them name and place the widget through
 * placed; addLabel and addOutlinedBox set their geometry themselves. Colours go through the
 * widget's palette via colourWidget, and only the rounded box uses a style sheet. Standard
 * pictures are cached for the whole run, a delegate sets list rows to one em, and Esc and the
 * confirmed exit are wired through a QShortcut and a yes/no message.
 */
#include "platform/ui/controls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/print/fonts.h"
#include "platform/ui/titled_message.h"

namespace plat::ui {

namespace {

// A style's picture, read once per run: windows opened again (previews, dialogs) show the same
// pictures without reading them again.
QIcon standardPicture(const QStyle* style, QStyle::StandardPixmap picture) {
  // The key pairs the style's address with its class name, so a style of another class at the same
  // address gets its own pictures; entries are never removed.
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
    // A pixel-sized font gives its em directly; otherwise points times the logical dpi over 72,
    // e.g. 9 pt at 96 dpi is 9 × 96 / 72 = 12 pixels, so the row is 12 high and keeps the style's
    // width.
    const double emPixels =
        font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * screenLogicalDpi() / kPointsPerInch;
    size.setHeight(static_cast<int>(std::lround(emPixels)));
    return size;
  }

 private:
  static constexpr double kPointsPerInch = 72;
};

}  // namespace

QPushButton* addPushButton(QWidget* parent, const PushButtonRow& row) {
  auto* button = placed(new QPushButton(QString::fromUtf8(row.caption), parent), row.name, row.place);
  if (row.toolTip) button->setToolTip(QString::fromUtf8(row.toolTip));
  if (row.enter == EnterKey::PressesThisButton)
    button->setDefault(true);
  else
    button->setAutoDefault(false);  // in a dialog a push button would take Enter while it has the focus
  return button;
}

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
  // A background wins over a field. A field alone recolours Window, Base and Button without
  // auto-fill, so it shows only where the widget paints its own field.
  if (const std::optional<QColor>& ground = colours.background ? colours.background : colours.field) {
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) palette.setColor(role, *ground);
  }
  // Auto-fill makes the widget paint its whole rectangle in Window, which a field alone does not
  // ask for.
  if (colours.background) widget->setAutoFillBackground(true);
  if (colours.text) {
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) palette.setColor(role, *colours.text);
  }
  // Applied after the text colour, so with text red and caption blue the captions are blue while
  // typed text (Text) stays red.
  if (colours.caption) {
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText}) palette.setColor(role, *colours.caption);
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

QLabel* addLabel(QWidget* parent, const LabelRow& row) {
  auto* label = new QLabel(QString::fromUtf8(row.caption), parent);
  label->setObjectName(row.name);
  if (row.toolTip) label->setToolTip(QString::fromUtf8(row.toolTip));
  // The font is touched only when the row names a face or a size, so a label otherwise keeps the
  // font it inherits from its parent.
  if (row.face || row.sizePt > 0) {
    QFont font = label->font();
    if (row.face) font.setFamily(plat::systemFamilyFor(row.face));
    if (row.sizePt > 0) font.setPointSizeF(row.sizePt);
    label->setFont(font);
  }
  if (row.outline == LabelOutline::Box) label->setFrameShape(QFrame::Box);
  colourWidget(label, row.colours);
  // Not the role of what it lies in (a viewport's grey, say).
  if (row.colours.background) label->setBackgroundRole(QPalette::Window);
  // adjustSize comes after the font and the box outline are set, so the size fits the caption as
  // it is finally drawn.
  if (row.place.widthTwips == 0 && row.place.heightTwips == 0) {
    label->adjustSize();
    label->move(pixelsFromTwips(row.place.xTwips), pixelsFromTwips(row.place.yTwips));
  } else {
    label->setGeometry(rectOf(row.place));
  }
  return label;
}

void addLabels(QWidget* parent, std::span<const LabelRow> rows) {
  for (const LabelRow& row : rows) addLabel(parent, row);
}

QGroupBox* addFrame(QWidget* parent, const FrameRow& row) {
  return placed(new QGroupBox(QString::fromUtf8(row.caption), parent), row.name, row.place);
}

void addFrames(QWidget* parent, std::span<const FrameRow> rows) {
  for (const FrameRow& row : rows) addFrame(parent, row);
}

QFrame* addRoundedBox(QWidget* parent, const RoundedBoxRow& row) {
  auto* box = placed(new QFrame(parent), row.name, row.place);
  // The selector matches only a QFrame of this object name, so the rules reach no other widget and
  // need a non-empty row.name.
  QString sheet = QString("QFrame#%1 { ").arg(QString::fromUtf8(row.name));
  if (row.fill) sheet += QString("background: %1; ").arg(row.fill->name());
  // With line #808080 and radius 6 this ends "border: 1px solid #808080; border-radius: 6px; }".
  sheet += QString("border: 1px solid %1; border-radius: %2px; }").arg(row.line.name()).arg(row.radiusPixels);
  box->setStyleSheet(sheet);
  return box;
}

QFrame* addOutlinedBox(QWidget* parent, const OutlinedBoxRow& row) {
  auto* box = new QFrame(parent);
  box->setGeometry(rectOf(row.place));
  outlineFrame(box, row.line);
  if (row.fill) colourWidget(box, {.background = *row.fill});
  // lower() moves the box to the bottom of its parent's stacking order, behind the siblings made
  // before it.
  box->lower();
  return box;
}

EchoedBar addEchoedBar(QWidget* parent, const EchoedBarRow& row) {
  auto* bar = placed(new QScrollBar(Qt::Horizontal, parent), row.bar, row.barPlace);
  // The range is set before the value, so a start outside the default 0 to 99 (150 with a range of
  // 0 to 200, say) is not clamped.
  bar->setRange(row.minimum, row.maximum);
  bar->setSingleStep(1);
  bar->setPageStep(row.pageStep);
  bar->setValue(row.start);
  auto* box = placed(new QLineEdit(parent), row.box, row.boxPlace);
  box->setReadOnly(true);
  box->setAlignment(row.boxAlignment);
  if (row.boxMaxLength > 0) box->setMaxLength(row.boxMaxLength);
  box->setToolTip(QString::fromUtf8(row.boxToolTip));
  // The box is filled here because the connection below fires only on later changes; bar->value()
  // is the start after clamping to the range.
  box->setText(QString::number(bar->value()));
  // With the box as the connection's context, the connection ends when the box is destroyed.
  QObject::connect(bar, &QScrollBar::valueChanged, box, [box](int v) { box->setText(QString::number(v)); });
  return {.bar = bar, .box = box};
}

void holdWidthForDottedRules(QScrollBar* widthBar, bool dotted, std::span<QWidget* const> alongWithBar) {
  // The value is set before the bar is disabled; going back to solid leaves it at one dot.
  if (dotted) widthBar->setValue(kDottedRuleWidthDots);
  widthBar->setEnabled(!dotted);
  for (QWidget* control : alongWithBar) control->setEnabled(!dotted);
}

// The delegate is parented to the list, so Qt deletes it with the list; it replaces the list's
// current delegate.
void makeRowsOneEmHigh(QAbstractItemView* list) { list->setItemDelegate(new OneEmRowDelegate(list)); }

void makeCancelButton(QWidget* window, QAbstractButton* button) {
  // Parented to the window, the shortcut works wherever the focus is in it; click() also works on
  // a hidden button, but does nothing while the button is disabled.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
  QObject::connect(escape, &QShortcut::activated, button, &QAbstractButton::click);
}

QPushButton* addConfirmedExit(QWidget* window, const ConfirmedExitRow& row) {
  auto* end = addPushButton(window, {.name = row.name, .caption = "end", .place = row.place});
  if (row.endButton == EndButton::Hidden) end->hide();
  QObject::connect(end, &QPushButton::clicked, window, [window] {
    // The window closes only on Yes; any other answer leaves it open.
    if (showTitledMessage(kConfirmExitQuestion, kConfirmExitTitle, MessageButtons::YesNo, window,
                          MessageIcon::Question) == MessageAnswer::Yes)
      window->close();
  });
  makeCancelButton(window, end);
  return end;
}

void centreOnOwner(QWidget* dialog) {
  const QWidget* owner = dialog->parentWidget();
  if (!owner) return;
  const QPoint centre = owner->frameGeometry().center();
  // With the owner's centre at (500, 400) and a 300 × 200 dialog, this moves it to (350, 300),
  // once and not again when the owner moves.
  dialog->move(centre.x() - dialog->frameGeometry().width() / 2, centre.y() - dialog->frameGeometry().height() / 2);
}

}  // namespace plat::ui
