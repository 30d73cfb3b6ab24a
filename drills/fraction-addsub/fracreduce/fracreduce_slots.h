#pragma once
// The digits of the fracreduce sheets, in draw order, and the views of them that the sheets'
// tests and lines read (and the program's test too).

#include <cmath>
#include <optional>

#include "drills/framework/core/fraction_products.h"

namespace drill::fracreduce {

// yakubun draws k and b, yakubun2 a, k and b: the fraction k·a / k·b reduces to a/b (a = 1 on
// yakubun).
struct ReduceDigits {
  long long a = 1, k = 0, b = 0;
  long long numerator() const { return k * a; }
  long long denominator() const { return k * b; }
};
inline ReduceDigits unitReduceOf(const Values& v) { return {.a = 1, .k = v[0].floor(), .b = v[1].floor()}; }
inline ReduceDigits reduceOf(const Values& v) { return {.a = v[0].floor(), .k = v[1].floor(), .b = v[2].floor()}; }

// tsuubun and futougou draw d1, n1, d2 and n2: the fractions n1/d1 and n2/d2.
struct FractionPairDigits {
  long long d1 = 0, n1 = 0, d2 = 0, n2 = 0;
  // L: the first of d1's first ten multiples that d2 divides (none before d1 is drawn).
  std::optional<long long> commonDenominator() const {
    return d1 == 0 ? std::nullopt : firstCommonMultiple(d1, {d2});
  }
  // The quotients compared in double precision.
  double first() const { return static_cast<double>(n1) / static_cast<double>(d1); }
  double second() const { return static_cast<double>(n2) / static_cast<double>(d2); }
};
inline FractionPairDigits fractionPairOf(const Values& v) {
  return {.d1 = v[0].floor(), .n1 = v[1].floor(), .d2 = v[2].floor(), .n2 = v[3].floor()};
}

// futougo2 draws w, d1, n1, d2 and n2: the mixed number w n1/d1 and the improper fraction n2/d2.
struct MixedImproperDigits {
  long long w = 0, d1 = 0, n1 = 0, d2 = 0, n2 = 0;
  double first() const { return static_cast<double>(w * d1 + n1) / static_cast<double>(d1); }
  double second() const { return static_cast<double>(n2) / static_cast<double>(d2); }
};
inline MixedImproperDigits mixedImproperOf(const Values& v) {
  return {.w = v[0].floor(), .d1 = v[1].floor(), .n1 = v[2].floor(), .d2 = v[3].floor(), .n2 = v[4].floor()};
}

// Less than a tenth apart, the quotients, their difference and its size in double precision:
// differences of exactly 1/10 fall on either side.
inline bool lessThanATenthApart(double first, double second) { return std::abs(first - second) < 0.1; }

}  // namespace drill::fracreduce
