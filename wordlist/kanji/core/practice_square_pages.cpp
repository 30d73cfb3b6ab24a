/*
 * Draws the practice-squares pages. Each public entry hands its band's constant
 * PracticeSquaresPage to drawPracticeSquaresPage. That function sets width 1, dotted, prints the
 * two brackets only when a bracket size is given, and then draws the strips. The strips use the
 * band's shared columns from bandSquares and this page's own vertical run.
 */
#include "wordlist/kanji/core/practice_square_pages.h"

#include "wordlist/kanji/core/square_strips.h"

namespace kanji {
namespace {

struct PracticeSquaresPage {
  KanjiGradeBand band;  // gives the squares' ends and dividers
  // kUpper sets 0, so the test below skips both brackets and no text is printed on the upper page.
  double bracketSizePt;  // 0: no brackets
  StripRun strips;
};

// Each run ends at y 228. Lower: 23 + 23 × 8 + 21 = 228. Middle: 21 + 21 × 9 + 18 = 228. Upper: 14
// + 18 × 11 + 16 = 228.
constexpr PracticeSquaresPage kLower{.band = KanjiGradeBand::Lower,
                                     .bracketSizePt = 18,
                                     .strips = {.firstTopMm = 23, .pitchMm = 23, .strips = 9, .heightMm = 21}};
constexpr PracticeSquaresPage kMiddle{.band = KanjiGradeBand::Middle,
                                      .bracketSizePt = 15,
                                      .strips = {.firstTopMm = 21, .pitchMm = 21, .strips = 10, .heightMm = 18}};
constexpr PracticeSquaresPage kUpper{.band = KanjiGradeBand::Upper,
                                     .bracketSizePt = 0,
                                     .strips = {.firstTopMm = 14, .pitchMm = 18, .strips = 12, .heightMm = 16}};

void drawPracticeSquaresPage(const PracticeSquaresPage& squares, const plat::SheetPage& page) {
  page.pen(1, plat::LineStyle::Dotted);
  if (squares.bracketSizePt > 0) {
    page.text({.sizePt = squares.bracketSizePt, .xMm = 85, .yMm = 15}, "〔");
    // The closing bracket is placed at the same y as the opening one but is given no size of its
    // own.
    page.text(150, 15, "〕");
  }
  drawSquareStrips(page, bandSquares(squares.band), squares.strips);
}

}  // namespace

void drawPracticeSquaresLower(const plat::SheetPage& page) { drawPracticeSquaresPage(kLower, page); }
void drawPracticeSquaresMiddle(const plat::SheetPage& page) { drawPracticeSquaresPage(kMiddle, page); }
void drawPracticeSquaresUpper(const plat::SheetPage& page) { drawPracticeSquaresPage(kUpper, page); }

}  // namespace kanji
