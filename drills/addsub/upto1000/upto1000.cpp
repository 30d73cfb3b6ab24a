// upto1000: numbers up to 1000 (grade 2), adding and subtracting whole tens and whole
// hundreds. Every sheet holds 20 unnumbered problems in two columns of ten.

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

using Rules = std::function<bool(const Binary&)>;

enum class Op { Add, Subtract };
// The named functions share one pointer type, so add ? sum : difference can choose between them.
Num sum(Num a, Num b) { return a + b; }
Num difference(Num a, Num b) { return a - b; }

// Every window prints 20 answers five to a row, so four footer rows, under the kana name box.
PrintSettings printSettings(Guard guard) {
  PrintSettings p = sheetPrintSettings({.answerCount = 20,
                                        .title = titles::PrintTitleTo1000,
                                        .header = boxes::PrintNameScoreBoxKana,
                                        .layout = layouts::PrintColumns2x10Large,
                                        .answersPerRow = 5,
                                        .guard = guard});
  p.answerTextSizePt = std::nullopt;  // the answers keep the footer's size
  return p;
}

// The first and second operands are separate because sen3 draws its minuend from a wider range
// than its subtrahend; only the answer operator is set here.
WorksheetWindow window(std::string name, std::string caption, Op op, Guard guard, Operand first, Operand second,
                       Rules rules) {
  const bool add = op == Op::Add;
  SheetSpec sheet = binarySheet({.count = 20,
                                 .first = first,
                                 .second = second,
                                 .result = add ? sum : difference,
                                 .rules = std::move(rules),
                                 .answerOperator = add ? "＋" : "－"});
  return WorksheetWindow{
      .name = std::move(name), .caption = std::move(caption), .sheet = std::move(sheet), .print = printSettings(guard)};
}

}  // namespace

DrillProgram makeDrillProgram() {
  // tensTo990 draws a hundred values against ten for the others, so sen3's minuend can pass 100.
  // sen3's rules keep it from 110 to 180: 180 − 90 = 90 passes, while 190 − 90 = 100 fails result
  // < 100.
  const Operand tens = drawn(10, 10), hundreds = drawn(10, 100), tensTo990 = drawn(100, 10);
  DrillProgram p;
  p.name = "upto1000";
  // The menu buttons index these windows 0 to 3 in this order. In sen1, result > 100 refuses 50 +
  // 50 = 100, so each whole-ten a from 20 to 90 takes a/10 − 1 partners, 36 pairs in all.
  p.windows = {
      window("sen1", "たし算　(２位数)＋(２位数)＝(百何十)  50+80", Op::Add, Guard::Off, tens, tens,
             [](const Binary& x) { return x.result > 100 && x.a != 0 && x.b != 0; }),
      window("sen2", "たし算　(何百)＋(何百)＝(何百)          400+500", Op::Add, Guard::On, hundreds, hundreds,
             [](const Binary& x) { return x.result < 1000 && x.a != 0 && x.b != 0; }),
      window("sen3", "ひき算　(百何十)－(何十)＝(何十)       130-40", Op::Subtract, Guard::Off, tensTo990, tens,
             [](const Binary& x) { return x.result > 0 && x.result < 100 && x.a > 100 && x.a != 0 && x.b != 0; }),
      window("sen4", "ひき算　(何百)－(何百)＝(何百)          800-500", Op::Subtract, Guard::On, hundreds, hundreds,
             [](const Binary& x) { return x.a != 0 && x.b != 0 && x.result > 0; }),
  };
  // The buttons' y positions step 480 twips, except for a 720 gap between the additions and the
  // subtractions.
  p.menu.formName = "menu2nen";
  p.menu.caption = "１０００までの数";
  p.menu.outerWidthTwips = 5430;
  p.menu.outerHeightTwips = 2790;
  p.menu.buttonWidthTwips = 4575;
  // clang-format off
  p.menu.buttons = {
      {.name = "Command23", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tags::LightYellow,
       .caption = "(1)　たし算　(２位数)＋(２位数)＝(百何十)  50+80    "},
      {.name = "Command2", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tags::LightYellow,
       .caption = "(2)　たし算　(何百)＋(何百)＝(何百)          400+500"},
      {.name = "Command3", .xTwips = 360, .yTwips = 1560, .window = 2, .tag = tags::LightYellow,
       .caption = "(3)　ひき算　(百何十)－(何十)＝(何十)       130-40 "},
      {.name = "Command24", .xTwips = 360, .yTwips = 2040, .window = 3, .tag = tags::LightYellow,
       .caption = "(4)　ひき算　(何百)－(何百)＝(何百)          800-500"},
  };
  // clang-format on
  return p;
}

}  // namespace drill
