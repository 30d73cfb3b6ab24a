#pragma once
// What the English sheets share at their top and beside their rows: the date line, the name
// label and score mark of the header box, the box itself, and the circled numbers.

#include "wordlist/core/sheet_drawing.h"
#include "wordlist/english/core/english_choices.h"

namespace english {

// 月, three ideographic blanks, 日, one, "（", three, "）", one, "№".
inline constexpr const char* kDateLine = "月　　　日　（　　　）　№";
inline constexpr const char* kPracticeLabel = "◆練習をしましょう。";
inline constexpr const char* kAnswerCheckLabel = "◆答え合わせをしましょう。";

// The date line at (110, 10), 12 pt.
void printDateLine(const plat::SheetPage& page);

// The labels of the header box of sheets 1 and 2: the date line, the name label at (82, 18)
// and the score mark "点" at (155, 26), all 12 pt.
void printHeaderLabels(const plat::SheetPage& page, EnglishNameLabel name);

// The header box (15, 15) to (160, 33), its edges 6 dots wide, with the title cell ending at
// x 79 and the name cell at x 143 (3 dots).
void drawEnglishHeaderBox(const plat::SheetPage& page);

// "①" to "⑩" print at 14 pt, but for the two numbers of a sheet that print at 15.
struct NumberSizes {
  int largerNumbers[2];
};
inline constexpr NumberSizes kEighthAndTenthLarger{.largerNumbers = {8, 10}};
inline constexpr NumberSizes kNinthAndTenthLarger{.largerNumbers = {9, 10}};

// Number n (1 to 10) at (x, y) in its size.
void printCircledNumber(const plat::SheetPage& page, int n, double xMm, double yMm, const NumberSizes& sizes);

// The numbers 1 to 10 one under another at x, from `firstYMm` every `pitchMm`.
void printNumberColumn(const plat::SheetPage& page, double xMm, double firstYMm, double pitchMm,
                       const NumberSizes& sizes);

}  // namespace english
