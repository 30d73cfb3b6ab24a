// fracdiv2: a fraction or a mixed number divided by a fraction or a mixed number (grade 6).
// Every sheet holds 16 problems of two fractions in fraction blocks: three sheets without
// cancelling, four whose numbers carry a factor that cancels once the divisor is inverted; the
// quotient is proper on five of them and a mixed number on two.

#include "drills/fraction-muldiv/fracdiv2/fracdiv2_slots.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

using namespace fracdiv2;
using Key = std::vector<long long>;

// bunwa21: a/c ÷ d/b = (a·b)/(c·d), both fractions and the quotient proper, the numerators
// and the denominators different.
const ProductSheet<FractionByFraction> kProperByProper{
    .operands = digitOperands(4),
    .viewOf = fractionByFractionOf,
    .tests = {{.digitsNeeded = 1, .passes = [](const FractionByFraction& f) { return f.a != 0; }},
              {.digitsNeeded = 2, .passes = [](const FractionByFraction& f) { return f.b != 0 && f.numerator() < 30; }},
              {.digitsNeeded = 3, .passes = [](const FractionByFraction& f) { return f.c > f.a && f.b != f.c; }},
              {.passes = [](const FractionByFraction& f) { return f.d != 0 && f.d < f.b && f.a != f.d; }},
              {.passes =
                   [](const FractionByFraction& f) {
                     return f.denominator() > f.numerator() && f.denominator() < 50;
                   }},
              {.passes =
                   [](const FractionByFraction& f) { return !shareAFirstPrime(f.numerator(), f.denominator()); }}},
    .repeatKey =
        [](const FractionByFraction& f) {
          return Key{f.a, f.b, f.c};
        },
    .answer =
        [](const FractionByFraction& f) {
          return line(f.a, "/", f.c, kDivide, f.d, "/", f.b, "=", f.numerator(), "/", f.denominator());
        },
    .rows = [](const FractionByFraction& f) { return blockRowsProperPair(f.a, f.c, kDivide, f.d, f.b); }};

// The tests of bunwa22 and bunwa24 on the written fractions n/P and z/Q: g and h from 2, one-
// digit denominators P and Q that differ, n and z not 0 and z from 2.
const std::vector<DigitTest<CancellingByFraction>> kCancellingByFractionTests = {
    {.digitsNeeded = 1, .passes = [](const CancellingByFraction& f) { return f.g > 1; }},
    {.digitsNeeded = 2, .passes = [](const CancellingByFraction& f) { return f.h > 1; }},
    {.digitsNeeded = 3, .passes = [](const CancellingByFraction& f) { return f.n != 0; }},
    {.digitsNeeded = 4, .passes = [](const CancellingByFraction& f) { return f.P() > 1 && f.P() < 10; }},
    {.digitsNeeded = 5,
     .passes = [](const CancellingByFraction& f) { return f.Q() > 1 && f.Q() < 10 && f.P() != f.Q(); }},
    {.passes = [](const CancellingByFraction& f) { return f.z > 1; }},
};

Key writtenKey(const CancellingByFraction& f) { return Key{f.Q(), f.P(), f.n}; }

BlockRows cancellingByFractionRows(const CancellingByFraction& f) {
  return blockRowsProperPair(f.n, f.P(), kDivide, f.z, f.Q());
}

// bunwa22: n/P ÷ z/Q = (m·n)/(z·k·h), both fractions and the quotient proper.
const ProductSheet<CancellingByFraction> kProperCancelling{
    .operands = digitOperands(6),
    .viewOf = cancellingByFractionOf,
    .tests = sharedThenOwn(
        kCancellingByFractionTests,
        {{.digitsNeeded = 4, .passes = [](const CancellingByFraction& f) { return f.n < f.P(); }},
         {.passes = [](const CancellingByFraction& f) { return f.z < f.Q() && f.B() > f.A(); }},
         {.passes = [](const CancellingByFraction& f) { return !shareAFirstPrime(f.A(), f.B()); }}}),
    .repeatKey = writtenKey,
    .answer =
        [](const CancellingByFraction& f) {
          return line(f.n, "/", f.P(), kDivide, f.z, "/", f.Q(), "=", f.A(), "/", f.B());
        },
    .rows = cancellingByFractionRows};

