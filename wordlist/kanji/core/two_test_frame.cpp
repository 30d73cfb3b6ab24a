#include "wordlist/kanji/core/two_test_frame.h"

#include "wordlist/core/general_frames.h"
#include "wordlist/core/word_list.h"
#include "wordlist/kanji/core/grade_labels.h"

namespace kanji {
namespace {

// The header box's dividers: its name-label cell lies at x 96 to 102, between the title area
// and the name field, and a second score field takes its start.
constexpr wordlist::HeaderDivider kHeaderDividers[] = {
    {.xMm = 32, .widthDots = 6},   // end of the second test's score field
    {.xMm = 96, .widthDots = 6},   // end of the title area
    {.xMm = 143, .widthDots = 6},  // end of the name field
    {.xMm = 102, .widthDots = 3},  // end of the name-label cell
};

constexpr Label kLabels[] = {
    {"前", {.sizePt = 12, .xMm = 97, .yMm = 18}},
    {"名", {.sizePt = 12, .xMm = 97, .yMm = 26}},
    {"点", {.sizePt = 12, .xMm = 27, .yMm = 16}},   // the second test's score
    {"点 ", {.sizePt = 12, .xMm = 155, .yMm = 16}},  // the first test's score
};
constexpr Label kHeadingsAndInstruction[] = {
    {"〈二回目のテスト〉", {.sizePt = 10, .xMm = 15, .yMm = 36}},
    {"〈一回目のテスト〉", {.sizePt = 10, .xMm = 125, .yMm = 36}},
    {"▽二回目のテストは、点線で折りましょう→", {.sizePt = 9, .xMm = 53, .yMm = 226}},
};

constexpr double kRowPitchMm = 19;

void drawTestBoxes(const plat::SheetPage& page, double x1Mm, double x2Mm) {
  for (int i = 0; i < wordlist::kQuestionCount; ++i) page.box(x1Mm, 42 + kRowPitchMm * i, x2Mm, 57 + kRowPitchMm * i);
}

}  // namespace

void drawSheetTwoTests(const plat::SheetPage& page) {
  printLabels(page, kLabels);
  printNumbers(page, {.xMm = 53, .firstYMm = 47, .pitchMm = kRowPitchMm});
  printLabels(page, kHeadingsAndInstruction);
  wordlist::drawHeaderBox(page, kHeaderDividers);
  page.pen(1, plat::LineStyle::Dotted);
  page.line(122, 42, 122, 229);  // the fold line, a millimetre past the last row
  drawTestBoxes(page, 15, 50);    // the second test's
  page.pen(5, plat::LineStyle::Solid);
  drawTestBoxes(page, 125, 160);  // the first test's
}

}  // namespace kanji
