#include "wordlist/core/sheet_drawing.h"

namespace wordlist {

void printAt(plat::Surface& s, double k, double sizePt, double xMm, double yMm, std::string_view text) {
  s.setFontSize(sizePt * k);
  printAt(s, k, xMm, yMm, text);
}

void printAt(plat::Surface& s, double k, double xMm, double yMm, std::string_view text) {
  s.setCurrentX(xMm * k);
  s.setCurrentY(yMm * k);
  s.printLine(text);
}

void lineMm(plat::Surface& s, double k, double x1Mm, double y1Mm, double x2Mm, double y2Mm, plat::Rgb colour) {
  s.line(x1Mm * k, y1Mm * k, x2Mm * k, y2Mm * k, colour);
}

void boxMm(plat::Surface& s, double k, double x1Mm, double y1Mm, double x2Mm, double y2Mm) {
  s.box(x1Mm * k, y1Mm * k, x2Mm * k, y2Mm * k, plat::Rgb{});
}

void setPen(plat::Surface& s, int widthDots, plat::LineStyle style) {
  s.setDrawWidth(widthDots);
  s.setDrawStyle(style);
}

void drawRules(plat::Surface& s, double k, std::span<const RuleMm> rules) {
  s.setDrawStyle(plat::LineStyle::Solid);
  for (const RuleMm& rule : rules) {
    s.setDrawWidth(rule.widthDots);
    lineMm(s, k, rule.x1Mm, rule.y1Mm, rule.x2Mm, rule.y2Mm);
  }
}

std::string circledNumber(int n) {
  static const char* const numbers[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩"};
  return n >= 1 && n <= 10 ? numbers[n - 1] : std::to_string(n);
}

}  // namespace wordlist
