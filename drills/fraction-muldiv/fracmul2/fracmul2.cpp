// fracmul2: a fraction or a mixed number times a fraction (grade 6). Every sheet holds 16
// problems of two factors in fraction blocks: three sheets without cancelling, three whose
// factors carry a common factor that cancels, and one mixed-number sheet whose factor always
// cancels but whose answer is written as the draw gives it, often reducible (2 3/6).

#include "drills/fraction-muldiv/fracmul2/fracmul2_slots.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

using namespace fracmul2;
using Key = std::vector<long long>;

// The rows of a block of two fractions: numerators over their bars, the sign between them.
BlockRows twoFractionRows(long long n1, long long d1, long long n2, long long d2) {
  return BlockRows{line(kRowStart, n1, kBetweenFractions, n2), kTimesRow, line(kRowStart, d1, kBetweenFractions, d2)};
}

// bunka4: a/c × b/d = (a·b)/(c·d), proper and in lowest terms, without cancelling.
const ProductSheet<TwoFractions> kProperTimesProper{
    .operands = digitOperands(4),
    .viewOf = twoFractionsOf,
    .tests = {{.digitsNeeded = 2, .passes = [](const TwoFractions& f) { return !(f.a == 1 && f.b == 1); }},
              {.passes =
                   [](const TwoFractions& f) { return !shareAFirstPrime(f.numerator(), f.denominator()); }},
              {.passes = [](const TwoFractions& f) { return f.a != 0 && f.b != 0 && f.c != 0 && f.d != 0; }},
              {.passes = [](const TwoFractions& f) { return f.a < f.c && f.b < f.d && f.c != f.d; }},
              {.passes = [](const TwoFractions& f) { return f.denominator() < 50 && f.numerator() < 30; }}},
    // d is not compared.
    .repeatKey =
        [](const TwoFractions& f) {
          return Key{f.a, f.b, f.c};
        },
    .answer =
        [](const TwoFractions& f) {
          return line(f.a, "/", f.c, kTimes, f.b, "/", f.d, "=", f.numerator(), "/", f.denominator());
        },
    .rows = [](const TwoFractions& f) { return twoFractionRows(f.a, f.c, f.b, f.d); }};

// bunka6: a/c × b/d = q r/(c·d), either factor proper or improper, without cancelling; the
// answer's digits are drawn (MixedAnswerByDraw).
const ProductSheet<TwoFractions> kFractionsToMixed{
    .operands = digitOperands(6),
    .viewOf = twoFractionsOf,
    .tests = {{.passes = [](const TwoFractions& f) { return f.q * f.denominator() + f.r == f.numerator(); }},
              {.digitsNeeded = 5, .passes = [](const TwoFractions& f) { return f.q != 0; }},
              {.digitsNeeded = 4,
               .passes = [](const TwoFractions& f) { return f.a != 0 && f.b != 0 && f.c != 0 && f.d != 0; }},
              {.passes = [](const TwoFractions& f) { return f.r != 0; }},
              {.digitsNeeded = 5, .passes = [](const TwoFractions& f) { return f.q <= 4; }},
              {.passes = [](const TwoFractions& f) { return f.r < f.denominator(); }},
              {.digitsNeeded = 4,
               .passes = [](const TwoFractions& f) { return f.c != 1 && f.d != 1 && f.a != f.c && f.b != f.d; }},
              {.digitsNeeded = 5, .passes = [](const TwoFractions& f) { return f.q != 1; }},
              {.passes = [](const TwoFractions& f) { return !shareAFirstPrime(f.r, f.denominator()); }}},
    .repeatKey =
        [](const TwoFractions& f) {
          return Key{f.a, f.b, f.c};
        },
    .answer =
        [](const TwoFractions& f) {
          return line(f.a, "/", f.c, kTimes, f.b, "/", f.d, "=", f.q, f.r, "/", f.denominator());
        },
    .rows = [](const TwoFractions& f) { return twoFractionRows(f.a, f.c, f.b, f.d); }};

