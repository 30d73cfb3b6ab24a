/*
 * Holds the fixed labels of each grade band and prints them. nameLabel and scoreLabel pick a
 * band's set of labels, printLabels draws any such set, and printNumbers draws a run of circled
 * numbers down the page.
 */
#include "wordlist/kanji/core/grade_labels.h"

namespace kanji {
namespace {

// The first character of a label that reads across stands at the largest y.
constexpr Label kLowerName[] = {{"え", {.sizePt = 12, .xMm = 80, .yMm = 17}},
                                {"ま", {.sizePt = 12, .xMm = 80, .yMm = 22}},
                                {"な", {.sizePt = 12, .xMm = 80, .yMm = 27}}};
constexpr Label kMiddleName[] = {{"え", {.sizePt = 12, .xMm = 80, .yMm = 17}},
                                 {"ま", {.sizePt = 12, .xMm = 80, .yMm = 22}},
                                 {"名", {.sizePt = 12, .xMm = 80, .yMm = 27}}};
// The upper band's label has only two characters, so they stand 8 mm apart instead of the 5 mm of
// the three-character labels.
constexpr Label kUpperName[] = {{"前", {.sizePt = 12, .xMm = 80, .yMm = 18}},
                                {"名", {.sizePt = 12, .xMm = 80, .yMm = 26}}};
constexpr Label kKanaScore[] = {{"ん", {.sizePt = 9, .xMm = 156, .yMm = 16}},
                                {"て", {.sizePt = 9, .xMm = 156, .yMm = 19}}};
constexpr Label kKanjiScore[] = {{"点", {.sizePt = 12, .xMm = 155, .yMm = 16}}};

}  // namespace

// Each label carries its own size and place, so the page needs no font size set beforehand.
void printLabels(const plat::SheetPage& page, std::span<const Label> labels) {
  for (const Label& label : labels) page.text(label.place, label.text);
}

std::span<const Label> nameLabel(KanjiGradeBand band) {
  switch (band) {
    case KanjiGradeBand::Lower: return kLowerName;
    case KanjiGradeBand::Middle: return kMiddleName;
    // Upper, and any value outside the enum, falls through to the upper band's label.
    case KanjiGradeBand::Upper: break;
  }
  return kUpperName;
}

// Only the upper band gets the single kanji score label; Lower and Middle share the two kana
// characters.
std::span<const Label> scoreLabel(KanjiGradeBand band) {
  return band == KanjiGradeBand::Upper ? std::span<const Label>(kKanjiScore) : std::span<const Label>(kKanaScore);
}

void printNumbers(const plat::SheetPage& page, const NumberRun& run) {
  for (int i = 0; i < run.count; ++i) {
    const int n = run.first + i;
    // With LargerNineAndTen, n = 8 prints at 14 pt and n = 9 at 15 pt; AllFifteen prints every
    // number at 15 pt. The y of kNineteenMillimetreRows at i = 2 is 48 + 19 × 2 = 86 mm.
    const double sizePt = run.sizes == NumberSizes::AllFifteen || n >= 9 ? 15 : 14;
    page.text({.sizePt = sizePt, .xMm = run.xMm, .yMm = run.firstYMm + run.pitchMm * i}, wordlist::circledNumber(n));
  }
}

}  // namespace kanji
