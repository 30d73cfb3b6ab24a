/*
 * Draws the fixed frame of the two general sheets, which differ only in row pitch, and the thick
 * header box shared with other sheets. The box's four edges are drawn at one width, then each
 * divider sets its own width before its line, so the pen width left behind is the last divider's.
 */
#include "wordlist/core/general_frames.h"

#include "wordlist/core/word_list.h"

namespace wordlist {
namespace {

struct EdgeLine {
  double x1Mm, y1Mm, x2Mm, y2Mm;
};
// In the order they are drawn.
constexpr EdgeLine kHeaderBoxEdges[] = {
    {.x1Mm = 15, .y1Mm = 15, .x2Mm = 160, .y2Mm = 15},   // top edge
    {.x1Mm = 15, .y1Mm = 15, .x2Mm = 15, .y2Mm = 33},    // left edge
    {.x1Mm = 15, .y1Mm = 33, .x2Mm = 160, .y2Mm = 33},   // bottom edge
    {.x1Mm = 160, .y1Mm = 15, .x2Mm = 160, .y2Mm = 33},  // right edge
};
constexpr int kHeaderEdgeWidthDots = 6;
constexpr double kHeaderTopMm = 15, kHeaderBottomMm = 33;

constexpr HeaderDivider kGeneralHeaderDividers[] = {
    {.xMm = kTitleAreaEndMm, .widthDots = 6},  // end of the title area
    {.xMm = 85, .widthDots = 3},   // end of the name label
    {.xMm = 143, .widthDots = 3},  // end of the name field
};

void drawGeneralFrame(const plat::SheetPage& page, double rowPitchMm) {
  page.text({.sizePt = 11, .xMm = 80, .yMm = 18}, "前");
  page.text(80, 26, "名");
  page.text(155, 16, "点");
  page.setFontSize(12);
  // Numbers stand at y 48 + pitch × i: row 10 is at 48 + 171 = 219 mm on sheet 1 (pitch 19) and at
  // 192 mm on sheet 2 (pitch 16).
  for (int i = 0; i < kQuestionCount; ++i) page.text(13, 48 + rowPitchMm * i, circledNumber(i + 1));
  drawHeaderBox(page);
  // The header box leaves a wider pen, so a 1-dot solid pen is set again before the answer boxes.
  page.pen(1, plat::LineStyle::Solid);
  for (int i = 0; i < kQuestionCount; ++i) {
    const double top = 43 + rowPitchMm * i, bottom = 57 + rowPitchMm * i;
    page.box(116, top, 160, bottom);  // answer box
    page.box(110, top, 116, bottom);  // number cell
  }
  for (int i = 0; i < kQuestionCount; ++i) page.text(111, 48 + rowPitchMm * i, circledNumber(i + 1));
}

}  // namespace

void drawHeaderBox(const plat::SheetPage& page, ScoreField score) {
  // Without the score only the title-area end and the 85 mm line are drawn, and the name field
  // runs on to the right edge.
  const std::span<const HeaderDivider> dividers(kGeneralHeaderDividers);
  // The last divider closes the score field.
  drawHeaderBox(page, score == ScoreField::Shown ? dividers : dividers.first(dividers.size() - 1));
}

void drawHeaderBox(const plat::SheetPage& page, std::span<const HeaderDivider> dividers) {
  page.pen(kHeaderEdgeWidthDots, plat::LineStyle::Solid);
  for (const EdgeLine& edge : kHeaderBoxEdges) page.line(edge.x1Mm, edge.y1Mm, edge.x2Mm, edge.y2Mm);
  for (const HeaderDivider& divider : dividers) {
    page.setLineWidth(divider.widthDots);
    page.line(divider.xMm, kHeaderTopMm, divider.xMm, kHeaderBottomMm);
  }
}

void drawSheetGeneral1(const plat::SheetPage& page) { drawGeneralFrame(page, 19); }
void drawSheetGeneral2(const plat::SheetPage& page) { drawGeneralFrame(page, 16); }

}  // namespace wordlist
