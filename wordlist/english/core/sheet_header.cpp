/*
 * Draws the header and number pieces that the English sheets share. printHeaderLabels reuses
 * printDateLine, so the date line sits at the same place on every sheet. The box is drawn by
 * wordlist::drawHeaderBox with the two dividers. printNumberColumn places each circled number
 * through printCircledNumber.
 */
#include "wordlist/english/core/sheet_header.h"

#include "wordlist/core/general_frames.h"
#include "wordlist/core/word_list.h"

namespace english {
namespace {

constexpr wordlist::HeaderDivider kDividers[] = {
    {.xMm = 79, .widthDots = 3},   // end of the title cell
    {.xMm = 143, .widthDots = 3},  // end of the name cell
};

constexpr double kLabelSizePt = 12;

}  // namespace

void printDateLine(const plat::SheetPage& page) {
  page.text({.sizePt = kLabelSizePt, .xMm = 110, .yMm = 10}, kDateLine);
}

void printHeaderLabels(const plat::SheetPage& page, EnglishNameLabel name) {
  printDateLine(page);
  page.text({.sizePt = kLabelSizePt, .xMm = 82, .yMm = 18}, nameLabelText(name));
  page.text({.sizePt = kLabelSizePt, .xMm = 155, .yMm = 26}, "点");
}

void drawEnglishHeaderBox(const plat::SheetPage& page) { wordlist::drawHeaderBox(page, kDividers); }

void printCircledNumber(const plat::SheetPage& page, int n, double xMm, double yMm, const NumberSizes& sizes) {
  // A number prints larger when it matches either entry. For example, kNinthAndTenthLarger gives ⑨
  // and ⑩ 15 pt, and ①–⑧ 14 pt.
  const bool larger = n == sizes.largerNumbers[0] || n == sizes.largerNumbers[1];
  page.text({.sizePt = larger ? 15.0 : 14.0, .xMm = xMm, .yMm = yMm}, wordlist::circledNumber(n));
}

void printNumberColumn(const plat::SheetPage& page, double xMm, double firstYMm, double pitchMm,
                       const NumberSizes& sizes) {
  for (int n = 1; n <= wordlist::kQuestionCount; ++n) {
    // With first 49 and pitch 19, ⑩ lands at 49 + 19 × 9 = 220.
    printCircledNumber(page, n, xMm, firstYMm + pitchMm * (n - 1), sizes);
  }
}

}  // namespace english
