// bignum2: large numbers 2 (grade 3). Five written sheets of four-digit sums and differences
// (15 numbered problems on a grid with work boxes) and two mental sheets of two-digit sums and
// differences (20 unnumbered problems in two columns).

#include "drills/framework/core/digit_tests.h"
#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

using Rules = std::function<bool(const Binary&)>;

// The written sheets use ASCII signs, the mental sheets full-width ones.
struct SheetKind {
  // Problems per sheet, used again as the answer count when printing.
  int count;
  Numbering numbering;
  // The sign window() passes as answerOperator for Op::Add; minus serves Op::Subtract.
  const char* plus;
  const char* minus;
  const TitleBlock* title;
  const Layout* layout;
  // 15 answers at three to a row make five rows, 20 at five make four.
  int answersPerRow;
};
// Numbered 15-problem grid sheets for the four- and five-digit written work.
const SheetKind kWritten{.count = 15,
                         .numbering = Numbering::Round,
                         .plus = "+",
                         .minus = "-",
                         .title = &titles::PrintTitleLargeNumbers,
                         .layout = &layouts::PrintGrid3x5Boxes,
                         .answersPerRow = 3};
// Unnumbered 20-problem sheets in two columns for two-digit mental work.
const SheetKind kMental{.count = 20,
                        .numbering = Numbering::None,
                        .plus = "＋",
                        .minus = "－",
                        .title = &titles::PrintTitleLargeNumbersMental,
                        .layout = &layouts::PrintColumns2x10Large,
                        .answersPerRow = 5};

// Chooses both the result function and the sign in window().
enum class Op { Add, Subtract };
Num sum(Num a, Num b) { return a + b; }
Num difference(Num a, Num b) { return a - b; }

// Both the hundreds and the tens place of x are 0 (3002, 7008).
bool hasEmptyHundredsAndTens(Num x) { return 10 * intQuotient(x, 10) == 1000 * intQuotient(x, 1000); }

// Both kinds share the same name-and-score header; count, title, layout and row width come from
// the kind.
PrintSettings printSettings(const SheetKind& kind, Guard guard) {
  return sheetPrintSettings({.answerCount = kind.count,
                             .title = *kind.title,
                             .header = boxes::PrintNameScoreBox,
                             .layout = *kind.layout,
                             .answersPerRow = kind.answersPerRow,
                             .guard = guard});
}

// The sum or difference follows op, the numbering and the answer sign follow the kind.
WorksheetWindow window(std::string name, std::string caption, const SheetKind& kind, Op op, Guard guard, Operand first,
                       Operand second, Rules rules) {
  const bool add = op == Op::Add;
  SheetSpec sheet = binarySheet({.count = kind.count,
                                 .first = first,
                                 .second = second,
                                 .result = add ? sum : difference,
                                 .rules = std::move(rules),
                                 .numbering = kind.numbering,
                                 .answerOperator = add ? kind.plus : kind.minus});
  return WorksheetWindow{.name = std::move(name),
                         .caption = std::move(caption),
                         .sheet = std::move(sheet),
                         .print = printSettings(kind, guard)};
}

}  // namespace

