// The shared check of the programs' rule tables bites: a window without its row, a row that
// states nothing, a stated rule that the window breaks on some sampled draws, a sample too
// one-sided to tell, and an expected set that differs from the admitted one all fail.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "drills/framework/core/admitted_draws.h"
#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/tests/support/sheet_checks.h"

namespace drill {
namespace {

using Operands = std::vector<long long>;

// The messages of the failures that `check` reports, kept from the test's own result.
std::vector<std::string> failuresOf(const std::function<void()>& check) {
  ::testing::TestPartResultArray results;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    check();
  }
  std::vector<std::string> messages;
  for (int i = 0; i < results.size(); ++i) messages.push_back(results.GetTestPartResult(i).message());
  return messages;
}

bool anySays(const std::vector<std::string>& messages, const std::string& words) {
  for (const std::string& m : messages) {
    if (m.find(words) != std::string::npos) return true;
  }
  return false;
}

// Ordered pairs a, b of 0 to 99 whose sum is below `bound`.
SheetSpec sumsBelow(int bound) {
  return binarySheet({.count = 5,
                      .first = drawn(100),
                      .second = drawn(100),
                      .result = [](Num a, Num b) { return a + b; },
                      .rules = [bound](const Binary& x) { return x.result < bound; }});
}

// The pairs of a sum below `bound` counted here: (bound − 1) + … for bound up to 100.
size_t pairsBelow(int bound) { return static_cast<size_t>(bound) * static_cast<size_t>(bound + 1) / 2; }

DrillProgram programOf(const std::vector<std::pair<std::string, SheetSpec>>& windows) {
  DrillProgram p;
  p.name = "checks";
  for (const auto& [name, sheet] : windows) p.windows.push_back(WorksheetWindow{.name = name, .sheet = sheet});
  return p;
}

TEST(AdmissibleChecks, EveryWindowNeedsExactlyOneRow) {
  const DrillProgram program = programOf({{"small", sumsBelow(10)}, {"large", sumsBelow(50)}});
  EXPECT_TRUE(failuresOf([&] {
                checks::expectAdmissible(program, {{.window = "small", .problems = pairsBelow(10)},
                                                   {.window = "large", .problems = pairsBelow(50)}});
              }).empty());
  const auto missing = failuresOf([&] { checks::expectAdmissible(program, {{.window = "small", .problems = 55}}); });
  EXPECT_TRUE(anySays(missing, "each with its row")) << ::testing::PrintToString(missing);
  const auto twice = failuresOf([&] {
    checks::expectAdmissible(program, {{.window = "small", .problems = pairsBelow(10)},
                                       {.window = "small", .problems = pairsBelow(10)},
                                       {.window = "large", .problems = pairsBelow(50)}});
  });
  EXPECT_TRUE(anySays(twice, "each with its row")) << ::testing::PrintToString(twice);
}

TEST(AdmissibleChecks, ARowThatStatesNothingFails) {
  const DrillProgram program = programOf({{"small", sumsBelow(10)}});
  const auto empty = failuresOf([&] { checks::expectAdmissible(program, {{.window = "small"}}); });
  EXPECT_TRUE(anySays(empty, "states neither")) << ::testing::PrintToString(empty);
  const auto spansOnly = failuresOf([&] {
    checks::expectAdmissible(program, {{.window = "small", .spans = {{.slot = kA, .least = 0, .greatest = 9}}}});
  });
  EXPECT_TRUE(anySays(spansOnly, "states neither")) << ::testing::PrintToString(spansOnly);
}

TEST(AdmissibleChecks, SampledDrawsCompareTheWindowWithTheStatedRule) {
  const DrillProgram program = programOf({{"sums", sumsBelow(100)}});
  const auto sampled = [&](std::function<bool(const Operands&)> rule) {
    return failuresOf(
        [&] { checks::expectAdmissible(program, {{.window = "sums", .ruleOnSampledDraws = {{.admits = rule}}}}); });
  };
  EXPECT_TRUE(sampled([](const Operands& o) { return o[kA] + o[kB] <= 99; }).empty());
  // One sum in a hundred is exactly 100.
  const auto offByOne = sampled([](const Operands& o) { return o[kA] + o[kB] <= 100; });
  EXPECT_TRUE(anySays(offByOne, "the window refuses { ")) << ::testing::PrintToString(offByOne);
  EXPECT_TRUE(anySays(offByOne, "disagree")) << ::testing::PrintToString(offByOne);
}

TEST(AdmissibleChecks, ASampleWithTooFewOfEitherVerdictFails) {
  // Three pairs of ten thousand, and all but one.
  const DrillProgram program = programOf({{"fewAdmitted", sumsBelow(2)}, {"fewRefused", sumsBelow(198)}});
  const auto few = failuresOf([&] {
    checks::expectAdmissible(
        program, {{.window = "fewAdmitted",
                   .ruleOnSampledDraws = {{.admits = [](const Operands& o) { return o[kA] + o[kB] < 2; }}}},
                  {.window = "fewRefused",
                   .ruleOnSampledDraws = {{.admits = [](const Operands& o) { return o[kA] + o[kB] < 198; }}}}});
  });
  EXPECT_TRUE(anySays(few, "sampled draws admitted")) << ::testing::PrintToString(few);
  EXPECT_TRUE(anySays(few, "sampled draws refused")) << ::testing::PrintToString(few);
  EXPECT_FALSE(anySays(few, "disagree")) << ::testing::PrintToString(few);
}

TEST(AdmissibleChecks, AnExpectedSetNamesWhatStandsOnOneSideOnly) {
  const DrillProgram program = programOf({{"small", sumsBelow(3)}});
  const std::set<std::vector<Num>> admitted = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 0}};
  EXPECT_TRUE(failuresOf([&] {
                checks::expectAdmissible(program, {{.window = "small", .problems = 6, .exactly = admitted}});
              }).empty());
  std::set<std::vector<Num>> other = admitted;
  other.erase({1, 1});
  other.insert({3, 0});
  const auto differ = failuresOf([&] { checks::expectAdmissible(program, {{.window = "small", .exactly = other}}); });
  EXPECT_TRUE(anySays(differ, "1 admitted, not expected: (1, 1)")) << ::testing::PrintToString(differ);
  EXPECT_TRUE(anySays(differ, "1 expected, not admitted: (3, 0)")) << ::testing::PrintToString(differ);
  const auto drawsDiffer =
      failuresOf([&] { checks::expectAdmissible(program, {{.window = "small", .exactDraws = other}}); });
  EXPECT_TRUE(anySays(drawsDiffer, "1 admitted, not expected: (1, 1)")) << ::testing::PrintToString(drawsDiffer);
}

// The walk of the checks gives a draw up at its first failing early rule, as the generator's
// walk does, so both find the same draws even where an early rule refuses more than the rules.
TEST(AdmissibleChecks, DrawsGivenUpByAnEarlyRuleAreNeverAdmitted) {
  SheetSpec sheet = sumsBelow(20);
  sheet.earlyRules = {{.operandsNeeded = 1, .test = [](const Values& v) { return v[kA] != 5; }}};
  size_t draws = 0;
  bool fiveFirst = false;
  checks::forEachAdmittedDraw(sheet, [&](const Values& v) {
    ++draws;
    fiveFirst |= v[kA] == 5;
  });
  EXPECT_FALSE(fiveFirst);
  EXPECT_EQ(draws, pairsBelow(20) - 15) << "(5, 0) … (5, 14) given up";
  const auto walked = walkAdmittedDraws(sheet);
  ASSERT_TRUE(walked);
  EXPECT_EQ(walked->drawCount(), draws);
}

}  // namespace
}  // namespace drill
