#pragma once
// The digits of the fracdiv3 sheets, in draw order, and the views of them that the sheets'
// tests and lines read (and the program's test too).

#include "drills/framework/core/fraction_products.h"

namespace drill::fracdiv3 {

// bunwa4: W ÷ p/q = r s/p, the quotient's whole part r and numerator s drawn
// (MixedAnswerByDraw); t only bounds W. Digits W, p, t, q, r, s.
struct WholeByFraction {
  long long W = 0, p = 0, t = 0, q = 0, r = 0, s = 0;
  long long numerator() const { return q * W; }  // of the quotient, over p
  long long neededS() const { return numerator() - p * r; }
};
inline WholeByFraction wholeByFractionOf(const Values& v) {
  return {.W = v[0].floor(), .p = v[1].floor(), .t = v[2].floor(), .q = v[3].floor(), .r = v[4].floor(),
          .s = v[5].floor()};
}

// bunwa7: (k·a)/c ÷ D with the decimal D = k·b/10: k cancels, the quotient is (10·a)/(b·c).
// Digits a, b, c, k.
struct FractionByDecimal {
  long long a = 0, b = 0, c = 0, k = 0;
  long long N() const { return k * a; }
  long long tenths() const { return k * b; }  // of D
  Num D() const { return Num::decimal(tenths(), 1); }
  long long numerator() const { return 10 * a; }
  long long denominator() const { return b * c; }
};
inline FractionByDecimal fractionByDecimalOf(const Values& v) {
  return {.a = v[0].floor(), .b = v[1].floor(), .c = v[2].floor(), .k = v[3].floor()};
}

// bunwa33: (a·h)/(b·g) ÷ (c·h)/e ÷ n/(k·g); bunwa34: (a·h)/(b·g) × e/(c·h) ÷ n/(k·g). In both
// h cancels between the first two fractions and g between the first and the third, and the
// answer is (a·e·k)/(b·c·n). Digits g, b, h, a, e, c, n, k.
struct ThreeTerms {
  long long g = 0, b = 0, h = 0, a = 0, e = 0, c = 0, n = 0, k = 0;
  long long N1() const { return a * h; }
  long long D1() const { return b * g; }
  long long ch() const { return c * h; }  // the second fraction's denominator on bunwa34, numerator on bunwa33
  long long D3() const { return k * g; }
  long long numerator() const { return a * e * k; }
  long long denominator() const { return b * c * n; }
};
inline ThreeTerms threeTermsOf(const Values& v) {
  return {.g = v[0].floor(),
          .b = v[1].floor(),
          .h = v[2].floor(),
          .a = v[3].floor(),
          .e = v[4].floor(),
          .c = v[5].floor(),
          .n = v[6].floor(),
          .k = v[7].floor()};
}

// bunwa35: A ÷ B × C with A = x·y, B = x·z, C = z·u: written as A/B × C, x and z cancel and
// the answer is y·u. Digits x, y, z, u.
struct WholeChain {
  long long x = 0, y = 0, z = 0, u = 0;
  long long A() const { return x * y; }
  long long B() const { return x * z; }
  long long C() const { return z * u; }
  long long answer() const { return y * u; }
};
inline WholeChain wholeChainOf(const Values& v) {
  return {.x = v[0].floor(), .y = v[1].floor(), .z = v[2].floor(), .u = v[3].floor()};
}

// bunwa36: (m·a)/(b·g) ÷ D1 ÷ D2 with D1 = c·g/10, D2 = e·a/10 and h·g = 10: g and a cancel and
// the answer is (h·h·m)/(b·c·e). Digits g, b, h, a, c, m, e.
struct FractionByTwoDecimals {
  long long g = 0, b = 0, h = 0, a = 0, c = 0, m = 0, e = 0;
  long long N() const { return m * a; }
  long long D() const { return b * g; }
  long long tenths1() const { return c * g; }
  long long tenths2() const { return e * a; }
  Num D1() const { return Num::decimal(tenths1(), 1); }
  Num D2() const { return Num::decimal(tenths2(), 1); }
  long long numerator() const { return h * h * m; }
  long long denominator() const { return b * c * e; }
};
inline FractionByTwoDecimals fractionByTwoDecimalsOf(const Values& v) {
  return {.g = v[0].floor(),
          .b = v[1].floor(),
          .h = v[2].floor(),
          .a = v[3].floor(),
          .c = v[4].floor(),
          .m = v[5].floor(),
          .e = v[6].floor()};
}

}  // namespace drill::fracdiv3
