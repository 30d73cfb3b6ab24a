#include "drills/framework/core/generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "drills/framework/core/digit_tests.h"
#include "drills/framework/core/problem_draw.h"
#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/tests/support/draw_again_only.h"
#include "drills/framework/tests/support/fraction_sheet_fixtures.h"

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

TEST(GenerateSheet, FewerPairsThanProblemsRepeatOnlyOnceEveryPairIsOnTheSheet) {
  // 2 × 9 pairs for 20 problems: the first 18 are the 18 pairs, the last two repeat some.
  const auto rules = [](const Values& v) {
    const Binary x = binaryOf(v);
    return (x.a == 2 || x.a == 5) && x.b != 0;
  };
  const SheetSpec sheetSpec = pairs(20, rules);
  plat::Random random(5);
  for (int s = 0; s < 200; ++s) {
    const GeneratedSheet sheet = generateSheet(sheetSpec, random);
    ASSERT_EQ(sheet.problems.size(), 20u);
    std::set<std::pair<long long, long long>> seen;
    for (size_t i = 0; i < sheet.problems.size(); ++i) {
      const Binary x = binaryOf(sheet.problems[i]);
      EXPECT_TRUE(rules(sheet.problems[i]));
      EXPECT_EQ(seen.insert({x.a.floor(), x.b.floor()}).second, i < 18) << "problem " << i + 1;
    }
  }
}

TEST(GenerateSheet, ImpossibleRulesAreReportedNotHung) {
  plat::Random random(5);
  const auto sumAbove18 = [](const Values& v) { return binaryOf(v).result > 18; };
  EXPECT_THROW(generateSheet(pairs(1, sumAbove18, Repeats::Allowed), random), std::logic_error);
}

TEST(GenerateSheet, AnEarlyRuleThatNeedsNoneOrMoreOperandsThanDrawnIsAFaultOfTheTable) {
  for (const int needed : {0, 3}) {
    SheetSpec sheetSpec = pairs(1, {});
    sheetSpec.earlyRules = {{.operandsNeeded = needed, .test = [](const Values&) { return true; }}};
    plat::Random random(1);
    EXPECT_THROW(generateSheet(sheetSpec, random), std::logic_error) << needed;
  }
}

// The chance that a chi-square statistic of `freedom` degrees is x or more: the regularised
// upper incomplete gamma function Q(freedom / 2, x / 2), by its series below a + 1 and its
// continued fraction above.
double chiSquareTail(double x, int freedom) {
  const double a = freedom / 2.0, z = x / 2.0;
  if (z <= 0) return 1.0;
  const double front = std::exp(a * std::log(z) - z - std::lgamma(a));
  if (z < a + 1) {
    double term = 1.0 / a, sum = term;
    for (int n = 1; n < 100000 && term > sum * 1e-16; ++n) {
      term *= z / (a + n);
      sum += term;
    }
    return 1.0 - front * sum;
  }
  const double tiny = 1e-300;
  double b = z + 1 - a, c = 1 / tiny, d = 1 / b, h = d;
  for (int n = 1; n < 100000; ++n) {
    const double an = -n * (n - a);
    b += 2;
    d = an * d + b;
    if (std::fabs(d) < tiny) d = tiny;
    c = b + an / c;
    if (std::fabs(c) < tiny) c = tiny;
    d = 1 / d;
    h *= d * c;
    if (std::fabs(d * c - 1) < 1e-16) break;
  }
  return front * h;
}

TEST(ChiSquareTail, TablesQuantiles) {
  const struct {
    double x;
    int freedom;
    double tail;
  } quantiles[] = {
      {.x = 3.841, .freedom = 1, .tail = 0.05},    {.x = 6.635, .freedom = 1, .tail = 0.01},
      {.x = 18.307, .freedom = 10, .tail = 0.05},  {.x = 29.588, .freedom = 10, .tail = 0.001},
      {.x = 124.342, .freedom = 100, .tail = 0.05}, {.x = 67.328, .freedom = 100, .tail = 0.995},
  };
  for (const auto& q : quantiles) EXPECT_NEAR(chiSquareTail(q.x, q.freedom) / q.tail, 1.0, 0.002) << q.x;
}

