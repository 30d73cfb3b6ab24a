#include <map>

#include "../colmul/sheet_run_checks.h"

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
  struct Pool {
    const char* window;
    size_t count;
    std::function<bool(long long a, long long b)> each;
  };
  const Pool pools[] = {
      {"kake", 85400,
       [](long long a, long long b) {
         return a >= 111 && a <= 899 && b >= 111 && b <= 899 && !hasZeroDigit(a) && !hasZeroDigit(b);
       }},
      {"kake2", 52488,
       [](long long a, long long b) { return a >= 21 && a <= 99 && a % 10 != 0 && b >= 111 && !hasZeroDigit(b); }},
      {"kake3", 9795, [](long long a, long long b) { return !hasZeroDigit(a) && b % 10 == 0 && b / 10 % 10 != 0; }},
      {"kake4", 15026, [](long long a, long long b) { return a % 10 != 0 && b / 10 % 10 == 0 && b % 10 != 0; }},
      {"kake5", 1488,
       [](long long a, long long b) {
         return a % 10 == 0 && b % 10 == 0 && a >= 20 && b >= 20 && (a % 100 == 0 || b % 100 == 0);
       }},
      {"kakezen", 139358,
       [](long long a, long long b) { return a >= 101 && b >= 101 && a <= 990 && b <= 990 && a * b <= 99999; }},
  };
  for (const Pool& pool : pools) {
    const auto problems = testing::admissibleProblems(windowNamed(program(), pool.window).sheet);
    EXPECT_EQ(problems.size(), pool.count) << pool.window;
    for (const auto& key : problems) {
      ASSERT_TRUE(pool.each(key[0].floor(), key[1].floor()))
          << pool.window << ": " << key[0].floor() << " × " << key[1].floor();
    }
  }
}

TEST(Intmul, ProblemsAtTheEdgesOfTheRules) {
  const std::vector<testing::PairCase> cases = {
      {"kake", 111, 899, true},     {"kake", 911, 111, false},   {"kake", 123, 405, false},
      {"kake", 120, 345, false},    {"kake2", 21, 999, true},    {"kake2", 20, 999, false},
      {"kake2", 99, 909, false},    {"kake2", 11, 111, false},   {"kake3", 236, 350, true},
      {"kake3", 236, 400, false},   {"kake3", 206, 350, false},  {"kake3", 236, 305, false},
      {"kake4", 236, 305, true},    {"kake4", 203, 405, true},   {"kake4", 230, 405, false},
      {"kake4", 236, 350, false},   {"kake5", 40, 300, true},    {"kake5", 300, 40, true},
      {"kake5", 900, 990, true},    {"kake5", 230, 450, false},  {"kake5", 10, 300, false},
      {"kake5", 100, 300, false},   {"kakezen", 101, 990, true}, {"kakezen", 230, 450, false},
      {"kakezen", 100, 500, false}, {"kakezen", 123, 456, true}, {"kakezen", 456, 123, true},
      {"kakezen", 999, 101, false},
  };
  testing::expectPairCases(program(), cases);
}

TEST(Intmul, LinesOfAProblem) {
  const SheetSpec& sheetSpec = windowNamed(program(), "kake4").sheet;
  Values v = testing::derivedValues(sheetSpec, 236, 305);
  EXPECT_EQ(sheetSpec.answer(v, 1), Lines{" ( 1 ) 236 × 305 = 71980 "});
  EXPECT_EQ(sheetSpec.problem(v, 1), Lines{" ( 1 ) 236 × 305 "});
  const SheetSpec& tens = windowNamed(program(), "kake5").sheet;
  v = testing::derivedValues(tens, 900, 990);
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
  for (const Row& r : rows) {
    const WorksheetWindow& w = windowNamed(program(), r.window);
    EXPECT_EQ(w.sheet.count, r.count) << r.window;
    EXPECT_EQ(w.print.answerCount, r.count) << r.window;
    EXPECT_EQ(w.print.layout, r.layout) << r.window;
    EXPECT_EQ(w.print.guard, r.guard) << r.window;
    EXPECT_EQ(w.print.title, &titles::PrintTitleWholeMultiplication) << r.window;
    EXPECT_EQ(w.print.header, &boxes::PrintNameScoreBox) << r.window;
    EXPECT_EQ(w.print.answersPerRow, 3) << r.window;
    EXPECT_EQ(w.print.footerY, 255) << r.window;
  }
}

TEST(Intmul, MenuCaptionsEndInTheirFullWidthSpaces) {
  const std::map<std::string, size_t> trailing = {{"Command8", 18}, {"Command13", 18}, {"Command14", 0},
                                                  {"Command15", 0}, {"Command16", 0},  {"Command17", 16}};
  testing::expectCaptionEndings(program(), "　", trailing, tags::LightOrange);
}

class IntmulRun : public testing::DrillProgramTest {};

TEST_F(IntmulRun, EveryWindowMakesItsSheetAndPrintsItInTheThreeModes) {
  testing::expectEveryWindowMakesAndPrints(program(), folder(), testing::binaryAnswerCheck("×"));
  EXPECT_TRUE(messages.empty());
}

TEST_F(IntmulRun, AnswersAtTheBottomStayWithinThePageWidth) {
  testing::expectAnswersAtBottomWithinPageWidth(program());
}

TEST_F(IntmulRun, MenuWindowShowsItsTable) { testing::expectMenuShowsItsTable(program()); }

}  // namespace
}  // namespace drill
