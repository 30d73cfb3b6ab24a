#include "manuscript/core/landscape_sheet.h"

#include <algorithm>
#include <array>

#include "manuscript/core/capacity.h"
#include "manuscript/core/sheet_strokes.h"
#include "manuscript_grid/core/manuscript_grid.h"
#include "platform/print/lines_within.h"

namespace manuscript {
namespace {

using manuscript_grid::strokeLine;

constexpr const char* kSheetFace = "ＭＳ 明朝";
constexpr const char* kStar = "★";

constexpr double kHalfStartMm = 15;  // a half's first column, in its own x
// Where each half's own x starts on the page before centring and correction.
constexpr double kLeftHalfMm = 14;
constexpr double kRightHalfMm = 165;

constexpr double kNumberSizePt = 10;
constexpr double kFooterSizePt = 6;
constexpr double kCentreTextSizePt = 18;
constexpr double kStarSizePt = 10;
// The characters of the centre column stand 8 mm apart, about centred on its middle; each
// keeps to its cell, the square of one full-width character.
constexpr double kCentreTextPitchMm = 8;
constexpr double kCentreTextLeftOfMidMm = 3.25;
constexpr double kCentreCellMm = plat::mmFromPoints(kCentreTextSizePt);
constexpr const char* kFullWidthBlank = "\u3000";
// From the grid's bottom up to the first character of the title and of the school name, and
// to the band over the school name (its thick rule; the thin one lies 1 mm below).
constexpr double kTitleAboveBottomMm = 157;
constexpr double kSchoolNameAboveBottomMm = 65;
constexpr double kBandAboveBottomMm = 69;
// The fishtail mark hangs from the second of two rules below the grid's top: two fans of
// lines 0.1 mm apart, the deepest 3.9 mm below that rule.
constexpr double kFirstRuleBelowTopMm = 29;
constexpr double kSecondRuleBelowTopMm = 30;
constexpr int kFishtailLines = 40;
constexpr double kFishtailStepMm = 0.1;
constexpr double kFishtailDepthMm = (kFishtailLines - 1) * kFishtailStepMm;
// A title moved off the mark keeps this far from the mark's deepest line and from the band:
// it starts 35 mm below the grid's top, where the sheets whose title clears the mark from
// below (sides 12, 16, 24, 32) start theirs.
constexpr double kTitleClearanceMm = 1.1;

void pen(plat::Surface& s, int widthDots, plat::LineStyle style = plat::LineStyle::Solid) {
  s.setDrawWidth(widthDots);
  s.setDrawStyle(style);
}

void drawHalfGrid(plat::Surface& s, const LandscapeGeometry& g, Half half, int widthDots, plat::LineStyle style,
                  plat::Rgb colour) {
  pen(s, widthDots, style);
  strokeCellColumns(s,
                    {.firstLeftMm = g.columnLeftMm(half, 0),
                     .pitchMm = g.pitchMm,
                     .cellMm = g.cellMm,
                     .columns = g.columnsPerHalf,
                     .topMm = g.topMm,
                     .sidesEndMm = g.bottomMm,
                     .lowestRowEdgeMm = manuscript_grid::kLowestRuleMm},
                    colour);
}

// The number field, the half's thin frame and its pieces of the thick frame; under the left
// half the footer.
void drawHalfFrame(plat::Surface& s, const LandscapeGeometry& g, Half half, int widthDots, plat::Rgb colour,
                   const char* footerLabel) {
  const double top = g.topMm;
  const double bottom = g.bottomMm;
  // The thick frame's pieces of this half run from here to there, 1 mm outside the thin one.
  const double outerFrom = g.sheetX(half, kHalfStartMm - 1);
  const double outerTo = g.sheetX(half, g.halfEndMm + 1);

  pen(s, widthDots);
  // Both number fields stand by the centre column, "№" 4 mm before a 20 mm underline.
  const double underlineLeft = half == Half::Left ? outerTo - 30 : outerFrom + 14;
  strokeLine(s, underlineLeft, top - 3, underlineLeft + 20, top - 3, colour);
  printAt(s, underlineLeft - 4, top - 6, kNumberSizePt, kNumberFieldMark);

  manuscript_grid::strokeFrame(s,
                               {.leftMm = g.sheetX(half, kHalfStartMm),
                                .topMm = top,
                                .rightMm = g.sheetX(half, g.halfEndMm),
                                .bottomMm = bottom},
                               colour);

  // The outer side, then the top and the bottom; the centre column's pieces close them.
  pen(s, widthDots + 4);
  const double side = half == Half::Left ? outerFrom : outerTo;
  strokeLine(s, side, top - 1, side, bottom + 1, colour);
  strokeLine(s, outerFrom, top - 1, outerTo, top - 1, colour);
  strokeLine(s, outerFrom, bottom + 1, outerTo, bottom + 1, colour);

  if (half == Half::Left) printAt(s, g.sheetX(half, kHalfStartMm) + 5, bottom + 2, kFooterSizePt, footerLabel);
}

void drawCentreColumn(plat::Surface& s, const LandscapeGeometry& g, int widthDots, plat::Rgb colour) {
  const double left = g.centreLeftMm();
  const double right = g.centreRightMm();
  const double mid = g.centreMidMm();
  const double top = g.topMm;
  const double bottom = g.bottomMm;

  pen(s, widthDots + 4);
  strokeLine(s, left + 1, top - 1, right - 1, top - 1, colour);
  strokeLine(s, left + 1, bottom + 1, right - 1, bottom + 1, colour);
  pen(s, widthDots);
  strokeLine(s, left, top, right, top, colour);
  strokeLine(s, left, bottom, right, bottom, colour);
  strokeLine(s, left, top, left, bottom, colour);
  strokeLine(s, right, top, right, bottom, colour);

  // The fishtail mark's fans meet in the middle; it stays near the top whatever the grid's
  // height.
  strokeLine(s, left, top + kFirstRuleBelowTopMm, right, top + kFirstRuleBelowTopMm, colour);
  pen(s, widthDots + 1);
  const double rule = top + kSecondRuleBelowTopMm;
  strokeLine(s, left, rule, right, rule, colour);
  for (const double side : {left, right})
    for (int n = 0; n < kFishtailLines; ++n) strokeLine(s, side, rule + n * kFishtailStepMm, mid, rule, colour);

  // The band over the school name, placed from the grid's bottom.
  pen(s, widthDots + 4);
  strokeLine(s, left, bottom - kBandAboveBottomMm, right, bottom - kBandAboveBottomMm, colour);
  pen(s, widthDots);
  strokeLine(s, left, bottom - kBandAboveBottomMm + 1, right, bottom - kBandAboveBottomMm + 1, colour);
}

// Where the places of a column of characters stand: the first one's top and the step to the
// next.
struct CellPlaces {
  double firstMm;
  double pitchMm;
};

// The title hangs from the grid's bottom, so a short grid lifts it. Where one of its places
// would then touch the fishtail mark, the title starts just under the mark instead, at its own
// pitch; only a title whose last character would then reach the band over the school name
// closes up, as far as it takes to end above the band.
CellPlaces titlePlaces(const LandscapeGeometry& g, const std::array<std::string, kTitleCellCount>& cells) {
  const double markTop = g.topMm + kFirstRuleBelowTopMm;
  const double markBottom = g.topMm + kSecondRuleBelowTopMm + kFishtailDepthMm;
  const CellPlaces hanging{.firstMm = g.bottomMm - kTitleAboveBottomMm, .pitchMm = kCentreTextPitchMm};
  bool touchesMark = false;
  for (int k = 0; k < kTitleCellCount; ++k) {
    const double top = hanging.firstMm + k * hanging.pitchMm;
    touchesMark = touchesMark || (top <= markBottom && top + kCentreCellMm >= markTop);
  }
  if (!touchesMark) return hanging;

  CellPlaces underMark{.firstMm = markBottom + kTitleClearanceMm, .pitchMm = kCentreTextPitchMm};
  int lastShown = -1;
  for (int k = 0; k < kTitleCellCount; ++k)
    if (!plat::withoutTrailingBlanks(cells[k]).empty()) lastShown = k;
  const double lowestEnd = g.bottomMm - kBandAboveBottomMm - kTitleClearanceMm;
  const double room = lowestEnd - kCentreCellMm - underMark.firstMm;
  if (lastShown > 0 && lastShown * underMark.pitchMm > room) underMark.pitchMm = room / lastShown;
  return underMark;
}

// One character a cell, top to bottom. A cell that holds more (a record file's longer field)
// keeps it whole but condensed to the width of one full-width character of the face, so that
// it stays inside the centre column; one character of any width prints as it is.
template <size_t N>
void printCellColumn(plat::Surface& s, double x, const CellPlaces& places, const std::array<std::string, N>& cells) {
  s.setFontName(kSheetFace);
  s.setFontBold(true);
  s.setFontSize(kCentreTextSizePt);
  const double cellWidthMm = s.textWidth(kFullWidthBlank);
  for (size_t k = 0; k < N; ++k)
    printAtWithin(s, x, places.firstMm + places.pitchMm * static_cast<double>(k), kCentreTextSizePt, cells[k],
                  cellWidthMm);
}

void drawCentreTexts(plat::Surface& s, const LandscapeGeometry& g, const SheetSettings& settings) {
  const double x = g.centreMidMm() - kCentreTextLeftOfMidMm;
  printCellColumn(s, x, {.firstMm = g.bottomMm - kSchoolNameAboveBottomMm, .pitchMm = kCentreTextPitchMm},
                  settings.schoolNameCells);
  printCellColumn(s, x, titlePlaces(g, settings.titleCells), settings.titleCells);
}

// Each star stands in the strip right of its line, 1 mm below the top of its cell: where the
// title begins (line 1, cell 4) and where the body begins (line 3, cell 2).
void drawStartMarks(plat::Surface& s, const LandscapeGeometry& g, const StartMarks& marks) {
  if (!marks.on) return;
  if (marks.titleMark) printAt(s, g.lineRightEdgeMm(1), g.topMm + 3 * g.cellMm + 1, kStarSizePt, kStar);
  if (marks.bodyMark) printAt(s, g.lineRightEdgeMm(3), g.topMm + g.cellMm + 1, kStarSizePt, kStar);
}

}  // namespace

double LandscapeGeometry::sheetX(Half half, double ownMm) const {
  return (half == Half::Left ? leftShiftMm : rightShiftMm) + ownMm;
}

double LandscapeGeometry::columnLeftMm(Half half, int column) const {
  return sheetX(half, kHalfStartMm + column * pitchMm);
}

double LandscapeGeometry::centreLeftMm() const { return sheetX(Half::Left, halfEndMm); }
double LandscapeGeometry::centreRightMm() const { return sheetX(Half::Right, kHalfStartMm); }
double LandscapeGeometry::centreMidMm() const { return centreLeftMm() + (centreRightMm() - centreLeftMm()) / 2; }

double LandscapeGeometry::lineRightEdgeMm(int line) const {
  // The right half's columns from its right end, then, across the centre column, the left
  // half's: with two columns a half (sides of 36 mm and more) line 3 is in the left half, and
  // its strip lies outside the centre column.
  const int fromRight = line - 1;
  if (fromRight < columnsPerHalf) return columnLeftMm(Half::Right, columnsPerHalf - 1 - fromRight) + cellMm;
  return columnLeftMm(Half::Left, 2 * columnsPerHalf - 1 - fromRight) + cellMm;
}

LandscapeGeometry landscapeGeometry(const LandscapeLayout& layout, int fineShiftMm) {
  const int a = std::clamp(layout.cellMm, kSmallestCellMm, kLargestCellMm);
  const GridArea area = *gridAreaFor(PaperChoice::LandscapeB4);
  const Capacity capacity = capacityOf(area, a);
  LandscapeGeometry g;
  g.cellMm = a;
  g.gapMm = manuscript_grid::kStripShareOfCell * a;
  g.pitchMm = a + g.gapMm;
  g.rows = capacity.rows;
  g.columnsPerHalf = capacity.columns / area.halves;
  g.topMm = manuscript_grid::kGridTopMm;
  g.bottomMm = manuscript_grid::kGridTopMm + a * g.rows;
  g.halfEndMm = kHalfStartMm + g.columnsPerHalf * g.pitchMm;
  // The width a half leaves beside its columns, cut to whole millimetres before it is halved
  // (counted in tenths of a millimetre, where the columns' width is a whole number).
  const int spareTenths = 10 * area.widthMm - 14 * a * g.columnsPerHalf;
  const double centringMm = (spareTenths / 10) / 2.0;
  g.leftShiftMm = fineShiftMm + kLeftHalfMm - layout.correctionMm + centringMm;
  g.rightShiftMm = fineShiftMm + kRightHalfMm + layout.correctionMm + centringMm;
  return g;
}

void drawLandscapeSheet(plat::Surface& s, const LandscapeLayout& layout, const SheetSettings& settings) {
  const LandscapeGeometry g = landscapeGeometry(layout, settings.fineShiftMm);
  const plat::Rgb colour = ruleColour(settings);
  const int width = settings.ruleWidthDots;
  const plat::LineStyle cellStyle = settings.ruleStyle;

  s.setForeColour(colour);
  s.setFontName(kSheetFace);
  s.setFontBold(true);

  drawHalfGrid(s, g, Half::Left, width, cellStyle, colour);
  drawHalfFrame(s, g, Half::Left, width, colour, layout.footerLabel);
  drawCentreColumn(s, g, width, colour);
  drawCentreTexts(s, g, settings);
  drawHalfGrid(s, g, Half::Right, width, cellStyle, colour);
  drawHalfFrame(s, g, Half::Right, width, colour, layout.footerLabel);
  drawStartMarks(s, g, settings.marks);
}

}  // namespace manuscript
