#pragma once
// Helpers of the sheet tests: settings of a sheet, a recorded print, and the recorded lines of
// a portrait sheet split into its parts.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "manuscript/core/sheet_settings.h"
#include "platform/print/recorder.h"
#include "platform/testing/clean_slate.h"

namespace manuscript::checks {

// A sheet as the window's controls would choose it.
struct SheetRequest {
  PaperChoice paper = PaperChoice::PortraitA4;
  PresetCount preset = PresetCount::None;
  int pitchMm = 10;
  plat::LineStyle style = plat::LineStyle::Solid;
  int widthDots = 1;
  BindingShift binding = BindingShift::Standard;
  int fineShiftMm = 0;
  int colourChoice = 0;
  StartMarks marks{};
};

SheetSettings sheetSettings(const SheetRequest& request);

// The lines of one printed portrait sheet, in the order they were drawn.
struct SheetLines {
  std::vector<plat::RecordedOp> cells;  // cell edges with their columns' sides
  plat::RecordedOp underline;           // of the number field
  std::vector<plat::RecordedOp> inner;  // right, left, top, bottom
  std::vector<plat::RecordedOp> outer;  // right, left, top, bottom
};

// Splits the lines of a job; fails the test when it has too few.
SheetLines splitSheetLines(const std::vector<plat::RecordedOp>& lines);

void expectLine(const plat::RecordedOp& op, double x1, double y1, double x2, double y2, const char* what);
void expectText(const plat::RecordedOp& op, const char* text, double sizePt, double x, double y);

// A test that records every print job.
class RecordedSheetTest : public plat::testkit::PlatformTest {
 protected:
  void SetUp() override { plat::setBackendOverride(plat::recorderFactory(recording)); }
  // Prints the sheet as the only job recorded and returns its lines.
  std::vector<plat::RecordedOp> print(const SheetRequest& request);
  std::shared_ptr<plat::Recording> recording = std::make_shared<plat::Recording>();
};

}  // namespace manuscript::checks
