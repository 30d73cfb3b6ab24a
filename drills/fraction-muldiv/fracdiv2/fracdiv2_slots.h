#pragma once
// The digits of the fracdiv2 sheets, in draw order, and the views of them that the sheets'
// tests and lines read (and the program's test too).

#include "drills/framework/core/fraction_products.h"

namespace drill::fracdiv2 {

// bunwa21: a/c ÷ d/b = (a·b)/(c·d). Digits a, b, c, d.
struct FractionByFraction {
  long long a = 0, b = 0, c = 0, d = 0;
  long long numerator() const { return a * b; }  // of the quotient
  long long denominator() const { return c * d; }
};
inline FractionByFraction fractionByFractionOf(const Values& v) {
  return {.a = v[0].floor(), .b = v[1].floor(), .c = v[2].floor(), .d = v[3].floor()};
}

// bunwa22 and bunwa24: n/P ÷ z/Q with P = k·h·g and Q = m·g, g cancelling once the divisor is
// inverted: the quotient is A/B = (m·n)/(z·k·h), on bunwa24 written as a mixed number.
// Digits g, h, n, k, m, z.
struct CancellingByFraction {
  long long g = 0, h = 0, n = 0, k = 0, m = 0, z = 0;
  long long P() const { return k * h * g; }
  long long Q() const { return m * g; }
  long long A() const { return m * n; }
  long long B() const { return z * k * h; }
  MixedAnswer mixed() const { return mixedAnswerByDivision(A(), B()); }
};
inline CancellingByFraction cancellingByFractionOf(const Values& v) {
  return {.g = v[0].floor(),
          .h = v[1].floor(),
          .n = v[2].floor(),
          .k = v[3].floor(),
          .m = v[4].floor(),
          .z = v[5].floor()};
}

// bunwa23: W N/(f·h) ÷ p/(f·q) = r s/(p·h), f cancelling, the quotient's whole part r and
// numerator s drawn (MixedAnswerByDraw). Digits W, h, N, p, q, f, r, s.
struct MixedByFraction {
  long long W = 0, h = 0, N = 0, p = 0, q = 0, f = 0, r = 0, s = 0;
  long long D1() const { return f * h; }
  long long D2() const { return f * q; }
  long long numerator() const { return q * (N + f * h * W); }  // of the quotient, over p·h
  long long denominator() const { return p * h; }
  // What s must be for the drawn r.
  long long neededS() const { return numerator() - denominator() * r; }
};
inline MixedByFraction mixedByFractionOf(const Values& v) {
  return {.W = v[0].floor(),
          .h = v[1].floor(),
          .N = v[2].floor(),
          .p = v[3].floor(),
          .q = v[4].floor(),
          .f = v[5].floor(),
          .r = v[6].floor(),
          .s = v[7].floor()};
}

// bunwa25: q/p ÷ r t/s = (s·q)/((t + s·r)·p). Digits p, q, r, s, t.
struct FractionByMixed {
  long long p = 0, q = 0, r = 0, s = 0, t = 0;
  long long numerator() const { return s * q; }
  long long denominator() const { return (t + s * r) * p; }
};
inline FractionByMixed fractionByMixedOf(const Values& v) {
  return {.p = v[0].floor(), .q = v[1].floor(), .r = v[2].floor(), .s = v[3].floor(), .t = v[4].floor()};
}

// bunwa6: u a/c ÷ v b/d = n/e with n = d·(a + c·u) and e = c·(b + d·v). Digits a, b, c, d, u, v.
struct MixedByMixed {
  long long a = 0, b = 0, c = 0, d = 0, u = 0, v = 0;
  long long n() const { return d * (a + c * u); }
  long long e() const { return c * (b + d * v); }
};
inline MixedByMixed mixedByMixedOf(const Values& v) {
  return {.a = v[0].floor(), .b = v[1].floor(), .c = v[2].floor(), .d = v[3].floor(), .u = v[4].floor(),
          .v = v[5].floor()};
}

// bunwa27: (f·a) (f·c)/b ÷ (f·g) (f·d)/e = m/l with m = e·(c + b·a) and l = b·(d + e·g), the
// factor f of both mixed numbers cancelling. Digits a, b, c, d, f, e, g.
struct MixedCancellingByMixed {
  long long a = 0, b = 0, c = 0, d = 0, f = 0, e = 0, g = 0;
  long long W1() const { return f * a; }
  long long N1() const { return f * c; }
  long long W2() const { return f * g; }
  long long N2() const { return f * d; }
  long long m() const { return e * (c + b * a); }
  long long l() const { return b * (d + e * g); }
};
inline MixedCancellingByMixed mixedCancellingByMixedOf(const Values& v) {
  return {.a = v[0].floor(),
          .b = v[1].floor(),
          .c = v[2].floor(),
          .d = v[3].floor(),
          .f = v[4].floor(),
          .e = v[5].floor(),
          .g = v[6].floor()};
}

}  // namespace drill::fracdiv2
