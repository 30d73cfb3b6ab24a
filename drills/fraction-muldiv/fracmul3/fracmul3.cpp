// fracmul3: advanced fraction products and reciprocals (grade 6). Products of three proper
// fractions, a fraction times two whole numbers and a fraction times a decimal, each with 16
// problems in fraction blocks; the reciprocal of a mixed number (16 blocks) and of a decimal
// (20 numbered lines).

#include "drills/fraction-muldiv/fracmul3/fracmul3_slots.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

using namespace fracmul3;
using Key = std::vector<long long>;

// The tests of both three-fraction sheets on the digits alone: none is 0, and each fraction
// is proper.
const std::vector<DigitTest<ThreeFractions>> kThreeFractionTests = {
    {.digitsNeeded = 1, .passes = [](const ThreeFractions& f) { return f.A != 0; }},
    {.digitsNeeded = 2, .passes = [](const ThreeFractions& f) { return f.B != 0; }},
    {.digitsNeeded = 3, .passes = [](const ThreeFractions& f) { return f.C != 0; }},
    {.digitsNeeded = 4, .passes = [](const ThreeFractions& f) { return f.D != 0; }},
    {.digitsNeeded = 5, .passes = [](const ThreeFractions& f) { return f.E != 0; }},
    {.digitsNeeded = 6, .passes = [](const ThreeFractions& f) { return f.F != 0; }},
    {.digitsNeeded = 7, .passes = [](const ThreeFractions& f) { return f.G != 0; }},
    {.passes = [](const ThreeFractions& f) { return f.H != 0; }},
    {.digitsNeeded = 4, .passes = [](const ThreeFractions& f) { return f.N1() < f.D1(); }},
    {.digitsNeeded = 6, .passes = [](const ThreeFractions& f) { return f.N2() < f.D2(); }},
    {.passes = [](const ThreeFractions& f) { return f.N3() < f.D3(); }},
};

// The tests after the sheet's own bounds: the answer in lowest terms, its denominator below
// 100 and its numerator not 1.
const std::vector<DigitTest<ThreeFractions>> kThreeFractionAnswerTests = {
    // G > H·A ≥ A, so a denominator B·F·G below 100 needs B·F·(A + 1) below it as soon as F is drawn.
    {.digitsNeeded = 6, .passes = [](const ThreeFractions& f) { return f.B * f.F * (f.A + 1) < 100; }},
    {.passes = [](const ThreeFractions& f) { return !shareAFirstPrime(f.numerator(), f.denominator()); }},
    {.digitsNeeded = 7, .passes = [](const ThreeFractions& f) { return f.denominator() < 100; }},
    {.passes = [](const ThreeFractions& f) { return f.numerator() != 1; }},
};

// Writes the problem with its answer, N1/D1 × N2/D2 × N3/D3 = numerator/denominator, using the
// product as ThreeFractions gives it. The answer tests admit a draw only when shareAFirstPrime
// finds nothing in that pair, the denominator is below 100 and the numerator is not 1.
std::string threeFractionsAnswer(const ThreeFractions& f) {
  return line(f.N1(), "/", f.D1(), kTimes, f.N2(), "/", f.D2(), kTimes, f.N3(), "/", f.D3(), "=", f.numerator(), "/",
              f.denominator());
}

// The top row of a three-fraction block; bunka31 and bunka32 both print their numerators with it.
std::string threeNumerators(const ThreeFractions& f) {
  return line(kRowStart, f.N1(), kBetweenFractions, f.N2(), kBetweenFractions, f.N3());
}

// The three denominators are compared.
Key threeDenominators(const ThreeFractions& f) { return Key{f.D1(), f.D2(), f.D3()}; }

