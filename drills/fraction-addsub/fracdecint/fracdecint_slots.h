#pragma once
// The draws of the fracdecint sheets, in draw order, and the views of them that the sheets'
// tests and lines read (and the program's test too). Decimals are exact (DecimalValue).

#include <optional>

#include "drills/framework/core/decimal_values.h"
#include "drills/framework/core/fraction_products.h"

namespace drill::fracdecint {

// bunsyou6 and bunsyou1 draw w, d and n: the dividend s = w·d + n divided by d is w n/d.
struct QuotientDigits {
  long long w = 0, d = 0, n = 0;
  long long dividend() const { return w * d + n; }
};
inline QuotientDigits quotientOf(const Values& v) { return {.w = v[0].floor(), .d = v[1].floor(), .n = v[2].floor()}; }

// bunsyou2 draws the denominator d (0 to 99) and the decimal x (0 to 9.99): n/d = x with
// n = x·d.
struct FractionToDecimal {
  long long d = 0;
  DecimalValue x = 0;
  DecimalValue numerator() const { return x * Num(d); }
};
inline FractionToDecimal fractionToDecimalOf(const Values& v) { return {.d = v[0].floor(), .x = v[1]}; }

// bunsyou3 draws b, a and the decimal x: a/b against x, exactly (a against b·x).
struct FractionAgainstDecimal {
  long long b = 0, a = 0;
  DecimalValue x = 0;
  // a − b·x: its sign orders a/b against x, and |a/b − x| < 0.1 is |a − b·x| < 0.1·b.
  DecimalValue aMinusBx() const { return Num(a) - Num(b) * x; }
  long long hundredths() const { return (Num(100) * x).floor(); }
};
inline FractionAgainstDecimal fractionAgainstDecimalOf(const Values& v) {
  return {.b = v[0].floor(), .a = v[1].floor(), .x = v[2]};
}

// bunsyou4 and bunsyou5 draw b, a, e and c: a/b plus or minus the decimal x = c/e, the result
// S/L over the first common multiple L of b and e.
struct FractionAndDecimal {
  long long b = 0, a = 0, e = 0, c = 0;
  std::optional<long long> commonDenominator() const { return b == 0 ? std::nullopt : firstCommonMultiple(b, {e}); }
  // x = c/e where it ends within two decimal places.
  std::optional<DecimalValue> x() const { return exactQuotient(Num(c), Num(e), 2); }
  long long A() const { return a * *commonDenominator() / b; }
  long long C() const { return c * *commonDenominator() / e; }
};
inline FractionAndDecimal fractionAndDecimalOf(const Values& v) {
  return {.b = v[0].floor(), .a = v[1].floor(), .e = v[2].floor(), .c = v[3].floor()};
}

}  // namespace drill::fracdecint
