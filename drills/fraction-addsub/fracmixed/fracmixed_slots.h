#pragma once
// The digits of the fracmixed sheets, in draw order, and the view of them that the sheets'
// tests and lines read (and the program's test too).

#include "drills/framework/core/fraction_products.h"

namespace drill::fracmixed {

// Every sheet draws w, d and n. The conversions read them as the mixed number w n/d, whose
// improper fraction is N/d; the comparison as the whole number w and the fraction n/d.
struct WholeAndFractionDigits {
  long long w = 0, d = 0, n = 0;
  long long improperNumerator() const { return w * d + n; }
};
inline WholeAndFractionDigits wholeAndFractionOf(const Values& v) {
  return {.w = v[0].floor(), .d = v[1].floor(), .n = v[2].floor()};
}

}  // namespace drill::fracmixed
