#include "wordlist/core/word_placement.h"

#include "wordlist/core/sheet_drawing.h"
#include "wordlist/core/word_list.h"

namespace wordlist {

void printWords(const WordPlacement& placement, plat::Surface& s, SheetLines& lines, double k) {
  printHeaderLines(placement, s, lines, k);
  printQuestions(placement, s, lines, k);
}

void printHeaderLines(const WordPlacement& placement, plat::Surface& s, SheetLines& lines, double k) {
  for (const TextPlace& place : placement.header) printAt(s, k, place.sizePt, place.xMm, place.yMm, lines.next());
}

void printQuestions(const WordPlacement& placement, plat::Surface& s, SheetLines& lines, double k) {
  const bool twoColumns = placement.secondColumnXMm != 0;
  const bool acrossRows = twoColumns && placement.order == QuestionOrder::AcrossRows;
  const int perColumn = twoColumns ? kQuestionCount / 2 : kQuestionCount;
  s.setFontSize(placement.questionSizePt * k);
  for (int i = 0; i < kQuestionCount; ++i) {
    const bool firstColumn = acrossRows ? i % 2 == 0 : i < perColumn;
    const int row = acrossRows ? i / 2 : i % perColumn;
    const double x = firstColumn ? placement.firstColumnXMm : placement.secondColumnXMm;
    printAt(s, k, x, placement.firstRowYMm + placement.rowPitchMm * row, lines.next());
  }
}

}  // namespace wordlist
