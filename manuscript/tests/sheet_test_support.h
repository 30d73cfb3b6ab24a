#pragma once
// Helpers of the sheet tests: settings of a portrait sheet, a recorded print, and the recorded
// lines split into the parts of the sheet.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "manuscript/core/sheet_settings.h"
#include "platform/print/recorder.h"
#include "platform/testing/clean_slate.h"

namespace manuscript::checks {

struct PortraitRequest {
  PaperChoice paper = PaperChoice::PortraitA4;
  int pitchMm = 10;
  RuleStyle style = RuleStyle::Solid;
  int widthDots = 1;
  BindingShift binding = BindingShift::Standard;
  int colourChoice = 0;
};

SheetSettings portraitSettings(const PortraitRequest& request);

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
  std::shared_ptr<plat::Recording> recording = std::make_shared<plat::Recording>();
};

}  // namespace manuscript::checks
