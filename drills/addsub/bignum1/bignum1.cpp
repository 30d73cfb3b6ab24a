// bignum1: addition and subtraction within 100 with whole tens and two-digit numbers
// (grade 1). Every sheet holds 20 unnumbered problems a ＋ b or a － b.

#include "drills/framework/core/digit_tests.h"
#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

using Rules = std::function<bool(const Binary&)>;

// The whole tens 20 to 90.
bool isWholeTenFrom20(Num x) { return x >= 20 && x <= 90 && isMultipleOfTen(x); }
// Compares the quotients by 10, so 23 and 29 share a ten while 29 and 31 do not; the rules use it
// to keep a result inside a's ten.
bool sameTens(Num x, Num y) { return intQuotient(x, 10) == intQuotient(y, 10); }

// Holds what differs between the addition and the subtraction windows; window() merges
// resultInRange into each window's own rules and passes the rest to binarySheet and the print
// settings. Subtraction admits only a positive difference, so b always stays below a.
struct Kind {
  std::function<Num(Num, Num)> result;
  std::function<bool(Num)> resultInRange;  // the rule every window of the kind has
  const char* answerOperator;
  const char* problemOperator;
  const TitleBlock* title;
};
// Sums above 100 are refused in every addition window.
const Kind kAddition{.result = [](Num a, Num b) { return a + b; },
                     .resultInRange = [](Num s) { return s <= 100; },
                     .answerOperator = "＋",
                     .problemOperator = "＋",
                     .title = &titles::PrintTitleBigNumberAddition};
// The answer lines write the minus in ASCII, the problem lines in full width.
const Kind kSubtraction{.result = [](Num a, Num b) { return a - b; },
                        .resultInRange = [](Num d) { return d > 0; },
                        .answerOperator = "-",
                        .problemOperator = "－",
                        .title = &titles::PrintTitleBigNumberSubtraction};

const Operand kTens = drawn(10, 10);  // 0, 10, …, 90
const Operand kUpTo99 = drawn(100);   // 0 to 99
const Operand kOneDigit = drawn(10);  // 0 to 9

// 20 answers at five to a row make four answer rows; the title comes from the kind and the guard
// from the window.
PrintSettings printSettings(const Kind& kind, Guard guard) {
  return sheetPrintSettings({.answerCount = 20,
                             .title = *kind.title,
                             .header = boxes::PrintNameScoreBoxLarge,
                             .layout = layouts::PrintColumns2x10Large,
                             .answersPerRow = 5,
                             .guard = guard});
}

// Builds one 20-problem sheet from the two operand draws; a pair is admitted only when both the
// kind's range rule and the window's rules pass.
WorksheetWindow window(std::string name, std::string caption, const Kind& kind, Operand a, Operand b, Guard guard,
                       Rules rules) {
  // The range check runs first and && stops there, so rules only sees results the kind allows;
  // both functions are captured by value, so the lambda outlives the arguments.
  auto allRules = [inRange = kind.resultInRange, rules = std::move(rules)](const Binary& x) {
    return inRange(x.result) && rules(x);
  };
  // The count of 20 matches answerCount in printSettings.
  return WorksheetWindow{.name = std::move(name),
                         .caption = std::move(caption),
                         .sheet = binarySheet({.count = 20,
                                               .first = a,
                                               .second = b,
                                               .result = kind.result,
                                               .rules = std::move(allRules),
                                               .answerOperator = kind.answerOperator,
                                               .problemOperator = kind.problemOperator}),
                         .print = printSettings(kind, guard)};
}

}  // namespace

