#include "wordlist/kanji/core/two_test_frame.h"

#include "wordlist/core/sheet_drawing.h"
#include "wordlist/core/word_list.h"
#include "wordlist/kanji/core/grade_labels.h"

namespace kanji {
namespace {

// The header box: its name-label cell lies at x 96 to 102, between the title area and the
// name field, and a second score field takes its start.
constexpr wordlist::RuleMm kHeaderLines[] = {
    {.x1Mm = 15, .y1Mm = 15, .x2Mm = 160, .y2Mm = 15, .widthDots = 6},   // top edge
    {.x1Mm = 15, .y1Mm = 15, .x2Mm = 15, .y2Mm = 33, .widthDots = 6},    // left edge
    {.x1Mm = 15, .y1Mm = 33, .x2Mm = 160, .y2Mm = 33, .widthDots = 6},   // bottom edge
    {.x1Mm = 160, .y1Mm = 15, .x2Mm = 160, .y2Mm = 33, .widthDots = 6},  // right edge
    {.x1Mm = 32, .y1Mm = 15, .x2Mm = 32, .y2Mm = 33, .widthDots = 6},    // end of the second test's score field
    {.x1Mm = 96, .y1Mm = 15, .x2Mm = 96, .y2Mm = 33, .widthDots = 6},    // end of the title area
    {.x1Mm = 143, .y1Mm = 15, .x2Mm = 143, .y2Mm = 33, .widthDots = 6},  // end of the name field
    {.x1Mm = 102, .y1Mm = 15, .x2Mm = 102, .y2Mm = 33, .widthDots = 3},  // end of the name-label cell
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

void drawTestBoxes(plat::Surface& s, double k, double x1Mm, double x2Mm) {
  for (int i = 0; i < wordlist::kQuestionCount; ++i) {
    wordlist::boxMm(s, k, x1Mm, 42 + kRowPitchMm * i, x2Mm, 57 + kRowPitchMm * i);
  }
}

}  // namespace

void drawSheetTwoTests(plat::Surface& s, double k) {
  printLabels(s, k, kLabels);
  printNumbers(s, k, {.xMm = 53, .firstYMm = 47, .pitchMm = kRowPitchMm});
  printLabels(s, k, kHeadingsAndInstruction);
  wordlist::drawRules(s, k, kHeaderLines);
  wordlist::setPen(s, 1, plat::LineStyle::Dotted);
  wordlist::lineMm(s, k, 122, 42, 122, 229);  // the fold line, a millimetre past the last row
  drawTestBoxes(s, k, 15, 50);                 // the second test's
  wordlist::setPen(s, 5, plat::LineStyle::Solid);
  drawTestBoxes(s, k, 125, 160);  // the first test's
}

}  // namespace kanji
