#pragma once
// Carry tests of a written multiplication a × b = c by a one-digit multiplier b, on whole
// numbers ≥ 0. They compare the product with the multiplier times the multiplicand cut
// below a column: the two differ exactly when the columns below carry past it.

#include "drills/problem_file/num.h"

namespace drill {

// The ones column carries into the tens: 10 × Int(c / 10) ≠ b × 10 × Int(a / 10).
bool multiplicationCarriesAtOnes(Num a, Num b, Num c);
// The tens column (with the carry from the ones) carries into the hundreds:
// 100 × Int(c / 100) ≠ b × 100 × Int(a / 100).
bool multiplicationCarriesAtTens(Num a, Num b, Num c);

}  // namespace drill