// bunwa24: n/P ÷ z/Q = W R/B, either fraction proper or improper but not 1, the quotient above
// 1 and not whole; its fraction part in lowest terms.
const ProductSheet<CancellingByFraction> kCancellingToMixed{
    .operands = digitOperands(6),
    .viewOf = cancellingByFractionOf,
    .tests = sharedThenOwn(
        kCancellingByFractionTests,
        {{.digitsNeeded = 4, .passes = [](const CancellingByFraction& f) { return f.n != f.P(); }},
         {.passes = [](const CancellingByFraction& f) { return f.z != f.Q(); }},
         {.passes = [](const CancellingByFraction& f) { return f.mixed().whole != 0 && f.mixed().numerator != 0; }},
         {.passes = [](const CancellingByFraction& f) { return !shareAFirstPrime(f.mixed().numerator, f.B()); }}}),
    .repeatKey = writtenKey,
    .answer =
        [](const CancellingByFraction& f) {
          return line(f.n, "/", f.P(), kDivide, f.z, "/", f.Q(), "=", f.mixed().whole, f.mixed().numerator, "/",
                      f.B());
        },
    .rows = cancellingByFractionRows};

// bunwa23: W N/(f·h) ÷ p/(f·q) = r s/(p·h), the first denominator with two digits, f cancelling;
// r and s are drawn and must be the quotient's (any whole part of 10 or more never fits).
const ProductSheet<MixedByFraction> kMixedByFraction{
    .operands = digitOperands(8),
    .viewOf = mixedByFractionOf,
    .tests = {{.digitsNeeded = 1, .passes = [](const MixedByFraction& f) { return f.W != 0 && f.W <= 4; }},
              {.digitsNeeded = 2, .passes = [](const MixedByFraction& f) { return f.h != 0 && f.h != 1; }},
              {.digitsNeeded = 3, .passes = [](const MixedByFraction& f) { return f.N != 0 && f.N < f.h; }},
              {.digitsNeeded = 4, .passes = [](const MixedByFraction& f) { return f.p != 0; }},
              {.digitsNeeded = 5, .passes = [](const MixedByFraction& f) { return f.q != 0; }},
              {.digitsNeeded = 6,
               .passes = [](const MixedByFraction& f) { return f.f != 0 && f.D2() < 10 && f.D1() >= 10; }},
              {.digitsNeeded = 6, .passes = [](const MixedByFraction& f) { return !shareAFirstPrime(f.p, f.D2()); }},
              // The drawn whole part leaves a numerator that a digit can be.
              {.digitsNeeded = 7,
               .passes = [](const MixedByFraction& f) { return f.r != 0 && f.neededS() >= 1 && f.neededS() <= 9; }},
              {.passes = [](const MixedByFraction& f) { return f.s == f.neededS() && f.s < f.denominator(); }},
              {.passes =
                   [](const MixedByFraction& f) {
                     return !shareAFirstPrime(f.denominator() * f.r + f.s, f.denominator());
                   }}},
    .repeatKey =
        [](const MixedByFraction& f) {
          return Key{f.W, f.N, f.p};
        },
    .answer =
        [](const MixedByFraction& f) {
          return line(f.W, f.N, "/", f.D1(), kDivide, f.p, "/", f.D2(), "=", f.r, f.s, "/", f.denominator());
        },
    .rows =
        [](const MixedByFraction& f) {
          return BlockRows{line(kRowStart, f.N, kBetweenFractions, f.p), line("  ", f.W, "    ÷"),
                           line(kRowStartTwoDigits, f.D1(), kBetweenTwoDigitDenominators, f.D2())};
        }};

// bunwa25: q/p ÷ r t/s = (s·q)/((t + s·r)·p), proper and below 100, without cancelling.
const ProductSheet<FractionByMixed> kProperByMixed{
    .operands = digitOperands(5),
    .viewOf = fractionByMixedOf,
    .tests = {{.digitsNeeded = 1, .passes = [](const FractionByMixed& f) { return f.p > 1; }},
              {.digitsNeeded = 2, .passes = [](const FractionByMixed& f) { return f.q != 0 && f.q < f.p; }},
              {.digitsNeeded = 3, .passes = [](const FractionByMixed& f) { return f.r != 0; }},
              {.digitsNeeded = 4, .passes = [](const FractionByMixed& f) { return f.s > 1; }},
              {.passes = [](const FractionByMixed& f) { return f.t != 0 && f.t < f.s; }},
              {.passes =
                   [](const FractionByMixed& f) {
                     return f.denominator() < 100 && f.denominator() > f.numerator();
                   }},
              {.passes = [](const FractionByMixed& f) { return !shareAFirstPrime(f.numerator(), f.denominator()); }}},
    .repeatKey =
        [](const FractionByMixed& f) {
          return Key{f.p, f.q, f.r};
        },
    .answer =
        [](const FractionByMixed& f) {
          return line(f.q, "/", f.p, kDivide, f.r, f.t, "/", f.s, "=", f.numerator(), "/", f.denominator());
        },
    .rows =
        [](const FractionByMixed& f) {
          return BlockRows{line(kRowStart, f.q, "       ", f.t), line(kDivideRow, f.r), line(kRowStart, f.p, "       ", f.s)};
        }};

