// addbasic: one-digit addition (grade 1). Every sheet holds 20 unnumbered problems a ＋ b.

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

using Rules = std::function<bool(const Binary&)>;

// Two one-digit addends drawn 0 to 9, the ordered pair never repeated.
SheetSpec oneDigitAddition(Rules rules) {
  // count must equal the answerCount of printSettings below, since both sheet and footer hold 20.
  // Each window's rules then narrow the pairs that drawn(10) yields.
  return binarySheet({.count = 20,
                      .first = drawn(10),
                      .second = drawn(10),
                      .result = [](Num a, Num b) { return a + b; },
                      .rules = std::move(rules),
                      .answerOperator = "＋"});
}

// Five answers per row put the 20 answers in four footer rows. All seven windows share this
// layout, and only the guard differs.
PrintSettings printSettings(Guard guard) {
  return sheetPrintSettings({.answerCount = 20,
                             .title = titles::PrintTitleAddition,
                             .header = boxes::PrintNameScoreBoxLarge,
                             .layout = layouts::PrintColumns2x10Large,
                             .answersPerRow = 5,
                             .guard = guard});
}

// Builds one window from the four things that differ between windows; the sheet shape and the
// print layout are the same for every window.
WorksheetWindow window(std::string name, std::string caption, Guard guard, Rules rules) {
  return WorksheetWindow{.name = std::move(name),
                         .caption = std::move(caption),
                         .sheet = oneDigitAddition(std::move(rules)),
                         .print = printSettings(guard)};
}

}  // namespace

DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "addbasic";
  // This order is the menu order, because each button's .window is an index into this list, so
  // inserting a window shifts the indexes below. Only takunai0 admits a 0 on either side: it has
  // 64 pairs with a sum of 10 or less. tashize0 allows 0 only as b, which gives 9 × 10 = 90 pairs
  // against tashizen's 81.
  p.windows = {
      window("takunai5", "たし算　１桁＋１桁　繰り上がりなし　和が７以下", Guard::Off,
             [](const Binary& x) { return x.a != 0 && x.b != 0 && x.result <= 7; }),
      window("takunai1", "たし算　１桁＋１桁　繰り上がりなし　和が９以下", Guard::Off,
             [](const Binary& x) { return x.a != 0 && x.b != 0 && x.result <= 9; }),
      window("takunai2", "たし算　１桁＋１桁　繰り上がりなし　和が１０以下", Guard::On,
             [](const Binary& x) { return x.a != 0 && x.b != 0 && x.result <= 10; }),
      window("takunai0", "たし算　１桁＋１桁　繰り上がりなし　０の加法を含む ", Guard::On,
             [](const Binary& x) { return x.result <= 10; }),
      window("takuari1", "たし算　１桁＋１桁　繰り上がりあり", Guard::On,
             [](const Binary& x) { return x.a != 0 && x.b != 0 && x.result >= 11; }),
      window("tashizen", "たし算　１桁＋１桁　繰り上がりあり・なし混合", Guard::On,
             [](const Binary& x) { return x.a != 0 && x.b != 0; }),
      window("tashize0", "たし算　１桁＋１桁　繰り上がりあり・なし混合（0の加法を含む）", Guard::On,
             [](const Binary& x) { return x.a != 0; }),
  };
  // The seven buttons stand 360 twips from the left in rows 480 twips apart. Wider 720-twip steps
  // before (5) and (6) set the groups apart: 360, 840, 1320, 1800, 2520, 3240, 3720.
  p.menu.formName = "mainpc1";
  p.menu.caption = "たし算";
  p.menu.outerWidthTwips = 5790;
  p.menu.outerHeightTwips = 4470;
  // 5790 − 360 − 4935 leaves 495 twips to the right of the buttons.
  p.menu.buttonWidthTwips = 4935;
  // clang-format off
  p.menu.buttons = {
      {.name = "Command1", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tags::LightRed,
       .caption = "(1)　1桁+1桁　繰り上がりなし　和が7以下　(2+3)          "},
      {.name = "Command8", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tags::LightRed,
       .caption = "(2)　1桁+1桁　繰り上がりなし　和が9以下　(5+3)          "},
      {.name = "Command9", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = tags::LightRed,
       .caption = "(3)　1桁+1桁　繰り上がりなし　和が10以下  (8+2)         "},
      {.name = "Command11", .xTwips = 360, .yTwips = 1800, .window = 3, .tag = tags::LightRed,
       .caption = "(4)　1桁+1桁　繰り上がりなし　0の加法を含む (4+0)      "},
      {.name = "Command12", .xTwips = 360, .yTwips = 2520, .window = 4, .tag = tags::LightRed,
       .caption = "(5)　1桁+1桁　繰り上がりあり　(7+4)                          "},
      {.name = "Command13", .xTwips = 360, .yTwips = 3240, .window = 5, .tag = tags::LightRed,
       .caption = "(6)　1桁+1桁　繰り上がりあり・なし混合                      "},
      {.name = "Command14", .xTwips = 360, .yTwips = 3720, .window = 6, .tag = tags::LightRed,
       .caption = "(7)　1桁+1桁　繰り上がりあり・なし混合（0の加法を含む）"},
  };
  // clang-format on
  return p;
}

}  // namespace drill
