// upto20: calculating within 20 without crossing a ten (grade 1). Every sheet holds 20
// unnumbered problems of a teen number and a one-digit number (or 10).

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

using Rules = std::function<bool(const Binary&)>;

// Only 11 to 19 pass, so a sum of 20 (11 + 9) or a difference of 10 (17 − 7) fails whichever rule
// tests the result with this.
bool isTeen(Num x) { return x >= 11 && x <= 19; }

// What sets an addition sheet apart from a subtraction one; window() reads all four fields, and
// the value result computes becomes x.result, which the rules test.
struct Kind {
  std::function<Num(Num, Num)> result;
  const char* answerOperator;
  const char* problemOperator;
  // Points at a namespace-scope title and is dereferenced without a check in window(), so it must
  // not be null.
  const TitleBlock* title;
};
const Kind kAddition{.result = [](Num a, Num b) { return a + b; },
                     .answerOperator = "＋",
                     .problemOperator = "＋",
                     .title = &titles::PrintTitleTo20Addition};
// The answer lines write the minus in ASCII, the problem lines in full width.
const Kind kSubtraction{.result = [](Num a, Num b) { return a - b; },
                        .answerOperator = "-",
                        .problemOperator = "－",
                        .title = &titles::PrintTitleTo20Subtraction};

// Prints 20 answers in the 2-by-10 large layout with five answers per row. It then draws both
// operands below 100 and keeps a pair only when rules returns true. The name, caption and rules
// are moved in.
WorksheetWindow window(std::string name, std::string caption, const Kind& kind, Guard guard, Rules rules) {
  PrintSettings p = sheetPrintSettings({.answerCount = 20,
                                        .title = *kind.title,
                                        .header = boxes::PrintNameScoreBoxLarge,
                                        .layout = layouts::PrintColumns2x10Large,
                                        .answersPerRow = 5,
                                        .guard = guard});
  // Set after sheetPrintSettings returns, so it overrides any size that call stored there.
  p.answerTextSizePt = std::nullopt;  // the answers keep the footer's size
  // Both operands drawn 0 to 99 and narrowed by the rules, the ordered pair never repeated.
  return WorksheetWindow{.name = std::move(name),
                         .caption = std::move(caption),
                         .sheet = binarySheet({.count = 20,
                                               .first = drawn(100),
                                               .second = drawn(100),
                                               .result = kind.result,
                                               .rules = std::move(rules),
                                               .answerOperator = kind.answerOperator,
                                               .problemOperator = kind.problemOperator}),
                         .print = p};
}

}  // namespace

// The order of the windows matters, because each menu button picks its window by index 0 to 2.
DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "upto20";
  // ta20 keeps 12 + 3 = 15 but drops 15 + 5 = 20, and qa20 keeps 17 − 4 = 13 but drops 17 − 7 =
  // 10. qa2010 lets b reach 10 and admits any x − 10 (17 − 10 = 7); otherwise it only needs a
  // result of at least 10, so 17 − 7 = 10 passes there.
  p.windows = {
      window("ta20", "２０までの数　たし算", kAddition, Guard::Off,
             [](const Binary& x) { return isTeen(x.result) && isTeen(x.a) && x.b >= 1 && x.b <= 9; }),
      window("qa20", "２０までの数　ひき算", kSubtraction, Guard::On,
             [](const Binary& x) { return isTeen(x.result) && isTeen(x.a) && x.b >= 1 && x.b <= 9; }),
      window("qa2010", "２０までの数　ひき算　○－１０も含める", kSubtraction, Guard::On,
             [](const Binary& x) { return isTeen(x.a) && x.b >= 1 && x.b <= 10 && (x.b == 10 || x.result >= 10); }),
  };
  p.menu.formName = "mainpc1";
  p.menu.caption = "２０までの数";
  p.menu.outerWidthTwips = 5550;
  p.menu.outerHeightTwips = 2070;
  // All three buttons share this width; starting at x 360, each reaches 5055 twips, inside the
  // 5550-wide form.
  p.menu.buttonWidthTwips = 4695;
  // clang-format off
  p.menu.buttons = {
      {.name = "Command20", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tags::LightRed,
       .caption = "(1)　たし算　(12+3)                              "},
      {.name = "Command21", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tags::LightRed,
       .caption = "(2)　ひき算　(17-4)                              "},
      {.name = "Command22", .xTwips = 360, .yTwips = 1320, .window = 2, .tag = tags::LightRed,
       .caption = "(3)　ひき算　(2)に ○-10 も含める　(17-10)"},
  };
  // clang-format on
  return p;
}

}  // namespace drill
