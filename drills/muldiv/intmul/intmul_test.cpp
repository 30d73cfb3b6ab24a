#include <functional>
#include <map>

#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"

namespace drill {
namespace {

using testing::windowNamed;

const DrillProgram& program() { return thisDrillProgram(); }

bool hasZeroDigit(long long x) {
  for (; x > 0; x /= 10) {
    if (x % 10 == 0) return true;
  }
  return false;
}

TEST(Intmul, WindowsKeepTheirRulesOverManySheets) { testing::expectConsistentWindows(program(), 60); }

TEST(Intmul, MenuOpensEveryWindowOnce) { testing::expectMenuCoversWindows(program()); }

// Every window's pool, counted over all its draws, with what holds for every problem in it.
TEST(Intmul, RulesAdmitTheCountedProblems) {
  using Operands = std::vector<long long>;
  testing::expectAdmissible(
      program(), {
                     {"kake",
                      85400,
                      {},
                      [](const Operands& o) {
                        return o[0] >= 111 && o[0] <= 899 && o[1] >= 111 && o[1] <= 899 && !hasZeroDigit(o[0]) &&
                               !hasZeroDigit(o[1]);
                      }},
                     {"kake2",
                      52488,
                      {},
                      [](const Operands& o) {
                        return o[0] >= 21 && o[0] <= 99 && o[0] % 10 != 0 && o[1] >= 111 && !hasZeroDigit(o[1]);
                      }},
                     {"kake3",
                      9795,
                      {},
                      [](const Operands& o) { return !hasZeroDigit(o[0]) && o[1] % 10 == 0 && o[1] / 10 % 10 != 0; }},
                     {"kake4",
                      15026,
                      {},
                      [](const Operands& o) { return o[0] % 10 != 0 && o[1] / 10 % 10 == 0 && o[1] % 10 != 0; }},
                     {"kake5",
                      1488,
                      {},
                      [](const Operands& o) {
                        return o[0] % 10 == 0 && o[1] % 10 == 0 && o[0] >= 20 && o[1] >= 20 &&
                               (o[0] % 100 == 0 || o[1] % 100 == 0);
                      }},
                     {"kakezen",
                      139358,
                      {},
                      [](const Operands& o) {
                        return o[0] >= 101 && o[1] >= 101 && o[0] <= 990 && o[1] <= 990 && o[0] * o[1] <= 99999;
                      }},
                 });
}

TEST(Intmul, ProblemsAtTheEdgesOfTheRules) {
  const std::vector<testing::Candidate> cases = {
      {"kake", {111, 899}, true},     {"kake", {911, 111}, false},   {"kake", {123, 405}, false},
      {"kake", {120, 345}, false},    {"kake2", {21, 999}, true},    {"kake2", {20, 999}, false},
      {"kake2", {99, 909}, false},    {"kake2", {11, 111}, false},   {"kake3", {236, 350}, true},
      {"kake3", {236, 400}, false},   {"kake3", {206, 350}, false},  {"kake3", {236, 305}, false},
      {"kake4", {236, 305}, true},    {"kake4", {203, 405}, true},   {"kake4", {230, 405}, false},
      {"kake4", {236, 350}, false},   {"kake5", {40, 300}, true},    {"kake5", {300, 40}, true},
      {"kake5", {900, 990}, true},    {"kake5", {230, 450}, false},  {"kake5", {10, 300}, false},
      {"kake5", {100, 300}, false},   {"kakezen", {101, 990}, true}, {"kakezen", {230, 450}, false},
      {"kakezen", {100, 500}, false}, {"kakezen", {123, 456}, true}, {"kakezen", {456, 123}, true},
      {"kakezen", {999, 101}, false},
  };
  testing::expectCandidates(program(), cases);
}

TEST(Intmul, LinesOfAProblem) {
  const SheetSpec& sheetSpec = windowNamed(program(), "kake4").sheet;
  Values v = testing::valuesOf(sheetSpec, {236, 305});
  EXPECT_EQ(sheetSpec.answer(v, 1), Lines{" ( 1 ) 236 × 305 = 71980 "});
  EXPECT_EQ(sheetSpec.problem(v, 1), Lines{" ( 1 ) 236 × 305 "});
  const SheetSpec& tens = windowNamed(program(), "kake5").sheet;
  v = testing::valuesOf(tens, {900, 990});
  EXPECT_EQ(tens.answer(v, 12), Lines{"( 12 ) 900 × 990 = 891000 "});
}

TEST(Intmul, PrintSettingsOfEveryWindow) {
  struct Row {
    const char* window;
    int count;
    const Layout* layout;
    bool guard;
  };
  const Row rows[] = {
      {"kake", 9, &layouts::PrintGrid3x3Boxes, false},  {"kake2", 9, &layouts::PrintGrid3x3Boxes, true},
      {"kake3", 12, &layouts::PrintGrid3x4Boxes, true}, {"kake4", 12, &layouts::PrintGrid3x4Boxes, true},
      {"kake5", 12, &layouts::PrintGrid3x4Boxes, true}, {"kakezen", 9, &layouts::PrintGrid3x3Boxes, true}};
  std::vector<testing::ExpectedPrint> windows;
  for (const Row& r : rows) {
    EXPECT_EQ(windowNamed(program(), r.window).sheet.count, r.count) << r.window;
    windows.push_back({.window = r.window,
                       .answerCount = r.count,
                       .title = &titles::PrintTitleWholeMultiplication,
                       .header = &boxes::PrintNameScoreBox,
                       .layout = r.layout,
                       .answersPerRow = 3,
                       .guard = r.guard});
  }
  testing::expectPrintSettings(program(), windows);
}

TEST(Intmul, MenuCaptionsEndInTheirFullWidthSpaces) {
  const std::map<std::string, size_t> trailing = {{"Command8", 18}, {"Command13", 18}, {"Command14", 0},
                                                  {"Command15", 0}, {"Command16", 0},  {"Command17", 16}};
  testing::expectCaptionEndings(program(), "　", trailing, tags::LightOrange);
}

TEST(Intmul, MenuWindowShowsItsTable) { testing::expectMenuShowsItsTable(program()); }

const testing::LineReader kProducts = testing::operationLines("×", std::multiplies<long long>(), true);

// Button, window, guard, N, lines, answers per footer row.
const std::vector<testing::WindowRun> kRuns = {
    {"Command8", "kake", false, 9, kProducts, 3},   {"Command13", "kake2", true, 9, kProducts, 3},
    {"Command14", "kake3", true, 12, kProducts, 3}, {"Command15", "kake4", true, 12, kProducts, 3},
    {"Command16", "kake5", true, 12, kProducts, 3}, {"Command17", "kakezen", true, 9, kProducts, 3},
};
const testing::SheetPages kPages{.texts = {"名　前", "点"}};

DRILL_WINDOW_RUN_TESTS(Intmul, kRuns, kPages);

}  // namespace
}  // namespace drill
