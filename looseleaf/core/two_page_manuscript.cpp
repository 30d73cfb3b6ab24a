/*
 * Lays out and prints manuscript sheets of two pages. A TwoPageManuscript comes from one of two
 * sources: fixedManuscript reads it from the table of fixed sizes, and customManuscript clamps the
 * dialog values into it. manuscriptGrid turns a cell side and a page into a ManuscriptGrid.
 * drawPage draws each page from that grid in a fixed order: the cells, the number mark, the
 * frames, the footer and the punch holes. The tables give each page's shift, its binding holes and
 * the position of its number mark. printTwoPageManuscript opens a B5 job that starts in the chosen
 * or default font, and draws the first page, a new page and then the second page.
 */
#include "looseleaf/core/two_page_manuscript.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "looseleaf/core/name_field.h"
#include "looseleaf/core/page_frame.h"
#include "looseleaf/core/sheet_context.h"
#include "manuscript_grid/core/manuscript_grid.h"
#include "platform/tables/table_lookup.h"

namespace looseleaf {
namespace {

// One row per fixed size, looked up by size in fixedManuscript. The cells per column follow from
// cellSideMm, for example floor(202 / 13) = 15 for the second row.
struct FixedManuscriptRow {
  FixedManuscriptSize size;
  int cellSideMm;
  const char* footerLabel;  // the product word, two blanks and one page's cells per column × columns
};

// Each size appears once, so rowWith finds exactly one row for any FixedManuscriptSize.
constexpr FixedManuscriptRow kFixedManuscripts[] = {
    {.size = FixedManuscriptSize::Chars400, .cellSideMm = 10, .footerLabel = "Linolet  20×10"},
    {.size = FixedManuscriptSize::Chars240, .cellSideMm = 13, .footerLabel = "Linolet  15×8"},
    {.size = FixedManuscriptSize::Chars182, .cellSideMm = 15, .footerLabel = "Linolet  13×7"},
};

// The grid stands in the ruled width of the loose-leaf B5 sheets, below the number mark.
constexpr double kRuledLeftMm = 15;
constexpr double kRuledRightMm = 164;
// With a 10 mm side this gives floor(202 / 10) = 20 rows, which matches the 20 of the first
// footer.
constexpr double kCellDepthMm = 202;  // the columns take as many whole cells as fit in this
constexpr double kNumberMarkYMm = 25;
constexpr double kNumberLineYMm = 28;
constexpr double kNumberMarkPoints = 10;
constexpr const char* kNumberMark = "№";
// The footer starts this far right of the grid's left end and this far below the grid's bottom.
constexpr double kFooterInsetMm = 5;
constexpr double kFooterDropMm = 2;

// Each page is moved towards the binding between the two: the holes of the left binding on
// the first page, of the right binding on the second.
struct PageRow {
  ManuscriptPage page;
  double shiftMm;
  Binding holes;
};

// The first page is moved 11 mm right and the second 13 mm left. kPages[0] must stay the First
// row, because drawTwoPageManuscript and pageRow index the table by position.
constexpr PageRow kPages[] = {
    {.page = ManuscriptPage::First, .shiftMm = 11, .holes = Binding::Left},
    {.page = ManuscriptPage::Second, .shiftMm = -13, .holes = Binding::Right},
};

const PageRow& pageRow(ManuscriptPage page) { return page == ManuscriptPage::First ? kPages[0] : kPages[1]; }

enum class GridEnd { Left, Right };

// An x measured from one end of the page's grid.
struct FromGridEnd {
  GridEnd end;
  double offsetMm;
  // For example, the fixed first-page mark at {Left, 106} is drawn 106 mm right of grid.leftMm. A
  // Right entry adds its negative offset to grid.rightMm.
  double of(const ManuscriptGrid& grid) const { return (end == GridEnd::Left ? grid.leftMm : grid.rightMm) + offsetMm; }
};

// The number mark and its write-in line stand over the grid's right end on the first page
// and over its left end on the second.
struct NumberMarkRow {
  NumberMarkPlacement placement;
  ManuscriptPage page;
  FromGridEnd markX;
  FromGridEnd lineFrom;
  FromGridEnd lineTo;
};

// clang-format off
constexpr NumberMarkRow kNumberMarks[] = {
    {.placement = NumberMarkPlacement::Fixed, .page = ManuscriptPage::First,
     .markX = {GridEnd::Left, 106}, .lineFrom = {GridEnd::Left, 110}, .lineTo = {GridEnd::Right, -10}},
    {.placement = NumberMarkPlacement::Fixed, .page = ManuscriptPage::Second,
     .markX = {GridEnd::Left, 10}, .lineFrom = {GridEnd::Left, 14}, .lineTo = {GridEnd::Right, -106}},
    {.placement = NumberMarkPlacement::Custom, .page = ManuscriptPage::First,
     .markX = {GridEnd::Right, -33}, .lineFrom = {GridEnd::Right, -29}, .lineTo = {GridEnd::Right, -9}},
    {.placement = NumberMarkPlacement::Custom, .page = ManuscriptPage::Second,
     .markX = {GridEnd::Left, 9}, .lineFrom = {GridEnd::Left, 13}, .lineTo = {GridEnd::Left, 33}},
};
// clang-format on

const NumberMarkRow& numberMarkRow(NumberMarkPlacement placement, ManuscriptPage page) {
  // The lookup key is the pair of placement and page. Every combination of the two has exactly one
  // row, so any pair finds a row.
  const auto placementAndPage = [](const NumberMarkRow& row) { return std::pair(row.placement, row.page); };
  return plat::rowWith(kNumberMarks, placementAndPage, std::pair(placement, page));
}

// Every line and hole is drawn in this colour. Only the texts take the colour from the sheet
// start.
const plat::Rgb kBlack = plat::paletteColour(0);

void blackLine(plat::Surface& s, double x1, double y1, double x2, double y2) {
  s.line(single(x1), single(y1), single(x2), single(y2), kBlack);
}

// Both sides of every column down to the grid's bottom, then the rules across each cell.
void drawCells(plat::Surface& s, const ManuscriptGrid& grid, const TwoPageManuscript& sheet) {
  // Only these cell rules take the sheet's style. drawPage sets the style back to Solid for
  // everything drawn after them.
  s.setDrawWidth(sheet.ruleWidthDots);
  s.setDrawStyle(sheet.cellRules);
  for (int column = 0; column < grid.columnsPerPage; ++column) {
    // Both sides of the cell are drawn, but no line is drawn at the strip's right edge. The strip
    // is only closed off by the next column's left side, and for the last column by the frame.
    for (const double x : {grid.columnLeftMm(column), grid.columnLeftMm(column) + grid.cellSideMm})
      blackLine(s, x, grid.topMm, x, grid.bottomMm);
  }
  // Each rule crosses the cell only, not the strip beside it. The number of rules comes from
  // ruleYsMm, not from rowsPerColumn.
  for (const double y : grid.ruleYsMm())
    for (int column = 0; column < grid.columnsPerPage; ++column)
      blackLine(s, grid.columnLeftMm(column), y, grid.columnLeftMm(column) + grid.cellSideMm, y);
}

void drawNumberMark(plat::Surface& s, const ManuscriptGrid& grid, const NumberMarkRow& mark) {
  // The write-in line is drawn at a fixed y, 3 mm below the y of the mark's text.
  blackLine(s, mark.lineFrom.of(grid), kNumberLineYMm, mark.lineTo.of(grid), kNumberLineYMm);
  s.setFontSize(kNumberMarkPoints);
  s.setCurrentX(single(mark.markX.of(grid)));
  s.setCurrentY(kNumberMarkYMm);
  s.printLine(kNumberMark);
}

manuscript_grid::FrameBox edgesOf(const ManuscriptGrid& grid) {
  return {.leftMm = grid.leftMm, .topMm = grid.topMm, .rightMm = grid.rightMm, .bottomMm = grid.bottomMm};
}

void drawPunchHoles(plat::Surface& s, Binding binding) {
  const double x = punchHoleXMm(SheetSize::B5, binding);
  for (const double y : punchHoleYsMm(SheetSize::B5)) s.circle(single(x), single(y), single(kPunchHoleRadiusMm), kBlack);
}

void drawPage(plat::Surface& s, const TwoPageManuscript& sheet, const PageRow& page) {
  const ManuscriptGrid grid = manuscriptGrid(sheet.cellSideMm, page.page);
  const int width = sheet.ruleWidthDots;
  drawCells(s, grid, sheet);
  // This must come after drawCells, so that a dotted cell style does not carry over to the mark's
  // line and the frames.
  s.setDrawStyle(plat::LineStyle::Solid);
  drawNumberMark(s, grid, numberMarkRow(sheet.numberMark, page.page));
  manuscript_grid::drawGridFrames(s, edgesOf(grid), width, kBlack);
  // The footer is drawn in the printer's font. Its left edge sits 5 mm inside the grid and 2 mm
  // below the grid's bottom.
  drawLogo(s, sheet.footerText, grid.leftMm + kFooterInsetMm, grid.bottomMm + kFooterDropMm);
  // The rule width is set again here, so the holes are drawn at that width whatever the frames and
  // the footer left on the surface.
  s.setDrawWidth(width);
  drawPunchHoles(s, page.holes);
}

}  // namespace

TwoPageManuscript fixedManuscript(FixedManuscriptChoice choice) {
  // A fixed sheet always has a rule width of 1 and the Fixed mark placement. Only the cell rule
  // style comes from the choice.
  const FixedManuscriptRow& row = plat::rowWith(kFixedManuscripts, &FixedManuscriptRow::size, choice.size);
  return TwoPageManuscript{.cellSideMm = row.cellSideMm,
                           .cellRules = choice.cellRules,
                           .ruleWidthDots = 1,
                           .footerText = row.footerLabel,
                           .numberMark = NumberMarkPlacement::Fixed};
}

TwoPageManuscript customManuscript(int cellSideMm, plat::LineStyle cellRules, int ruleWidthDots, std::string logoText) {
  // Out-of-range values are pulled to the nearest bound, not rejected. For example, a side of 0
  // becomes 1 and a side of 60 becomes 50.
  return TwoPageManuscript{.cellSideMm = std::clamp(cellSideMm, kMinManuscriptCellMm, kMaxManuscriptCellMm),
                           .cellRules = cellRules,
                           .ruleWidthDots = std::clamp(ruleWidthDots, kMinRuleWidthDots, kMaxRuleWidthDots),
                           .footerText = std::move(logoText),
                           .numberMark = NumberMarkPlacement::Custom};
}

std::vector<double> ManuscriptGrid::ruleYsMm() const {
  std::vector<double> ys;
  // The loop stops at the lowest rule height, not at bottomMm. So the count can differ from
  // rowsPerColumn + 1.
  for (int k = 0; topMm + k * cellSideMm <= manuscript_grid::kLowestRuleMm; ++k)
    ys.push_back(topMm + k * cellSideMm);
  return ys;
}

ManuscriptGrid manuscriptGrid(int cellSideMm, ManuscriptPage page) {
  ManuscriptGrid grid;
  grid.cellSideMm = cellSideMm;
  grid.columnPitchMm = grid.cellSideMm + manuscript_grid::kStripShareOfCell * grid.cellSideMm;
  // The count is never below 1, even when the pitch is wider than the ruled width of 149 mm.
  grid.columnsPerPage = std::max(1, static_cast<int>(std::floor((kRuledRightMm - kRuledLeftMm) / grid.columnPitchMm)));
  grid.rowsPerColumn = static_cast<int>(std::floor(kCellDepthMm / grid.cellSideMm));
  const double columnsWidth = grid.columnsPerPage * grid.columnPitchMm;
  // The whole millimetres of the free width are halved, so the offset ends in .0 or .5.
  const double centringMm = std::floor(kRuledRightMm - (kRuledLeftMm + columnsWidth)) / 2;
  grid.leftMm = kRuledLeftMm + centringMm + pageRow(page).shiftMm;
  // rightMm covers whole pitches, so the last column's strip is included inside the frame.
  grid.rightMm = grid.leftMm + columnsWidth;
  grid.topMm = manuscript_grid::kGridTopMm;
  // The bottom is a whole number of cells below the top. So the depth is at most 202 mm.
  grid.bottomMm = grid.topMm + grid.rowsPerColumn * grid.cellSideMm;
  return grid;
}

void drawTwoPageManuscript(plat::Printer& printer, const TwoPageManuscript& sheet) {
  drawPage(printer, sheet, kPages[0]);
  // The second page follows the first in the same job, and no document end is issued here.
  printer.newPage();
  drawPage(printer, sheet, kPages[1]);
}

plat::PrintResult printTwoPageManuscript(plat::Printer& printer, const TwoPageManuscript& sheet,
                                         const std::optional<plat::ChosenFont>& chosenFont) {
  // This is checked against the printer's current face before the paper size is set and the job
  // opens.
  const bool chosenInForce = chosenFontInForce(chosenFont, printer);
  printer.setPaperSize(plat::kPaperB5);
  return plat::printJob(printer, [&](plat::Printer& p) {
    // Only the font and the text colour are set at the start. The widths and styles come from
    // drawTwoPageManuscript itself. The default face here is always the horizontal one.
    plat::startSheet(p, sheetTextStart(chosenInForce ? &*chosenFont : nullptr, kSheetFace));
    drawTwoPageManuscript(p, sheet);
  });
}

}  // namespace looseleaf
