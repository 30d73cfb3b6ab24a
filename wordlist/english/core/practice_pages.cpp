/*
 * Builds the two extra English pages. drawFourLinePracticePage draws the page column of rulings
 * and nothing else. printEnglishPracticeSheet draws the header pieces from sheet_header, then ten
 * numbers, boxes and rulings that all step down by the same 19 mm row pitch. Last, it reads the
 * next ten lines from `lines`, which advances the shared working copy. Because all four parts use
 * kRowPitchMm, changing that pitch moves the numbers, boxes, rulings and text together.
 */
#include "wordlist/english/core/practice_pages.h"

#include "wordlist/core/word_list.h"
#include "wordlist/english/core/four_line_ruling.h"
#include "wordlist/english/core/sheet_header.h"

namespace english {
namespace {

constexpr double kPracticeRulingSpacingMm = 4;

// The baselines fall at 26, 48, … up to 26 + 9 × 22 = 224.
constexpr RulingColumn kPracticePageRulings{
    .x1Mm = 15, .x2Mm = 160, .firstBaselineMm = 26, .pitchMm = 22, .count = 10, .spacingMm = kPracticeRulingSpacingMm};

constexpr double kRowPitchMm = 19;
// Each ruling's top and bottom lines are level with the box beside it.
constexpr RulingColumn kPracticeSheetRulings{.x1Mm = 120, .x2Mm = 160, .firstBaselineMm = 53, .pitchMm = kRowPitchMm,
                                             .count = wordlist::kQuestionCount, .spacingMm = kPracticeRulingSpacingMm};

// A katakana middle dot, two ideographic blanks, an ASCII blank and a middle dot.
constexpr const char* kDots = "・　　 ・";

}  // namespace

void drawFourLinePracticePage(const plat::SheetPage& page) { drawRulingColumn(page, kPracticePageRulings); }

void printEnglishPracticeSheet(const plat::SheetPage& page, wordlist::SheetLines& lines, EnglishNameLabel name) {
  printDateLine(page);
  page.text({.sizePt = 12, .xMm = 70, .yMm = 19}, kDots);
  page.pen(3, plat::LineStyle::Solid);
  page.line(145, 14, 160, 14);
  page.pen(5, plat::LineStyle::Solid);
  page.line(15, 26, 60, 26);
  page.line(90, 26, 160, 26);
  page.text({.sizePt = 12, .xMm = 90, .yMm = 18}, nameLabelText(name));
  page.text({.sizePt = 13, .xMm = 15, .yMm = 30}, kPracticeLabel);
  // Number n goes at y 49 + 19(n − 1), with ⑨ and ⑩ at 15 pt.
  printNumberColumn(page, 13, 49, kRowPitchMm, kNinthAndTenthLarger);
  page.pen(3, plat::LineStyle::Solid);
  for (int i = 0; i < wordlist::kQuestionCount; ++i) page.box(70, 45 + kRowPitchMm * i, 110, 57 + kRowPitchMm * i);
  drawRulingColumn(page, kPracticeSheetRulings);
  page.setFontSize(18);
  // Each next() consumes one line, so these ten calls take the ten lines that follow whatever the
  // caller read before.
  for (int i = 0; i < wordlist::kQuestionCount; ++i) page.text(22, 48 + kRowPitchMm * i, lines.next());
}

}  // namespace english
