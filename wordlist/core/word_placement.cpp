/*
 * Writes a sheet's header lines at their fixed places, then the ten questions in one or two
 * columns, each line taken in order from the working copy.
 */
#include "wordlist/core/word_placement.h"

#include "wordlist/core/word_list.h"

namespace wordlist {

void printWords(const WordPlacement& placement, const plat::SheetPage& page, SheetLines& lines) {
  printHeaderLines(placement, page, lines);
  printQuestions(placement, page, lines);
}

void printHeaderLines(const WordPlacement& placement, const plat::SheetPage& page, SheetLines& lines) {
  for (const plat::TextPlace& place : placement.header) page.text(place, lines.next());
}

void printQuestions(const WordPlacement& placement, const plat::SheetPage& page, SheetLines& lines) {
  // A second-column x of 0 means one column of ten.
  const bool twoColumns = placement.secondColumnXMm != 0;
  const bool acrossRows = twoColumns && placement.order == QuestionOrder::AcrossRows;
  const int perColumn = twoColumns ? kQuestionCount / 2 : kQuestionCount;
  page.setFontSize(placement.questionSizePt);
  for (int i = 0; i < kQuestionCount; ++i) {
    // Across rows, even i go to the first column: i = 5 lands in row 2 of the second column. Down
    // columns of 5, i = 5 is row 0 of the second column.
    const bool firstColumn = acrossRows ? i % 2 == 0 : i < perColumn;
    const int row = acrossRows ? i / 2 : i % perColumn;
    const double x = firstColumn ? placement.firstColumnXMm : placement.secondColumnXMm;
    page.text(x, placement.firstRowYMm + placement.rowPitchMm * row, lines.next());
  }
}

}  // namespace wordlist
