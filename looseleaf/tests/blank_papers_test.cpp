// Blank papers: the 1 mm marks at both ends of every rule place, the column ticks and, on the
// framed one, the frame from the first to the last place; all solid whatever style is chosen.
#include <gtest/gtest.h>

#include "looseleaf/tests/support/stroke_checks.h"
#include "platform/testing/clean_slate.h"

namespace looseleaf {
namespace {

using checks::once;
using checks::PaperCase;
using checks::StrokeRun;
using checks::ticks;
// Every expected line in this file is solid, because these papers ignore the chosen rule style.
constexpr auto S = plat::LineStyle::Solid;
constexpr auto B5 = SheetSize::B5;

// `count` pairs of marks, the first at `firstYMm`, between `leftMm` and `rightMm`.
StrokeRun edgeMarks(int count, double firstYMm, double pitch, double leftMm, double rightMm, int width) {
  // Each mark is 1 mm long: the left one starts at leftMm and the right one ends at rightMm. The
  // run repeats the pair count times, moving dyMm lower each time. For example, 20 pairs from 41
  // at a pitch of 10 end at 41 + 19 × 10 = 231.
  return StrokeRun{.count = count,
                   .dyMm = pitch,
                   .pattern = {{leftMm, firstYMm, leftMm + 1, firstYMm, width, S},
                               {rightMm - 1, firstYMm, rightMm, firstYMm, width, S}}};
}

using BlankPapers = plat::testkit::PlatformTest;

// The left-binding case expects the whole drawing 4 mm right: the marks run from 19 to 168 and the
// logo is at 151 instead of 147. In the A4 case at pitch 7, 38 places from 17 put the last one
// exactly on 17 + 37 × 7 = 276. The pitch-1 case counts 149 ticks from 164 down to 164 − 148 = 16.
TEST_F(BlankPapers, MarksAtBothEndsOfEveryRulePlaceAndTheColumnTicks) {
  // clang-format off
  const PaperCase cases[] = {
      {.name = "B5, box, dotted chosen: drawn solid all the same",
       .settings = {.size = B5, .paperType = 21, .ruleStyle = plat::LineStyle::Dotted, .logoText = "L"},
       .lines = {edgeMarks(20, 41, 10, 15, 164, 1), ticks(15, 159.5, 10, 41, 231, 1, S)},
       .logoXMm = 147, .logoYMm = 232},
      {.name = "B5, left binding, printed at width 2",
       .settings = {.size = B5, .paperType = 21, .ruleWidthDots = 2, .binding = Binding::Left, .logoText = "L"},
       .lines = {edgeMarks(20, 41, 10, 19, 168, 2), ticks(15, 163.5, 10, 41, 231, 2, S)},
       .logoXMm = 151, .logoYMm = 232},
      {.name = "A4, no field, pitch 7: the last place on the limit",
       .settings = checks::withoutNameField({.paperType = 21, .pitchMm = 7, .logoText = "L"}),
       .target = DrawTarget::Preview,
       .lines = {edgeMarks(38, 17, 7, 15, 190, 1), ticks(25, 190, 7, 17, 276, 1, S)},
       .logoXMm = 173, .logoYMm = 277},
      {.name = "B5, pitch 1: 149 ticks from 164 to 16",
       .settings = {.size = B5, .paperType = 21, .pitchMm = 1, .logoText = "L"},
       .lines = {edgeMarks(205, 32, 1, 15, 164, 1), ticks(149, 164, 1, 32, 236, 1, S)},
       .logoXMm = 147, .logoYMm = 237},
  };
  // clang-format on
  for (const PaperCase& c : cases) checks::expectPaper(c);
}

TEST_F(BlankPapers, TheFrameTopBottomLeftRightBetweenTheMarksAndTheTicks) {
  // The frame's four sides are expected in this order: top, bottom, left, right. Each side is
  // drawn once.
  const auto frame = [](double left, double top, double right, double bottom, int width) {
    return std::vector<StrokeRun>{once({left, top, right, top, width, S}), once({left, bottom, right, bottom, width, S}),
                                  once({left, top, left, bottom, width, S}), once({right, top, right, bottom, width, S})};
  };
  // This builds the expected drawing order: the marks, then the frame, then the ticks.
  const auto join = [](std::vector<StrokeRun> a, const std::vector<StrokeRun>& b, const StrokeRun& c) {
    a.insert(a.end(), b.begin(), b.end());
    a.push_back(c);
    return a;
  };
  // clang-format off
  const PaperCase cases[] = {
      {.name = "B5, box, dotted chosen: marks 1 dot, frame 2",
       .settings = {.size = B5, .paperType = 22, .ruleStyle = plat::LineStyle::Dotted, .logoText = "L"},
       .lines = join({edgeMarks(20, 41, 10, 15, 164, 1)}, frame(15, 41, 164, 231, 2),
                     ticks(15, 159.5, 10, 41, 231, 1, S)),
       .logoXMm = 147, .logoYMm = 232},
      {.name = "A4, no field, at width 3, previewed",
       .settings = checks::withoutNameField({.paperType = 22, .ruleWidthDots = 3, .logoText = "L"}),
       .target = DrawTarget::Preview,
       .lines = join({edgeMarks(26, 20, 10, 15, 190, 3)}, frame(15, 20, 190, 270, 4),
                     ticks(18, 187.5, 10, 20, 270, 3, S)),
       .logoXMm = 173, .logoYMm = 271},
      {.name = "B5, wide margin: the frame ends at 221",
       .settings = {.size = B5, .paperType = 22, .wideBottomMargin = true, .logoText = "L"},
       .lines = join({edgeMarks(19, 41, 10, 15, 164, 1)}, frame(15, 41, 164, 221, 2),
                     ticks(15, 159.5, 10, 41, 221, 1, S)),
       .logoXMm = 147, .logoYMm = 222},
  };
  // clang-format on
  for (const PaperCase& c : cases) checks::expectPaper(c);
}

}  // namespace
}  // namespace looseleaf
