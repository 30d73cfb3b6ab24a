#include "drills/framework/windows/grade_menu_form.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>

#include "drills/framework/windows/worksheet_form.h"
#include "drills/problem_file/problem_file.h"
#include "platform/app/run_program.h"
#include "platform/files/file_system.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/ui/windows.h"

namespace drill {
namespace {

using plat::ui::pixelsFromTwips;
using plat::ui::rectFromTwips;

constexpr int kButtonHeightTwips = 375;
constexpr int kTagWidthTwips = 135;
constexpr int kTagOverlapTwips = 15;

std::function<void(WorksheetForm&)>& openedHook() {
  static std::function<void(WorksheetForm&)> hook;
  return hook;
}

bool isBlank(QChar c) { return c == u' ' || c == QChar(0x3000); }

// A menu button. Its caption stays the table's text; what it draws is that caption centred,
// as the menus were laid out, without as many of its trailing blanks (ASCII and full-width) as
// it takes to fit the button: the blanks only pad the captions so that centred ones read as
// aligned left, and a caption centred wider than its button would lose its number "(n)". One
// whose words alone are wider than the button is drawn from the left, so that it keeps its
// number and loses only its end.
class MenuButtonWidget : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect label = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // Measured as the painter lays the line out, which can be a dot or two wider than the sum
    // of the advances.
    const auto fits = [&](const QString& text) {
      return option.fontMetrics.boundingRect(label, Qt::AlignCenter | Qt::TextShowMnemonic, text).width() <=
             label.width();
    };
    QString caption = option.text;
    while (!fits(caption) && !caption.isEmpty() && isBlank(caption.back())) caption.chop(1);
    if (fits(caption)) {
      option.text = caption;
      painter.drawControl(QStyle::CE_PushButton, option);
      return;
    }
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.drawItemText(label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                         caption, QPalette::ButtonText);
  }
};

// Sized to its text; the border is black, in the window's text colour.
void addLabel(QWidget* parent, const MenuLabel& l) {
  plat::ui::WidgetColours colours;
  if (l.whiteBackground) colours.background = QColor(Qt::white);
  if (l.textColour) colours.text = plat::ui::colourOf(*l.textColour);
  plat::ui::addLabel(parent, {.name = l.name.c_str(),
                              .caption = l.text.c_str(),
                              .place = {.xTwips = l.xTwips, .yTwips = l.yTwips},
                              .colours = colours,
                              .outline = l.border ? plat::ui::LabelOutline::Box : plat::ui::LabelOutline::None,
                              .face = l.fontName.empty() ? nullptr : l.fontName.c_str(),
                              .sizePt = l.fontSizePt});
}

void addLine(QWidget* parent, const MenuLine& l) {
  auto* line = new QFrame(parent);
  line->setFrameShape(l.y1Twips == l.y2Twips ? QFrame::HLine : QFrame::VLine);
  line->setFrameShadow(QFrame::Plain);
  plat::ui::colourWidget(line, {.text = plat::ui::colourOf(l.colour)});
  const int x = pixelsFromTwips(std::min(l.x1Twips, l.x2Twips)), y = pixelsFromTwips(std::min(l.y1Twips, l.y2Twips));
  const int w = std::max(1, pixelsFromTwips(std::abs(l.x2Twips - l.x1Twips)));
  const int h = std::max(1, pixelsFromTwips(std::abs(l.y2Twips - l.y1Twips)));
  line->setGeometry(x, y, w, h);
}

void addRect(QWidget* parent, const MenuRect& r) {
  std::optional<QColor> fill;
  if (r.fill) fill = plat::ui::colourOf(*r.fill);
  // Behind the buttons and labels.
  plat::ui::addOutlinedBox(
      parent, {.place = {.xTwips = r.xTwips, .yTwips = r.yTwips, .widthTwips = r.widthTwips, .heightTwips = r.heightTwips},
               .line = plat::ui::colourOf(r.border),
               .fill = fill});
}

}  // namespace

void GradeMenuForm::setWorksheetOpenedHook(std::function<void(WorksheetForm&)> hook) { openedHook() = std::move(hook); }

GradeMenuForm::GradeMenuForm(const DrillProgram& program, QWidget* parent) : QDialog(parent), program_(program) {
  const GradeMenu& menu = program.menu;
  setObjectName(QString::fromStdString(menu.formName));
  setWindowTitle(QString::fromStdString(menu.caption));
  plat::ui::setProgramTitle(QString::fromStdString(menu.caption));
  plat::ui::makeFixedWindow(this, menu.outerWidthTwips, menu.outerHeightTwips, menu.minimiseBox);

  for (const MenuButton& b : menu.buttons) {
    const int width = b.widthTwips > 0 ? b.widthTwips : menu.buttonWidthTwips;
    auto* button = new MenuButtonWidget(QString::fromStdString(b.caption), this);
    button->setObjectName(QString::fromStdString(b.name));
    button->setAutoDefault(false);  // as every push button: Enter presses none
    button->setGeometry(rectFromTwips(b.xTwips, b.yTwips, width, kButtonHeightTwips));
    plat::ui::addLabel(this, {.name = "Label1",
                              .place = {.xTwips = b.xTwips + width - kTagOverlapTwips, .yTwips = b.yTwips,
                                        .widthTwips = kTagWidthTwips, .heightTwips = kButtonHeightTwips},
                              .colours = {.background = plat::ui::colourOf(b.tag)}});
    const int windowIndex = b.window;
    connect(button, &QPushButton::clicked, this, [this, windowIndex] { openWorksheetForm(windowIndex); });
  }
  for (const MenuLabel& l : menu.labels) addLabel(this, l);
  for (const MenuLine& l : menu.lines) addLine(this, l);
  for (const MenuRect& r : menu.rects) addRect(this, r);
  // Some menus were laid out for a thinner title bar than the frame their outer size assumes.
  plat::ui::growToHoldControls(this);

  // Load step: put back a problem file left by an interrupted run.
  if (const Recovery recovery = recoverProblemScratchFile(plat::programFolder()); !recovery.message.empty()) {
    plat::ui::showMessage(QString::fromStdString(recovery.message));
  }
  plat::ui::centreOnScreen(this);
}

void GradeMenuForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

QPushButton* GradeMenuForm::menuButton(const std::string& name) const {
  return findChild<QPushButton*>(QString::fromStdString(name));
}

void GradeMenuForm::openWorksheetForm(int windowIndex) {
  WorksheetForm form(program_, program_.windows.at(static_cast<size_t>(windowIndex)), this);
  if (openedHook()) {
    QTimer::singleShot(0, &form, [&form] {
      if (openedHook()) openedHook()(form);
      if (form.isVisible()) form.reject();  // a test's visit ends with the window closed
    });
  }
  form.exec();
}

int runDrillProgram(int argc, char** argv, const DrillProgram& program) {
  // Any number of copies of a drill program may run: no lock.
  return plat::runProgram(argc, argv, {.firstWindow = [&program](const plat::ui::SingleInstanceLock*) {
                            return std::make_unique<GradeMenuForm>(program);
                          }});
}

}  // namespace drill
