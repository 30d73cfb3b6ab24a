// addbasic: one-digit addition (grade 1). Every sheet holds 20 unnumbered problems a ＋ b.

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

enum { A = kA, B = kB, S = kResult };

// Two one-digit addends drawn 0 to 9, the ordered pair never repeated.
SheetSpec oneDigitAddition(std::function<bool(const Values&)> rules) {
  return binarySheet({.count = 20,
                      .first = drawn(10),
                      .second = drawn(10),
                      .result = [](Num a, Num b) { return a + b; },
                      .rules = std::move(rules),
                      .answerOperator = "＋"});
}

PrintSettings printSettings(bool guard) {
  return sheetPrintSettings(20, titles::PrintTitleAddition, boxes::PrintNameScoreBoxLarge, layouts::PrintColumns2x10Large,
                            5, guard);
}

WorksheetWindow window(std::string name, std::string caption, bool guard, std::function<bool(const Values&)> rules) {
  return WorksheetWindow{std::move(name), std::move(caption), oneDigitAddition(std::move(rules)), printSettings(guard)};
}

}  // namespace

DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "addbasic";
  p.windows = {
      window("takunai5", "たし算　１桁＋１桁　繰り上がりなし　和が７以下", false,
             [](const Values& v) { return v[A] != 0 && v[B] != 0 && v[S] <= 7; }),
      window("takunai1", "たし算　１桁＋１桁　繰り上がりなし　和が９以下", false,
             [](const Values& v) { return v[A] != 0 && v[B] != 0 && v[S] <= 9; }),
      window("takunai2", "たし算　１桁＋１桁　繰り上がりなし　和が１０以下", true,
             [](const Values& v) { return v[A] != 0 && v[B] != 0 && v[S] <= 10; }),
      window("takunai0", "たし算　１桁＋１桁　繰り上がりなし　０の加法を含む ", true,
             [](const Values& v) { return v[S] <= 10; }),
      window("takuari1", "たし算　１桁＋１桁　繰り上がりあり", true,
             [](const Values& v) { return v[A] != 0 && v[B] != 0 && v[S] >= 11; }),
      window("tashizen", "たし算　１桁＋１桁　繰り上がりあり・なし混合", true,
             [](const Values& v) { return v[A] != 0 && v[B] != 0; }),
      window("tashize0", "たし算　１桁＋１桁　繰り上がりあり・なし混合（0の加法を含む）", true,
             [](const Values& v) { return v[A] != 0; }),
  };
  p.menu.formName = "mainpc1";
  p.menu.caption = "たし算";
  p.menu.outerWidth = 5790;
  p.menu.outerHeight = 4470;
  p.menu.buttonWidth = 4935;
  p.menu.buttons = {
      {"Command1", 360, 360, "(1)　1桁+1桁　繰り上がりなし　和が7以下　(2+3)          ", 0, tags::LightRed},
      {"Command8", 360, 840, "(2)　1桁+1桁　繰り上がりなし　和が9以下　(5+3)          ", 1, tags::LightRed},
      {"Command9", 360, 1320, "(3)　1桁+1桁　繰り上がりなし　和が10以下  (8+2)         ", 2, tags::LightRed},
      {"Command11", 360, 1800, "(4)　1桁+1桁　繰り上がりなし　0の加法を含む (4+0)      ", 3, tags::LightRed},
      {"Command12", 360, 2520, "(5)　1桁+1桁　繰り上がりあり　(7+4)                          ", 4, tags::LightRed},
      {"Command13", 360, 3240, "(6)　1桁+1桁　繰り上がりあり・なし混合                      ", 5, tags::LightRed},
      {"Command14", 360, 3720, "(7)　1桁+1桁　繰り上がりあり・なし混合（0の加法を含む）", 6, tags::LightRed},
  };
  return p;
}

}  // namespace drill
