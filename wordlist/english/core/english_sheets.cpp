#include "wordlist/english/core/english_sheets.h"

#include "wordlist/core/sheet_drawing.h"
#include "wordlist/core/word_list.h"
#include "wordlist/english/core/four_line_ruling.h"
#include "wordlist/english/core/sheet_header.h"

namespace english {
namespace {

using wordlist::kQuestionCount;

// ---- Sheet 1 ----------------------------------------------------------------------------

constexpr int kSheet1Rows = 5;
constexpr double kSheet1RowPitchMm = 25;
constexpr double kSheet1RulingSpacingMm = 5;

// The question rulings of the two columns, their baselines 16 mm below the questions' tops.
constexpr RulingColumn kSheet1QuestionRulings[] = {
    {.x1Mm = 35, .x2Mm = 85, .firstBaselineMm = 63, .pitchMm = kSheet1RowPitchMm, .count = kSheet1Rows,
     .spacingMm = kSheet1RulingSpacingMm},
    {.x1Mm = 110, .x2Mm = 160, .firstBaselineMm = 63, .pitchMm = kSheet1RowPitchMm, .count = kSheet1Rows,
     .spacingMm = kSheet1RulingSpacingMm},
};
constexpr RulingColumn kSheet1PracticeRulings{
    .x1Mm = 16, .x2Mm = 160, .firstBaselineMm = 198, .pitchMm = 27, .count = 2, .spacingMm = kSheet1RulingSpacingMm};

// What sheet 1 has at its foot: the practice label and rulings, or the label over the answers.
struct Sheet1Foot {
  const char* label;
  double labelYMm;
  bool practiceRulings;
};
constexpr Sheet1Foot kPracticeFoot{.label = kPracticeLabel, .labelYMm = 179, .practiceRulings = true};
constexpr Sheet1Foot kAnswersFoot{.label = kAnswerCheckLabel, .labelYMm = 184, .practiceRulings = false};

void drawSheet1Frame(plat::Surface& s, double k, EnglishNameLabel name, const Sheet1Foot& foot) {
  printHeaderLabels(s, k, name);
  // Down the left column (odd numbers), then down the right one (even numbers).
  for (const auto& [xMm, first] : {std::pair{13.0, 1}, std::pair{88.0, 2}}) {
    for (int row = 0; row < kSheet1Rows; ++row) {
      printCircledNumber(s, k, first + 2 * row, xMm, 47 + kSheet1RowPitchMm * row, kEighthAndTenthLarger);
    }
  }
  wordlist::printAt(s, k, 15, 15, foot.labelYMm, foot.label);
  drawEnglishHeaderBox(s, k);
  for (const RulingColumn& column : kSheet1QuestionRulings) drawRulingColumn(s, k, column);
  if (foot.practiceRulings) drawRulingColumn(s, k, kSheet1PracticeRulings);
}

// ---- Sheet 2 ----------------------------------------------------------------------------

constexpr double kSheet2FirstRowYMm = 48;
constexpr double kSheet2RowPitchMm = 19;
double sheet2RowY(int row) { return kSheet2FirstRowYMm + kSheet2RowPitchMm * row; }

void drawSheet2Frame(plat::Surface& s, double k, EnglishNameLabel name, double dottedFromXMm) {
  printHeaderLabels(s, k, name);
  printNumberColumn(s, k, 15, kSheet2FirstRowYMm, kSheet2RowPitchMm, kNinthAndTenthLarger);
  drawEnglishHeaderBox(s, k);
  for (int row = 0; row < kQuestionCount; ++row) {
    const double y = sheet2RowY(row) + 5;
    wordlist::setPen(s, 3, plat::LineStyle::Solid);
    wordlist::lineMm(s, k, 70, y, 110, y);
    wordlist::setPen(s, 1, plat::LineStyle::Dotted);
    wordlist::lineMm(s, k, dottedFromXMm, y, 160, y);
  }
}

}  // namespace

void printEnglishWordsSheet1(plat::Surface& s, wordlist::SheetLines& lines, double k) {
  wordlist::printWords(kWordsSheet1, s, lines, k);
}

void printEnglishWordsSheet1Answers(plat::Surface& s, wordlist::SheetLines& lines, double k) {
  printEnglishWordsSheet1(s, lines, k);
  s.setFontSize(15 * k);
  for (int n = 0; n < kQuestionCount; ++n) wordlist::printAt(s, k, n % 2 == 0 ? 40 : 100, 195 + 7 * (n / 2), lines.next());
}

void drawEnglishSheet1(plat::Surface& s, double k, EnglishNameLabel name) { drawSheet1Frame(s, k, name, kPracticeFoot); }

void drawEnglishSheet1Answers(plat::Surface& s, double k, EnglishNameLabel name) {
  drawSheet1Frame(s, k, name, kAnswersFoot);
}

void printEnglishWordsSheet2(plat::Surface& s, wordlist::SheetLines& lines, double k) {
  wordlist::printWords(kWordsSheet2, s, lines, k);
}

void printEnglishWordsSheet2Answers(plat::Surface& s, wordlist::SheetLines& lines, double k) {
  wordlist::printHeaderLines(kWordsSheet2, s, lines, k);
  wordlist::printAt(s, k, 10, 125, 36, kAnswerCheckLabel);
  wordlist::printQuestions(kWordsSheet2, s, lines, k);
  s.setFontSize(16 * k);
  for (int row = 0; row < kQuestionCount; ++row) wordlist::printAt(s, k, 130, sheet2RowY(row), lines.next());
}

void drawEnglishSheet2(plat::Surface& s, double k, EnglishNameLabel name) { drawSheet2Frame(s, k, name, 120); }

void drawEnglishSheet2Answers(plat::Surface& s, double k, EnglishNameLabel name) { drawSheet2Frame(s, k, name, 125); }

const EnglishSheet& englishSheet(EnglishSheetType type, EnglishAnswerMode answers) {
  static constexpr EnglishSheet kSheet1{.words = printEnglishWordsSheet1, .frame = drawEnglishSheet1};
  static constexpr EnglishSheet kSheet1Answers{
      .words = printEnglishWordsSheet1Answers, .frame = drawEnglishSheet1Answers};
  static constexpr EnglishSheet kSheet2{.words = printEnglishWordsSheet2, .frame = drawEnglishSheet2};
  static constexpr EnglishSheet kSheet2Answers{
      .words = printEnglishWordsSheet2Answers, .frame = drawEnglishSheet2Answers};
  if (type == EnglishSheetType::Sheet1) return answers == EnglishAnswerMode::Bottom ? kSheet1Answers : kSheet1;
  return answers == EnglishAnswerMode::Right ? kSheet2Answers : kSheet2;
}

}  // namespace english
