#pragma once
// The choices of the clock sheet's window, as values: how the minute hand is drawn, the
// range of the minute hand, the same hour or minute on every clock and the grade words of the
// title, with the rules that tie them together.

#include <string_view>

namespace clocks {

// The minute hand's times ("長針が指す時刻"), or clocks without hands.
enum class MinuteHand { Free, OnTheHour, HalfHours, QuarterHours, TenMinutes, FiveMinutes, NoHands };
// The minute hand's range ("長針が指す時刻の範囲").
enum class MinuteRange { Free, UpToHalfPast, FromHalfPast };
enum class HourChoice { Free, SameOnEveryClock };
enum class MinuteChoice { Free, SameOnEveryClock };
enum class Hands { Drawn, Hidden };
// A frame of options that a minute-hand choice leaves open or closes (closed: back at "free").
enum class Frame { Open, Closed };

struct MinuteHandRule {
  MinuteHand option;
  int minuteStep;  // the minutes drawn are the multiples of the step below 60
  Hands hands;
  Frame rangeFrame;
  Frame sameHourFrame;
  Frame sameMinuteFrame;
};

const MinuteHandRule& minuteHandRule(MinuteHand option);

struct ClockOptions {
  MinuteHand minuteHand = MinuteHand::Free;
  MinuteRange range = MinuteRange::Free;
  HourChoice hour = HourChoice::Free;
  MinuteChoice minute = MinuteChoice::Free;
  bool operator==(const ClockOptions&) const = default;
};

// The options with every frame that the minute-hand choice closes set back to "free".
ClockOptions withClosedFramesFree(ClockOptions options);

// The words of the title ("タイトルへの印字").
enum class GradeWords { None, Grade1, Grade2, Grade3 };

struct GradeWordSet {
  GradeWords grade;
  std::string_view title;
  std::string_view question;
  std::string_view nameWord;
  std::string_view scoreWord;
  std::string_view unitWords;  // the hour word, six full-width spaces, the minute word
};

const GradeWordSet& gradeWords(GradeWords grade);

}  // namespace clocks