// bunwa6: u a/c ÷ v b/d = n/e without cancelling, n and e below 70 and one denominator below
// 5. The quotient's numbers are sums of products and may share a prime above 7 (22/33): any
// common factor refuses it.
const ProductSheet<MixedByMixed> kMixedByMixed{
    .operands = digitOperands(6),
    .viewOf = mixedByMixedOf,
    .tests = {{.digitsNeeded = 1, .passes = [](const MixedByMixed& f) { return f.a != 0; }},
              {.digitsNeeded = 2, .passes = [](const MixedByMixed& f) { return f.b != 0; }},
              {.digitsNeeded = 3, .passes = [](const MixedByMixed& f) { return f.c > f.a; }},
              {.digitsNeeded = 4,
               .passes = [](const MixedByMixed& f) { return f.d > f.b && f.c != f.d && (f.c < 5 || f.d < 5); }},
              {.digitsNeeded = 5, .passes = [](const MixedByMixed& f) { return f.u != 0 && f.n() < 70; }},
              {.passes = [](const MixedByMixed& f) { return f.v != 0 && f.e() < 70 && f.n() < f.e(); }},
              {.passes = [](const MixedByMixed& f) { return !shareAnyFactor(f.n(), f.e()); }}},
    .repeatKey =
        [](const MixedByMixed& f) {
          return Key{f.a, f.b, f.c};
        },
    .answer =
        [](const MixedByMixed& f) {
          return line(f.u, f.a, "/", f.c, kDivide, f.v, f.b, "/", f.d, "=", f.n(), "/", f.e());
        },
    .rows = [](const MixedByMixed& f) { return blockRowsMixedPair(f.u, f.a, f.c, kDivide, f.v, f.b, f.d); }};

// bunwa27: (f·a) (f·c)/b ÷ (f·g) (f·d)/e = m/l, f from 2 cancelling, whole parts 2 to 5,
// different denominators, l below 100; like bunwa6 any common factor of m and l refuses it
// (2 4/9 ÷ 4 2/5 would be 55/99).
const ProductSheet<MixedCancellingByMixed> kMixedCancellingByMixed{
    .operands = digitOperands(7),
    .viewOf = mixedCancellingByMixedOf,
    .tests = {{.digitsNeeded = 1, .passes = [](const MixedCancellingByMixed& f) { return f.a != 0; }},
              {.digitsNeeded = 2, .passes = [](const MixedCancellingByMixed& f) { return f.b > 1; }},
              {.digitsNeeded = 3, .passes = [](const MixedCancellingByMixed& f) { return f.c != 0; }},
              {.digitsNeeded = 4, .passes = [](const MixedCancellingByMixed& f) { return f.d != 0; }},
              {.digitsNeeded = 5,
               .passes =
                   [](const MixedCancellingByMixed& f) {
                     return f.f > 1 && f.W1() < 6 && f.N1() < f.b && !shareAFirstPrime(f.N1(), f.b);
                   }},
              {.digitsNeeded = 6,
               .passes =
                   [](const MixedCancellingByMixed& f) {
                     return f.e > 1 && f.e != f.b && f.N2() < f.e && !shareAFirstPrime(f.N2(), f.e);
                   }},
              {.passes = [](const MixedCancellingByMixed& f) { return f.g != 0 && f.W2() < 6; }},
              {.passes = [](const MixedCancellingByMixed& f) { return f.m() < f.l() && f.l() < 100; }},
              {.passes = [](const MixedCancellingByMixed& f) { return !shareAnyFactor(f.m(), f.l()); }}},
    .repeatKey =
        [](const MixedCancellingByMixed& f) {
          return Key{f.W1(), f.N1(), f.b};
        },
    .answer =
        [](const MixedCancellingByMixed& f) {
          return line(f.W1(), f.N1(), "/", f.b, kDivide, f.W2(), f.N2(), "/", f.e, "=", f.m(), "/", f.l());
        },
    .rows =
        [](const MixedCancellingByMixed& f) {
          return blockRowsMixedPair(f.W1(), f.N1(), f.b, kDivide, f.W2(), f.N2(), f.e);
        }};

// Every sheet: the division title, the name box and two bars per problem; the answers at the
// bottom from y 255, four to a row at 10 pt or two at 9 pt.
PrintSettings printSettings(const Layout& layout, Guard guard, int answersPerRow) {
  return scoredSheetPrintSettings(titles::PrintTitleFractionDivision, layout, 16, guard,
                                  {.answerSizePt = answersPerRow == 4 ? 10.0 : 9.0, .answersPerRow = answersPerRow});
}

}  // namespace

