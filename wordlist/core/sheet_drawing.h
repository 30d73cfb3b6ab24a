#pragma once
// The page of a word-list sheet, through which every sheet routine draws. Every sheet is laid
// out for B5 in millimetres and drawn at the paper factor k: every coordinate and font size is
// multiplied by k, line widths (device dots) and styles are not. Lines are black unless a
// colour is given.

#include <optional>
#include <string>
#include <string_view>

#include "platform/print/printer.h"
#include "platform/print/surface.h"
#include "wordlist/core/sheet_font.h"

namespace wordlist {

// A text's size and the top-left of its place, on B5.
struct TextPlace {
  double sizePt;
  double xMm;
  double yMm;
};

// A surface at a paper factor. It only hands the scaled figures on: what it draws stays in the
// surface's state (font, colour, pen, position) as the surface keeps it.
class SheetPage {
 public:
  SheetPage(plat::Surface& surface, double k) : surface_(surface), k_(k) {}

  plat::Surface& surface() const { return surface_; }
  double k() const { return k_; }

  // The font size sizePt × k.
  void setFontSize(double sizePt) const;
  // The print position (x, y) × k.
  void moveTo(double xMm, double yMm) const;
  // The text with its top-left at (x, y) × k in the current font size, ending its line.
  void text(double xMm, double yMm, std::string_view text) const;
  // The text at its place, in its size × k, ending its line.
  void text(const TextPlace& place, std::string_view text) const;

  void line(double x1Mm, double y1Mm, double x2Mm, double y2Mm, plat::Rgb colour = {}) const;
  void box(double x1Mm, double y1Mm, double x2Mm, double y2Mm) const;
  // The width and style of the lines that follow; neither is scaled.
  void pen(int widthDots, plat::LineStyle style) const;

 private:
  plat::Surface& surface_;
  double k_;
};

// A frame, a page of a sheet drawn after its words or on a page of its own.
using FrameRoutine = void (*)(const SheetPage& page);

// The pages of one print job of a word-list printer: the printer at the paper factor, and the
// sheet font rule (sheetFontName) that starts each of its pages.
class JobPage : public SheetPage {
 public:
  JobPage(plat::Printer& printer, double k, const std::optional<plat::ChosenFont>& font, std::string_view ownFace)
      : SheetPage(printer, k), printer_(printer), font_(font), ownFace_(ownFace) {}

  // The job's first page: millimetres, the face of the font rule, and the text colour every
  // job starts with (startingTextColour), so that red answers never carry over.
  void start() const;
  // A new page of the job, in millimetres and the face of the font rule; the text colour stays.
  void next() const;

 private:
  plat::Printer& printer_;
  const std::optional<plat::ChosenFont>& font_;
  std::string_view ownFace_;
};

// "①" to "⑩" for 1 to 10.
std::string circledNumber(int n);

}  // namespace wordlist
