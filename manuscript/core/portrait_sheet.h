#pragma once
// The portrait manuscript sheet (A4 and B5): columns of square cells for vertical writing,
// each followed by a blank strip, centred across the paper, framed twice, with a "№" field at
// the top right and the product word under the grid. One routine draws it on the printer
// page and on the preview picture alike.

#include "manuscript/core/capacity.h"
#include "manuscript/core/sheet_settings.h"
#include "manuscript/core/sheet_strokes.h"
#include "manuscript_grid/core/manuscript_grid.h"
#include "platform/print/surface.h"

namespace manuscript {

struct PortraitPaper {
  PaperChoice paper;
  int paperCode;
  double gridLeftMm;        // the columns start here before centring
  double rightLimitMm;      // the columns end here at the latest
  double gridTopMm;
  double lowestRowEdgeMm;   // no cell line lies lower
};

inline constexpr PortraitPaper kPortraitA4{.paper = PaperChoice::PortraitA4,
                                           .paperCode = plat::kPaperA4,
                                           .gridLeftMm = 15,
                                           .rightLimitMm = 190,
                                           .gridTopMm = manuscript_grid::kGridTopMm,
                                           .lowestRowEdgeMm = 271};
inline constexpr PortraitPaper kPortraitB5{.paper = PaperChoice::PortraitB5,
                                           .paperCode = plat::kPaperB5,
                                           .gridLeftMm = 15,
                                           .rightLimitMm = 164,
                                           .gridTopMm = manuscript_grid::kGridTopMm,
                                           .lowestRowEdgeMm = manuscript_grid::kLowestRuleMm};

// Where the grid of a sheet lies, in mm from the top-left corner.
struct PortraitGeometry {
  double cellMm = 0;       // a
  double pitchMm = 0;      // a + the blank strip of 0.4 a
  Capacity capacity;       // rows × columns
  double shiftMm = 0;      // dx: centring, binding and fine shift
  double leftMm = 0;       // Lx: left side of the first column
  double rightMm = 0;      // Rx: right end of the last column's strip
  double bottomMm = 0;     // B: bottom of the grid
};

PortraitGeometry portraitGeometry(const PortraitPaper& paper, const SheetSettings& settings);

// Draws the sheet: cell lines in the chosen style, then the number field, the inner and the
// outer frame (solid) and the footer, all in the chosen colour. Leaves the surface with the
// outer frame's width, solid lines and the footer's size.
void drawPortraitSheet(plat::Surface& surface, const PortraitPaper& paper, const SheetSettings& settings);

// The portrait layout of one paper as a sheet's drawing routine: `&drawPortraitLayout<kPortraitB5>`.
template <const PortraitPaper& paper>
void drawPortraitLayout(plat::Surface& surface, const SheetSettings& settings) {
  drawPortraitSheet(surface, paper, settings);
}

}  // namespace manuscript
