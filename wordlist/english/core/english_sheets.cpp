/*
 * Implements the two English sheets as pairs of plain functions: the words routines take lines
 * from SheetLines in order, and the frame routines draw only fixed text and rules. Sheet 1's frame
 * varies only in its foot (Sheet1Foot), and sheet 2's only in where its dotted lines start.
 * englishSheet picks one of four static pairs by sheet type and answer mode.
 */
#include "wordlist/english/core/english_sheets.h"

#include "wordlist/core/word_list.h"
#include "wordlist/english/core/four_line_ruling.h"
#include "wordlist/english/core/sheet_header.h"

namespace english {
namespace {

using wordlist::kQuestionCount;

// ---- Sheet 1 ----------------------------------------------------------------------------

constexpr int kSheet1Rows = 5;
// This matches the row pitch of kWordsSheet1, so each question, circled number and ruling share
// the same row step.
constexpr double kSheet1RowPitchMm = 25;
constexpr double kSheet1RulingSpacingMm = 5;

// The question rulings of the two columns, their baselines 16 mm below the questions' tops.
constexpr RulingColumn kSheet1QuestionRulings[] = {
    {.x1Mm = 35, .x2Mm = 85, .firstBaselineMm = 63, .pitchMm = kSheet1RowPitchMm, .count = kSheet1Rows,
     .spacingMm = kSheet1RulingSpacingMm},
    {.x1Mm = 110, .x2Mm = 160, .firstBaselineMm = 63, .pitchMm = kSheet1RowPitchMm, .count = kSheet1Rows,
     .spacingMm = kSheet1RulingSpacingMm},
};
// Two practice rulings, with baselines at 198 and 198 + 27 = 225 mm, spanning 16 to 160 mm.
constexpr RulingColumn kSheet1PracticeRulings{
    .x1Mm = 16, .x2Mm = 160, .firstBaselineMm = 198, .pitchMm = 27, .count = 2, .spacingMm = kSheet1RulingSpacingMm};

// What sheet 1 has at its foot: the practice label and rulings, or the label over the answers.
struct Sheet1Foot {
  const char* label;
  double labelYMm;
  bool practiceRulings;
};
// The practice label at 179 mm stays above the first practice ruling, whose top dotted line is at
// 198 − 10 = 188 mm. The answers label at 184 mm sits above the answers, which
// printEnglishWordsSheet1Answers starts at 195 mm.
constexpr Sheet1Foot kPracticeFoot{.label = kPracticeLabel, .labelYMm = 179, .practiceRulings = true};
constexpr Sheet1Foot kAnswersFoot{.label = kAnswerCheckLabel, .labelYMm = 184, .practiceRulings = false};

void drawSheet1Frame(const plat::SheetPage& page, EnglishNameLabel name, const Sheet1Foot& foot) {
  printHeaderLabels(page, name);
  // Down the left column (odd numbers), then down the right one (even numbers).
  for (const auto& [xMm, first] : {std::pair{13.0, 1}, std::pair{88.0, 2}}) {
    for (int row = 0; row < kSheet1Rows; ++row) {
      // The left column gives 1, 3, 5, 7, 9 and the right gives 2, 4, 6, 8, 10, at y 47, 72, 97,
      // 122 and 147 mm.
      printCircledNumber(page, first + 2 * row, xMm, 47 + kSheet1RowPitchMm * row, kEighthAndTenthLarger);
    }
  }
  page.text({.sizePt = 15, .xMm = 15, .yMm = foot.labelYMm}, foot.label);
  drawEnglishHeaderBox(page);
  for (const RulingColumn& column : kSheet1QuestionRulings) drawRulingColumn(page, column);
  if (foot.practiceRulings) drawRulingColumn(page, kSheet1PracticeRulings);
}

// ---- Sheet 2 ----------------------------------------------------------------------------

constexpr double kSheet2FirstRowYMm = 48;
constexpr double kSheet2RowPitchMm = 19;
// Row 0 is at 48 mm and row 9 at 48 + 19 × 9 = 219 mm.
double sheet2RowY(int row) { return kSheet2FirstRowYMm + kSheet2RowPitchMm * row; }

void drawSheet2Frame(const plat::SheetPage& page, EnglishNameLabel name, double dottedFromXMm) {
  printHeaderLabels(page, name);
  printNumberColumn(page, 15, kSheet2FirstRowYMm, kSheet2RowPitchMm, kNinthAndTenthLarger);
  drawEnglishHeaderBox(page);
  for (int row = 0; row < kQuestionCount; ++row) {
    // The lines lie 5 mm below the row's top; for row 0 that is 53 mm.
    const double y = sheet2RowY(row) + 5;
    // The pen is reset in every row because each row switches between a solid line and a dotted
    // one.
    page.pen(3, plat::LineStyle::Solid);
    page.line(70, y, 110, y);
    page.pen(1, plat::LineStyle::Dotted);
    // Plain sheet 2 starts the dots at 120 mm; the answers version starts them at 125 mm, under
    // answers that print from 130 mm.
    page.line(dottedFromXMm, y, 160, y);
  }
}

}  // namespace

void printEnglishWordsSheet1(const plat::SheetPage& page, wordlist::SheetLines& lines) {
  wordlist::printWords(kWordsSheet1, page, lines);
}

void printEnglishWordsSheet1Answers(const plat::SheetPage& page, wordlist::SheetLines& lines) {
  printEnglishWordsSheet1(page, lines);
  page.setFontSize(15);
  // This reads ten more lines: even n goes to x 40 and odd n to x 100, with y = 195 + 7 × (n / 2),
  // so answers 1 and 2 stand at 195 mm and answers 9 and 10 at 223 mm.
  for (int n = 0; n < kQuestionCount; ++n) page.text(n % 2 == 0 ? 40 : 100, 195 + 7 * (n / 2), lines.next());
}

void drawEnglishSheet1(const plat::SheetPage& page, EnglishNameLabel name) {
  drawSheet1Frame(page, name, kPracticeFoot);
}

void drawEnglishSheet1Answers(const plat::SheetPage& page, EnglishNameLabel name) {
  drawSheet1Frame(page, name, kAnswersFoot);
}

void printEnglishWordsSheet2(const plat::SheetPage& page, wordlist::SheetLines& lines) {
  wordlist::printWords(kWordsSheet2, page, lines);
}

void printEnglishWordsSheet2Answers(const plat::SheetPage& page, wordlist::SheetLines& lines) {
  // The answer check label is printed between the header lines and the questions; printing it
  // reads no lines.
  wordlist::printHeaderLines(kWordsSheet2, page, lines);
  page.text({.sizePt = 10, .xMm = 125, .yMm = 36}, kAnswerCheckLabel);
  wordlist::printQuestions(kWordsSheet2, page, lines);
  page.setFontSize(16);
  // Each answer shares its question's row y from sheet2RowY, at x 130.
  for (int row = 0; row < kQuestionCount; ++row) page.text(130, sheet2RowY(row), lines.next());
}

void drawEnglishSheet2(const plat::SheetPage& page, EnglishNameLabel name) { drawSheet2Frame(page, name, 120); }

void drawEnglishSheet2Answers(const plat::SheetPage& page, EnglishNameLabel name) {
  drawSheet2Frame(page, name, 125);
}

// The pairs are static constexpr, so the returned reference outlives the call.
const EnglishSheet& englishSheet(EnglishSheetType type, EnglishAnswerMode answers) {
  static constexpr EnglishSheet kSheet1{.words = printEnglishWordsSheet1, .frame = drawEnglishSheet1};
  static constexpr EnglishSheet kSheet1Answers{
      .words = printEnglishWordsSheet1Answers, .frame = drawEnglishSheet1Answers};
  static constexpr EnglishSheet kSheet2{.words = printEnglishWordsSheet2, .frame = drawEnglishSheet2};
  static constexpr EnglishSheet kSheet2Answers{
      .words = printEnglishWordsSheet2Answers, .frame = drawEnglishSheet2Answers};
  // An answer mode that belongs to the other sheet gives the plain sheet: for example, Sheet1 with
  // Right returns kSheet1, and Sheet2 with Bottom returns kSheet2.
  if (type == EnglishSheetType::Sheet1) return answers == EnglishAnswerMode::Bottom ? kSheet1Answers : kSheet1;
  return answers == EnglishAnswerMode::Right ? kSheet2Answers : kSheet2;
}

}  // namespace english
