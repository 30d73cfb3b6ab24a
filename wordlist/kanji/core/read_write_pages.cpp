/*
 * Draws the read-and-write practice pages. Each public entry passes its band's constant
 * ReadWritePage to drawReadWritePage. That function prints the title, the three instructions, the
 * name label, the reading brackets and the circled numbers, then draws a header box without a
 * score field, then the dotted square strips. Unlike the practice-squares pages, the squares use
 * this page's own SquareColumns, which cover only the right part of the page from x1 to x2.
 */
#include "wordlist/kanji/core/read_write_pages.h"

#include <array>

#include "wordlist/core/general_frames.h"
#include "wordlist/core/word_list.h"
#include "wordlist/kanji/core/grade_labels.h"
#include "wordlist/kanji/core/square_strips.h"

namespace kanji {
namespace {

// One band's text and square layout; the bracket and number rows are fixed at the 19 mm pitch for
// all three bands.
struct ReadWritePage {
  KanjiGradeBand band;  // gives the name label
  Label title;
  std::array<Label, 3> instructions;
  SquareColumns squares;
  StripRun squareRows;
};

// Squares for lower run 78 to 162, with dividers at 99, 120 and 141, giving four 21 mm squares per
// strip. Eight strips at a 23 mm pitch end at 46 + 161 + 21 = 228.
constexpr ReadWritePage kLower{
    .band = KanjiGradeBand::Lower,
    .title = {"かんじれんしゅう", {.sizePt = 19, .xMm = 18, .yMm = 17}},
    .instructions = {{{"▽かんじをおぼえましょう", {.sizePt = 12, .xMm = 18, .yMm = 26}},
                      {"▽よみがなを　かきましょう。", {.sizePt = 12, .xMm = 15, .yMm = 35}},
                      {"▽かんじれんしゅうを　しましょう。", {.sizePt = 12, .xMm = 80, .yMm = 35}}}},
    .squares = {.x1Mm = 78, .x2Mm = 162, .firstDividerXMm = 99, .dividerPitchMm = 21, .dividers = 3},
    .squareRows = {.firstTopMm = 46, .pitchMm = 23, .strips = 8, .heightMm = 21}};
// Dividers at 88, 106, 124 and 142 split 70 to 160 into five 18 mm squares. Nine strips at a 21 mm
// pitch end at 42 + 168 + 18 = 228.
constexpr ReadWritePage kMiddle{
    .band = KanjiGradeBand::Middle,
    .title = {"漢字れんしゅう", {.sizePt = 19, .xMm = 20, .yMm = 17}},
    .instructions = {{{"▽漢字をおぼえましょう", {.sizePt = 13, .xMm = 18, .yMm = 26}},
                      {"▽読みがなを書きましょう。", {.sizePt = 13, .xMm = 15, .yMm = 35}},
                      {"▽漢字れんしゅうをしましょう。", {.sizePt = 13, .xMm = 80, .yMm = 35}}}},
    .squares = {.x1Mm = 70, .x2Mm = 160, .firstDividerXMm = 88, .dividerPitchMm = 18, .dividers = 4},
    .squareRows = {.firstTopMm = 42, .pitchMm = 21, .strips = 9, .heightMm = 18}};
// Dividers at 96, 112, 128 and 144 split 80 to 160 into five 16 mm squares. Ten strips start at 45
// with an 18 mm pitch.
constexpr ReadWritePage kUpper{
    .band = KanjiGradeBand::Upper,
    .title = {"漢字練習", {.sizePt = 19, .xMm = 20, .yMm = 17}},
    .instructions = {{{"▽漢字をおぼえましょう", {.sizePt = 13, .xMm = 18, .yMm = 26}},
                      {"▽読みがなを書きましょう。", {.sizePt = 13, .xMm = 15, .yMm = 35}},
                      {"▽漢字練習をしましょう。", {.sizePt = 13, .xMm = 80, .yMm = 35}}}},
    .squares = {.x1Mm = 80, .x2Mm = 160, .firstDividerXMm = 96, .dividerPitchMm = 16, .dividers = 4},
    .squareRows = {.firstTopMm = 45, .pitchMm = 18, .strips = 10, .heightMm = 16}};

// The reading of row i is written between its brackets, just past the answer word.
void printReadingBrackets(const plat::SheetPage& page) {
  // The size is set once, and both brackets of every row print at 14 pt. Row ⑩'s pair sits at y 40
  // + 171 = 211.
  page.setFontSize(14);
  for (int i = 0; i < wordlist::kQuestionCount; ++i) {
    page.text(17, 40 + 19 * i, "（");
    page.text(60, 40 + 19 * i, "）");
  }
}

void drawReadWritePage(const ReadWritePage& practice, const plat::SheetPage& page) {
  // Passes the single title as a one-element span, so the same printLabels serves one label or an
  // array.
  printLabels(page, {&practice.title, 1});
  printLabels(page, practice.instructions);
  printLabels(page, nameLabel(practice.band));
  printReadingBrackets(page);
  printNumbers(page, kNineteenMillimetreRows);
  // ScoreField::None omits the score field, which matches the page having no score label printed
  // above.
  wordlist::drawHeaderBox(page, wordlist::ScoreField::None);
  // drawSquareStrips sets width 1, dotted, itself, so no pen needs to be set before it.
  drawSquareStrips(page, practice.squares, practice.squareRows);
}

}  // namespace

void drawReadWritePracticeLower(const plat::SheetPage& page) { drawReadWritePage(kLower, page); }
void drawReadWritePracticeMiddle(const plat::SheetPage& page) { drawReadWritePage(kMiddle, page); }
void drawReadWritePracticeUpper(const plat::SheetPage& page) { drawReadWritePage(kUpper, page); }

}  // namespace kanji
