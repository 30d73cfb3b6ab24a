#pragma once
// The sheets of three fractions (proper fractions or mixed numbers) with different
// denominators joined by "+" and "-", 8 numbered problems each, printed in one column with
// three bars to a problem.
//
// A problem draws d1, d2, d3, n1, n2, n3 and, on the mixed sheets, w1, w2, w3, each a digit
// (the denominators of the two-digit sheets 0 to 99). The fractions are proper, none on the
// reducible-pair list; the denominators are distinct and above 1, and their common
// denominator L, the first multiple of d1 up to 10 × d1 that d2 and d3 divide, must exist and
// stay below the sheet's bound. The repeat test compares the three denominators in their
// order alone. Answers are written over L as computed, never reduced.

#include "drills/framework/core/sheet_definition.h"

namespace drill {

enum class ThreeFractionSheet {
  ProperSum,                    // n1/d1 + n2/d2 + n3/d3 below 1, one-digit denominators
  ProperSumTwoDigitDenominators,  // the same, d1 and one of d2, d3 of two digits, up to 30
  ProperSumAboveOne,            // the same denominators, the sum between 1 and 2
  MixedSumWithCarry,            // three mixed numbers whose fractions carry 1
  ProperDifference,             // n1/d1 − n2/d2 − n3/d3 above 0
  MixedDifference,              // three mixed numbers, no borrow in the fractions or the wholes
  ProperSumThenDifference,      // n1/d1 + n2/d2 − n3/d3, its numerator over L from 1 to 9
  ProperDifferenceThenSum,      // n1/d1 − n2/d2 + n3/d3, likewise
};

// Value slots: the drawn digits in draw order, then the derived values. The proper sheets
// draw no whole parts (their slots read 0).
enum ThreeFractionSlot {
  kTripleD1 = 0,
  kTripleD2 = 1,
  kTripleD3 = 2,
  kTripleN1 = 3,
  kTripleN2 = 4,
  kTripleN3 = 5,
  kTripleW1 = 6,
  kTripleW2 = 7,
  kTripleW3 = 8,
  kTripleCommonDenominator = 9,  // L
  kTripleResult = 10,            // r: the three numerators over L, added and subtracted
  kTripleAnswerWhole = 11,       // 0 where the answer is a fraction alone
  kTripleAnswerNumerator = 12,
};

// The values of one problem by name.
struct ThreeFractionProblem {
  long long d1, d2, d3, n1, n2, n3, w1, w2, w3;
  long long L, r;
  long long answerWhole, answerNumerator;
};
ThreeFractionProblem threeFractionProblemOf(const Values& v);

SheetSpec threeFractionSheet(ThreeFractionSheet sheet);

}  // namespace drill
