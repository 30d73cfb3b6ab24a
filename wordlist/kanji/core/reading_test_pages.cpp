#include "wordlist/kanji/core/reading_test_pages.h"

#include "wordlist/core/general_frames.h"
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
void printInstruction(const plat::SheetPage& page, const Label& instruction) {
  page.setFontSize(instruction.place.sizePt);
  page.textWithin(instruction.place.xMm, instruction.place.yMm, instruction.text,
                  wordlist::kTitleAreaEndMm - kInstructionGapMm);
}

void drawReadingTestPage(const ReadingTestPage& test, const plat::SheetPage& page) {
  printLabels(page, std::span(&test.title, 1));
  printInstruction(page, test.instruction);
  printLabels(page, nameLabel(test.band));
  printLabels(page, scoreLabel(test.band));
  printNumbers(page, kNineteenMillimetreRows);
  wordlist::drawHeaderBox(page);
  page.pen(3, plat::LineStyle::Solid);
  for (int i = 0; i < wordlist::kQuestionCount; ++i) page.box(85, 42 + 19 * i, 160, 57 + 19 * i);
}

}  // namespace

void drawReadingTestLower(const plat::SheetPage& page) { drawReadingTestPage(kLower, page); }
void drawReadingTestMiddle(const plat::SheetPage& page) { drawReadingTestPage(kMiddle, page); }
void drawReadingTestUpper(const plat::SheetPage& page) { drawReadingTestPage(kUpper, page); }

}  // namespace kanji
