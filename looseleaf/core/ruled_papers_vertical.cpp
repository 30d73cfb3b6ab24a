// Vertically ruled papers: the block of whole columns from 5 mm below the top of the ruled
// area, closed by a thick frame or crossed by one horizontal rule near its top.
#include "looseleaf/core/page_frame.h"
#include "looseleaf/core/ruled_paper_blocks.h"
#include "looseleaf/core/ruled_papers.h"

namespace looseleaf {
namespace {

constexpr double kBlockBelowTopMm = 5;
constexpr double kHorizontalRuleBelowTopMm = 30;  // and one pitch more
constexpr double kLogoLeftOfBlockRightMm = 17;

struct VerticalBlock {
  ColumnBlock columns;
  double topMm = 0;
  int segments = 0;  // of every rule, one pitch high each
  int pitchMm = 0;
  double bottomMm() const { return topMm + segments * pitchMm; }
};

VerticalBlock verticalBlock(const PageFrame& frame) {
  const double top = frame.topMm + kBlockBelowTopMm;
  return VerticalBlock{.columns = columnBlock(frame),
                       .topMm = top,
                       .segments = wholeSegments(top, frame.bottomLimitMm, frame.pitchMm),
                       .pitchMm = frame.pitchMm};
}

// A printed sheet strokes the block in passes from the right: in each pass, row by row, a
// segment of the left rule and then one of the pass's rule, so the left rule is drawn again in
// every pass. The preview strokes each rule once, column by column; the same lines result.
void drawRulesInPasses(plat::Surface& surface, const PageFrame& frame, const VerticalBlock& block) {
  const double left = block.columns.leftMm;
  for (int t = 0; t < frame.widthMm; t += frame.pitchMm) {
    const double x = block.columns.rightMm - t;
    for (int k = 0; k < block.segments; ++k) {
      const double top = block.topMm + k * frame.pitchMm;
      const double bottom = top + frame.pitchMm;
      frameLine(surface, frame, left, top, left, bottom);
      frameLine(surface, frame, x, top, x, bottom);
    }
  }
}

void drawBlockLogo(plat::Surface& surface, const SheetContext& sheet, const VerticalBlock& block) {
  drawLogo(surface, sheet.settings.logoText, block.columns.rightMm - kLogoLeftOfBlockRightMm, block.bottomMm() + 1);
}

}  // namespace

void drawVerticalRuledPaper(plat::Surface& surface, const SheetContext& sheet) {
  const PageFrame frame = pageFrame(sheet);
  const VerticalBlock block = verticalBlock(frame);
  setThinLines(surface, frame);
  if (sheet.target == DrawTarget::Printer)
    drawRulesInPasses(surface, frame, block);
  else
    drawSegmentedColumns(surface, frame, block.columns, block.topMm, block.segments);
  surface.setDrawStyle(plat::LineStyle::Solid);
  surface.setDrawWidth(frame.ruleWidthDots + 2);
  const RectMm rect{.leftMm = block.columns.leftMm,
                    .topMm = block.topMm,
                    .rightMm = block.columns.rightMm,
                    .bottomMm = block.bottomMm()};
  drawSides(surface, frame, rect, {Side::Bottom, Side::Left, Side::Top, Side::Right});
  drawBlockLogo(surface, sheet, block);
}

void drawVerticalRuledOneHorizontalPaper(plat::Surface& surface, const SheetContext& sheet) {
  const PageFrame frame = pageFrame(sheet);
  const VerticalBlock block = verticalBlock(frame);
  setThinLines(surface, frame);
  drawSegmentedColumns(surface, frame, block.columns, block.topMm, block.segments);
  const double y = frame.topMm + kHorizontalRuleBelowTopMm + frame.pitchMm;
  frameLine(surface, frame, block.columns.leftMm, y, block.columns.rightMm, y);
  drawBlockLogo(surface, sheet, block);
}

}  // namespace looseleaf
