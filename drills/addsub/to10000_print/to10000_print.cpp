/*
 * Builds the print settings that add10k and sub10k share, choosing by sheet kind and passing the
 * guard through unchanged.
 */
#include "drills/addsub/to10000_print/to10000_print.h"

namespace drill::to10000 {

PrintSettings printSettings(SheetKind kind, Guard guard) {
  // Both kinds fill five footer rows. A written sheet puts its 15 answers three to a row under the
  // boxed grid, and a mental sheet puts its 20 four to a row under two columns of ten.
  PrintSettings p = kind == SheetKind::Written ? sheetPrintSettings({.answerCount = 15,
                                                                     .title = titles::PrintTitleTo10000Written,
                                                                     .header = boxes::PrintNameScoreBoxKana,
                                                                     .layout = layouts::PrintGrid3x5BoxesLarge,
                                                                     .answersPerRow = 3,
                                                                     .guard = guard})
                                               : sheetPrintSettings({.answerCount = 20,
                                                                     .title = titles::PrintTitleTo10000,
                                                                     .header = boxes::PrintNameScoreBoxKana,
                                                                     .layout = layouts::PrintColumns2x10Large,
                                                                     .answersPerRow = 4,
                                                                     .guard = guard});
  p.answerTextSizePt = std::nullopt;  // the answers keep the footer's 12 pt
  return p;
}

}  // namespace drill::to10000
