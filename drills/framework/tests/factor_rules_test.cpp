#include "drills/framework/core/factor_rules.h"

#include <gtest/gtest.h>

#include <numeric>

namespace drill {
namespace {

// On the numbers up to 9 the test of the first primes is the test of a common factor.
TEST(FactorRules, FirstPrimesFindEveryCommonFactorUpToNine) {
  for (long long a = 1; a <= 9; ++a) {
    for (long long b = 1; b <= 9; ++b) {
      EXPECT_EQ(shareAFirstPrime(a, b), std::gcd(a, b) > 1) << a << ", " << b;
    }
  }
  // Beyond them a greater prime goes unseen, as the sheets make the test.
  EXPECT_FALSE(shareAFirstPrime(11, 22));
  EXPECT_FALSE(shareAFirstPrime(13, 26));
  EXPECT_TRUE(shareAFirstPrime(14, 21));
}

TEST(FactorRules, CommonMultiplesAmongTheFirstTenMultiples) {
  struct Case {
    long long a;
    std::vector<long long> others;
    std::vector<long long> multiples;
  };
  const std::vector<Case> cases = {
      {4, {6}, {12, 24, 36}},
      {2, {6}, {6, 12, 18}},
      {6, {2}, {6, 12, 18, 24, 30, 36, 42, 48, 54, 60}},
      {8, {12}, {24, 48, 72}},
      {12, {8}, {24, 48, 72, 96, 120}},
      {5, {20, 10}, {20, 40}},
      {9, {4, 18}, {36, 72}},
      {7, {11}, {}},
      {3, {0}, {}},  // 0 divides nothing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(commonMultiplesAmongFirstTen(c.a, c.others), c.multiples) << c.a;
    if (c.multiples.empty()) {
      EXPECT_EQ(firstCommonMultiple(c.a, c.others), std::nullopt) << c.a;
    } else {
      EXPECT_EQ(firstCommonMultiple(c.a, c.others), c.multiples.front()) << c.a;
    }
  }
}

// Where it exists among the first ten multiples, the first common multiple is the least one.
TEST(FactorRules, FirstCommonMultipleIsTheLeastWhereItExists) {
  for (long long a = 1; a <= 30; ++a) {
    for (long long b = 1; b <= 30; ++b) {
      const long long lcm = std::lcm(a, b);
      const auto first = firstCommonMultiple(a, {b});
      if (lcm <= 10 * a) {
        EXPECT_EQ(first, lcm) << a << ", " << b;
      } else {
        EXPECT_EQ(first, std::nullopt) << a << ", " << b;
      }
    }
  }
}

}  // namespace
}  // namespace drill
