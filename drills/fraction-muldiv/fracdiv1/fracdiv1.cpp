// fracdiv1: a fraction or a mixed number divided by a whole number (grade 6). Every sheet holds
// 16 problems in fraction blocks, each with a proper quotient in lowest terms: three sheets
// without cancelling keep reducible quotients off by the list of pairs up to 18, two plant a
// factor that cancels.

#include "drills/fraction-muldiv/fracdiv1/fracdiv1_slots.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

using namespace fracdiv1;
using Key = std::vector<long long>;

bool isListedTo18(long long numerator, long long denominator) {
  return isReducible(fractions::ReduciblePairTableTo18, numerator, denominator);
}

// The tests that the fraction ÷ whole sheets share: no digit 0, a divisor from 2 and a
// quotient over a denominator below 20 that the list does not hold.
const std::vector<DigitTest<FractionByWhole>> kByWholeTests = {
    {.digitsNeeded = 1, .passes = [](const FractionByWhole& f) { return f.a != 0; }},
    {.digitsNeeded = 2, .passes = [](const FractionByWhole& f) { return f.b != 0 && f.b != 1; }},
    {.digitsNeeded = 3, .passes = [](const FractionByWhole& f) { return f.c != 0 && f.denominator() < 20; }},
    {.passes = [](const FractionByWhole& f) { return !isListedTo18(f.numerator(), f.denominator()); }},
};

Key digitsABC(const FractionByWhole& f) { return Key{f.a, f.b, f.c}; }

std::string fractionByWholeAnswer(const FractionByWhole& f) {
  return line(f.a, "/", f.c, kDivide, f.b, "=", f.a, "/", f.denominator());
}

BlockRows fractionByWholeRows(const FractionByWhole& f) {
  return BlockRows{line(kRowStart, f.a), line(kDivideRowWide, f.b), line(kRowStart, f.c)};
}

// bunwa1: a/c ÷ b = a/(b·c), a/c proper.
const ProductSheet<FractionByWhole> kProperByWhole{
    .operands = digitOperands(3),
    .viewOf = fractionByWholeOf,
    .tests = sharedThenOwn(kByWholeTests, {{.digitsNeeded = 3, .passes = [](const FractionByWhole& f) {
                                              return f.a < f.c;
                                            }}}),
    .repeatKey = digitsABC,
    .answer = fractionByWholeAnswer,
    .rows = fractionByWholeRows};

// bunwa2: a/c ÷ b = a/(b·c), a/c improper and the quotient proper.
const ProductSheet<FractionByWhole> kImproperByWhole{
    .operands = digitOperands(3),
    .viewOf = fractionByWholeOf,
    .tests = sharedThenOwn(kByWholeTests, {{.digitsNeeded = 3, .passes = [](const FractionByWhole& f) {
                                              return f.a > f.c && f.a < f.denominator() && f.c != 1;
                                            }}}),
    .repeatKey = digitsABC,
    .answer = fractionByWholeAnswer,
    .rows = fractionByWholeRows};

// bunwa3: w a/c ÷ b = (w·c + a)/(b·c), the quotient proper; the whole part takes no part in
// the repeat test.
const ProductSheet<FractionByWhole> kMixedByWhole{
    .operands = digitOperands(4),
    .viewOf = fractionByWholeOf,
    .tests = sharedThenOwn(kByWholeTests,
                           {{.digitsNeeded = 3, .passes = [](const FractionByWhole& f) { return f.a < f.c; }},
                            {.passes = [](const FractionByWhole& f) {
                               return f.w != 0 && f.numerator() < f.denominator();
                             }}}),
    .repeatKey = digitsABC,
    .answer =
        [](const FractionByWhole& f) {
          return line(f.w, f.a, "/", f.c, kDivide, f.b, "=", f.numerator(), "/", f.denominator());
        },
    .rows =
        [](const FractionByWhole& f) {
          return BlockRows{line(kRowStart, f.a), line("   ", f.w, "    ÷", f.b), line(kRowStart, f.c)};
        }};

// bunwa14: p/q ÷ v = m/(k·q) with two-digit p below 25 and q below 30 (proper or improper,
// never 1), f cancelling; both p/q and the quotient in lowest terms.
const ProductSheet<CancellingByWhole> kCancellingByWhole{
    .operands = digitOperands(5),
    .viewOf = cancellingByWholeOf,
    .tests = {{.digitsNeeded = 1, .passes = [](const CancellingByWhole& f) { return f.x != 0; }},
              {.digitsNeeded = 2, .passes = [](const CancellingByWhole& f) { return f.q() > 10 && f.q() < 30; }},
              {.digitsNeeded = 3, .passes = [](const CancellingByWhole& f) { return f.f != 0; }},
              {.digitsNeeded = 4,
               .passes = [](const CancellingByWhole& f) {
                 return f.k != 0 && f.v() < 10 && f.denominator() < 100;
               }},
              {.passes = [](const CancellingByWhole& f) { return f.m != 0 && f.p() > 10 && f.p() < 25; }},
              {.passes = [](const CancellingByWhole& f) { return f.p() != f.q() && !shareAFirstPrime(f.p(), f.q()); }},
              {.passes = [](const CancellingByWhole& f) { return !shareAFirstPrime(f.m, f.denominator()); }}},
    .repeatKey =
        [](const CancellingByWhole& f) {
          return Key{f.p(), f.q(), f.v()};
        },
    .answer =
        [](const CancellingByWhole& f) {
          return line(f.p(), "/", f.q(), kDivide, f.v(), "=", f.m, "/", f.denominator());
        },
    .rows =
        [](const CancellingByWhole& f) {
          return BlockRows{line(kRowStartTwoDigits, f.p()), line(kDivideRow, f.v()), line(kRowStartTwoDigits, f.q())};
        }};

