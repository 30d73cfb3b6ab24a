#pragma once
// The values of a threenum problem a op b op' c = result, in their slots: the three drawn
// numbers, then the derived result.

#include "drills/framework/core/sheet_definition.h"

namespace drill::threenum {

enum Slot { kA = 0, kB = 1, kC = 2, kResult = 3 };

struct ThreeNumbers {
  Num a, b, c, result;
};
inline ThreeNumbers threeNumbersOf(const Values& v) {
  return {.a = v[kA], .b = v[kB], .c = v[kC], .result = v[kResult]};
}

}  // namespace drill::threenum
