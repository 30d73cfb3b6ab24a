#pragma once
// What every grade frame and extra page of one grade band prints alike: the name label that
// reads across the name-label cell, the score label at the far end of the score field, and
// the circled problem numbers down a row of the page.

#include <span>

#include "wordlist/core/sheet_drawing.h"
#include "wordlist/kanji/core/grade_band.h"

namespace kanji {

struct Label {
  const char* text;
  plat::TextPlace place;
};

// Prints each label at its own size and place.
void printLabels(const plat::SheetPage& page, std::span<const Label> labels);

// The band's name label (なまえ, 名まえ or 名前 across the cell at x 80).
std::span<const Label> nameLabel(KanjiGradeBand band);
// The band's score label (てん at 9 pt, or 点 at 12 pt).
std::span<const Label> scoreLabel(KanjiGradeBand band);

// How large the circled numbers print: ⑨ and ⑩ one point larger than the rest, or all alike.
enum class NumberSizes { LargerNineAndTen, AllFifteen };

// The circled numbers `first` to `first + count - 1` at x, from y `firstYMm` every `pitchMm`.
struct NumberRun {
  int first = 1;
  int count = 10;
  double xMm;
  double firstYMm;
  double pitchMm;
  NumberSizes sizes = NumberSizes::LargerNineAndTen;
};
void printNumbers(const plat::SheetPage& page, const NumberRun& run);

// ①–⑩ at x 13 from y 48, 19 mm apart, ⑨ and ⑩ at 15 pt and the others at 14: the rows of
// the one-column frames, the reading tests and the read-and-write pages.
inline constexpr NumberRun kNineteenMillimetreRows{.xMm = 13, .firstYMm = 48, .pitchMm = 19};

}  // namespace kanji
