#include "drills/addsub/to10000_print/to10000_print.h"

namespace drill::to10000 {

PrintSettings printSettings(SheetKind kind, Guard guard) {
  const bool on = guard == Guard::On;
  PrintSettings p = kind == SheetKind::Written
                        ? sheetPrintSettings(15, titles::PrintTitleTo10000Written, boxes::PrintNameScoreBoxKana,
                                             layouts::PrintGrid3x5BoxesLarge, 3, on)
                        : sheetPrintSettings(20, titles::PrintTitleTo10000, boxes::PrintNameScoreBoxKana,
                                             layouts::PrintColumns2x10Large, 4, on);
  p.answerFontSize = std::nullopt;  // the answers keep the footer's 12 pt
  return p;
}

}  // namespace drill::to10000
