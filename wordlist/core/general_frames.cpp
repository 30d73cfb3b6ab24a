#include "wordlist/core/general_frames.h"

#include "wordlist/core/sheet_drawing.h"
#include "wordlist/core/word_list.h"

namespace wordlist {
namespace {

// In the order they are drawn; the last one closes the score field.
constexpr RuleMm kHeaderBoxLines[] = {
    {.x1Mm = 15, .y1Mm = 15, .x2Mm = 160, .y2Mm = 15, .widthDots = 6},   // top edge
    {.x1Mm = 15, .y1Mm = 15, .x2Mm = 15, .y2Mm = 33, .widthDots = 6},    // left edge
    {.x1Mm = 15, .y1Mm = 33, .x2Mm = 160, .y2Mm = 33, .widthDots = 6},   // bottom edge
    {.x1Mm = 160, .y1Mm = 15, .x2Mm = 160, .y2Mm = 33, .widthDots = 6},  // right edge
    {.x1Mm = 79, .y1Mm = 15, .x2Mm = 79, .y2Mm = 33, .widthDots = 6},    // end of the title area
    {.x1Mm = 85, .y1Mm = 15, .x2Mm = 85, .y2Mm = 33, .widthDots = 3},    // end of the name label
    {.x1Mm = 143, .y1Mm = 15, .x2Mm = 143, .y2Mm = 33, .widthDots = 3},  // end of the name field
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
  const std::span<const RuleMm> lines(kHeaderBoxLines);
  drawRules(s, k, score == ScoreField::Shown ? lines : lines.first(lines.size() - 1));
}

void drawSheetGeneral1(plat::Surface& s, double k) { drawGeneralFrame(s, k, 19); }
void drawSheetGeneral2(plat::Surface& s, double k) { drawGeneralFrame(s, k, 16); }

}  // namespace wordlist
