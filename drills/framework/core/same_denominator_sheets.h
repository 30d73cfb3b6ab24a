#pragma once
// The sheets of sums and differences of fractions with one denominator, 16 numbered problems
// each: proper fractions, mixed numbers with and without a carry or a borrow, one and a
// fraction minus a fraction, a whole number minus a mixed number. The grade-3 and grade-4
// programs show them under their own captions and print settings.
//
// Every draw is a digit 0 to 9; the repeat test compares the fractions' numbers, never the
// whole parts. Answers are written as computed, over the common denominator, never reduced.

#include "drills/framework/core/sheet_definition.h"

namespace drill {

enum class SameDenominatorSheet {
  ProperSum,                // a/d + c/d, the sum proper
  ImproperSum,              // a/d + c/d, the sum above 1, left improper
  MixedSum,                 // u a/d + w c/d, no carry
  MixedSumWithCarry,        // u a/d + w c/d, the fractions carry 1
  ProperDifference,         // a/d − c/d with a > c
  MixedDifference,          // u a/d − w c/d, no borrow
  OneAndFractionMinusProper,  // 1 a/d − c/d with a < c
  WholeMinusMixed,          // W − w a/d
};

// Value slots: the five operands in draw order, then the answer. A sheet that draws fewer
// keeps the others fixed at 0: the proper sheets have no whole parts, and W − w a/d has no
// second numerator (its a/d is the subtrahend's fraction and W stands in u).
enum SameDenominatorSlot {
  kNumeratorA = 0,
  kNumeratorC = 1,
  kDenominator = 2,
  kWholeU = 3,
  kWholeW = 4,
  kAnswerWhole = 5,      // 0 on the sheets whose answer is a fraction alone
  kAnswerNumerator = 6,
};

// The values of one problem by name.
struct SameDenominator {
  Num a, c, d, u, w;
  Num answerWhole, answerNumerator;
};
SameDenominator sameDenominatorOf(const Values& v);

SheetSpec sameDenominatorSheet(SameDenominatorSheet sheet);

}  // namespace drill
