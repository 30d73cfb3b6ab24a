/*
 * Computes both carry tests with one comparison, cutting the product and the multiplicand below a
 * column of 10 or 100.
 */
#include "drills/muldiv/colmul/multiplication_carries.h"

namespace drill {
namespace {

// For example, 46 × 7 = 322 at column 10 compares 320 with 7 × 10 × 4 = 280. They differ, so the
// ones column carries.
bool carriesPast(Num a, Num b, Num c, long long column) {
  return column * (c.floor() / column) != b.floor() * column * (a.floor() / column);
}

}  // namespace

bool multiplicationCarriesAtOnes(Num a, Num b, Num c) { return carriesPast(a, b, c, 10); }
bool multiplicationCarriesAtTens(Num a, Num b, Num c) { return carriesPast(a, b, c, 100); }

}  // namespace drill
