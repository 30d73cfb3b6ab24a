#pragma once
// An exact decimal number: the values of the drill sheets. Whole numbers are decimals with
// no places; decimal sheets add, subtract and multiply exactly (0.1 × 3 is 0.3).

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace drill {

class Num {
 public:
  constexpr Num() = default;
  constexpr Num(int value) : units_(value) {}
  constexpr Num(long value) : units_(value) {}
  constexpr Num(long long value) : units_(value) {}

  // units × 10^-places, e.g. decimal(85, 2) is 0.85.
  static Num decimal(long long units, int places);

  friend Num operator+(Num a, Num b);
  friend Num operator-(Num a, Num b);
  friend Num operator*(Num a, Num b);
  Num operator-() const { return fromParts(-units_, places_); }
  Num& operator+=(Num b) { return *this = *this + b; }
  Num& operator-=(Num b) { return *this = *this - b; }
  Num& operator*=(Num b) { return *this = *this * b; }

  // Both sides are normalised, so equal values have equal parts.
  friend bool operator==(Num a, Num b) { return a.units_ == b.units_ && a.places_ == b.places_; }
  friend std::strong_ordering operator<=>(Num a, Num b);

  bool isWhole() const;
  // The largest whole number not above the value (Int). Inline for whole numbers: the walks
  // of the digit sheets read every digit so.
  long long floor() const { return places_ == 0 ? units_ : floorOfDecimal(); }
  double toDouble() const;
  // The digits of the value: "-4", "3.7", ".85" (no 0 before the point), "0".
  std::string digits() const;

  long long units() const { return units_; }
  int places() const { return places_; }

 private:
  static Num fromParts(long long units, int places);  // normalised: no trailing zero places
  long long floorOfDecimal() const;
  long long units_ = 0;
  int places_ = 0;
};

// Int(a / b): the largest whole number not above a / b (b ≠ 0).
long long intQuotient(Num a, Num b);
// a / b when it is a decimal of at most `maxPlaces` places.
std::optional<Num> exactQuotient(Num a, Num b, int maxPlaces = 12);

}  // namespace drill
