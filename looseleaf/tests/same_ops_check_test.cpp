// The check that a preview draws what the print draws tells a difference in any operation (a
// text, a circle, a box, a line; their fonts, pens and colours), and allows only the binding
// shift of every x.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "looseleaf/tests/support/sheet_checks.h"

namespace looseleaf {
namespace {

using plat::RecordedOp;

// The list holds one operation of each kind with distinct pen widths. The circle's x1, y1 are its
// centre and its x2 is the radius.
const std::vector<RecordedOp> kDrawn = {
    {.kind = RecordedOp::Kind::Line, .x1 = 15, .y1 = 41, .x2 = 190, .y2 = 41, .pen = {.widthDots = 2}},
    {.kind = RecordedOp::Kind::Box, .x1 = 15, .y1 = 36, .x2 = 190, .y2 = 140, .pen = {.widthDots = 3}},
    {.kind = RecordedOp::Kind::Circle, .x1 = 8, .y1 = 100, .x2 = 2.5, .pen = {.widthDots = 1}},
    {.kind = RecordedOp::Kind::Text, .x1 = 170, .y1 = 277, .text = "Linolet",
     .font = {.name = "ＭＳ ゴシック", .size = 6}, .colour = plat::paletteColour(12)},
};

// Whether the check fails for `actual` against kDrawn moved `dxMm`.
bool fails(const std::vector<RecordedOp>& actual, double dxMm) {
  testing::TestPartResultArray failures;
  {
    // The fake reporter captures every failure raised on this thread inside the block instead of
    // failing this test. The block ends before the count is read.
    const testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    checks::expectSameOps(actual, kDrawn, dxMm);
  }
  return failures.size() > 0;
}

// kDrawn moved `dxMm`: the x of every place, not a circle's radius.
std::vector<RecordedOp> shifted(double dxMm) {
  std::vector<RecordedOp> ops = kDrawn;
  for (RecordedOp& op : ops) {
    op.x1 += dxMm;
    // Only lines and boxes use x2 as a place. A circle's x2 is its radius, so it stays put.
    if (op.kind == RecordedOp::Kind::Line || op.kind == RecordedOp::Kind::Box) op.x2 += dxMm;
  }
  return ops;
}

// The shifts +4 and −6 match a left and a right binding. Each difference is made on a fresh copy
// moved by 4, so each one must fail on its own, including a radius moved with the shift.
TEST(SameOpsCheck, PassesTheShiftedDrawingAndFailsEveryOtherDifference) {
  EXPECT_FALSE(fails(kDrawn, 0));
  EXPECT_FALSE(fails(shifted(4), 4));
  EXPECT_FALSE(fails(shifted(-6), -6));
  const struct {
    const char* name;
    size_t op;
    std::function<void(RecordedOp&)> change;
  } differences[] = {
      {.name = "a line's end", .op = 0, .change = [](RecordedOp& op) { op.y2 += 1; }},
      {.name = "a line's width", .op = 0, .change = [](RecordedOp& op) { op.pen.widthDots = 1; }},
      {.name = "a line's style", .op = 0, .change = [](RecordedOp& op) { op.pen.style = plat::LineStyle::Dotted; }},
      {.name = "a box's colour", .op = 1, .change = [](RecordedOp& op) { op.pen.colour = plat::paletteColour(9); }},
      {.name = "a box filled", .op = 1, .change = [](RecordedOp& op) { op.filled = true; }},
      {.name = "a circle's centre", .op = 2, .change = [](RecordedOp& op) { op.y1 += 0.1; }},
      {.name = "a circle's radius moved with the shift", .op = 2, .change = [](RecordedOp& op) { op.x2 += 4; }},
      {.name = "a text's words", .op = 3, .change = [](RecordedOp& op) { op.text = "Linolet2"; }},
      {.name = "a text's place", .op = 3, .change = [](RecordedOp& op) { op.y1 += 0.1; }},
      {.name = "a text's face", .op = 3, .change = [](RecordedOp& op) { op.font.name = "@ＭＳ ゴシック"; }},
      {.name = "a text's size", .op = 3, .change = [](RecordedOp& op) { op.font.size = 7; }},
      {.name = "a text's colour", .op = 3, .change = [](RecordedOp& op) { op.colour = plat::paletteColour(0); }},
      {.name = "an operation of another kind", .op = 2, .change = [](RecordedOp& op) { op.kind = RecordedOp::Kind::Box; }},
  };
  for (const auto& d : differences) {
    std::vector<RecordedOp> actual = shifted(4);
    d.change(actual[d.op]);
    EXPECT_TRUE(fails(actual, 4)) << d.name;
  }
  // Dropping the trailing text checks that a shorter list fails, not only a changed operation.
  std::vector<RecordedOp> fewer = shifted(4);
  fewer.pop_back();
  EXPECT_TRUE(fails(fewer, 4)) << "one operation fewer";
}

}  // namespace
}  // namespace looseleaf