DrillProgram makeDrillProgram() {
  const Layout& at43 = layouts::PrintFractionRowsTwoBarsAt43Gap12;
  const Layout& at44 = layouts::PrintFractionRowsTwoBarsAt44Gap16;
  DrillProgram p;
  p.name = "fracdiv2";
  // clang-format off
  p.windows = {
      {.name = "bunwa21", .caption = "真分数÷真分数=真分数　約分なし　1/5÷ 2/3 = 3/10",
       .sheet = productSheet(kProperByProper), .print = printSettings(at43, Guard::Off, 4)},
      {.name = "bunwa22", .caption = "真分数÷真分数=真分数　約分あり　1/9÷ 5/6 = 2/15",
       .sheet = productSheet(kProperCancelling), .print = printSettings(at43, Guard::On, 4)},
      {.name = "bunwa24", .caption = "真（仮）分数÷真（仮）分数=帯分数　約分あり　5/6÷ 2/3",
       .sheet = productSheet(kCancellingToMixed), .print = printSettings(at43, Guard::On, 2)},
      {.name = "bunwa23", .caption = "帯分数÷真（仮）分数=真分数　約分あり・なし  1 5/14 ÷ 5/8",
       .sheet = productSheet(kMixedByFraction), .print = printSettings(at43, Guard::On, 2)},
      {.name = "bunwa25", .caption = "真分数÷帯分数=真分数　約分なし　1/3 ÷ 1  1/5 = 5/18",
       .sheet = productSheet(kProperByMixed), .print = printSettings(at44, Guard::On, 2)},
      {.name = "bunwa6", .caption = "帯分数÷帯分数=真分数　約分なし 1  1/2÷ 3  2/5 = 15/34",
       .sheet = productSheet(kMixedByMixed), .print = printSettings(at44, Guard::On, 2)},
      {.name = "bunwa27", .caption = "帯分数÷帯分数=真分数　約分あり 2  2/3÷ 4  2/7 = 28/45",
       .sheet = productSheet(kMixedCancellingByMixed), .print = printSettings(at44, Guard::On, 2)},
  };
  // clang-format on
  GradeMenu& m = p.menu;
  m.formName = "menu6nen";
  m.caption = "分数のわり算２";
  m.outerWidthTwips = 6630;
  m.outerHeightTwips = 4710;
  m.buttonWidthTwips = 5775;
  // clang-format off
  m.buttons = {
      {.name = "Command2", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tags::LightBlue,
       .caption = "(1)　真分数÷真分数=真分数　約分なし　1/5÷ 2/3 = 3/10        "},
      {.name = "Command31", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tags::LightBlue,
       .caption = "(2)　真分数÷真分数=真分数　約分あり　1/9÷ 5/6 = 2/15        "},
      {.name = "Command32", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = tags::LightBlue,
       .caption = "(3)　真（仮）分数÷真（仮）分数=帯分数　約分あり　5/6÷ 2/3     "},
      {.name = "Command33", .xTwips = 360, .yTwips = 1800, .window = 3, .tag = tags::LightBlue,
       .caption = "(4)　帯分数÷真（仮）分数=真分数　約分あり・なし 1 5/14÷5/8  "},
      {.name = "Command34", .xTwips = 360, .yTwips = 2280, .window = 4, .tag = tags::LightBlue,
       .caption = "(5)　真分数÷帯分数=真分数　約分なし　1/3 ÷ 1  1/5 = 5/18   "},
      {.name = "Command35", .xTwips = 360, .yTwips = 2760, .window = 5, .tag = tags::LightBlue,
       .caption = "(6)　帯分数÷帯分数=真分数　約分なし 1  1/2÷ 3  2/5 = 15/34"},
      {.name = "Command36", .xTwips = 360, .yTwips = 3240, .window = 6, .tag = tags::LightBlue,
       .caption = "(7)　帯分数÷帯分数=真分数　約分あり 2  2/3÷ 4  2/7 = 28/45"},
  };
  // clang-format on
  m.labels = {menuNote("Label1(28)", 600, 3840, "(2),(3),(7) は、作成に少し時間がかかります。"),
              menuNote("Label1(29)", 600, 4080, "(4) は、作成にかなり時間がかかります。")};
  const NoteFrame frame = noteFrame(360, 3720, 5775);
  m.rects = {frame.outline};
  m.lines = {frame.top, frame.left};
  return p;
}

}  // namespace drill