// Draws (a, b) of two digits with 1 ≤ a ≤ `tables` and b < a, the repeat test comparing a
// alone: key a holds a draws, so the keys weigh 1, 2, 3 …
enum class EarlyTest { None, OnTheFirstOperand };
SheetSpec unevenKeys(int count, int tables, Repeats repeat, EarlyTest early) {
  SheetSpec sheetSpec = pairs(count, [tables](const Values& v) {
    const Binary x = binaryOf(v);
    return x.a >= 1 && x.a <= tables && x.b < x.a;
  });
  if (repeat == Repeats::Tested) sheetSpec.repeatKeys = {kA};
  if (repeat == Repeats::Allowed) sheetSpec.repeatKeys.clear();
  if (early == EarlyTest::OnTheFirstOperand) {
    sheetSpec.earlyRules = {{.operandsNeeded = 1, .test = [tables](const Values& v) { return v[kA] >= 1 && v[kA] <= tables; }}};
  }
  return sheetSpec;
}

using DrawnPairs = std::vector<std::pair<long long, long long>>;

DrawnPairs pairsOf(const GeneratedSheet& sheet) {
  DrawnPairs drawn;
  for (const Values& v : sheet.problems) drawn.emplace_back(v[kA].floor(), v[kB].floor());
  return drawn;
}

// The chance of every sheet of unevenKeys when each problem is drawn again until it passes
// the rules and, with the repeat test, its key is not yet on the sheet; once every key is on
// it, the problem is any admitted draw.
std::map<DrawnPairs, double> drawAgainChances(int count, int tables, Repeats repeat) {
  DrawnPairs admitted;
  for (int a = 1; a <= tables; ++a) {
    for (int b = 0; b < a; ++b) admitted.emplace_back(a, b);
  }
  std::map<DrawnPairs, double> chances;
  DrawnPairs sheet;
  const std::function<void(double)> extend = [&](double chance) {
    if (static_cast<int>(sheet.size()) == count) {
      chances[sheet] += chance;
      return;
    }
    std::set<long long> keysOnSheet;
    for (const auto& p : sheet) keysOnSheet.insert(p.first);
    const bool everyKeyUsed = static_cast<int>(keysOnSheet.size()) == tables;
    DrawnPairs passing;
    for (const auto& p : admitted) {
      if (repeat == Repeats::Allowed || everyKeyUsed || !keysOnSheet.count(p.first)) passing.push_back(p);
    }
    for (const auto& p : passing) {
      sheet.push_back(p);
      extend(chance / static_cast<double>(passing.size()));
      sheet.pop_back();
    }
  };
  extend(1.0);
  return chances;
}

