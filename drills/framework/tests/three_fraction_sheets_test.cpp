/*
 * Checks the eight three-fraction sheets against an independent count. Each row of kRules restates
 * a sheet's rules, and countByRules enumerates every denominator triple, numerator triple and
 * whole-part triple those rules allow. The tests compare that count, with its sets of triples and
 * common denominators, against the draws the sheet's own walk admits, reached through
 * checks::everyAdmittedDraw. Further tests recompute every admitted answer with exact arithmetic
 * and probe single edge draws with checks::admits. kRules is the shared state: its signs feed both
 * the count and the answer check.
 */
#include "drills/framework/core/three_fraction_sheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <set>

#include "drills/framework/core/fraction_rules.h"
#include "drills/framework/tests/support/fraction_block_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"

namespace drill {
namespace {

using Kind = ThreeFractionSheet;
using Triple = std::array<long long, 3>;

// What the rules of a sheet say, for the count worked out here.
struct Rules {
  Kind kind;
  const char* name;
  // countByRules reads this twice: it raises the largest denominator from 9 to 30, and it keeps
  // only triples where d1 is at least 10 and d2, d3 differ in being two-digit.
  bool twoDigitDenominators;           // d1 and exactly one of d2, d3 from 10 to 30
  std::set<long long> excluded;        // denominators never drawn
  // countByRules skips every triple whose L is at least this, so 50 admits L up to 49.
  long long bound;                     // L below it
  // Either 1 or -1; each multiplies that fraction's numerator scaled to L, and also its whole part
  // in the answer test.
  int sign2, sign3;                    // of the second and third fraction
  // Given r, the numerators' signed sum over L, and L itself. For example r < L keeps a sum below
  // 1, and L < r < 2L keeps one between 1 and 2 exclusive.
  std::function<bool(long long r, long long L)> accepts;
  // When set, it is called for each whole-part triple from 1 to 9, and the accepted triples
  // multiply the count.
  std::function<bool(int w1, int w2, int w3)> wholes;  // none: no whole parts
};

// Looked up by kind in every test below. MixedSumWithCarry's fractions sum to between 1 and 2, so
// the +1 in its wholes rule is the carried whole and caps the answer's whole part at 5.
const Rules kRules[] = {
    {.kind = Kind::ProperSum, .name = "ProperSum", .twoDigitDenominators = false, .excluded = {}, .bound = 50,
     .sign2 = 1, .sign3 = 1, .accepts = [](long long r, long long L) { return r < L; }},
    {.kind = Kind::ProperSumTwoDigitDenominators, .name = "ProperSumTwoDigitDenominators",
     .twoDigitDenominators = true, .excluded = {7, 11, 13, 17, 19}, .bound = 50, .sign2 = 1, .sign3 = 1,
     .accepts = [](long long r, long long L) { return r < L; }},
    {.kind = Kind::ProperSumAboveOne, .name = "ProperSumAboveOne", .twoDigitDenominators = true, .excluded = {},
     .bound = 50, .sign2 = 1, .sign3 = 1, .accepts = [](long long r, long long L) { return L < r && r < 2 * L; }},
    {.kind = Kind::MixedSumWithCarry, .name = "MixedSumWithCarry", .twoDigitDenominators = false, .excluded = {},
     .bound = 40, .sign2 = 1, .sign3 = 1, .accepts = [](long long r, long long L) { return L < r && r < 2 * L; },
     .wholes = [](int w1, int w2, int w3) { return w1 + w2 + w3 + 1 < 6; }},
    {.kind = Kind::ProperDifference, .name = "ProperDifference", .twoDigitDenominators = false, .excluded = {},
     .bound = 40, .sign2 = -1, .sign3 = -1, .accepts = [](long long r, long long L) { return 0 < r && r < L; }},
    {.kind = Kind::MixedDifference, .name = "MixedDifference", .twoDigitDenominators = false, .excluded = {},
     .bound = 40, .sign2 = -1, .sign3 = -1, .accepts = [](long long r, long long) { return r > 0; },
     .wholes = [](int w1, int w2, int w3) { return w1 - w2 - w3 > 0; }},
    {.kind = Kind::ProperSumThenDifference, .name = "ProperSumThenDifference", .twoDigitDenominators = false,
     .excluded = {}, .bound = 50, .sign2 = 1, .sign3 = -1,
     .accepts = [](long long r, long long L) { return 0 < r && r < 10 && r < L; }},
    {.kind = Kind::ProperDifferenceThenSum, .name = "ProperDifferenceThenSum", .twoDigitDenominators = false,
     .excluded = {}, .bound = 50, .sign2 = -1, .sign3 = 1,
     .accepts = [](long long r, long long L) { return 0 < r && r < 10 && r < L; }},
};

// draws counts problems with whole parts included. The two sets hold each distinct denominator
// triple and each distinct L once, however many numerators reach them.
struct Counted {
  size_t draws = 0;
  std::set<Triple> triples;
  std::set<long long> commonDenominators;
};

// Numerators run only from 1 to 9, so n < d is what keeps each fraction proper; a pair in
// ReduciblePairTable is never drawn.
bool isProperAndUnlisted(long long n, long long d) {
  return n < d && !isReducible(fractions::ReduciblePairTable, n, d);
}

// Every problem the rules describe, counted by trying each denominator triple and numerator
// with exact arithmetic: L is the least common multiple of the three denominators where it is
// at most 10 × d1 (the first common multiple is found among the first ten multiples of d1).
Counted countByRules(const Rules& rules) {
  // Without whole parts each admitted numerator triple is one problem. With them it is as many
  // problems as the accepted (w1, w2, w3) among the 729 triples from 1 to 9.
  int wholeParts = 1;
  if (rules.wholes) {
    wholeParts = 0;
    for (int w1 = 1; w1 <= 9; ++w1) {
      for (int w2 = 1; w2 <= 9; ++w2) {
        for (int w3 = 1; w3 <= 9; ++w3) wholeParts += rules.wholes(w1, w2, w3) ? 1 : 0;
      }
    }
  }
  const long long largest = rules.twoDigitDenominators ? 30 : 9;
  // Rejects 1 and denominators in the rules' excluded set; the loops below already start at 2 and
  // stop at largest.
  const auto drawable = [&](long long d) { return d >= 2 && d <= largest && !rules.excluded.count(d); };
  Counted counted;
  for (long long d1 = 2; d1 <= largest; ++d1) {
    for (long long d2 = 2; d2 <= largest; ++d2) {
      for (long long d3 = 2; d3 <= largest; ++d3) {
        // The three denominators are distinct, so an order of the same three counts as a separate
        // triple.
        if (!drawable(d1) || !drawable(d2) || !drawable(d3) || d1 == d2 || d1 == d3 || d2 == d3) continue;
        // The != on the two comparisons is an exclusive or: exactly one of d2, d3 is two-digit.
        if (rules.twoDigitDenominators && !(d1 >= 10 && (d2 >= 10) != (d3 >= 10))) continue;
        const long long L = std::lcm(d1, std::lcm(d2, d3));
        // For example 3, 4, 5 has L 60, above 10 × 3, so it is skipped. 2, 3, 7 has L 42, above
        // 20.
        if (L > 10 * d1 || L >= rules.bound) continue;
        for (long long n1 = 1; n1 <= 9; ++n1) {
          for (long long n2 = 1; n2 <= 9; ++n2) {
            for (long long n3 = 1; n3 <= 9; ++n3) {
              if (!isProperAndUnlisted(n1, d1) || !isProperAndUnlisted(n2, d2) || !isProperAndUnlisted(n3, d3)) {
                continue;
              }
              // Exact because L is a multiple of each denominator. Take d 3, 2, 8 with n 1, 1, 1
              // on ProperSum: L is 24 and r = 8 + 12 + 3 = 23, below 24, so the draw is kept.
              const long long r = n1 * L / d1 + rules.sign2 * n2 * L / d2 + rules.sign3 * n3 * L / d3;
              if (!rules.accepts(r, L)) continue;
              // The whole-part factor is added once per numerator triple, so every accepted
              // whole-part triple pairs with every fraction problem.
              counted.draws += static_cast<size_t>(wholeParts);
              counted.triples.insert({d1, d2, d3});
              counted.commonDenominators.insert(L);
            }
          }
        }
      }
    }
  }
  return counted;
}

// The sheets' walks keep exactly the problems their rules describe: as many draws over as
// many denominator triples, the counts the sheets are known by (the last two sheets mirror
// each other, the second and third fractions swapped, and admit as many problems).
TEST(ThreeFractionSheets, AdmitTheProblemsTheirRulesDescribe) {
  // The known counts pin countByRules itself, so a change to the enumeration fails here even if it
  // matches the sheet.
  const struct {
    Kind kind;
    size_t draws, triples;
  } known[] = {{Kind::ProperSum, 254, 120},          {Kind::ProperSumTwoDigitDenominators, 9968, 164},
               {Kind::ProperSumAboveOne, 22044, 184}, {Kind::MixedSumWithCarry, 4248, 112},
               {Kind::ProperDifference, 182, 96},     {Kind::MixedDifference, 15288, 96},
               {Kind::ProperSumThenDifference, 546, 136}, {Kind::ProperDifferenceThenSum, 546, 136}};
  for (const auto& k : known) {
    // Every kind in known has a row in kRules, so the dereference always finds one.
    const Rules& rules = *std::find_if(std::begin(kRules), std::end(kRules), [&](const Rules& r) { return r.kind == k.kind; });
    SCOPED_TRACE(rules.name);
    const SheetSpec sheet = threeFractionSheet(k.kind);
    EXPECT_EQ(sheet.count, 8);
    // Repeats are judged by the denominator triple alone: two draws with the same d1, d2, d3 are
    // the same problem for repetition.
    EXPECT_EQ(sheet.repeatKeys, (std::vector<int>{kTripleD1, kTripleD2, kTripleD3}));
    const Counted expected = countByRules(rules);
    EXPECT_EQ(expected.draws, k.draws);
    EXPECT_EQ(expected.triples.size(), k.triples);
    const auto draws = checks::everyAdmittedDraw(sheet);
    EXPECT_EQ(draws->drawCount(), expected.draws);
    std::set<Triple> triples;
    std::set<long long> commonDenominators;
    // Decodes each admitted draw into its problem; only the triple and L are compared here, since
    // the counts already match.
    for (uint32_t d = 0; d < draws->drawCount(); ++d) {
      const ThreeFractionProblem x = threeFractionProblemOf(draws->values(d));
      triples.insert({x.d1, x.d2, x.d3});
      commonDenominators.insert(x.L);
    }
    EXPECT_EQ(triples, expected.triples);
    EXPECT_EQ(commonDenominators, expected.commonDenominators);
  }
}

TEST(ThreeFractionSheets, CommonDenominatorsOfTheSums) {
  const auto commonDenominatorsOf = [](Kind kind) {
    return countByRules(*std::find_if(std::begin(kRules), std::end(kRules), [&](const Rules& r) { return r.kind == kind; }))
        .commonDenominators;
  };
  // These sets come from countByRules alone and pin which L the rules reach on each sum sheet.
  EXPECT_EQ(commonDenominatorsOf(Kind::ProperSum), (std::set<long long>{8, 12, 18, 20, 24, 28, 30, 36, 40, 42, 45}));
  EXPECT_EQ(commonDenominatorsOf(Kind::ProperSumTwoDigitDenominators),
            (std::set<long long>{20, 24, 28, 30, 36, 40, 42, 48}));
  EXPECT_EQ(commonDenominatorsOf(Kind::ProperSumAboveOne),
            (std::set<long long>{20, 22, 24, 26, 28, 30, 36, 40, 42, 44, 48}));
}

// Every answer is the problem's value over L: the whole part and numerator together make the
// whole parts and the numerators over L, added and subtracted as the sheet's signs say.
TEST(ThreeFractionSheets, AnswersAreTheProblemsValueOverTheCommonDenominator) {
  // ASSERT ends the whole test at the first wrong draw, and the streamed denominators name it.
  for (const Rules& rules : kRules) {
    SCOPED_TRACE(rules.name);
    const auto draws = checks::everyAdmittedDraw(threeFractionSheet(rules.kind));
    for (uint32_t d = 0; d < draws->drawCount(); ++d) {
      const ThreeFractionProblem x = threeFractionProblemOf(draws->values(d));
      // Wholes are zero on sheets without whole parts, so this reduces to the fractions alone.
      const long long wholes = x.w1 + rules.sign2 * x.w2 + rules.sign3 * x.w3;
      const long long over = x.n1 * x.L / x.d1 + rules.sign2 * x.n2 * x.L / x.d2 + rules.sign3 * x.n3 * x.L / x.d3;
      // Together with the two bounds below, this says the answer is in mixed form: whole part
      // times L plus a numerator strictly between 0 and L.
      ASSERT_EQ(x.answerWhole * x.L + x.answerNumerator, wholes * x.L + over) << x.d1 << " " << x.d2 << " " << x.d3;
      ASSERT_GT(x.answerNumerator, 0);
      ASSERT_LT(x.answerNumerator, x.L);
    }
  }
}

// Draws in draw order d1, d2, d3, n1, n2, n3 (and w1, w2, w3).
TEST(ThreeFractionSheets, RefuseTheEdgesTheirRulesExclude) {
  struct Case {
    Kind kind;
    std::vector<Num> draw;
    bool admitted;
  };
  // Each case names the rule it tests. For example 2, 3, 9 with n 1, 2, 3 gives L 18 and r 9 + 12
  // + 6 = 27, not below 18, so it is refused.
  const Case cases[] = {
      {.kind = Kind::ProperSum, .draw = {3, 2, 8, 1, 1, 1}, .admitted = true},   // L 24, 8 × d1
      {.kind = Kind::ProperSum, .draw = {2, 3, 7, 1, 1, 1}, .admitted = false},  // no common multiple
      {.kind = Kind::ProperSum, .draw = {3, 4, 5, 1, 1, 1}, .admitted = false},  // 60 is above 10 × 3
      {.kind = Kind::ProperSum, .draw = {9, 8, 2, 1, 1, 1}, .admitted = false},  // L 72
      {.kind = Kind::ProperSum, .draw = {7, 8, 2, 1, 1, 1}, .admitted = false},  // L 56
      {.kind = Kind::ProperSum, .draw = {7, 2, 3, 1, 1, 1}, .admitted = true},   // L 42 = 41/42
      {.kind = Kind::ProperSum, .draw = {2, 3, 3, 1, 1, 1}, .admitted = false},  // two equal denominators
      {.kind = Kind::ProperSum, .draw = {4, 3, 9, 2, 1, 1}, .admitted = false},  // 2/4 is listed
      {.kind = Kind::ProperSum, .draw = {2, 3, 1, 1, 1, 0}, .admitted = false},  // denominator 1
      {.kind = Kind::ProperSum, .draw = {2, 3, 9, 1, 2, 3}, .admitted = false},  // sum above 1
      {.kind = Kind::ProperSumTwoDigitDenominators, .draw = {10, 5, 20, 5, 1, 1}, .admitted = true},  // 5/10 not tested
      {.kind = Kind::ProperSumTwoDigitDenominators, .draw = {5, 10, 20, 1, 1, 1}, .admitted = false},  // d1 of one digit
      {.kind = Kind::ProperSumTwoDigitDenominators, .draw = {10, 20, 40, 1, 1, 1}, .admitted = false},
      {.kind = Kind::ProperSumTwoDigitDenominators, .draw = {12, 24, 36, 1, 1, 1}, .admitted = false},  // all two digits
      {.kind = Kind::ProperSumTwoDigitDenominators, .draw = {14, 7, 21, 1, 1, 1}, .admitted = false},  // 7 excluded
      {.kind = Kind::ProperSumAboveOne, .draw = {14, 7, 21, 9, 5, 9}, .admitted = true},   // 7 allowed here
      {.kind = Kind::ProperSumAboveOne, .draw = {11, 2, 22, 9, 1, 9}, .admitted = true},
      {.kind = Kind::ProperSumAboveOne, .draw = {10, 2, 15, 9, 1, 9}, .admitted = false},  // exactly 2
      {.kind = Kind::ProperSumAboveOne, .draw = {10, 2, 15, 3, 1, 3}, .admitted = false},  // exactly 1
      {.kind = Kind::ProperSumAboveOne, .draw = {10, 2, 15, 9, 1, 4}, .admitted = true},   // 1 20/30
      {.kind = Kind::MixedSumWithCarry, .draw = {2, 3, 6, 1, 1, 5, 1, 1, 2}, .admitted = true},  // W 5
      {.kind = Kind::MixedSumWithCarry, .draw = {2, 3, 6, 1, 1, 5, 1, 1, 1}, .admitted = true},  // W 4
      {.kind = Kind::MixedSumWithCarry, .draw = {2, 3, 6, 1, 1, 5, 1, 2, 2}, .admitted = false},  // W 6
      {.kind = Kind::MixedSumWithCarry, .draw = {2, 3, 6, 1, 1, 5, 0, 1, 1}, .admitted = false},
      {.kind = Kind::MixedSumWithCarry, .draw = {2, 3, 6, 1, 1, 1, 1, 1, 1}, .admitted = false},  // no carry
      {.kind = Kind::MixedSumWithCarry, .draw = {7, 2, 3, 6, 1, 1, 1, 1, 1}, .admitted = false},  // L 42
      {.kind = Kind::ProperDifference, .draw = {9, 3, 6, 6, 1, 1}, .admitted = true},   // 6/9 is not listed
      {.kind = Kind::ProperDifference, .draw = {7, 2, 3, 6, 1, 1}, .admitted = false},  // L 42
      {.kind = Kind::ProperDifference, .draw = {9, 3, 6, 2, 1, 1}, .admitted = false},  // below 0
      {.kind = Kind::MixedDifference, .draw = {4, 2, 8, 3, 1, 1, 5, 1, 2}, .admitted = true},
      {.kind = Kind::MixedDifference, .draw = {4, 2, 8, 3, 1, 1, 3, 1, 2}, .admitted = false},  // no whole left
      {.kind = Kind::MixedDifference, .draw = {4, 2, 8, 1, 1, 1, 5, 1, 2}, .admitted = false},  // a borrow
      {.kind = Kind::ProperSumThenDifference, .draw = {2, 3, 4, 1, 2, 1}, .admitted = false},  // 11/12
      {.kind = Kind::ProperSumThenDifference, .draw = {2, 3, 4, 1, 1, 1}, .admitted = true},   // 7/12
      {.kind = Kind::ProperDifferenceThenSum, .draw = {6, 2, 9, 1, 1, 4}, .admitted = true},   // 1/6 − 1/2 first
      {.kind = Kind::ProperDifferenceThenSum, .draw = {6, 2, 9, 1, 1, 1}, .admitted = false},  // below 0
  };
  // The kind is printed as its underlying integer, since Kind has no printer here.
  for (const Case& c : cases) {
    EXPECT_EQ(checks::admits(threeFractionSheet(c.kind), c.draw), c.admitted)
        << static_cast<int>(c.kind) << " " << ::testing::PrintToString(c.draw);
  }
}

}  // namespace
}  // namespace drill
