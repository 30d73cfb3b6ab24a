// Plain ruled paper on its frame: where the rules, the emphasised first and last rules, the
// column ticks and the logo stand for each name field, bottom margin, pitch and binding side,
// with their widths, styles and colour.
#include <gtest/gtest.h>

#include "looseleaf/core/page_frame.h"
#include "looseleaf/core/paper_kinds.h"
#include "looseleaf/tests/support/sheet_checks.h"
#include "platform/testing/clean_slate.h"

namespace looseleaf {
namespace {

using plat::LineStyle;
using checks::Drawn;
using checks::drawPaper;
using checks::expectLine;
using checks::kToleranceMm;

using RuledPaper = plat::testkit::PlatformTest;

// Checks ruled paper as drawPaper records it. For each RuleCase the line list must be the run of
// thin rules, then the first and last rules drawn again, then two ticks for each column boundary,
// with the logo as the only text and the last op. Further tests cover the pens, the surface state
// left after drawing, the colours, an empty logo, and PageFrame::columnXsMm on its own. A RuleCase
// holds only counts and end points, and the positions between them are derived from the settings'
// pitch.
struct RuleCase {
  const char* name;
  LeafSettings settings;
  DrawTarget target = DrawTarget::Printer;
  int rules;
  double firstYMm, lastYMm;
  double leftMm, rightMm;
  // The number of column boundaries. Each is drawn as two short ticks, so a sheet records rules +
  // 2 + 2 × ticks lines.
  int ticks;
  double firstTickXMm, lastTickXMm;  // from the right leftwards
  double logoXMm, logoYMm;
};

// clang-format off
const RuleCase kRuleCases[] = {
    {.name = "B5, box, narrow margin, pitch 10",
     .settings = {.size = SheetSize::B5, .logoText = "Linolet"},
     .rules = 20, .firstYMm = 41, .lastYMm = 231, .leftMm = 15, .rightMm = 164,
     .ticks = 15, .firstTickXMm = 159.5, .lastTickXMm = 19.5, .logoXMm = 147, .logoYMm = 232},
    {.name = "B5, box, wide margin",
     .settings = {.size = SheetSize::B5, .wideBottomMargin = true, .logoText = "Linolet"},
     .rules = 19, .firstYMm = 41, .lastYMm = 221, .leftMm = 15, .rightMm = 164,
     .ticks = 15, .firstTickXMm = 159.5, .lastTickXMm = 19.5, .logoXMm = 147, .logoYMm = 222},
    {.name = "B5, no field: the rules start near the top",
     .settings = checks::withoutNameField({.size = SheetSize::B5, .logoText = "L"}),
     .rules = 22, .firstYMm = 20, .lastYMm = 230, .leftMm = 15, .rightMm = 164,
     .ticks = 15, .firstTickXMm = 159.5, .lastTickXMm = 19.5, .logoXMm = 147, .logoYMm = 231},
    {.name = "B5, underline field: the last rule on the limit",
     .settings = {.size = SheetSize::B5, .nameField = NameFieldKind::Underline, .logoText = "L"},
     .rules = 21, .firstYMm = 36, .lastYMm = 236, .leftMm = 15, .rightMm = 164,
     .ticks = 15, .firstTickXMm = 159.5, .lastTickXMm = 19.5, .logoXMm = 147, .logoYMm = 237},
    {.name = "B5, box, pitch 50, narrow margin",
     .settings = {.size = SheetSize::B5, .pitchMm = 50, .logoText = "L"},
     .rules = 4, .firstYMm = 81, .lastYMm = 231, .leftMm = 15, .rightMm = 164,
     .ticks = 3, .firstTickXMm = 139.5, .lastTickXMm = 39.5, .logoXMm = 147, .logoYMm = 232},
    {.name = "B5, box, pitch 50, wide margin",
     .settings = {.size = SheetSize::B5, .pitchMm = 50, .wideBottomMargin = true, .logoText = "L"},
     .rules = 3, .firstYMm = 81, .lastYMm = 181, .leftMm = 15, .rightMm = 164,
     .ticks = 3, .firstTickXMm = 139.5, .lastTickXMm = 39.5, .logoXMm = 147, .logoYMm = 182},
    {.name = "A4 defaults",
     .settings = {.logoText = "L"},
     .rules = 24, .firstYMm = 41, .lastYMm = 271, .leftMm = 15, .rightMm = 190,
     .ticks = 18, .firstTickXMm = 187.5, .lastTickXMm = 17.5, .logoXMm = 173, .logoYMm = 272},
    {.name = "A4, no field, pitch 7: the pitch divides the width, no tick at 15",
     .settings = checks::withoutNameField({.pitchMm = 7, .logoText = "L"}),
     .rules = 38, .firstYMm = 17, .lastYMm = 276, .leftMm = 15, .rightMm = 190,
     .ticks = 25, .firstTickXMm = 190, .lastTickXMm = 22, .logoXMm = 173, .logoYMm = 277},
    {.name = "A4, pitch 5",
     .settings = {.pitchMm = 5, .logoText = "L"},
     .rules = 49, .firstYMm = 36, .lastYMm = 276, .leftMm = 15, .rightMm = 190,
     .ticks = 35, .firstTickXMm = 190, .lastTickXMm = 20, .logoXMm = 173, .logoYMm = 277},
    {.name = "B5, left binding, printed: every x 4 mm to the right",
     .settings = {.size = SheetSize::B5, .binding = Binding::Left, .logoText = "L"},
     .rules = 20, .firstYMm = 41, .lastYMm = 231, .leftMm = 19, .rightMm = 168,
     .ticks = 15, .firstTickXMm = 163.5, .lastTickXMm = 23.5, .logoXMm = 151, .logoYMm = 232},
    {.name = "B5, left binding, previewed: not moved",
     .settings = {.size = SheetSize::B5, .binding = Binding::Left, .logoText = "L"}, .target = DrawTarget::Preview,
     .rules = 20, .firstYMm = 41, .lastYMm = 231, .leftMm = 15, .rightMm = 164,
     .ticks = 15, .firstTickXMm = 159.5, .lastTickXMm = 19.5, .logoXMm = 147, .logoYMm = 232},
    {.name = "B5, right binding, printed: every x 6 mm to the left",
     .settings = {.size = SheetSize::B5, .binding = Binding::Right, .logoText = "L"},
     .rules = 20, .firstYMm = 41, .lastYMm = 231, .leftMm = 9, .rightMm = 158,
     .ticks = 15, .firstTickXMm = 153.5, .lastTickXMm = 13.5, .logoXMm = 141, .logoYMm = 232},
    {.name = "A4, right binding, previewed: not moved",
     .settings = {.binding = Binding::Right, .logoText = "L"}, .target = DrawTarget::Preview,
     .rules = 24, .firstYMm = 41, .lastYMm = 271, .leftMm = 15, .rightMm = 190,
     .ticks = 18, .firstTickXMm = 187.5, .lastTickXMm = 17.5, .logoXMm = 173, .logoYMm = 272},
};
// clang-format on

TEST_F(RuledPaper, RulesEdgesTicksAndLogoStandWhereTheFrameSays) {
  for (const RuleCase& c : kRuleCases) {
    SCOPED_TRACE(c.name);
    const Drawn drawn = drawPaper(c.settings, c.target);
    const auto lines = drawn.lines();
    // For B5 defaults this is 20 + 2 + 2 × 15 = 52 lines. A wrong rule or tick count fails here,
    // before the loops index the list.
    ASSERT_EQ(lines.size(), static_cast<size_t>(c.rules + 2 + 2 * c.ticks));
    // The rule run, one pitch apart, across the width.
    for (int k = 0; k < c.rules; ++k)
      expectLine(lines[k], c.leftMm, c.firstYMm + k * c.settings.pitchMm, c.rightMm, c.firstYMm + k * c.settings.pitchMm);
    // The run must end on lastYMm. For B5 defaults that is 41 + 19 × 10 = 231, which ties the
    // case's rule count to its end point.
    EXPECT_NEAR(lines[c.rules - 1].y1, c.lastYMm, kToleranceMm);
    // The first and then the last rule again.
    expectLine(lines[c.rules], c.leftMm, c.firstYMm, c.rightMm, c.firstYMm);
    expectLine(lines[c.rules + 1], c.leftMm, c.lastYMm, c.rightMm, c.lastYMm);
    // Each tick: 1 mm down from the first rule, then 1 mm up from the last.
    for (int j = 0; j < c.ticks; ++j) {
      // Ticks go from right to left. On A4 defaults the eighteenth is at 187.5 − 17 × 10 = 17.5.
      const double x = c.firstTickXMm - j * c.settings.pitchMm;
      expectLine(lines[c.rules + 2 + 2 * j], x, c.firstYMm, x, c.firstYMm + 1);
      expectLine(lines[c.rules + 3 + 2 * j], x, c.lastYMm, x, c.lastYMm - 1);
    }
    // The final line is the lower tick of the leftmost boundary, so its x must be lastTickXMm.
    EXPECT_NEAR(lines.back().x1, c.lastTickXMm, kToleranceMm);
    const auto texts = drawn.texts();
    ASSERT_EQ(texts.size(), 1u);
    // In every case here the logo stands 1 mm below the last rule and 17 mm left of the right
    // edge, for example 231 → 232 and 164 → 147.
    checks::expectTextAt(texts, c.settings.logoText, c.logoXMm, c.logoYMm);
    EXPECT_EQ(texts[0].font.size, 6);
    // The logo is the last thing drawn.
    EXPECT_EQ(drawn.ops.back().kind, plat::RecordedOp::Kind::Text);
  }
}

TEST_F(RuledPaper, ThinRulesTakeTheMembersStyleAndTheEdgesAreSolidAndTwoDotsWider) {
  struct Case {
    const char* name;
    plat::LineStyle style;
    int widthDots;
    LineStyle thin;
  } cases[] = {
      {.name = "dotted", .style = plat::LineStyle::Dotted, .widthDots = 1, .thin = LineStyle::Dotted},
      {.name = "solid, width 4", .style = plat::LineStyle::Solid, .widthDots = 4, .thin = LineStyle::Solid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LeafSettings settings{.size = SheetSize::B5, .ruleStyle = c.style, .ruleWidthDots = c.widthDots};
    const auto lines = drawPaper(settings, DrawTarget::Printer).lines();
    // B5 defaults: 20 rules, the 2 edge rules, and 15 boundaries of two ticks each.
    ASSERT_EQ(lines.size(), 20u + 2 + 30);
    for (size_t i = 0; i < 20; ++i) {
      EXPECT_EQ(lines[i].pen.style, c.thin);
      EXPECT_EQ(lines[i].pen.widthDots, c.widthDots);
    }
    // Indices 20 and 21 are the first and last rules drawn again as edges.
    for (size_t i = 20; i < 22; ++i) {
      EXPECT_EQ(lines[i].pen.style, LineStyle::Solid);
      EXPECT_EQ(lines[i].pen.widthDots, c.widthDots + 2);
    }
    for (size_t i = 22; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].pen.style, LineStyle::Solid);
      EXPECT_EQ(lines[i].pen.widthDots, c.widthDots);
    }
  }
}

// Drawing sets the surface's pen and font. After a dotted 1-dot sheet the surface must be left at
// width 1, solid, and at 6 pt, the logo's size.
TEST_F(RuledPaper, LeavesTheWidthSolidStyleAndLogoSizeOnTheSurface) {
  auto recording = std::make_shared<plat::Recording>();
  plat::Surface surface(std::make_unique<plat::RecorderBackend>(recording, 1));
  const LeafSettings settings{.ruleStyle = plat::LineStyle::Dotted, .ruleWidthDots = 1};
  const SheetContext sheet{.settings = settings, .size = SheetSize::A4, .target = DrawTarget::Printer,
                           .thinStyle = plat::LineStyle::Dotted};
  // Calls the kind's draw directly on a surface built here, so the surface's state can be read
  // afterwards.
  paperKind(1).draw(surface, sheet);
  EXPECT_EQ(surface.drawWidth(), 1);
  EXPECT_EQ(surface.drawStyle(), LineStyle::Solid);
  EXPECT_EQ(surface.fontSize(), 6);
}

TEST_F(RuledPaper, EveryLineTakesTheRuleColourAndTheLogoTheTextColourItFinds) {
  const LeafSettings settings{.colourOption = 2, .logoText = "Linolet"};  // "■(&3)": palette 9
  const plat::Rgb textColour = plat::paletteColour(12);
  // The text colour comes from the caller, not from the option. The logo must take this colour
  // while every line takes the option's palette 9.
  const Drawn drawn = drawPaper(settings, DrawTarget::Printer, textColour);
  for (const auto& line : drawn.lines()) EXPECT_EQ(line.pen.colour, plat::paletteColour(9));
  ASSERT_EQ(drawn.texts().size(), 1u);
  EXPECT_EQ(drawn.texts()[0].colour, textColour);
}

TEST_F(RuledPaper, AnEmptyLogoDrawsNothingBelowTheLastRule) {
  // An empty logo text records no text op at all, while the rules are still drawn.
  const Drawn drawn = drawPaper(LeafSettings{.logoText = ""}, DrawTarget::Printer);
  EXPECT_TRUE(drawn.texts().empty());
  EXPECT_FALSE(drawn.lines().empty());
}

// The leftover width after whole pitches is split between the two sides. For B5 at pitch 10, the
// width 149 leaves 9, and 4.5 in from 164 gives 159.5, with 15 boundaries down to 19.5. When the
// pitch divides the width exactly, as at A4 pitch 5, the boundaries start at the right edge 190
// and stop one pitch short of the left edge, at 20.
TEST(PageFrameColumns, CentredColumnsLeaveTheHalfLeftoverAtEachSide) {
  struct Case {
    SheetSize size;
    int pitchMm;
    size_t boundaries;
    double rightMm, leftMm;
  } cases[] = {
      {.size = SheetSize::B5, .pitchMm = 10, .boundaries = 15, .rightMm = 159.5, .leftMm = 19.5},
      {.size = SheetSize::A4, .pitchMm = 10, .boundaries = 18, .rightMm = 187.5, .leftMm = 17.5},
      {.size = SheetSize::A4, .pitchMm = 5, .boundaries = 35, .rightMm = 190, .leftMm = 20},
      {.size = SheetSize::A4, .pitchMm = 35, .boundaries = 5, .rightMm = 190, .leftMm = 50},
      {.size = SheetSize::B5, .pitchMm = 1, .boundaries = 149, .rightMm = 164, .leftMm = 16},
      {.size = SheetSize::B5, .pitchMm = 50, .boundaries = 3, .rightMm = 139.5, .leftMm = 39.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pitchMm));
    const LeafSettings settings{.size = c.size, .pitchMm = c.pitchMm};
    const PageFrame frame = pageFrame(
        {.settings = settings, .size = c.size, .target = DrawTarget::Printer, .thinStyle = plat::LineStyle::Solid});
    const auto xs = frame.columnXsMm();
    ASSERT_EQ(xs.size(), c.boundaries);
    EXPECT_DOUBLE_EQ(xs.front(), c.rightMm);
    EXPECT_DOUBLE_EQ(xs.back(), c.leftMm);
  }
}

}  // namespace
}  // namespace looseleaf
