#pragma once
// The fixed lists of reducible proper fractions with which fraction sheets refuse a drawn
// fraction or an answer. No greatest common divisor is computed anywhere: a fraction counts
// as reducible by one of these lists only when its pair is listed.

#include <algorithm>
#include <array>

namespace drill {

struct FractionPair {
  int numerator = 0;
  int denominator = 0;
};

// The eight reducible proper fractions whose numbers are at most 9; 6/9 is not one of them.
inline constexpr std::array<FractionPair, 8> ReduciblePairTable = {{
    {.numerator = 2, .denominator = 4},
    {.numerator = 2, .denominator = 6},
    {.numerator = 2, .denominator = 8},
    {.numerator = 3, .denominator = 6},
    {.numerator = 3, .denominator = 9},
    {.numerator = 4, .denominator = 6},
    {.numerator = 4, .denominator = 8},
    {.numerator = 6, .denominator = 8},
}};

// The eight pairs above and 6/9.
inline constexpr std::array<FractionPair, 9> ReduciblePairTableWithSixNinths = [] {
  std::array<FractionPair, 9> pairs{};
  std::copy(ReduciblePairTable.begin(), ReduciblePairTable.end(), pairs.begin());
  pairs.back() = {.numerator = 6, .denominator = 9};
  return pairs;
}();

}  // namespace drill
