#include "wordlist/kanji/core/practice_square_pages.h"

#include "wordlist/core/sheet_drawing.h"
#include "wordlist/kanji/core/square_strips.h"

namespace kanji {
namespace {

struct PracticeSquaresPage {
  KanjiGradeBand band;  // gives the squares' ends and dividers
  double bracketSizePt;  // 0: no brackets
  StripRun strips;
};

constexpr PracticeSquaresPage kLower{.band = KanjiGradeBand::Lower,
                                     .bracketSizePt = 18,
                                     .strips = {.firstTopMm = 23, .pitchMm = 23, .strips = 9, .heightMm = 21}};
constexpr PracticeSquaresPage kMiddle{.band = KanjiGradeBand::Middle,
                                      .bracketSizePt = 15,
                                      .strips = {.firstTopMm = 21, .pitchMm = 21, .strips = 10, .heightMm = 18}};
constexpr PracticeSquaresPage kUpper{.band = KanjiGradeBand::Upper,
                                     .bracketSizePt = 0,
                                     .strips = {.firstTopMm = 14, .pitchMm = 18, .strips = 12, .heightMm = 16}};

void drawPracticeSquaresPage(const PracticeSquaresPage& page, plat::Surface& s, double k) {
  wordlist::setPen(s, 1, plat::LineStyle::Dotted);
  if (page.bracketSizePt > 0) {
    wordlist::printAt(s, k, page.bracketSizePt, 85, 15, "〔");
    wordlist::printAt(s, k, 150, 15, "〕");
  }
  drawSquareStrips(s, k, bandSquares(page.band), page.strips);
}

}  // namespace

void drawPracticeSquaresLower(plat::Surface& s, double k) { drawPracticeSquaresPage(kLower, s, k); }
void drawPracticeSquaresMiddle(plat::Surface& s, double k) { drawPracticeSquaresPage(kMiddle, s, k); }
void drawPracticeSquaresUpper(plat::Surface& s, double k) { drawPracticeSquaresPage(kUpper, s, k); }

}  // namespace kanji
