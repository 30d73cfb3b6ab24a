/*
 * Implements exact decimal arithmetic for Num, which stores a long long count of units and a
 * number of places. Every result goes through fromParts, which strips trailing zero places, so
 * equal values always have equal parts. align scales two values to a common number of places
 * before they are added, compared or divided. Overflows throw std::overflow_error, while
 * exactQuotient reports any quotient it cannot give as nullopt.
 */
#include "drills/problem_file/num.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace drill {
namespace {

// Holds 10^0 … 10^18, the powers that fit in a long long, indexed by a number of places.
constexpr long long kPow10[] = {1LL,
                                10LL,
                                100LL,
                                1000LL,
                                10000LL,
                                100000LL,
                                1000000LL,
                                10000000LL,
                                100000000LL,
                                1000000000LL,
                                10000000000LL,
                                100000000000LL,
                                1000000000000LL,
                                10000000000000LL,
                                100000000000000LL,
                                1000000000000000LL,
                                10000000000000000LL,
                                100000000000000000LL,
                                1000000000000000000LL};

// For example, scaleUp(16, 1) is 160. A step outside 0 … 18, or a product that overflows, throws.
long long scaleUp(long long units, int by) {
  if (by == 0) return units;
  long long result;
  if (by < 0 || by > 18 || __builtin_mul_overflow(units, kPow10[by], &result)) {
    throw std::overflow_error("decimal value out of range");
  }
  return result;
}

// Both values with the same number of places.
void align(Num a, Num b, long long& ua, long long& ub, int& places) {
  // For 1.6 and 2 this gives 1 place, with units 16 and 20.
  places = std::max(a.places(), b.places());
  ua = scaleUp(a.units(), places - a.places());
  ub = scaleUp(b.units(), places - b.places());
}

long long floorDiv(long long a, long long b) {
  long long q = a / b;
  // Division truncates toward zero, so the quotient is lowered when the signs differ and there is
  // a remainder: -7 / 2 truncates to -3 and gives -4.
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

Num Num::fromParts(long long units, int places) {
  // decimal(10, 1) becomes 1 with no places, and decimal(160, 2) becomes 16 with 1 place.
  while (places > 0 && units % 10 == 0) {
    units /= 10;
    --places;
  }
  Num n;
  n.units_ = units;
  n.places_ = places;
  return n;
}

Num Num::decimal(long long units, int places) { return fromParts(units, places); }

Num operator+(Num a, Num b) {
  long long ua, ub, sum;
  int places;
  align(a, b, ua, ub, places);
  if (__builtin_add_overflow(ua, ub, &sum)) throw std::overflow_error("decimal sum out of range");
  return Num::fromParts(sum, places);
}

Num operator-(Num a, Num b) { return a + (-b); }

Num operator*(Num a, Num b) {
  long long product;
  // The units multiply and the places add: 0.2 × 9 is 18 with 1 place, which is 1.8, and 0.5 × 0.2
  // is 10 with 2 places, which normalises to 0.1.
  if (__builtin_mul_overflow(a.units_, b.units_, &product)) throw std::overflow_error("decimal product out of range");
  return Num::fromParts(product, a.places_ + b.places_);
}

std::strong_ordering operator<=>(Num a, Num b) {
  long long ua, ub;
  int places;
  align(a, b, ua, ub, places);
  return ua <=> ub;
}

bool Num::isWhole() const { return places_ == 0; }

// -1.5 gives floorDiv(-15, 10), which is -2.
long long Num::floorOfDecimal() const { return floorDiv(units_, kPow10[places_]); }

double Num::toDouble() const { return static_cast<double>(units_) / static_cast<double>(kPow10[places_]); }

std::string Num::digits() const {
  const bool negative = units_ < 0;
  std::string magnitude = std::to_string(negative ? -units_ : units_);
  if (places_ > 0) {
    // Enough places to cover every digit means the value is below 1. 5 with 2 places is padded to
    // "05" and becomes ".05".
    if (static_cast<int>(magnitude.size()) <= places_) {
      magnitude = std::string(static_cast<size_t>(places_) - magnitude.size(), '0') + magnitude;
      magnitude = "." + magnitude;  // below 1: no 0 before the point
    } else {
      magnitude.insert(magnitude.size() - static_cast<size_t>(places_), ".");
    }
  }
  return negative ? "-" + magnitude : magnitude;
}

// 7 and 2.5 align to 70 and 25, which gives 2.
long long intQuotient(Num a, Num b) {
  long long ua, ub;
  int places;
  align(a, b, ua, ub, places);
  if (ub == 0) throw std::domain_error("division by zero");
  return floorDiv(ua, ub);
}

// Tries 0 … maxPlaces extra places. For 1.6 / 8, aligned to 16 and 80, one place gives 160 % 80 ==
// 0, so the result is 0.2. 1 / 3 never divides exactly and gives nullopt.
std::optional<Num> exactQuotient(Num a, Num b, int maxPlaces) {
  long long ua, ub;
  int places;
  align(a, b, ua, ub, places);
  if (ub == 0) return std::nullopt;
  for (int p = 0; p <= maxPlaces; ++p) {
    long long scaled;
    if (p > 18 || __builtin_mul_overflow(ua, kPow10[p], &scaled)) return std::nullopt;
    if (scaled % ub == 0) return Num::decimal(scaled / ub, p);
  }
  return std::nullopt;
}

}  // namespace drill
