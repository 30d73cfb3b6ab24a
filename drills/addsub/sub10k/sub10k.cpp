// sub10k: subtraction with numbers up to 10000 (grade 2): four-digit minus three-digit
// numbers to be written in columns (15 numbered problems on a grid), and whole thousands
// done mentally (20 unnumbered problems in two columns).

#include "drills/addsub/to10000_print/to10000_print.h"
#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

enum { A = kA, B = kB, D = kResult };

bool borrows(const Values& v, bool ones, bool tens) {
  return borrowsAtOnes(v[A], v[B], v[D]) == ones && borrowsAtTens(v[A], v[B], v[D]) == tens;
}

// 1001 to 1999 minus a three-digit number with a difference below 1000, so that the
// hundreds always borrow; no multiple of ten.
bool fourMinusThree(const Values& v) {
  return v[A] > 1000 && v[A] < 2000 && v[B] > 100 && v[D] < 1000 && !isMultipleOfTen(v[A]) && !isMultipleOfTen(v[B]);
}

bool noZeroTens(const Values& v) { return !hasZeroTens(v[A]) && !hasZeroTens(v[B]); }

struct Sheet {
  int count;
  Operand minuend;
  Operand subtrahend;
  std::function<bool(const Values&)> rules;
  bool repeatTest = true;
  Guard guard = Guard::On;
};

WorksheetWindow window(std::string name, std::string caption, Sheet s) {
  const bool numbered = s.count == 15;  // the column sheets; the mental sheets of 20 carry no numbers
  SheetSpec sheetSpec = binarySheet({.count = s.count,
                                .first = s.minuend,
                                .second = s.subtrahend,
                                .result = [](Num a, Num b) { return a - b; },
                                .rules = [own = std::move(s.rules)](const Values& v) {
                                  return v[A] != 0 && v[B] != 0 && v[D] != 0 && own(v);
                                },
                                .repeatTest = s.repeatTest,
                                .numbering = numbered ? Numbering::Round : Numbering::None,
                                .answerOperator = "－"});
  PrintSettings print =
      to10000::printSettings(numbered ? to10000::SheetKind::Written : to10000::SheetKind::Mental, s.guard);
  return WorksheetWindow{std::move(name), std::move(caption), std::move(sheetSpec), std::move(print)};
}

Sheet columnSheet(bool borrowAtOnes, bool borrowAtTens, Guard guard = Guard::On) {
  return {15, drawn(10000), drawn(1000),
          [=](const Values& v) { return fourMinusThree(v) && noZeroTens(v) && borrows(v, borrowAtOnes, borrowAtTens); },
          true, guard};
}

}  // namespace

DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "sub10k";
  p.windows = {
      window("manhi1", "(4位数)-(3位数) 1248-523 百の位　繰り下がりあり", columnSheet(false, false, Guard::Off)),
      window("manhi2", "(4位数)-(3位数) 1267-548 百,一の位　繰り下がりあり", columnSheet(true, false)),
      window("manhi3", "(4位数)-(3位数) 1436-569 百,十,一の位　繰り下がりあり", columnSheet(true, true)),
      window("manhi4", "(4位数)-(3位数) 1043-571 被減数の空位　繰り下がりあり",
             {15, drawn(10000), drawn(1000),
              [](const Values& v) { return fourMinusThree(v) && !noZeroTens(v) && borrows(v, true, true); }}),
      window("manhi5", "(4位数)-(3位数) 1000-895 1000から引く　繰り下がりあり",
             {15, fixedValue(1000), drawn(1000),
              [](const Values& v) { return v[B] > 100 && !isMultipleOfTen(v[B]) && !hasZeroTens(v[B]); }}),
      window("manhi6", "(何千)-(何千)=(何千) 4000-2000",
             {20, drawn(10, 1000), drawn(10, 1000), [](const Values& v) { return v[A] > 0 && v[B] > 0 && v[D] > 0; }}),
      // Only nine problems exist for twenty lines: this sheet repeats them.
      window("manhi7", "10000-(何千)=(何千) 10000-7000",
             {20, fixedValue(10000), drawn(10, 1000), [](const Values& v) { return v[B] > 0; }, false}),
  };
  p.menu.formName = "menu2nen";
  p.menu.caption = "１００００までの数のひき算";
  p.menu.outerWidth = 5670;
  p.menu.outerHeight = 4590;
  p.menu.buttonWidth = 4815;
  p.menu.buttons = {
      {"Command7", 360, 360, "(1)　(4)-(3) 1248-523 百の位　　　　繰り下がりあり ", 0, tags::LightGreen},
      {"Command9", 360, 840, "(2)　(4)-(3) 1267-548 百,一の位  　　繰り下がりあり ", 1, tags::LightGreen},
      {"Command60", 360, 1320, "(3)　(4)-(3) 1436-569 百,十,一の位 　繰り下がりあり", 2, tags::LightGreen},
      {"Command61", 360, 1800, "(4)　(4)-(3) 1043-571 被減数に空位　繰り下がりあり", 3, tags::LightGreen},
      {"Command62", 360, 2280, "(5)　(4)-(3) 1000-895 1000から引く　繰り下がりあり  ", 4, tags::LightGreen},
      {"Command63", 360, 3000, "(6)　(何千)-(何千) 4000-2000                             ", 5, tags::LightGreen},
      {"Command64", 360, 3480, "(7)　10000-(何千) 10000-7000　△                       ", 6, tags::LightGreen},
  };
  p.menu.labels = {{"Label2", 480, 4080, "△　計算式の重複あり", true, false}};
  return p;
}

}  // namespace drill
