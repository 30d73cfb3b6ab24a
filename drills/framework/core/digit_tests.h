#pragma once
// The digit tests that the rules of the whole-number sheets are written with, on whole
// numbers x, a, b ≥ 0 with s = a + b and d = a − b ≥ 0.

#include "drills/problem_file/num.h"

namespace drill {

bool isMultipleOfTen(Num x);
bool hasZeroTens(Num x);
bool carriesAtOnes(Num a, Num b, Num s);
bool carriesAtTens(Num a, Num b, Num s);
bool borrowsAtOnes(Num a, Num b, Num d);
bool borrowsAtTens(Num a, Num b, Num d);

}  // namespace drill
