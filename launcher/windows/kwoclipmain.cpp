/*
 * Builds the calculation menu window: a toolbar holding the grade legend, then one group box per
 * calcMenuTable entry. Each box holds grade strips with labels, boundary lines, buttons and
 * column-arithmetic markers, all placed in twips by the table's layout functions. A button's click
 * starts its drill program from the program folder, with kCalcMenuNotFound as the message when the
 * program is missing. startCalcMenu makes the window inside a single-copy start, after setting the
 * help file property and recovering the problem scratch file.
 */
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
#include "platform/ui/controls.h"
#include "platform/ui/process.h"
#include "platform/ui/twips.h"
#include "platform/ui/windows.h"

namespace launcher {
namespace {

using plat::ui::pixelsFromTwips;
using plat::ui::rectFromTwips;

// Client area in twips; makeFixedWindow adds the frame sizes to it.
constexpr int kClientWidth = 12735;
constexpr int kClientHeight = 9435;
constexpr int kToolbarHeight = 480;
// The face name is mapped through systemFamilyFor to a family the system has.
constexpr const char* kFrameFace = "ＭＳ Ｐゴシック";

QRect rectOf(const TwipsRect& r) { return rectFromTwips(r.x, r.y, r.width, r.height); }

QFont faceFont(double points, bool bold = false) {
  QFont font(plat::systemFamilyFor(kFrameFace));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// A 9 pt caption (not bold in a bold frame) on a transparent background, vertically centred
// on a band of `height`.
QLabel* addCaption(QWidget* parent, const char* text, plat::Rgb colour, int x, int y, int height,
                   const char* name) {
  QLabel* label = plat::ui::addLabel(parent, {.name = name,
                                              .caption = text,
                                              .place = {.xTwips = x, .yTwips = y},
                                              .colours = {.text = plat::ui::colourOf(colour)}});
  label->setFont(faceFont(9));
  // The label's natural height must be known before centring it.
  label->adjustSize();
  // The label's top is y plus half the gap between the band and the label height; a 20 px band and
  // a 14 px label put it 3 px down.
  label->move(pixelsFromTwips(x), pixelsFromTwips(y) + (pixelsFromTwips(height) - label->height()) / 2);
  return label;
}

QFrame* addMarker(QWidget* parent, const TwipsRect& r) {
  return plat::ui::addRoundedBox(parent, {.name = "ColumnArithmeticMarker",
                                          .place = {.xTwips = r.x, .yTwips = r.y, .widthTwips = r.width, .heightTwips = r.height},
                                          .line = plat::ui::colourOf(kMarkerBorder),
                                          .fill = plat::ui::colourOf(kMarkerFill),
                                          .radiusPixels = 2});
}

// A strip filled with `colour`.
QLabel* addStrip(QWidget* parent, const char* name, plat::Rgb colour, const QRect& rect) {
  QLabel* strip = plat::ui::addLabel(parent, {.name = name, .colours = {.background = plat::ui::colourOf(colour)}});
  strip->setGeometry(rect);
  return strip;
}

void addLegend(QWidget* toolbar) {
  auto* frame7 = new QFrame(toolbar);
  frame7->setObjectName("Frame7");
  frame7->setFrameShape(QFrame::NoFrame);
  frame7->setGeometry(rectFromTwips(0, 0, kClientWidth, kToolbarHeight));
  // The legend starts with a marker sample and its caption, then one swatch and caption per
  // gradeLegend entry, the i-th swatch at swatchLeft(i).
  addMarker(frame7, {kLegendMarkerLeft, kLegendTop, kMarkerSize, kMarkerSize});
  addCaption(frame7, "筆算", kMarkerCaptionColour, kLegendMarkerCaptionLeft, kLegendTop, kMarkerSize,
             "LegendCaption");
  int i = 0;
  for (const LegendEntry& e : gradeLegend()) {
    addStrip(frame7, "LegendSwatch", e.swatch, rectFromTwips(swatchLeft(i), kLegendTop, kSwatchWidth, kSwatchHeight));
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
    QGroupBox* frame = plat::ui::addFrame(
        this, {.name = f.name, .caption = f.caption, .place = {.xTwips = f.x, .yTwips = f.y, .widthTwips = f.width, .heightTwips = f.height}});
    frame->setFont(faceFont(9, true));
    for (const GradeStrip& s : gradeStrips(f)) {
      // Strip and label colours come from the legend entry of the strip's grade. Each label is
      // centred on a band one button high, starting at labelTop.
      addStrip(frame, "GradeStrip", legendEntry(s.grade).swatch, rectOf(s.rect));
      addCaption(frame, s.label, legendEntry(s.grade).text, s.rect.x, s.labelTop, kMenuButtonHeight, "GradeLabel");
    }
    for (const StripBoundary& b : stripBoundaries(f)) {
      auto* line = new QFrame(frame);
      line->setObjectName("StripBoundary");
      plat::ui::colourWidget(line, {.background = plat::ui::colourOf(kBoundaryColour)});
      // Each boundary is a line one pixel high and kBoundaryLength twips long.
      line->setGeometry(pixelsFromTwips(b.left), pixelsFromTwips(b.y), pixelsFromTwips(kBoundaryLength), 1);
    }
    for (const CalcMenuButton& b : f.buttons) {
      QPushButton* button = plat::ui::addPushButton(
          frame, {.name = b.control,
                  .caption = b.caption,
                  .place = {.xTwips = columnLeft(b.column), .yTwips = rowTop(b.row), .widthTwips = kMenuButtonWidth,
                            .heightTwips = kMenuButtonHeight}});
      button->setFont(faceFont(9));
      // A marker is added only for buttons flagged columnArithmetic, at the place
      // columnArithmeticMarker gives.
      if (b.columnArithmetic) addMarker(frame, columnArithmeticMarker(b));
      connect(button, &QPushButton::clicked, this, [this, &b] { startDrillProgram(b); });
    }
  }
  // The size is fixed at the client area plus the frame, and the window is then centred on the
  // screen.
  plat::ui::makeFixedWindow(this, kClientWidth + plat::ui::kFrameWidthTwips,
                            kClientHeight + plat::ui::kFrameHeightTwips);
  plat::ui::centreOnScreen(this);
}

QPushButton* CalcMenuWindow::menuButton(const char* control) const {
  return findChild<QPushButton*>(QString::fromUtf8(control));
}

void CalcMenuWindow::startDrillProgram(const CalcMenuButton& button) {
  // Programs are looked up in plat::programFolder(), the folder that tests point at their
  // temporary folder.
  startTableProgram(plat::programFolder(), button.program, kCalcMenuNotFound, this);
}

std::unique_ptr<CalcMenuWindow> startCalcMenu(const plat::ui::SingleInstanceLock& lock) {
  // The program's title goes on the start-up messages, which come before the window.
  return plat::ui::startSingleCopy(&lock, kCalcMenuCaption, kCalcMenuAlreadyRunning, [] {
    // The help file path is stored as an application property before any window exists.
    QCoreApplication::instance()->setProperty(
        "helpFile", QString::fromStdString((plat::programFolder() / kCalcMenuHelpFile).string()));
    // Recovery runs before the window is made; when it reports a non-empty message, that message
    // is shown and the start goes on.
    if (const drill::Recovery recovery = drill::recoverProblemScratchFile(plat::programFolder());
        !recovery.message.empty()) {
      plat::ui::showMessage(QString::fromStdString(recovery.message));
    }
    return std::make_unique<CalcMenuWindow>();
  });
}

}  // namespace launcher
