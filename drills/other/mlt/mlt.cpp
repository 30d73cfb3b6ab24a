// mlt: times as much with fractional multiples (grade 6). mlt1 finds the multiple of two
// quantities (a fraction in lowest terms), mlt2 the base quantity from a part and its
// fractional multiple; every quantity carries a unit word.

#include <array>
#include <string>

#include "drills/framework/core/factor_rules.h"
#include "drills/framework/windows/drill_program.h"
#include "drills/other/mlt/mlt_slots.h"
#include "drills/problem_file/unknown_value_line.h"

namespace drill {
namespace {

using namespace mlt;

// The unit words by their drawn index 1 to 7; the other indexes are drawn again.
constexpr std::array<const char*, 8> kUnitWords = {"", "人", "本", "㎞", "㎡", "円", "㎝", "㎏"};
bool isUnitIndex(Num u) { return u >= 1 && u <= 7; }
const char* unitWord(Num u) { return isUnitIndex(u) ? kUnitWords[static_cast<size_t>(u.floor())] : ""; }

// The line under each statement of mlt1: the box and "=", with the fraction on the answer side.
constexpr UnknownValueLine kBoxLine{.blanks = 15, .mark = "□"};

bool isMultipleTerm(Num x) { return x != 0 && x != 1 && x != 7; }

// A is □ times B: n and d two different numbers of 2 … 9 but 7 with no common factor, k 2 … 9.
SheetSpec findMultipleSheet() {
  SheetSpec s;
  s.count = 20;
  s.operands = {drawn(10), drawn(10), drawn(10), drawn(10)};
  s.derive = [](Values& v) {
    v[kA] = v[kK] * v[kN];
    v[kB] = v[kK] * v[kD];
  };
  const auto fraction = [](const FindMultiple& x) {
    return isMultipleTerm(x.n) && isMultipleTerm(x.d) && x.n != x.d && !shareAFirstPrime(x.n.floor(), x.d.floor());
  };
  s.rules = [fraction](const Values& v) {
    const FindMultiple x = findMultipleOf(v);
    return fraction(x) && x.k != 0 && x.k != 1 && isUnitIndex(x.unit);
  };
  s.earlyRules = {{.operandsNeeded = 1, .test = [](const Values& v) { return isMultipleTerm(v[kN]); }},
                  {.operandsNeeded = 2, .test = [fraction](const Values& v) { return fraction(findMultipleOf(v)); }},
                  {.operandsNeeded = 3, .test = [](const Values& v) { return v[kK] != 0 && v[kK] != 1; }}};
  s.repeatKeys = {kN, kD};
  const auto statement = [](const FindMultiple& x, int i) {
    const char* unit = unitWord(x.unit);
    return line(ProblemNumber{i}, x.a, unit, "は、", x.b, unit, "の□倍");
  };
  s.answer = [statement](const Values& v, int i) {
    const FindMultiple x = findMultipleOf(v);
    return Lines{statement(x, i), line(kBoxLine, x.n, "/", x.d)};
  };
  s.problem = [statement](const Values& v, int i) { return Lines{statement(findMultipleOf(v), i), line(kBoxLine)}; };
  return s;
}

// □ taken n/d times is v: n/d a proper fraction in lowest terms, the answer a whole number
// below 100.
SheetSpec findBaseSheet() {
  SheetSpec s;
  s.count = 16;
  s.operands = {drawn(100), drawn(10), drawn(10), drawn(10)};
  s.derive = [](Values& v) { v[kR] = v[kBaseN] == 0 ? Num(0) : Num(intQuotient(v[kV] * v[kBaseD], v[kBaseN])); };
  // From the drawn values alone (the early rules see no derived value): r = v × d ÷ n whole
  // and below 100.
  const auto fraction = [](const FindBase& x) {
    if (x.v == 0 || x.n == 0 || x.n >= x.d || shareAFirstPrime(x.n.floor(), x.d.floor())) return false;
    const Num r = intQuotient(x.v * x.d, x.n);
    return r * x.n == x.v * x.d && r < 100;
  };
  s.rules = [fraction](const Values& v) {
    const FindBase x = findBaseOf(v);
    return fraction(x) && isUnitIndex(x.unit);
  };
  s.earlyRules = {{.operandsNeeded = 1, .test = [](const Values& v) { return v[kV] != 0; }},
                  {.operandsNeeded = 2, .test = [](const Values& v) { return v[kBaseD] >= 2; }},
                  {.operandsNeeded = 3, .test = [fraction](const Values& v) { return fraction(findBaseOf(v)); }}};
  s.repeatKeys = {kV, kBaseD, kBaseN};
  s.answer = [](const Values& v, int i) {
    const FindBase x = findBaseOf(v);
    const char* unit = unitWord(x.unit);
    return Lines{line(ProblemNumber{i}, "□", unit, "の", x.n, "/", x.d, "倍は", x.v, unit, "  □=", x.r)};
  };
  // The fraction's numerator over the bar, its denominator under it.
  s.problem = [](const Values& v, int i) {
    const FindBase x = findBaseOf(v);
    const char* unit = unitWord(x.unit);
    const std::string indent(14, ' ');
    return Lines{line(ProblemNumber{i}), line(indent, x.n), line("    □", unit, "の     倍は", x.v, unit),
                 line(indent, x.d, "            □ ="), ""};
  };
  return s;
}

PrintSettings printSettings(int answerCount, const Layout& layout, double answerSizePt, int answersPerRow,
                            int blanksAfterAnswer) {
  return PrintSettings{.answerCount = answerCount,
                       .guard = Guard::Off,
                       .title = &titles::PrintTitleTimesAndRate,
                       .header = &boxes::PrintNameScoreBox,
                       .layout = &layout,
                       .footerYMm = 245,
                       .answerTextSizePt = answerSizePt,
                       .answersPerRow = answersPerRow,
                       .answerGap = std::string(static_cast<size_t>(blanksAfterAnswer), ' ')};
}

}  // namespace

DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "mlt";
  p.windows = {
      WorksheetWindow{.name = "mlt1",
                      .caption = "□にあう数を求めましょう。　　80kgは、60kgの□倍",
                      .sheet = findMultipleSheet(),
                      .print = printSettings(40, layouts::PrintColumns2x20Narrow, 8, 4, 26)},
      WorksheetWindow{.name = "mlt2",
                      .caption = "□にあう数を求めましょう。　　□円の 5/6倍は３５円",
                      .sheet = findBaseSheet(),
                      .print = printSettings(16, layouts::PrintFractionRowsOneBarAt56, 10, 2, 8)},
  };
  p.menu.formName = "menu6nen";
  p.menu.caption = "倍と割合";
  p.menu.outerWidthTwips = 5790;
  p.menu.outerHeightTwips = 1605;
  p.menu.buttonWidthTwips = 4935;
  // clang-format off
  p.menu.buttons = {
      {.name = "Command6", .xTwips = 360, .yTwips = 360, .window = 0, .tag = tags::LightBlue,
       .caption = "(1)　□にあう数を求めましょう。　　80kgは、60kgの□倍"},
      {.name = "Command42", .xTwips = 360, .yTwips = 840, .window = 1, .tag = tags::LightBlue,
       .caption = "(2)　□にあう数を求めましょう。　　□円の 5/6倍は３５円"},
  };
  // clang-format on
  return p;
}

}  // namespace drill