// Menu buttons name windows by their index in p.windows, so the order below matters: ooki4 sits at
// index 2 ahead of ooki3 at index 3, matching button (3), the mixed sheet, and button (4).
DrillProgram makeDrillProgram() {
  // Used by the two whole-tens windows, where kTens can draw 0.
  const auto bothNonZero = [](const Binary& x) { return x.a != 0 && x.b != 0; };
  // Every window but the whole-tens ones: b ≠ 0 and a above 10.
  const auto twoDigits = [](const Binary& x) { return x.b != 0 && x.a > 10; };
  // a above 10 and not one of 20 to 90 leaves 11 to 99 without the multiples of ten (a is never
  // 100, as kUpTo99 stops at 99), so a always has a ones digit.
  const auto withOnes = [twoDigits](const Binary& x) { return twoDigits(x) && !isWholeTenFrom20(x.a); };

  DrillProgram p;
  p.name = "bignum1";
  // The sameTens tests keep results in a's ten: 23 + 6 = 29 passes while 23 + 8 = 31 fails;
  // ookihi5 also needs a whole-ten difference (35 − 5 = 30) and ookihi6 needs b to share a's tens
  // (46 − 40 = 6). For ooki5, twoDigits on a kTens draw leaves a from 20 to 90.
  p.windows = {
      window("ooki1", "大きな数　たし算　(何十)＋(何十)", kAddition, kTens, kTens, Guard::Off, bothNonZero),
      window("ooki2", "大きな数　たし算　(何十何)＋(何十)", kAddition, kUpTo99, kTens, Guard::On, withOnes),
      window("ooki4", "大きな数　たし算　(1)～(2)混合", kAddition, kUpTo99, kTens, Guard::On, twoDigits),
      window("ooki3", "大きな数　たし算　(何十何)＋1位数", kAddition, kUpTo99, kOneDigit, Guard::On,
             [withOnes](const Binary& x) { return withOnes(x) && sameTens(x.result, x.a); }),
      window("ooki5", "大きな数　たし算　(何十)＋1位数", kAddition, kTens, kOneDigit, Guard::On, twoDigits),
      window("ookihi1", "大きな数　ひき算　(何十)－(何十)", kSubtraction, kTens, kTens, Guard::On, bothNonZero),
      window("ookihi2", "大きな数　ひき算　(何十何)－(何十)", kSubtraction, kUpTo99, kTens, Guard::On, withOnes),
      window("ookihi4", "大きな数　ひき算　(6)～(7)混合", kSubtraction, kUpTo99, kTens, Guard::On, twoDigits),
      window("ookihi3", "大きな数　ひき算　(何十何)－1位数", kSubtraction, kUpTo99, kOneDigit, Guard::On,
             [withOnes](const Binary& x) { return withOnes(x) && sameTens(x.result, x.a); }),
      window(
          "ookihi5", "大きな数　ひき算　(何十何)－1位数 差が(何十)", kSubtraction, kUpTo99, kOneDigit, Guard::On,
          [withOnes](const Binary& x) { return withOnes(x) && sameTens(x.result, x.a) && isMultipleOfTen(x.result); }),
      window("ookihi6", "大きな数　ひき算　(何十何)－(何十) 差が1位数", kSubtraction, kUpTo99, kTens, Guard::On,
             [withOnes](const Binary& x) { return withOnes(x) && sameTens(x.b, x.a); }),
  };
  // Sizes and positions are in twips; the buttons step down 480 within a group and 720 between the
  // groups (1)–(3), (4)–(5), (6)–(8) and (9)–(11).
  p.menu.formName = "mainpc1";
  p.menu.caption = "大きな数１";
  p.menu.outerWidthTwips = 5760;
  p.menu.outerHeightTwips = 6630;
  p.menu.buttonWidthTwips = 4935;
  // clang-format off
  p.menu.buttons = {
      {.name = "Command4", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tags::LightRed,
       .caption = "(1)　たし算　(何十)＋(何十)          20+30              "},
      {.name = "Command23", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tags::LightRed,
       .caption = "(2)　たし算　(何十何)＋(何十)       28+30              "},
      {.name = "Command24", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = tags::LightRed,
       .caption = "(3)　たし算　(1)～(2)混合                                  "},
      {.name = "Command25", .xTwips = 360, .yTwips = 2040, .window = 3, .tag = tags::LightRed,
       .caption = "(4)　たし算　(何十何)＋1位数        23+6              "},
      {.name = "Command1", .xTwips = 360, .yTwips = 2520, .window = 4, .tag = tags::LightRed,
       .caption = "(5)　たし算　(何十)＋1位数           20+5              "},
      {.name = "Command26", .xTwips = 360, .yTwips = 3240, .window = 5, .tag = tags::LightRed,
       .caption = "(6)　ひき算　(何十)－(何十)          50-30            "},
      {.name = "Command27", .xTwips = 360, .yTwips = 3720, .window = 6, .tag = tags::LightRed,
       .caption = "(7)　ひき算　(何十何)－(何十)       46-20            "},
      {.name = "Command28", .xTwips = 360, .yTwips = 4200, .window = 7, .tag = tags::LightRed,
       .caption = "(8)　ひき算　(6)～(7)混合                                 "},
      {.name = "Command29", .xTwips = 360, .yTwips = 4920, .window = 8, .tag = tags::LightRed,
       .caption = "(9)　ひき算　(何十何)－1位数       28-6              "},
      {.name = "Command2", .xTwips = 360, .yTwips = 5400, .window = 9, .tag = tags::LightRed,
       .caption = "(10)　ひき算　(何十何)－1位数 差が(何十)  35-5=30"},
      {.name = "Command3", .xTwips = 360, .yTwips = 5880, .window = 10, .tag = tags::LightRed,
       .caption = "(11)　ひき算　(何十何)－(何十) 差が1位数  46-40=6"},
  };
  // clang-format on
  return p;
}

}  // namespace drill
