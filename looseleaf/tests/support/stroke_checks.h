#pragma once
// The lines a paper is expected to draw, in order, written as runs of a pattern repeated at a
// fixed step (a rule every pitch, a pair of ticks every column), and the check that the
// recorded lines are exactly those, with their widths and styles.

#include <vector>

#include "looseleaf/tests/support/sheet_checks.h"
#include "platform/print/recorded_op.h"

namespace looseleaf::checks {

struct Stroke {
  double x1Mm, y1Mm, x2Mm, y2Mm;
  int widthDots;
  plat::LineStyle style;
};

// `count` copies of the pattern, each moved by (dxMm, dyMm) from the one before.
struct StrokeRun {
  int count = 1;
  double dxMm = 0, dyMm = 0;
  std::vector<Stroke> pattern;
};

// One line.
StrokeRun once(Stroke stroke);
// `count` horizontal rules from `leftMm` to `rightMm`, the first at `firstYMm`, `pitchMm` apart.
StrokeRun rules(int count, double firstYMm, double pitchMm, double leftMm, double rightMm, int widthDots,
                plat::LineStyle style);
// `count` column ticks from `firstXMm` leftwards: each a 1 mm stroke down from `upperMm` and
// then one up from `lowerMm`.
StrokeRun ticks(int count, double firstXMm, double pitchMm, double upperMm, double lowerMm, int widthDots,
                plat::LineStyle style);
// `columns` vertical rules from `rightMm` leftwards, each `segments` strokes one pitch high
// from `topMm` down.
StrokeRun segmentedColumns(int columns, double rightMm, double pitchMm, double topMm, int segments, int widthDots,
                           plat::LineStyle style);

// The lines are the strokes of the runs, one run after the other, each in its order.
void expectStrokes(const std::vector<plat::RecordedOp>& lines, const std::vector<StrokeRun>& runs);

// A paper drawn for its settings and target: all its lines in order, its outlined boxes (two
// opposite corners each) and its one logo text in 6 pt, drawn last.
struct PaperCase {
  const char* name;
  LeafSettings settings;
  DrawTarget target = DrawTarget::Printer;
  std::vector<StrokeRun> lines;
  std::vector<Stroke> boxes;
  double logoXMm = 0, logoYMm = 0;
};
void expectPaper(const PaperCase& c);

}  // namespace looseleaf::checks
