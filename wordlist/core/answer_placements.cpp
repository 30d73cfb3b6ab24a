#include "wordlist/core/answer_placements.h"

#include "platform/print/print_types.h"
#include "wordlist/core/sheet_drawing.h"
#include "wordlist/core/word_list.h"

namespace wordlist {

void printBottomAnswerStrip(plat::Surface& s, SheetLines& lines, double k, plat::Rgb colour) {
  setPen(s, 1, plat::LineStyle::Dotted);
  lineMm(s, k, 15, 215, 160, 215, colour);
  s.setForeColour(colour);
  s.setFontSize(9 * k);
  constexpr int kPerRow = 5;
  for (int n = 0; n < kQuestionCount; ++n) {
    printAt(s, k, 15 + 30 * (n % kPerRow), n < kPerRow ? 220 : 225, lines.next());
  }
}

void printAnswersBesideRows(plat::Surface& s, SheetLines& lines, double k, plat::Rgb colour) {
  s.setForeColour(colour);
  s.setFontSize(12 * k);
  for (int n = 0; n < kQuestionCount; ++n) printAt(s, k, 120, 48 + 19 * n, lines.next());
}

void printAnswerColumn(plat::Surface& s, SheetLines& lines, double k) {
  s.setCurrentY(46 * k);
  for (int n = 0; n < kQuestionCount; ++n) {
    s.setCurrentX(21 * k);
    s.printLine(lines.next());
    s.printLine();
  }
}

void printAnswerPage(plat::Surface& s, SheetLines& lines, double k, const AnswerPageHeading& heading) {
  printAt(s, k, heading.sizePt, 21, 30, heading.text);
  printAnswerColumn(s, lines, k);
}

}  // namespace wordlist
