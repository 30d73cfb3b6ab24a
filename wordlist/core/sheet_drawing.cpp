#include "wordlist/core/sheet_drawing.h"

namespace wordlist {

void SheetPage::setFontSize(double sizePt) const { surface_.setFontSize(sizePt * k_); }

void SheetPage::moveTo(double xMm, double yMm) const {
  surface_.setCurrentX(xMm * k_);
  surface_.setCurrentY(yMm * k_);
}

void SheetPage::text(double xMm, double yMm, std::string_view text) const {
  moveTo(xMm, yMm);
  surface_.printLine(text);
}

void SheetPage::text(const TextPlace& place, std::string_view text) const {
  setFontSize(place.sizePt);
  this->text(place.xMm, place.yMm, text);
}

void SheetPage::line(double x1Mm, double y1Mm, double x2Mm, double y2Mm, plat::Rgb colour) const {
  surface_.line(x1Mm * k_, y1Mm * k_, x2Mm * k_, y2Mm * k_, colour);
}

void SheetPage::box(double x1Mm, double y1Mm, double x2Mm, double y2Mm) const {
  surface_.box(x1Mm * k_, y1Mm * k_, x2Mm * k_, y2Mm * k_, plat::Rgb{});
}

void SheetPage::pen(int widthDots, plat::LineStyle style) const {
  surface_.setDrawWidth(widthDots);
  surface_.setDrawStyle(style);
}

void JobPage::start() const {
  startSheetPage(printer_, font_, ownFace_);
  printer_.setForeColour(startingTextColour(font_));
}

void JobPage::next() const { nextSheetPage(printer_, font_, ownFace_); }

std::string circledNumber(int n) {
  static const char* const numbers[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩"};
  return n >= 1 && n <= 10 ? numbers[n - 1] : std::to_string(n);
}

}  // namespace wordlist
