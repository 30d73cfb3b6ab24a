/*
 * Draws the three one-column grade frames. Each public entry passes its band's constant
 * OneColumnFrame to drawOneColumnFrame. That function prints the band's name and score labels, the
 * circled numbers and the retry note, then draws the header box and two passes of row boxes. Solid
 * width-5 answer boxes are drawn first, then dotted width-1 retry boxes. The pen is therefore left
 * at width 1, dotted, for the caller.
 */
#include "wordlist/kanji/core/one_column_frames.h"

#include <vector>

#include "wordlist/core/general_frames.h"
#include "wordlist/core/word_list.h"
#include "wordlist/kanji/core/grade_labels.h"

namespace kanji {
namespace {

// Holds only what differs between bands; the box x positions, the 19 mm row pitch and the pen
// settings are fixed in drawOneColumnFrame.
struct OneColumnFrame {
  KanjiGradeBand band;     // gives the name and score labels
  std::vector<Label> note;  // the retry note, at 9 pt
  // With the fixed 19 mm pitch, row ⑩ (i = 9) of the lower frame runs from 41 + 171 = 212 to 58 +
  // 171 = 229, one millimetre below the other bands' 228.
  double boxTopMm;          // row i: from boxTopMm + 19i
  double boxBottomMm;       //        to boxBottomMm + 19i
};

// Lower boxes are 17 mm high (41 to 58); middle and upper boxes are 15 mm (42 to 57).
const OneColumnFrame kLower1{
    .band = KanjiGradeBand::Lower,
    .note = {{"▽もういちど", {.sizePt = 9, .xMm = 125, .yMm = 34}},
             {"れんしゅうしよう。", {.sizePt = 9, .xMm = 132, .yMm = 37}}},
    .boxTopMm = 41,
    .boxBottomMm = 58};
const OneColumnFrame kMiddle1{
    .band = KanjiGradeBand::Middle,
    .note = {{"▽もう一度", {.sizePt = 9, .xMm = 125, .yMm = 34}},
             {"れんしゅうしよう。", {.sizePt = 9, .xMm = 132, .yMm = 37}}},
    .boxTopMm = 42,
    .boxBottomMm = 57};
const OneColumnFrame kUpper1{.band = KanjiGradeBand::Upper,
                             .note = {{"▽もう一度練習しよう。", {.sizePt = 9, .xMm = 125, .yMm = 36}}},
                             .boxTopMm = 42,
                             .boxBottomMm = 57};

// The print order is labels, numbers, then note, and the recorded texts must follow it because the
// tests read them by index.
void drawOneColumnFrame(const OneColumnFrame& frame, const plat::SheetPage& page) {
  printLabels(page, nameLabel(frame.band));
  printLabels(page, scoreLabel(frame.band));
  printNumbers(page, kNineteenMillimetreRows);
  printLabels(page, frame.note);
  wordlist::drawHeaderBox(page);
  // The answer boxes need width 5, solid, set here; the header box is drawn before this so it does
  // not inherit that pen.
  page.pen(5, plat::LineStyle::Solid);
  for (int i = 0; i < wordlist::kQuestionCount; ++i) {
    page.box(85, frame.boxTopMm + 19 * i, 120, frame.boxBottomMm + 19 * i);  // answer box
  }
  // Switching to width 1, dotted, for the retry boxes is also the pen state the function leaves
  // behind.
  page.pen(1, plat::LineStyle::Dotted);
  for (int i = 0; i < wordlist::kQuestionCount; ++i) {
    page.box(125, frame.boxTopMm + 19 * i, 160, frame.boxBottomMm + 19 * i);  // retry box
  }
}

}  // namespace

void drawSheetLower1(const plat::SheetPage& page) { drawOneColumnFrame(kLower1, page); }
void drawSheetMiddle1(const plat::SheetPage& page) { drawOneColumnFrame(kMiddle1, page); }
void drawSheetUpper1(const plat::SheetPage& page) { drawOneColumnFrame(kUpper1, page); }

}  // namespace kanji
