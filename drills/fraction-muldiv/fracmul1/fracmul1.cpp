// fracmul1: a fraction or a mixed number times a whole number (grade 6). Every sheet holds 16
// problems in fraction blocks: three sheets without cancelling, three whose numbers carry a
// factor that cancels.

#include "drills/fraction-muldiv/fracmul1/fracmul1_slots.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

using namespace fracmul1;
using Key = std::vector<long long>;

// Returns true when the pair is listed in ReduciblePairTableWithSixNinths. The sheets negate it to
// refuse listed pairs.
bool isListedWithSixNinths(long long numerator, long long denominator) {
  return isReducible(fractions::ReduciblePairTableWithSixNinths, numerator, denominator);
}

// bunka1: a/c × b = (a·b)/c, a proper product.
const ProductSheet<ProperTimesWhole> kProperTimesWhole{
    .operands = digitOperands(3),
    .viewOf = properTimesWholeOf,
    .tests = {{.passes =
                   [](const ProperTimesWhole& f) { return f.a != 0 && f.b != 0 && f.c != 0 && f.product() != 0; }},
              {.passes = [](const ProperTimesWhole& f) { return f.a < f.c && f.product() < f.c; }},
              {.passes = [](const ProperTimesWhole& f) { return f.b != 1; }},
              {.passes = [](const ProperTimesWhole& f) { return !isListedWithSixNinths(f.product(), f.c); }}},
    .repeatKey =
        [](const ProperTimesWhole& f) {
          // a, b and c fix the product a·b, so the key covers every printed number.
          return Key{f.a, f.b, f.c};
        },
    .answer = [](const ProperTimesWhole& f) { return line(f.a, "/", f.c, kTimes, f.b, "=", f.product(), "/", f.c); },
    .rows =
        [](const ProperTimesWhole& f) {
          // Prints a on the top row, × b on the middle row beside the bar, and c on the bottom
          // row.
          return BlockRows{line(kRowStart, f.a), line(kTimesRow, f.b), line(kRowStart, f.c)};
        }};

// bunka2: n/d × b = q r/d, the answer's digits drawn (MixedAnswerByDraw).
const ProductSheet<ImproperTimesWhole> kImproperTimesWhole{
    .operands = digitOperands(5),
    .viewOf = improperTimesWholeOf,
    .tests =
        {{.passes = [](const ImproperTimesWhole& f) { return f.q * f.d + f.r == f.n * f.b; }},
         {.passes = [](const ImproperTimesWhole& f) { return f.q != 0 && f.r != 0; }},
         {.digitsNeeded = 3, .passes = [](const ImproperTimesWhole& f) { return f.d != 0 && f.n != 0 && f.b != 0; }},
         {.digitsNeeded = 2, .passes = [](const ImproperTimesWhole& f) { return f.n > f.d; }},
         {.digitsNeeded = 4, .passes = [](const ImproperTimesWhole& f) { return f.r < f.d; }},
         {.digitsNeeded = 3, .passes = [](const ImproperTimesWhole& f) { return f.d != 1 && f.b != 1; }},
         {.passes = [](const ImproperTimesWhole& f) { return f.q != 1; }},
         // The improper fraction n/d is looked up as the pair (d, n).
         {.digitsNeeded = 2, .passes = [](const ImproperTimesWhole& f) { return !isListedWithSixNinths(f.d, f.n); }},
         {.digitsNeeded = 4, .passes = [](const ImproperTimesWhole& f) { return !isListedWithSixNinths(f.r, f.d); }}},
    .repeatKey =
        [](const ImproperTimesWhole& f) {
          // q and r are left out of the key because the first test together with r < d makes them
          // the quotient and remainder of n·b by d. For example, 4/3 × 2: n·b = 8 and d = 3 give q
          // = 2 and r = 2, so 2 2/3.
          return Key{f.d, f.n, f.b};
        },
    .answer = [](const ImproperTimesWhole& f) { return line(f.n, "/", f.d, kTimes, f.b, "=", f.q, f.r, "/", f.d); },
    .rows =
        [](const ImproperTimesWhole& f) {
          // The improper n sits over d, with the multiplier b on the middle row.
          return BlockRows{line(kRowStart, f.n), line(kTimesRow, f.b), line(kRowStart, f.d)};
        }};

