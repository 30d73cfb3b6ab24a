// pctg: rates and percentages (grade 5). A rate of hundredths as a percentage and back, and
// four kinds of word problem with one number to find: what percent, a percentage of a
// quantity, the base quantity, and a price after a discount in tenths.

#include <array>
#include <string>

#include "drills/framework/windows/drill_program.h"
#include "drills/other/pctg/pctg_slots.h"
#include "drills/problem_file/unknown_value_line.h"

namespace drill {
namespace {

using namespace pctg;

constexpr UnknownValueLine kBoxLine{.blanks = 15, .mark = "□"};

// The unit words by their drawn index 1 to 5; the sheets of a percentage and of the base
// quantity list them in another order.
using UnitWords = std::array<const char*, 6>;
constexpr UnitWords kWhatPercentUnits = {"", "人", "m", "g", "㎡", "円"};
constexpr UnitWords kPercentageUnits = {"", "人", "m", "㎡", "g", "円"};
bool isUnitIndex(Num u) { return u >= 1 && u <= 5; }
const char* unitWord(const UnitWords& words, Num u) {
  return isUnitIndex(u) ? words[static_cast<size_t>(u.floor())] : "";
}

// A rate 0.01 to 0.99, none twice on a sheet.
SheetSpec rateSheet(std::function<std::string(Num rate, Num percent, int i)> answer,
                    std::function<std::string(Num rate, Num percent, int i)> problem) {
  SheetSpec s;
  s.count = 20;
  s.operands = {drawn(100, Num::decimal(1, 2))};
  s.derive = [](Values& v) { v[kPercent] = v[kRate] * 100; };
  s.rules = [](const Values& v) { return v[kRate] != 0; };
  s.repeatKeys = {kRate};
  s.answer = [answer](const Values& v, int i) { return Lines{answer(v[kRate], v[kPercent], i)}; };
  s.problem = [problem](const Values& v, int i) { return Lines{problem(v[kRate], v[kPercent], i)}; };
  return s;
}

// The sentence of a word problem on each side, with the unit word of its sheet.
using Sentence = std::function<std::string(const Quantities&, const char* unit, int i)>;

// P and R from 2 to 99 with a whole part A = R % of P, a unit of the five; under the sentence
// the box line, which holds `answerOf` on the answer side.
SheetSpec quantitySheet(const UnitWords& units, Sentence answerSentence, Sentence problemSentence,
                        std::function<Num(const Quantities&)> answerOf) {
  SheetSpec s;
  s.count = 20;
  s.operands = {drawn(100), drawn(100), drawn(10)};
  s.derive = [](Values& v) { v[kPart] = v[kR] * v[kP] * Num::decimal(1, 2); };
  const auto term = [](Num x) { return x != 0 && x != 1; };
  const auto wholePart = [term](const Values& v) {
    return term(v[kR]) && (v[kR] * v[kP] * Num::decimal(1, 2)).isWhole();
  };
  s.rules = [term, wholePart](const Values& v) { return term(v[kP]) && wholePart(v) && isUnitIndex(v[kUnit]); };
  s.earlyRules = {{.operandsNeeded = 1, .test = [term](const Values& v) { return term(v[kP]); }},
                  {.operandsNeeded = 2, .test = wholePart}};
  s.repeatKeys = {kP, kR};
  s.answer = [&units, answerSentence, answerOf](const Values& v, int i) {
    const Quantities q = quantitiesOf(v);
    return Lines{answerSentence(q, unitWord(units, q.unit), i), line(kBoxLine, answerOf(q))};
  };
  s.problem = [&units, problemSentence](const Values& v, int i) {
    const Quantities q = quantitiesOf(v);
    return Lines{problemSentence(q, unitWord(units, q.unit), i), line(kBoxLine)};
  };
  return s;
}

// Prices 100 to 4900 in hundreds, discounts of 1 to 9 tenths with a whole discounted price.
SheetSpec discountSheet() {
  SheetSpec s;
  s.count = 20;
  s.operands = {drawn(100, 100), drawn(10)};
  s.derive = [](Values& v) { v[kDiscounted] = v[kPrice] - v[kTenths] * Num::decimal(1, 1) * v[kPrice]; };
  s.rules = [](const Values& v) {
    return v[kPrice] != 0 && v[kPrice] < 5000 && v[kTenths] != 0 && v[kDiscounted].isWhole();
  };
  s.earlyRules = {{.operandsNeeded = 1, .test = [](const Values& v) { return v[kPrice] != 0 && v[kPrice] < 5000; }}};
  s.repeatKeys = {kPrice, kTenths};
  const auto sentence = [](const Values& v, int i) {
    return line(ProblemNumber{i}, v[kPrice], "円の", v[kTenths], "割引きは、□円。");
  };
  s.answer = [sentence](const Values& v, int i) { return Lines{sentence(v, i), line(kBoxLine, v[kDiscounted])}; };
  s.problem = [sentence](const Values& v, int i) { return Lines{sentence(v, i), line(kBoxLine)}; };
  return s;
}

// "です｡" (the half-width full stop) ends the answer sentences of pctg4 and pctg5, "です。"
// their problem sentences.
Sentence percentageOf(const char* end) {
  return [end](const Quantities& q, const char* unit, int i) {
    return line(ProblemNumber{i}, q.p, unit, "の", q.r, "％は、□", unit, end);
  };
}
Sentence baseOf(const char* end) {
  return [end](const Quantities& q, const char* unit, int i) {
    return line(ProblemNumber{i}, q.part, unit, "は、□", unit, "の", q.r, end);
  };
}

PrintSettings conversionPrint(const TitleBlock& title) {
  return PrintSettings{.answerCount = 20,
                       .guard = Guard::Off,
                       .title = &title,
                       .header = &boxes::PrintNameScoreBox,
                       .layout = &layouts::PrintColumns2x10Spaced,
                       .footerYMm = 255,
                       .answerTextSizePt = 12,
                       .answersPerRow = 5,
                       .answerGap = kFourBlanks};
}

// Two lines per problem: a footer row of four lines holds two problems.
PrintSettings wordProblemPrint() {
  return PrintSettings{.answerCount = 40,
                       .guard = Guard::Off,
                       .title = &titles::PrintTitleRateFindBox,
                       .header = &boxes::PrintNameScoreBox,
                       .layout = &layouts::PrintColumns2x20Narrow,
                       .footerYMm = 245,
                       .answerTextSizePt = 9,
                       .answersPerRow = 4,
                       .answerGap = std::string(14, ' ')};
}

}  // namespace

DrillProgram makeDrillProgram() {
  const Sentence whatPercent = [](const Quantities& q, const char* unit, int i) {
    return line(ProblemNumber{i}, q.part, unit, "は、", q.p, unit, "の□％です。");
  };
  DrillProgram p;
  p.name = "pctg";
  p.windows = {
      WorksheetWindow{.name = "pctg1",
                      .caption = "割合　次の割合を、百分率で表しましょう。　0.75→75％",
                      .sheet = rateSheet([](Num rate, Num percent,
                                            int i) { return line(ProblemNumber{i}, rate, "→", percent, "％"); },
                                         [](Num rate, Num, int i) { return line(ProblemNumber{i}, rate); }),
                      .print = conversionPrint(titles::PrintTitleRateAsPercent)},
      WorksheetWindow{.name = "pctg2",
                      .caption = "割合　次の割合を、小数で表しましょう。　12％→0.12",
                      .sheet = rateSheet([](Num rate, Num percent,
                                            int i) { return line(ProblemNumber{i}, percent, "％→", rate); },
                                         [](Num, Num percent, int i) { return line(ProblemNumber{i}, percent, "％"); }),
                      .print = conversionPrint(titles::PrintTitleRateAsDecimal)},
      WorksheetWindow{.name = "pctg3",
                      .caption = "割合　７人は、１０人の□％です。",
                      .sheet = quantitySheet(kWhatPercentUnits, whatPercent, whatPercent,
                                             [](const Quantities& q) { return q.r; }),
                      .print = wordProblemPrint(),
                      .minimiseBox = true},
      WorksheetWindow{.name = "pctg4",
                      .caption = "割合　５０mの４０％は、□mです。",
                      .sheet = quantitySheet(kPercentageUnits, percentageOf("です｡"), percentageOf("です。"),
                                             [](const Quantities& q) { return q.part; }),
                      .print = wordProblemPrint(),
                      .minimiseBox = true},
      WorksheetWindow{.name = "pctg5",
                      .caption = "割合　１２kgは、□kgの３０％です。",
                      .sheet = quantitySheet(kPercentageUnits, baseOf("％です｡"), baseOf("％です。"),
                                             [](const Quantities& q) { return q.p; }),
                      .print = wordProblemPrint(),
                      .minimiseBox = true},
      WorksheetWindow{.name = "pctg6",
                      .caption = "割合　２８００円の４割引きは、□円。",
                      .sheet = discountSheet(),
                      .print = wordProblemPrint(),
                      .minimiseBox = true},
  };
  p.menu.formName = "menu5nen";
  p.menu.caption = "割合";
  p.menu.outerWidthTwips = 5550;
  p.menu.outerHeightTwips = 3990;
  p.menu.buttonWidthTwips = 4695;
  const auto padded = [](const char* caption, size_t blanks) { return caption + std::string(blanks, ' '); };
  // clang-format off
  p.menu.buttons = {
      {.name = "Command11", .yTwips = 360, .window = 0, .tag = tags::LightCyan,
       .caption = "(1)　次の割合を、百分率で表しましょう。　0.75→75％"},
      {.name = "Command59", .yTwips = 840, .window = 1, .tag = tags::LightCyan,
       .caption = padded("(2)　次の割合を、小数で表しましょう。　12％→0.12", 3)},
      {.name = "Command60", .yTwips = 1800, .window = 2, .tag = tags::White,
       .caption = padded("(3)　７人は、１０人の□％です。", 27)},
      {.name = "Command61", .yTwips = 2280, .window = 3, .tag = tags::White,
       .caption = padded("(4)　５０mの４０％は、□mです。", 27)},
      {.name = "Command62", .yTwips = 2760, .window = 4, .tag = tags::White,
       .caption = padded("(5)　１２kgは、□kgの３０％です。", 25)},
      {.name = "Command63", .yTwips = 3240, .window = 5, .tag = tags::White,
       .caption = padded("(6)　２８００円の４割引きは、□円。", 23)},
  };
  // clang-format on
  p.menu.labels = {advancedProblemsLabel(360, 1440)};
  return p;
}

}  // namespace drill
