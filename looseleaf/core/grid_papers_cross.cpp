// The square grids with a cross through the middle of every cell: the cells and the crosses
// drawn together in passes, each line with the pen of its kind, whatever rule style is chosen.
#include "looseleaf/core/grid_geometry.h"
#include "looseleaf/core/grid_papers.h"

namespace looseleaf {
namespace {

enum class WidthFrom { RuleWidth, OneDot };

struct CrossGridPen {
  WidthFrom width = WidthFrom::RuleWidth;
  int extraDots = 0;
  plat::LineStyle style = plat::LineStyle::Solid;
};

struct CrossGridKind {
  CrossGridPen edges;
  CrossGridPen crosses;
  bool outerFrame = false;  // without one, the outermost cell edges close the grid
};

constexpr CrossGridKind kDottedCrossGrid{.edges = {},
                                         .crosses = {.width = WidthFrom::OneDot, .style = plat::LineStyle::Dotted},
                                         .outerFrame = true};
constexpr CrossGridKind kFineCrossGrid{.edges = {.extraDots = 2}, .crosses = {}};

// The pen of each line is set again before it, since edges and crosses alternate.
class CrossGridLines {
 public:
  CrossGridLines(plat::Surface& surface, const PageFrame& frame, const CrossGridKind& kind)
      : surface_(surface), frame_(frame), kind_(kind) {}
  void edge(double x1, double y1, double x2, double y2) { draw(kind_.edges, x1, y1, x2, y2); }
  void cross(double x1, double y1, double x2, double y2) { draw(kind_.crosses, x1, y1, x2, y2); }

 private:
  void draw(const CrossGridPen& pen, double x1, double y1, double x2, double y2) {
    const int base = pen.width == WidthFrom::RuleWidth ? frame_.ruleWidthDots : 1;
    surface_.setDrawWidth(base + pen.extraDots);
    surface_.setDrawStyle(pen.style);
    frameLine(surface_, frame_, x1, y1, x2, y2);
  }
  plat::Surface& surface_;
  const PageFrame& frame_;
  const CrossGridKind& kind_;
};

void drawCrossGrid(plat::Surface& surface, const SheetContext& sheet, const CrossGridKind& kind) {
  const PageFrame frame = pageFrame(sheet);
  const GridGeometry grid = gridGeometry(frame, squareCells(frame));
  CrossGridLines lines(surface, frame, kind);
  const double half = grid.family.cellWidthMm / 2;
  forEachPassRow(grid, frame, PassCount::CentreRightOfMargin, [&](double boxRightMm, int row) {
    const double left = grid.leftMm;
    const double top = grid.rowTopMm(row);
    const double bottom = grid.rowBottomMm(row);
    const double middle = top + half;
    lines.edge(left, top, boxRightMm, top);
    lines.cross(left, middle, boxRightMm, middle);
    lines.edge(left, top, left, bottom);
    lines.edge(boxRightMm, top, boxRightMm, bottom);
    lines.cross(boxRightMm - half, top, boxRightMm - half, bottom);
    lines.edge(left, bottom, boxRightMm, bottom);
  });
  if (kind.outerFrame) drawGridFrame(surface, frame, grid, kFrameBottomFirst);
  drawLogoUnderGrid(surface, sheet, grid);
}

}  // namespace

void drawGridDottedCrossPaper(plat::Surface& surface, const SheetContext& sheet) {
  drawCrossGrid(surface, sheet, kDottedCrossGrid);
}

void drawGridFineCrossPaper(plat::Surface& surface, const SheetContext& sheet) {
  drawCrossGrid(surface, sheet, kFineCrossGrid);
}

}  // namespace looseleaf
