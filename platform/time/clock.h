#pragma once
// Time of day and the seedable random generator.

#include <cstdint>
#include <functional>
#include <random>
#include <string>

namespace plat {

// The time of day as "hh:mm:ss" (24-hour clock).
std::string timeOfDay();

// Replaces the clock (tests); an empty function restores the system clock.
void setTimeOfDaySource(std::function<std::string()> source);

// A good seedable generator: std::mt19937 seeded with the program's seed value,
// giving single-precision values r = k / 2^24 with 0 <= r < 1.
class Random {
 public:
  explicit Random(uint32_t seed = 0) : engine_(seed) {}
  void seed(uint32_t value) { engine_.seed(value); }
  float next() { return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f); }
  // A whole number 0 <= x < n (n >= 1), every one equally likely: outputs of the engine that
  // would favour the low values (the last 2^32 mod n of them) are drawn again.
  uint32_t below(uint32_t n) {
    const uint32_t favoured = static_cast<uint32_t>(-n) % n;  // 2^32 mod n
    for (;;) {
      const uint32_t x = engine_();
      if (x >= favoured) return x % n;
    }
  }

 private:
  std::mt19937 engine_;
};

}  // namespace plat
