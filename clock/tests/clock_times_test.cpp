// Making the six times: minutes by step, ranges, the same hour or minute, the order of the
// draws, the answers and the seed.
#include "clock/core/clock_times.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/time/clock.h"

namespace clocks {
namespace {

// Many sheets with seeds 1, 2, …
std::vector<ClockProblems> sampleSheets(const ClockOptions& options, int sheets = 300) {
  // Checks how the six clock times are drawn from a stream of unit random numbers under each
  // option. Statistical tests draw many sheets from seeds 1, 2, … and compare the set of minutes
  // or hours seen with the expected multiples. Exact tests feed a scripted stream that fails on
  // any extra draw. This pins both the values and the number and order of draws: the shared hour,
  // then the shared minute, then each clock's hour and its minute draws. The last test ties the
  // seed to the seconds of the time of day.
  std::vector<ClockProblems> result;
  // Seeds count from 1, so each sample is the same on every run.
  for (int s = 1; s <= sheets; ++s) {
    plat::Random random(static_cast<uint32_t>(s));
    result.push_back(makeClockProblems(options, [&random] { return random.next(); }));
  }
  return result;
}

std::set<int> minutesOf(const std::vector<ClockProblems>& sheets) {
  std::set<int> minutes;
  for (const auto& sheet : sheets)
    for (const auto& time : sheet.times) minutes.insert(time.minute);
  return minutes;
}

// Multiples of step in 0 to 59 that fall within from to to, both ends included; with step 1 and 0
// to 11 it gives every hour.
std::set<int> multiplesBelow60(int step, int from = 0, int to = 59) {
  std::set<int> minutes;
  for (int m = 0; m < 60; m += step)
    if (m >= from && m <= to) minutes.insert(m);
  return minutes;
}

// Hands out the given numbers in order; fails the test when more are asked for.
UnitRandom scripted(std::deque<float> values) {
  // Held by a shared pointer, so every copy of the returned function draws from one queue, and the
  // queue outlives this call.
  auto queue = std::make_shared<std::deque<float>>(std::move(values));
  return [queue] {
    // Throwing makes any draw past the script fail the test, so the script fixes the exact number
    // of draws.
    if (queue->empty()) throw std::logic_error("more random numbers drawn than scripted");
    const float value = queue->front();
    queue->pop_front();
    return value;
  };
}

// For each minute-hand option, 300 sheets must show exactly the multiples of the option's step as
// minutes, and every hour from 0 to 11. NoHands still draws all 60 minutes.
TEST(ClockTimes, EveryMinuteOfTheStepAndEveryHourOccur) {
  const struct {
    MinuteHand option;
    int step;
  } cases[] = {
      {.option = MinuteHand::Free, .step = 1},        {.option = MinuteHand::OnTheHour, .step = 60},
      {.option = MinuteHand::HalfHours, .step = 30},  {.option = MinuteHand::QuarterHours, .step = 15},
      {.option = MinuteHand::TenMinutes, .step = 10}, {.option = MinuteHand::FiveMinutes, .step = 5},
      {.option = MinuteHand::NoHands, .step = 1},
  };
  for (const auto& c : cases) {
    const auto sheets = sampleSheets({.minuteHand = c.option});
    EXPECT_EQ(minutesOf(sheets), multiplesBelow60(c.step)) << c.step;
    std::set<int> hours;
    for (const auto& sheet : sheets)
      for (const auto& time : sheet.times) hours.insert(time.hour);
    EXPECT_EQ(hours, multiplesBelow60(1, 0, 11)) << c.step;
  }
}

// Up to half past gives minutes 0 to 30, and from half past gives 30 to 59, so minute 30 belongs
// to both ranges.
TEST(ClockTimes, TheRangeKeepsEachMinuteOnItsHalfOfTheHour) {
  for (const MinuteHand option :
       {MinuteHand::Free, MinuteHand::QuarterHours, MinuteHand::TenMinutes, MinuteHand::FiveMinutes}) {
    const int step = minuteHandRule(option).minuteStep;
    EXPECT_EQ(minutesOf(sampleSheets({.minuteHand = option, .range = MinuteRange::UpToHalfPast})),
              multiplesBelow60(step, 0, 30))
        << step;
    EXPECT_EQ(minutesOf(sampleSheets({.minuteHand = option, .range = MinuteRange::FromHalfPast})),
              multiplesBelow60(step, 30, 59))
        << step;
  }
}

TEST(ClockTimes, SameHourAndSameMinuteGiveOneTimeOnEveryClock) {
  const struct {
    HourChoice hour;
    MinuteChoice minute;
    MinuteRange range;
    int fromMinute, toMinute;
  } cases[] = {
      {.hour = HourChoice::SameOnEveryClock,
       .minute = MinuteChoice::Free,
       .range = MinuteRange::Free,
       .fromMinute = 0,
       .toMinute = 59},
      {.hour = HourChoice::Free,
       .minute = MinuteChoice::SameOnEveryClock,
       .range = MinuteRange::Free,
       .fromMinute = 0,
       .toMinute = 59},
      {.hour = HourChoice::SameOnEveryClock,
       .minute = MinuteChoice::SameOnEveryClock,
       .range = MinuteRange::Free,
       .fromMinute = 0,
       .toMinute = 59},
      {.hour = HourChoice::Free,
       .minute = MinuteChoice::SameOnEveryClock,
       .range = MinuteRange::UpToHalfPast,
       .fromMinute = 0,
       .toMinute = 30},
      {.hour = HourChoice::Free,
       .minute = MinuteChoice::SameOnEveryClock,
       .range = MinuteRange::FromHalfPast,
       .fromMinute = 30,
       .toMinute = 59},
  };
  for (const auto& c : cases) {
    // A thousand sheets, so that every one of up to 60 shared minutes occurs.
    const auto sheets = sampleSheets({.range = c.range, .hour = c.hour, .minute = c.minute}, 1000);
    std::set<int> sharedMinutes;
    bool hoursVary = false;
    bool minutesVary = false;
    for (const auto& sheet : sheets) {
      for (const auto& time : sheet.times) {
        if (c.hour == HourChoice::SameOnEveryClock) {
          EXPECT_EQ(time.hour, sheet.times[0].hour);
        }
        if (c.minute == MinuteChoice::SameOnEveryClock) {
          EXPECT_EQ(time.minute, sheet.times[0].minute);
        }
        // Variation is measured against clock 1, so a free choice must vary somewhere in the
        // thousand sheets.
        hoursVary |= time.hour != sheet.times[0].hour;
        minutesVary |= time.minute != sheet.times[0].minute;
        EXPECT_GE(time.minute, c.fromMinute);
        EXPECT_LE(time.minute, c.toMinute);
      }
      // Clock 1's minute stands for the shared minute, and when minutes are free it stands for any
      // minute.
      sharedMinutes.insert(sheet.times[0].minute);
    }
    EXPECT_EQ(hoursVary, c.hour == HourChoice::Free);
    EXPECT_EQ(minutesVary, c.minute == MinuteChoice::Free);
    EXPECT_EQ(sharedMinutes, multiplesBelow60(1, c.fromMinute, c.toMinute)) << "every shared minute occurs";
  }
}

// On the hour, the expected value clears the range, the same hour and the same minute. For half
// hours only the range is cleared, and without hands the same minute is cleared.
TEST(ClockTimes, ChoicesWhoseFramesAreClosedCountAsFree) {
  // On the hour no minute lies from half past on: the closed range must not be drawn for.
  const ClockOptions closed{.minuteHand = MinuteHand::OnTheHour,
                            .range = MinuteRange::FromHalfPast,
                            .hour = HourChoice::SameOnEveryClock,
                            .minute = MinuteChoice::SameOnEveryClock};
  EXPECT_EQ(withClosedFramesFree(closed), (ClockOptions{.minuteHand = MinuteHand::OnTheHour}));
  EXPECT_EQ(withClosedFramesFree({.minuteHand = MinuteHand::HalfHours,
                                  .range = MinuteRange::UpToHalfPast,
                                  .hour = HourChoice::SameOnEveryClock}),
            (ClockOptions{.minuteHand = MinuteHand::HalfHours, .hour = HourChoice::SameOnEveryClock}));
  EXPECT_EQ(withClosedFramesFree({.minuteHand = MinuteHand::NoHands, .minute = MinuteChoice::SameOnEveryClock}),
            (ClockOptions{.minuteHand = MinuteHand::NoHands}));
  // Even with the options left as they are, drawing keeps minute 0 and lets the hours vary, so the
  // same-hour choice does not take effect.
  bool hoursVary = false;
  for (const auto& sheet : sampleSheets(closed, 50)) {
    for (const auto& time : sheet.times) {
      EXPECT_EQ(time.minute, 0);
      hoursVary |= time.hour != sheet.times[0].hour;
    }
  }
  EXPECT_TRUE(hoursVary);
}

TEST(ClockTimes, TheSharedTimeIsDrawnFirstAndAClocksOwnMinuteInARangeAtLeastTwice) {
  // Shared hour 0.5 → 6, shared minute 0.25 → 15 (in the range: not drawn again). Then per
  // clock an hour and a first minute that is always drawn anew: clock 1's 0.1 (6 minutes) is
  // dropped, 0.9 (54) lies outside, 0.3 (18) stands.
  std::deque<float> values{0.5f, 0.25f, 0.0f, 0.1f, 0.9f, 0.3f};
  // Clocks 2 to 6 each use three draws: hour n, a first minute of 0 that is dropped, and then 0.2,
  // which gives 12.
  for (int n = 2; n <= kClockCount; ++n) {
    values.insert(values.end(), {(n + 0.5f) / 12, 0.0f, 0.2f});  // hour n, minutes 0 dropped, then 12
  }
  const ClockProblems sheet = makeClockProblems({.range = MinuteRange::UpToHalfPast}, scripted(values));
  EXPECT_EQ(sheet.time(1), (ClockTime{.hour = 0, .minute = 18}));
  for (int n = 2; n <= kClockCount; ++n) EXPECT_EQ(sheet.time(n), (ClockTime{.hour = n, .minute = 12})) << n;

  // The same minute: the shared minute is drawn again only while outside the range, and the
  // clocks draw their hours alone.
  std::deque<float> shared{0.5f, 0.9f, 0.25f};
  for (int n = 1; n <= kClockCount; ++n) shared.push_back((n + 0.5f) / 12);
  const ClockProblems same = makeClockProblems(
      {.range = MinuteRange::UpToHalfPast, .minute = MinuteChoice::SameOnEveryClock}, scripted(shared));
  for (int n = 1; n <= kClockCount; ++n) EXPECT_EQ(same.time(n), (ClockTime{.hour = n, .minute = 15})) << n;
}

TEST(ClockTimes, AnswersShowHourZeroAsTwelveAndStayBlankWithoutHands) {
  // Shared 0, 0; then clock n: hour (n − 1) (clock 1 at hour 0), minute 5 × n.
  std::deque<float> values{0.0f, 0.0f};
  // Minute (5n + 0.5)/60 gives 5n, so clock 6 gets hour 5 and minute 30.
  for (int n = 1; n <= kClockCount; ++n) values.insert(values.end(), {(n - 0.5f) / 12, (5.0f * n + 0.5f) / 60});
  const ClockProblems sheet = makeClockProblems({}, scripted(values));
  EXPECT_EQ(sheet.time(1), (ClockTime{.hour = 0, .minute = 5}));
  // Minutes have no leading zero, and hour 0 is written as 12.
  EXPECT_EQ(sheet.answer(1), (ClockAnswer{.hour = "12", .minute = "5"}));
  EXPECT_EQ(sheet.answer(6), (ClockAnswer{.hour = "5", .minute = "30"}));

  // scripted takes the deque by value, so this sheet replays the same draws from the start.
  const ClockProblems bare = makeClockProblems({.minuteHand = MinuteHand::NoHands}, scripted(values));
  EXPECT_EQ(bare.times, sheet.times) << "the times are still drawn";
  // Without hands, each answer is a single space.
  for (const auto& answer : bare.answers) EXPECT_EQ(answer, (ClockAnswer{.hour = " ", .minute = " "}));
}

// The seed is the last two digits of an HH:MM:SS string; an empty string or non-digit seconds give
// 0.
TEST(ClockTimes, TheSeedIsTheSecondsOfTheTime) {
  EXPECT_EQ(seedFromTimeOfDay("10:07:42"), 42u);
  EXPECT_EQ(seedFromTimeOfDay("23:59:05"), 5u);
  EXPECT_EQ(seedFromTimeOfDay("00:00:00"), 0u);
  EXPECT_EQ(seedFromTimeOfDay(""), 0u);
  EXPECT_EQ(seedFromTimeOfDay("12:00:xx"), 0u);

  std::string now = "09:15:42";
  // The lambda reads now by reference, so each change to now is seen by the next sheet made.
  plat::setTimeOfDaySource([&now] { return now; });
  const ClockOptions options{.minuteHand = MinuteHand::FiveMinutes};
  const ClockProblems first = makeClockProblemsNow(options);
  now = "17:48:42";  // other minutes, the same second: the same sheet
  EXPECT_EQ(makeClockProblemsNow(options), first);
  now = "09:15:43";
  EXPECT_NE(makeClockProblemsNow(options), first);
  // Puts back an empty source once the test is done.
  plat::setTimeOfDaySource({});
}

}  // namespace
}  // namespace clocks
