#include "wordlist/kanji/core/reading_test_pages.h"

#include "platform/print/lines_within.h"
#include "wordlist/core/general_frames.h"
#include "wordlist/core/sheet_drawing.h"
#include "wordlist/core/word_list.h"
#include "wordlist/kanji/core/grade_labels.h"

namespace kanji {
namespace {

struct ReadingTestPage {
  KanjiGradeBand band;  // gives the name and score labels
  Label title;
  Label instruction;
};

constexpr ReadingTestPage kLower{
    .band = KanjiGradeBand::Lower,
    .title = {"かんじのよみテスト", {.sizePt = 19, .xMm = 18, .yMm = 17}},
    .instruction = {"かんじの　よみを　かきましょう", {.sizePt = 12, .xMm = 18, .yMm = 26}}};
constexpr ReadingTestPage kMiddle{
    .band = KanjiGradeBand::Middle,
    .title = {"漢字の読みテスト", {.sizePt = 19, .xMm = 20, .yMm = 17}},
    .instruction = {"▽漢字の読みを書きましょう", {.sizePt = 13, .xMm = 18, .yMm = 26}}};
constexpr ReadingTestPage kUpper{
    .band = KanjiGradeBand::Upper,
    .title = {"漢字の読みテスト", {.sizePt = 19, .xMm = 20, .yMm = 17}},
    .instruction = {"▽漢字の読みを書きましょう", {.sizePt = 13, .xMm = 18, .yMm = 26}}};

// The instruction keeps this far left of the title area's end, clear of its wide divider.
constexpr double kInstructionGapMm = 1;

// An instruction that would run past the title area into the name label (the lower grades',
// in kana with blanks between its words) prints condensed just enough to end inside the area;
// one that ends inside prints as it is.
void printInstruction(plat::Surface& s, double k, const Label& instruction) {
  s.setFontSize(instruction.place.sizePt * k);
  s.setCurrentX(instruction.place.xMm * k);
  s.setCurrentY(instruction.place.yMm * k);
  plat::printWithin(s, {instruction.text}, (wordlist::kTitleAreaEndMm - kInstructionGapMm) * k);
}

void drawReadingTestPage(const ReadingTestPage& page, plat::Surface& s, double k) {
  printLabels(s, k, std::span(&page.title, 1));
  printInstruction(s, k, page.instruction);
  printLabels(s, k, nameLabel(page.band));
  printLabels(s, k, scoreLabel(page.band));
  printNumbers(s, k, kNineteenMillimetreRows);
  wordlist::drawHeaderBox(s, k);
  wordlist::setPen(s, 3, plat::LineStyle::Solid);
  for (int i = 0; i < wordlist::kQuestionCount; ++i) wordlist::boxMm(s, k, 85, 42 + 19 * i, 160, 57 + 19 * i);
}

}  // namespace

void drawReadingTestLower(plat::Surface& s, double k) { drawReadingTestPage(kLower, s, k); }
void drawReadingTestMiddle(plat::Surface& s, double k) { drawReadingTestPage(kMiddle, s, k); }
void drawReadingTestUpper(plat::Surface& s, double k) { drawReadingTestPage(kUpper, s, k); }

}  // namespace kanji
