/*
 * Starts and advances a job's pages by the sheet font rule, and numbers questions in circled
 * digits.
 */
#include "wordlist/core/sheet_drawing.h"

namespace wordlist {

void JobPage::start() const {
  startSheetPage(printer_, font_, ownFace_);
  printer_.setForeColour(startingTextColour(font_));
}

void JobPage::next() const { nextSheetPage(printer_, font_, ownFace_); }

std::string circledNumber(int n) {
  static const char* const numbers[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩"};
  // Outside 1 to 10, e.g. 0 or 12, the number is written in plain decimal digits.
  return n >= 1 && n <= 10 ? numbers[n - 1] : std::to_string(n);
}

}  // namespace wordlist
