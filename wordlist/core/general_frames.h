#pragma once
// The header box of the word-list sheets and the frames of the two general templates: name
// and score labels, the problem numbers and a numbered answer box on every row.

#include <span>

#include "wordlist/core/sheet_drawing.h"

namespace wordlist {

// A vertical line across the header box, from its top edge to its bottom edge.
struct HeaderDivider {
  double xMm;
  int widthDots;
};

// The header box of every word-list sheet with a name field: a box from (15, 15) to (160, 33)
// with the end of the title area at x 79 (width 6), the end of the name label at x 85 and of
// the name field at x 143 (width 3). Without a score field the name field runs on to x 160
// and the line at x 143 is left out.
enum class ScoreField { Shown, None };
// Where the title area ends: the header box's first divider.
inline constexpr double kTitleAreaEndMm = 79;
void drawHeaderBox(const plat::SheetPage& page, ScoreField score = ScoreField::Shown);
// The same box (its edges 6 dots wide, solid) with other dividers, drawn after the edges in
// their order.
void drawHeaderBox(const plat::SheetPage& page, std::span<const HeaderDivider> dividers);

// The frame of general sheet 1 (rows 19 mm apart) and of general sheet 2 (16 mm apart, which
// leaves the foot of the page for the answer strip). Leaves width 1, solid, 12 pt × k.
void drawSheetGeneral1(const plat::SheetPage& page);
void drawSheetGeneral2(const plat::SheetPage& page);

}  // namespace wordlist
