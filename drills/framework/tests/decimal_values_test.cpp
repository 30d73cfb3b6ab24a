/*
 * Checks exact decimal numbers built by Num::decimal: how they print, that sums, differences and
 * products stay exact, how drawn tenths, hundredths and thousandths cover their range, and the
 * place, carry and borrow tests. The sheet tests build a SheetSpec with decimalBinarySheet. They
 * fill the kA and kB slots of a Values and call derive so the computed result is in place before
 * asking rules. The same spec is then walked by walkAdmittedDraws with and without its early rule.
 */
#include "drills/framework/core/decimal_values.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "drills/framework/core/admitted_draws.h"
#include "drills/framework/core/decimal_sheet.h"
#include "drills/problem_file/line_items.h"

namespace drill {
namespace {

// Takes a count of units of the last place: dec(13, 2) is .13 and dec(780, 2) is 7.80.
Num dec(long long units, int places) { return Num::decimal(units, places); }

// Each form is one space, the digits and one space. A zero before the point is not written,
// trailing zeros are dropped (7.80 prints 7.8), and a whole value has no point, as with dec(1, 1)
// * 30 = 3.
TEST(DecimalPrintForm, BlankDigitsBlank) {
  const std::pair<Num, const char*> cases[] = {
      {dec(13, 2), " .13 "},
      {dec(5, 3), " .005 "},
      {dec(96, 4), " .0096 "},
      {dec(780, 2), " 7.8 "},
      {dec(103, 1), " 10.3 "},
      {Num(12), " 12 "},
      {Num(0), " 0 "},
      {dec(1, 1) * 30, " 3 "},
      {dec(1, 2) * 70, " .7 "},
      {dec(32, 2) * dec(3, 2), " .0096 "},        // a product of hundredths: six places, four of them written
      {dec(99999999999LL, 6), " 99999.999999 "},  // eleven significant digits: never rounded
      {dec(1, 6), " .000001 "},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(numberPrintForm(value), text) << value.digits();
}

// A one-digit number gets a space before its bracket and a two-digit one does not. The sum 1.01 +
// 1.99 = 3.00 prints as a whole 3.
TEST(DecimalPrintForm, NumberedLineOfTenths) {
  EXPECT_EQ(line(ProblemNumber{1}, dec(15, 1), "＋", dec(32, 1), "=", dec(15, 1) + dec(32, 1)),
            " ( 1 ) 1.5 ＋ 3.2 = 4.7 ");
  EXPECT_EQ(line(ProblemNumber{12}, dec(101, 2), "＋", dec(199, 2), "=", dec(101, 2) + dec(199, 2)),
            "( 12 ) 1.01 ＋ 1.99 = 3 ");
}

// Equality goes by value, not by the places a number was built with: 6.62 + 1.18 gives 7.80, equal
// to dec(78, 1).
TEST(DecimalValues, ExactArithmetic) {
  EXPECT_EQ(dec(11, 1) + dec(29, 1), Num(4));
  EXPECT_EQ(dec(662, 2) + dec(118, 2), dec(78, 1));
  EXPECT_EQ(dec(5005, 3) - dec(3236, 3), dec(1769, 3));
  EXPECT_EQ(dec(32, 2) * dec(3, 2), dec(96, 4));
}

// An operand drawn over m values gives 0 up to m − 1 units of its place: drawnTenths(100) reaches
// 9.9 and drawnThousandths(10000) reaches 9.999.
TEST(DecimalValues, DrawnUnits) {
  struct Case {
    Operand operand;
    Num greatest;
  } cases[] = {
      {.operand = drawnTenths(100), .greatest = dec(99, 1)},
      {.operand = drawnTenths(1000), .greatest = dec(999, 1)},
      {.operand = drawnHundredths(100), .greatest = dec(99, 2)},
      {.operand = drawnHundredths(1000), .greatest = dec(999, 2)},
      {.operand = drawnThousandths(10000), .greatest = dec(9999, 3)},
  };
  for (const auto& c : cases) {
    // The fixed seed repeats the same draws each run, and 40 draws per value let the set reach all
    // m values.
    plat::Random random(7);
    std::set<Num> seen;
    for (int i = 0; i < 40 * c.operand.m; ++i) seen.insert(drawOperand(random, c.operand.m, c.operand.k));
    EXPECT_EQ(seen.size(), static_cast<size_t>(c.operand.m)) << c.greatest.digits();
    EXPECT_EQ(*seen.begin(), Num(0));
    EXPECT_EQ(*seen.rbegin(), c.greatest);
  }
}

// Holds when the exact value needs at most k places after the point, trailing zeros not counted.
// For example, .01 × 70 = .70 needs one, 3.007 needs three, and 0 or 12 need none.
TEST(DecimalPlacesTest, CountsThePlacesOfTheExactValue) {
  struct Case {
    Num x;
    int k;
    bool holds;
  } cases[] = {
      {.x = dec(1, 1) * 30, .k = 0, .holds = true},  {.x = dec(1, 2) * 70, .k = 1, .holds = true},
      {.x = dec(1, 2) * 70, .k = 0, .holds = false}, {.x = dec(662, 2) + dec(118, 2), .k = 1, .holds = true},
      {.x = dec(627, 2), .k = 1, .holds = false},    {.x = dec(627, 2), .k = 2, .holds = true},
      {.x = dec(3007, 3), .k = 2, .holds = false},   {.x = dec(3007, 3), .k = 3, .holds = true},
      {.x = Num(12), .k = 0, .holds = true},         {.x = Num(0), .k = 0, .holds = true},
      {.x = dec(96, 4), .k = 3, .holds = false},
  };
  for (const auto& c : cases) EXPECT_EQ(decimalPlacesTest(c.x, c.k), c.holds) << c.x.digits() << " k " << c.k;
}

// Holds when the parts of a and b below one unit of place p (1 for p = 0, .1 for p = 1) add up to
// at least that unit. For 6.62 + 1.18 with p = 1, .02 + .08 = .10 holds; with p = 0, .62 + .18 =
// .80 does not.
TEST(DecimalCarryTest, PartsBelowTheUnitAddUpToOne) {
  struct Case {
    Num a, b;
    int p;
    bool holds;
  } cases[] = {
      {.a = dec(15, 1), .b = dec(36, 1), .p = 0, .holds = true},
      {.a = dec(15, 1), .b = dec(32, 1), .p = 0, .holds = false},
      {.a = dec(11, 1), .b = dec(29, 1), .p = 0, .holds = true},  // a whole sum
      {.a = dec(517, 2), .b = dec(196, 2), .p = 1, .holds = true},
      {.a = dec(517, 2), .b = dec(196, 2), .p = 0, .holds = true},
      {.a = dec(627, 2), .b = dec(351, 2), .p = 1, .holds = false},
      {.a = dec(627, 2), .b = dec(351, 2), .p = 0, .holds = false},
      {.a = dec(662, 2), .b = dec(118, 2), .p = 1, .holds = true},
      {.a = dec(662, 2), .b = dec(118, 2), .p = 0, .holds = false},
      {.a = Num(12), .b = dec(345, 2), .p = 0, .holds = false},
      {.a = dec(13, 2), .b = dec(25, 2), .p = 1, .holds = false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decimalCarryTest(c.a, c.b, c.p), c.holds) << c.a.digits() << " + " << c.b.digits() << " p " << c.p;
  }
}

// Holds when the part of a below one unit of place p is smaller than that of b, so equal parts do
// not borrow. For 5.005 − 3.236 both places hold (.005 < .236 and .005 < .036), and a whole 6
// borrows from any b with a part below the unit.
TEST(DecimalBorrowTest, SmallerPartBelowTheUnitBorrows) {
  struct Case {
    Num a, b;
    int p;
    bool holds;
  } cases[] = {
      {.a = dec(32, 1), .b = dec(18, 1), .p = 0, .holds = true},
      {.a = dec(38, 1), .b = dec(12, 1), .p = 0, .holds = false},
      {.a = dec(225, 2), .b = dec(167, 2), .p = 1, .holds = true},
      {.a = dec(346, 2), .b = dec(214, 2), .p = 1, .holds = false},
      {.a = dec(346, 2), .b = dec(214, 2), .p = 0, .holds = false},
      {.a = dec(5005, 3), .b = dec(3236, 3), .p = 0, .holds = true},
      {.a = dec(5005, 3), .b = dec(3236, 3), .p = 1, .holds = true},
      {.a = dec(301, 2), .b = dec(102, 2), .p = 0, .holds = true},
      {.a = dec(301, 2), .b = dec(102, 2), .p = 1, .holds = true},
      {.a = dec(332, 2), .b = dec(182, 2), .p = 1, .holds = false},  // 3.32 − 1.82 = 1.5
      {.a = dec(332, 2), .b = dec(182, 2), .p = 0, .holds = true},
      {.a = Num(6), .b = dec(123, 2), .p = 0, .holds = true},
      {.a = Num(6), .b = dec(123, 2), .p = 1, .holds = true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decimalBorrowTest(c.a, c.b, c.p), c.holds) << c.a.digits() << " - " << c.b.digits() << " p " << c.p;
  }
}

// Tenths 0 to .9 and hundredths 0 to .09 whose sum is below .5, a not .4: 0
// refused in each place.
DecimalBinaryProblem smallSums() {
  // The test of a alone becomes the sheet's one early rule, checked below; drawAgainWhen reads the
  // whole Binary with its result.
  return {.count = 5,
          .first = drawnTenths(10),
          .second = drawnHundredths(10),
          .result = [](Num a, Num b) { return a + b; },
          .firstDrawAgainWhen = [](Num a) { return a == dec(4, 1); },
          .drawAgainWhen = [](const Binary& x) { return x.result >= dec(5, 1); }};
}

// Tries all 100 pairs of a tenth below 1 and a hundredth below .1. Calling derive before rules
// means the result that drawAgainWhen compares is computed; a refused pair is left out of the set.
std::set<std::pair<Num, Num>> admittedPairs(const SheetSpec& sheetSpec) {
  std::set<std::pair<Num, Num>> pairs;
  for (long long a = 0; a < 10; ++a) {
    for (long long b = 0; b < 10; ++b) {
      Values v{};
      v[kA] = dec(a, 1);
      v[kB] = dec(b, 2);
      sheetSpec.derive(v);
      if (sheetSpec.rules(v)) pairs.insert({v[kA], v[kB]});
    }
  }
  return pairs;
}

TEST(DecimalBinarySheet, RefusesZerosAndWhatEachTestSendsBack) {
  const SheetSpec sheetSpec = decimalBinarySheet(smallSums());
  const auto pairs = admittedPairs(sheetSpec);
  // a in .1, .2, .3 with b in .01 … .09: 27 pairs, every sum below .4.
  EXPECT_EQ(pairs.size(), 27u);
  for (const auto& [a, b] : pairs) {
    EXPECT_NE(a, Num(0));
    EXPECT_NE(b, Num(0));
    EXPECT_NE(a, dec(4, 1));
    EXPECT_LT(a + b, dec(5, 1));
  }
  // Refusing b above .03 leaves .01, .02 and .03 for each of the three admitted a: 3 × 3 = 9
  // pairs.
  DecimalBinaryProblem withSecondTest = smallSums();
  withSecondTest.secondDrawAgainWhen = [](Num b) { return b > dec(3, 2); };
  EXPECT_EQ(admittedPairs(decimalBinarySheet(withSecondTest)).size(), 9u);
  EXPECT_EQ(sheetSpec.repeatKeys, (std::vector<int>{kA, kB}));
}

// The early test of a refuses only draws the rules refuse: the walk with it
// admits the very draws of the walk without it.
TEST(DecimalBinarySheet, EarlyTestOfTheFirstOperandAdmitsTheSameDraws) {
  // Both walks must count the same 27 draws; a gap would mean the early rule refuses a draw the
  // full rules admit.
  const SheetSpec withEarly = decimalBinarySheet(smallSums());
  ASSERT_EQ(withEarly.earlyRules.size(), 1u);
  // The copy differs only in having no early rule, so its walk relies on rules alone.
  SheetSpec without = withEarly;
  without.earlyRules.clear();
  const auto walked = walkAdmittedDraws(withEarly), walkedWithout = walkAdmittedDraws(without);
  ASSERT_TRUE(walked && walkedWithout);
  EXPECT_EQ(walked->drawCount(), 27u);
  EXPECT_EQ(walkedWithout->drawCount(), 27u);
  for (long long a = 0; a < 10; ++a) {
    Values v{};
    v[kA] = dec(a, 1);
    // The early rule refuses a zero a as well as .4, so the zero refusal is also tried before b is
    // drawn.
    EXPECT_EQ(withEarly.earlyRules[0].test(v), a != 0 && a != 4) << a;
  }
}

// answerOperator goes into answer lines and problemOperator into problem lines. With
// problemOperator empty, the problem takes the answer's operator. Numbering::None drops the
// bracketed number the default writes.
TEST(DecimalBinarySheet, LinesWithTheirOperators) {
  DecimalBinaryProblem p{.first = drawnThousandths(10000),
                         .second = drawnThousandths(10000),
                         .result = [](Num a, Num b) { return a - b; },
                         .answerOperator = "－",
                         .problemOperator = "-"};
  const SheetSpec numbered = decimalBinarySheet(p);
  Values v{};
  v[kA] = dec(5005, 3);
  v[kB] = dec(3236, 3);
  // derive fills the difference 5.005 − 3.236 = 1.769 that the answer line writes.
  numbered.derive(v);
  EXPECT_EQ(numbered.answer(v, 1), Lines{" ( 1 ) 5.005 － 3.236 = 1.769 "});
  EXPECT_EQ(numbered.problem(v, 1), Lines{" ( 1 ) 5.005 - 3.236 "});
  p.numbering = Numbering::None;
  p.problemOperator.clear();
  const SheetSpec plain = decimalBinarySheet(p);
  EXPECT_EQ(plain.answer(v, 3), Lines{" 5.005 － 3.236 = 1.769 "});
  EXPECT_EQ(plain.problem(v, 3), Lines{" 5.005 － 3.236 "});
}

}  // namespace
}  // namespace drill