// Many sheets drawn by the generator against the chances of drawing again: a chi-square test
// over every possible sheet, at a level that a sound generator fails once in a million.
TEST(GenerateSheet, SheetsComeWithTheChancesOfDrawingAgain) {
  enum class Method { Walked, DrawnAgain };
  const struct {
    const char* what;
    int count, tables;
    Repeats repeat;
    Method method;
    EarlyTest early;
    int sheets;
  } cases[] = {
      {.what = "enough keys, walked", .count = 2, .tables = 4, .repeat = Repeats::Tested, .method = Method::Walked,
       .early = EarlyTest::None, .sheets = 20000},
      {.what = "enough keys, drawn again", .count = 2, .tables = 4, .repeat = Repeats::Tested,
       .method = Method::DrawnAgain, .early = EarlyTest::None, .sheets = 20000},
      {.what = "enough keys, drawn again with an early rule", .count = 2, .tables = 4, .repeat = Repeats::Tested,
       .method = Method::DrawnAgain, .early = EarlyTest::OnTheFirstOperand, .sheets = 20000},
      {.what = "enough keys, walked with an early rule", .count = 3, .tables = 4, .repeat = Repeats::Tested,
       .method = Method::Walked, .early = EarlyTest::OnTheFirstOperand, .sheets = 50000},
      {.what = "fewer keys than problems, walked", .count = 4, .tables = 3, .repeat = Repeats::Tested,
       .method = Method::Walked, .early = EarlyTest::None, .sheets = 50000},
      {.what = "no repeat test, walked", .count = 2, .tables = 3, .repeat = Repeats::Allowed, .method = Method::Walked,
       .early = EarlyTest::None, .sheets = 20000},
      {.what = "no repeat test, drawn again with an early rule", .count = 2, .tables = 3, .repeat = Repeats::Allowed,
       .method = Method::DrawnAgain, .early = EarlyTest::OnTheFirstOperand, .sheets = 20000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<checks::DrawAgainOnly> drawAgain;
    if (c.method == Method::DrawnAgain) drawAgain.emplace();
    const SheetSpec sheetSpec = unevenKeys(c.count, c.tables, c.repeat, c.early);
    const std::map<DrawnPairs, double> chances = drawAgainChances(c.count, c.tables, c.repeat);
    std::map<DrawnPairs, int> seen;
    plat::Random random(20240611);
    for (int s = 0; s < c.sheets; ++s) ++seen[pairsOf(generateSheet(sheetSpec, random))];
    EXPECT_EQ(drawMethodOf(sheetSpec),
              c.method == Method::Walked ? DrawMethod::FromAdmittedDraws : DrawMethod::DrawAgain);
    double statistic = 0;
    for (const auto& [sheet, chance] : chances) {
      const double expected = chance * c.sheets;
      ASSERT_GE(expected, 5) << "too few sheets for the test";
      const double off = seen[sheet] - expected;
      statistic += off * off / expected;
    }
    ASSERT_EQ(seen.size(), chances.size()) << "a sheet that drawing again never makes";
    EXPECT_GT(chiSquareTail(statistic, static_cast<int>(chances.size()) - 1), 1e-6)
        << "chi-square " << statistic << " over " << chances.size() << " sheets";
  }
}

// Every draw of a sheet that its rules admit (operands as whole numbers), by trying every
// value of its first `tried` operands; `rest`, when given, sets the others or refuses.
std::set<std::vector<long long>> admittedByTrying(const SheetSpec& sheetSpec, size_t tried,
                                                  const std::function<bool(Values&)>& rest = {}) {
  std::set<std::vector<long long>> admitted;
  Values v{};
  const std::function<void(size_t)> visit = [&](size_t depth) {
    if (depth == tried) {
      Values whole = v;
      if (rest && !rest(whole)) return;
      if (sheetSpec.derive) sheetSpec.derive(whole);
      if (sheetSpec.rules && !sheetSpec.rules(whole)) return;
      std::vector<long long> operands;
      for (size_t j = 0; j < sheetSpec.operands.size(); ++j) operands.push_back(whole[j].floor());
      admitted.insert(operands);
      return;
    }
    const Operand& op = sheetSpec.operands[depth];
    for (int index = 0; index < op.m; ++index) {
      v[depth] = op.k * Num(index);
      visit(depth + 1);
    }
  };
  visit(0);
  return admitted;
}

std::set<std::vector<long long>> walkedOperands(const SheetSpec& sheetSpec) {
  const auto draws = walkedDrawsOf(sheetSpec);
  std::set<std::vector<long long>> operands;
  if (!draws) return operands;
  for (uint32_t d = 0; d < draws->drawCount(); ++d) {
    const Values v = draws->values(d);
    std::vector<long long> drawn;
    for (size_t j = 0; j < sheetSpec.operands.size(); ++j) drawn.push_back(v[j].floor());
    operands.insert(drawn);
  }
  return operands;
}

// The fixture sheets are walked, their early rules pruning, and the walk keeps exactly the
// draws that their rules alone admit: tried one by one here, or counted elsewhere.
TEST(FixtureSheets, WalksKeepExactlyTheDrawsTheRulesAdmit) {
  using fixtures::fixtureSheet;
  const SheetSpec& bunwa23 = fixtureSheet("bunwa23");
  // The rules of bunwa23 (digits W, h, N, p, q, f, r, s) take only the last digit that
  // makes s + p·h·r = q·(N + f·h·W).
  const auto lastDigitFromTheAnswer = [](Values& v) {
    const auto digit = [&](int slot) { return v[static_cast<size_t>(slot)].floor(); };
    const long long s = digit(4) * (digit(2) + digit(5) * digit(1) * digit(0)) - digit(3) * digit(1) * digit(6);
    v[7] = Num(s);
    return s >= 0 && s <= 9;
  };
  const struct {
    const char* name;
    std::function<std::set<std::vector<long long>>()> tried;
    size_t draws, keys;
  } cases[] = {
      {.name = "bunwa15", .tried = [] { return admittedByTrying(fixtureSheet("bunwa15"), 5); }},
      {.name = "bunwa27", .tried = [] { return admittedByTrying(fixtureSheet("bunwa27"), 7); }},
      {.name = "bunwa23", .tried = [&] { return admittedByTrying(bunwa23, 7, lastDigitFromTheAnswer); }},
      // Counts of the three-fraction sheets worked out by hand: problems and denominator triples.
      {.name = "bun31", .draws = 9968, .keys = 164},
      {.name = "bun311", .draws = 22044, .keys = 184},
  };
  clearWalks();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SheetSpec& sheetSpec = fixtureSheet(c.name);
    plat::Random random(1);
    generateSheet(sheetSpec, random);
    ASSERT_EQ(drawMethodOf(sheetSpec), DrawMethod::FromAdmittedDraws);
    const auto draws = walkedDrawsOf(sheetSpec);
    EXPECT_GE(draws->keyCount(), static_cast<uint32_t>(sheetSpec.count)) << "enough keys for a sheet";
    if (c.tried) {
      const auto tried = c.tried();
      EXPECT_FALSE(tried.empty());
      EXPECT_EQ(walkedOperands(sheetSpec), tried);
      EXPECT_EQ(draws->drawCount(), tried.size()) << "every draw once";
    } else {
      EXPECT_EQ(draws->drawCount(), c.draws);
      EXPECT_EQ(draws->keyCount(), c.keys);
    }
  }
}

