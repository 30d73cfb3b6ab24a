#pragma once
// Helpers of the loose-leaf tests: a sheet or a paper drawn through the recorder, and checks of
// recorded lines and texts against figures in millimetres.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "looseleaf/core/sheet.h"
#include "platform/print/recorder.h"

namespace looseleaf::checks {

inline constexpr double kToleranceMm = 0.05;

// The kinds that the shared checks walk: the grids of lines or of dots (grid_papers_test.cpp)
// and every other kind (ruled_papers_test.cpp). Every kind stands in exactly one of them.
inline constexpr int kKinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 19, 20, 21, 22};
inline constexpr int kGridKinds[] = {11, 12, 13, 14, 15, 16, 17, 18, 23, 24};

// The operations of one drawing on a surface of their own (no print job).
struct Drawn {
  std::vector<plat::RecordedOp> ops;
  std::vector<plat::RecordedOp> of(plat::RecordedOp::Kind kind) const;
  std::vector<plat::RecordedOp> lines() const { return of(plat::RecordedOp::Kind::Line); }
  std::vector<plat::RecordedOp> texts() const { return of(plat::RecordedOp::Kind::Text); }
  std::vector<plat::RecordedOp> circles() const { return of(plat::RecordedOp::Kind::Circle); }
};

// Only the paper of the settings' kind, as its member draws it after the name field; the
// surface's text colour is `textColour` before it starts.
Drawn drawPaper(const LeafSettings& settings, DrawTarget target, plat::Rgb textColour = {});
// The whole sheet as the print and the preview draw it.
Drawn drawWholeSheet(const SheetRequest& request, DrawTarget target);

// The settings with no name field (and so no label set).
LeafSettings withoutNameField(LeafSettings settings);

// A sheet of these settings with no chosen font.
SheetRequest plainRequest(const LeafSettings& settings);

void expectLine(const plat::RecordedOp& op, double x1, double y1, double x2, double y2);
// The same operations in the same order: each of the same kind, text, font, pen (width, style,
// colour), text colour and filling, at the same places (±0.05 mm) but for every x of
// `expected` moved `dxMm` to the right (a circle's radius is a length, not a place, and stays).
// The first operation that differs is told, with both as the print log writes them.
void expectSameOps(const std::vector<plat::RecordedOp>& actual, const std::vector<plat::RecordedOp>& expected,
                   double dxMm = 0);
// The one job of the recording was begun and discarded, nothing was sent, and the printer
// holds no open job.
void expectTheJobDiscarded(const plat::Recording& recording);
// The text op whose text is `text`: at (x, y), once.
void expectTextAt(const std::vector<plat::RecordedOp>& texts, const std::string& text, double x, double y);

}  // namespace looseleaf::checks