// The five written windows come first, then the two mental ones; in each kind the first window,
// ooki1 or ooki6, has the guard off. Menu buttons open them by index.
DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "bignum2";
  p.windows = {
      window("ooki1", "(4位数)+(4位数)=(4位数)  3816+3564=7380", kWritten, Op::Add, Guard::Off, drawn(10000),
             drawn(10000),
             [](const Binary& x) {
               // Both operands above 1000 and a sum below 10000: 1001 + 8998 = 9999 is the edge,
               // and 1000 itself never appears as an addend.
               return x.a != 0 && x.b != 0 && x.result != 0 && x.a > 1000 && x.b > 1000 && x.result < 10000;
             }),
      window("ooki2", "(4位数)+(4位数)=(5位数)  6083+8126=14209", kWritten, Op::Add, Guard::On, drawn(10000),
             drawn(10000),
             [](const Binary& x) {
               // A sum above 10000 refuses 5000 + 5000 but admits 5000 + 5001.
               return x.a != 0 && x.b != 0 && x.result != 0 && x.a > 1000 && x.b > 1000 && x.result > 10000;
             }),
      window("ooki3", "(4位数)-(4位数)=(3,4位数)  3816-3564=252", kWritten, Op::Subtract, Guard::On, drawn(10000),
             drawn(10000),
             [](const Binary& x) {
               // A difference above 100 also forces a > b; a needs a ones digit and a hundreds or
               // tens digit, so 3816 − 3564 = 252 passes while a of 3005 or 3000 fails.
               return x.a != 0 && x.b != 0 && x.result != 0 && x.result > 100 && x.a > 1000 && x.b > 1000 &&
                      !hasEmptyHundredsAndTens(x.a) && !isMultipleOfTen(x.a);
             }),
      window("ooki4", "(4位数,空位あり)-(3位数)=(4位数)  3002-467=2535", kWritten, Op::Subtract, Guard::On,
             drawn(10000), drawn(1000),
             [](const Binary& x) {
               // Here a must have empty hundreds and tens: for 3002 both 10 · 300 and 1000 · 3
               // give 3000, while 3102 gives 3100 against 3000. drawn(1000) with b > 100 leaves b
               // from 101 to 999.
               return x.a != 0 && x.b != 0 && x.result != 0 && x.result > 100 && x.a > 1000 && x.b > 100 &&
                      hasEmptyHundredsAndTens(x.a) && !isMultipleOfTen(x.a);
             }),
      window("ooki5", "10000-(4位数)=(4位数)  10000-6710=3290", kWritten, Op::Subtract, Guard::On, fixedValue(10000),
             drawn(10000),
             [](const Binary& x) {
               // a is fixed at 10000, so only b is tested: a difference above 1000 caps b at 8999,
               // and b may be neither a whole ten nor have empty hundreds and tens, which refuses
               // 10000 − 6710 and 10000 − 1001.
               return x.b != 0 && x.result != 0 && x.result > 1000 && x.b > 1000 && !hasEmptyHundredsAndTens(x.b) &&
                      !isMultipleOfTen(x.b);
             }),
      window("ooki6", "暗算でしましょう (2位数)+(2位数) 57+26", kMental, Op::Add, Guard::Off, drawn(100), drawn(100),
             [](const Binary& x) { return x.a > 10 && x.b > 10 && !isMultipleOfTen(x.a) && !isMultipleOfTen(x.b); }),
      window("ooki7", "暗算でしましょう (2位数)-(2位数) 64-49", kMental, Op::Subtract, Guard::On, drawn(100),
             drawn(100),
             [](const Binary& x) {
               // Both operands and the difference above 10, so 22 − 11 = 11 is the smallest case.
               return x.a > 10 && x.b > 10 && x.result > 10 && !isMultipleOfTen(x.a) && !isMultipleOfTen(x.b);
             }),
  };
  // Twips again; the buttons start at a y of 480, below the label advancedProblemsLabel places at
  // 360, 120.
  p.menu.formName = "menu3nen";
  p.menu.caption = "大きな数２";
  p.menu.outerWidthTwips = 5430;
  p.menu.outerHeightTwips = 4470;
  p.menu.buttonWidthTwips = 4575;
  // clang-format off
  p.menu.buttons = {
      {.name = "Command4", .xTwips = 360, .yTwips = 480, .window = 0, .tag = tags::White,
       .caption = "(1)　(4位数)+(4位数)=(4位数)  3816+3564=7380    "},
      {.name = "Command31", .xTwips = 360, .yTwips = 960, .window = 1, .tag = tags::White,
       .caption = "(2)　(4位数)+(4位数)=(5位数)  6083+8126=14209   "},
      {.name = "Command32", .xTwips = 360, .yTwips = 1680, .window = 2, .tag = tags::White,
       .caption = "(3)　(4位数)-(4位数)=(3,4位数)  3816-3564=252    "},
      {.name = "Command33", .xTwips = 360, .yTwips = 2160, .window = 3, .tag = tags::White,
       .caption = "(4)　(4,空位あり)-(3位数)=(4位数)  3002-467=2535"},
      {.name = "Command34", .xTwips = 360, .yTwips = 2640, .window = 4, .tag = tags::White,
       .caption = "(5)　10000-(4位数)=(4位数)  10000-6710=3290     "},
      {.name = "Command35", .xTwips = 360, .yTwips = 3360, .window = 5, .tag = tags::White,
       .caption = "(6)　暗算でしましょう (2位数)+(2位数) 57+26         "},
      {.name = "Command36", .xTwips = 360, .yTwips = 3840, .window = 6, .tag = tags::White,
       .caption = "(7)　暗算でしましょう (2位数)-(2位数) 64-49         "},
  };
  // clang-format on
  p.menu.labels = {advancedProblemsLabel(360, 120)};
  return p;
}

}  // namespace drill
