/*
 * Builds expected line sequences from compact runs and checks recorded lines against them. A
 * StrokeRun repeats its pattern of strokes count times, shifting each repetition by dxMm and dyMm;
 * rules, ticks and segmentedColumns build the common runs. expectStrokes expands the runs in order
 * into one flat list and compares it index by index with the recorded lines. expectPaper combines
 * that with checks of the boxes and of the single logo text of a PaperCase.
 */
#include "looseleaf/tests/support/stroke_checks.h"

#include <gtest/gtest.h>

#include <cmath>

#include "looseleaf/tests/support/sheet_checks.h"

namespace looseleaf::checks {

StrokeRun once(Stroke stroke) { return StrokeRun{.pattern = {stroke}}; }

// One horizontal stroke from left to right, repeated downward by the pitch; e.g. count 3, first y
// 36 and pitch 10 give rules at y 36, 46 and 56.
StrokeRun rules(int count, double firstYMm, double pitchMm, double leftMm, double rightMm, int widthDots,
                plat::LineStyle style) {
  return StrokeRun{.count = count, .dyMm = pitchMm, .pattern = {{leftMm, firstYMm, rightMm, firstYMm, widthDots, style}}};
}

// Each repetition is a pair of 1 mm ticks at one x: one from upperMm toward larger y, the other
// from lowerMm toward smaller y. The pair steps left by the pitch; e.g. a first x of 100 and a
// pitch of 5 put the second pair at 95.
StrokeRun ticks(int count, double firstXMm, double pitchMm, double upperMm, double lowerMm, int widthDots,
                plat::LineStyle style) {
  return StrokeRun{.count = count,
                   .dxMm = -pitchMm,
                   .pattern = {{firstXMm, upperMm, firstXMm, upperMm + 1, widthDots, style},
                               {firstXMm, lowerMm, firstXMm, lowerMm - 1, widthDots, style}}};
}

// Each column is a stack of `segments` vertical pieces, each one pitch long, starting at topMm;
// columns step left from rightMm. E.g. right 187.5, top 36, pitch 10 and 2 segments give pieces at
// x 187.5 from 36 to 46 and 46 to 56, then the same at 177.5.
StrokeRun segmentedColumns(int columns, double rightMm, double pitchMm, double topMm, int segments, int widthDots,
                           plat::LineStyle style) {
  StrokeRun run{.count = columns, .dxMm = -pitchMm};
  for (int k = 0; k < segments; ++k)
    run.pattern.push_back({rightMm, topMm + k * pitchMm, rightMm, topMm + (k + 1) * pitchMm, widthDots, style});
  return run;
}

namespace {

// Inclusive, unlike the comparison in sheet_checks.cpp, so a difference of exactly the tolerance
// still matches here.
bool near(double a, double b) { return std::fabs(a - b) <= kToleranceMm; }

bool matches(const plat::RecordedOp& op, const Stroke& s) {
  return op.kind == plat::RecordedOp::Kind::Line && near(op.x1, s.x1Mm) && near(op.y1, s.y1Mm) && near(op.x2, s.x2Mm) &&
         near(op.y2, s.y2Mm) && op.pen.widthDots == s.widthDots && op.pen.style == s.style;
}

// Any style other than dotted prints as solid in the messages.
const char* styleName(plat::LineStyle style) { return style == plat::LineStyle::Dotted ? "dotted" : "solid"; }

}  // namespace

// The expansion goes run by run, then by repetition, then by pattern stroke, so the recorded lines
// must follow that order. The count is asserted before anything else, and at most five mismatches
// are reported, so a single early shift does not flood the log.
void expectStrokes(const std::vector<plat::RecordedOp>& lines, const std::vector<StrokeRun>& runs) {
  std::vector<Stroke> expected;
  for (const StrokeRun& run : runs)
    for (int i = 0; i < run.count; ++i)
      for (const Stroke& s : run.pattern)
        expected.push_back({s.x1Mm + i * run.dxMm, s.y1Mm + i * run.dyMm, s.x2Mm + i * run.dxMm,
                            s.y2Mm + i * run.dyMm, s.widthDots, s.style});
  ASSERT_EQ(lines.size(), expected.size());
  int reported = 0;
  for (size_t i = 0; i < lines.size() && reported < 5; ++i) {
    if (matches(lines[i], expected[i])) continue;
    ++reported;
    const Stroke& e = expected[i];
    const plat::RecordedOp& op = lines[i];
    ADD_FAILURE() << "line " << i << ": (" << op.x1 << ", " << op.y1 << ")-(" << op.x2 << ", " << op.y2 << ") "
                  << op.pen.widthDots << " " << styleName(op.pen.style) << ", expected (" << e.x1Mm << ", " << e.y1Mm
                  << ")-(" << e.x2Mm << ", " << e.y2Mm << ") " << e.widthDots << " " << styleName(e.style);
  }
}

// Boxes must be unfilled and match in corners and pen. The texts must be exactly the one logo, at
// its place and in size 6, and the last operation drawn must be that text.
void expectPaper(const PaperCase& c) {
  SCOPED_TRACE(c.name);
  const Drawn drawn = drawPaper(c.settings, c.target);
  expectStrokes(drawn.lines(), c.lines);
  const auto boxes = drawn.of(plat::RecordedOp::Kind::Box);
  ASSERT_EQ(boxes.size(), c.boxes.size());
  for (size_t i = 0; i < boxes.size(); ++i) {
    const Stroke& e = c.boxes[i];
    EXPECT_FALSE(boxes[i].filled);
    EXPECT_NEAR(boxes[i].x1, e.x1Mm, kToleranceMm);
    EXPECT_NEAR(boxes[i].y1, e.y1Mm, kToleranceMm);
    EXPECT_NEAR(boxes[i].x2, e.x2Mm, kToleranceMm);
    EXPECT_NEAR(boxes[i].y2, e.y2Mm, kToleranceMm);
    EXPECT_EQ(boxes[i].pen.widthDots, e.widthDots);
    EXPECT_EQ(boxes[i].pen.style, e.style);
  }
  const auto texts = drawn.texts();
  ASSERT_EQ(texts.size(), 1u);
  expectTextAt(texts, c.settings.logoText, c.logoXMm, c.logoYMm);
  EXPECT_EQ(texts[0].font.size, 6);
  EXPECT_EQ(drawn.ops.back().kind, plat::RecordedOp::Kind::Text);
}

}  // namespace looseleaf::checks
