#pragma once
// The digits of the fracmul2 sheets, in draw order, and the views of them that the sheets'
// tests and lines read (and the program's test too).

#include "drills/framework/core/fraction_products.h"

namespace drill::fracmul2 {

// bunka4 and bunka6: a/c × b/d; bunka6 draws the answer's whole part q and numerator r too
// (MixedAnswerByDraw). Digits a, b, c, d, then q, r.
struct TwoFractions {
  long long a = 0, b = 0, c = 0, d = 0, q = 0, r = 0;
  long long numerator() const { return a * b; }  // of the product
  long long denominator() const { return c * d; }
};
inline TwoFractions twoFractionsOf(const Values& v) {
  return {
      .a = v[0].floor(), .b = v[1].floor(), .c = v[2].floor(), .d = v[3].floor(), .q = v[4].floor(), .r = v[5].floor()};
}

// bunka7: w a/c × b/d = q r/(c·d), the answer's digits drawn. Digits a, b, c, d, q, r, w.
struct MixedTimesFraction {
  long long a = 0, b = 0, c = 0, d = 0, q = 0, r = 0, w = 0;
  long long numerator() const { return (c * w + a) * b; }  // of the product
  long long denominator() const { return c * d; }
};
inline MixedTimesFraction mixedTimesFractionOf(const Values& v) {
  return {.a = v[0].floor(),
          .b = v[1].floor(),
          .c = v[2].floor(),
          .d = v[3].floor(),
          .q = v[4].floor(),
          .r = v[5].floor(),
          .w = v[6].floor()};
}

// bunka11, bunka10 and bunka12: N1/D1 × N2/D2 with D1 = g·p·x and N2 = g·y, the factor g
// cancelling (CancellingFactorDraw, fraction × fraction); digits g, p, c, x, y, e. bunka12
// draws h seventh and writes it into the first numerator and the second denominator too
// (two factors); on the others h reads 0 and N1 is c, D2 is e.
struct CancellingFractions : CancellingDigits {
  long long e = 0, h = 0;
  long long N1 = 0, D1 = 0, N2 = 0, D2 = 0;  // the written fractions
  long long numerator = 0, denominator = 0;  // of the product in lowest terms, c·y / (e·p·x)
  MixedAnswer answer;                        // of it, by division
};
inline CancellingFractions cancellingFractionsOf(const Values& v, bool twoFactors) {
  CancellingFractions f;
  static_cast<CancellingDigits&>(f) = cancellingDigitsOf(v);
  f.e = v[5].floor();
  f.h = twoFactors ? v[6].floor() : 1;
  f.N1 = f.h * f.c;
  f.D1 = f.writtenDenominator();
  f.N2 = f.carriedFactor();
  f.D2 = f.h * f.e;
  f.numerator = f.c * f.y;
  f.denominator = f.e * f.reducedDenominator();
  f.answer = mixedAnswerByDivision(f.numerator, f.denominator);
  return f;
}
inline CancellingFractions oneCancellationOf(const Values& v) { return cancellingFractionsOf(v, false); }
inline CancellingFractions twoCancellationsOf(const Values& v) { return cancellingFractionsOf(v, true); }

// bunka13: w a/D1 × N2/e with D1 = g·p and N2 = g·n, the factor g always cancelling
// (CancellingFactorDraw, mixed × fraction), the answer q r/(e·p) drawn (MixedAnswerByDraw).
// Digits w, p, a, e, n, g, q, r.
struct MixedCancelling {
  long long w = 0, p = 0, a = 0, e = 0, n = 0, g = 0, q = 0, r = 0;
  long long D1() const { return g * p; }
  long long N2() const { return g * n; }
  long long numerator() const { return (a + g * p * w) * n; }  // of the product over e·p
  long long denominator() const { return e * p; }
};
inline MixedCancelling mixedCancellingOf(const Values& v) {
  return {.w = v[0].floor(),
          .p = v[1].floor(),
          .a = v[2].floor(),
          .e = v[3].floor(),
          .n = v[4].floor(),
          .g = v[5].floor(),
          .q = v[6].floor(),
          .r = v[7].floor()};
}

}  // namespace drill::fracmul2
