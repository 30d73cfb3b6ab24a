/*
 * Picks apart the recorded lines of a grid paper: it filters them by pen, takes a leading or
 * trailing slice, collects the distinct x of the vertical lines and the distinct y of the
 * horizontal ones, and measures the box the lines span. The grid tests combine these helpers, for
 * instance passing the last four lines to expectFrame against outlineOf a GridPlace or against
 * extentOf the plain grid's frame. Places compare within kToleranceMm, so ends that differ only by
 * rounding count as one place.
 */
#include "looseleaf/tests/support/grid_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "looseleaf/tests/support/sheet_checks.h"

namespace looseleaf::checks {
namespace {

// Sorts first, then keeps a value only when it lies more than the tolerance above the last kept
// one; e.g. {10, 10.03, 10.06, 20} gives {10, 10.06, 20}, since 10.03 is within 0.05 of 10 but
// 10.06 is not.
std::vector<double> distinct(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  std::vector<double> kept;
  for (const double v : values)
    if (kept.empty() || v - kept.back() > kToleranceMm) kept.push_back(v);
  return kept;
}

// A line whose ends share both x and y is both vertical and horizontal, and verticalXs and
// horizontalYs leave such lines out.
bool vertical(const plat::RecordedOp& op) { return std::fabs(op.x1 - op.x2) < kToleranceMm; }
bool horizontal(const plat::RecordedOp& op) { return std::fabs(op.y1 - op.y2) < kToleranceMm; }

}  // namespace

LeafSettings withKind(LeafSettings settings, int type) {
  settings.paperType = type;
  return settings;
}

Lines withPen(const Lines& lines, int widthDots, plat::LineStyle style) {
  Lines found;
  for (const auto& op : lines)
    if (op.pen.widthDots == widthDots && op.pen.style == style) found.push_back(op);
  return found;
}

// The count is clamped to the size, so asking for more lines than exist returns them all instead
// of reading past either end.
Lines firstLines(const Lines& lines, size_t count) {
  return Lines(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(count, lines.size())));
}

Lines lastLines(const Lines& lines, size_t count) {
  return Lines(lines.end() - static_cast<std::ptrdiff_t>(std::min(count, lines.size())), lines.end());
}

// The first end's x stands for the whole line, which is safe to use only because vertical() has
// already held x1 and x2 within the tolerance of each other.
std::vector<double> verticalXs(const Lines& lines) {
  std::vector<double> xs;
  for (const auto& op : lines)
    if (vertical(op) && !horizontal(op)) xs.push_back(op.x1);
  return distinct(xs);
}

std::vector<double> horizontalYs(const Lines& lines) {
  std::vector<double> ys;
  for (const auto& op : lines)
    if (horizontal(op) && !vertical(op)) ys.push_back(op.y1);
  return distinct(ys);
}

// The count is asserted before any indexing, so a wrong number of places stops the check there;
// e.g. first 17.5, step 10 and count 18 expect 17.5, 27.5, and so on up to 187.5.
void expectEvenlySpaced(const std::vector<double>& values, double firstMm, double stepMm, size_t count) {
  ASSERT_EQ(values.size(), count);
  for (size_t i = 0; i < count; ++i) EXPECT_NEAR(values[i], firstMm + static_cast<double>(i) * stepMm, kToleranceMm) << i;
}

// Starts from ±1e9 so that the first line sets every side; an empty list returns those starting
// values, with left above right.
Extent extentOf(const Lines& lines) {
  Extent e{.leftMm = 1e9, .topMm = 1e9, .rightMm = -1e9, .bottomMm = -1e9};
  for (const auto& op : lines) {
    e.leftMm = std::min({e.leftMm, op.x1, op.x2});
    e.rightMm = std::max({e.rightMm, op.x1, op.x2});
    e.topMm = std::min({e.topMm, op.y1, op.y2});
    e.bottomMm = std::max({e.bottomMm, op.y1, op.y2});
  }
  return e;
}

Extent outlineOf(const GridPlace& grid) {
  return {.leftMm = grid.leftMm, .topMm = grid.topMm, .rightMm = grid.rightMm, .bottomMm = grid.bottomMm};
}

// Each side is compared end for end through expectLine, so a side drawn from its other end fails
// even though it covers the same edge.
void expectFrame(const Lines& four, std::span<const GridSide> order, const Extent& box, int widthDots) {
  ASSERT_EQ(four.size(), order.size());
  const double l = box.leftMm, t = box.topMm, r = box.rightMm, b = box.bottomMm;
  for (size_t i = 0; i < order.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(four[i].pen.widthDots, widthDots);
    EXPECT_EQ(four[i].pen.style, plat::LineStyle::Solid);
    switch (order[i]) {
      case GridSide::Top: expectLine(four[i], l, t, r, t); break;
      case GridSide::Bottom: expectLine(four[i], l, b, r, b); break;
      case GridSide::Left: expectLine(four[i], l, t, l, b); break;
      case GridSide::Right: expectLine(four[i], r, t, r, b); break;
    }
  }
}

}  // namespace looseleaf::checks
