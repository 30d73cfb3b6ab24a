#pragma once
// The digits of the fracdiv1 sheets, in draw order, and the views of them that the sheets'
// tests and lines read (and the program's test too).

#include "drills/framework/core/fraction_products.h"

namespace drill::fracdiv1 {

// bunwa1, bunwa2 and bunwa3: a/c ÷ b, on bunwa3 the mixed number w a/c ÷ b; digits a, b, c,
// then w (0 on the sheets that draw three).
struct FractionByWhole {
  long long a = 0, b = 0, c = 0, w = 0;
  long long numerator() const { return w * c + a; }  // of the quotient
  long long denominator() const { return b * c; }
};
inline FractionByWhole fractionByWholeOf(const Values& v) {
  return {.a = v[0].floor(), .b = v[1].floor(), .c = v[2].floor(), .w = v[3].floor()};
}

// bunwa14: p/q ÷ v with p = m·f, q = x·y and v = k·f: f cancels, the quotient is m/(k·q).
// Digits x, y, f, k, m.
struct CancellingByWhole {
  long long x = 0, y = 0, f = 0, k = 0, m = 0;
  long long p() const { return m * f; }
  long long q() const { return x * y; }
  long long v() const { return k * f; }
  long long denominator() const { return k * q(); }  // of the quotient, over m
};
inline CancellingByWhole cancellingByWholeOf(const Values& v) {
  return {.x = v[0].floor(), .y = v[1].floor(), .f = v[2].floor(), .k = v[3].floor(), .m = v[4].floor()};
}

// bunwa15: W N/d ÷ v with W = f·x, N = f·z and v = f·k: f cancels, the quotient is
// (d·x + z)/(k·d). Digits x, d, z, k, f.
struct MixedCancellingByWhole {
  long long x = 0, d = 0, z = 0, k = 0, f = 0;
  long long W() const { return f * x; }
  long long N() const { return f * z; }
  long long v() const { return f * k; }
  long long numerator() const { return d * x + z; }  // of the quotient
  long long denominator() const { return k * d; }
};
inline MixedCancellingByWhole mixedCancellingByWholeOf(const Values& v) {
  return {.x = v[0].floor(), .d = v[1].floor(), .z = v[2].floor(), .k = v[3].floor(), .f = v[4].floor()};
}

}  // namespace drill::fracdiv1
