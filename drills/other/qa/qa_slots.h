#pragma once
// The values of a qa problem, in their slots: the reduced ratio a : b and the multiplier k
// drawn, then the given ratio x : y = k·a : k·b.

#include "drills/framework/core/sheet_definition.h"

namespace drill::qa {

enum Slot { kA = 0, kB = 1, kK = 2, kX = 3, kY = 4 };

struct Ratio {
  Num a, b, k, x, y;
};
inline Ratio ratioOf(const Values& v) { return {.a = v[kA], .b = v[kB], .k = v[kK], .x = v[kX], .y = v[kY]}; }

}  // namespace drill::qa
