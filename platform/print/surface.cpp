#include "platform/print/surface.h"

#include <cmath>

#include "platform/print/fonts.h"

namespace plat {

PageBackend& Surface::target() {
  if (!backend_) throw PrintError("描画先がありません。");
  return *backend_;
}

void Surface::emitText(std::string_view text) {
  if (text.empty()) return;
  target().text(TextOp{toMm(x_), toMm(y_), std::string(text), font_, foreColour_});
}

void Surface::printLine(std::string_view text) {
  emitText(text);
  x_ = 0;
  y_ += textHeight();
}

void Surface::printKeep(std::string_view text) {
  emitText(text);
  x_ += textWidth(text);
}

void Surface::line(double x1, double y1, double x2, double y2, Rgb colour) {
  // A line of zero length draws nothing.
  if (x1 == x2 && y1 == y2) return;
  target().line(LineOp{toMm(x1), toMm(y1), toMm(x2), toMm(y2), currentPen(colour)});
}

void Surface::box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) {
  target().box(BoxOp{toMm(x1), toMm(y1), toMm(x2), toMm(y2), currentPen(colour), filled});
}

void Surface::circle(double cx, double cy, double radius, Rgb colour) {
  target().circle(CircleOp{toMm(cx), toMm(cy), std::fabs(toMm(radius)), currentPen(colour)});
}

double Surface::textWidth(std::string_view text) const { return fromMm(TextMetrics::advanceMm(font_, text)); }

double Surface::textHeight() const { return fromMm(TextMetrics::lineHeightMm(font_.size)); }

}  // namespace plat
