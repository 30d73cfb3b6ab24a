#pragma once
// The values of a bignum3 problem, in their slots: the drawn pair a, b and their small
// result, which the rules and the repeat test see, then the scaled values x op y = r, which
// the lines show.

#include "drills/framework/core/sheet_definition.h"

namespace drill::bignum3 {

enum Slot { kA = 0, kB = 1, kSmall = 2, kX = 3, kY = 4, kR = 5 };

struct ScaledProblem {
  Num a, b, small;
  Num x, y, r;
};
inline ScaledProblem scaledProblemOf(const Values& v) {
  return {.a = v[kA], .b = v[kB], .small = v[kSmall], .x = v[kX], .y = v[kY], .r = v[kR]};
}

}  // namespace drill::bignum3
