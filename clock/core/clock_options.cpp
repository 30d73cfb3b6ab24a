/*
 * Holds two fixed tables and looks rows up in them by key: one ties each minute-hand choice to its
 * minute step, its hands and the option frames it closes, and the other gives each grade's title
 * words. makeClockProblems calls withClosedFramesFree before drawing any time, and then reads the
 * step and hands from minuteHandRule. The sheet drawing reads its texts through gradeWords.
 */
#include "clock/core/clock_options.h"

#include "platform/tables/table_lookup.h"

namespace clocks {
namespace {

// The step sets drawMinute's grid: step 15 gives 0, 15, 30 or 45. With step 60 only minute 0 can
// come up, so a from-half-past range would redraw without end. Closing OnTheHour's range frame
// keeps that from happening.
constexpr MinuteHandRule kMinuteHandRules[] = {
    {.option = MinuteHand::Free,
     .minuteStep = 1,
     .hands = Hands::Drawn,
     .rangeFrame = Frame::Open,
     .sameHourFrame = Frame::Open,
     .sameMinuteFrame = Frame::Open},
    {.option = MinuteHand::OnTheHour,
     .minuteStep = 60,
     .hands = Hands::Drawn,
     .rangeFrame = Frame::Closed,
     .sameHourFrame = Frame::Closed,
     .sameMinuteFrame = Frame::Closed},
    {.option = MinuteHand::HalfHours,
     .minuteStep = 30,
     .hands = Hands::Drawn,
     .rangeFrame = Frame::Closed,
     .sameHourFrame = Frame::Open,
     .sameMinuteFrame = Frame::Open},
    {.option = MinuteHand::QuarterHours,
     .minuteStep = 15,
     .hands = Hands::Drawn,
     .rangeFrame = Frame::Open,
     .sameHourFrame = Frame::Open,
     .sameMinuteFrame = Frame::Open},
    {.option = MinuteHand::TenMinutes,
     .minuteStep = 10,
     .hands = Hands::Drawn,
     .rangeFrame = Frame::Open,
     .sameHourFrame = Frame::Open,
     .sameMinuteFrame = Frame::Open},
    {.option = MinuteHand::FiveMinutes,
     .minuteStep = 5,
     .hands = Hands::Drawn,
     .rangeFrame = Frame::Open,
     .sameHourFrame = Frame::Open,
     .sameMinuteFrame = Frame::Open},
    {.option = MinuteHand::NoHands,
     .minuteStep = 1,
     .hands = Hands::Hidden,
     .rangeFrame = Frame::Closed,
     .sameHourFrame = Frame::Closed,
     .sameMinuteFrame = Frame::Closed},
};

// gradeWords finds a row by its grade field, so each GradeWords value needs a row here.
constexpr GradeWordSet kGradeWordSets[] = {
    {.grade = GradeWords::None,
     .title = "とけいの がくしゅう",
     .question = "なんじ なんぷん でしょう。",
     .nameWord = "なまえ",
     .scoreWord = "てん",
     .unitWords = "じ　　　　　　ふん"},
    {.grade = GradeWords::Grade1,
     .title = "１ねん　とけい",
     .question = "なんじ なんぷん でしょう。",
     .nameWord = "なまえ",
     .scoreWord = "てん",
     .unitWords = "じ　　　　　　ふん"},
    {.grade = GradeWords::Grade2,
     .title = "２年　時計",
     .question = "なん時 なん分 でしょう。",
     .nameWord = "名まえ",
     .scoreWord = "てん",
     .unitWords = "時　　　　　　分"},
    {.grade = GradeWords::Grade3,
     .title = "３年　時計",
     .question = "何時 何分 でしょう。",
     .nameWord = "名前",
     .scoreWord = "　点",
     .unitWords = "時　　　　　　分"},
};

}  // namespace

// All seven MinuteHand values have a row in the table above.
const MinuteHandRule& minuteHandRule(MinuteHand option) {
  return plat::rowWith(kMinuteHandRules, &MinuteHandRule::option, option);
}

// Works on a copy and returns it. OnTheHour with FromHalfPast and a shared minute comes back with
// both range and minute Free, while HalfHours keeps a shared minute but loses its range.
ClockOptions withClosedFramesFree(ClockOptions options) {
  const MinuteHandRule& rule = minuteHandRule(options.minuteHand);
  if (rule.rangeFrame == Frame::Closed) options.range = MinuteRange::Free;
  if (rule.sameHourFrame == Frame::Closed) options.hour = HourChoice::Free;
  if (rule.sameMinuteFrame == Frame::Closed) options.minute = MinuteChoice::Free;
  return options;
}

const GradeWordSet& gradeWords(GradeWords grade) {
  return plat::rowWith(kGradeWordSets, &GradeWordSet::grade, grade);
}

}  // namespace clocks
