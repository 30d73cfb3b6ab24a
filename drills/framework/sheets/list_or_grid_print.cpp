/*
 * Picks the print settings of a list-or-grid sheet or a grid sheet. Each starts from the shared
 * sheet defaults under the grades 3 to 6 name box, then sets its footer position and answer size.
 * An unsupported count throws instead of returning settings.
 */
#include "drills/framework/sheets/list_or_grid_print.h"

#include <stdexcept>

namespace drill {

PrintSettings listOrGridPrintSettings(const ListOrGridSheet& s) {
  // A count of 15 goes to the grid settings with gridTitle, so listTitle is used only for 40.
  if (s.count == 15) return gridPrintSettings({.count = 15, .title = s.gridTitle, .guard = s.guard});
  if (s.count != 40) throw std::invalid_argument("a list sheet holds 40 problems, a grid sheet 15");
  PrintSettings p = sheetPrintSettings({.answerCount = 40,
                                        .title = s.listTitle,
                                        .header = boxes::PrintNameScoreBox,
                                        .layout = layouts::PrintColumns2x20SetFontEachLine,
                                        .answersPerRow = 5,
                                        .guard = s.guard});
  p.footerYMm = 245;
  p.answerTextSizePt = 10;
  return p;
}

PrintSettings gridPrintSettings(const GridSheet& s) {
  // Any count other than 15, 12 or 9 leaves layout null, so the next line throws before it is
  // dereferenced.
  const Layout* layout = s.count == 15   ? &layouts::PrintGrid3x5Boxes
                         : s.count == 12 ? &layouts::PrintGrid3x4Boxes
                         : s.count == 9  ? &layouts::PrintGrid3x3Boxes
                                         : nullptr;
  if (!layout) throw std::invalid_argument("a grid sheet holds 15, 12 or 9 problems");
  PrintSettings p = sheetPrintSettings({.answerCount = s.count,
                                        .title = s.title,
                                        .header = boxes::PrintNameScoreBox,
                                        .layout = *layout,
                                        .answersPerRow = 3,
                                        .guard = s.guard});
  // With rows of three, 15, 12 or 9 answers fill five, four or three full rows.
  p.footerYMm = 255;
  p.answerTextSizePt = 12;
  return p;
}

}  // namespace drill
