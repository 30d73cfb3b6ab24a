#include "drills/framework/core/factor_rules.h"

#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <vector>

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

// The products of digits of the fraction product sheets: every common factor of such numbers
// is seen, and a greater prime alone never.
TEST(FactorRules, FirstPrimesOnProductsOfDigits) {
  struct Case {
    long long numerator, denominator;
    bool reducible;
  };
  const Case cases[] = {
      {.numerator = 6, .denominator = 15, .reducible = true},   // 3
      {.numerator = 25, .denominator = 35, .reducible = true},  // 5
      {.numerator = 49, .denominator = 14, .reducible = true},  // 7, improper too
      {.numerator = 9, .denominator = 20, .reducible = false},
      {.numerator = 11, .denominator = 22, .reducible = false},  // they share 11 only, which is never tried
      {.numerator = 121, .denominator = 143, .reducible = false},
      {.numerator = 1, .denominator = 1, .reducible = false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shareAFirstPrime(c.numerator, c.denominator), c.reducible) << c.numerator << "/" << c.denominator;
  }
}

// Answers whose numbers are sums of products may share a prime above 7: these are seen too.
TEST(FactorRules, AnyCommonFactorOfAnAnswer) {
  struct Case {
    long long numerator, denominator;
    bool reducible;
  };
  const Case cases[] = {
      {.numerator = 22, .denominator = 33, .reducible = true},  // 11
      {.numerator = 55, .denominator = 99, .reducible = true},  // 11
      {.numerator = 34, .denominator = 51, .reducible = true},  // 17
      {.numerator = 14, .denominator = 21, .reducible = true},  // 7, as the first primes see it
      {.numerator = 28, .denominator = 45, .reducible = false},
      {.numerator = 1, .denominator = 13, .reducible = false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shareAnyFactor(c.numerator, c.denominator), c.reducible) << c.numerator << "/" << c.denominator;
  }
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

// The common denominators of the fraction sheets.
TEST(FactorRules, FirstCommonMultipleOfTheFirstDenominatorUpToTenTimes) {
  struct Case {
    long long b;
    std::vector<long long> further;
    std::optional<long long> multiple;
  };
  const Case cases[] = {
      {.b = 2, .further = {4}, .multiple = 4},   // equal to a denominator
      {.b = 4, .further = {2}, .multiple = 4},
      {.b = 6, .further = {9}, .multiple = 18},
      {.b = 7, .further = {4}, .multiple = 28},
      {.b = 8, .further = {5}, .multiple = 40},
      {.b = 4, .further = {6}, .multiple = 12},
      {.b = 9, .further = {8}, .multiple = 72},
      {.b = 2, .further = {3, 7}, .multiple = std::nullopt},
      {.b = 7, .further = {2, 3}, .multiple = 42},  // within 10 × 7
      {.b = 3, .further = {4, 6}, .multiple = 12},
      {.b = 2, .further = {5, 7}, .multiple = std::nullopt},
      {.b = 12, .further = {16, 24}, .multiple = 48},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(firstCommonMultiple(c.b, c.further), c.multiple) << c.b << " and " << c.further.front();
  }
}

TEST(FactorRules, FirstCommonMultipleOfTwoDigitsAlwaysAndOfThreeWhenWithinTenTimes) {
  for (long long b = 1; b <= 9; ++b) {
    for (long long d = 1; d <= 9; ++d) {
      EXPECT_EQ(firstCommonMultiple(b, {d}), std::lcm(b, d)) << b << ", " << d;
      for (long long e = 1; e <= 9; ++e) {
        const long long l = std::lcm(b, std::lcm(d, e));
        const std::optional<long long> expected = l <= 10 * b ? std::optional<long long>(l) : std::nullopt;
        EXPECT_EQ(firstCommonMultiple(b, {d, e}), expected) << b << ", " << d << ", " << e;
      }
    }
  }
}

}  // namespace
}  // namespace drill
