// upto1000: numbers up to 1000 (grade 2), adding and subtracting whole tens and whole
// hundreds. Every sheet holds 20 unnumbered problems in two columns of ten.

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

enum { A = kA, B = kB, R = kResult };

using Rules = std::function<bool(const Values&)>;

enum class Op { Add, Subtract };
Num sum(Num a, Num b) { return a + b; }
Num difference(Num a, Num b) { return a - b; }

PrintSettings printSettings(bool guard) {
  PrintSettings p = sheetPrintSettings(20, titles::PrintTitleTo1000, boxes::PrintNameScoreBoxKana,
                                       layouts::PrintColumns2x10Large, 5, guard);
  p.answerFontSize = std::nullopt;  // the answers keep the footer's size
  return p;
}

WorksheetWindow window(std::string name, std::string caption, Op op, bool guard, Operand first, Operand second,
                       Rules rules) {
  const bool add = op == Op::Add;
  SheetSpec sheet = binarySheet({.count = 20,
                                 .first = first,
                                 .second = second,
                                 .result = add ? sum : difference,
                                 .rules = std::move(rules),
                                 .answerOperator = add ? "＋" : "－"});
  return WorksheetWindow{std::move(name), std::move(caption), std::move(sheet), printSettings(guard)};
}

}  // namespace

DrillProgram makeDrillProgram() {
  const Operand tens = drawn(10, 10), hundreds = drawn(10, 100), tensTo990 = drawn(100, 10);
  DrillProgram p;
  p.name = "upto1000";
  p.windows = {
      window("sen1", "たし算　(２位数)＋(２位数)＝(百何十)  50+80", Op::Add, false, tens, tens,
             [](const Values& v) { return v[R] > 100 && v[A] != 0 && v[B] != 0; }),
      window("sen2", "たし算　(何百)＋(何百)＝(何百)          400+500", Op::Add, true, hundreds, hundreds,
             [](const Values& v) { return v[R] < 1000 && v[A] != 0 && v[B] != 0; }),
      window("sen3", "ひき算　(百何十)－(何十)＝(何十)       130-40", Op::Subtract, false, tensTo990, tens,
             [](const Values& v) { return v[R] > 0 && v[R] < 100 && v[A] > 100 && v[A] != 0 && v[B] != 0; }),
      window("sen4", "ひき算　(何百)－(何百)＝(何百)          800-500", Op::Subtract, true, hundreds, hundreds,
             [](const Values& v) { return v[A] != 0 && v[B] != 0 && v[R] > 0; }),
  };
  p.menu.formName = "menu2nen";
  p.menu.caption = "１０００までの数";
  p.menu.outerWidth = 5430;
  p.menu.outerHeight = 2790;
  p.menu.buttonWidth = 4575;
  p.menu.buttons = {
      {"Command23", 360, 360, "(1)　たし算　(２位数)＋(２位数)＝(百何十)  50+80    ", 0, tags::LightYellow},
      {"Command2", 360, 840, "(2)　たし算　(何百)＋(何百)＝(何百)          400+500", 1, tags::LightYellow},
      {"Command3", 360, 1560, "(3)　ひき算　(百何十)－(何十)＝(何十)       130-40 ", 2, tags::LightYellow},
      {"Command24", 360, 2040, "(4)　ひき算　(何百)－(何百)＝(何百)          800-500", 3, tags::LightYellow},
  };
  return p;
}

}  // namespace drill
