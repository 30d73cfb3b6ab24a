/*
 * Draws pieces shared by several papers on the frame's coordinates: rectangle sides in a chosen
 * order, end marks of a rule place, and the block of whole columns whose rules go down in
 * pitch-high segments. wholeSegments gives the segment count that drawSegmentedColumns uses, and
 * columnBlock sets the block on the column ticks' boundaries.
 */
#include "looseleaf/core/ruled_paper_blocks.h"

namespace looseleaf {
namespace {

constexpr double kEdgeMarkLengthMm = 1;

}  // namespace

void drawSides(plat::Surface& surface, const PageFrame& frame, const RectMm& rect, std::initializer_list<Side> order) {
  for (const Side side : order) {
    switch (side) {
      case Side::Left: frameLine(surface, frame, rect.leftMm, rect.topMm, rect.leftMm, rect.bottomMm); break;
      case Side::Right: frameLine(surface, frame, rect.rightMm, rect.topMm, rect.rightMm, rect.bottomMm); break;
      case Side::Top: frameLine(surface, frame, rect.leftMm, rect.topMm, rect.rightMm, rect.topMm); break;
      case Side::Bottom: frameLine(surface, frame, rect.leftMm, rect.bottomMm, rect.rightMm, rect.bottomMm); break;
    }
  }
}

RectMm ruleRunRect(const PageFrame& frame) {
  return RectMm{.leftMm = frame.leftMm,
                .topMm = frame.firstRuleYMm(),
                .rightMm = frame.rightMm,
                .bottomMm = frame.lastRuleYMm()};
}

void drawEdgeMarks(plat::Surface& surface, const PageFrame& frame, double yMm) {
  frameLine(surface, frame, frame.leftMm, yMm, frame.leftMm + kEdgeMarkLengthMm, yMm);
  frameLine(surface, frame, frame.rightMm - kEdgeMarkLengthMm, yMm, frame.rightMm, yMm);
}

ColumnBlock columnBlock(const PageFrame& frame) {
  // Whole columns only: a 180 mm width at a 7 mm pitch gives 25 columns, 175 mm wide.
  const int columns = static_cast<int>(frame.widthMm / frame.pitchMm);
  // The column ticks' boundaries start at the block's right end.
  const double right = frame.columnXsMm().front();
  // The left end follows from the right end, not from the frame's left edge, so the spare width
  // splits between both sides.
  return ColumnBlock{.leftMm = right - columns * frame.pitchMm, .rightMm = right, .columns = columns};
}

int wholeSegments(double topMm, double limitMm, int pitchMm) {
  int segments = 1;
  while (topMm + (segments + 1) * pitchMm <= limitMm) ++segments;
  return segments;
}

void drawSegmentedRule(plat::Surface& surface, const PageFrame& frame, double xMm, double topMm, int segments) {
  for (int k = 0; k < segments; ++k)
    frameLine(surface, frame, xMm, topMm + k * frame.pitchMm, xMm, topMm + (k + 1) * frame.pitchMm);
}

void drawSegmentedColumns(plat::Surface& surface, const PageFrame& frame, const ColumnBlock& block, double topMm,
                          int segments) {
  // The bound is inclusive, so there is one more rule than columns: 25 columns give 26 rules.
  for (int j = 0; j <= block.columns; ++j)
    drawSegmentedRule(surface, frame, block.rightMm - j * frame.pitchMm, topMm, segments);
}

}  // namespace looseleaf