void expectRulesAndNoRepeat(const SheetSpec& sheetSpec, const GeneratedSheet& sheet) {
  ASSERT_EQ(static_cast<int>(sheet.problems.size()), sheetSpec.count);
  for (size_t i = 0; i < sheet.problems.size(); ++i) {
    EXPECT_TRUE(sheetSpec.rules(sheet.problems[i])) << "problem " << i + 1;
    const std::vector<Values> earlier(sheet.problems.begin(), sheet.problems.begin() + static_cast<long>(i));
    EXPECT_FALSE(isRepeatedProblem(earlier, sheet.problems[i], sheetSpec.repeatKeys)) << "problem " << i + 1;
  }
}

TEST(FixtureSheets, NeverRepeatAProblem) {
  for (const auto& fixture : fixtures::fractionFixtureSheets()) {
    SCOPED_TRACE(fixture.name);
    plat::Random random(7);
    for (int s = 0; s < 500; ++s) expectRulesAndNoRepeat(fixture.sheet, generateSheet(fixture.sheet, random));
  }
}

// Early rules only spare the walk the branches that the rules refuse: with them or without,
// a sheet walked from the same seed is the same sheet.
TEST(FixtureSheets, EarlyRulesChangeNoWalkedSheet) {
  const SheetSpec& withEarly = fixtures::fixtureSheet("bunwa15");
  const SheetSpec rulesOnly = fixtures::withoutEarlyRules(withEarly);
  for (uint32_t seed = 0; seed < 50; ++seed) {
    plat::Random a(seed), b(seed);
    EXPECT_EQ(generateSheet(withEarly, a).answerPart, generateSheet(rulesOnly, b).answerPart) << seed;
  }
  EXPECT_EQ(drawMethodOf(rulesOnly), DrawMethod::FromAdmittedDraws);
}

// The budget of the walks replaced for one test.
class WalkBudgetFor {
 public:
  explicit WalkBudgetFor(WalkBudget budget) : saved_(walkBudget()) {
    setWalkBudget(budget);
    clearWalks();
  }
  ~WalkBudgetFor() {
    setWalkBudget(saved_);
    clearWalks();
  }

 private:
  const WalkBudget saved_;
};

