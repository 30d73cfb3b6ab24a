#include "drills/framework/core/repeat_before_deriving.h"

#include <gtest/gtest.h>

#include <set>

#include "drills/framework/core/division_sheet.h"
#include "drills/framework/core/problem_draw.h"
#include "drills/framework/tests/support/drill_test_support.h"

namespace drill {
namespace {

// Whole divisions D = d × q whose repeat test compares the dividend formed last with the new
// divisor; the rules admit only the six problems with d and q from 2 to 4 and D below 10.
SheetSpec lastDividendSheet(int count) {
  return divisionSheet({.count = count,
                        .divisor = drawn(10),
                        .quotient = drawn(10),
                        .drawAgainWhen = [](const Division& x) { return x.d < 2 || x.q < 2 || x.D >= 10; },
                        .repeatKeysFromLastPassingDraw = {kDividend}});
}

Values drawnValues(int d, int q) {
  Values v{};
  v[kDivisor] = d;
  v[kQuotient] = q;
  return v;
}

Values derived(const SheetSpec& sheetSpec, int d, int q) {
  Values v = drawnValues(d, q);
  sheetSpec.derive(v);
  return v;
}

// A run of candidates as the generator gives them: each is tested before its dividend is
// formed; "kept" marks the candidate that the rules then take as the next problem.
TEST(RepeatBeforeDeriving, ComparesTheLastDividendWithTheNewDivisor) {
  const SheetSpec sheetSpec = lastDividendSheet(12);
  RepeatBeforeDeriving test(sheetSpec);
  std::vector<Values> kept;
  struct Step {
    int d, q;
    bool passes;
    bool kept = false;
    const char* why;
  };
  const Step steps[] = {
      {.d = 2, .q = 3, .passes = true, .kept = true, .why = "key (0, 2): nothing before it"},
      {.d = 2, .q = 4, .passes = false, .why = "key (6, 2): the problem just kept"},
      {.d = 2, .q = 2, .passes = false, .why = "key (6, 2) again, whatever the quotient"},
      {.d = 3, .q = 2, .passes = true, .why = "key (6, 3); its dividend 6 becomes the last"},
      {.d = 3, .q = 3, .passes = false, .why = "key (6, 3): the slot of the problem being drawn"},
      {.d = 5, .q = 9, .passes = true, .why = "key (6, 5); refused by the rules later, dividend 45"},
      {.d = 2, .q = 3, .passes = true, .kept = true, .why = "key (45, 2): problem 1 recurs"},
      {.d = 2, .q = 3, .passes = false, .why = "key (6, 2): problems 1 and 2"},
      {.d = 4, .q = 2, .passes = true, .kept = true, .why = "key (6, 4)"},
      {.d = 3, .q = 2, .passes = true, .why = "key (8, 3): the dividend of the problem kept last"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.why);
    EXPECT_EQ(test.passes(kept, drawnValues(step.d, step.q)), step.passes);
    if (step.kept) {
      test.problemKept();
      kept.push_back(derived(sheetSpec, step.d, step.q));
    }
  }
}

TEST(RepeatBeforeDeriving, KeysFromTheLastDrawMustBeRepeatKeys) {
  SheetSpec sheetSpec = lastDividendSheet(3);
  sheetSpec.repeatKeysFromLastPassingDraw = {kQuotient};
  EXPECT_THROW(RepeatBeforeDeriving{sheetSpec}, std::logic_error);
}

// Six possible problems for eight places: every sheet completes, drawn again (never walked),
// with each problem admitted by the rules and some problem twice.
TEST(RepeatBeforeDeriving, SheetsWithFewerProblemsThanPlacesComplete) {
  const SheetSpec sheetSpec = lastDividendSheet(8);
  EXPECT_EQ(checks::admissibleProblems(sheetSpec).size(), 6u);
  std::set<std::vector<Num>> seen;
  for (const GeneratedSheet& sheet : checks::sampleSheets(sheetSpec, 300)) {
    ASSERT_EQ(sheet.problems.size(), 8u);
    std::set<std::pair<Num, Num>> distinct;
    for (const Values& v : sheet.problems) {
      EXPECT_TRUE(sheetSpec.rules(v));
      distinct.insert({v[kDividend], v[kDivisor]});
      seen.insert({v[kDividend], v[kDivisor]});
    }
    EXPECT_LT(distinct.size(), 8u);
  }
  EXPECT_EQ(seen.size(), 6u) << "every possible problem is drawn";
  EXPECT_EQ(drawMethodOf(sheetSpec), DrawMethod::DrawAgain);
}

// The generator draws the operands, runs the test, then forms the dividend and tests the
// rules: a literal run of that loop on the same random numbers gives the same sheets.
TEST(RepeatBeforeDeriving, GeneratorFollowsTheLoopOfTheSheet) {
  const SheetSpec sheetSpec = lastDividendSheet(8);
  for (uint32_t seed = 1; seed <= 50; ++seed) {
    plat::Random expected(seed);
    std::vector<std::pair<Num, Num>> keptKeys;  // (D, d) of the problems kept
    Num lastDividend = 0;
    for (int i = 1; i <= 8; ++i) {
      std::pair<Num, Num> slot{0, 0};
      for (;;) {
        const Num d = drawOperand(expected, 10, 1), q = drawOperand(expected, 10, 1);
        const std::pair<Num, Num> key{lastDividend, d};
        bool repeated = key == slot;
        for (const auto& k : keptKeys) repeated = repeated || k == key;
        if (repeated) continue;
        slot = key;
        lastDividend = d * q;
        if (d >= 2 && q >= 2 && lastDividend < 10) break;
      }
      keptKeys.push_back({lastDividend, slot.second});
    }
    plat::Random random(seed);
    const GeneratedSheet sheet = generateSheet(sheetSpec, random);
    std::vector<std::pair<Num, Num>> generated;
    for (const Values& v : sheet.problems) generated.push_back({v[kDividend], v[kDivisor]});
    EXPECT_EQ(generated, keptKeys) << seed;
  }
}

}  // namespace
}  // namespace drill