// bunka3: w a/c × b = (b·w) (a·b)/c, whole part and numerator multiplied apart. The repeat
// test leaves w out: a problem that differs from another only in w is a repeat.
const ProductSheet<ProperTimesWhole> kMixedTimesWhole{
    .operands = digitOperands(4),
    .viewOf = properTimesWholeOf,
    .tests = {{.passes =
                   [](const ProperTimesWhole& f) {
                     // w is the whole part. It, the other digits and the product must all be
                     // nonzero.
                     return f.a != 0 && f.b != 0 && f.c != 0 && f.w != 0 && f.product() != 0;
                   }},
              {.digitsNeeded = 3, .passes = [](const ProperTimesWhole& f) { return f.a < f.c && f.product() < f.c; }},
              {.passes = [](const ProperTimesWhole& f) { return f.b * f.w <= 9; }},
              {.digitsNeeded = 2, .passes = [](const ProperTimesWhole& f) { return f.b != 1; }},
              {.digitsNeeded = 3,
               .passes = [](const ProperTimesWhole& f) { return !isListedWithSixNinths(f.product(), f.c); }}},
    .repeatKey =
        [](const ProperTimesWhole& f) {
          return Key{f.a, f.b, f.c};
        },
    .answer =
        [](const ProperTimesWhole& f) {
          // The whole part and the numerator are each multiplied by b. For example, 2 1/4 × 3
          // gives b·w = 6 and a·b = 3, so 6 3/4. The tests keep a·b < c and b·w ≤ 9, so nothing
          // carries into the whole part and it stays one digit.
          return line(f.w, f.a, "/", f.c, kTimes, f.b, "=", f.b * f.w, f.product(), "/", f.c);
        },
    .rows =
        [](const ProperTimesWhole& f) {
          // The middle row holds the whole part w, to the left of the bar, followed by × b.
          return BlockRows{line(kRowStart, f.a), line("   ", f.w, "    ×", f.b), line(kRowStart, f.c)};
        }};

// The tests of bunka40 and bunka60 before their own: a one-digit denominator D from 2 to 9
// that c does not equal, a whole number W from 2 to 9 other than D, and a mixed answer.
const std::vector<DigitTest<FractionTimesWhole>> kOneDigitCancellingTests = {
    {.digitsNeeded = 3, .passes = [](const FractionTimesWhole& f) { return f.hasFactorToCancel(); }},
    {.digitsNeeded = 4, .passes = [](const FractionTimesWhole& f) { return f.D >= 2; }},
    {.passes = [](const FractionTimesWhole& f) { return f.W >= 2; }},
    {.digitsNeeded = 2, .passes = [](const FractionTimesWhole& f) { return f.p != 1; }},
    {.digitsNeeded = 4, .passes = [](const FractionTimesWhole& f) { return f.D <= 9 && f.c != f.D; }},
    {.passes = [](const FractionTimesWhole& f) { return f.W <= 9 && f.W != f.D; }},
    {.passes = [](const FractionTimesWhole& f) { return f.answer.whole >= 1 && f.answer.numerator != 0; }},
};

// Shared by bunka40, bunka50 and bunka60, so two problems with equal W, D and c are repeats on
// each of them.
Key cancellingKey(const FractionTimesWhole& f) { return Key{f.W, f.D, f.c}; }

// Prints the answer fields and the reduced denominator that FractionTimesWhole carries, rather
// than computing them here.
std::string fractionTimesWholeAnswer(const FractionTimesWhole& f) {
  return line(f.c, "/", f.D, kTimes, f.W, "=", f.answer.whole, f.answer.numerator, "/", f.reducedDenominator());
}