// bunka7: w a/c × b/d = q r/(c·d) without cancelling, the answer's digits drawn; the second
// factor is improper more often than not (only b = d is refused).
const ProductSheet<MixedTimesFraction> kMixedTimesFraction{
    .operands = digitOperands(7),
    .viewOf = mixedTimesFractionOf,
    .tests = {{.passes = [](const MixedTimesFraction& f) { return f.q * f.denominator() + f.r == f.numerator(); }},
              {.digitsNeeded = 3,
               .passes = [](const MixedTimesFraction& f) { return f.a != 0 && f.b != 0 && f.c != 0; }},
              {.digitsNeeded = 4, .passes = [](const MixedTimesFraction& f) { return f.d != 0; }},
              {.digitsNeeded = 5, .passes = [](const MixedTimesFraction& f) { return f.q != 0 && f.q <= 4; }},
              {.digitsNeeded = 6,
               .passes = [](const MixedTimesFraction& f) { return f.r != 0 && f.r < f.denominator(); }},
              {.passes = [](const MixedTimesFraction& f) { return f.w != 0 && f.w <= 4; }},
              {.digitsNeeded = 3, .passes = [](const MixedTimesFraction& f) { return f.a < f.c && f.c != 1; }},
              {.digitsNeeded = 4, .passes = [](const MixedTimesFraction& f) { return f.d != 1 && f.b != f.d; }},
              {.digitsNeeded = 5, .passes = [](const MixedTimesFraction& f) { return f.q != 1; }},
              {.digitsNeeded = 6,
               .passes = [](const MixedTimesFraction& f) { return !shareAFirstPrime(f.r, f.denominator()); }},
              // q·D + r = (c·w + a)·b fixes w, drawn last: tested as soon as r is drawn, some w from 1
              // to 4 must solve it.
              {.digitsNeeded = 6, .passes = [](const MixedTimesFraction& f) {
                 const long long cw = f.q * f.denominator() + f.r - f.a * f.b;  // c·w·b
                 const long long cb = f.c * f.b;
                 return cw > 0 && cw % cb == 0 && cw / cb <= 4;
               }}},
    .repeatKey =
        [](const MixedTimesFraction& f) {
          return Key{f.a, f.b, f.c};
        },
    .answer =
        [](const MixedTimesFraction& f) {
          return line(f.w, f.a, "/", f.c, kTimes, f.b, "/", f.d, "=", f.q, f.r, "/", f.denominator());
        },
    .rows =
        [](const MixedTimesFraction& f) {
          return BlockRows{line(kRowStart, f.a, kBetweenFractions, f.b), line("  ", f.w, "    ×"),
                           line(kRowStart, f.c, kBetweenFractions, f.d)};
        }};

// The tests of bunka11 and bunka10 on the two written fractions c/D1 and N2/e, each with one
// digit: g cancels, D1 and N2 from 2 to 9, N2 not D1, c not D1, e at least 2.
const std::vector<DigitTest<CancellingFractions>> kOneCancellationTests = {
    {.digitsNeeded = 3, .passes = [](const CancellingFractions& f) { return f.hasFactorToCancel(); }},
    {.digitsNeeded = 4, .passes = [](const CancellingFractions& f) { return f.D1 >= 2; }},
    {.digitsNeeded = 5, .passes = [](const CancellingFractions& f) { return f.N2 >= 2; }},
    {.passes = [](const CancellingFractions& f) { return f.e >= 2; }},
    {.digitsNeeded = 2, .passes = [](const CancellingFractions& f) { return f.p != 1; }},
    {.digitsNeeded = 4, .passes = [](const CancellingFractions& f) { return f.D1 <= 9 && f.c != f.D1; }},
    {.digitsNeeded = 5, .passes = [](const CancellingFractions& f) { return f.N2 <= 9 && f.N2 != f.D1; }},
};

Key writtenKey(const CancellingFractions& f) { return Key{f.N2, f.D1, f.N1}; }

