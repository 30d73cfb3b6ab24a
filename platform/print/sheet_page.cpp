/*
 * Scales a sheet laid out in millimetres by the factor k_ and forwards each call to a Surface.
 * Coordinates and point sizes are multiplied by k_; pen widths and styles pass through unchanged.
 * Text calls set the position first and then print and end the line, so the surface's position
 * moves down after each text.
 */
#include "platform/print/sheet_page.h"

#include <string>

#include "platform/print/lines_within.h"

namespace plat {
namespace {

// The largest size up to `largestPt` (to within a thousandth of a point) at which the text is
// at most `roomMm` wide. Measured widths do not grow exactly in step with the size, so the
// size is found by halving the interval.
double fittedSize(Surface& s, std::string_view text, double largestPt, double roomMm) {
  auto fitsAt = [&](double pt) {
    s.setFontSize(pt);
    return s.textWidth(text) <= roomMm;
  };
  // A text that fits at the largest size needs no search.
  if (fitsAt(largestPt)) return largestPt;
  double fits = 0, tooWide = largestPt;
  // Bisection keeps fits fitting and tooWide too wide. For 12 pt it tries 6, then 9 or 3, and so
  // on; after 14 halvings the interval is 12/16384 ≈ 0.00073, under 0.001. The surface is left at
  // the last size tried.
  while (tooWide - fits > 0.001) {
    const double middle = (fits + tooWide) / 2;
    (fitsAt(middle) ? fits : tooWide) = middle;
  }
  // fits starts at 0 and is never tested, so a text too wide at every size tried gives 0.
  return fits;
}

}  // namespace

void SheetPage::startSheet(const SheetStart& start) const {
  SheetStart scaled = start;
  if (scaled.fontSizePt) *scaled.fontSizePt *= k_;
  plat::startSheet(surface_, scaled);
}

void SheetPage::setFontSize(double sizePt) const { surface_.setFontSize(sizePt * k_); }

void SheetPage::setTextColour(Rgb colour) const { surface_.setForeColour(colour); }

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

void SheetPage::fittedText(const TextPlace& place, std::string_view text, double widthMm) const {
  // The found size is set again because fittedSize leaves the last probed size, which may be too
  // wide. The x/y overload is used, not text(place, …), which would reset the size to place.sizePt
  // × k.
  surface_.setFontSize(fittedSize(surface_, text, place.sizePt * k_, widthMm * k_));
  this->text(place.xMm, place.yMm, text);
}

void SheetPage::endLine() const { surface_.printLine(); }

void SheetPage::line(double x1Mm, double y1Mm, double x2Mm, double y2Mm, Rgb colour) const {
  surface_.line(x1Mm * k_, y1Mm * k_, x2Mm * k_, y2Mm * k_, colour);
}

void SheetPage::box(double x1Mm, double y1Mm, double x2Mm, double y2Mm) const {
  // Always drawn unfilled in the default Rgb colour.
  surface_.box(x1Mm * k_, y1Mm * k_, x2Mm * k_, y2Mm * k_, Rgb{});
}

void SheetPage::boxAsLines(double x1Mm, double y1Mm, double x2Mm, double y2Mm, Rgb colour) const {
  line(x1Mm, y1Mm, x2Mm, y1Mm, colour);
  line(x1Mm, y1Mm, x1Mm, y2Mm, colour);
  line(x2Mm, y1Mm, x2Mm, y2Mm, colour);
  line(x1Mm, y2Mm, x2Mm, y2Mm, colour);
}

void SheetPage::setLineWidth(int widthDots) const { surface_.setDrawWidth(widthDots); }

void SheetPage::pen(int widthDots, LineStyle style) const {
  setLineWidth(widthDots);
  surface_.setDrawStyle(style);
}

}  // namespace plat
