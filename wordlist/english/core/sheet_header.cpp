#include "wordlist/english/core/sheet_header.h"

#include "wordlist/core/general_frames.h"
#include "wordlist/core/sheet_drawing.h"
#include "wordlist/core/word_list.h"

namespace english {
namespace {

constexpr wordlist::HeaderDivider kDividers[] = {
    {.xMm = 79, .widthDots = 3},   // end of the title cell
    {.xMm = 143, .widthDots = 3},  // end of the name cell
};

constexpr double kLabelSizePt = 12;

}  // namespace

void printDateLine(plat::Surface& s, double k) { wordlist::printAt(s, k, kLabelSizePt, 110, 10, kDateLine); }

void printHeaderLabels(plat::Surface& s, double k, EnglishNameLabel name) {
  printDateLine(s, k);
  wordlist::printAt(s, k, kLabelSizePt, 82, 18, nameLabelText(name));
  wordlist::printAt(s, k, kLabelSizePt, 155, 26, "点");
}

void drawEnglishHeaderBox(plat::Surface& s, double k) { wordlist::drawHeaderBox(s, k, kDividers); }

void printCircledNumber(plat::Surface& s, double k, int n, double xMm, double yMm, const NumberSizes& sizes) {
  const bool larger = n == sizes.largerNumbers[0] || n == sizes.largerNumbers[1];
  wordlist::printAt(s, k, larger ? 15 : 14, xMm, yMm, wordlist::circledNumber(n));
}

void printNumberColumn(plat::Surface& s, double k, double xMm, double firstYMm, double pitchMm, const NumberSizes& sizes) {
  for (int n = 1; n <= wordlist::kQuestionCount; ++n) printCircledNumber(s, k, n, xMm, firstYMm + pitchMm * (n - 1), sizes);
}

}  // namespace english
