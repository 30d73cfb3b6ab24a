#include <map>

#include "multiplication_carries.h"
#include "sheet_run_checks.h"

namespace drill {
namespace {

using testing::windowNamed;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(MultiplicationCarries, WorkedCalculations) {
  struct Case {
    int a, b;
    bool ones, tens;
  };
  const Case cases[] = {{23, 3, false, false}, {26, 3, true, false},   {72, 4, false, true},  {46, 7, true, true},
                        {34, 3, true, true},   {213, 3, false, false}, {461, 3, false, true}, {876, 7, true, true},
                        {405, 8, true, false}, {25, 4, true, true},    {15, 2, true, false},  {150, 7, false, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(multiplicationCarriesAtOnes(c.a, c.b, c.a * c.b), c.ones) << c.a << " × " << c.b;
    EXPECT_EQ(multiplicationCarriesAtTens(c.a, c.b, c.a * c.b), c.tens) << c.a << " × " << c.b;
  }
}

TEST(MultiplicationCarries, MatchTheColumnsOfTheWrittenCalculation) {
  for (int a = 0; a <= 999; ++a) {
    for (int b = 0; b <= 9; ++b) {
      ASSERT_EQ(multiplicationCarriesAtOnes(a, b, a * b), (a % 10) * b >= 10) << a << " × " << b;
      ASSERT_EQ(multiplicationCarriesAtTens(a, b, a * b), (a % 100) * b >= 100) << a << " × " << b;
    }
  }
}

TEST(Colmul, WindowsKeepTheirRulesOverManySheets) { testing::expectConsistentWindows(program(), 60); }

TEST(Colmul, MenuOpensEveryWindowOnce) { testing::expectMenuCoversWindows(program()); }

TEST(Colmul, RulesAdmitTheCountedProblems) {
  const std::vector<std::pair<const char*, size_t>> counts = {
      {"kahi1", 26},  {"kahi2", 80},  {"kahi3", 58},   {"kahi4", 38},  {"kahi5", 422},
      {"kahi6", 130}, {"kahi7", 677}, {"kahi8", 3782}, {"kahi9", 350}, {"kahi10", 522},
  };
  testing::expectAdmissibleCounts(program(), counts);
}

TEST(Colmul, ProblemsAtTheEdgesOfTheRules) {
  const std::vector<testing::PairCase> cases = {
      {"kahi1", 23, 3, true},   {"kahi1", 15, 2, false},   {"kahi1", 20, 3, false},   {"kahi1", 11, 5, false},
      {"kahi2", 72, 4, true},   {"kahi2", 51, 2, false},   {"kahi3", 26, 3, true},    {"kahi3", 25, 4, false},
      {"kahi4", 34, 3, true},   {"kahi4", 25, 8, false},   {"kahi4", 75, 4, false},   {"kahi4", 75, 8, false},
      {"kahi5", 46, 7, true},   {"kahi5", 25, 4, false},   {"kahi6", 213, 3, true},   {"kahi6", 111, 9, false},
      {"kahi6", 222, 4, true},  {"kahi7", 461, 3, true},   {"kahi7", 250, 4, false},  {"kahi8", 876, 7, true},
      {"kahi8", 125, 8, false}, {"kahi9", 476, 4, true},   {"kahi9", 325, 4, true},   {"kahi9", 876, 7, false},
      {"kahi10", 405, 8, true}, {"kahi10", 410, 3, false}, {"kahi10", 109, 9, false}, {"kahi10", 104, 2, false},
  };
  testing::expectPairCases(program(), cases);
}

TEST(Colmul, RangesOfTheMultiplicandsMultipliersAndProducts) {
  for (const WorksheetWindow& w : program().windows) {
    const bool threeDigit = w.sheet.operands[0].m == 1000;
    std::set<int> multipliers;
    int largestA = 0;
    for (const auto& key : testing::admissibleProblems(w.sheet)) {
      const long long a = key[0].floor(), b = key[1].floor(), c = a * b;
      multipliers.insert(static_cast<int>(b));
      largestA = std::max(largestA, static_cast<int>(a));
      EXPECT_NE(a % 10, 0) << w.name << ": " << a;
      EXPECT_NE(c, threeDigit ? 1000 : 100) << w.name << ": " << a << " × " << b;
      EXPECT_GE(a, threeDigit ? 101 : 12) << w.name;
    }
    EXPECT_GE(*multipliers.begin(), 2) << w.name;
    if (w.name == "kahi1") {
      EXPECT_EQ(multipliers, (std::set<int>{2, 3, 4}));
      EXPECT_EQ(largestA, 44);
    }
  }
}

TEST(Colmul, LinesOfAProblem) {
  const SheetSpec& sheetSpec = windowNamed(program(), "kahi9").sheet;
  Values v = testing::derivedValues(sheetSpec, 476, 4);
  EXPECT_EQ(sheetSpec.answer(v, 1), Lines{" ( 1 ) 476 × 4 = 1904 "});
  EXPECT_EQ(sheetSpec.problem(v, 1), Lines{" ( 1 ) 476 × 4 "});
  EXPECT_EQ(sheetSpec.answer(v, 12)[0].rfind("( 12 ) 476 ", 0), 0u);
}

TEST(Colmul, PrintSettingsOfEveryWindow) {
  const std::set<std::string> unguarded = {"kahi1", "kahi6"};
  for (const WorksheetWindow& w : program().windows) {
    EXPECT_EQ(w.print.guard, !unguarded.count(w.name)) << w.name;
    EXPECT_EQ(w.print.answerCount, 15) << w.name;
    EXPECT_EQ(w.print.title, &titles::PrintTitleWrittenMultiplication) << w.name;
    EXPECT_EQ(w.print.header, &boxes::PrintNameScoreBox) << w.name;
    EXPECT_EQ(w.print.layout, &layouts::PrintGrid3x5Boxes) << w.name;
    EXPECT_EQ(w.print.answersPerRow, 3) << w.name;
    EXPECT_EQ(w.print.footerY, 255) << w.name;
  }
}

TEST(Colmul, MenuCaptionsEndInTheirBlanks) {
  const std::map<std::string, size_t> trailing = {
      {"Command1", 14}, {"Command2", 15},  {"Command16", 2},  {"Command17", 11}, {"Command18", 3},
      {"Command19", 5}, {"Command20", 10}, {"Command21", 10}, {"Command22", 2},  {"Command23", 12}};
  testing::expectCaptionEndings(program(), " ", trailing, tags::LightGreen);
}

class ColmulRun : public testing::DrillProgramTest {};

TEST_F(ColmulRun, EveryWindowMakesItsSheetAndPrintsItInTheThreeModes) {
  testing::expectEveryWindowMakesAndPrints(program(), folder(), testing::binaryAnswerCheck("×"));
  EXPECT_TRUE(messages.empty());
}

TEST_F(ColmulRun, AnswersAtTheBottomStayWithinThePageWidth) {
  testing::expectAnswersAtBottomWithinPageWidth(program());
}

TEST_F(ColmulRun, MenuWindowShowsItsTable) { testing::expectMenuShowsItsTable(program()); }

}  // namespace
}  // namespace drill