// bunka40: c/D × W with a one-digit denominator; c may exceed D.
const ProductSheet<FractionTimesWhole> kOneDigitDenominator{
    .operands = digitOperands(5),
    .viewOf = fractionTimesWholeOf,
    .tests = sharedThenOwn(kOneDigitCancellingTests, {{.passes =
                                                           [](const FractionTimesWhole& f) {
                                                             // bunka40's own test runs after the shared ones. It
                                                             // refuses a reduced answer fraction that the table
                                                             // lists.
                                                             return !isListedWithSixNinths(f.answer.numerator,
                                                                                           f.reducedDenominator());
                                                           }}}),
    .repeatKey = cancellingKey,
    .answer = fractionTimesWholeAnswer,
    .rows = [](const FractionTimesWhole& f) {
      // c sits over D, with × W on the middle row.
      return BlockRows{line(kRowStart, f.c), line(kTimesRow, f.W), line(kRowStart, f.D)};
    }};

// bunka50: c/D × W with a two-digit denominator; the answer's fraction is tested against
// the pairs up to 9/18.
const ProductSheet<FractionTimesWhole> kTwoDigitDenominator{
    .operands = digitOperands(5),
    .viewOf = fractionTimesWholeOf,
    .tests = {{.digitsNeeded = 3, .passes = [](const FractionTimesWhole& f) { return f.hasFactorToCancel(); }},
              {.passes = [](const FractionTimesWhole& f) { return f.W >= 2; }},
              {.digitsNeeded = 4, .passes = [](const FractionTimesWhole& f) { return f.reducedDenominator() <= 19; }},
              {.digitsNeeded = 2, .passes = [](const FractionTimesWhole& f) { return f.p != 1; }},
              {.digitsNeeded = 4, .passes = [](const FractionTimesWhole& f) { return f.D >= 10 && f.c != f.D; }},
              {.passes = [](const FractionTimesWhole& f) { return f.W <= 9 && f.W != f.D; }},
              {.passes =
                   [](const FractionTimesWhole& f) {
                     // The answer's numerator stays at most 9. Together with the reduced
                     // denominator at most 19, this keeps the answer's fraction within the range
                     // of the table tested next.
                     return f.answer.whole >= 1 && f.answer.numerator != 0 && f.answer.numerator <= 9;
                   }},
              {.passes =
                   [](const FractionTimesWhole& f) {
                     // Uses ReduciblePairTableNumeratorTo9 instead of the table with 6/9 that the
                     // other sheets use.
                     return !isReducible(fractions::ReduciblePairTableNumeratorTo9, f.answer.numerator,
                                         f.reducedDenominator());
                   }}},
    .repeatKey = cancellingKey,
    .answer = fractionTimesWholeAnswer,
    .rows = [](const FractionTimesWhole& f) {
      // kRowStartTwoDigits lines up the two-digit D under the one-digit c.
      return BlockRows{line(kRowStart, f.c), line(kTimesRow, f.W), line(kRowStartTwoDigits, f.D)};
    }};

// bunka60: w c/D × W = (q + W·w) r/(p·x), the whole part from 1 to 3 and c/D proper.
const ProductSheet<FractionTimesWhole> kMixedCancelling{
    .operands = digitOperands(6),
    .viewOf = fractionTimesWholeOf,
    .tests = sharedThenOwn(
        kOneDigitCancellingTests,
        {{.passes = [](const FractionTimesWhole& f) { return wholePartOf(f) >= 1 && wholePartOf(f) <= 3; }},
         {.digitsNeeded = 4, .passes = [](const FractionTimesWhole& f) { return f.c < f.D; }},
         {.passes =
              [](const FractionTimesWhole& f) {
                // bunka60 adds three tests after the shared ones: a whole part from 1 to 3, a
                // proper c/D, and a table check on the answer fraction.
                return !isListedWithSixNinths(f.answer.numerator, f.reducedDenominator());
              }}}),
    .repeatKey = cancellingKey,
    .answer =
        [](const FractionTimesWhole& f) {
          // The whole part times W is added to the cancelled product's whole part. For 3 3/8 × 6,
          // 3/8 × 6 gives 2 1/4 and 6·3 = 18 is added, so 20 1/4.
          return line(wholePartOf(f), f.c, "/", f.D, kTimes, f.W, "=", f.answer.whole + f.W * wholePartOf(f),
                      f.answer.numerator, "/", f.reducedDenominator());
        },
    .rows =
        [](const FractionTimesWhole& f) {
          // The middle row prints the whole part before × W, so it stands left of the bar.
          return BlockRows{line(kRowStart, f.c), line("  ", wholePartOf(f), "     ×", f.W), line(kRowStart, f.D)};
        }};

