// upto20: calculating within 20 without crossing a ten (grade 1). Every sheet holds 20
// unnumbered problems of a teen number and a one-digit number (or 10).

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

enum { A = kA, B = kB, C = kResult };

using Rules = std::function<bool(const Values&)>;

bool isTeen(Num x) { return x >= 11 && x <= 19; }

struct Kind {
  std::function<Num(Num, Num)> result;
  const char* answerOperator;
  const char* problemOperator;
  const TitleBlock* title;
};
const Kind kAddition{[](Num a, Num b) { return a + b; }, "＋", "＋", &titles::PrintTitleTo20Addition};
// The answer lines write the minus in ASCII, the problem lines in full width.
const Kind kSubtraction{[](Num a, Num b) { return a - b; }, "-", "－", &titles::PrintTitleTo20Subtraction};

WorksheetWindow window(std::string name, std::string caption, const Kind& kind, bool guard, Rules rules) {
  PrintSettings p =
      sheetPrintSettings(20, *kind.title, boxes::PrintNameScoreBoxLarge, layouts::PrintColumns2x10Large, 5, guard);
  p.answerFontSize = std::nullopt;  // the answers keep the footer's size
  // Both operands drawn 0 to 99 and narrowed by the rules, the ordered pair never repeated.
  return WorksheetWindow{std::move(name), std::move(caption),
                         binarySheet({.count = 20,
                                      .first = drawn(100),
                                      .second = drawn(100),
                                      .result = kind.result,
                                      .rules = std::move(rules),
                                      .answerOperator = kind.answerOperator,
                                      .problemOperator = kind.problemOperator}),
                         p};
}

}  // namespace

DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "upto20";
  p.windows = {
      window("ta20", "２０までの数　たし算", kAddition, false,
             [](const Values& v) { return isTeen(v[C]) && isTeen(v[A]) && v[B] >= 1 && v[B] <= 9; }),
      window("qa20", "２０までの数　ひき算", kSubtraction, true,
             [](const Values& v) { return isTeen(v[C]) && isTeen(v[A]) && v[B] >= 1 && v[B] <= 9; }),
      window("qa2010", "２０までの数　ひき算　○－１０も含める", kSubtraction, true,
             [](const Values& v) { return isTeen(v[A]) && v[B] >= 1 && v[B] <= 10 && (v[B] == 10 || v[C] >= 10); }),
  };
  p.menu.formName = "mainpc1";
  p.menu.caption = "２０までの数";
  p.menu.outerWidth = 5550;
  p.menu.outerHeight = 2070;
  p.menu.buttonWidth = 4695;
  p.menu.buttons = {
      {"Command20", 360, 360, "(1)　たし算　(12+3)                              ", 0, tags::LightRed},
      {"Command21", 360, 840, "(2)　ひき算　(17-4)                              ", 1, tags::LightRed},
      {"Command22", 360, 1320, "(3)　ひき算　(2)に ○-10 も含める　(17-10)", 2, tags::LightRed},
  };
  return p;
}

}  // namespace drill
