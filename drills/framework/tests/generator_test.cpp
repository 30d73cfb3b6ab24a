#include "drills/framework/core/generator.h"

#include <gtest/gtest.h>

#include <set>

#include "drills/framework/core/sheet_shapes.h"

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
  } sums[] = {
      {.a = 38, .b = 27, .carriesOnes = true, .carriesTens = false},
      {.a = 31, .b = 57, .carriesOnes = false, .carriesTens = false},
      {.a = 563, .b = 271, .carriesOnes = false, .carriesTens = true},
      {.a = 248, .b = 186, .carriesOnes = true, .carriesTens = true},
      {.a = 5, .b = 5, .carriesOnes = true, .carriesTens = false},
      {.a = 99, .b = 1, .carriesOnes = true, .carriesTens = true},
  };
  for (const auto& c : sums) {
    EXPECT_EQ(carriesAtOnes(c.a, c.b, c.a + c.b), c.carriesOnes) << c.a << "+" << c.b;
    EXPECT_EQ(carriesAtTens(c.a, c.b, c.a + c.b), c.carriesTens) << c.a << "+" << c.b;
  }
  struct Diff {
    int a, b;
    bool borrowsOnes, borrowsTens;
  } diffs[] = {
      {.a = 45, .b = 27, .borrowsOnes = true, .borrowsTens = false},
      {.a = 38, .b = 12, .borrowsOnes = false, .borrowsTens = false},
      {.a = 692, .b = 458, .borrowsOnes = true, .borrowsTens = false},
      {.a = 329, .b = 173, .borrowsOnes = false, .borrowsTens = true},
      {.a = 425, .b = 286, .borrowsOnes = true, .borrowsTens = true},
      {.a = 305, .b = 178, .borrowsOnes = true, .borrowsTens = true},
  };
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

// Pairs a, b of one digit with their sum, in the slots of the two-operand sheets.
enum class Repeats { Tested, Allowed };

SheetSpec pairs(int count, std::function<bool(const Values&)> rules, Repeats repeat = Repeats::Tested) {
  SheetSpec sheetSpec;
  sheetSpec.count = count;
  sheetSpec.operands = {drawn(10), drawn(10)};
  sheetSpec.derive = [](Values& v) { v[kResult] = v[kA] + v[kB]; };
  sheetSpec.rules = std::move(rules);
  if (repeat == Repeats::Tested) sheetSpec.repeatKeys = {kA, kB};
  sheetSpec.answer = [](const Values& v, int i) {
    const Binary x = binaryOf(v);
    return Lines{line(ProblemNumber{i}, x.a, "＋", x.b, "=", x.result)};
  };
  sheetSpec.problem = [](const Values& v, int i) {
    const Binary x = binaryOf(v);
    return Lines{line(ProblemNumber{i}, x.a, "＋", x.b)};
  };
  return sheetSpec;
}

TEST(GenerateSheet, RepeatTestIsOrderedAndTheSheetUsesAllButOneOfTwentyOnePairs) {
  const auto rules = [](const Values& v) {
    const Binary x = binaryOf(v);
    return x.a != 0 && x.b != 0 && x.result <= 7;
  };
  for (uint32_t seed = 0; seed < 30; ++seed) {
    plat::Random random(seed);
    const GeneratedSheet sheet = generateSheet(pairs(20, rules), random);
    std::set<std::pair<long long, long long>> seen;
    for (const Values& v : sheet.problems) {
      EXPECT_TRUE(rules(v));
      EXPECT_TRUE(seen.insert({binaryOf(v).a.floor(), binaryOf(v).b.floor()}).second);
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
  const auto rules = [](const Values& v) {
    const Binary x = binaryOf(v);
    return (x.a == 2 || x.a == 5) && x.b != 0;
  };
  plat::Random random(5);
  const GeneratedSheet sheet = generateSheet(pairs(20, rules), random);
  EXPECT_EQ(sheet.problems.size(), 20u);
  std::set<std::pair<long long, long long>> seen;
  for (const Values& v : sheet.problems) seen.insert({binaryOf(v).a.floor(), binaryOf(v).b.floor()});
  EXPECT_EQ(seen.size(), 18u);
}

TEST(GenerateSheet, ImpossibleRulesAreReportedNotHung) {
  plat::Random random(5);
  const auto sumAbove18 = [](const Values& v) { return binaryOf(v).result > 18; };
  EXPECT_THROW(generateSheet(pairs(1, sumAbove18, Repeats::Allowed), random), std::logic_error);
}

}  // namespace
}  // namespace drill