// bunka31: one-digit denominators; A and C at most 4.
const ProductSheet<ThreeFractions> kOneDigitDenominators{
    .operands = digitOperands(8),
    .viewOf = threeFractionsOf,
    .tests = sharedThenOwn(
        sharedThenOwn(kThreeFractionTests,
                      {{.digitsNeeded = 1, .passes = [](const ThreeFractions& f) { return f.A <= 4; }},
                       {.digitsNeeded = 3, .passes = [](const ThreeFractions& f) { return f.C <= 4; }},
                       {.digitsNeeded = 2, .passes = [](const ThreeFractions& f) { return f.D1() <= 9; }},
                       {.digitsNeeded = 6, .passes = [](const ThreeFractions& f) { return f.D2() <= 9; }}}),
        kThreeFractionAnswerTests),
    .repeatKey = threeDenominators,
    .answer = threeFractionsAnswer,
    .rows = [](const ThreeFractions& f) {
      // bunka31's tests keep D1 and D2 at most 9, so its denominator row uses the same one-digit
      // spacing as the numerators.
      return BlockRows{threeNumerators(f), kThreeFractionsTimesRow,
                       line(kRowStart, f.D1(), kBetweenFractions, f.D2(), kBetweenFractions, f.D3())};
    }};

// bunka32: the first two denominators with two digits, the first and third numerators with
// one. G > A follows from H·A < G with H at least 1: tested as soon as G is drawn.
const ProductSheet<ThreeFractions> kTwoDigitDenominators{
    .operands = digitOperands(8),
    .viewOf = threeFractionsOf,
    .tests = sharedThenOwn(
        sharedThenOwn(kThreeFractionTests,
                      {{.digitsNeeded = 2, .passes = [](const ThreeFractions& f) { return f.D1() >= 10; }},
                       {.digitsNeeded = 6, .passes = [](const ThreeFractions& f) { return f.D2() >= 10; }},
                       {.digitsNeeded = 4, .passes = [](const ThreeFractions& f) { return f.N1() <= 9; }},
                       {.passes = [](const ThreeFractions& f) { return f.N3() <= 9; }},
                       {.digitsNeeded = 7, .passes = [](const ThreeFractions& f) { return f.G > f.A; }}}),
        kThreeFractionAnswerTests),
    .repeatKey = threeDenominators,
    .answer = threeFractionsAnswer,
    .rows = [](const ThreeFractions& f) {
      // bunka32's tests make D1 and D2 at least 10, so its denominator row starts and spaces for
      // two digits while the numerator row above keeps the one-digit spacing.
      return BlockRows{
          threeNumerators(f), kThreeFractionsTimesRow,
          line(kRowStartTwoDigits, f.D1(), kBetweenTwoDigitDenominators, f.D2(), kBetweenTwoDigitDenominators,
               f.D3())};
    }};

// The repeat key of both FractionTimesWhole sheets. bunka33's second whole factor comes from
// secondWholeOf and is not in the key, so two draws differing only there count as one problem.
Key cancellingKey(const FractionTimesWhole& f) { return Key{f.W, f.D, f.c}; }

