#include "wordlist/core/general_frames.h"

#include "wordlist/core/sheet_drawing.h"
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

void drawGeneralFrame(plat::Surface& s, double k, double rowPitchMm) {
  printAt(s, k, 11, 80, 18, "前");
  printAt(s, k, 80, 26, "名");
  printAt(s, k, 155, 16, "点");
  s.setFontSize(12 * k);
  for (int i = 0; i < kQuestionCount; ++i) printAt(s, k, 13, 48 + rowPitchMm * i, circledNumber(i + 1));
  drawHeaderBox(s, k);
  setPen(s, 1, plat::LineStyle::Solid);
  for (int i = 0; i < kQuestionCount; ++i) {
    const double top = 43 + rowPitchMm * i, bottom = 57 + rowPitchMm * i;
    boxMm(s, k, 116, top, 160, bottom);  // answer box
    boxMm(s, k, 110, top, 116, bottom);  // number cell
  }
  for (int i = 0; i < kQuestionCount; ++i) printAt(s, k, 111, 48 + rowPitchMm * i, circledNumber(i + 1));
}

}  // namespace

void drawHeaderBox(plat::Surface& s, double k, ScoreField score) {
  const std::span<const HeaderDivider> dividers(kGeneralHeaderDividers);
  // The last divider closes the score field.
  drawHeaderBox(s, k, score == ScoreField::Shown ? dividers : dividers.first(dividers.size() - 1));
}

void drawHeaderBox(plat::Surface& s, double k, std::span<const HeaderDivider> dividers) {
  setPen(s, kHeaderEdgeWidthDots, plat::LineStyle::Solid);
  for (const EdgeLine& edge : kHeaderBoxEdges) lineMm(s, k, edge.x1Mm, edge.y1Mm, edge.x2Mm, edge.y2Mm);
  for (const HeaderDivider& divider : dividers) {
    s.setDrawWidth(divider.widthDots);
    lineMm(s, k, divider.xMm, kHeaderTopMm, divider.xMm, kHeaderBottomMm);
  }
}

void drawSheetGeneral1(plat::Surface& s, double k) { drawGeneralFrame(s, k, 19); }
void drawSheetGeneral2(plat::Surface& s, double k) { drawGeneralFrame(s, k, 16); }

}  // namespace wordlist
