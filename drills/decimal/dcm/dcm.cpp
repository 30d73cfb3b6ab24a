// dcm: adding and subtracting tenths (grade 3). Each sheet holds 20 unnumbered
// problems a ＋ b or a － b of tenths above 1 whose result is not whole either.

#include "drills/framework/core/decimal_sheet.h"
#include "drills/framework/windows/drill_program.h"

namespace drill {
namespace {

// A tenths operand of the sheet: 1.1 to 9.9, never whole.
bool poorTenths(Num x) { return x <= 1 || x.isWhole(); }

struct TenthsSheet {
  const char* name;
  const char* caption;
  std::function<Num(Num a, Num b)> result;
  std::function<bool(Num r)> poorResult;
  const char* op;
  const TitleBlock& title;
  Guard guard;
};

WorksheetWindow window(const TenthsSheet& s) {
  const SheetSpec sheet =
      decimalBinarySheet({.count = 20,
                          .first = drawnTenths(100),
                          .second = drawnTenths(100),
                          .result = s.result,
                          .firstDrawAgainWhen = poorTenths,
                          .secondDrawAgainWhen = poorTenths,
                          .drawAgainWhen = [poorResult = s.poorResult](
                                               const Binary& x) { return poorResult(x.result) || x.result.isWhole(); },
                          .numbering = Numbering::None,
                          .answerOperator = s.op});
  return WorksheetWindow{.name = s.name,
                         .caption = s.caption,
                         .sheet = sheet,
                         .print = sheetPrintSettings({.answerCount = 20,
                                                      .title = s.title,
                                                      .header = boxes::PrintNameScoreBox,
                                                      .layout = layouts::PrintColumns2x10Large,
                                                      .answersPerRow = 5,
                                                      .guard = s.guard})};
}

}  // namespace

DrillProgram makeDrillProgram() {
  const TenthsSheet sheets[] = {
      // Sums below 10, with or without a carry into the ones.
      {.name = "syou1",
       .caption = "小数のたし算  3.2+1.6=4.8  2.6+2.7=5.3",
       .result = [](Num a, Num b) { return a + b; },
       .poorResult = [](Num s) { return s >= 10; },
       .op = "＋",
       .title = titles::PrintTitleDecimalAddition,
       .guard = Guard::Off},
      // Differences above 1, with or without a borrow from the ones.
      {.name = "syou2",
       .caption = "小数のひき算  3.5-1.8=1.7 ",
       .result = [](Num a, Num b) { return a - b; },
       .poorResult = [](Num d) { return d <= 1; },
       .op = "－",
       .title = titles::PrintTitleDecimalSubtraction,
       .guard = Guard::On},
  };
  DrillProgram p;
  p.name = "dcm";
  for (const TenthsSheet& s : sheets) p.windows.push_back(window(s));
  p.menu.formName = "menu3nen";
  p.menu.caption = "小数のたし算とひき算";
  p.menu.outerWidthTwips = 5430;
  p.menu.outerHeightTwips = 1605;
  p.menu.buttonWidthTwips = 4575;
  // clang-format off
  p.menu.buttons = {
      {.name = "Command5", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tags::LightOrange,
       .caption = "(1)　小数のたし算  3.2+1.6=4.8  2.6+2.7=5.3"},
      {.name = "Command37", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tags::LightOrange,
       .caption = "(2)　小数のひき算  3.5-1.8=1.7               "},
  };
  // clang-format on
  return p;
}

}  // namespace drill