std::string properProductAnswer(const CancellingFractions& f) {
  return line(f.N1, "/", f.D1, kTimes, f.N2, "/", f.D2, "=", f.numerator, "/", f.denominator);
}

BlockRows oneCancellationRows(const CancellingFractions& f) { return twoFractionRows(f.c, f.D1, f.N2, f.e); }

// bunka11: c/D1 × N2/e = (c·y)/(e·p·x), both factors proper, g cancelling once.
const ProductSheet<CancellingFractions> kOneCancellation{
    .operands = digitOperands(6),
    .viewOf = oneCancellationOf,
    .tests = sharedThenOwn(
        kOneCancellationTests,
        {{.digitsNeeded = 4, .passes = [](const CancellingFractions& f) { return f.c < f.D1; }},
         {.passes = [](const CancellingFractions& f) { return f.N2 < f.e; }},
         {.passes =
              [](const CancellingFractions& f) { return !shareAFirstPrime(f.numerator, f.denominator); }}}),
    .repeatKey = writtenKey,
    .answer = properProductAnswer,
    .rows = oneCancellationRows};

// bunka12: (h·c)/D1 × N2/(h·e) = (c·y)/(e·p·x), g and h cancelling; the second denominator
// has two digits. The repeat test compares the written N2, D1 and N1.
const ProductSheet<CancellingFractions> kTwoCancellations{
    .operands = digitOperands(7),
    .viewOf = twoCancellationsOf,
    .tests = {{.digitsNeeded = 3, .passes = [](const CancellingFractions& f) { return f.hasFactorToCancel(); }},
              {.passes = [](const CancellingFractions& f) { return f.h != 0; }},
              {.digitsNeeded = 4, .passes = [](const CancellingFractions& f) { return f.D1 >= 2; }},
              {.digitsNeeded = 5, .passes = [](const CancellingFractions& f) { return f.N2 >= 2; }},
              {.digitsNeeded = 6, .passes = [](const CancellingFractions& f) { return f.e >= 2; }},
              {.digitsNeeded = 2, .passes = [](const CancellingFractions& f) { return f.p != 1; }},
              {.passes = [](const CancellingFractions& f) { return f.N1 < f.D1 && f.N2 < f.D2; }},
              {.digitsNeeded = 4, .passes = [](const CancellingFractions& f) { return f.D1 <= 9; }},
              {.digitsNeeded = 5, .passes = [](const CancellingFractions& f) { return f.N2 <= 9 && f.N2 != f.D1; }},
              {.passes = [](const CancellingFractions& f) { return f.N1 <= 9 && f.N1 != f.D1 && f.D2 > 10; }},
              {.digitsNeeded = 6,
               .passes =
                   [](const CancellingFractions& f) { return !shareAFirstPrime(f.numerator, f.denominator); }}},
    .repeatKey = writtenKey,
    .answer = properProductAnswer,
    .rows = [](const CancellingFractions& f) {
      return BlockRows{line(kRowStart, f.N1, kBetweenFractions, f.N2), kTimesRow,
                       line(kRowStart, f.D1, kBetweenTwoDigitDenominators, f.D2)};
    }};

// bunka10: c/D1 × N2/e = q r/(e·p·x), either factor proper or improper, g cancelling.
const ProductSheet<CancellingFractions> kCancellingToMixed{
    .operands = digitOperands(6),
    .viewOf = oneCancellationOf,
    .tests = sharedThenOwn(
        kOneCancellationTests,
        {{.passes = [](const CancellingFractions& f) { return f.e != f.N2; }},
         {.passes = [](const CancellingFractions& f) { return f.answer.whole >= 1 && f.answer.numerator != 0; }},
         {.passes =
              [](const CancellingFractions& f) {
                return !shareAFirstPrime(f.answer.numerator, f.denominator);
              }}}),
    .repeatKey = writtenKey,
    .answer =
        [](const CancellingFractions& f) {
          return line(f.c, "/", f.D1, kTimes, f.N2, "/", f.e, "=", f.answer.whole, f.answer.numerator, "/",
                      f.denominator);
        },
    .rows = oneCancellationRows};

