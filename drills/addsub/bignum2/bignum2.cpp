// bignum2: large numbers 2 (grade 3). Five written sheets of four-digit sums and differences
// (15 numbered problems on a grid with work boxes) and two mental sheets of two-digit sums and
// differences (20 unnumbered problems in two columns).

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

enum { A = kA, B = kB, R = kResult };

using Rules = std::function<bool(const Values&)>;

// The written sheets use ASCII signs, the mental sheets full-width ones.
struct SheetKind {
  int count;
  Numbering numbering;
  const char* plus;
  const char* minus;
  const TitleBlock* title;
  const Layout* layout;
  int answersPerRow;
};
const SheetKind kWritten{15, Numbering::Round, "+", "-", &titles::PrintTitleLargeNumbers, &layouts::PrintGrid3x5Boxes, 3};
const SheetKind kMental{20, Numbering::None, "＋", "－", &titles::PrintTitleLargeNumbersMental,
                        &layouts::PrintColumns2x10Large, 5};

enum class Op { Add, Subtract };
Num sum(Num a, Num b) { return a + b; }
Num difference(Num a, Num b) { return a - b; }

// Both the hundreds and the tens place of x are 0 (3002, 7008).
bool hasEmptyHundredsAndTens(Num x) { return 10 * intQuotient(x, 10) == 1000 * intQuotient(x, 1000); }

PrintSettings printSettings(const SheetKind& kind, bool guard) {
  return sheetPrintSettings(kind.count, *kind.title, boxes::PrintNameScoreBox, *kind.layout, kind.answersPerRow, guard);
}

WorksheetWindow window(std::string name, std::string caption, const SheetKind& kind, Op op, bool guard, Operand first,
                       Operand second, Rules rules) {
  const bool add = op == Op::Add;
  SheetSpec sheet = binarySheet({.count = kind.count,
                                 .first = first,
                                 .second = second,
                                 .result = add ? sum : difference,
                                 .rules = std::move(rules),
                                 .numbering = kind.numbering,
                                 .answerOperator = add ? kind.plus : kind.minus});
  return WorksheetWindow{std::move(name), std::move(caption), std::move(sheet), printSettings(kind, guard)};
}

}  // namespace

DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "bignum2";
  p.windows = {
      window("ooki1", "(4位数)+(4位数)=(4位数)  3816+3564=7380", kWritten, Op::Add, false, drawn(10000), drawn(10000),
             [](const Values& v) {
               return v[A] != 0 && v[B] != 0 && v[R] != 0 && v[A] > 1000 && v[B] > 1000 && v[R] < 10000;
             }),
      window("ooki2", "(4位数)+(4位数)=(5位数)  6083+8126=14209", kWritten, Op::Add, true, drawn(10000), drawn(10000),
             [](const Values& v) {
               return v[A] != 0 && v[B] != 0 && v[R] != 0 && v[A] > 1000 && v[B] > 1000 && v[R] > 10000;
             }),
      window("ooki3", "(4位数)-(4位数)=(3,4位数)  3816-3564=252", kWritten, Op::Subtract, true, drawn(10000),
             drawn(10000),
             [](const Values& v) {
               return v[A] != 0 && v[B] != 0 && v[R] != 0 && v[R] > 100 && v[A] > 1000 && v[B] > 1000 &&
                      !hasEmptyHundredsAndTens(v[A]) && !isMultipleOfTen(v[A]);
             }),
      window("ooki4", "(4位数,空位あり)-(3位数)=(4位数)  3002-467=2535", kWritten, Op::Subtract, true, drawn(10000),
             drawn(1000),
             [](const Values& v) {
               return v[A] != 0 && v[B] != 0 && v[R] != 0 && v[R] > 100 && v[A] > 1000 && v[B] > 100 &&
                      hasEmptyHundredsAndTens(v[A]) && !isMultipleOfTen(v[A]);
             }),
      window("ooki5", "10000-(4位数)=(4位数)  10000-6710=3290", kWritten, Op::Subtract, true, fixedValue(10000),
             drawn(10000),
             [](const Values& v) {
               return v[B] != 0 && v[R] != 0 && v[R] > 1000 && v[B] > 1000 && !hasEmptyHundredsAndTens(v[B]) &&
                      !isMultipleOfTen(v[B]);
             }),
      window("ooki6", "暗算でしましょう (2位数)+(2位数) 57+26", kMental, Op::Add, false, drawn(100), drawn(100),
             [](const Values& v) { return v[A] > 10 && v[B] > 10 && !isMultipleOfTen(v[A]) && !isMultipleOfTen(v[B]); }),
      window("ooki7", "暗算でしましょう (2位数)-(2位数) 64-49", kMental, Op::Subtract, true, drawn(100), drawn(100),
             [](const Values& v) {
               return v[A] > 10 && v[B] > 10 && v[R] > 10 && !isMultipleOfTen(v[A]) && !isMultipleOfTen(v[B]);
             }),
  };
  p.menu.formName = "menu3nen";
  p.menu.caption = "大きな数２";
  p.menu.outerWidth = 5430;
  p.menu.outerHeight = 4470;
  p.menu.buttonWidth = 4575;
  p.menu.buttons = {
      {"Command4", 360, 480, "(1)　(4位数)+(4位数)=(4位数)  3816+3564=7380    ", 0, tags::White},
      {"Command31", 360, 960, "(2)　(4位数)+(4位数)=(5位数)  6083+8126=14209   ", 1, tags::White},
      {"Command32", 360, 1680, "(3)　(4位数)-(4位数)=(3,4位数)  3816-3564=252    ", 2, tags::White},
      {"Command33", 360, 2160, "(4)　(4,空位あり)-(3位数)=(4位数)  3002-467=2535", 3, tags::White},
      {"Command34", 360, 2640, "(5)　10000-(4位数)=(4位数)  10000-6710=3290     ", 4, tags::White},
      {"Command35", 360, 3360, "(6)　暗算でしましょう (2位数)+(2位数) 57+26         ", 5, tags::White},
      {"Command36", 360, 3840, "(7)　暗算でしましょう (2位数)-(2位数) 64-49         ", 6, tags::White},
  };
  p.menu.labels = {advancedProblemsLabel(360, 120)};
  return p;
}

}  // namespace drill
