#include <gtest/gtest.h>

#include <set>

#include "drills/framework/core/generator.h"

namespace drill {
namespace {

TEST(OperandDraw, RangesAndScales) {
  plat::Random random(3);
  std::set<Num> ones, tens, hundredths;
  for (int i = 0; i < 20000; ++i) {
    ones.insert(drawOperand(random, 10, 1));
    tens.insert(drawOperand(random, 100, 10));
    hundredths.insert(drawOperand(random, 100, Num::decimal(1, 2)));
  }
  EXPECT_EQ(ones.size(), 10u);
  EXPECT_EQ(*ones.begin(), Num(0));
  EXPECT_EQ(*ones.rbegin(), Num(9));
  EXPECT_EQ(tens.size(), 100u);
  EXPECT_EQ(*tens.rbegin(), Num(990));
  EXPECT_EQ(hundredths.size(), 100u);
  EXPECT_EQ(*hundredths.rbegin(), Num::decimal(99, 2));
}

TEST(TimeSeed, MinuteAndSecondDigits) {
  EXPECT_EQ(timeSeed("09:05:07"), 507);
  EXPECT_EQ(timeSeed("23:59:59"), 5959);
  EXPECT_EQ(timeSeed("14:00:00"), 0);
  EXPECT_EQ(timeSeed("10:07:42"), 742);
}

TEST(DigitTests, Table) {
  struct Case {
    int a, b;
    bool carriesOnes, carriesTens;
  } sums[] = {{38, 27, true, false}, {31, 57, false, false}, {563, 271, false, true},
              {248, 186, true, true}, {5, 5, true, false},  {99, 1, true, true}};
  for (const auto& c : sums) {
    EXPECT_EQ(carriesAtOnes(c.a, c.b, c.a + c.b), c.carriesOnes) << c.a << "+" << c.b;
    EXPECT_EQ(carriesAtTens(c.a, c.b, c.a + c.b), c.carriesTens) << c.a << "+" << c.b;
  }
  struct Diff {
    int a, b;
    bool borrowsOnes, borrowsTens;
  } diffs[] = {{45, 27, true, false}, {38, 12, false, false}, {692, 458, true, false},
               {329, 173, false, true}, {425, 286, true, true}, {305, 178, true, true}};
  for (const auto& c : diffs) {
    EXPECT_EQ(borrowsAtOnes(c.a, c.b, c.a - c.b), c.borrowsOnes) << c.a << "-" << c.b;
    EXPECT_EQ(borrowsAtTens(c.a, c.b, c.a - c.b), c.borrowsTens) << c.a << "-" << c.b;
  }
  EXPECT_TRUE(isMultipleOfTen(0));
  EXPECT_TRUE(isMultipleOfTen(70));
  EXPECT_FALSE(isMultipleOfTen(75));
  EXPECT_FALSE(isMultipleOfTen(Num::decimal(105, 1)));
  EXPECT_TRUE(hasZeroTens(7));
  EXPECT_TRUE(hasZeroTens(305));
  EXPECT_FALSE(hasZeroTens(315));
}

enum { A, B, S };

SheetSpec pairs(int count, std::function<bool(const Values&)> rules, bool repeat = true) {
  SheetSpec sheetSpec;
  sheetSpec.count = count;
  sheetSpec.operands = {drawn(10), drawn(10)};
  sheetSpec.derive = [](Values& v) { v[S] = v[A] + v[B]; };
  sheetSpec.rules = std::move(rules);
  if (repeat) sheetSpec.repeatKeys = {A, B};
  sheetSpec.answer = [](const Values& v, int i) { return Lines{line(ProblemNumber{i}, v[A], "＋", v[B], "=", v[S])}; };
  sheetSpec.problem = [](const Values& v, int i) { return Lines{line(ProblemNumber{i}, v[A], "＋", v[B])}; };
  return sheetSpec;
}

TEST(GenerateSheet, RepeatTestIsOrderedAndTheSheetUsesAllButOneOfTwentyOnePairs) {
  const auto rules = [](const Values& v) { return v[A] != 0 && v[B] != 0 && v[S] <= 7; };
  for (uint32_t seed = 0; seed < 30; ++seed) {
    plat::Random random(seed);
    const GeneratedSheet sheet = generateSheet(pairs(20, rules), random);
    std::set<std::pair<long long, long long>> seen;
    for (const Values& v : sheet.problems) {
      EXPECT_TRUE(rules(v));
      EXPECT_TRUE(seen.insert({v[A].floor(), v[B].floor()}).second);
    }
    EXPECT_EQ(seen.size(), 20u);
  }
}

TEST(GenerateSheet, LinesComeInProblemOrderAndAcceptedProblemsAreReported) {
  plat::Random random(1);
  std::vector<int> accepted;
  const GeneratedSheet sheet = generateSheet(pairs(12, {}), random, [&](int i, const Lines& answer) {
    accepted.push_back(i);
    EXPECT_EQ(answer.size(), 1u);
  });
  ASSERT_EQ(sheet.answerPart.size(), 12u);
  ASSERT_EQ(sheet.problemPart.size(), 12u);
  EXPECT_EQ(accepted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(sheet.answerPart[9].substr(0, 6), "( 10 )");
  EXPECT_EQ(sheet.problemPart[8].substr(0, 6), " ( 9 )");
}

TEST(GenerateSheet, CompletesWhenTheRulesAdmitFewerProblemsThanItNeeds) {
  // 2 × 9 pairs for 20 problems: the last two problems must repeat a pair.
  const auto rules = [](const Values& v) { return (v[A] == 2 || v[A] == 5) && v[B] != 0; };
  plat::Random random(5);
  const GeneratedSheet sheet = generateSheet(pairs(20, rules), random);
  EXPECT_EQ(sheet.problems.size(), 20u);
  std::set<std::pair<long long, long long>> seen;
  for (const Values& v : sheet.problems) seen.insert({v[A].floor(), v[B].floor()});
  EXPECT_EQ(seen.size(), 18u);
}

TEST(GenerateSheet, ImpossibleRulesAreReportedNotHung) {
  plat::Random random(5);
  EXPECT_THROW(generateSheet(pairs(1, [](const Values& v) { return v[S] > 18; }, false), random), std::logic_error);
}

}  // namespace
}  // namespace drill
