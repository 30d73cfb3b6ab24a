/*
 * Looks up a window name in the fixed table kRows and builds that window's print settings from it.
 * Written rows get 15 problems on a three-by-five grid. The others get 20 in two columns of ten,
 * and each row passes its own guard flag.
 */
#include "sub10k_print.h"

#include <stdexcept>

namespace drill::sub10k {
namespace {

struct Row {
  const char* window;
  bool written;  // 15 numbered problems on the grid with work boxes; otherwise 20 in two columns
  bool guard;
};

constexpr Row kRows[] = {
    {"manhi1", true, false}, {"manhi2", true, true},  {"manhi3", true, true},  {"manhi4", true, true},
    {"manhi5", true, true},  {"manhi6", false, true}, {"manhi7", false, true},
};

}  // namespace

PrintSettings printSettings(const std::string& window) {
  for (const Row& row : kRows) {
    if (window != row.window) continue;
    PrintSettings p = row.written ? sheetPrintSettings(15, titles::PrintTitleTo10000Written, boxes::PrintNameScoreBoxKana,
                                                       layouts::PrintGrid3x5BoxesLarge, 3, row.guard)
                                  : sheetPrintSettings(20, titles::PrintTitleTo10000, boxes::PrintNameScoreBoxKana,
                                                       layouts::PrintColumns2x10Large, 4, row.guard);
    p.answerFontSize = std::nullopt;  // the answers keep the footer's 12 pt
    return p;
  }
  // A name that matches no row runs the loop to its end and lands here. Only manhi1's row turns
  // the guard off.
  throw std::out_of_range("no sub10k window " + window);
}

}  // namespace drill::sub10k
