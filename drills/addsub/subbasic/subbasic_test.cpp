#include "grade1_sheet_tests.h"

namespace drill::grade1 {
namespace {

// Each window's problems as the sheet describes them, by minuend a and subtrahend b.
const std::vector<WindowCase> kWindows = {
    {"Command2", "hikunai1", &kDifference, 36, [](const Numbers& o) { return 1 <= o[1] && o[1] < o[0] && o[0] <= 9; },
     false, &titles::PrintTitleSubtraction},
    {"Command3", "hikunai2", &kDifference, 45, [](const Numbers& o) { return 1 <= o[1] && o[1] < o[0] && o[0] <= 10; },
     true, &titles::PrintTitleSubtraction},
    // a − 0 and a − a for a from 0 to 10.
    {"Command15", "hikunai0", &kDifference, 21,
     [](const Numbers& o) { return o[0] <= 10 && (o[1] == 0 || o[1] == o[0]); }, true, &titles::PrintTitleSubtraction},
    {"Command16", "hikunaik", &kDifference, 55, [](const Numbers& o) { return o[1] <= o[0] && o[0] <= 9; }, true,
     &titles::PrintTitleSubtraction},
    // Teen minus a one-digit number above its ones digit: every problem borrows.
    {"Command17", "hikuari", &kDifference, 36,
     [](const Numbers& o) { return 11 <= o[0] && o[0] <= 18 && o[1] > o[0] % 10 && o[1] <= 9; }, true,
     &titles::PrintTitleSubtraction},
    {"Command18", "hizen", &kDifference, 81,
     [](const Numbers& o) { return 1 <= o[1] && o[1] <= 9 && 1 <= o[0] - o[1] && o[0] - o[1] <= 9; }, true,
     &titles::PrintTitleSubtraction},
    {"Command19", "hizen0", &kDifference, 90,
     [](const Numbers& o) { return o[1] <= 9 && 1 <= o[0] - o[1] && o[0] - o[1] <= 9; }, true,
     &titles::PrintTitleSubtraction},
};

GRADE1_PROGRAM_TESTS(Subbasic, kWindows)

TEST(Subbasic, MenuListsItsSevenSheets) { expectGrade1Menu("ひき算", QSize(5550, 4470), 4695, tags::LightRed); }

// hikunai0 admits 21 problems for 20 places: every sheet leaves out exactly one, not always the same.
TEST(Subbasic, ZeroSubtractionSheetLeavesOutOneProblem) {
  std::set<std::vector<Num>> missing;
  const auto all = testing::admissibleProblems(testing::windowNamed(thisDrillProgram(), "hikunai0").sheet);
  for (const auto& sheet : testing::sampleSheets(testing::windowNamed(thisDrillProgram(), "hikunai0").sheet, 30)) {
    auto left = all;
    for (const auto& v : sheet.problems) left.erase({v[0], v[1]});
    ASSERT_EQ(left.size(), 1u);
    missing.insert(*left.begin());
  }
  EXPECT_GT(missing.size(), 1u);
}

}  // namespace
}  // namespace drill::grade1
