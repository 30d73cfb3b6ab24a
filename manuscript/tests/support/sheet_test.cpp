/*
 * Turns a test's sheet request into settings, prints one sheet through the recording backend, and
 * splits the recorded lines of a portrait sheet into its parts. It also checks single lines and
 * texts to within 0.05. RecordedSheetTest::print depends on SetUp having sent the backend to
 * `recording`. splitSheetLines expects the lines in the order cells, underline, inner frame, outer
 * frame.
 */
#include "manuscript/tests/support/sheet_test.h"

#include "manuscript/core/sheet_dispatch.h"
#include "platform/print/printer.h"

namespace manuscript::checks {

// Copies the request field by field. The title and school-name cells keep the values SheetSettings
// starts with.
SheetSettings sheetSettings(const SheetRequest& request) {
  SheetSettings s;
  s.paper = request.paper;
  s.preset = request.preset;
  s.pitchMm = request.pitchMm;
  s.ruleStyle = request.style;
  s.ruleWidthDots = request.widthDots;
  s.binding = request.binding;
  s.fineShiftMm = request.fineShiftMm;
  s.colourChoice = request.colourChoice;
  s.marks = request.marks;
  return s;
}

std::vector<plat::RecordedOp> RecordedSheetTest::print(const SheetRequest& request) {
  // Clearing first makes the returned lines this job's alone, not also those of earlier prints in
  // the same test.
  recording->clear();
  EXPECT_TRUE(printSheet(plat::printer(), sheetSettings(request)).printed());
  return recording->lines();
}

SheetLines splitSheetLines(const std::vector<plat::RecordedOp>& lines) {
  SheetLines parts;
  // After the cells: the underline and the two frames of four sides each.
  constexpr size_t kAfterCells = 9;
  EXPECT_GT(lines.size(), kAfterCells);
  // With nine lines or fewer, the failed expectation is followed by empty parts, so the split
  // never reads past the end.
  if (lines.size() <= kAfterCells) return parts;
  // With 30 lines, cells is 21: indices 0–20 are cells, 21 is the underline, 22–25 the inner frame
  // and 26–29 the outer frame.
  const size_t cells = lines.size() - kAfterCells;
  parts.cells.assign(lines.begin(), lines.begin() + static_cast<long>(cells));
  parts.underline = lines[cells];
  parts.inner.assign(lines.begin() + static_cast<long>(cells) + 1, lines.begin() + static_cast<long>(cells) + 5);
  parts.outer.assign(lines.begin() + static_cast<long>(cells) + 5, lines.end());
  return parts;
}

void expectLine(const plat::RecordedOp& op, double x1, double y1, double x2, double y2, const char* what) {
  EXPECT_NEAR(op.x1, x1, 0.05) << what;
  EXPECT_NEAR(op.y1, y1, 0.05) << what;
  EXPECT_NEAR(op.x2, x2, 0.05) << what;
  EXPECT_NEAR(op.y2, y2, 0.05) << what;
}

void expectText(const plat::RecordedOp& op, const char* text, double sizePt, double x, double y) {
  EXPECT_EQ(op.text, text);
  EXPECT_DOUBLE_EQ(op.font.size, sizePt) << text;
  EXPECT_NEAR(op.x1, x, 0.05) << text;
  EXPECT_NEAR(op.y1, y, 0.05) << text;
}

}  // namespace manuscript::checks
