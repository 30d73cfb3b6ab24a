// Vertically ruled papers: the block of whole columns centred across the width, each rule a
// run of pitch-high segments, with one horizontal rule or inside a thick frame; the printed
// frame paper strokes its block in passes, the preview column by column.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "looseleaf/tests/support/sheet_checks.h"
#include "looseleaf/tests/support/stroke_checks.h"
#include "platform/testing/clean_slate.h"

namespace looseleaf {
namespace {

using checks::once;
using checks::PaperCase;
using checks::segmentedColumns;
using checks::StrokeRun;
// D, S and B5 shorten the rule styles and the size. A case that names no size gets A4.
constexpr auto D = plat::LineStyle::Dotted;
constexpr auto S = plat::LineStyle::Solid;
constexpr auto B5 = SheetSize::B5;

using VerticalRuledPapers = plat::testkit::PlatformTest;

// Type 8 places its one horizontal rule across the outermost columns, 25 mm plus one pitch under
// the column top: 36 + 25 + 10 = 71, 36 + 25 + 7 = 68, 36 + 25 + 50 = 111, and 15 + 25 + 10 = 50
// without the name field. Segments are whole pitches down from the top: 20 × 10 ends at 236 on
// narrow B5, 19 at 226 with the wide margin, and 3 of 50 at 186. The logo sits 1 mm under that end
// and 17 mm left of the rightmost rule.
TEST_F(VerticalRuledPapers, OneHorizontalRuleCrossesTheColumnsNearTheirTop) {
  // clang-format off
  const PaperCase cases[] = {
      {.name = "B5, box, narrow margin, dotted",
       .settings = {.size = B5, .paperType = 8, .ruleStyle = plat::LineStyle::Dotted, .logoText = "L"},
       .lines = {segmentedColumns(15, 159.5, 10, 36, 20, 1, D), once({19.5, 71, 159.5, 71, 1, D})},
       .logoXMm = 142.5, .logoYMm = 237},
      {.name = "B5, wide margin: 19 segments",
       .settings = {.size = B5, .paperType = 8, .ruleWidthDots = 2, .wideBottomMargin = true, .logoText = "L"},
       .lines = {segmentedColumns(15, 159.5, 10, 36, 19, 2, S), once({19.5, 71, 159.5, 71, 2, S})},
       .logoXMm = 142.5, .logoYMm = 227},
      {.name = "B5, left binding, printed",
       .settings = {.size = B5, .paperType = 8, .binding = Binding::Left, .logoText = "L"},
       .lines = {segmentedColumns(15, 163.5, 10, 36, 20, 1, S), once({23.5, 71, 163.5, 71, 1, S})},
       .logoXMm = 146.5, .logoYMm = 237},
      {.name = "B5, no field: from 15, the horizontal at 50",
       .settings = checks::withoutNameField({.size = B5, .paperType = 8, .logoText = "L"}),
       .lines = {segmentedColumns(15, 159.5, 10, 15, 22, 1, S), once({19.5, 50, 159.5, 50, 1, S})},
       .logoXMm = 142.5, .logoYMm = 236},
      {.name = "A4, pitch 7 divides the width: 26 rules from 190 to 15",
       .settings = {.paperType = 8, .pitchMm = 7, .logoText = "L"},
       .lines = {segmentedColumns(26, 190, 7, 36, 34, 1, S), once({15, 68, 190, 68, 1, S})},
       .logoXMm = 173, .logoYMm = 275},
      {.name = "B5, pitch 1: 150 rules of 1 mm segments",
       .settings = {.size = B5, .paperType = 8, .pitchMm = 1, .logoText = "L"},
       .lines = {segmentedColumns(150, 164, 1, 36, 200, 1, S), once({15, 62, 164, 62, 1, S})},
       .logoXMm = 147, .logoYMm = 237},
      {.name = "A4, pitch 1: 176 rules",
       .settings = {.paperType = 8, .pitchMm = 1, .logoText = "L"}, .target = DrawTarget::Preview,
       .lines = {segmentedColumns(176, 190, 1, 36, 240, 1, S), once({15, 62, 190, 62, 1, S})},
       .logoXMm = 173, .logoYMm = 277},
      {.name = "B5, pitch 50, wide margin: three segments",
       .settings = {.size = B5, .paperType = 8, .pitchMm = 50, .wideBottomMargin = true, .logoText = "L"},
       .lines = {segmentedColumns(3, 139.5, 50, 36, 3, 1, S), once({39.5, 111, 139.5, 111, 1, S})},
       .logoXMm = 122.5, .logoYMm = 187},
      {.name = "B5, pitch 50, narrow margin: four, to the limit",
       .settings = {.size = B5, .paperType = 8, .pitchMm = 50, .logoText = "L"},
       .lines = {segmentedColumns(3, 139.5, 50, 36, 4, 1, S), once({39.5, 111, 139.5, 111, 1, S})},
       .logoXMm = 122.5, .logoYMm = 237},
      {.name = "A4, pitch 10, previewed",
       .settings = {.paperType = 8, .logoText = "L"}, .target = DrawTarget::Preview,
       .lines = {segmentedColumns(18, 187.5, 10, 36, 24, 1, S), once({17.5, 71, 187.5, 71, 1, S})},
       .logoXMm = 170.5, .logoYMm = 277},
  };
  // clang-format on
  for (const PaperCase& c : cases) checks::expectPaper(c);
}

// In the preview, type 7 draws the columns as type 8 does, then a solid frame two dots wider than
// the rules (1 → 3, 2 → 4) in the order bottom, left, top, right. The A4 case asks for a left
// binding, yet its block stays at the unshifted 17.5 to 187.5.
TEST_F(VerticalRuledPapers, ThePreviewFramesTheColumnsBottomLeftTopRight) {
  // clang-format off
  const PaperCase cases[] = {
      {.name = "B5 dotted: dotted rules, solid frame three dots wide",
       .settings = {.size = B5, .paperType = 7, .ruleStyle = plat::LineStyle::Dotted, .logoText = "L"},
       .target = DrawTarget::Preview,
       .lines = {segmentedColumns(15, 159.5, 10, 36, 20, 1, D),
                 once({19.5, 236, 159.5, 236, 3, S}), once({19.5, 36, 19.5, 236, 3, S}),
                 once({19.5, 36, 159.5, 36, 3, S}), once({159.5, 36, 159.5, 236, 3, S})},
       .logoXMm = 142.5, .logoYMm = 237},
      {.name = "A4 solid at width 2",
       .settings = {.paperType = 7, .ruleWidthDots = 2, .binding = Binding::Left, .logoText = "L"},
       .target = DrawTarget::Preview,
       .lines = {segmentedColumns(18, 187.5, 10, 36, 24, 2, S),
                 once({17.5, 276, 187.5, 276, 4, S}), once({17.5, 36, 17.5, 276, 4, S}),
                 once({17.5, 36, 187.5, 36, 4, S}), once({187.5, 36, 187.5, 276, 4, S})},
       .logoXMm = 170.5, .logoYMm = 277},
  };
  // clang-format on
  for (const PaperCase& c : cases) checks::expectPaper(c);
}

// The small printed sheet shows the order: in each pass from the right, row by row, a segment
// of the left rule and then one of the pass's rule; the last pass falls on the left rule.
TEST_F(VerticalRuledPapers, ThePrintedFramePaperStrokesItsColumnsInPassesFromTheRight) {
  // A pass is four rows 50 mm apart. Each row is a segment of the left rule at 39.5 followed by
  // one of the rule at x, from 15–65 in the first row down to 165–215 in the fourth.
  const auto pass = [](double x) {
    return StrokeRun{.count = 4, .dyMm = 50, .pattern = {{39.5, 15, 39.5, 65, 1, D}, {x, 15, x, 65, 1, D}}};
  };
  // Without the name field the columns start at 15, and four 50 mm rows end at 215. The last pass
  // is at 39.5, so it strokes the left rule twice per row. The three-dot frame follows in the
  // order bottom, left, top, right.
  checks::expectPaper({.name = "B5, no field, pitch 50, dotted",
                       .settings = checks::withoutNameField(
                           {.size = B5, .paperType = 7, .ruleStyle = plat::LineStyle::Dotted, .pitchMm = 50, .logoText = "L"}),
                       .lines = {pass(139.5), pass(89.5), pass(39.5),
                                 once({39.5, 215, 139.5, 215, 3, S}), once({39.5, 15, 39.5, 215, 3, S}),
                                 once({39.5, 15, 139.5, 15, 3, S}), once({139.5, 15, 139.5, 215, 3, S})},
                       .logoXMm = 122.5, .logoYMm = 216});
}

// The rules of a printed frame paper: each x with the tops of its segments.
std::map<double, std::set<double>> verticalRules(const std::vector<plat::RecordedOp>& lines) {
  std::map<double, std::set<double>> rules;
  // Keying by x and gathering tops in a set merges the left-rule segments that every pass repeats.
  // Width 1 leaves out the three-dot frame, and x1 == x2 keeps only the verticals.
  for (const auto& op : lines)
    if (op.x1 == op.x2 && op.pen.widthDots == 1) rules[op.x1].insert(op.y1);
  return rules;
}

// The last four printed lines must be the frame, and every line before them is checked as a column
// rule by distinct x and distinct segment tops, not by order.
TEST_F(VerticalRuledPapers, ThePrintedFramePaperRulesEveryColumnBoundaryAndFramesTheBlock) {
  struct Case {
    const char* name;
    LeafSettings settings;
    size_t rules;
    double rightMm, leftMm;  // the outermost rules, the frame's sides
    double topMm, bottomMm;
    // This is the count of distinct tops per rule; with the top and the pitch it gives the bottom,
    // for example 36 + 20 × 10 = 236.
    int segments;
    double logoXMm, logoYMm;
  } cases[] = {
      {.name = "B5, box, narrow margin",
       .settings = {.size = B5, .paperType = 7, .logoText = "L"},
       .rules = 15, .rightMm = 159.5, .leftMm = 19.5, .topMm = 36, .bottomMm = 236, .segments = 20,
       .logoXMm = 142.5, .logoYMm = 237},
      {.name = "A4, box, narrow margin",
       .settings = {.paperType = 7, .logoText = "L"},
       .rules = 18, .rightMm = 187.5, .leftMm = 17.5, .topMm = 36, .bottomMm = 276, .segments = 24,
       .logoXMm = 170.5, .logoYMm = 277},
      {.name = "B5, pitch 1: a rule every millimetre across the whole width",
       .settings = {.size = B5, .paperType = 7, .pitchMm = 1, .logoText = "L"},
       .rules = 150, .rightMm = 164, .leftMm = 15, .topMm = 36, .bottomMm = 236, .segments = 200,
       .logoXMm = 147, .logoYMm = 237},
      {.name = "A4, pitch 5: 36 rules from 190 down to 15",
       .settings = {.paperType = 7, .pitchMm = 5, .logoText = "L"},
       .rules = 36, .rightMm = 190, .leftMm = 15, .topMm = 36, .bottomMm = 276, .segments = 48,
       .logoXMm = 173, .logoYMm = 277},
      {.name = "B5, wide margin: 19 rows",
       .settings = {.size = B5, .paperType = 7, .wideBottomMargin = true, .logoText = "L"},
       .rules = 15, .rightMm = 159.5, .leftMm = 19.5, .topMm = 36, .bottomMm = 226, .segments = 19,
       .logoXMm = 142.5, .logoYMm = 227},
      {.name = "B5, left binding",
       .settings = {.size = B5, .paperType = 7, .binding = Binding::Left, .logoText = "L"},
       .rules = 15, .rightMm = 163.5, .leftMm = 23.5, .topMm = 36, .bottomMm = 236, .segments = 20,
       .logoXMm = 146.5, .logoYMm = 237},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const checks::Drawn drawn = checks::drawPaper(c.settings, DrawTarget::Printer);
    const auto lines = drawn.lines();
    ASSERT_GE(lines.size(), 4u);
    // The frame is cut off by position, not filtered out. The ASSERT_GE above keeps end() − 4 from
    // passing begin().
    const auto rules = verticalRules({lines.begin(), lines.end() - 4});
    ASSERT_EQ(rules.size(), c.rules);
    EXPECT_NEAR(rules.rbegin()->first, c.rightMm, checks::kToleranceMm);
    EXPECT_NEAR(rules.begin()->first, c.leftMm, checks::kToleranceMm);
    // A case that sets no pitch uses the default, which the B5 box case's 20 tops from 36 to a
    // bottom at 236 fix at 10.
    const int pitch = c.settings.pitchMm;
    for (const auto& [x, tops] : rules) {
      ASSERT_EQ(tops.size(), static_cast<size_t>(c.segments)) << x;
      EXPECT_NEAR(*tops.begin(), c.topMm, checks::kToleranceMm);
      // The last segment starts one pitch above the bottom: 36 + 19 × 10 + 10 = 236.
      EXPECT_NEAR(*tops.rbegin() + pitch, c.bottomMm, checks::kToleranceMm);
    }
    // The frame sides are checked in order (bottom, left, top, right), each at 3 dots and solid,
    // on the corners the rules' extremes gave.
    checks::expectStrokes({lines.end() - 4, lines.end()},
                          {once({c.leftMm, c.bottomMm, c.rightMm, c.bottomMm, 3, S}),
                           once({c.leftMm, c.topMm, c.leftMm, c.bottomMm, 3, S}),
                           once({c.leftMm, c.topMm, c.rightMm, c.topMm, 3, S}),
                           once({c.rightMm, c.topMm, c.rightMm, c.bottomMm, 3, S})});
    // Exactly one "L" must appear, 17 mm left of the rightmost rule and 1 mm under the bottom
    // (142.5, 237 on narrow B5).
    checks::expectTextAt(drawn.texts(), "L", c.logoXMm, c.logoYMm);
  }
}

}  // namespace
}  // namespace looseleaf
