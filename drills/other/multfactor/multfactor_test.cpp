/*
 * Checks the eight multfactor windows against a separate restatement of their sheets. forms()
 * rebuilds each window's answer and problem line from its operands using std::lcm, std::gcd and
 * brute-force divisors; formLines reads a problem line's numbers and compares both lines with that
 * rebuild. The other tests derive each window's admissible problems and their counts, try
 * candidates at the edges of the rules, and pin example lines. They also check that swapped pairs
 * never repeat, along with the print settings and the menu buttons; kRuns drives the shared
 * window-run tests.
 */
#include <map>
#include <numeric>
#include <regex>

#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"
#include "drills/other/multfactor/multfactor_slots.h"

namespace drill {
namespace {

using enum checks::Verdict;
using checks::windowNamed;
using Operands = std::vector<long long>;

const DrillProgram& program() { return thisDrillProgram(); }

// A number item as the lines write it.
std::string item(long long x) { return " " + std::to_string(x) + " "; }
std::string items(const Operands& xs) {
  std::string text;
  for (long long x : xs) text += item(x);
  return text;
}
// The five excluded primes, kept here apart from the program's own list.
bool excluded(long long x) { return x == 7 || x == 11 || x == 13 || x == 17 || x == 19; }

// What each window writes for its numbers, from the sheets as they are described: the
// numbering, the answer line and the problem line.
struct Form {
  // Round heads read ( 1 ) and square heads read [ 1 ].
  Numbering numbering;
  std::function<std::string(const Operands&)> answer;   // after the number head
  std::function<std::string(const Operands&)> problem;  // likewise
};

// The first ten multiples of a that every other number divides.
Operands commonMultiples(const Operands& x) {
  Operands found;
  for (long long k = 1; k <= 10; ++k) {
    const long long m = k * x[0];
    if (std::all_of(x.begin() + 1, x.end(), [m](long long d) { return m % d == 0; })) found.push_back(m);
  }
  return found;
}
// Finds all divisors of n by trying each d from 1 to n; n ≤ 0 gives none.
Operands divisorsOf(long long n) {
  Operands found;
  for (long long d = 1; d <= n; ++d) {
    if (n % d == 0) found.push_back(d);
  }
  return found;
}
std::string pair(const Operands& x) { return "(" + item(x[0]) + "," + item(x[1]) + ")"; }
std::string triple(const Operands& x) { return "(" + item(x[0]) + "," + item(x[1]) + "," + item(x[2]) + ")"; }

// Built once on first call and keyed by window name; the at() in formLines throws for a window
// missing from it.
const std::map<std::string, Form>& forms() {
  const auto one = [](const Operands& x) { return "    " + item(x[0]); };
  const auto bracketedPair = [](const Operands& x) { return "    " + pair(x); };
  // Two numbers' common divisors are the divisors of their gcd: (12, 18) has gcd 6, which gives 1
  // 2 3 6.
  const auto divisorsLine = [](const Operands& x) {
    return "  " + pair(x) + "  " + items(divisorsOf(std::gcd(x[0], x[1])));
  };
  static const std::map<std::string, Form> table = {
      {"mlt",
       {Numbering::Round,
        [](const Operands& x) {
          const long long n = x[0];
          return item(n) + "の倍数　" + item(n) + "," + item(2 * n) + "," + item(3 * n) + "," + item(4 * n);
        },
        one}},
      {"koubai",
       {Numbering::Square, [](const Operands& x) { return pair(x) + "  " + items(commonMultiples(x)) + "・・・"; },
        bracketedPair}},
      {"saikouba",
       {Numbering::Square, [](const Operands& x) { return pair(x) + "  " + item(std::lcm(x[0], x[1])); },
        bracketedPair}},
      {"saikoub3",
       {Numbering::Square,
        [](const Operands& x) { return triple(x) + "  " + item(std::lcm(std::lcm(x[0], x[1]), x[2])); },
        [](const Operands& x) { return "    " + triple(x); }}},
      {"yaku", {Numbering::Round, [](const Operands& x) { return item(x[0]) + "の約数　" + items(divisorsOf(x[0])); }, one}},
      {"kouyaku", {Numbering::Square, divisorsLine, bracketedPair}},
      {"saikouya", {Numbering::Square, divisorsLine, bracketedPair}},
      {"guusuu",
       {Numbering::Round, [](const Operands& x) { return item(x[0]) + (x[0] % 2 == 0 ? "○" : "△"); }, one}},
  };
  return table;
}

// Reads the numbers of a problem from its problem line and checks both lines against the form.
std::optional<std::vector<Num>> formLines(const WorksheetWindow& w, const checks::ProblemLines& l) {
  const Form& form = forms().at(w.name);
  const std::string head = checks::numberHead(form.numbering, l.i);
  if (!l.problem.starts_with(head) || !l.answer.starts_with(head)) {
    ADD_FAILURE() << "line " << l.i << " without its number: " << l.answer << " / " << l.problem;
    return std::nullopt;
  }
  Operands numbers;
  // Every run of digits after the head is an operand, in printed order, which is slot order kA,
  // kB, kC; cutting the head off first keeps its own number out.
  static const std::regex number("\\d+");
  const std::string problem = l.problem.substr(head.size());
  for (std::sregex_iterator it(problem.begin(), problem.end(), number), end; it != end; ++it) {
    numbers.push_back(std::stoll(it->str()));
  }
  // Both lines are rebuilt from the numbers read, so a wrong number on the problem line shows up
  // in the answer check too.
  EXPECT_EQ(l.problem, head + form.problem(numbers));
  EXPECT_EQ(l.answer, head + form.answer(numbers));
  return std::vector<Num>(numbers.begin(), numbers.end());
}

TEST(Multfactor, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 30); }

TEST(Multfactor, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

// The problems each window admits, found here from the sheets' descriptions with the least
// common multiple and the greatest common divisor, and their stated counts.
TEST(Multfactor, RulesAdmitTheCountedProblems) {
  const auto term = [](long long x, long long greatest) { return x >= 2 && x <= greatest && !excluded(x); };
  const auto apart = [](long long x, long long y) { return std::llabs(x - y) > 3; };
  std::map<std::string, std::set<std::vector<Num>>> expected;
  // Single-number sheets: mlt takes 2 … 25 (24 numbers), yaku takes 2 … 30 (29), and guusuu takes
  // every n from 1 to 99 (99).
  for (long long n = 1; n <= 99; ++n) {
    if (n <= 25 && n >= 2) expected["mlt"].insert({n});
    if (n <= 30 && n >= 2) expected["yaku"].insert({n});
    expected["guusuu"].insert({n});
  }
  for (long long a = 2; a <= 30; ++a) {
    for (long long b = 2; b <= 30; ++b) {
      const long long lcm = std::lcm(a, b);
      // If lcm = m · a, the common multiples among a's first ten multiples are the k · a with m
      // dividing k, ⌊10 / m⌋ of them. Three or more means m ≤ 3 and four or more means m ≤ 2; (8,
      // 12) has lcm 24 = 3 · 8, so koubai admits it and saikouba refuses it.
      if (term(a, 16) && term(b, 16) && apart(a, b) && lcm <= 3 * a) expected["koubai"].insert({a, b});
      if (term(a, 30) && term(b, 30) && apart(a, b) && lcm <= 2 * a) expected["saikouba"].insert({a, b});
      // At least three common divisors: the greatest is neither 1 nor a prime.
      const long long g = std::gcd(a, b);
      // Each unordered pair enters once, as a < b, which also leaves out a = b; the candidates
      // admit (18, 12) as well as (12, 18).
      if (a < b && divisorsOf(g).size() >= 3) expected["kouyaku"].insert({a, b});
      for (long long c = 2; c <= 30; ++c) {
        const long long lcm3 = std::lcm(lcm, c);
        // Two or more common multiples among a's first ten multiples means lcm ≤ 5 · a, and the
        // first of them is the lcm itself, which must be under 40; (5, 20, 10) has lcm 20 = 4 · 5
        // and is admitted.
        if (term(a, 30) && term(b, 30) && term(c, 30) && apart(a, b) && apart(a, c) && apart(b, c) &&
            lcm3 <= 5 * a && lcm3 < 40) {
          expected["saikoub3"].insert({a, b, c});
        }
      }
    }
  }
  // saikouya takes exactly the problems of kouyaku.
  expected["saikouya"] = expected["kouyaku"];
  const std::map<std::string, size_t> stated = {{"mlt", 24},       {"koubai", 42},  {"saikouba", 81},
                                                {"saikoub3", 198}, {"yaku", 29},    {"kouyaku", 38},
                                                {"saikouya", 38},  {"guusuu", 99}};
  std::vector<checks::Admissible> admissible;
  for (const auto& [window, count] : stated) {
    admissible.push_back({.window = window, .problems = count, .exactly = expected[window]});
  }
  checks::expectAdmissible(program(), admissible);
}

TEST(Multfactor, ProblemsAtTheEdgesOfTheRules) {
  // (4, 6) are only 2 apart; (3, 14) has lcm 42, more than 3 · 3; (2, 17) and (7, 14) hold an
  // excluded prime. (23, 2) has lcm 46 = 2 · 23, just inside saikouba; (9, 4, 12) fails because 9
  // and 12 are 3 apart; (26, 13) share only 1 and 13; guusuu refuses 0.
  const std::vector<checks::Candidate> cases = {
      {"mlt", {2}, Admitted},        {"mlt", {25}, Admitted},          {"mlt", {26}, Refused},
      {"mlt", {1}, Refused},         {"koubai", {4, 6}, Refused},      {"koubai", {2, 6}, Admitted},
      {"koubai", {6, 2}, Admitted},  {"koubai", {4, 12}, Admitted},    {"koubai", {3, 14}, Refused},
      {"koubai", {2, 17}, Refused},  {"koubai", {12, 8}, Admitted},    {"saikouba", {12, 8}, Admitted},
      {"saikouba", {8, 12}, Refused}, {"saikouba", {23, 2}, Admitted}, {"saikouba", {29, 2}, Admitted},
      {"saikouba", {14, 2}, Admitted}, {"saikouba", {7, 14}, Refused}, {"saikouba", {30, 31}, Refused},
      {"saikouba", {10, 12}, Refused}, {"saikoub3", {5, 20, 10}, Admitted}, {"saikoub3", {9, 4, 18}, Admitted},
      {"saikoub3", {8, 12, 24}, Admitted}, {"saikoub3", {20, 5, 10}, Admitted}, {"saikoub3", {9, 4, 12}, Refused},
      {"saikoub3", {10, 4, 20}, Admitted}, {"saikoub3", {2, 3, 30}, Refused},  {"yaku", {30}, Admitted},
      {"yaku", {31}, Refused},       {"yaku", {1}, Refused},           {"kouyaku", {12, 18}, Admitted},
      {"kouyaku", {18, 12}, Admitted}, {"kouyaku", {10, 15}, Refused},  {"kouyaku", {4, 8}, Admitted},
      {"kouyaku", {4, 4}, Refused},  {"kouyaku", {26, 13}, Refused},   {"saikouya", {12, 30}, Admitted},
      {"guusuu", {0}, Refused},      {"guusuu", {99}, Admitted},
  };
  checks::expectCandidates(program(), cases);
}

TEST(Multfactor, LinesOfTheExampleProblems) {
  // mlt at i = 12 shows the two-digit head taking the leading blank's place; koubai (6, 2) lists
  // all ten multiples of 6, since 2 divides each one.
  checks::expectExampleLines(
      program(),
      {{.window = "mlt", .operands = {7}, .i = 1,
        .answer = " ( 1 ) 7 の倍数　 7 , 14 , 21 , 28 ", .problem = " ( 1 )     7 "},
       {.window = "mlt", .operands = {7}, .i = 12,
        .answer = "( 12 ) 7 の倍数　 7 , 14 , 21 , 28 ", .problem = "( 12 )     7 "},
       {.window = "koubai", .operands = {4, 6}, .i = 1,
        .answer = " [ 1 ]( 4 , 6 )   12  24  36 ・・・", .problem = " [ 1 ]    ( 4 , 6 )"},
       {.window = "koubai", .operands = {2, 6}, .i = 2,
        .answer = " [ 2 ]( 2 , 6 )   6  12  18 ・・・", .problem = " [ 2 ]    ( 2 , 6 )"},
       {.window = "koubai", .operands = {6, 2}, .i = 3,
        .answer = " [ 3 ]( 6 , 2 )   6  12  18  24  30  36  42  48  54  60 ・・・",
        .problem = " [ 3 ]    ( 6 , 2 )"},
       {.window = "saikouba", .operands = {12, 8}, .i = 3,
        .answer = " [ 3 ]( 12 , 8 )   24 ", .problem = " [ 3 ]    ( 12 , 8 )"},
       {.window = "saikoub3", .operands = {5, 20, 10}, .i = 4,
        .answer = " [ 4 ]( 5 , 20 , 10 )   20 ", .problem = " [ 4 ]    ( 5 , 20 , 10 )"},
       {.window = "yaku", .operands = {12}, .i = 3,
        .answer = " ( 3 ) 12 の約数　 1  2  3  4  6  12 ", .problem = " ( 3 )     12 "},
       {.window = "kouyaku", .operands = {12, 18}, .i = 15,
        .answer = "[ 15 ]  ( 12 , 18 )   1  2  3  6 ", .problem = "[ 15 ]    ( 12 , 18 )"},
       {.window = "saikouya", .operands = {12, 18}, .i = 15,
        .answer = "[ 15 ]  ( 12 , 18 )   1  2  3  6 ", .problem = "[ 15 ]    ( 12 , 18 )"},
       {.window = "guusuu", .operands = {24}, .i = 1, .answer = " ( 1 ) 24 ○", .problem = " ( 1 )     24 "},
       {.window = "guusuu", .operands = {9}, .i = 2, .answer = " ( 2 ) 9 △", .problem = " ( 2 )     9 "}});
}

// A pair with its two numbers swapped is the same problem on the common-divisor sheets.
TEST(Multfactor, CommonDivisorSheetsNeverHoldAPairTwice) {
  for (const char* name : {"kouyaku", "saikouya"}) {
    for (const auto& sheet : checks::sampleSheets(windowNamed(program(), name).sheet, 100)) {
      std::set<std::pair<long long, long long>> pairs;
      for (const auto& v : sheet.problems) {
        const auto x = multfactor::numbersOf(v);
        // Each pair is sorted before it enters the set, so 20 entries for 20 problems means no
        // pair appears twice in either order.
        pairs.insert({std::min(x.a, x.b), std::max(x.a, x.b)});
      }
      EXPECT_EQ(pairs.size(), 20u) << name;
    }
  }
}

TEST(Multfactor, PrintSettingsOfEveryWindow) {
  struct Row {
    const char* window;
    const TitleBlock* title;
    const char* note;
    double footerYMm, answerSizePt;
    int perRow, blanks;
  };
  // Per-window print values; the loop below fills in the fields that all windows share.
  const Row rows[] = {
      {"mlt", &titles::PrintTitleMultiples, "", 255, 9, 4, 4},
      {"koubai", &titles::PrintTitleCommonMultiples, "　　　　公倍数のうち、左端から３つが解答", 245, 9, 2, 6},
      {"saikouba", &titles::PrintTitleLeastCommonMultiple, "", 255, 12, 5, 4},
      {"saikoub3", &titles::PrintTitleLeastCommonMultiple, "", 255, 12, 4, 4},
      {"yaku", &titles::PrintTitleDivisors, "", 245, 9, 2, 6},
      {"kouyaku", &titles::PrintTitleCommonDivisors, "", 255, 10, 4, 4},
      {"saikouya", &titles::PrintTitleGreatestCommonDivisor, "　　　　【注意】 公約数のうち、右端が最大公約数", 255, 10,
       4, 4},
      {"guusuu", &titles::PrintTitleEvenOdd, "", 255, 12, 5, 4},
  };
  std::vector<checks::ExpectedPrint> expected;
  for (const Row& r : rows) {
    expected.push_back({.window = r.window,
                        .answerCount = 20,
                        .title = r.title,
                        .header = &boxes::PrintNameScoreBox,
                        .layout = &layouts::PrintColumns2x10SpacedHigh,
                        .answersPerRow = r.perRow,
                        .answerTextSizePt = r.answerSizePt,
                        .footerYMm = r.footerYMm,
                        .answerGap = std::string(static_cast<size_t>(r.blanks), ' '),
                        .guard = Guard::Off,
                        .answerSheetNote = r.note});
  }
  checks::expectPrintSettings(program(), expected);
}

TEST(Multfactor, MenuShowsItsTable) {
  checks::expectMenuWindow(program(), "menu5nen", "倍数と約数", QSize(6030, 4950));
  // The y values and the width 5175 repeat those set in makeDrillProgram's menu.
  const std::vector<checks::ButtonPlace> places = {
      {"Command30", 360, 360, 5175}, {"Command7", 360, 840, 5175},  {"Command31", 360, 1320, 5175},
      {"Command32", 360, 1800, 5175}, {"Command33", 360, 2520, 5175}, {"Command34", 360, 3000, 5175},
      {"Command35", 360, 3480, 5175}, {"Command36", 360, 4200, 5175}};
  checks::expectMenuButtons(program(), tags::LightBlue, places, "　");
  // Trailing blank counts per button as padded() adds them; Command31 and Command32 are not
  // padded.
  const std::map<std::string, size_t> trailing = {{"Command30", 13}, {"Command7", 7},   {"Command31", 0},
                                                  {"Command32", 0},  {"Command33", 28}, {"Command34", 22},
                                                  {"Command35", 16}, {"Command36", 1}};
  checks::expectCaptionEndings(program(), " ", trailing, tags::LightBlue);
  checks::expectMenuShowsItsTable(program());
}

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command30", .window = "mlt", .problems = 20, .lines = formLines, .answersPerRow = 4, .answerSizePt = 9},
    {.button = "Command7", .window = "koubai", .problems = 20, .lines = formLines, .answersPerRow = 2, .answerSizePt = 9,
     .footerYMm = 245},
    {.button = "Command31", .window = "saikouba", .problems = 20, .lines = formLines, .answersPerRow = 5},
    {.button = "Command32", .window = "saikoub3", .problems = 20, .lines = formLines, .answersPerRow = 4},
    {.button = "Command33", .window = "yaku", .problems = 20, .lines = formLines, .answersPerRow = 2, .answerSizePt = 9,
     .footerYMm = 245},
    {.button = "Command34", .window = "kouyaku", .problems = 20, .lines = formLines, .answersPerRow = 4,
     .answerSizePt = 10},
    {.button = "Command35", .window = "saikouya", .problems = 20, .lines = formLines, .answersPerRow = 4,
     .answerSizePt = 10},
    {.button = "Command36", .window = "guusuu", .problems = 20, .lines = formLines, .answersPerRow = 5},
};
// clang-format on
// Four 9-pt answers of the multiples sheet need up to about 213 mm with the proportional
// gothic of this system, whose digits are wider than the sheet was laid out for.
const checks::SheetPages kPages{.texts = {"名　前", "点"}};

// Generates the shared window-run tests for each entry of kRuns, with formLines reading every
// window's lines.
DRILL_WINDOW_RUN_TESTS(Multfactor, kRuns, kPages);

}  // namespace
}  // namespace drill
