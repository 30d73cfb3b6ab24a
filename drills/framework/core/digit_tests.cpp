/*
 * Whole-number digit tests that compare the tens or hundreds reached by the operands against those
 * of the result.
 */
#include "drills/framework/core/digit_tests.h"

namespace drill {

bool isMultipleOfTen(Num x) { return x.isWhole() && x.floor() % 10 == 0; }
bool hasZeroTens(Num x) { return (x.floor() / 10) % 10 == 0; }
// 17 + 25 = 42: tens 1 + 2 = 3, but 42 has 4, so it carries.
bool carriesAtOnes(Num a, Num b, Num s) { return a.floor() / 10 + b.floor() / 10 != s.floor() / 10; }
bool carriesAtTens(Num a, Num b, Num s) { return a.floor() / 100 + b.floor() / 100 != s.floor() / 100; }
// 42 − 17 = 25: tens 4 − 1 = 3, but 25 has 2, so it borrows.
bool borrowsAtOnes(Num a, Num b, Num d) { return a.floor() / 10 - b.floor() / 10 != d.floor() / 10; }
bool borrowsAtTens(Num a, Num b, Num d) { return a.floor() / 100 - b.floor() / 100 != d.floor() / 100; }

}  // namespace drill
