/*
 * Checks that the qa program writes what its rules and forms say. ratioLines reads each answer
 * line back: it takes the first four numbers in the order of the window's form and rebuilds both
 * lines from them, to compare them exactly. It then finds k as x / a and checks y and the lowest
 * terms. RulesAdmitTheCountedRatios builds the admissible given ratios by its own loops, and the
 * edge cases trace single candidates through the bounds. The remaining tests fix the example
 * lines, the print settings and the menu layout, and kRuns runs every window with ratioLines as
 * the line check.
 */
#include <map>
#include <numeric>
#include <regex>

#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"
#include "drills/other/qa/qa_slots.h"

namespace drill {
namespace {

using enum checks::Verdict;

const DrillProgram& program() { return thisDrillProgram(); }

// The numbers of a problem's lines, as written and as values.
struct Terms {
  // Keyed by 'a', 'b', 'x' and 'y', each term's text exactly as it was matched in the line.
  std::map<char, std::string> text;  // a, b, x, y
  std::map<char, Num> value;
};

// "1.6" becomes the units 16 with 1 place, and "12" becomes a whole number.
Num parsed(const std::string& digits) {
  const auto point = digits.find('.');
  if (point == std::string::npos) return Num(std::stoll(digits));
  const std::string units = digits.substr(0, point) + digits.substr(point + 1);
  return Num::decimal(std::stoll(units), static_cast<int>(digits.size() - point - 1));
}

// What each window writes: the order of a, b, x, y among the numbers of its answer lines, and
// its lines from the terms as written (after the number head; lines joined by "\n").
struct Form {
  // One letter for each of the first four numbers in an answer line. qa3 uses "xyba" because "30 :
  // 12 =χ: 2" is followed by "χ= 5".
  std::string order;
  // answerSide decides whether the line shows the reduced ratio or χ's value.
  std::function<std::string(const Terms&, bool answerSide)> lines;
};
// Pads a term as the print form of a positive number does: " 15 ".
std::string t(const Terms& terms, char name) { return " " + terms.text.at(name) + " "; }
// On the problem side the value is empty, so the line ends at "χ=".
std::string unknownLine(int blanks, const std::string& value) { return std::string(blanks, ' ') + "χ=" + value; }

// A static table built on the first call. A window that is not in it makes at() throw.
const std::map<std::string, Form>& forms() {
  // The problem side stops after x : y.
  const auto simplify = [](const Terms& r, bool answer) {
    return t(r, 'x') + ":" + t(r, 'y') + (answer ? "=" + t(r, 'a') + ":" + t(r, 'b') : "");
  };
  static const std::map<std::string, Form> table = {
      {"qa1", {"xyab", simplify}},
      {"qa2", {"xyab", simplify}},
      {"qa3",
       {"xyba",
        [](const Terms& r, bool answer) {
          return t(r, 'x') + ":" + t(r, 'y') + "=χ:" + t(r, 'b') + "\n" + unknownLine(15, answer ? t(r, 'a') : "");
        }}},
      {"qa4",
       {"abxy",
        [](const Terms& r, bool answer) {
          return t(r, 'a') + ":" + t(r, 'b') + "=" + t(r, 'x') + ":χ\n" + unknownLine(12, answer ? t(r, 'y') : "");
        }}},
      {"qa5",
       {"xaby",
        [](const Terms& r, bool answer) {
          // qa5's order is "xaby": "12 :χ= 3 : 5" is followed by "χ= 20".
          return t(r, 'x') + ":χ=" + t(r, 'a') + ":" + t(r, 'b') + "\n" + unknownLine(13, answer ? t(r, 'y') : "");
        }}},
  };
  return table;
}

// Reads a, b, x and y from the answer lines; x : y is k times a : b; returns a, b, k.
std::optional<std::vector<Num>> ratioLines(const WorksheetWindow& w, const checks::ProblemLines& l) {
  const Form& form = forms().at(w.name);
  // For i 1 the head is " ( 1 )", as in the example lines.
  const std::string head = checks::numberHead(Numbering::Round, l.i);
  if (!l.answer.starts_with(head)) {
    ADD_FAILURE() << "line " << l.i << ": " << l.answer;
    return std::nullopt;
  }
  // Matches whole numbers and decimals only, so ":", "=", "χ" and the blanks fall between matches.
  static const std::regex number("\\d+(\\.\\d+)?");
  const std::string rest = l.answer.substr(head.size());
  Terms terms;
  size_t at = 0;
  // Stops after four numbers. For qa1 the line "15 : 35 = 3 : 7" gives x 15, y 35, a 3 and b 7.
  for (std::sregex_iterator it(rest.begin(), rest.end(), number), end; it != end && at < 4; ++it, ++at) {
    terms.text[form.order[at]] = it->str();
    terms.value[form.order[at]] = parsed(it->str());
  }
  if (at != 4) {
    ADD_FAILURE() << "line " << l.i << ": " << l.answer;
    return std::nullopt;
  }
  // The lines are rebuilt from the terms as written, so blanks, the place of χ and the second line
  // are compared exactly.
  EXPECT_EQ(l.answer, head + form.lines(terms, true));
  EXPECT_EQ(l.problem, head + form.lines(terms, false));
  const Num a = terms.value['a'], b = terms.value['b'];
  // For 15 and 3 this gives 5. For 1.6 and 8 it gives 0.2.
  const auto k = exactQuotient(terms.value['x'], a);
  if (!k) {
    ADD_FAILURE() << "x is not a multiple of a: " << l.answer;
    return std::nullopt;
  }
  EXPECT_EQ(terms.value['y'], *k * b) << "x : y = k·a : k·b: " << l.answer;
  // gcd(3, 7) is 1. A line ending in 6 : 4 would give 2 and fail.
  EXPECT_EQ(std::gcd(a.floor(), b.floor()), 1) << "in lowest terms: " << l.answer;
  if (w.name == "qa3" || w.name == "qa4" || w.name == "qa5") {
    // Looks for the bytes that the message names as χ in CP932, followed by "=", which is the
    // start of the second line.
    EXPECT_NE(l.answerBytes.find("\x83\xd4="), std::string::npos) << "χ in CP932: " << l.answer;
  }
  // Returned in draw order, the same order as the operands of the candidates below.
  return std::vector<Num>{a, b, *k};
}

TEST(Qa, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 40); }

TEST(Qa, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

// The given ratios the rules admit, found here from the sheets' descriptions: coprime
// different terms 1 … 9 times k.
TEST(Qa, RulesAdmitTheCountedRatios) {
  std::set<std::vector<Num>> whole, decimal;
  for (int a = 1; a <= 9; ++a) {
    for (int b = 1; b <= 9; ++b) {
      // Keeps different coprime terms only, as the rules do. 1 pairs with every other term.
      if (a == b || std::gcd(a, b) != 1) continue;
      // For 2 : 3, k 6 gives 12 : 18, and k 2 … 5 give terms no larger than 15 : … and are skipped
      // where either term is 10 or less.
      for (int k = 2; k <= 9; ++k) {
        if (k * a > 10 && k * b > 10) whole.insert({k * a, k * b});
      }
      // k in tenths from 0.1 to 9.9. The value 10 tenths is k 1, which the rules refuse.
      for (int tenths = 1; tenths <= 99; ++tenths) {
        if (tenths == 10) continue;
        // For 8 : 9 at 2 tenths, x is 16 tenths and y is 18 tenths, which is 1.6 : 1.8.
        const int x = tenths * a, y = tenths * b;  // in tenths
        // Between 10 and 100 tenths means between 1 and 10. Both being multiples of 10 tenths
        // means both terms are whole.
        if (x > 10 && x < 100 && y > 10 && y < 100 && !(x % 10 == 0 && y % 10 == 0)) {
          decimal.insert({Num::decimal(x, 1), Num::decimal(y, 1)});
        }
      }
    }
  }
  // The pinned sizes check these loops themselves, apart from the rules they are compared with.
  EXPECT_EQ(whole.size(), 242u);
  EXPECT_EQ(decimal.size(), 622u);
  // The rules must admit exactly these given ratios. qa1 and the three proportion windows share
  // the whole set.
  checks::expectAdmissible(program(), {
                                          {.window = "qa1", .exactly = whole},
                                          {.window = "qa2", .exactly = decimal},
                                          {.window = "qa3", .exactly = whole},
                                          {.window = "qa4", .exactly = whole},
                                          {.window = "qa5", .exactly = whole},
                                      });
}

TEST(Qa, ProblemsAtTheEdgesOfTheRules) {
  // The multipliers 0.2, 0.3 and 1.5.
  const Num k02 = Num::decimal(2, 1), k03 = Num::decimal(3, 1), k15 = Num::decimal(15, 1);
  // Traces of the refused cases: 6 : 4 is a table pair; k 3 on 2 : 3 gives 6 : 9, not above 10; 3
  // : 3 has equal terms; k 1 is refused; 1 : 7 with k 9 gives 9 : 63, where 9 is not above 10. On
  // qa2, k 2 on 2 : 3 gives whole terms; 1.6 : 1.0 has y equal to 1; k 0.3 on 3 : 1 gives 0.9 :
  // 0.3, below 1; k 1.2 on 8 : 9 gives 10.8; 1.0 is k 1.
  const std::vector<checks::Candidate> cases = {
      {"qa1", {3, 7, 5}, Admitted},  {"qa1", {6, 4, 3}, Refused},  {"qa1", {2, 3, 3}, Refused},
      {"qa1", {2, 3, 6}, Admitted},  {"qa1", {3, 3, 5}, Refused},  {"qa1", {3, 7, 1}, Refused},
      {"qa1", {1, 7, 9}, Refused},   {"qa1", {2, 9, 6}, Admitted}, {"qa3", {5, 2, 6}, Admitted},
      {"qa4", {7, 6, 2}, Admitted},  {"qa5", {3, 5, 4}, Admitted}, {"qa2", {8, 9, k02}, Admitted},
      {"qa2", {1, 5, k15}, Admitted}, {"qa2", {2, 3, 2}, Refused}, {"qa2", {8, 5, k02}, Refused},
      {"qa2", {3, 1, k03}, Refused}, {"qa2", {8, 9, Num::decimal(12, 1)}, Refused},
      {"qa2", {2, 3, Num::decimal(10, 1)}, Refused}, {"qa2", {4, 6, k03}, Refused},
  };
  checks::expectCandidates(program(), cases);
}

TEST(Qa, LinesOfTheExampleProblems) {
  // Problem 12 shows that from 10 on the head has no leading blank.
  checks::expectExampleLines(
      program(),
      {{.window = "qa1", .operands = {3, 7, 5}, .i = 1,
        .answer = " ( 1 ) 15 : 35 = 3 : 7 ", .problem = " ( 1 ) 15 : 35 "},
       {.window = "qa2", .operands = {8, 9, Num::decimal(2, 1)}, .i = 12,
        .answer = "( 12 ) 1.6 : 1.8 = 8 : 9 ", .problem = "( 12 ) 1.6 : 1.8 "},
       {.window = "qa2", .operands = {1, 5, Num::decimal(15, 1)}, .i = 2,
        .answer = " ( 2 ) 1.5 : 7.5 = 1 : 5 ", .problem = " ( 2 ) 1.5 : 7.5 "},
       {.window = "qa3", .operands = {5, 2, 6}, .i = 3,
        .answer = " ( 3 ) 30 : 12 =χ: 2 \n               χ= 5 ", .problem = " ( 3 ) 30 : 12 =χ: 2 \n               χ="},
       {.window = "qa4", .operands = {7, 6, 2}, .i = 4,
        .answer = " ( 4 ) 7 : 6 = 14 :χ\n            χ= 12 ", .problem = " ( 4 ) 7 : 6 = 14 :χ\n            χ="},
       {.window = "qa5", .operands = {3, 5, 4}, .i = 5,
        .answer = " ( 5 ) 12 :χ= 3 : 5 \n             χ= 20 ", .problem = " ( 5 ) 12 :χ= 3 : 5 \n             χ="}});
}

TEST(Qa, PrintSettingsOfEveryWindow) {
  struct Row {
    const char* window;
    const TitleBlock* title;
    Guard guard;
    double answerSizePt;
    int perRow, blanks;
  };
  const Row rows[] = {{"qa1", &titles::PrintTitleSimplifyRatio, Guard::Off, 10, 5, 4},
                      {"qa2", &titles::PrintTitleSimplifyRatio, Guard::On, 10, 5, 4},
                      {"qa3", &titles::PrintTitleRatioFindX, Guard::Off, 9, 4, 22},
                      {"qa4", &titles::PrintTitleRatioFindX, Guard::On, 9, 4, 22},
                      {"qa5", &titles::PrintTitleRatioFindX, Guard::On, 9, 4, 22}};
  std::vector<checks::ExpectedPrint> expected;
  for (const Row& r : rows) {
    expected.push_back({.window = r.window, .answerCount = 40, .title = r.title, .header = &boxes::PrintNameScoreBox,
                        .layout = &layouts::PrintColumns2x20SetFontEachLine, .answersPerRow = r.perRow,
                        .answerTextSizePt = r.answerSizePt, .footerYMm = 245,
                        .answerGap = std::string(static_cast<size_t>(r.blanks), ' '), .guard = r.guard});
  }
  checks::expectPrintSettings(program(), expected);
  // Every window is also expected to have minimiseBox set.
  for (const auto& w : program().windows) EXPECT_TRUE(w.minimiseBox) << w.name;
}

TEST(Qa, MenuShowsItsTable) {
  checks::expectMenuWindow(program(), "menu6nen", "比", QSize(5790, 3270));
  // The second number of each place matches that button's yTwips in makeDrillProgram, and the last
  // matches buttonWidthTwips.
  const std::vector<checks::ButtonPlace> places = {{"Command9", 360, 360, 4935},   {"Command43", 360, 840, 4935},
                                                   {"Command44", 360, 1560, 4935}, {"Command45", 360, 2040, 4935},
                                                   {"Command46", 360, 2520, 4935}};
  checks::expectMenuButtons(program(), tags::LightBlue, places, "　");
  checks::expectCaptionEndings(program(), " ",
                               {{"Command9", 0}, {"Command43", 0}, {"Command44", 0}, {"Command45", 0}, {"Command46", 0}},
                               tags::LightBlue);
  checks::expectMenuShowsItsTable(program());
}

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command9", .window = "qa1", .guard = Guard::Off, .problems = 40, .lines = ratioLines,
     .answersPerRow = 5, .answerSizePt = 10, .footerYMm = 245},
    {.button = "Command43", .window = "qa2", .guard = Guard::On, .problems = 40, .lines = ratioLines,
     .answersPerRow = 5, .answerSizePt = 10, .footerYMm = 245},
    {.button = "Command44", .window = "qa3", .guard = Guard::Off, .problems = 20, .lines = ratioLines,
     .answersPerRow = 4, .answerSizePt = 9, .footerYMm = 245},
    {.button = "Command45", .window = "qa4", .guard = Guard::On, .problems = 20, .lines = ratioLines,
     .answersPerRow = 4, .answerSizePt = 9, .footerYMm = 245},
    {.button = "Command46", .window = "qa5", .guard = Guard::On, .problems = 20, .lines = ratioLines,
     .answersPerRow = 4, .answerSizePt = 9, .footerYMm = 245},
};
// clang-format on
const checks::SheetPages kPages{.texts = {"名　前", "点"}};

DRILL_WINDOW_RUN_TESTS(Qa, kRuns, kPages);

}  // namespace
}  // namespace drill
