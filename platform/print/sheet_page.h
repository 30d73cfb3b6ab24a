#pragma once
// The page of a sheet laid out for one paper in millimetres and drawn at the paper factor k:
// every coordinate and font size is multiplied by k, line widths (device dots) and styles are
// not. Lines are black unless a colour is given. The word-list sheets, the clock sheet and the
// hundred-problem sheets draw through it.

#include <string_view>

#include "platform/print/surface.h"

namespace plat {

// A text's size and the top-left of its place, on the paper the sheet is laid out for.
struct TextPlace {
  double sizePt;
  double xMm;
  double yMm;
};

// A surface at a paper factor. It only hands the scaled figures on: what it draws stays in the
// surface's state (font, colour, pen, position) as the surface keeps it.
class SheetPage {
 public:
  SheetPage(Surface& surface, double k) : surface_(surface), k_(k) {}

  Surface& surface() const { return surface_; }
  double k() const { return k_; }

  // The font size sizePt × k.
  void setFontSize(double sizePt) const;
  // The print position (x, y) × k.
  void moveTo(double xMm, double yMm) const;
  // The text with its top-left at (x, y) × k in the current font size, ending its line.
  void text(double xMm, double yMm, std::string_view text) const;
  // The text at its place, in its size × k, ending its line.
  void text(const TextPlace& place, std::string_view text) const;
  // The text with its left at x × k on the line the print position stands on, ending its line.
  void textAtX(double xMm, std::string_view text) const;
  // The text with its top-left at (x, y) × k, ending its line inside right × k: condensed just
  // enough where it would end past it (printWithin).
  void textWithin(double xMm, double yMm, std::string_view text, double rightMm) const;

  void line(double x1Mm, double y1Mm, double x2Mm, double y2Mm, Rgb colour = {}) const;
  // One box operation.
  void box(double x1Mm, double y1Mm, double x2Mm, double y2Mm) const;
  // A box drawn as four lines: top, left, right, bottom.
  void boxAsLines(double x1Mm, double y1Mm, double x2Mm, double y2Mm, Rgb colour = {}) const;
  // The width and style of the lines that follow; neither is scaled.
  void pen(int widthDots, LineStyle style) const;

 private:
  Surface& surface_;
  double k_;
};

}  // namespace plat
