#pragma once
// The values of the two mlt sheets, in their slots.

#include "drills/framework/core/sheet_definition.h"

namespace drill::mlt {

// mlt1, find the multiple: A is □ times B with A = k × n and B = k × d; the answer is n/d.
// The unit word's index u is drawn last.
enum MultipleSlot { kN = 0, kD = 1, kK = 2, kMultipleUnit = 3, kA = 4, kB = 5 };
struct FindMultiple {
  Num n, d, k, unit, a, b;
};
inline FindMultiple findMultipleOf(const Values& v) {
  return {.n = v[kN], .d = v[kD], .k = v[kK], .unit = v[kMultipleUnit], .a = v[kA], .b = v[kB]};
}

// mlt2, find the base quantity: □ taken n/d times is v; the answer r = v × d ÷ n, kept as its
// whole part (the rules take only whole quotients).
enum BaseSlot { kV = 0, kBaseD = 1, kBaseN = 2, kBaseUnit = 3, kR = 4 };
struct FindBase {
  Num v, d, n, unit, r;
};
inline FindBase findBaseOf(const Values& v) {
  return {.v = v[kV], .d = v[kBaseD], .n = v[kBaseN], .unit = v[kBaseUnit], .r = v[kR]};
}

}  // namespace drill::mlt
