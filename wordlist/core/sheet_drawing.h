#pragma once
// Drawing steps of the word-list sheets, laid out for B5 in millimetres and scaled by the
// paper factor k: every coordinate and font size is multiplied by k, line widths (device
// dots) and styles are not. Lines are black unless a colour is given.

#include <span>
#include <string>
#include <string_view>

#include "platform/print/surface.h"

namespace wordlist {

// Sets the font size to sizePt × k, the position to (x, y) × k and prints the text, ending
// its line.
void printAt(plat::Surface& s, double k, double sizePt, double xMm, double yMm, std::string_view text);
// The same at the current font size.
void printAt(plat::Surface& s, double k, double xMm, double yMm, std::string_view text);

void lineMm(plat::Surface& s, double k, double x1Mm, double y1Mm, double x2Mm, double y2Mm, plat::Rgb colour = {});
void boxMm(plat::Surface& s, double k, double x1Mm, double y1Mm, double x2Mm, double y2Mm);
void setPen(plat::Surface& s, int widthDots, plat::LineStyle style);

// A solid black rule of a frame, at its own width.
struct RuleMm {
  double x1Mm, y1Mm, x2Mm, y2Mm;
  int widthDots;
};
// Draws the rules in order, solid.
void drawRules(plat::Surface& s, double k, std::span<const RuleMm> rules);

// "①" to "⑩" for 1 to 10.
std::string circledNumber(int n);

}  // namespace wordlist