// bunwa15 takes 30,840 nodes to walk and admits 40 draws over 17 keys for 16 problems.
TEST(DrawSpace, AWalkOverItsBudgetFallsBackToDrawingAgainWithTheRepeatTest) {
  const struct {
    const char* what;
    WalkBudget budget;
  } cases[] = {
      {.what = "too many nodes", .budget = {.nodesVisited = 30'000, .admittedDraws = 100'000}},
      {.what = "too many draws", .budget = {.nodesVisited = 1'000'000, .admittedDraws = 39}},
  };
  const SheetSpec& sheetSpec = fixtures::fixtureSheet("bunwa15");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const WalkBudgetFor budget(c.budget);
    plat::Random random(3);
    for (int s = 0; s < 8; ++s) expectRulesAndNoRepeat(sheetSpec, generateSheet(sheetSpec, random));
    EXPECT_EQ(drawMethodOf(sheetSpec), DrawMethod::DrawAgain);
  }
  const WalkBudgetFor justEnough({.nodesVisited = 30'840, .admittedDraws = 40});
  plat::Random random(3);
  generateSheet(sheetSpec, random);
  EXPECT_EQ(drawMethodOf(sheetSpec), DrawMethod::FromAdmittedDraws);
}

// A sheet whose whole tree of draws is over the budget and has no early rule to prune it is
// drawn again at once; its 20 keys for 20 problems all come on every sheet.
TEST(DrawSpace, ASpaceTooLargeToWalkIsDrawnAgainAndKeepsTheRepeatTest) {
  SheetSpec sheetSpec = pairs(20, [](const Values& v) { return v[kA] < 5 && v[kB] < 4; });
  sheetSpec.operands = {drawn(10), drawn(10), drawn(10000), drawn(10000)};
  sheetSpec.derive = {};
  plat::Random random(11);
  for (int s = 0; s < 50; ++s) expectRulesAndNoRepeat(sheetSpec, generateSheet(sheetSpec, random));
  EXPECT_EQ(drawMethodOf(sheetSpec), DrawMethod::DrawAgain);
}

TEST(DrawSpace, AWalkIsKeptForItsSheetUntilTheWalksAreCleared) {
  const SheetSpec sheetSpec = pairs(5, [](const Values& v) { return v[kA] < 3; });
  EXPECT_EQ(drawMethodOf(sheetSpec), DrawMethod::NotYetKnown);
  plat::Random random(2);
  generateSheet(sheetSpec, random);
  const auto walked = walkedDrawsOf(sheetSpec);
  ASSERT_NE(walked, nullptr);
  EXPECT_EQ(walked->drawCount(), 30u);
  EXPECT_EQ(walked->keyCount(), 30u);
  generateSheet(sheetSpec, random);
  EXPECT_EQ(walkedDrawsOf(sheetSpec), walked) << "walked once";
  const SheetSpec copy = sheetSpec;
  EXPECT_EQ(drawMethodOf(copy), DrawMethod::NotYetKnown) << "a copy walks for itself";
  clearWalks();
  EXPECT_EQ(drawMethodOf(sheetSpec), DrawMethod::NotYetKnown);
  EXPECT_EQ(walkedDrawsOf(sheetSpec), nullptr);
}

// A wide draw space (1000 × 1000, with an early rule so that its whole tree is not known to be
// over the budget) is walked only when its rules pass rarely: where they pass often, drawing
// again is cheap and the walk of a million nodes is not paid for.
TEST(DrawSpace, AWideSpaceIsWalkedOnlyWhenItsRulesPassRarely) {
  const struct {
    const char* what;
    int m;  // both operands 0 to m - 1
    std::function<bool(const Values&)> rules;
    std::vector<int> repeatKeys;
    DrawMethod method;
  } cases[] = {
      {.what = "half the draws pass", .m = 1000, .rules = [](const Values& v) { return v[kA] > v[kB]; },
       .repeatKeys = {kA, kB}, .method = DrawMethod::DrawAgain},
      {.what = "every draw of 40,000 passes", .m = 200, .rules = [](const Values&) { return true; },
       .repeatKeys = {kA, kB}, .method = DrawMethod::DrawAgain},
      {.what = "one draw in 20,000 passes", .m = 1000,
       .rules = [](const Values& v) { return v[kA] < 10 && v[kB] > 994; }, .repeatKeys = {kA, kB},
       .method = DrawMethod::FromAdmittedDraws},
      // Drawing again would hunt for the last of too few keys: walked, and repeating only once
      // every key is on the sheet.
      {.what = "many draws pass, with 30 keys for 20 places", .m = 300,
       .rules = [](const Values& v) { return v[kA] <= 30; }, .repeatKeys = {kA},
       .method = DrawMethod::FromAdmittedDraws},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clearWalks();
    SheetSpec sheetSpec = pairs(20, c.rules);
    sheetSpec.operands = {drawn(c.m), drawn(c.m)};
    sheetSpec.earlyRules = {{.operandsNeeded = 1, .test = [](const Values& v) { return v[kA] != 0; }}};
    sheetSpec.repeatKeys = c.repeatKeys;
    plat::Random random(5);
    for (int s = 0; s < 5; ++s) expectRulesAndNoRepeat(sheetSpec, generateSheet(sheetSpec, random));
    EXPECT_EQ(drawMethodOf(sheetSpec), c.method);
  }
  clearWalks();
}

}  // namespace
}  // namespace drill

