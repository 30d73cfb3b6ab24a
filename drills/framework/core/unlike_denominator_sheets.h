#pragma once
// The sheets of sums and differences of two fractions with different one-digit denominators,
// 16 numbered problems each: proper fractions, and mixed numbers with and without a carry or
// a borrow. The grade-5 addition and subtraction programs show them under their own captions.
//
// Every draw is a digit 0 to 9, drawn b, a, d, c and then the whole parts u, w; the fractions
// a/b and c/d are proper, neither is on the reducible-pair list, and their common denominator L
// (the first common multiple) is at most 32 and differs from both denominators, which are
// never 6 and 9 together. The repeat test compares the fractions, never the whole parts.
// Answers are written over L as computed, never reduced.

#include "drills/framework/core/sheet_definition.h"

namespace drill {

enum class UnlikeDenominatorSheet {
  ProperSum,                  // a/b + c/d below 1
  ProperSumAboveOne,          // a/b + c/d above 1, written 1 and a fraction
  MixedSum,                   // u a/b + w c/d, the fractions' sum below 1
  MixedSumWithCarry,          // u a/b + w c/d, the fractions carry 1
  ProperDifference,           // a/b − c/d above 0
  MixedDifference,            // u a/b − w c/d with a/b > c/d
  MixedDifferenceWithBorrow,  // u a/b − w c/d with a/b < c/d, 1 borrowed from u
};

// Value slots: the six digits in draw order, then the derived values. The proper sheets draw
// no whole parts (their slots read 0).
enum UnlikeDenominatorSlot {
  kUnlikeFirstDenominator = 0,   // b
  kUnlikeFirstNumerator = 1,     // a
  kUnlikeSecondDenominator = 2,  // d
  kUnlikeSecondNumerator = 3,    // c
  kUnlikeFirstWhole = 4,         // u
  kUnlikeSecondWhole = 5,        // w
  kUnlikeCommonDenominator = 6,  // L
  kUnlikeCombined = 7,           // a × (L / b) ± c × (L / d), the sum S or the difference D over L
  kUnlikeAnswerWhole = 8,        // 0 on the sheets whose answer is a fraction alone
  kUnlikeAnswerNumerator = 9,
};

// The values of one problem by name.
struct UnlikeDenominator {
  long long b, a, d, c, u, w;
  long long L, combined;
  long long answerWhole, answerNumerator;
};
UnlikeDenominator unlikeDenominatorOf(const Values& v);

SheetSpec unlikeDenominatorSheet(UnlikeDenominatorSheet sheet);

}  // namespace drill
