/*
 * Checks divisionSheet, which turns a DivisionProblem of drawn divisor, quotient and optional
 * remainder into a SheetSpec. Its derive computes the dividend from the three drawn slots, as 23 ×
 * 146 + 17 = 3375. Its rules refuse a zero divisor, a zero quotient unless allowZeroQuotient is
 * set, and, on a remainder sheet, a remainder of zero or not below the divisor. The tests also pin
 * the draw order, the early rule made from a divisor test, and the repeat test on dividend and
 * divisor.
 */
#include "drills/framework/core/division_sheet.h"

#include <gtest/gtest.h>

#include <set>

#include "drills/framework/tests/support/draw_again_only.h"
#include "drills/framework/tests/support/drill_test_support.h"

namespace drill {
namespace {

// Fills the three drawn slots and lets derive compute the dividend, so rules and the line
// functions see a complete problem.
Values candidate(const SheetSpec& sheetSpec, Num d, Num q, Num r) {
  Values v{};
  v[kDivisor] = d;
  v[kQuotient] = q;
  v[kRemainder] = r;
  sheetSpec.derive(v);
  return v;
}

// The line writes the derived dividend, and "... r" only when the problem has a remainder draw.
// Printing does not consult rules, so 0 ÷ 5 still writes a line.
TEST(DivisionSheet, WritesTheDividendDivisorQuotientAndRemainder) {
  struct Case {
    bool remainder;
    Numbering numbering;
    int d, q, r, i;
    const char* answer;
    const char* problem;
  };
  const Case cases[] = {
      {.remainder = true,
       .numbering = Numbering::Round,
       .d = 23,
       .q = 146,
       .r = 17,
       .i = 1,
       .answer = " ( 1 ) 3375 ÷ 23 = 146 ... 17 ",
       .problem = " ( 1 ) 3375 ÷ 23 "},
      {.remainder = true,
       .numbering = Numbering::None,
       .d = 5,
       .q = 4,
       .r = 3,
       .i = 7,
       .answer = " 23 ÷ 5 = 4 ... 3 ",
       .problem = " 23 ÷ 5 "},
      {.remainder = false,
       .numbering = Numbering::Round,
       .d = 3,
       .q = 24,
       .r = 0,
       .i = 2,
       .answer = " ( 2 ) 72 ÷ 3 = 24 ",
       .problem = " ( 2 ) 72 ÷ 3 "},
      {.remainder = false,
       .numbering = Numbering::Round,
       .d = 30,
       .q = 7,
       .r = 0,
       .i = 10,
       .answer = "( 10 ) 210 ÷ 30 = 7 ",
       .problem = "( 10 ) 210 ÷ 30 "},
      {.remainder = false,
       .numbering = Numbering::None,
       .d = 5,
       .q = 0,
       .r = 0,
       .i = 3,
       .answer = " 0 ÷ 5 = 0 ",
       .problem = " 0 ÷ 5 "},
  };
  for (const Case& c : cases) {
    DivisionProblem p{.numbering = c.numbering};
    // Setting the remainder draw makes it a remainder sheet; the remainder printed still comes
    // from the candidate.
    if (c.remainder) p.remainder = drawn(10);
    const SheetSpec sheetSpec = divisionSheet(p);
    const Values v = candidate(sheetSpec, c.d, c.q, c.r);
    EXPECT_EQ(sheetSpec.answer(v, c.i), Lines{c.answer});
    EXPECT_EQ(sheetSpec.problem(v, c.i), Lines{c.problem});
  }
}

// Zero divisors are refused on every sheet. A remainder sheet refuses a zero remainder as well as
// 5 or 7 over a divisor of 5. The own test refuses the candidate 3, 4 and admits 2, 7.
TEST(DivisionSheet, EverySheetRefusesZerosAndRemaindersNotBelowTheDivisor) {
  const SheetSpec exact = divisionSheet({});
  const SheetSpec withRemainder = divisionSheet({.remainder = drawn(10)});
  const SheetSpec zeroQuotient = divisionSheet({.allowZeroQuotient = true});
  const SheetSpec own = divisionSheet({.drawAgainWhen = [](const Division& x) { return x.D == 12; }});
  struct Case {
    const SheetSpec* sheetSpec;
    int d, q, r;
    bool admitted;
  };
  const Case cases[] = {
      {.sheetSpec = &exact, .d = 3, .q = 4, .r = 0, .admitted = true},
      {.sheetSpec = &exact, .d = 0, .q = 4, .r = 0, .admitted = false},
      {.sheetSpec = &exact, .d = 3, .q = 0, .r = 0, .admitted = false},
      {.sheetSpec = &withRemainder, .d = 5, .q = 4, .r = 4, .admitted = true},
      {.sheetSpec = &withRemainder, .d = 5, .q = 4, .r = 5, .admitted = false},
      {.sheetSpec = &withRemainder, .d = 5, .q = 4, .r = 7, .admitted = false},
      {.sheetSpec = &withRemainder, .d = 5, .q = 4, .r = 0, .admitted = false},
      {.sheetSpec = &zeroQuotient, .d = 5, .q = 0, .r = 0, .admitted = true},
      {.sheetSpec = &zeroQuotient, .d = 1, .q = 3, .r = 0, .admitted = true},
      {.sheetSpec = &zeroQuotient, .d = 0, .q = 3, .r = 0, .admitted = false},
      {.sheetSpec = &own, .d = 3, .q = 4, .r = 0, .admitted = false},
      {.sheetSpec = &own, .d = 2, .q = 7, .r = 0, .admitted = true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.sheetSpec->rules(candidate(*c.sheetSpec, c.d, c.q, c.r)), c.admitted) << c.d << " " << c.q << " " << c.r;
  }
}

// A test of the divisor alone is one of the rules and is also tried as soon as the divisor is
// drawn; a sheet without one has no early rule.
TEST(DivisionSheet, DivisorTestIsTriedFirst) {
  // Without a divisorDrawAgainWhen the sheet has no early rule, even though it still refuses zero
  // divisors.
  const SheetSpec plain = divisionSheet({.remainder = drawn(10)});
  EXPECT_TRUE(plain.earlyRules.empty());
  const SheetSpec sheetSpec =
      divisionSheet({.remainder = drawn(10), .divisorDrawAgainWhen = [](Num d) { return d == 1 || d == 4; }});
  ASSERT_EQ(sheetSpec.earlyRules.size(), 1u);
  EXPECT_EQ(sheetSpec.earlyRules[0].operandsNeeded, 1);
  // A remainder of 1 stays below any divisor above 1. For 0 and 1 it is 0, and those divisors are
  // refused anyway, so rules and the early rule must agree on every d.
  for (int d = 0; d <= 9; ++d) {
    Values drawnDivisor{};
    drawnDivisor[kDivisor] = d;
    const bool passes = d != 0 && d != 1 && d != 4;
    EXPECT_EQ(sheetSpec.earlyRules[0].test(drawnDivisor), passes) << d;
    EXPECT_EQ(sheetSpec.rules(candidate(sheetSpec, d, 3, d > 1 ? 1 : 0)), passes) << d;
  }
}

// The divisor is drawn first, then the quotient, then (only on a remainder sheet) the remainder.
TEST(DivisionSheet, DrawsDivisorQuotientRemainderInThisOrder) {
  // Replays the generator by hand with the same seed: whole candidates are drawn divisor,
  // quotient, remainder until rules admit one, and that one must be the sheet's single problem.
  // With no divisor test there is no early rule, so the replay redraws every refused candidate in
  // full.
  const checks::DrawAgainOnly drawAgain;
  for (const bool remainder : {false, true}) {
    DivisionProblem p{.count = 1, .divisor = drawn(10), .quotient = drawn(100)};
    if (remainder) p.remainder = drawn(10);
    const SheetSpec sheetSpec = divisionSheet(p);
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      plat::Random expected(seed);
      Values v;
      do {
        const Num d = drawOperand(expected, 10, 1);
        const Num q = drawOperand(expected, 100, 1);
        const Num r = remainder ? drawOperand(expected, 10, 1) : Num(0);
        v = candidate(sheetSpec, d, q, r);
      } while (!sheetSpec.rules(v));
      plat::Random random(seed);
      const GeneratedSheet sheet = generateSheet(sheetSpec, random);
      EXPECT_EQ(sheet.problems[0][kDividend], v[kDividend]) << seed;
      EXPECT_EQ(sheet.problems[0][kDivisor], v[kDivisor]) << seed;
    }
  }
}

// By default two problems of a sheet never share their dividend and divisor: with the divisor
// fixed at 2 and nine possible quotients, a sheet of nine uses every dividend once.
TEST(DivisionSheet, RepeatTestComparesDividendAndDivisor) {
  // Quotients 0 to 9, less the refused zero, leave nine; each of 20 sampled sheets is checked.
  const SheetSpec sheetSpec = divisionSheet({.count = 9, .divisor = fixedValue(2), .quotient = drawn(10)});
  for (const auto& sheet : checks::sampleSheets(sheetSpec, 20)) {
    std::set<Num> dividends;
    for (const Values& v : sheet.problems) dividends.insert(v[kDividend]);
    EXPECT_EQ(dividends.size(), 9u);
  }
}

}  // namespace
}  // namespace drill
