/*
 * Turns drawn values into the digits of a cancelling product and works out its mixed answer by
 * whole-number division.
 */
#include "drills/framework/core/fraction_products.h"

namespace drill {

std::vector<Operand> digitOperands(int count) { return std::vector<Operand>(static_cast<size_t>(count), drawn(10)); }

MixedAnswer mixedAnswerByDivision(long long numerator, long long denominator) {
  if (denominator <= 0) return {};
  const long long whole = numerator / denominator;  // the numbers are never negative
  // For 17 / 5 this gives whole 3 and numerator 17 − 15 = 2.
  return {.whole = whole, .numerator = numerator - denominator * whole};
}

bool isMixedAnswerByDraw(long long whole, long long numerator, long long N, long long D) {
  return whole * D + numerator == N && numerator >= 1 && numerator < D;
}

CancellingDigits cancellingDigitsOf(const Values& v) {
  const auto digit = [&v](CancellingDigit d) { return v[static_cast<size_t>(d)].floor(); };
  return {.g = digit(kCancelG), .p = digit(kCancelP), .c = digit(kCancelC), .x = digit(kCancelX), .y = digit(kCancelY)};
}

FractionTimesWhole fractionTimesWholeOf(const Values& v) {
  FractionTimesWhole f;
  static_cast<CancellingDigits&>(f) = cancellingDigitsOf(v);
  f.sixth = v[5].floor();
  f.D = f.writtenDenominator();
  f.W = f.carriedFactor();
  // With g = 2, p = 3, c = 4, x = 1, y = 5, D is 6 and W is 10. The answer is then 20 over 3,
  // which gives whole 6 and numerator 2.
  f.answer = mixedAnswerByDivision(f.c * f.y, f.reducedDenominator());
  return f;
}

}  // namespace drill
