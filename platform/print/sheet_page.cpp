#include "platform/print/sheet_page.h"

#include <string>

#include "platform/print/lines_within.h"

namespace plat {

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

void SheetPage::textAtX(double xMm, std::string_view text) const {
  surface_.setCurrentX(xMm * k_);
  surface_.printLine(text);
}

void SheetPage::textWithin(double xMm, double yMm, std::string_view text, double rightMm) const {
  moveTo(xMm, yMm);
  printWithin(surface_, {std::string(text)}, rightMm * k_);
}

void SheetPage::line(double x1Mm, double y1Mm, double x2Mm, double y2Mm, Rgb colour) const {
  surface_.line(x1Mm * k_, y1Mm * k_, x2Mm * k_, y2Mm * k_, colour);
}

void SheetPage::box(double x1Mm, double y1Mm, double x2Mm, double y2Mm) const {
  surface_.box(x1Mm * k_, y1Mm * k_, x2Mm * k_, y2Mm * k_, Rgb{});
}

void SheetPage::boxAsLines(double x1Mm, double y1Mm, double x2Mm, double y2Mm, Rgb colour) const {
  line(x1Mm, y1Mm, x2Mm, y1Mm, colour);
  line(x1Mm, y1Mm, x1Mm, y2Mm, colour);
  line(x2Mm, y1Mm, x2Mm, y2Mm, colour);
  line(x1Mm, y2Mm, x2Mm, y2Mm, colour);
}

void SheetPage::pen(int widthDots, LineStyle style) const {
  surface_.setDrawWidth(widthDots);
  surface_.setDrawStyle(style);
}

}  // namespace plat
