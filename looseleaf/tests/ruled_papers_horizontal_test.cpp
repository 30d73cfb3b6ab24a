// Horizontally ruled papers with a centre line, an outer frame, both, a thick rule every five
// or one vertical rule: every line in its order with its width and style, and the logo.
#include <gtest/gtest.h>

#include "looseleaf/tests/support/stroke_checks.h"
#include "platform/testing/clean_slate.h"

namespace looseleaf {
namespace {

using checks::once;
using checks::PaperCase;
using checks::rules;
using checks::ticks;
// D and S shorten the two rule styles, and B5 and A4 the two sizes. A case that names no size gets
// A4, as its right margin at 190 shows.
constexpr auto D = plat::LineStyle::Dotted;
constexpr auto S = plat::LineStyle::Solid;
constexpr auto B5 = SheetSize::B5;
constexpr auto A4 = SheetSize::A4;

using HorizontalRuledPapers = plat::testkit::PlatformTest;

// Type 2 draws the thin rules, then the first and last rules again as solid edges two dots wider
// (1 → 3, 2 → 4), then the centre line at (15 + 164) / 2 = 89.5 on B5, then the ticks. The centre
// line and ticks take the thin width and style. 20 rules from 41 every 10 end at 231, which is the
// bottom edge. The logo sits 1 mm under it and 17 mm left of the right margin (164 − 17 = 147).
TEST_F(HorizontalRuledPapers, CentreLineBetweenEmphasisedEdgesWithTicksInTheThinStyle) {
  // clang-format off
  const PaperCase cases[] = {
      {.name = "B5 defaults, solid at width 2, previewed",
       .settings = {.size = B5, .paperType = 2, .ruleWidthDots = 2, .logoText = "L"}, .target = DrawTarget::Preview,
       .lines = {rules(20, 41, 10, 15, 164, 2, S), once({15, 41, 164, 41, 4, S}), once({15, 231, 164, 231, 4, S}),
                 once({89.5, 41, 89.5, 231, 2, S}), ticks(15, 159.5, 10, 41, 231, 2, S)},
       .logoXMm = 147, .logoYMm = 232},
      {.name = "B5 dotted: the centre line and the ticks dotted too",
       .settings = {.size = B5, .paperType = 2, .ruleStyle = plat::LineStyle::Dotted, .logoText = "L"},
       .lines = {rules(20, 41, 10, 15, 164, 1, D), once({15, 41, 164, 41, 3, S}), once({15, 231, 164, 231, 3, S}),
                 once({89.5, 41, 89.5, 231, 1, D}), ticks(15, 159.5, 10, 41, 231, 1, D)},
       .logoXMm = 147, .logoYMm = 232},
      {.name = "A4 defaults",
       .settings = {.paperType = 2, .logoText = "L"},
       .lines = {rules(24, 41, 10, 15, 190, 1, S), once({15, 41, 190, 41, 3, S}), once({15, 271, 190, 271, 3, S}),
                 once({102.5, 41, 102.5, 271, 1, S}), ticks(18, 187.5, 10, 41, 271, 1, S)},
       .logoXMm = 173, .logoYMm = 272},
  };
  // clang-format on
  for (const PaperCase& c : cases) checks::expectPaper(c);
}

// Type 3 draws its frame solid and one dot wider than the thin rules (dotted 1 → 2, width 3 → 4),
// sides before top and bottom. Its ticks stay solid whatever the rule style. On A4 the 18 ticks
// run from 187.5 to 187.5 − 17 × 10 = 17.5, because 17 whole columns fill 170 of the 175 mm
// between the margins and leave 2.5 mm each side.
TEST_F(HorizontalRuledPapers, OuterFrameOneDotWiderWithSolidTicksInside) {
  // clang-format off
  const PaperCase cases[] = {
      {.name = "B5 dotted: sides, then the first and last rules again; ticks solid",
       .settings = {.size = B5, .paperType = 3, .ruleStyle = plat::LineStyle::Dotted, .logoText = "L"},
       .lines = {rules(20, 41, 10, 15, 164, 1, D),
                 once({15, 41, 15, 231, 2, S}), once({164, 41, 164, 231, 2, S}),
                 once({15, 41, 164, 41, 2, S}), once({15, 231, 164, 231, 2, S}),
                 ticks(15, 159.5, 10, 41, 231, 1, S)},
       .logoXMm = 147, .logoYMm = 232},
      {.name = "A4 solid at width 3, previewed",
       .settings = {.paperType = 3, .ruleWidthDots = 3, .logoText = "L"}, .target = DrawTarget::Preview,
       .lines = {rules(24, 41, 10, 15, 190, 3, S),
                 once({15, 41, 15, 271, 4, S}), once({190, 41, 190, 271, 4, S}),
                 once({15, 41, 190, 41, 4, S}), once({15, 271, 190, 271, 4, S}),
                 ticks(18, 187.5, 10, 41, 271, 3, S)},
       .logoXMm = 173, .logoYMm = 272},
  };
  // clang-format on
  for (const PaperCase& c : cases) checks::expectPaper(c);
}

// Type 4 draws the type 3 frame and the type 2 centre line, with ticks in the thin style. Without
// the name field the first rule is at 10 + 7 = 17 instead of 31 + pitch, and 36 rules end at 262.
// Since 175 = 25 × 7, the ticks go from the right side at 190 down to 190 − 24 × 7 = 22, with none
// at 15. At pitch 50 on B5 only two whole columns fit, centred as 39.5, 89.5 and 139.5, so the
// middle tick lies on the centre line.
TEST_F(HorizontalRuledPapers, FrameAndCentreLineTogether) {
  // clang-format off
  const PaperCase cases[] = {
      {.name = "A4, no field, wide margin, pitch 7, dotted: a tick on the right side, none at 15",
       .settings = checks::withoutNameField({.paperType = 4, .ruleStyle = plat::LineStyle::Dotted, .pitchMm = 7,
                                             .wideBottomMargin = true, .logoText = "L"}),
       .target = DrawTarget::Preview,
       .lines = {rules(36, 17, 7, 15, 190, 1, D),
                 once({15, 17, 15, 262, 2, S}), once({190, 17, 190, 262, 2, S}),
                 once({15, 17, 190, 17, 2, S}), once({15, 262, 190, 262, 2, S}),
                 once({102.5, 17, 102.5, 262, 1, D}), ticks(25, 190, 7, 17, 262, 1, D)},
       .logoXMm = 173, .logoYMm = 263},
      {.name = "B5, wide margin, pitch 50: the middle tick on the centre line",
       .settings = {.size = B5, .paperType = 4, .pitchMm = 50, .wideBottomMargin = true, .logoText = "L"},
       .lines = {rules(3, 81, 50, 15, 164, 1, S),
                 once({15, 81, 15, 181, 2, S}), once({164, 81, 164, 181, 2, S}),
                 once({15, 81, 164, 81, 2, S}), once({15, 181, 164, 181, 2, S}),
                 once({89.5, 81, 89.5, 181, 1, S}), ticks(3, 139.5, 50, 81, 181, 1, S)},
       .logoXMm = 147, .logoYMm = 182},
      {.name = "B5, left binding, printed at width 2",
       .settings = {.size = B5, .paperType = 4, .ruleWidthDots = 2, .binding = Binding::Left, .logoText = "L"},
       .lines = {rules(20, 41, 10, 19, 168, 2, S),
                 once({19, 41, 19, 231, 3, S}), once({168, 41, 168, 231, 3, S}),
                 once({19, 41, 168, 41, 3, S}), once({19, 231, 168, 231, 3, S}),
                 once({93.5, 41, 93.5, 231, 2, S}), ticks(15, 163.5, 10, 41, 231, 2, S)},
       .logoXMm = 151, .logoYMm = 232},
  };
  // clang-format on
  for (const PaperCase& c : cases) checks::expectPaper(c);
}

// Type 5 draws every thin rule, then every fifth from the top again, solid and two dots wider. At
// pitch 10 these are y 81, 131, 181 and 231; on narrow B5, 231 is the 20th rule. With the wide
// margin the rules stop at 221, so only three rules are thickened. At A4 pitch 40 the rules run 71
// … 271 and only the fifth, 231, is thickened, to 2 + 2 = 4 dots.
TEST_F(HorizontalRuledPapers, EveryFifthRuleFromTheTopAgainThickAndSolid) {
  // clang-format off
  const PaperCase cases[] = {
      {.name = "B5, narrow margin: the last rule is the 20th and thick",
       .settings = {.size = B5, .paperType = 5, .logoText = "L"},
       .lines = {rules(20, 41, 10, 15, 164, 1, S), rules(4, 81, 50, 15, 164, 3, S)},
       .logoXMm = 147, .logoYMm = 232},
      {.name = "B5, wide margin: 19 rules, the first and the last thin",
       .settings = {.size = B5, .paperType = 5, .ruleStyle = plat::LineStyle::Dotted, .wideBottomMargin = true, .logoText = "L"},
       .lines = {rules(19, 41, 10, 15, 164, 1, D), rules(3, 81, 50, 15, 164, 3, S)},
       .logoXMm = 147, .logoYMm = 222},
      {.name = "A4, pitch 40: only the fifth of six",
       .settings = {.paperType = 5, .ruleWidthDots = 2, .pitchMm = 40, .logoText = "L"}, .target = DrawTarget::Preview,
       .lines = {rules(6, 71, 40, 15, 190, 2, S), once({15, 231, 190, 231, 4, S})},
       .logoXMm = 173, .logoYMm = 272},
      {.name = "B5, pitch 45: four rules, none thick",
       .settings = {.size = B5, .paperType = 5, .pitchMm = 45, .logoText = "L"},
       .lines = {rules(4, 76, 45, 15, 164, 1, S)},
       .logoXMm = 147, .logoYMm = 212},
  };
  // clang-format on
  for (const PaperCase& c : cases) checks::expectPaper(c);
}

// Type 6 draws one vertical at x 45, 30 mm inside the left margin, in the thin width and style. It
// comes between the thin rules and the two thick edge rules, so these lie over its ends. A right
// binding moves every x by −6: 15 → 9, 45 → 39 and 147 → 141.
TEST_F(HorizontalRuledPapers, OneVerticalRuleAt45WhoseEndsTheEdgeRulesCover) {
  // clang-format off
  const PaperCase cases[] = {
      {.name = "B5 dotted: the vertical dotted like the thin rules",
       .settings = {.size = B5, .paperType = 6, .ruleStyle = plat::LineStyle::Dotted, .logoText = "L"},
       .lines = {rules(20, 41, 10, 15, 164, 1, D), once({45, 41, 45, 231, 1, D}),
                 once({15, 41, 164, 41, 3, S}), once({15, 231, 164, 231, 3, S})},
       .logoXMm = 147, .logoYMm = 232},
      {.name = "A4 solid at width 2, previewed",
       .settings = {.paperType = 6, .ruleWidthDots = 2, .logoText = "L"}, .target = DrawTarget::Preview,
       .lines = {rules(24, 41, 10, 15, 190, 2, S), once({45, 41, 45, 271, 2, S}),
                 once({15, 41, 190, 41, 4, S}), once({15, 271, 190, 271, 4, S})},
       .logoXMm = 173, .logoYMm = 272},
      {.name = "B5, right binding, printed: the vertical at 39",
       .settings = {.size = B5, .paperType = 6, .binding = Binding::Right, .logoText = "L"},
       .lines = {rules(20, 41, 10, 9, 158, 1, S), once({39, 41, 39, 231, 1, S}),
                 once({9, 41, 158, 41, 3, S}), once({9, 231, 158, 231, 3, S})},
       .logoXMm = 141, .logoYMm = 232},
  };
  // clang-format on
  for (const PaperCase& c : cases) checks::expectPaper(c);
}

}  // namespace
}  // namespace looseleaf
