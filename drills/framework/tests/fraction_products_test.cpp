/*
 * Checks the helpers behind fraction-product sheets: splitting N/D into a whole part and a
 * remainder, checking a drawn mixed answer against N and D, reading cancellation digits from a
 * draw, and turning a ProductSheet into a SheetSpec. The Three sheet below drives the last two
 * tests, which compare its walked draws with a brute-force count and check where its repeat key
 * and printed lines land.
 */
#include "drills/framework/core/fraction_products.h"

#include <gtest/gtest.h>

#include <set>

#include "drills/framework/core/admitted_draws.h"

namespace drill {
namespace {

TEST(MixedAnswers, ByDivisionAndByDraw) {
  struct Division {
    long long N, D, whole, numerator;
  };
  // Each row gives N/D with the expected whole part and leftover numerator, e.g. 34/4 is 8
  // remainder 2; a zero denominator yields 0 and 0.
  const Division divisions[] = {
      {.N = 7, .D = 2, .whole = 3, .numerator = 1}, {.N = 34, .D = 4, .whole = 8, .numerator = 2},
      {.N = 6, .D = 3, .whole = 2, .numerator = 0}, {.N = 3, .D = 4, .whole = 0, .numerator = 3},
      {.N = 5, .D = 0, .whole = 0, .numerator = 0},
  };
  for (const Division& d : divisions) {
    const MixedAnswer m = mixedAnswerByDivision(d.N, d.D);
    EXPECT_EQ(m.whole, d.whole) << d.N << "/" << d.D;
    EXPECT_EQ(m.numerator, d.numerator) << d.N << "/" << d.D;
  }
  // Accepted because 2·9 + 2 = 20 with a nonzero remainder below 9; each check after it breaks one
  // of those conditions.
  EXPECT_TRUE(isMixedAnswerByDraw(2, 2, 20, 9));  // 4/3 × 5/3 = 2 2/9
  EXPECT_FALSE(isMixedAnswerByDraw(1, 11, 20, 9)) << "a numerator not below the denominator";
  EXPECT_FALSE(isMixedAnswerByDraw(3, 0, 27, 9)) << "a whole number";
  EXPECT_FALSE(isMixedAnswerByDraw(2, 1, 20, 9)) << "q·D + r is not N";
}

TEST(CancellingDigits, WriteTheFactorIntoBothNumbers) {
  Values v{};
  for (const auto& [slot, digit] :
       {std::pair{kCancelG, 2}, {kCancelP, 2}, {kCancelC, 7}, {kCancelX, 1}, {kCancelY, 3}}) {
    v[static_cast<size_t>(slot)] = Num(digit);
  }
  const CancellingDigits f = cancellingDigitsOf(v);  // 7/4 × 6 = 7·3 / 2
  EXPECT_EQ(f.writtenDenominator(), 4);
  EXPECT_EQ(f.carriedFactor(), 6);
  EXPECT_EQ(f.reducedDenominator(), 2);
  EXPECT_TRUE(f.hasFactorToCancel());
  // Only g changes, so g alone decides whether a factor is left to cancel.
  v[kCancelG] = Num(1);
  EXPECT_FALSE(cancellingDigitsOf(v).hasFactorToCancel()) << "g = 1 cancels nothing";
}

// A sheet of three digits a, b, c: a ≥ 2 (read after one digit), b ≠ a (after two), a + b + c
// odd (the whole draw); its repeat key is (a, b).
struct Three {
  long long a, b, c;
};
Three threeOf(const Values& v) { return {v[0].floor(), v[1].floor(), v[2].floor()}; }
// The test with no digitsNeeded is the full rule on the whole draw. The two with digitsNeeded are
// listed 2 before 1, so the tests below also show productSheet sorting early rules by the digits
// they need.
const ProductSheet<Three> kThree{.count = 4,
                                 .operands = digitOperands(3),
                                 .viewOf = threeOf,
                                 .tests = {{.passes = [](const Three& t) { return (t.a + t.b + t.c) % 2 == 1; }},
                                           {.digitsNeeded = 2, .passes = [](const Three& t) { return t.b != t.a; }},
                                           {.digitsNeeded = 1, .passes = [](const Three& t) { return t.a >= 2; }}},
                                 .repeatKey =
                                     [](const Three& t) {
                                       return std::vector<long long>{t.a, t.b};
                                     },
                                 .answer = [](const Three& t) { return line(t.a, "/", t.b, kTimes, t.c); },
                                 .rows =
                                     [](const Three& t) {
                                       return BlockRows{line(kRowStart, t.a), kTimesRow, line(kRowStart, t.b)};
                                     }};

TEST(ProductSheet, ItsTestsAreTheRulesAndThoseOnFewerDigitsTheEarlyRules) {
  const SheetSpec s = productSheet(kThree);
  // Exactly the two tests with digitsNeeded become early rules, sorted so the one-digit test comes
  // first.
  ASSERT_EQ(s.earlyRules.size(), 2u);
  EXPECT_EQ(s.earlyRules[0].operandsNeeded, 1);
  EXPECT_EQ(s.earlyRules[1].operandsNeeded, 2);
  Values v{};
  v[0] = Num(1);
  // v[0] = 1 fails a ≥ 2 after one digit; 3 and 3 pass that test but fail b ≠ a after two.
  EXPECT_FALSE(s.earlyRules[0].test(v));
  v[0] = Num(3);
  v[1] = Num(3);
  EXPECT_FALSE(s.earlyRules[1].test(v));

  // The walk with the early rules admits exactly what the rules admit on every draw.
  const auto walked = walkAdmittedDraws(s);
  ASSERT_TRUE(walked);
  std::set<std::vector<long long>> fromWalk, fromRules;
  for (uint32_t d = 0; d < walked->drawCount(); ++d) {
    const Values w = walked->values(d);
    fromWalk.insert({w[0].floor(), w[1].floor(), w[2].floor()});
  }
  for (int a = 0; a < 10; ++a) {
    for (int b = 0; b < 10; ++b) {
      for (int c = 0; c < 10; ++c) {
        if (a >= 2 && b != a && (a + b + c) % 2 == 1) fromRules.insert({a, b, c});
      }
    }
  }
  EXPECT_EQ(fromWalk, fromRules);
  // a runs 2 to 9 (8 values) and b over the 9 digits other than a; every such pair has a c of the
  // right parity, so all 72 keys appear.
  EXPECT_EQ(walked->keyCount(), 8u * 9u);
}

TEST(ProductSheet, KeepsItsKeyInTheLastSlotsAndWritesNumberedLines) {
  const SheetSpec s = productSheet(kThree);
  // The repeat key sits in the last two value slots, clear of the three operand slots.
  EXPECT_EQ(s.repeatKeys, (std::vector<int>{kMaxValues - 2, kMaxValues - 1}));
  Values v{};
  v[0] = Num(3), v[1] = Num(4), v[2] = Num(2);
  s.derive(v);
  EXPECT_EQ(v[kMaxValues - 2], Num(3));
  EXPECT_EQ(v[kMaxValues - 1], Num(4));
  EXPECT_EQ(v[3], Num(0)) << "the slot after the operands is left alone";
  EXPECT_EQ(s.answer(v, 2), Lines{" ( 2 ) 3 / 4 × 2 "});
  // The number line for 10 has no leading blank, then come the three rows, then an empty line.
  EXPECT_EQ(s.problem(v, 10), (Lines{"( 10 )", "       3 ", "          ×", "       4 ", ""}));
}

}  // namespace
}  // namespace drill
