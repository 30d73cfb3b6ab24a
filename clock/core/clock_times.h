#pragma once
// The six times of a clock sheet and the answers shown and printed for them.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "clock/core/clock_options.h"

namespace clocks {

inline constexpr int kClockCount = 6;

// Clock n (1 to 6) stands in row (n − 1) / 2 and column (n − 1) % 2 of the sheet.
constexpr int clockRow(int clockNumber) { return (clockNumber - 1) / 2; }
constexpr int clockColumn(int clockNumber) { return (clockNumber - 1) % 2; }

struct ClockTime {
  int hour = 0;    // 0 to 11; 0 stands for 12
  int minute = 0;  // 0 to 59
  bool operator==(const ClockTime&) const = default;
};

// The texts of a clock's two answer boxes.
struct ClockAnswer {
  std::string hour;    // "12" for hour 0; " " for clocks without hands
  std::string minute;  // " " for clocks without hands
  bool operator==(const ClockAnswer&) const = default;
};

struct ClockProblems {
  std::array<ClockTime, kClockCount> times;  // clock n at n − 1
  std::array<ClockAnswer, kClockCount> answers;
  const ClockTime& time(int clockNumber) const { return times.at(clockNumber - 1); }
  const ClockAnswer& answer(int clockNumber) const { return answers.at(clockNumber - 1); }
  bool operator==(const ClockProblems&) const = default;
};

// A random number r with 0 <= r < 1 at each call.
using UnitRandom = std::function<float()>;

// Draws the six times. First one hour and one minute for all clocks are drawn (used when the
// same hour or minute is chosen), then each clock's own hour and minute, the minutes as
// multiples of the minute step. A clock's own minute in a range is drawn anew at least once
// and until it lies in the range; the shared minute only while it lies outside. Frames that
// the minute-hand choice closes count as "free", so no choice draws without end.
ClockProblems makeClockProblems(const ClockOptions& options, const UnitRandom& random);

// The seed of a sheet: the seconds of the time of day "hh:mm:ss" (the value of its last two
// characters; 0 when they are no number). Two sheets made within one second are the same.
uint32_t seedFromTimeOfDay(std::string_view timeOfDay);

// The six times drawn with the generator seeded from the time of day now.
ClockProblems makeClockProblemsNow(const ClockOptions& options);

}  // namespace clocks