// bunka13: w a/D1 × N2/e = q r/(e·p), g cancelling and the answer's digits drawn; neither
// a/D1 nor the answer's fraction is tested, so both may be reducible (1 1/14 × 7/3 = 2 3/6).
const ProductSheet<MixedCancelling> kMixedCancelling{
    .operands = digitOperands(8),
    .viewOf = mixedCancellingOf,
    .tests = {{.passes = [](const MixedCancelling& f) { return f.q * f.denominator() + f.r == f.numerator(); }},
              {.digitsNeeded = 1, .passes = [](const MixedCancelling& f) { return f.w != 0; }},
              {.digitsNeeded = 2, .passes = [](const MixedCancelling& f) { return f.p != 0; }},
              {.digitsNeeded = 3, .passes = [](const MixedCancelling& f) { return f.a != 0; }},
              {.digitsNeeded = 4, .passes = [](const MixedCancelling& f) { return f.e != 0; }},
              {.digitsNeeded = 5, .passes = [](const MixedCancelling& f) { return f.n != 0; }},
              {.digitsNeeded = 6, .passes = [](const MixedCancelling& f) { return f.g != 0; }},
              {.digitsNeeded = 7, .passes = [](const MixedCancelling& f) { return f.q != 0; }},
              {.passes = [](const MixedCancelling& f) { return f.r != 0; }},
              {.digitsNeeded = 1, .passes = [](const MixedCancelling& f) { return f.w <= 4; }},
              {.digitsNeeded = 3, .passes = [](const MixedCancelling& f) { return f.a < f.p; }},
              {.passes = [](const MixedCancelling& f) { return f.r < f.denominator(); }},
              {.digitsNeeded = 6, .passes = [](const MixedCancelling& f) { return f.N2() <= 9; }},
              {.digitsNeeded = 2, .passes = [](const MixedCancelling& f) { return f.p != 1; }},
              {.digitsNeeded = 4, .passes = [](const MixedCancelling& f) { return f.e != 1; }},
              {.digitsNeeded = 6, .passes = [](const MixedCancelling& f) { return f.D1() >= 10; }},
              {.digitsNeeded = 6,
               .passes = [](const MixedCancelling& f) { return !shareAFirstPrime(f.N2(), f.e); }},
              // q·D + r = N with 1 ≤ r < D fixes q: the whole part of N / D, leaving a remainder that
              // a digit r can be. Tested once q is drawn, so that r is tried only after it.
              {.digitsNeeded = 7, .passes = [](const MixedCancelling& f) {
                 const long long rest = f.numerator() - f.q * f.denominator();
                 return rest >= 1 && rest <= 9 && rest < f.denominator();
               }}},
    .repeatKey =
        [](const MixedCancelling& f) {
          return Key{f.w, f.a, f.e};
        },
    .answer =
        [](const MixedCancelling& f) {
          return line(f.w, f.a, "/", f.D1(), kTimes, f.N2(), "/", f.e, "=", f.q, f.r, "/", f.denominator());
        },
    .rows =
        [](const MixedCancelling& f) {
          return BlockRows{line(kRowStart, f.a, kBetweenFractions, f.N2()), line("  ", f.w, "    ×"),
                           line(kRowStartTwoDigits, f.D1(), kBetweenTwoDigitDenominators, f.e)};
        }};

// Every sheet: the multiplication title, the name box and two bars per problem; the answers
// at the bottom at 9 pt, in rows of four from y 255 or of two from y 245.
PrintSettings printSettings(Guard guard, int answersPerRow) {
  return scoredSheetPrintSettings(
      titles::PrintTitleFractionMultiplication, layouts::PrintFractionRowsTwoBarsAt43Gap12, 16, guard,
      {.yMm = answersPerRow == 2 ? 245.0 : 255.0, .answerSizePt = 9, .answersPerRow = answersPerRow});
}

}  // namespace

DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "fracmul2";
  // clang-format off
  p.windows = {
      {.name = "bunka4", .caption = "真分数×真分数=真分数　約分なし　2/5 × 2/3 = 4/15",
       .sheet = productSheet(kProperTimesProper), .print = printSettings(Guard::Off, 4)},
      {.name = "bunka6", .caption = "真(仮)分数×真(仮)分数=帯分数　約分なし　8/5 × 2/3",
       .sheet = productSheet(kFractionsToMixed), .print = printSettings(Guard::On, 4)},
      {.name = "bunka7", .caption = "帯分数×真分数=帯分数　約分なし　2 3/4 × 1/3",
       .sheet = productSheet(kMixedTimesFraction), .print = printSettings(Guard::On, 2)},
      {.name = "bunka11", .caption = "真分数×真分数=真分数　約分１回あり　3/8 × 5/9",
       .sheet = productSheet(kOneCancellation), .print = printSettings(Guard::On, 4)},
      {.name = "bunka12", .caption = "真分数×真分数=真分数　約分２回あり　3/8 × 4/9",
       .sheet = productSheet(kTwoCancellations), .print = printSettings(Guard::On, 4)},
      {.name = "bunka10", .caption = "真(仮)分数×真(仮)分数=帯分数　約分あり　5/6 × 3/2",
       .sheet = productSheet(kCancellingToMixed), .print = printSettings(Guard::On, 4)},
      {.name = "bunka13", .caption = "帯分数×真(仮)分数=帯分数　約分あり・なし　3 1/16 × 2/5",
       .sheet = productSheet(kMixedCancelling), .print = printSettings(Guard::On, 2)},
  };
  // clang-format on
  GradeMenu& m = p.menu;
  m.formName = "menu6nen";
  m.caption = "分数のかけ算２";
  m.outerWidthTwips = 6390;
  m.outerHeightTwips = 5070;
  m.buttonWidthTwips = 5535;
  // clang-format off
  m.buttons = {
      {.name = "Command1", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tags::LightBlue,
       .caption = "(1)　真分数×真分数=真分数　約分なし　2/5 × 2/3 = 4/15     "},
      {.name = "Command16", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tags::LightBlue,
       .caption = "(2)　真(仮)分数×真(仮)分数=帯分数　約分なし　8/5 × 2/3    "},
      {.name = "Command17", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = tags::LightBlue,
       .caption = "(3)　帯分数×真分数=帯分数　約分なし　2 3/4 × 1/3            "},
      {.name = "Command18", .xTwips = 360, .yTwips = 2040, .window = 3, .tag = tags::LightBlue,
       .caption = "(4)　真分数×真分数=真分数　約分１回あり　3/8 × 5/9         "},
      {.name = "Command19", .xTwips = 360, .yTwips = 2520, .window = 4, .tag = tags::LightBlue,
       .caption = "(5)　真分数×真分数=真分数　約分２回あり　3/8 × 4/9         "},
      {.name = "Command20", .xTwips = 360, .yTwips = 3000, .window = 5, .tag = tags::LightBlue,
       .caption = "(6)　真(仮)分数×真(仮)分数=帯分数　約分あり　5/6 × 3/2    "},
      {.name = "Command21", .xTwips = 360, .yTwips = 3480, .window = 6, .tag = tags::LightBlue,
       .caption = "(7)　帯分数×真(仮)分数=帯分数　約分あり・なし 3 1/16 × 2/5"},
  };
  // clang-format on
  m.labels = {menuNote("Label1(14)", 600, 4200, "(2)～(7) は、作成に少し時間がかかります。")};
  const NoteFrame frame = noteFrame(360, 4080, 5535);
  m.rects = {frame.outline};
  m.lines = {frame.top, frame.left};
  return p;
}

}  // namespace drill
