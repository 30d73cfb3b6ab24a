#include "wordlist/english/core/practice_pages.h"

#include "wordlist/core/sheet_drawing.h"
#include "wordlist/core/word_list.h"
#include "wordlist/english/core/four_line_ruling.h"
#include "wordlist/english/core/sheet_header.h"

namespace english {
namespace {

constexpr double kPracticeRulingSpacingMm = 4;

constexpr RulingColumn kPracticePageRulings{
    .x1Mm = 15, .x2Mm = 160, .firstBaselineMm = 26, .pitchMm = 22, .count = 10, .spacingMm = kPracticeRulingSpacingMm};

constexpr double kRowPitchMm = 19;
// Each ruling's top and bottom lines are level with the box beside it.
constexpr RulingColumn kPracticeSheetRulings{.x1Mm = 120, .x2Mm = 160, .firstBaselineMm = 53, .pitchMm = kRowPitchMm,
                                             .count = wordlist::kQuestionCount, .spacingMm = kPracticeRulingSpacingMm};

// A katakana middle dot, two ideographic blanks, an ASCII blank and a middle dot.
constexpr const char* kDots = "・　　 ・";

}  // namespace

void drawFourLinePracticePage(plat::Surface& s, double k) { drawRulingColumn(s, k, kPracticePageRulings); }

void printEnglishPracticeSheet(plat::Surface& s, wordlist::SheetLines& lines, double k, EnglishNameLabel name) {
  printDateLine(s, k);
  wordlist::printAt(s, k, 12, 70, 19, kDots);
  wordlist::setPen(s, 3, plat::LineStyle::Solid);
  wordlist::lineMm(s, k, 145, 14, 160, 14);
  wordlist::setPen(s, 5, plat::LineStyle::Solid);
  wordlist::lineMm(s, k, 15, 26, 60, 26);
  wordlist::lineMm(s, k, 90, 26, 160, 26);
  wordlist::printAt(s, k, 12, 90, 18, nameLabelText(name));
  wordlist::printAt(s, k, 13, 15, 30, kPracticeLabel);
  printNumberColumn(s, k, 13, 49, kRowPitchMm, kNinthAndTenthLarger);
  wordlist::setPen(s, 3, plat::LineStyle::Solid);
  for (int i = 0; i < wordlist::kQuestionCount; ++i) wordlist::boxMm(s, k, 70, 45 + kRowPitchMm * i, 110, 57 + kRowPitchMm * i);
  drawRulingColumn(s, k, kPracticeSheetRulings);
  s.setFontSize(18 * k);
  for (int i = 0; i < wordlist::kQuestionCount; ++i) wordlist::printAt(s, k, 22, 48 + kRowPitchMm * i, lines.next());
}

}  // namespace english
