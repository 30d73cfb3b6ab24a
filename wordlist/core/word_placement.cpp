#include "wordlist/core/word_placement.h"

#include "wordlist/core/sheet_drawing.h"
#include "wordlist/core/word_list.h"

namespace wordlist {

void printWords(const WordPlacement& placement, plat::Surface& s, SheetLines& lines, double k) {
  for (const TextPlace& place : placement.header) printAt(s, k, place.sizePt, place.xMm, place.yMm, lines.next());
  const bool twoColumns = placement.secondColumnXMm != 0;
  const int perColumn = twoColumns ? kQuestionCount / 2 : kQuestionCount;
  s.setFontSize(placement.questionSizePt * k);
  for (int i = 0; i < kQuestionCount; ++i) {
    const double x = i < perColumn ? placement.firstColumnXMm : placement.secondColumnXMm;
    const double y = placement.firstRowYMm + placement.rowPitchMm * (i % perColumn);
    printAt(s, k, x, y, lines.next());
  }
}

}  // namespace wordlist
