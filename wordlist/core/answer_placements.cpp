#include "wordlist/core/answer_placements.h"

#include "platform/print/print_types.h"
#include "wordlist/core/word_list.h"

namespace wordlist {

void printBottomAnswerStrip(const plat::SheetPage& page, SheetLines& lines, plat::Rgb colour) {
  page.pen(1, plat::LineStyle::Dotted);
  page.line(15, 215, 160, 215, colour);
  page.setTextColour(colour);
  page.setFontSize(9);
  constexpr int kPerRow = 5;
  for (int n = 0; n < kQuestionCount; ++n) page.text(15 + 30 * (n % kPerRow), n < kPerRow ? 220 : 225, lines.next());
}

void printAnswersBesideRows(const plat::SheetPage& page, SheetLines& lines, plat::Rgb colour) {
  page.setTextColour(colour);
  page.setFontSize(12);
  for (int n = 0; n < kQuestionCount; ++n) page.text(120, 48 + 19 * n, lines.next());
}

void printAnswerColumn(const plat::SheetPage& page, SheetLines& lines) {
  // Each answer starts its own line at x 21; the empty line after it keeps them apart by the
  // font's own line height.
  page.moveTo(21, 46);
  for (int n = 0; n < kQuestionCount; ++n) {
    page.textAtX(21, lines.next());
    page.endLine();
  }
}

void printAnswerPage(const plat::SheetPage& page, SheetLines& lines, const AnswerPageHeading& heading) {
  page.text({.sizePt = heading.sizePt, .xMm = 21, .yMm = 30}, heading.text);
  printAnswerColumn(page, lines);
}

}  // namespace wordlist
