#pragma once
// What the tests of add10k and sub10k know of the print settings the two programs share.

#include <string>

#include "drills/addsub/to10000_print/to10000_print.h"
#include "drills/framework/tests/support/sheet_checks.h"

namespace drill::to10000 {

// A written sheet prints 15 answers in five footer rows of three under the large grid, a mental
// sheet 20 in five rows of four under two columns; both with the kana name box, the answers at
// the footer's own 12 pt.
inline checks::ExpectedPrint expectedPrint(std::string window, SheetKind kind) {
  const bool written = kind == SheetKind::Written;
  return {.window = std::move(window),
          .answerCount = written ? 15 : 20,
          .title = written ? &titles::PrintTitleTo10000Written : &titles::PrintTitleTo10000,
          .header = &boxes::PrintNameScoreBoxKana,
          .layout = written ? &layouts::PrintGrid3x5BoxesLarge : &layouts::PrintColumns2x10Large,
          .answersPerRow = written ? 3 : 4,
          .answerTextSizePt = std::nullopt};
}

}  // namespace drill::to10000
