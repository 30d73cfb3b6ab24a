// The lines of the hundred-problem file and the seed of a sheet.
#include <gtest/gtest.h>

#include "hundred/core/hundred_sheet.h"
#include "platform/text/cp932.h"

namespace hundred {
namespace {

// The result of kindByButton is dereferenced unchecked, so these tests pass only button names that
// have a kind.
const HundredKind& kind(const char* button) { return *kindByButton(button); }

TEST(HundredSheet, TheSeedIsTheMinuteAndSecondDigits) {
  struct Case {
    const char* time;
    uint32_t seed;
  };
  // The seed is the minute and second digits read as one number: "10:07:42" gives 742 and
  // "23:59:59" gives 5959. A time not in two-digit HH:MM:SS form, such as "7:07:42" or "10:0a:42",
  // gives 0.
  const Case cases[] = {{.time = "10:07:42", .seed = 742},   {.time = "23:59:59", .seed = 5959},
                        {.time = "00:00:00", .seed = 0},     {.time = "07:00:05", .seed = 5},
                        {.time = "7:07:42", .seed = 0},      {.time = "10:0a:42", .seed = 0}};
  for (const Case& c : cases) EXPECT_EQ(timeSeed(c.time), c.seed) << c.time;
}

// The hour is ignored, so 09:31:17 and 21:31:17 both seed 3117 and must make equal problems for
// every kind. 21:31:18 seeds 3118 and must make different ones.
TEST(HundredSheet, SheetsMadeAtTheSameMinuteAndSecondOfAnyHourAreTheSame) {
  for (const HundredKind& k : hundredKinds()) {
    plat::Random morning(timeSeed("09:31:17"));
    plat::Random evening(timeSeed("21:31:17"));
    plat::Random later(timeSeed("21:31:18"));
    const auto a = makeHundredProblems(k, morning);
    EXPECT_EQ(a, makeHundredProblems(k, evening)) << k.button;
    EXPECT_NE(a, makeHundredProblems(k, later)) << k.button;
  }
}

// Per kind, the answer line ends with the result. The problem line is the same expression, either
// bare or ending in ＝. In the remainder kind, blanks stand in for the result so the "..." stays in
// its column.
TEST(HundredSheet, LinesAreWrittenItemByItem) {
  struct Case {
    const char* button;
    HundredProblem problem;
    const char* answer;
    const char* plain;
    const char* withEquals;
  };
  // clang-format off
  const Case cases[] = {
      {.button = "Command3", .problem = {.a = 23, .b = 8, .result = 31},
       .answer = " 23 ＋ 8 ＝ 31 ", .plain = " 23 ＋ 8 ", .withEquals = " 23 ＋ 8 ＝"},
      {.button = "Command15", .problem = {.a = 52, .b = 38, .result = 14},
       .answer = " 52 － 38 ＝ 14 ", .plain = " 52 － 38 ", .withEquals = " 52 － 38 ＝"},
      {.button = "Command19", .problem = {.a = 47, .b = 6, .result = 282},
       .answer = " 47 × 6 ＝ 282 ", .plain = " 47 × 6 ", .withEquals = " 47 × 6 ＝"},
      {.button = "Command20", .problem = {.a = 72, .b = 9, .result = 8},
       .answer = " 72 ÷ 9 ＝ 8 ", .plain = " 72 ÷ 9 ", .withEquals = " 72 ÷ 9 ＝"},
      {.button = "Command21", .problem = {.a = 47, .b = 5, .result = 9, .remainder = 2},
       .answer = " 47 ÷ 5 ＝ 9 ... 2 ", .plain = " 47 ÷ 5        ...", .withEquals = " 47 ÷ 5 ＝      ..."},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(hundredAnswerLine(kind(c.button), c.problem), c.answer);
    EXPECT_EQ(hundredProblemLine(kind(c.button), c.problem, EqualsSign::Without), c.plain);
    EXPECT_EQ(hundredProblemLine(kind(c.button), c.problem, EqualsSign::With), c.withEquals);
  }
  // The signs in code page 932: ＋ 81 7B, － 81 7C, × 81 7E, ÷ 81 80, ＝ 81 81.
  EXPECT_EQ(plat::encodeCp932(" 23 ＋ 8 ＝ 31 "), " 23 \x81\x7B 8 \x81\x81 31 ");
  EXPECT_EQ(plat::encodeCp932(" 52 － 38  47 × 6  72 ÷ 9 "), " 52 \x81\x7C 38  47 \x81\x7E 6  72 \x81\x80 9 ");
}

TEST(HundredSheet, TheFileHoldsTheAnswersThenTheProblemsInTheSameOrder) {
  const HundredKind& k = kind("Command21");
  plat::Random random(742);
  const auto problems = makeHundredProblems(k, random);
  for (const EqualsSign equals : {EqualsSign::Without, EqualsSign::With}) {
    const auto lines = hundredSheetLines(k, problems, equals);
    ASSERT_EQ(lines.size(), 200u);
    for (size_t i = 0; i < 100; ++i) {
      EXPECT_EQ(lines[i], hundredAnswerLine(k, problems[i]));
      EXPECT_EQ(lines[100 + i], hundredProblemLine(k, problems[i], equals));
    }
  }
}

}  // namespace
}  // namespace hundred