// bunka33: c/D × W × z = q r/(p·x), c/D always proper, the whole part from 1 to 9.
const ProductSheet<FractionTimesWhole> kFractionTimesTwoWholes{
    .operands = digitOperands(6),
    .viewOf = fractionTimesWholeOf,
    .tests = {{.digitsNeeded = 3, .passes = [](const FractionTimesWhole& f) { return f.hasFactorToCancel(); }},
              {.passes = [](const FractionTimesWhole& f) { return secondWholeOf(f) >= 2; }},
              {.digitsNeeded = 4, .passes = [](const FractionTimesWhole& f) { return f.D >= 2; }},
              {.digitsNeeded = 5, .passes = [](const FractionTimesWhole& f) { return f.W >= 2; }},
              {.digitsNeeded = 2, .passes = [](const FractionTimesWhole& f) { return f.p != 1; }},
              {.digitsNeeded = 4,
               .passes = [](const FractionTimesWhole& f) { return f.c < f.D && f.D <= 9 && f.c != f.D; }},
              {.digitsNeeded = 5, .passes = [](const FractionTimesWhole& f) { return f.W <= 9 && f.W != f.D; }},
              {.passes =
                   [](const FractionTimesWhole& f) {
                     // A true mixed answer with a one-digit whole part: the whole from 1 to 9 and
                     // a nonzero numerator, so a product that comes out whole is refused.
                     const MixedAnswer answer = twoWholesAnswerOf(f);
                     return answer.whole >= 1 && answer.numerator != 0 && answer.whole <= 9;
                   }},
              {.passes =
                   [](const FractionTimesWhole& f) {
                     // Refuses an answer whose numerator over reducedDenominator() the table lists
                     // as a reducible pair, since the sheet prints the answer's fraction as it
                     // stands.
                     return !isReducible(fractions::ReduciblePairTableWithSixNinths, twoWholesAnswerOf(f).numerator,
                                          f.reducedDenominator());
                   }}},
    .repeatKey = cancellingKey,
    .answer =
        [](const FractionTimesWhole& f) {
          // The whole part and numerator come from twoWholesAnswerOf, the denominator from the
          // view's reducedDenominator(), the same pair the reducibility test checked.
          const MixedAnswer answer = twoWholesAnswerOf(f);
          return line(f.c, "/", f.D, kTimes, f.W, kTimes, secondWholeOf(f), "=", answer.whole, answer.numerator, "/",
                      f.reducedDenominator());
        },
    .rows =
        [](const FractionTimesWhole& f) {
          // One bar per block: c above it, both whole factors with their × signs on the middle
          // row, D below.
          return BlockRows{line(kRowStart, f.c), line(kTimesRow, f.W, kTimes, secondWholeOf(f)), line(kRowStart, f.D)};
        }};

// bunka34: c/D × W/10 = (c·y)/(10·p·x), the decimal written without its 0 (« .6 »); only 20
// problems pass.
const ProductSheet<FractionTimesWhole> kFractionTimesDecimal{
    .operands = digitOperands(5),
    .viewOf = fractionTimesWholeOf,
    .tests = {{.digitsNeeded = 3, .passes = [](const FractionTimesWhole& f) { return f.hasFactorToCancel(); }},
              {.digitsNeeded = 4, .passes = [](const FractionTimesWhole& f) { return f.D >= 2; }},
              {.passes = [](const FractionTimesWhole& f) { return f.W >= 2; }},
              {.digitsNeeded = 2, .passes = [](const FractionTimesWhole& f) { return f.p != 1; }},
              {.digitsNeeded = 4, .passes = [](const FractionTimesWhole& f) { return f.c < f.D; }},
              {.passes = [](const FractionTimesWhole& f) { return f.W <= 9; }},
              {.digitsNeeded = 4, .passes = [](const FractionTimesWhole& f) { return f.D <= 9 && f.c != f.D; }},
              {.passes = [](const FractionTimesWhole& f) { return f.W != f.D; }},
              {.passes =
                   [](const FractionTimesWhole& f) {
                     // The answer c·y over 10·reducedDenominator() is printed without reducing, so
                     // a draw whose pair shares a first prime is refused rather than reduced.
                     return !shareAFirstPrime(f.c * f.y, 10 * f.reducedDenominator());
                   }}},
    .repeatKey = cancellingKey,
    .answer =
        [](const FractionTimesWhole& f) {
          // The 10 in the printed denominator carries the decimal's tenths; the numerator c·y
          // comes from the view.
          return line(f.c, "/", f.D, kTimes, Num::decimal(f.W, 1), "=", f.c * f.y, "/", 10 * f.reducedDenominator());
        },
    .rows =
        [](const FractionTimesWhole& f) {
          // The decimal stands on the middle row after the ×, between c above and D below.
          return BlockRows{line(kRowStart, f.c), line(kTimesRow, Num::decimal(f.W, 1)), line(kRowStart, f.D)};
        }};