// bunwa15: W N/d ÷ v = (d·x + z)/(k·d), f from 2 cancelling from the whole part, the
// numerator and the divisor; the repeat test compares d and v alone.
const ProductSheet<MixedCancellingByWhole> kMixedCancellingByWhole{
    .operands = digitOperands(5),
    .viewOf = mixedCancellingByWholeOf,
    .tests = {{.digitsNeeded = 1, .passes = [](const MixedCancellingByWhole& f) { return f.x != 0; }},
              {.digitsNeeded = 2, .passes = [](const MixedCancellingByWhole& f) { return f.d != 0; }},
              {.digitsNeeded = 3, .passes = [](const MixedCancellingByWhole& f) { return f.z != 0; }},
              {.digitsNeeded = 4,
               .passes = [](const MixedCancellingByWhole& f) { return f.k != 0 && f.numerator() < f.denominator(); }},
              {.passes = [](const MixedCancellingByWhole& f) { return f.f > 1 && f.N() < f.d; }},
              {.passes = [](const MixedCancellingByWhole& f) { return f.W() < 10 && f.v() < 10; }},
              {.passes = [](const MixedCancellingByWhole& f) { return !shareAFirstPrime(f.N(), f.d); }},
              {.passes =
                   [](const MixedCancellingByWhole& f) {
                     return !shareAFirstPrime(f.numerator(), f.denominator());
                   }}},
    .repeatKey =
        [](const MixedCancellingByWhole& f) {
          return Key{f.d, f.v()};
        },
    .answer =
        [](const MixedCancellingByWhole& f) {
          return line(f.W(), f.N(), "/", f.d, kDivide, f.v(), "=", f.numerator(), "/", f.denominator());
        },
    .rows =
        [](const MixedCancellingByWhole& f) {
          return BlockRows{line(kRowStart, f.N()), line("  ", f.W(), "     ÷", f.v()), line(kRowStart, f.d)};
        }};

// Every sheet: the division title, the name box and one bar per problem; the answers at the
// bottom in four rows of four at 10 pt.
PrintSettings printSettings(Guard guard) {
  return scoredSheetPrintSettings(titles::PrintTitleFractionDivision, layouts::PrintFractionRowsOneBarAt44, 16, guard,
                                  {.answerSizePt = 10, .answersPerRow = 4});
}

}  // namespace

DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "fracdiv1";
  // clang-format off
  p.windows = {
      {.name = "bunwa1", .caption = "真分数÷整数=真分数　3/4 ÷ 2 = 3/8",
       .sheet = productSheet(kProperByWhole), .print = printSettings(Guard::Off)},
      {.name = "bunwa2", .caption = "仮分数÷整数=真分数　9/4 ÷ 3 = 3/4",
       .sheet = productSheet(kImproperByWhole), .print = printSettings(Guard::On)},
      {.name = "bunwa3", .caption = "帯分数÷整数=真分数　1 2/3 ÷ 4 = 5/12",
       .sheet = productSheet(kMixedByWhole), .print = printSettings(Guard::On)},
      {.name = "bunwa14", .caption = "真（仮）分数÷整数=真分数　約分あり　15/28 ÷ 5 = 3/28",
       .sheet = productSheet(kCancellingByWhole), .print = printSettings(Guard::Off)},
      {.name = "bunwa15", .caption = "帯分数÷整数=真分数　約分あり　3  3/4 ÷ 6 = 5/8",
       .sheet = productSheet(kMixedCancellingByWhole), .print = printSettings(Guard::Off)},
  };
  // clang-format on
  GradeMenu& m = p.menu;
  m.formName = "menu6nen";
  m.caption = "分数のわり算１";
  m.outerWidthTwips = 6270;
  m.outerHeightTwips = 3270;
  m.buttonWidthTwips = 5415;
  m.minimiseBox = true;
  // clang-format off
  m.buttons = {
      {.name = "Command4", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tags::LightBlue,
       .caption = "(1)　真分数÷整数=真分数　約分なし　3/4 ÷ 2 = 3/8          "},
      {.name = "Command27", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tags::LightBlue,
       .caption = "(2)　仮分数÷整数=真分数　約分なし　9/4 ÷ 3 = 3/4          "},
      {.name = "Command28", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = tags::LightBlue,
       .caption = "(3)　帯分数÷整数=真分数　約分なし　1  2/3 ÷ 4 = 5/12     "},
      {.name = "Command29", .xTwips = 360, .yTwips = 2040, .window = 3, .tag = tags::LightBlue,
       .caption = "(4)　真（仮）分数÷整数=真分数　約分あり　15/28 ÷ 5 = 3/28"},
      {.name = "Command30", .xTwips = 360, .yTwips = 2520, .window = 4, .tag = tags::LightBlue,
       .caption = "(5)　帯分数÷整数=真分数　約分あり　3  3/4 ÷ 6 = 5/8       "},
  };
  // clang-format on
  return p;
}

}  // namespace drill
