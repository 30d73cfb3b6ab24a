// fracmixed: improper fractions and mixed numbers (grade 4). An improper fraction with a one-
// or a two-digit numerator to a mixed number, a mixed number to an improper fraction, and a
// whole number against an improper fraction; every sheet holds 16 numbered problems printed as
// fraction blocks over one bar each.

#include <cstdlib>

#include "drills/fraction-addsub/fracmixed/fracmixed_slots.h"
#include "drills/framework/sheets/fraction_sheet_print.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

using namespace fracmixed;
using Digits = WholeAndFractionDigits;
using Key = std::vector<long long>;

// The conversions' tests but the bound on N: a whole part from 1 to 3 and a proper fraction
// part in lowest terms by the list that holds 6/9.
const std::vector<DigitTest<Digits>> kMixedNumberTests = {
    {.passes = [](const Digits& f) { return f.w != 0 && f.d != 0 && f.n != 0; }},
    {.digitsNeeded = 1, .passes = [](const Digits& f) { return f.w < 4; }},
    {.digitsNeeded = 2, .passes = [](const Digits& f) { return f.d != 1; }},
    {.passes = [](const Digits& f) { return f.n < f.d; }},
    {.passes = [](const Digits& f) { return !isReducible(fractions::ReduciblePairTableWithSixNinths, f.n, f.d); }},
};

Key improperFraction(const Digits& f) { return Key{f.improperNumerator(), f.d}; }

MixedNumber mixedNumberOf(const Digits& f) { return {f.w, f.n, f.d}; }

std::string improperToMixed(const Digits& f) {
  return line(f.improperNumerator(), "/", f.d, "=", mixedNumberOf(f));
}

// kabunta2: N/d with N from 3 to 9 (18 problems).
const ProductSheet<Digits> kOneDigitImproperToMixed{
    .operands = digitOperands(3),
    .viewOf = wholeAndFractionOf,
    .tests = sharedThenOwn(kMixedNumberTests, {{.passes = [](const Digits& f) { return f.improperNumerator() < 10; }}}),
    .repeatKey = improperFraction,
    .answer = improperToMixed,
    .rows = [](const Digits& f) { return blockRowsOneFraction(9, f.improperNumerator(), "", 9, f.d); }};

// kabuntai: N/d with N from 10 to 35 (63 problems); the two-digit numerator one blank further
// left, its ones digit over the denominator.
const ProductSheet<Digits> kTwoDigitImproperToMixed{
    .operands = digitOperands(3),
    .viewOf = wholeAndFractionOf,
    .tests = sharedThenOwn(kMixedNumberTests,
                           {{.passes = [](const Digits& f) { return f.improperNumerator() >= 10; }}}),
    .repeatKey = improperFraction,
    .answer = improperToMixed,
    .rows = [](const Digits& f) { return blockRowsOneFraction(8, f.improperNumerator(), "", 9, f.d); }};

// taibunka: w n/d = N/d (81 problems), the whole part left of the fraction.
const ProductSheet<Digits> kMixedToImproper{
    .operands = digitOperands(3),
    .viewOf = wholeAndFractionOf,
    .tests = kMixedNumberTests,
    .repeatKey = improperFraction,
    .answer = [](const Digits& f) { return line(mixedNumberOf(f), "=", f.improperNumerator(), "/", f.d); },
    .rows = [](const Digits& f) { return blockRowsOneFraction(9, f.n, line(blanks(5), f.w), 9, f.d); }};

// futougou: a whole number from 2 against an improper fraction above 1, less than 2 apart
// (67 problems), compared exactly; the fraction is not tested for reducibility.
const ProductSheet<Digits> kWholeAgainstImproper{
    .operands = digitOperands(3),
    .viewOf = wholeAndFractionOf,
    .tests = {{.passes = [](const Digits& f) { return f.n != 0; }},
              {.digitsNeeded = 2, .passes = [](const Digits& f) { return f.d > 1; }},
              {.digitsNeeded = 1, .passes = [](const Digits& f) { return f.w > 1; }},
              {.passes = [](const Digits& f) { return f.n > f.d; }},
              // |w − n/d| < 2, as |w·d − n| < 2·d
              {.passes = [](const Digits& f) { return std::abs(f.w * f.d - f.n) < 2 * f.d; }}},
    .repeatKey = [](const Digits& f) { return Key{f.w, f.d, f.n}; },
    .answer = [](const Digits& f) { return line(f.w, comparisonSign(f.w * f.d <=> f.n), f.n, "/", f.d); },
    .rows = [](const Digits& f) { return blockRowsOneFraction(19, f.n, line(blanks(8), f.w), 19, f.d); }};

}  // namespace

DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "fracmixed";
  const TitleBlock& toMixed = titles::PrintTitleImproperToMixed;
  const Layout& oneBar = layouts::PrintFractionRowsOneBarAt48;
  // clang-format off
  p.windows = {
      {.name = "kabunta2", .caption = "仮分数を帯分数になおしましょう。（分子が１桁）",
       .sheet = productSheet(kOneDigitImproperToMixed),
       .print = fractionSheetPrintSettings({.title = toMixed, .layout = oneBar, .answerSizePt = 12})},
      {.name = "kabuntai", .caption = "仮分数を帯分数になおしましょう。（分子が２桁）",
       .sheet = productSheet(kTwoDigitImproperToMixed),
       .print = fractionSheetPrintSettings({.title = toMixed, .layout = oneBar, .answerSizePt = 12})},
      {.name = "taibunka", .caption = "帯分数を仮分数になおしましょう。",
       .sheet = productSheet(kMixedToImproper),
       .print = fractionSheetPrintSettings({.title = titles::PrintTitleMixedToImproper,
                                            .layout = oneBar, .answerSizePt = 12})},
      {.name = "futougou", .caption = "大きさをくらべ、＜ ＞ ＝ を書きましょう。",
       .sheet = productSheet(kWholeAgainstImproper),
       .print = fractionSheetPrintSettings({.title = titles::PrintTitleFractionComparison,
                                            .layout = layouts::PrintFractionRowsOneBarAt63, .answerSizePt = 12})},
  };
  // clang-format on
  GradeMenu& m = p.menu;
  m.formName = "menu4nen";
  m.caption = "仮分数・帯分数";
  m.outerWidthTwips = 5430;
  m.outerHeightTwips = 2790;
  m.buttonWidthTwips = 4575;
  // clang-format off
  m.buttons = {
      {.name = "Command9", .xTwips = 360, .yTwips = 600, .window = 0, .tag = tags::White,
       .caption = "(1)　仮分数を帯分数になおしましょう。（分子が１桁）"},
      {.name = "Command77", .xTwips = 360, .yTwips = 1080, .window = 1, .tag = tags::White,
       .caption = "(2)　仮分数を帯分数になおしましょう。（分子が２桁）"},
      {.name = "Command78", .xTwips = 360, .yTwips = 1560, .window = 2, .tag = tags::White,
       .caption = "(3)　帯分数を仮分数になおしましょう。"},
      {.name = "Command79", .xTwips = 360, .yTwips = 2040, .window = 3, .tag = tags::White,
       .caption = "(4)　数の大小を不等号を使って表しましょう。"},
  };
  // clang-format on
  m.labels = {advancedProblemsLabel(360, 240)};
  return p;
}

}  // namespace drill
