#include "launcher/windows/kwoclipmain.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "drills/problem_file/problem_file.h"
#include "launcher/core/suite_paths.h"
#include "launcher/windows/program_start.h"
#include "platform/files/file_system.h"
#include "platform/print/fonts.h"
#include "platform/ui/process.h"
#include "platform/ui/twips.h"
#include "platform/ui/windows.h"

namespace launcher {
namespace {

using plat::ui::pixelsFromTwips;
using plat::ui::rectFromTwips;

constexpr int kClientWidth = 12735;
constexpr int kClientHeight = 9435;
constexpr int kToolbarHeight = 480;
constexpr const char* kFrameFace = "ＭＳ Ｐゴシック";

QString css(plat::Rgb c) { return QString("rgb(%1,%2,%3)").arg(c.r).arg(c.g).arg(c.b); }

QRect rectOf(const TwipsRect& r) { return rectFromTwips(r.x, r.y, r.width, r.height); }

QFont faceFont(double points, bool bold = false) {
  QFont font(plat::systemFamilyFor(kFrameFace));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// A 9 pt caption on a transparent background, vertically centred on a band of `height`.
QLabel* addCaption(QWidget* parent, const char* text, plat::Rgb colour, int x, int y, int height,
                   const char* name) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(name);
  label->setFont(faceFont(9));
  label->setStyleSheet("background: transparent; color: " + css(colour) + ";");
  label->adjustSize();
  label->move(pixelsFromTwips(x), pixelsFromTwips(y) + (pixelsFromTwips(height) - label->height()) / 2);
  return label;
}

QFrame* addMarker(QWidget* parent, const TwipsRect& r) {
  auto* marker = new QFrame(parent);
  marker->setObjectName("ColumnArithmeticMarker");
  marker->setStyleSheet("background: " + css(kMarkerFill) + "; border: 1px solid " + css(kMarkerBorder) +
                        "; border-radius: 2px;");
  marker->setGeometry(rectOf(r));
  return marker;
}

void addLegend(QWidget* toolbar) {
  auto* frame7 = new QFrame(toolbar);
  frame7->setObjectName("Frame7");
  frame7->setFrameShape(QFrame::NoFrame);
  frame7->setGeometry(rectFromTwips(0, 0, kClientWidth, kToolbarHeight));
  addMarker(frame7, {kLegendMarkerLeft, kLegendTop, kMarkerSize, kMarkerSize});
  addCaption(frame7, "筆算", kMarkerCaptionColour, kLegendMarkerCaptionLeft, kLegendTop, kMarkerSize,
             "LegendCaption");
  int i = 0;
  for (const LegendEntry& e : gradeLegend()) {
    auto* swatch = new QLabel(frame7);
    swatch->setObjectName("LegendSwatch");
    swatch->setStyleSheet("background: " + css(e.swatch) + ";");
    swatch->setGeometry(rectFromTwips(swatchLeft(i), kLegendTop, kSwatchWidth, kSwatchHeight));
    addCaption(frame7, e.caption, e.text, swatchLeft(i) + kSwatchCaptionOffset, kLegendTop, kSwatchHeight,
               "LegendCaption");
    ++i;
  }
}

}  // namespace

CalcMenuWindow::CalcMenuWindow(QWidget* parent) : QWidget(parent) {
  setObjectName("kwoclipmain");
  setWindowTitle(kCalcMenuCaption);
  plat::ui::setProgramTitle(kCalcMenuCaption);
  QFont formFont(plat::systemFamilyFor("System"));
  formFont.setPointSizeF(13.5);
  setFont(formFont);

  auto* toolbar = new QFrame(this);
  toolbar->setObjectName("Toolbar1");
  toolbar->setGeometry(rectFromTwips(0, 0, kClientWidth, kToolbarHeight));
  addLegend(toolbar);

  for (const CalcMenuFrame& f : calcMenuTable()) {
    auto* frame = new QGroupBox(QString::fromUtf8(f.caption), this);
    frame->setObjectName(f.name);
    frame->setFont(faceFont(9, true));
    frame->setGeometry(rectFromTwips(f.x, f.y, f.width, f.height));
    for (const GradeStrip& s : gradeStrips(f)) {
      auto* strip = new QLabel(frame);
      strip->setObjectName("GradeStrip");
      strip->setStyleSheet("background: " + css(legendEntry(s.grade).swatch) + ";");
      strip->setGeometry(rectOf(s.rect));
      addCaption(frame, s.label, legendEntry(s.grade).text, s.rect.x, s.labelTop, kMenuButtonHeight, "GradeLabel");
    }
    for (const StripBoundary& b : stripBoundaries(f)) {
      auto* line = new QFrame(frame);
      line->setObjectName("StripBoundary");
      line->setStyleSheet("background: " + css(kBoundaryColour) + ";");
      line->setGeometry(pixelsFromTwips(b.left), pixelsFromTwips(b.y), pixelsFromTwips(kBoundaryLength), 1);
    }
    for (const CalcMenuButton& b : f.buttons) {
      auto* button = new QPushButton(QString::fromUtf8(b.caption), frame);
      button->setObjectName(b.control);
      button->setFont(faceFont(9));
      button->setAutoDefault(false);
      button->setGeometry(rectFromTwips(columnLeft(b.column), rowTop(b.row), kMenuButtonWidth, kMenuButtonHeight));
      if (b.columnArithmetic) addMarker(frame, columnArithmeticMarker(b));
      connect(button, &QPushButton::clicked, this, [this, &b] { startDrillProgram(b); });
    }
  }
  plat::ui::makeFixedWindow(this, kClientWidth + plat::ui::kFrameWidthTwips,
                            kClientHeight + plat::ui::kFrameHeightTwips);
  plat::ui::centreOnScreen(this);
}

QPushButton* CalcMenuWindow::menuButton(const char* control) const {
  return findChild<QPushButton*>(QString::fromUtf8(control));
}

void CalcMenuWindow::startDrillProgram(const CalcMenuButton& button) {
  startTableProgram(plat::programFolder(), button.program, kCalcMenuNotFound, this);
}

std::unique_ptr<CalcMenuWindow> startCalcMenu(const plat::ui::SingleInstanceLock& lock) {
  // The program's title goes on the start-up messages, which come before the window.
  return plat::ui::startSingleCopy(&lock, kCalcMenuCaption, kCalcMenuAlreadyRunning, [] {
    QCoreApplication::instance()->setProperty(
        "helpFile", QString::fromStdString((plat::programFolder() / kCalcMenuHelpFile).string()));
    if (const drill::Recovery recovery = drill::recoverProblemScratchFile(plat::programFolder());
        !recovery.message.empty()) {
      plat::ui::showMessage(QString::fromStdString(recovery.message));
    }
    return std::make_unique<CalcMenuWindow>();
  });
}

}  // namespace launcher
