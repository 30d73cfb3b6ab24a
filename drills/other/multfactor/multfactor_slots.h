#pragma once
// The values of a multfactor problem, in their slots: up to three drawn numbers, then the
// smaller and the greater of the first two (the repeat key of the sheets that take a pair in
// either order).

#include "drills/framework/core/sheet_definition.h"

namespace drill::multfactor {

enum Slot { kA = 0, kB = 1, kC = 2, kLow = 3, kHigh = 4 };

struct Numbers {
  long long a, b, c;
};
inline Numbers numbersOf(const Values& v) { return {.a = v[kA].floor(), .b = v[kB].floor(), .c = v[kC].floor()}; }

}  // namespace drill::multfactor
