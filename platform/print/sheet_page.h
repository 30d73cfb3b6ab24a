#pragma once
// The page of a sheet laid out for one paper in millimetres and drawn at the paper factor k:
// every coordinate and font size is multiplied by k, line widths (device dots) and styles are
// not. Lines are black unless a colour is given. The word-list sheets, the clock sheet and the
// hundred-problem sheets draw through it, and set their pen and font through it alone.

#include <string_view>

#include "platform/print/sheet_start.h"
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

  // The sheet start (startSheet) with its size alone (fontSizePt) × k. A whole font is set as
  // it is: it comes from the printer or the font dialog, not from the sheet's layout.
  void startSheet(const SheetStart& start) const;
  // The font size sizePt × k.
  void setFontSize(double sizePt) const;
  // The colour of the texts that follow.
  void setTextColour(Rgb colour) const;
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
  // The text at its place in the largest size up to its size × k (to a thousandth of a point)
  // at which it is at most width × k wide, ending its line; that size stays set.
  void fittedText(const TextPlace& place, std::string_view text, double widthMm) const;
  // Ends the line without a text: x back to 0, y down one line of the current font.
  void endLine() const;

  void line(double x1Mm, double y1Mm, double x2Mm, double y2Mm, Rgb colour = {}) const;
  // One box operation.
  void box(double x1Mm, double y1Mm, double x2Mm, double y2Mm) const;
  // A box drawn as four lines: top, left, right, bottom.
  void boxAsLines(double x1Mm, double y1Mm, double x2Mm, double y2Mm, Rgb colour = {}) const;
  // The width of the lines that follow, not scaled; the style stays.
  void setLineWidth(int widthDots) const;
  // The width and style of the lines that follow; neither is scaled.
  void pen(int widthDots, LineStyle style) const;

 private:
  Surface& surface_;
  double k_;
};

}  // namespace plat
