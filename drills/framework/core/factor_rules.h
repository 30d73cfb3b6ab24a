#pragma once
// Rules of multiples and common factors that the multiple, ratio and fraction sheets share.

#include <initializer_list>
#include <optional>
#include <vector>

namespace drill {

// True when both numbers are even, both multiples of 3, of 5 or of 7: the test of a common
// factor that the sheets make (no greater prime is tried; on numbers up to 9 it is exact).
bool shareAFirstPrime(long long a, long long b);

// True when the two numbers have a common factor above 1, whatever its primes: the test of the
// answers whose numbers are sums of products (a numerator of 22 over 33 shares 11).
bool shareAnyFactor(long long a, long long b);

// The multiples k × a, k = 1 … 10, that every one of `others` divides, ascending.
std::vector<long long> commonMultiplesAmongFirstTen(long long a, const std::vector<long long>& others);

// The first of those: the least common multiple when it lies among the first ten multiples
// of a; none otherwise. The fraction sheets seek their common denominator so: with two
// one-digit denominators it is always found, with three only when theirs is at most 10 × a.
// The walks of the fraction sheets ask this of every draw: neither form allocates.
std::optional<long long> firstCommonMultiple(long long a, std::initializer_list<long long> others);
std::optional<long long> firstCommonMultiple(long long a, const std::vector<long long>& others);

}  // namespace drill
