#pragma once
// Pieces that several ruled, blank and observation papers draw on their frame: the sides of a
// rectangle in a kind's own order, the short marks at both ends of a rule place, and the block
// of whole columns whose vertical rules are drawn one pitch-high segment at a time.

#include <initializer_list>

#include "looseleaf/core/page_frame.h"

namespace looseleaf {

struct RectMm {
  double leftMm, topMm, rightMm, bottomMm;
};

// The kinds draw the sides of their frames in different orders, which shows where they overlap.
enum class Side { Left, Right, Top, Bottom };

// Each side as one line, in the given order, with the surface's current width and style.
void drawSides(plat::Surface& surface, const PageFrame& frame, const RectMm& rect, std::initializer_list<Side> order);

// The rectangle whose top and bottom are the first and the last rule, across the frame's width.
RectMm ruleRunRect(const PageFrame& frame);

// The 1 mm marks at the left and the right end of a rule place, in the current width and style.
void drawEdgeMarks(plat::Surface& surface, const PageFrame& frame, double yMm);

// The whole pitch-wide columns centred across the frame's width (the column ticks' grid), the
// binding shift included: its rules stand at rightMm, rightMm − pitch, …, leftMm.
struct ColumnBlock {
  double leftMm = 0;
  double rightMm = 0;
  int columns = 0;
};
ColumnBlock columnBlock(const PageFrame& frame);

// How many pitch-high segments a vertical rule from `topMm` has: the first always, each further
// one while its lower end stays within `limitMm`.
int wholeSegments(double topMm, double limitMm, int pitchMm);

// One vertical rule at `xMm` as `segments` separate pitch-high lines from `topMm` down (a
// dotted rule shows where each segment starts).
void drawSegmentedRule(plat::Surface& surface, const PageFrame& frame, double xMm, double topMm, int segments);

// Every rule of the block, from the right end leftwards, each one segment after another.
void drawSegmentedColumns(plat::Surface& surface, const PageFrame& frame, const ColumnBlock& block, double topMm,
                          int segments);

}  // namespace looseleaf
