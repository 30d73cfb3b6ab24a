// sub10k: subtraction with numbers up to 10000 (grade 2): four-digit minus three-digit
// numbers to be written in columns (15 numbered problems on a grid), and whole thousands
// done mentally (20 unnumbered problems in two columns).

#include "drills/addsub/to10000_print/to10000_print.h"
#include "drills/framework/core/digit_tests.h"
#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

// 1001 to 1999 minus a three-digit number with a difference below 1000, so that the
// hundreds always borrow; no multiple of ten.
bool fourMinusThree(const Binary& x) {
  return x.a > 1000 && x.a < 2000 && x.b > 100 && x.result < 1000 && !isMultipleOfTen(x.a) && !isMultipleOfTen(x.b);
}

bool noZeroTens(const Binary& x) { return !hasZeroTens(x.a) && !hasZeroTens(x.b); }

struct Sheet {
  int count = 15;  // 15 column sheets with numbers, or 20 mental sheets without
  Operand minuend;
  Operand subtrahend;
  std::function<bool(const Binary&)> rules;
  bool repeatTest = true;
  Guard guard = Guard::On;
};

WorksheetWindow window(std::string name, std::string caption, Sheet s) {
  const bool numbered = s.count == 15;  // the column sheets; the mental sheets of 20 carry no numbers
  SheetSpec sheetSpec = binarySheet(
      {.count = s.count,
       .first = s.minuend,
       .second = s.subtrahend,
       .result = [](Num a, Num b) { return a - b; },
       .rules = [own = std::move(s.rules)](const Binary& x) { return x.a != 0 && x.b != 0 && x.result != 0 && own(x); },
       .repeatTest = s.repeatTest,
       .numbering = numbered ? Numbering::Round : Numbering::None,
       .answerOperator = "－"});
  PrintSettings print =
      to10000::printSettings(numbered ? to10000::SheetKind::Written : to10000::SheetKind::Mental, s.guard);
  return WorksheetWindow{
      .name = std::move(name), .caption = std::move(caption), .sheet = std::move(sheetSpec), .print = std::move(print)};
}

// Four-digit minus three-digit numbers borrowing in the hundreds and, below them, at exactly
// the columns given.
Sheet columnSheetBorrowingAt(Columns columns, Guard guard = Guard::On) {
  return {.count = 15,
          .minuend = drawn(10000),
          .subtrahend = drawn(1000),
          .rules =
              [columns](const Binary& x) { return fourMinusThree(x) && noZeroTens(x) && borrowsExactlyAt(x, columns); },
          .guard = guard};
}

}  // namespace

DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "sub10k";
  p.windows = {
      window("manhi1", "(4位数)-(3位数) 1248-523 百の位　繰り下がりあり",
             columnSheetBorrowingAt(Columns::None, Guard::Off)),
      window("manhi2", "(4位数)-(3位数) 1267-548 百,一の位　繰り下がりあり", columnSheetBorrowingAt(Columns::Ones)),
      window("manhi3", "(4位数)-(3位数) 1436-569 百,十,一の位　繰り下がりあり",
             columnSheetBorrowingAt(Columns::OnesAndTens)),
      window("manhi4", "(4位数)-(3位数) 1043-571 被減数の空位　繰り下がりあり",
             {.count = 15,
              .minuend = drawn(10000),
              .subtrahend = drawn(1000),
              .rules =
                  [](const Binary& x) {
                    return fourMinusThree(x) && !noZeroTens(x) && borrowsExactlyAt(x, Columns::OnesAndTens);
                  }}),
      window("manhi5", "(4位数)-(3位数) 1000-895 1000から引く　繰り下がりあり",
             {.count = 15,
              .minuend = fixedValue(1000),
              .subtrahend = drawn(1000),
              .rules = [](const Binary& x) { return x.b > 100 && !isMultipleOfTen(x.b) && !hasZeroTens(x.b); }}),
      window("manhi6", "(何千)-(何千)=(何千) 4000-2000",
             {.count = 20,
              .minuend = drawn(10, 1000),
              .subtrahend = drawn(10, 1000),
              .rules = [](const Binary& x) { return x.a > 0 && x.b > 0 && x.result > 0; }}),
      // Only nine problems exist for twenty lines: this sheet repeats them.
      window("manhi7", "10000-(何千)=(何千) 10000-7000",
             {.count = 20,
              .minuend = fixedValue(10000),
              .subtrahend = drawn(10, 1000),
              .rules = [](const Binary& x) { return x.b > 0; },
              .repeatTest = false}),
  };
  p.menu.formName = "menu2nen";
  p.menu.caption = "１００００までの数のひき算";
  p.menu.outerWidthTwips = 5670;
  p.menu.outerHeightTwips = 4590;
  p.menu.buttonWidthTwips = 4815;
  // clang-format off
  p.menu.buttons = {
      {.name = "Command7", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tags::LightGreen,
       .caption = "(1)　(4)-(3) 1248-523 百の位　　　　繰り下がりあり "},
      {.name = "Command9", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tags::LightGreen,
       .caption = "(2)　(4)-(3) 1267-548 百,一の位  　　繰り下がりあり "},
      {.name = "Command60", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = tags::LightGreen,
       .caption = "(3)　(4)-(3) 1436-569 百,十,一の位 　繰り下がりあり"},
      {.name = "Command61", .xTwips = 360, .yTwips = 1800, .window = 3, .tag = tags::LightGreen,
       .caption = "(4)　(4)-(3) 1043-571 被減数に空位　繰り下がりあり"},
      {.name = "Command62", .xTwips = 360, .yTwips = 2280, .window = 4, .tag = tags::LightGreen,
       .caption = "(5)　(4)-(3) 1000-895 1000から引く　繰り下がりあり  "},
      {.name = "Command63", .xTwips = 360, .yTwips = 3000, .window = 5, .tag = tags::LightGreen,
       .caption = "(6)　(何千)-(何千) 4000-2000                             "},
      {.name = "Command64", .xTwips = 360, .yTwips = 3480, .window = 6, .tag = tags::LightGreen,
       .caption = "(7)　10000-(何千) 10000-7000　△                       "},
  };
  // clang-format on
  p.menu.labels = {
      {.name = "Label2",
       .xTwips = 480,
       .yTwips = 4080,
       .text = "△　計算式の重複あり",
       .whiteBackground = true,
       .border = false},
  };
  return p;
}

}  // namespace drill
