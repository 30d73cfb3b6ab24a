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
    PrintSettings p;
    p.answerCount = row.written ? 15 : 20;
    p.guard = row.guard;
    p.title = row.written ? &titles::PrintTitleTo10000Written : &titles::PrintTitleTo10000;
    p.header = &boxes::PrintNameScoreBoxKana;
    p.layout = row.written ? &layouts::PrintGrid3x5BoxesLarge : &layouts::PrintColumns2x10Large;
    p.answersPerRow = row.written ? 3 : 4;
    p.answerFontSize = std::nullopt;  // the answers keep the footer's 12 pt
    return p;
  }
  throw std::out_of_range("no sub10k window " + window);
}

}  // namespace drill::sub10k
