/*
 * Draws decimal operands in steps of a tenth, hundredth or thousandth, and tests places, carries
 * and borrows by scaling values by 10^p and comparing whole parts.
 */
#include "drills/framework/core/decimal_values.h"

#include <stdexcept>

namespace drill {
namespace {

// 10^p for the places the sheets test (0 to 6).
Num powerOfTen(int p) {
  // A place count outside 0 to 6 throws std::invalid_argument.
  if (p < 0 || p > 6) throw std::invalid_argument("decimal places out of range");
  long long value = 1;
  for (int i = 0; i < p; ++i) value *= 10;
  return Num(value);
}

// Int(10^p × x).
long long wholeUnits(DecimalValue x, int p) { return (powerOfTen(p) * x).floor(); }

}  // namespace

Operand drawnTenths(int m) { return drawn(m, Num::decimal(1, 1)); }
Operand drawnHundredths(int m) { return drawn(m, Num::decimal(1, 2)); }
Operand drawnThousandths(int m) { return drawn(m, Num::decimal(1, 3)); }

bool decimalPlacesTest(DecimalValue x, int k) { return (powerOfTen(k) * x).isWhole(); }

bool decimalCarryTest(DecimalValue a, DecimalValue b, int p) {
  // p = 0, a = .6, b = .5: Int(1.1) = 1, but 0 + 0 = 0, so it carries.
  return wholeUnits(a + b, p) != wholeUnits(a, p) + wholeUnits(b, p);
}

bool decimalBorrowTest(DecimalValue a, DecimalValue b, int p) {
  // p = 0, a = 1.2, b = .5: Int(.7) = 0, but 1 − 0 = 1, so it borrows.
  return wholeUnits(a - b, p) != wholeUnits(a, p) - wholeUnits(b, p);
}

}  // namespace drill
