/*
 * Each output operation converts its coordinates from the current units to millimetres and passes
 * them, with the current font or pen, to target(). A Printer overrides target() to open its job on
 * first use.
 */
#include "platform/print/surface.h"

#include <cmath>

namespace plat {

PageBackend& Surface::target() {
  if (!backend_) throw PrintError("描画先がありません。");
  return *backend_;
}

void Surface::emitText(std::string_view text) {
  // An empty text sends nothing, but printLine still moves down one line.
  if (text.empty()) return;
  target().text(TextOp{toMm(state_.x), toMm(state_.y), std::string(text), state_.font, state_.foreColour});
}

void Surface::printLine(std::string_view text) {
  emitText(text);
  state_.x = 0;
  state_.y += textHeight();
}

void Surface::printKeep(std::string_view text) {
  emitText(text);
  state_.x += textWidth(text);
}

void Surface::line(double x1, double y1, double x2, double y2, Rgb colour) {
  // A line of zero length draws nothing.
  if (x1 == x2 && y1 == y2) return;
  target().line(LineOp{toMm(x1), toMm(y1), toMm(x2), toMm(y2), currentPen(colour)});
}

void Surface::box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) {
  target().box(BoxOp{toMm(x1), toMm(y1), toMm(x2), toMm(y2), currentPen(colour), filled});
}

void Surface::circle(double cx, double cy, double radius, Rgb colour, bool filled) {
  // fabs keeps the radius non-negative when a negative one is given.
  target().circle(CircleOp{toMm(cx), toMm(cy), std::fabs(toMm(radius)), currentPen(colour), filled});
}

double Surface::textWidth(std::string_view text) const { return fromMm(TextMetrics::advanceMm(state_.font, text)); }

double Surface::textHeight() const { return fromMm(TextMetrics::lineHeightMm(state_.font.size)); }

double Surface::printableWidth() const {
  // A default PageSetup is used whatever paper is meant; Printer overrides this with its own
  // setup.
  const PageSetup a4;
  return fromMm(backend_ ? backend_->printableWidthMm(a4) : pageWidthMm(a4));
}

}  // namespace plat
