// bignum1: addition and subtraction within 100 with whole tens and two-digit numbers
// (grade 1). Every sheet holds 20 unnumbered problems a ＋ b or a － b.

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

enum { A = kA, B = kB, R = kResult };

using Rules = std::function<bool(const Values&)>;

// The whole tens 20 to 90.
bool isWholeTenFrom20(Num x) { return x >= 20 && x <= 90 && isMultipleOfTen(x); }
bool sameTens(Num x, Num y) { return intQuotient(x, 10) == intQuotient(y, 10); }

struct Kind {
  std::function<Num(Num, Num)> result;
  std::function<bool(Num)> resultInRange;  // the rule every window of the kind has
  const char* answerOperator;
  const char* problemOperator;
  const TitleBlock* title;
};
const Kind kAddition{[](Num a, Num b) { return a + b; }, [](Num s) { return s <= 100; }, "＋", "＋",
                     &titles::PrintTitleBigNumberAddition};
// The answer lines write the minus in ASCII, the problem lines in full width.
const Kind kSubtraction{[](Num a, Num b) { return a - b; }, [](Num d) { return d > 0; }, "-", "－",
                        &titles::PrintTitleBigNumberSubtraction};

const Operand kTens = drawn(10, 10);  // 0, 10, …, 90
const Operand kUpTo99 = drawn(100);   // 0 to 99
const Operand kOneDigit = drawn(10);  // 0 to 9

PrintSettings printSettings(const Kind& kind, bool guard) {
  return sheetPrintSettings(20, *kind.title, boxes::PrintNameScoreBoxLarge, layouts::PrintColumns2x10Large, 5, guard);
}

WorksheetWindow window(std::string name, std::string caption, const Kind& kind, Operand a, Operand b, bool guard,
                       Rules rules) {
  auto allRules = [inRange = kind.resultInRange, rules = std::move(rules)](const Values& v) {
    return inRange(v[R]) && rules(v);
  };
  return WorksheetWindow{std::move(name), std::move(caption),
                         binarySheet({.count = 20,
                                      .first = a,
                                      .second = b,
                                      .result = kind.result,
                                      .rules = std::move(allRules),
                                      .answerOperator = kind.answerOperator,
                                      .problemOperator = kind.problemOperator}),
                         printSettings(kind, guard)};
}

}  // namespace

DrillProgram makeDrillProgram() {
  const auto bothNonZero = [](const Values& v) { return v[A] != 0 && v[B] != 0; };
  // Every window but the whole-tens ones: b ≠ 0 and a above 10.
  const auto twoDigits = [](const Values& v) { return v[B] != 0 && v[A] > 10; };
  const auto withOnes = [twoDigits](const Values& v) { return twoDigits(v) && !isWholeTenFrom20(v[A]); };

  DrillProgram p;
  p.name = "bignum1";
  p.windows = {
      window("ooki1", "大きな数　たし算　(何十)＋(何十)", kAddition, kTens, kTens, false, bothNonZero),
      window("ooki2", "大きな数　たし算　(何十何)＋(何十)", kAddition, kUpTo99, kTens, true, withOnes),
      window("ooki4", "大きな数　たし算　(1)～(2)混合", kAddition, kUpTo99, kTens, true, twoDigits),
      window("ooki3", "大きな数　たし算　(何十何)＋1位数", kAddition, kUpTo99, kOneDigit, true,
             [withOnes](const Values& v) { return withOnes(v) && sameTens(v[R], v[A]); }),
      window("ooki5", "大きな数　たし算　(何十)＋1位数", kAddition, kTens, kOneDigit, true, twoDigits),
      window("ookihi1", "大きな数　ひき算　(何十)－(何十)", kSubtraction, kTens, kTens, true, bothNonZero),
      window("ookihi2", "大きな数　ひき算　(何十何)－(何十)", kSubtraction, kUpTo99, kTens, true, withOnes),
      window("ookihi4", "大きな数　ひき算　(6)～(7)混合", kSubtraction, kUpTo99, kTens, true, twoDigits),
      window("ookihi3", "大きな数　ひき算　(何十何)－1位数", kSubtraction, kUpTo99, kOneDigit, true,
             [withOnes](const Values& v) { return withOnes(v) && sameTens(v[R], v[A]); }),
      window("ookihi5", "大きな数　ひき算　(何十何)－1位数 差が(何十)", kSubtraction, kUpTo99, kOneDigit, true,
             [withOnes](const Values& v) { return withOnes(v) && sameTens(v[R], v[A]) && isMultipleOfTen(v[R]); }),
      window("ookihi6", "大きな数　ひき算　(何十何)－(何十) 差が1位数", kSubtraction, kUpTo99, kTens, true,
             [withOnes](const Values& v) { return withOnes(v) && sameTens(v[B], v[A]); }),
  };
  p.menu.formName = "mainpc1";
  p.menu.caption = "大きな数１";
  p.menu.outerWidth = 5760;
  p.menu.outerHeight = 6630;
  p.menu.buttonWidth = 4935;
  p.menu.buttons = {
      {"Command4", 360, 360, "(1)　たし算　(何十)＋(何十)          20+30              ", 0, tags::LightRed},
      {"Command23", 360, 840, "(2)　たし算　(何十何)＋(何十)       28+30              ", 1, tags::LightRed},
      {"Command24", 360, 1320, "(3)　たし算　(1)～(2)混合                                  ", 2, tags::LightRed},
      {"Command25", 360, 2040, "(4)　たし算　(何十何)＋1位数        23+6              ", 3, tags::LightRed},
      {"Command1", 360, 2520, "(5)　たし算　(何十)＋1位数           20+5              ", 4, tags::LightRed},
      {"Command26", 360, 3240, "(6)　ひき算　(何十)－(何十)          50-30            ", 5, tags::LightRed},
      {"Command27", 360, 3720, "(7)　ひき算　(何十何)－(何十)       46-20            ", 6, tags::LightRed},
      {"Command28", 360, 4200, "(8)　ひき算　(6)～(7)混合                                 ", 7, tags::LightRed},
      {"Command29", 360, 4920, "(9)　ひき算　(何十何)－1位数       28-6              ", 8, tags::LightRed},
      {"Command2", 360, 5400, "(10)　ひき算　(何十何)－1位数 差が(何十)  35-5=30", 9, tags::LightRed},
      {"Command3", 360, 5880, "(11)　ひき算　(何十何)－(何十) 差が1位数  46-40=6", 10, tags::LightRed},
  };
  return p;
}

}  // namespace drill
