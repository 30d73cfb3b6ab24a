// qa: ratios (grade 6). A ratio of whole numbers or of decimals to simplify, and proportions
// with the number χ to find in the third, fourth or second place.

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "drills/framework/windows/drill_program.h"
#include "drills/other/qa/qa_slots.h"
#include "drills/problem_file/unknown_value_line.h"

namespace drill {
namespace {

using namespace qa;

// The ordered pairs of different numbers 2 … 9 with a common factor: never the reduced ratio.
constexpr std::array<std::pair<int, int>, 18> kNonCoprimePairTable = {{
    {2, 4}, {2, 6}, {2, 8}, {3, 6}, {3, 9}, {4, 2}, {4, 6}, {4, 8}, {6, 2},
    {6, 3}, {6, 4}, {6, 8}, {6, 9}, {8, 2}, {8, 4}, {8, 6}, {9, 3}, {9, 6},
}};
// Matches both terms exactly and in order, so (6, 4) is found and (3, 7) is not.
bool inNonCoprimePairTable(Num a, Num b) {
  return std::any_of(kNonCoprimePairTable.begin(), kNonCoprimePairTable.end(),
                     [&](const auto& pair) { return a == pair.first && b == pair.second; });
}

// The reduced ratio a : b: two different non-zero numbers outside the table.
bool isReducedRatio(const Values& v) {
  // The number 1 is in no pair of the table, so 1 goes with any other non-zero term, as in 1 : 5.
  // The numbers 5 and 7 are in no pair either, so they go with any other term.
  return v[kA] != 0 && v[kB] != 0 && v[kA] != v[kB] && !inNonCoprimePairTable(v[kA], v[kB]);
}

// Chooses how the third operand, k, is drawn in sheetSpec and which bounds givenRatioFits checks.
enum class Terms { Whole, Decimal };

// Whole terms: k 2 … 9 and both given terms above 10. Decimal terms: k a tenth 0.1 … 9.9 but
// 1, both given terms between 1 and 10, not both whole.
bool givenRatioFits(Terms terms, const Ratio& r) {
  // With k 1 the given ratio would already be reduced, and with k 0 it would be 0 : 0. A decimal k
  // of 1.0 is normalised to 1, so it is refused here too.
  if (r.k == 0 || r.k == 1) return false;
  // Both bounds are strict. For a : b = 2 : 3, k 3 gives 6 : 9 and is refused, while k 6 gives 12
  // : 18 and is admitted.
  if (terms == Terms::Whole) return r.x > 10 && r.y > 10;
  // For 8 : 9 with k 0.2 the given ratio is 1.6 : 1.8, which is admitted. For 8 : 5 with k 0.2, y
  // is 1, which is not above 1, so it is refused. For 2 : 3 with k 2 the ratio 4 : 6 is refused
  // because both terms are whole.
  return r.x > 1 && r.x < 10 && r.y > 1 && r.y < 10 && !(r.x.isWhole() && r.y.isWhole());
}

using Sentence = std::function<std::string(const Ratio&, int i)>;

// Where χ stands, the line under the proportion: its blanks and its value.
struct UnknownPlace {
  // The number of blanks before "χ=" on the second line of the problem.
  int blanks;
  // Points to the Ratio field that an answer line prints as χ's value: a for qa3, and y for qa4
  // and qa5.
  Num Ratio::*value;
};

struct Sheet {
  const char* name;
  const char* caption;
  Terms terms;
  Sentence answer, problem;                 // the ratio line of each side
  std::optional<UnknownPlace> unknown;      // the proportion sheets: two lines a problem
  const TitleBlock* title;
  Guard guard;
  double answerSizePt;
  int answersPerRow;
  int blanksAfterAnswer;
};

// Proportion sheets write two lines for each problem, so they hold 20 problems; the other sheets
// hold 40. The operands fill the slots a, b and k in that order. Decimal sheets draw k with the
// extra argument Num::decimal(1, 1), which is 0.1.
SheetSpec sheetSpec(const Sheet& s) {
  SheetSpec result;
  result.count = s.unknown ? 20 : 40;
  result.operands = {drawn(10), drawn(10), s.terms == Terms::Whole ? drawn(10) : drawn(100, Num::decimal(1, 1))};
  // Sets the given ratio from the drawn operands. For example, a 3, b 7 and k 5 give x 15 and y
  // 35; a 8, b 9 and k 0.2 give 1.6 and 1.8.
  result.derive = [](Values& v) {
    v[kX] = v[kK] * v[kA];
    v[kY] = v[kK] * v[kB];
  };
  // Captures the terms by value, so the rule does not depend on s after sheetSpec returns.
  result.rules = [terms = s.terms](const Values& v) { return isReducedRatio(v) && givenRatioFits(terms, ratioOf(v)); };
  // Each test reads only as many operands as it names. Both tests are also part of rules.
  result.earlyRules = {{.operandsNeeded = 1, .test = [](const Values& v) { return v[kA] != 0; }},
                     {.operandsNeeded = 2, .test = isReducedRatio}};
  result.repeatKeys = {kX, kY};
  // On qa3 with 5, 2, 6 this writes " ( 3 ) 30 : 12 =χ: 2 ", then 15 blanks and "χ= 5 " on a
  // second line.
  result.answer = [s](const Values& v, int i) {
    const Ratio r = ratioOf(v);
    if (!s.unknown) return Lines{s.answer(r, i)};
    return Lines{s.answer(r, i), line(UnknownValueLine{.blanks = s.unknown->blanks, .mark = "χ"}, r.*s.unknown->value)};
  };
  result.problem = [s](const Values& v, int i) {
    const Ratio r = ratioOf(v);
    if (!s.unknown) return Lines{s.problem(r, i)};
    // The same second line as on the answer side, but with no value, so a pupil writes χ after
    // "χ=".
    return Lines{s.problem(r, i), line(UnknownValueLine{.blanks = s.unknown->blanks, .mark = "χ"})};
  };
  return result;
}

PrintSettings printSettings(const Sheet& s) {
  // Every sheet prints 40 answers, whether it holds 20 or 40 problems. The gap after each answer
  // is blanksAfterAnswer spaces.
  return PrintSettings{.answerCount = 40,
                       .guard = s.guard,
                       .title = s.title,
                       .header = &boxes::PrintNameScoreBox,
                       .layout = &layouts::PrintColumns2x20SetFontEachLine,
                       .footerYMm = 245,
                       .answerTextSizePt = s.answerSizePt,
                       .answersPerRow = s.answersPerRow,
                       .answerGap = std::string(static_cast<size_t>(s.blanksAfterAnswer), ' ')};
}

// The order of this list is the order of the windows. The menu buttons in makeDrillProgram name
// windows by index 0 … 4 into it.
std::vector<Sheet> sheets() {
  const Sentence given = [](const Ratio& r, int i) { return line(ProblemNumber{i}, r.x, ":", r.y); };
  const Sentence simplified = [](const Ratio& r, int i) {
    return line(ProblemNumber{i}, r.x, ":", r.y, "=", r.a, ":", r.b);
  };
  // Here χ stands in the place of a: x : y = χ : b.
  const Sentence third = [](const Ratio& r, int i) { return line(ProblemNumber{i}, r.x, ":", r.y, "=", "χ", ":", r.b); };
  // Here χ stands in the place of y: a : b = x : χ.
  const Sentence fourth = [](const Ratio& r, int i) { return line(ProblemNumber{i}, r.a, ":", r.b, "=", r.x, ":", "χ"); };
  // Here χ also stands for y, but in the second place: x : χ = a : b.
  const Sentence second = [](const Ratio& r, int i) { return line(ProblemNumber{i}, r.x, ":", "χ", "=", r.a, ":", r.b); };
  using enum Guard;
  // clang-format off
  return {
      {.name = "qa1", .caption = "次の比をかんたんにしましょう。 25:35=5:7", .terms = Terms::Whole,
       .answer = simplified, .problem = given, .title = &titles::PrintTitleSimplifyRatio, .guard = Off,
       .answerSizePt = 10, .answersPerRow = 5, .blanksAfterAnswer = 4},
      {.name = "qa2", .caption = "次の比をかんたんにしましょう。1.6:1.0=8:5", .terms = Terms::Decimal,
       .answer = simplified, .problem = given, .title = &titles::PrintTitleSimplifyRatio, .guard = On,
       .answerSizePt = 10, .answersPerRow = 5, .blanksAfterAnswer = 4},
      {.name = "qa3", .caption = "χにあてはまる数を求めましょう。 2:3=χ:9", .terms = Terms::Whole,
       .answer = third, .problem = third, .unknown = UnknownPlace{.blanks = 15, .value = &Ratio::a},
       .title = &titles::PrintTitleRatioFindX, .guard = Off, .answerSizePt = 9, .answersPerRow = 4,
       .blanksAfterAnswer = 22},
      {.name = "qa4", .caption = "χにあてはまる数を求めましょう。 7:6=14:χ", .terms = Terms::Whole,
       .answer = fourth, .problem = fourth, .unknown = UnknownPlace{.blanks = 12, .value = &Ratio::y},
       .title = &titles::PrintTitleRatioFindX, .guard = On, .answerSizePt = 9, .answersPerRow = 4,
       .blanksAfterAnswer = 22},
      {.name = "qa5", .caption = "χにあてはまる数を求めましょう。 12:χ=3:5", .terms = Terms::Whole,
       .answer = second, .problem = second, .unknown = UnknownPlace{.blanks = 13, .value = &Ratio::y},
       .title = &titles::PrintTitleRatioFindX, .guard = On, .answerSizePt = 9, .answersPerRow = 4,
       .blanksAfterAnswer = 22},
  };
  // clang-format on
}

}  // namespace

DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "qa";
  // Adds one window for each sheet, in the order of sheets(), so a button's .window value indexes
  // that sheet.
  for (const Sheet& s : sheets()) {
    p.windows.push_back(WorksheetWindow{
        .name = s.name, .caption = s.caption, .sheet = sheetSpec(s), .print = printSettings(s), .minimiseBox = true});
  }
  p.menu.formName = "menu6nen";
  p.menu.caption = "比";
  p.menu.outerWidthTwips = 5790;
  p.menu.outerHeightTwips = 3270;
  p.menu.buttonWidthTwips = 4935;
  // clang-format off
  p.menu.buttons = {
      {.name = "Command9", .yTwips = 360, .window = 0, .tag = tags::LightBlue,
       .caption = "(1)　次の比をかんたんにしましょう。     25:35=5:7"},
      {.name = "Command43", .yTwips = 840, .window = 1, .tag = tags::LightBlue,
       .caption = "(2)　次の比をかんたんにしましょう。     1.6:1.0=8:5"},
      {.name = "Command44", .yTwips = 1560, .window = 2, .tag = tags::LightBlue,
       .caption = "(3)　χにあてはまる数を求めましょう。  30:12=χ:2"},
      {.name = "Command45", .yTwips = 2040, .window = 3, .tag = tags::LightBlue,
       .caption = "(4)　χにあてはまる数を求めましょう。  7:6=14:χ"},
      {.name = "Command46", .yTwips = 2520, .window = 4, .tag = tags::LightBlue,
       .caption = "(5)　χにあてはまる数を求めましょう。  12:χ=3:5"},
  };
  // clang-format on
  return p;
}

}  // namespace drill
