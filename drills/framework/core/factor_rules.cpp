#include "drills/framework/core/factor_rules.h"

#include <algorithm>
#include <numeric>

namespace drill {

bool shareAFirstPrime(long long a, long long b) {
  for (const long long p : {2, 3, 5, 7}) {
    if (a % p == 0 && b % p == 0) return true;
  }
  return false;
}

bool shareAnyFactor(long long a, long long b) { return std::gcd(a, b) > 1; }

std::vector<long long> commonMultiplesAmongFirstTen(long long a, const std::vector<long long>& others) {
  std::vector<long long> multiples;
  for (long long k = 1; k <= 10; ++k) {
    const long long m = k * a;
    // A divisor of 0 divides nothing: such a number has no common multiple.
    if (std::all_of(others.begin(), others.end(), [m](long long d) { return d != 0 && m % d == 0; })) {
      multiples.push_back(m);
    }
  }
  return multiples;
}

std::optional<long long> firstCommonMultiple(long long a, const std::vector<long long>& others) {
  const std::vector<long long> multiples = commonMultiplesAmongFirstTen(a, others);
  if (multiples.empty()) return std::nullopt;
  return multiples.front();
}

}  // namespace drill
