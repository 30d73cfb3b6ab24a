/*
 * Draws the three two-column grade frames. Each public entry passes its band's constant
 * TwoColumnFrame to drawTwoColumnFrame. That function prints the name and score labels, then
 * numbers ① to ⑤ and ⑥ to ⑩ as two blocks, then the optional instruction. After the text it draws
 * the header box, ten solid width-3 answer boxes and the band's dotted practice strips. The strips
 * come last, so the pen is left at width 1, dotted.
 */
#include "wordlist/kanji/core/two_column_frames.h"

#include <optional>

#include "wordlist/core/general_frames.h"
#include "wordlist/kanji/core/grade_labels.h"
#include "wordlist/kanji/core/square_strips.h"

namespace kanji {
namespace {

// Two blocks of this many rows make up the ten questions: ① to ⑤ on the left and ⑥ to ⑩ on the
// right.
constexpr int kRowsPerBlock = 5;

struct TwoColumnFrame {
  KanjiGradeBand band;  // gives the labels and the squares of the strips
  // y of ① and ⑥. Later numbers step by rowPitchMm, so lower gives 47, 74, 101, 128 and 155.
  double numbersFirstYMm;
  double rowPitchMm;
  NumberSizes numberSizes;
  std::optional<Label> instruction;  // above the strips
  double leftBoxXMm;   // the left block's boxes run from here to x 85,
  double rightBoxXMm;  // the right block's from here to x 160
  double boxTopMm;     // row j: from boxTopMm + pitch × j
  double boxBottomMm;  //        to boxBottomMm + pitch × j
  // Lower: 184 + 23 + 21 = 228. Middle: 189 + 21 + 18 = 228. Upper: 179 + 17 × 2 + 15 = 228.
  StripRun strips;     // the last strip ends at y 228
};

// Lower boxes are 18 mm high. Row 5 runs from 53 + 27 × 4 = 161 to 179, above the strips that
// start at 184.
const TwoColumnFrame kLower2{.band = KanjiGradeBand::Lower,
                             .numbersFirstYMm = 47,
                             .rowPitchMm = 27,
                             .numberSizes = NumberSizes::AllFifteen,
                             .instruction = std::nullopt,
                             .leftBoxXMm = 30,
                             .rightBoxXMm = 105,
                             .boxTopMm = 53,
                             .boxBottomMm = 71,
                             .strips = {.firstTopMm = 184, .pitchMm = 23, .strips = 2, .heightMm = 21}};
// The instruction at y 182 sits above the first strip at 189.
const TwoColumnFrame kMiddle2{.band = KanjiGradeBand::Middle,
                              .numbersFirstYMm = 47,
                              .rowPitchMm = 26,
                              .numberSizes = NumberSizes::AllFifteen,
                              .instruction = Label{"▽漢字れんしゅうをしましょう。", {.sizePt = 15, .xMm = 15, .yMm = 182}},
                              .leftBoxXMm = 35,
                              .rightBoxXMm = 110,
                              .boxTopMm = 53,
                              .boxBottomMm = 71,
                              .strips = {.firstTopMm = 189, .pitchMm = 21, .strips = 2, .heightMm = 18}};
// Rows are 16 mm boxes at a 25 mm pitch. Three shorter strips at a 17 mm pitch fit below the
// instruction at 172.
const TwoColumnFrame kUpper2{.band = KanjiGradeBand::Upper,
                             .numbersFirstYMm = 46,
                             .rowPitchMm = 25,
                             .numberSizes = NumberSizes::LargerNineAndTen,
                             .instruction = Label{"▽漢字練習をしましょう。", {.sizePt = 15, .xMm = 15, .yMm = 172}},
                             .leftBoxXMm = 35,
                             .rightBoxXMm = 110,
                             .boxTopMm = 52,
                             .boxBottomMm = 68,
                             .strips = {.firstTopMm = 179, .pitchMm = 17, .strips = 3, .heightMm = 15}};

// Draws with whatever pen is current; drawTwoColumnFrame sets width 3, solid, before both calls.
void drawAnswerBlock(const plat::SheetPage& page, const TwoColumnFrame& frame, double x1Mm, double x2Mm) {
  for (int j = 0; j < kRowsPerBlock; ++j) {
    page.box(x1Mm, frame.boxTopMm + frame.rowPitchMm * j, x2Mm, frame.boxBottomMm + frame.rowPitchMm * j);
  }
}

void drawTwoColumnFrame(const TwoColumnFrame& frame, const plat::SheetPage& page) {
  printLabels(page, nameLabel(frame.band));
  printLabels(page, scoreLabel(frame.band));
  // Each pair gives a block's first number and its x: ① at 13, ⑥ at 88. Both blocks share the same
  // y values.
  for (const auto& [first, xMm] : {std::pair{1, 13.0}, std::pair{6, 88.0}}) {
    printNumbers(page, {.first = first, .count = kRowsPerBlock, .xMm = xMm, .firstYMm = frame.numbersFirstYMm,
                        .pitchMm = frame.rowPitchMm, .sizes = frame.numberSizes});
  }
  // Dereferences the optional only when it holds a label, so Lower2 prints no instruction.
  if (frame.instruction) printLabels(page, {&*frame.instruction, 1});
  wordlist::drawHeaderBox(page);
  page.pen(3, plat::LineStyle::Solid);
  drawAnswerBlock(page, frame, frame.leftBoxXMm, 85);
  drawAnswerBlock(page, frame, frame.rightBoxXMm, 160);
  // Uses the band's shared columns, so these strips match that band's practice-squares page across
  // the width.
  drawSquareStrips(page, bandSquares(frame.band), frame.strips);
}

}  // namespace

void drawSheetLower2(const plat::SheetPage& page) { drawTwoColumnFrame(kLower2, page); }
void drawSheetMiddle2(const plat::SheetPage& page) { drawTwoColumnFrame(kMiddle2, page); }
void drawSheetUpper2(const plat::SheetPage& page) { drawTwoColumnFrame(kUpper2, page); }

}  // namespace kanji
