/*
 * Tests two numbers for a common factor and looks for common multiples among k × a, k = 1 … 10.
 * The initializer-list form and the vector form of firstCommonMultiple share one pointer-range
 * check, so both are scanned the same way.
 */
#include "drills/framework/core/factor_rules.h"

#include <algorithm>
#include <numeric>

namespace drill {

bool shareAFirstPrime(long long a, long long b) {
  for (const long long p : {2, 3, 5, 7}) {
    // 22 and 33 share only 11, so this test gives false where shareAnyFactor gives true.
    if (a % p == 0 && b % p == 0) return true;
  }
  return false;
}

bool shareAnyFactor(long long a, long long b) { return std::gcd(a, b) > 1; }

namespace {

// A divisor of 0 divides nothing: such a number has no common multiple.
bool dividesAll(long long m, const long long* first, const long long* last) {
  return std::all_of(first, last, [m](long long d) { return d != 0 && m % d == 0; });
}

std::optional<long long> firstCommonMultipleOf(long long a, const long long* first, const long long* last) {
  // An empty list divides every multiple, so with no others the result is a itself. For a = 4 with
  // {6}, the loop stops at k = 3 and gives 12.
  for (long long k = 1; k <= 10; ++k) {
    if (dividesAll(k * a, first, last)) return k * a;
  }
  return std::nullopt;
}

}  // namespace

std::vector<long long> commonMultiplesAmongFirstTen(long long a, const std::vector<long long>& others) {
  std::vector<long long> multiples;
  for (long long k = 1; k <= 10; ++k) {
    if (dividesAll(k * a, others.data(), others.data() + others.size())) multiples.push_back(k * a);
  }
  return multiples;
}

std::optional<long long> firstCommonMultiple(long long a, std::initializer_list<long long> others) {
  return firstCommonMultipleOf(a, others.begin(), others.end());
}

std::optional<long long> firstCommonMultiple(long long a, const std::vector<long long>& others) {
  return firstCommonMultipleOf(a, others.data(), others.data() + others.size());
}

}  // namespace drill
