#pragma once
// Decimal values of the drill sheets: the units they are drawn in and the tests
// of their places, carries and borrows. A decimal value is a Num, exact to the
// last place (1.1 + 2.9 is the whole number 4); it is written in the number
// print form of line_items.h: nothing before the point below 1 (" .13 "), no
// trailing zeros (" 7.8 "), no point when whole (" 3 ").

#include "drills/framework/core/sheet_definition.h"
#include "drills/problem_file/num.h"

namespace drill {

using DecimalValue = Num;

// An operand of n units of a tenth, hundredth or thousandth, n = Int(m × r)
// from 0 to m − 1: drawnTenths(100) gives 0, .1, … 9.9.
Operand drawnTenths(int m);
Operand drawnHundredths(int m);
Operand drawnThousandths(int m);

// x has at most k decimal places (10^k × x is whole); k = 0: x is whole.
bool decimalPlacesTest(DecimalValue x, int k);

// The parts of a and b below the unit 10^-p add up to one such unit or more, so
// that a + b carries into it: Int(10^p × (a + b)) differs from Int(10^p × a) +
// Int(10^p × b). p = 0: the decimal parts carry into the ones; p = 1: the
// hundredths and below into the tenths.
bool decimalCarryTest(DecimalValue a, DecimalValue b, int p);

// a > b, and the part of a below the unit 10^-p is smaller than that of b, so
// that a − b borrows one such unit: Int(10^p × (a − b)) differs from Int(10^p ×
// a) − Int(10^p × b).
bool decimalBorrowTest(DecimalValue a, DecimalValue b, int p);

}  // namespace drill
