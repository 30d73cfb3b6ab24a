// Observation sheets: the box, its side marks at the rule pitch and the rules below it (with the
// last rule emphasised and the column ticks), or the tall box over segmented vertical rules.
#include <gtest/gtest.h>

#include "looseleaf/tests/support/stroke_checks.h"
#include "platform/testing/clean_slate.h"

namespace looseleaf {
namespace {

using checks::once;
using checks::PaperCase;
using checks::segmentedColumns;
using checks::StrokeRun;
using checks::ticks;
// Checks the two observation kinds through shared PaperCase tables. Paper type 9 is a box over
// horizontal rules, with side marks, an emphasised last rule and column ticks. Type 10 is a tall
// box over vertical rules cut into segments. Each case gives settings, a target, the expected line
// runs, boxes and the logo's place, and checks::expectPaper compares them with what is drawn. The
// one-letter names D, S and B5 keep each table row on one line.
constexpr auto D = plat::LineStyle::Dotted;
constexpr auto S = plat::LineStyle::Solid;
constexpr auto B5 = SheetSize::B5;

// The marks on both sides of the box at `markY`, then the rule at `ruleY`, `count` times a pitch apart.
StrokeRun marksAndRules(int count, double pitch, double markY, double ruleY, double rightMm, int width,
                        plat::LineStyle style) {
  // Each of the count repeats draws three lines, moved down by pitch each time: a 1 mm mark inside
  // each box side at markY, then a full-width rule at ruleY. For B5 defaults the marks start at
  // 51, one pitch below the box top at 41. The rules start at 151, one pitch below the box bottom
  // at 141, so the ninth rule lands at 231, where once() draws it again at width 3.
  return StrokeRun{.count = count,
                   .dyMm = pitch,
                   .pattern = {{15, markY, 16, markY, width, style},
                               {rightMm - 1, markY, rightMm, markY, width, style},
                               {15, ruleY, rightMm, ruleY, width, style}}};
}

using ObservationPapers = plat::testkit::PlatformTest;

// In every case here the box and the emphasised last rule are solid and two dots wider than the
// rules, while marks and rules take the chosen style. For example, pitch 7 on B5 gives a box from
// 38 to 139.5, marks from 45, rules from 146.5, and a 13th rule at 146.5 + 12 × 7 = 230.5.
TEST_F(ObservationPapers, BoxOverHorizontalRulesWithTheLastEmphasised) {
  // clang-format off
  const PaperCase cases[] = {
      {.name = "B5 defaults",
       .settings = {.size = B5, .paperType = 9, .logoText = "L"},
       .lines = {marksAndRules(9, 10, 51, 151, 164, 1, S), once({15, 231, 164, 231, 3, S}),
                 ticks(15, 159.5, 10, 41, 231, 1, S)},
       .boxes = {{15, 41, 164, 141, 3, S}},
       .logoXMm = 147, .logoYMm = 232},
      {.name = "B5 dotted: marks and rules dotted; box, last rule and ticks solid",
       .settings = {.size = B5, .paperType = 9, .ruleStyle = plat::LineStyle::Dotted, .logoText = "L"},
       .target = DrawTarget::Preview,
       .lines = {marksAndRules(9, 10, 51, 151, 164, 1, D), once({15, 231, 164, 231, 3, S}),
                 ticks(15, 159.5, 10, 41, 231, 1, S)},
       .boxes = {{15, 41, 164, 141, 3, S}},
       .logoXMm = 147, .logoYMm = 232},
      {.name = "A4 defaults at width 2",
       .settings = {.paperType = 9, .ruleWidthDots = 2, .logoText = "L"},
       .lines = {marksAndRules(11, 10, 51, 171, 190, 2, S), once({15, 271, 190, 271, 4, S}),
                 ticks(18, 187.5, 10, 41, 271, 2, S)},
       .boxes = {{15, 41, 190, 161, 4, S}},
       .logoXMm = 173, .logoYMm = 272},
      {.name = "B5, wide margin: an odd count of places puts the box half a pitch off the rules",
       .settings = {.size = B5, .paperType = 9, .wideBottomMargin = true, .logoText = "L"},
       .lines = {marksAndRules(9, 10, 51, 146, 164, 1, S), once({15, 226, 164, 226, 3, S}),
                 ticks(15, 159.5, 10, 41, 226, 1, S)},
       .boxes = {{15, 41, 164, 136, 3, S}},
       .logoXMm = 147, .logoYMm = 227},
      {.name = "B5, pitch 7",
       .settings = {.size = B5, .paperType = 9, .pitchMm = 7, .logoText = "L"},
       .lines = {marksAndRules(13, 7, 45, 146.5, 164, 1, S), once({15, 230.5, 164, 230.5, 3, S}),
                 ticks(22, 163, 7, 38, 230.5, 1, S)},
       .boxes = {{15, 38, 164, 139.5, 3, S}},
       .logoXMm = 147, .logoYMm = 231.5},
      {.name = "B5, pitch 50: one rule, which is also the emphasised last",
       .settings = {.size = B5, .paperType = 9, .pitchMm = 50, .logoText = "L"},
       .lines = {marksAndRules(1, 50, 131, 231, 164, 1, S), once({15, 231, 164, 231, 3, S}),
                 ticks(3, 139.5, 50, 81, 231, 1, S)},
       .boxes = {{15, 81, 164, 181, 3, S}},
       .logoXMm = 147, .logoYMm = 232},
  };
  // clang-format on
  for (const PaperCase& c : cases) checks::expectPaper(c);
}

// Here the box pen matches the rule width instead of being two wider. On B5 the box runs from 34
// to 134 at any pitch once a field is shown. The segment count follows the room below: 9 with the
// narrow margin, 8 with the wide one, and 11 with no field, where the box rises to 13 to 113.
TEST_F(ObservationPapers, TallBoxOverSegmentedVerticalRules) {
  // clang-format off
  const PaperCase cases[] = {
      {.name = "B5, pitch 10, dotted: a tenth segment would pass the limit",
       .settings = {.size = B5, .paperType = 10, .ruleStyle = plat::LineStyle::Dotted, .logoText = "L"},
       .lines = {segmentedColumns(15, 159.5, 10, 138, 9, 1, D)},
       .boxes = {{15, 34, 164, 134, 1, S}},
       .logoXMm = 147, .logoYMm = 229},
      {.name = "B5, wide margin",
       .settings = {.size = B5, .paperType = 10, .wideBottomMargin = true, .logoText = "L"},
       .lines = {segmentedColumns(15, 159.5, 10, 138, 8, 1, S)},
       .boxes = {{15, 34, 164, 134, 1, S}},
       .logoXMm = 147, .logoYMm = 219},
      {.name = "A4 at width 2, previewed: the box no wider than the rules",
       .settings = {.paperType = 10, .ruleWidthDots = 2, .logoText = "L"}, .target = DrawTarget::Preview,
       .lines = {segmentedColumns(18, 187.5, 10, 158, 11, 2, S)},
       .boxes = {{15, 34, 190, 154, 2, S}},
       .logoXMm = 173, .logoYMm = 269},
      {.name = "B5, no field",
       .settings = checks::withoutNameField({.size = B5, .paperType = 10, .logoText = "L"}),
       .lines = {segmentedColumns(15, 159.5, 10, 117, 11, 1, S)},
       .boxes = {{15, 13, 164, 113, 1, S}},
       .logoXMm = 147, .logoYMm = 228},
      {.name = "B5, right binding, printed",
       .settings = {.size = B5, .paperType = 10, .binding = Binding::Right, .logoText = "L"},
       .lines = {segmentedColumns(15, 153.5, 10, 138, 9, 1, S)},
       .boxes = {{9, 34, 158, 134, 1, S}},
       .logoXMm = 141, .logoYMm = 229},
      {.name = "B5, pitch 50: one segment each",
       .settings = {.size = B5, .paperType = 10, .pitchMm = 50, .wideBottomMargin = true, .logoText = "L"},
       .lines = {segmentedColumns(3, 139.5, 50, 138, 1, 1, S)},
       .boxes = {{15, 34, 164, 134, 1, S}},
       .logoXMm = 147, .logoYMm = 189},
      {.name = "A4, pitch 7: the outermost rules in line with the box's sides",
       .settings = {.paperType = 10, .pitchMm = 7, .logoText = "L"},
       .lines = {segmentedColumns(26, 190, 7, 158, 16, 1, S)},
       .boxes = {{15, 34, 190, 154, 1, S}},
       .logoXMm = 173, .logoYMm = 271},
  };
  // clang-format on
  for (const PaperCase& c : cases) checks::expectPaper(c);
}

}  // namespace
}  // namespace looseleaf
