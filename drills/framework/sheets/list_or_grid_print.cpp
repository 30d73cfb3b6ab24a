#include "drills/framework/sheets/list_or_grid_print.h"

#include <stdexcept>

namespace drill {

PrintSettings listOrGridPrintSettings(const ListOrGridSheet& s) {
  if (s.count != 40 && s.count != 15) throw std::invalid_argument("a list sheet holds 40 problems, a grid sheet 15");
  const bool list = s.count == 40;
  PrintSettings p =
      sheetPrintSettings({.answerCount = s.count,
                          .title = list ? s.listTitle : s.gridTitle,
                          .header = boxes::PrintNameScoreBox,
                          .layout = list ? layouts::PrintColumns2x20SetFontEachLine : layouts::PrintGrid3x5Boxes,
                          .answersPerRow = list ? 5 : 3,
                          .guard = s.guard});
  p.footerYMm = list ? 245 : 255;
  p.answerTextSizePt = list ? 10 : 12;
  return p;
}

}  // namespace drill