// taigyaku: w n/d → d/(w·d + n), in lowest terms since n/d is.
const ProductSheet<MixedNumberDigits> kMixedReciprocal{
    .operands = digitOperands(3),
    .viewOf = mixedNumberDigitsOf,
    .tests = {{.passes = [](const MixedNumberDigits& f) { return f.w != 0 && f.d != 0 && f.n != 0; }},
              {.passes = [](const MixedNumberDigits& f) { return f.w <= 3 && f.d != 1 && f.n < f.d; }},
              {.passes =
                   [](const MixedNumberDigits& f) {
                     // With w from 1 to 3, d not 1 and n < d (the tests above), this last test
                     // keeps n/d out of the table's reducible pairs.
                     return !isReducible(fractions::ReduciblePairTableWithSixNinths, f.n, f.d);
                   }}},
    .repeatKey =
        [](const MixedNumberDigits& f) {
          // Keyed on the answer d/(w·d + n): 1 2/3 gives {3, 5}, so two mixed numbers with the
          // same reciprocal count as a repeat.
          return Key{f.d, f.improperNumerator()};
        },
    .answer =
        [](const MixedNumberDigits& f) { return line(f.w, f.n, "/", f.d, kArrow, f.d, "/", f.improperNumerator()); },
    // The bars of this sheet stand 4 mm right of those of the product sheets.
    .rows =
        [](const MixedNumberDigits& f) {
          // No × here: n over the bar and d below it, with w alone on the middle row, indented
          // less so it stands to the bar's left.
          return BlockRows{line("         ", f.n), line("     ", f.w), line("         ", f.d)};
        }};

// syogyaku: x → m/k for the 44 decimals from 0.3 to 9.6 that are not whole; no decimal twice
// on a sheet (the repeat test compares x).
const ProductSheet<DecimalDraw> kDecimalReciprocal{
    .count = 20,
    .operands = {drawn(100)},
    .viewOf = decimalDrawOf,
    .tests = {{.passes = [](const DecimalDraw& f) { return f.k != 0 && f.k != 1 && f.k <= 50; }},
              {.passes = [](const DecimalDraw& f) { return !f.x().isWhole(); }}},
    .repeatKey = [](const DecimalDraw& f) { return Key{f.tenths()}; },
    .answer = [](const DecimalDraw& f) { return line(f.x(), kArrow, f.m(), "/", f.k); },
    .problemLine = [](const DecimalDraw& f) { return line(f.x()); }};

// The footers of its sheets.
constexpr FooterAnswers kTwoAt9Pt{.yMm = 245, .answerSizePt = 9, .answersPerRow = 2};
// bunka34's footer: four answers per row at 10 pt; the one-bar product sheets other than bunka34
// use kTwoAt9Pt with the three-fraction sheets.
constexpr FooterAnswers kFourAt10Pt{.yMm = 255, .answerSizePt = 10, .answersPerRow = 4};
constexpr FooterAnswers kFourAt12Pt{.yMm = 255, .answerSizePt = 12, .answersPerRow = 4};
// syogyaku's footer: its 20 answers in rows of five fill four rows.
constexpr FooterAnswers kFiveAt12Pt{.yMm = 255, .answerSizePt = 12, .answersPerRow = 5};

}  // namespace