// Every sheet: the multiplication title, the name box and one bar per problem; the answers at
// the bottom in four rows of four at 10 pt.
PrintSettings printSettings(Guard guard) {
  // Every window passes its own guard. Only bunka2 and bunka3 pass Guard::On.
  return scoredSheetPrintSettings(titles::PrintTitleFractionMultiplication, layouts::PrintFractionRowsOneBarAt44, 16,
                                  guard, {.answerSizePt = 10, .answersPerRow = 4});
}

}  // namespace

// The menu buttons open windows by their index .window, 0 to 5. Reordering p.windows therefore
// means renumbering the buttons.
DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "fracmul1";
  // clang-format off
  p.windows = {
      {.name = "bunka1", .caption = "真分数×整数=真分数　2/5 × 2 = 4/5",
       .sheet = productSheet(kProperTimesWhole), .print = printSettings(Guard::Off)},
      {.name = "bunka2", .caption = "仮分数×整数=帯分数    　4/3 × 2 = 2 2/3",
       .sheet = productSheet(kImproperTimesWhole), .print = printSettings(Guard::On)},
      {.name = "bunka3", .caption = "帯分数×整数=帯分数　2 1/4 × 3 = 6 3/4",
       .sheet = productSheet(kMixedTimesWhole), .print = printSettings(Guard::On)},
      {.name = "bunka40", .caption = "真(仮)分数×整数　分母が１桁　約分あり　　　7/8 × 4",
       .sheet = productSheet(kOneDigitDenominator), .print = printSettings(Guard::Off)},
      {.name = "bunka50", .caption = "真(仮)分数×整数　分母が２桁　約分あり　　　8/15 × 5",
       .sheet = productSheet(kTwoDigitDenominator), .print = printSettings(Guard::Off)},
      {.name = "bunka60", .caption = "帯分数×整数=帯分数　約分あり    　3 3/8 × 6 = 20 1/4",
       .sheet = productSheet(kMixedCancelling), .print = printSettings(Guard::Off)},
  };
  // clang-format on
  GradeMenu& m = p.menu;
  m.formName = "menu6nen";
  m.caption = "分数のかけ算１";
  m.outerWidthTwips = 6150;
  m.outerHeightTwips = 4905;
  m.buttonWidthTwips = 5295;
  // clang-format off
  m.buttons = {
      {.name = "Command8", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tags::LightBlue,
       .caption = "(1)　真分数×整数=真分数　約分なし　    2/5 × 2 = 4/5    "},
      {.name = "Command11", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tags::LightBlue,
       .caption = "(2)　仮分数×整数=帯分数　約分なし    　4/3 × 2 = 2 2/3  "},
      {.name = "Command12", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = tags::LightBlue,
       .caption = "(3)　帯分数×整数=帯分数　約分なし    　2 1/4 × 3 = 6 3/4"},
      {.name = "Command13", .xTwips = 360, .yTwips = 1800, .window = 3, .tag = tags::LightBlue,
       .caption = "(4)　真(仮)分数×整数　分母が１桁　約分あり　　　7/8 × 4   "},
      {.name = "Command14", .xTwips = 360, .yTwips = 2520, .window = 4, .tag = tags::LightBlue,
       .caption = "(5)　真(仮)分数×整数　分母が２桁　約分あり　　　8/15 × 5 "},
      {.name = "Command15", .xTwips = 360, .yTwips = 3000, .window = 5, .tag = tags::LightBlue,
       .caption = "(6)　帯分数×整数=帯分数　約分あり　　3 3/8 × 6 = 20 1/4 "},
  };
  // clang-format on
  m.labels = {menuNote("Label1(6)", 600, 3720, "(6) は、作成に時間がかかります。")};
  // The frame starts at x 360, like the buttons, and has the same width 5295. Its outline goes to
  // rects and its top and left edges go to lines. The note's label sits 240 twips right of and 120
  // below the frame's corner.
  const NoteFrame frame = noteFrame(360, 3600, 5295);
  m.rects = {frame.outline};
  m.lines = {frame.top, frame.left};
  return p;
}

}  // namespace drill
