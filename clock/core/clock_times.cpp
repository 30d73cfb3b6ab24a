/*
 * Draws the six clock times and their answer texts from a stream of numbers in [0, 1), and seeds
 * that stream from the seconds of the time of day. makeClockProblems first frees the frames that
 * the minute-hand choice closes, then draws one shared hour and minute. After that, each clock
 * either reuses the shared values or draws its own. The count of random calls therefore depends on
 * the options, and so does every later value.
 */
#include "clock/core/clock_times.h"

#include <cmath>

#include "platform/time/clock.h"

namespace clocks {
namespace {

// 12 × r with 0 ≤ r < 1 floors to 0 to 11.
int drawHour(const UnitRandom& random) { return static_cast<int>(std::floor(12.0 * random())); }

int drawMinute(const UnitRandom& random, int step) {
  // Keeps whole steps only: with step 15 and r = 0.7, 60 × 0.7 / 15 = 2.8 floors to 2, so the
  // minute is 30.
  return step * static_cast<int>(std::floor(60.0 * random() / step));
}

bool outsideRange(int minute, MinuteRange range) {
  return (range == MinuteRange::UpToHalfPast && minute > 30) || (range == MinuteRange::FromHalfPast && minute < 30);
}

// A clock's own minute: in a range the first draw is always drawn anew.
int drawOwnMinute(const UnitRandom& random, int step, MinuteRange range) {
  // Kept only for a free range; otherwise it is thrown away, even when it lay in range.
  int minute = drawMinute(random, step);
  if (range == MinuteRange::Free) return minute;
  do {
    minute = drawMinute(random, step);
  } while (outsideRange(minute, range));
  return minute;
}

}  // namespace

ClockProblems makeClockProblems(const ClockOptions& requested, const UnitRandom& random) {
  const ClockOptions options = withClosedFramesFree(requested);
  const MinuteHandRule& rule = minuteHandRule(options.minuteHand);
  const int step = rule.minuteStep;

  const int sharedHour = drawHour(random);
  // Drawn even when no clock uses it, so it always uses up random numbers before the per-clock
  // draws.
  int sharedMinute = drawMinute(random, step);
  while (outsideRange(sharedMinute, options.range)) sharedMinute = drawMinute(random, step);

  ClockProblems problems;
  for (int n = 1; n <= kClockCount; ++n) {
    ClockTime& time = problems.times[n - 1];
    ClockAnswer& answer = problems.answers[n - 1];
    time.hour = options.hour == HourChoice::SameOnEveryClock ? sharedHour : drawHour(random);
    time.minute =
        options.minute == MinuteChoice::SameOnEveryClock ? sharedMinute : drawOwnMinute(random, step, options.range);
    if (rule.hands == Hands::Hidden) {
      answer = {.hour = " ", .minute = " "};
    } else {
      // Hour 0 is written as 12, and minutes have no leading zero: 5, not 05.
      answer = {.hour = std::to_string(time.hour == 0 ? 12 : time.hour), .minute = std::to_string(time.minute)};
    }
  }
  return problems;
}

uint32_t seedFromTimeOfDay(std::string_view timeOfDay) {
  // A string shorter than two characters is read whole, so an empty one gives 0.
  const std::string_view seconds = timeOfDay.size() >= 2 ? timeOfDay.substr(timeOfDay.size() - 2) : timeOfDay;
  uint32_t value = 0;
  for (const char c : seconds) {
    if (c < '0' || c > '9') return value;  // the value of the leading digits, as a number reads
    value = value * 10 + static_cast<uint32_t>(c - '0');
  }
  return value;
}

ClockProblems makeClockProblemsNow(const ClockOptions& options) {
  plat::Random generator(seedFromTimeOfDay(plat::timeOfDay()));
  return makeClockProblems(options, [&generator] { return generator.next(); });
}

}  // namespace clocks