// Builds the program: six windows in the order the menu buttons' .window indexes name them
// (Command3 → 0 bunka31 … Command26 → 5 syogyaku), so reordering p.windows needs the buttons'
// indexes changed too. Each window pairs its ProductSheet with print settings: title, layout,
// answer count (16, or 20 for syogyaku), guard and footer.
DrillProgram makeDrillProgram() {
  // The four product windows print under the multiplication title, the two reciprocal windows
  // under the reciprocal title.
  const TitleBlock& product = titles::PrintTitleFractionMultiplication;
  const TitleBlock& reciprocal = titles::PrintTitleReciprocal;
  DrillProgram p;
  p.name = "fracmul3";
  // clang-format off
  p.windows = {
      {.name = "bunka31", .caption = "真分数×真分数×真分数　分母１桁　3/8 × 4/5 × 1/3",
       .sheet = productSheet(kOneDigitDenominators),
       .print = scoredSheetPrintSettings(product, layouts::PrintFractionRowsThreeBarsAt43Gap12, 16, Guard::Off, kTwoAt9Pt)},
      {.name = "bunka32", .caption = "真分数×真分数×真分数　分母２桁　9/14 × 4/11 × 7/8",
       .sheet = productSheet(kTwoDigitDenominators),
       .print = scoredSheetPrintSettings(product, layouts::PrintFractionRowsThreeBarsAt43Gap12, 16, Guard::On, kTwoAt9Pt)},
      {.name = "bunka33", .caption = "真(仮)分数×整数×整数　2/3 × 8 × 3",
       .sheet = productSheet(kFractionTimesTwoWholes),
       .print = scoredSheetPrintSettings(product, layouts::PrintFractionRowsOneBarAt44, 16, Guard::Off, kTwoAt9Pt)},
      {.name = "bunka34", .caption = "真分数×小数　2/3 × 0.5",
       .sheet = productSheet(kFractionTimesDecimal),
       .print = scoredSheetPrintSettings(product, layouts::PrintFractionRowsOneBarAt44, 16, Guard::On, kFourAt10Pt)},
      {.name = "taigyaku", .caption = "逆数を求めましょう。　1 2/3　→　3/5",
       .sheet = productSheet(kMixedReciprocal),
       .print = scoredSheetPrintSettings(reciprocal, layouts::PrintFractionRowsOneBarAt48, 16, Guard::Off, kFourAt12Pt)},
      {.name = "syogyaku", .caption = "逆数を求めましょう。　0.3　→　10/3",
       .sheet = productSheet(kDecimalReciprocal),
       .print = scoredSheetPrintSettings(reciprocal, layouts::PrintColumns2x10Spaced, 20, Guard::Off, kFiveAt12Pt)},
  };
  // clang-format on
  GradeMenu& m = p.menu;
  // Menu form size and button width in twips; the six buttons stand at x 360, 480 apart from y 600
  // to 3000.
  m.formName = "menu6nen";
  m.caption = "分数のかけ算３・逆数";
  m.outerWidthTwips = 6390;
  m.outerHeightTwips = 4590;
  m.buttonWidthTwips = 5535;
  // clang-format off
  m.buttons = {
      {.name = "Command3", .xTwips = 360, .yTwips = 600, .window = 0, .tag = tags::White,
       .caption = "(1)　真分数×真分数×真分数　分母１桁　3/8 × 4/5 × 1/3   "},
      {.name = "Command22", .xTwips = 360, .yTwips = 1080, .window = 1, .tag = tags::White,
       .caption = "(2)　真分数×真分数×真分数　分母２桁　9/14 × 4/11 × 7/8"},
      {.name = "Command23", .xTwips = 360, .yTwips = 1560, .window = 2, .tag = tags::White,
       .caption = "(3)　真（仮）分数×整数×整数　2/3 × 8 × 3                      "},
      {.name = "Command24", .xTwips = 360, .yTwips = 2040, .window = 3, .tag = tags::White,
       .caption = "(4)　真分数×小数　2/3 × 0.5                                         "},
      {.name = "Command25", .xTwips = 360, .yTwips = 2520, .window = 4, .tag = tags::White,
       .caption = "(5)　逆数を求めましょう。　1 2/3　→　3/5                            "},
      {.name = "Command26", .xTwips = 360, .yTwips = 3000, .window = 5, .tag = tags::White,
       .caption = "(6)　逆数を求めましょう。　0.3　→　10/3                              "},
  };
  // clang-format on
  m.labels = {advancedProblemsLabel(360, 240),
              menuNote("Label1(22)", 600, 3720, "(1),(2),(3),(4) は、作成に時間がかかります。")};
  // The note frame starts at y 3600, above the note label at 3720, and has the buttons' width; its
  // outline goes to rects and only its top and left edges go to lines.
  const NoteFrame frame = noteFrame(360, 3600, 5535);
  m.rects = {frame.outline};
  m.lines = {frame.top, frame.left};
  return p;
}

}  // namespace drill
