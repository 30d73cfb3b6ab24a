/*
 * Tests of the pctg drill program. They check that its windows keep their rules over many sheets,
 * that the rules admit exactly the problems counted here, and how candidates at the edges fare.
 * They also check the example lines, the print settings and the menu. For the window runs, one of
 * three parsers reads each problem's answer and problem text back into numbers. It checks the
 * exact text against lines rebuilt from those numbers and returns the drawn operands in slot
 * order. The shared helpers item, kBox and numbersIn reproduce the spacing every parser compares
 * against.
 */
#include <map>
#include <regex>

#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"
#include "drills/other/pctg/pctg_slots.h"

namespace drill {
namespace {

using enum checks::Verdict;

const DrillProgram& program() { return thisDrillProgram(); }

// A whole number as the lines write it, with one blank on each side: item(35) is " 35 ".
std::string item(long long x) { return " " + std::to_string(x) + " "; }
// The second line of a word problem: 15 blanks and the box mark, as kBoxLine draws it. On the
// answer side item of the value follows, as in "□= 70 ".
const std::string kBox = std::string(15, ' ') + "□=";

// A rate k/100 as the lines write it: no 0 before the point, no trailing 0.
std::string rateItem(int k) {
  // A leading zero keeps two places, so k = 5 gives ".05". One trailing zero is then dropped, so k
  // = 50 gives ".5" and k = 10 gives ".1".
  std::string digits = k < 10 ? "0" + std::to_string(k) : std::to_string(k);
  if (digits.back() == '0') digits.pop_back();
  return " ." + digits + " ";
}

// pctg1 and pctg2: the rate and its percentage; the operand is the rate.
std::optional<std::vector<Num>> rateLines(const WorksheetWindow& w, const checks::ProblemLines& l) {
  // The problem number in round brackets. The examples expect " ( 1 ) " for i = 1 but "( 10 ) "
  // for i = 10, so two-digit numbers lose the leading blank.
  const std::string head = checks::numberHead(Numbering::Round, l.i);
  // rateFirst matches the pctg1 answer " .75 → 75 ％" and percentFirst matches the pctg2 answer "
  // 12 ％→ .12 ". Being static, each is compiled once for all lines.
  static const std::regex percentFirst(" (\\d+) ％→ \\.(\\d+) "), rateFirst(" \\.(\\d+) → (\\d+) ％");
  // Only the name pctg1 selects the rate-first form, so any other window passed here is read as
  // pctg2.
  const bool toPercent = w.name == "pctg1";
  std::smatch m;
  // An answer lacking the head leaves rest empty. No pattern matches an empty string, so the line
  // is reported as a failure rather than cut wrongly.
  const std::string rest = l.answer.starts_with(head) ? l.answer.substr(head.size()) : "";
  if (!std::regex_match(rest, m, toPercent ? rateFirst : percentFirst)) {
    ADD_FAILURE() << "line " << l.i << ": " << l.answer;
    return std::nullopt;
  }
  // Only the percent is parsed, and both lines are rebuilt from it. The rate digits are therefore
  // checked by comparison: percent 50 expects ".5", so a written ".50" fails.
  const int percent = std::stoi(m[toPercent ? 2 : 1]);
  EXPECT_EQ(l.answer, head + (toPercent ? rateItem(percent) + "→" + item(percent) + "％"
                                        : item(percent) + "％→" + rateItem(percent)));
  EXPECT_EQ(l.problem, head + (toPercent ? rateItem(percent) : item(percent) + "％"));
  // The operand is the rate itself: percent 75 returns 0.75.
  return std::vector<Num>{Num::decimal(percent, 2)};
}

// The word problems: the quantity P, the percentage R, the part A; the unit index.
struct Word {
  long long p, r, a;
  std::string unit;
};
// How one word-problem window writes its sentence and numbers its unit words. It lets a single
// parser serve pctg3 to pctg5.
struct WordForm {
  std::string order;               // which of P, R, A the answer lines show, in order
  std::vector<std::string> units;  // by index 1 …
  std::function<std::string(const Word&, bool answerSide)> sentence;  // after the number head
  std::string unitBytes = "\x87\x75";  // the square metre in CP932
};
const std::map<std::string, WordForm>& wordForms() {
  // first follows the unit order of the pctg3 sheet, second that of pctg4 and pctg5. Element 0 is
  // index 1.
  const std::vector<std::string> first = {"人", "m", "g", "㎡", "円"}, second = {"人", "m", "㎡", "g", "円"};
  // Built once; every call returns the same map, so the reference handed out stays valid.
  static const std::map<std::string, WordForm> table = {
      {"pctg3",
       {"APR", first,
        [](const Word& x, bool) { return item(x.a) + x.unit + "は、" + item(x.p) + x.unit + "の□％です。"; }}},
      {"pctg4",
       {"PRA", second,
        [](const Word& x, bool answer) {
          // The answer side ends with the half-width full stop and the problem side with the
          // full-width one.
          return item(x.p) + x.unit + "の" + item(x.r) + "％は、□" + x.unit + (answer ? "です｡" : "です。");
        }}},
      {"pctg5",
       {"ARP", second,
        [](const Word& x, bool answer) {
          return item(x.a) + x.unit + "は、□" + x.unit + "の" + item(x.r) + (answer ? "％です｡" : "％です。");
        }}},
  };
  return table;
}

// Each run of digits, in order, as a number. A rate ".75" would give 75, and digits in the head
// would be counted too, so callers cut the head off first.
std::vector<long long> numbersIn(const std::string& text) {
  static const std::regex number("\\d+");
  std::vector<long long> found;
  for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it) {
    found.push_back(std::stoll(it->str()));
  }
  return found;
}

std::optional<std::vector<Num>> wordLines(const WorksheetWindow& w, const checks::ProblemLines& l) {
  // at throws for a name missing from the table, so only pctg3, pctg4 and pctg5 may use this
  // parser.
  const WordForm& form = wordForms().at(w.name);
  const std::string head = checks::numberHead(Numbering::Round, l.i);
  const std::vector<std::string> answer = checks::splitLines(l.answer), problem = checks::splitLines(l.problem);
  if (answer.size() != 2 || problem.size() != 2 || !answer[0].starts_with(head)) {
    ADD_FAILURE() << "problem " << l.i << ": " << l.answer;
    return std::nullopt;
  }
  // The numbers come from both answer lines, so the third is the box value. For pctg4 with 50 m
  // and 40 % they are 50, 40, 20.
  const std::vector<long long> numbers = numbersIn(l.answer.substr(head.size()));
  // Each sentence names a unit right after its first number, so the first match is the unit of the
  // problem.
  static const std::regex unitWord("(人|m|g|㎡|円)");
  std::smatch unit;
  if (numbers.size() != 3 || !std::regex_search(answer[0], unit, unitWord)) {
    ADD_FAILURE() << "problem " << l.i << ": " << l.answer;
    return std::nullopt;
  }
  Word x{.unit = unit[1]};
  // Letter j of order says which field number j fills. For pctg5, "ARP" turns 12, 30, 40 into a =
  // 12, r = 30, p = 40, so the last letter names the quantity the box asks for.
  for (size_t j = 0; j < 3; ++j) (form.order[j] == 'P' ? x.p : form.order[j] == 'R' ? x.r : x.a) = numbers[j];
  // Cross-multiplied to avoid division: 35 people at 70 % of 50 gives 3500 == 3500.
  EXPECT_EQ(x.a * 100, x.r * x.p) << "A is R % of P: " << l.answer;
  EXPECT_EQ(answer[0], head + form.sentence(x, true));
  EXPECT_EQ(answer[1], kBox + item(numbers[2]));
  EXPECT_EQ(problem[0], head + form.sentence(x, false));
  EXPECT_EQ(problem[1], kBox);
  // The raw bytes must hold the single-character encoding of the square metre, not a spelled-out
  // form.
  if (x.unit == "㎡") {
    EXPECT_NE(l.answerBytes.find(form.unitBytes), std::string::npos) << "one square-metre character";
  }
  // pctg3 writes the same sentence on both sides. pctg4 and pctg5 must carry a different sentence
  // ending on each side.
  if (w.name != "pctg3") {
    EXPECT_NE(l.answerBytes.find("\x82\xc5\x82\xb7\xa1"), std::string::npos) << "です｡ in CP932: " << l.answer;
    EXPECT_NE(l.problemBytes.find("\x82\xc5\x82\xb7\x81\x42"), std::string::npos) << "です。 in CP932";
  }
  // The unit index is its place in form.units plus one. The result follows slot order kP, kR,
  // kUnit.
  const auto index = std::find(form.units.begin(), form.units.end(), x.unit) - form.units.begin() + 1;
  return std::vector<Num>{x.p, x.r, index};
}

// pctg6: "P 円の D 割引きは、□円。" over "□= Q " with Q = P less D tenths of P.
std::optional<std::vector<Num>> discountLines(const WorksheetWindow&, const checks::ProblemLines& l) {
  const std::string head = checks::numberHead(Numbering::Round, l.i);
  // min stops substr from throwing when the answer is shorter than the head. The count check below
  // then reports such a line.
  const std::vector<long long> n = numbersIn(l.answer.substr(std::min(head.size(), l.answer.size())));
  if (n.size() != 3) {
    ADD_FAILURE() << "problem " << l.i << ": " << l.answer;
    return std::nullopt;
  }
  const long long price = n[0], tenths = n[1], discounted = n[2];
  const std::string sentence = head + item(price) + "円の" + item(tenths) + "割引きは、□円。";
  // The discounted price is what remains of ten tenths: 1680 * 10 == 2800 * (10 - 4).
  EXPECT_EQ(discounted * 10, price * (10 - tenths)) << l.answer;
  EXPECT_EQ(l.answer, sentence + "\n" + kBox + item(discounted));
  EXPECT_EQ(l.problem, sentence + "\n" + kBox);
  // Only the drawn operands are returned; the discounted price is derived from them.
  return std::vector<Num>{price, tenths};
}

TEST(Pctg, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 40); }

TEST(Pctg, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

// The rates, pairs (P, R) and pairs of price and discount the rules admit, counted here from
// the sheets' descriptions in exact arithmetic; each pair (P, R) with every one of the five
// unit words.
TEST(Pctg, RulesAdmitTheCountedProblems) {
  std::set<std::vector<Num>> rates, quantities, discounts;
  // The 99 rates 0.01 to 0.99. The rule refusing rate 0 is the only one.
  for (int k = 1; k <= 99; ++k) rates.insert({Num::decimal(k, 2)});
  // P and R from 2 to 99 with P·R a multiple of 100, which is the condition for a whole part.
  // Draws of 0 and 1 are refused by the rules.
  for (int p = 2; p <= 99; ++p) {
    for (int r = 2; r <= 99; ++r) {
      if (p * r % 100 == 0) quantities.insert({p, r});
    }
  }
  // 49 prices times 9 discounts gives the 441 expected below. A price in hundreds always leaves a
  // whole discounted price.
  for (int price = 100; price <= 4900; price += 100) {
    for (int tenths = 1; tenths <= 9; ++tenths) discounts.insert({price, tenths});
  }
  long long greatestPart = 0;
  // The largest part is P·R/100 over the admitted pairs. It bounds the part slot's span below.
  for (const auto& q : quantities) greatestPart = std::max(greatestPart, (q[0] * q[1]).floor() / 100);
  EXPECT_EQ(rates.size(), 99u);
  // Only a lower bound; the exact set is compared by expectAdmissible.
  EXPECT_GT(quantities.size(), 300u);
  EXPECT_EQ(discounts.size(), 441u);
  checks::expectAdmissible(program(), {{.window = "pctg1", .exactly = rates},
                                       {.window = "pctg2", .exactly = rates},
                                       {.window = "pctg3",
                                        .problems = quantities.size(),
                                        .draws = quantities.size() * 5,
                                        .exactly = quantities,
                                        .spans = {{.slot = pctg::kUnit, .least = 1, .greatest = 5},
                                                  {.slot = pctg::kPart, .least = 1, .greatest = greatestPart}}},
                                       {.window = "pctg4",
                                        .draws = quantities.size() * 5,
                                        .exactly = quantities,
                                        .spans = {{.slot = pctg::kUnit, .least = 1, .greatest = 5},
                                                  {.slot = pctg::kPart, .least = 1, .greatest = greatestPart}}},
                                       {.window = "pctg5",
                                        .draws = quantities.size() * 5,
                                        .exactly = quantities,
                                        .spans = {{.slot = pctg::kUnit, .least = 1, .greatest = 5},
                                                  {.slot = pctg::kPart, .least = 1, .greatest = greatestPart}}},
                                       {.window = "pctg6",
                                        .problems = 441,
                                        .exactly = discounts,
                                        .spans = {{.slot = pctg::kDiscounted, .least = 10, .greatest = 4410}}}});
}

TEST(Pctg, ProblemsAtTheEdgesOfTheRules) {
  const Num r75 = Num::decimal(75, 2);
  // The refused cases: 50 and 71 give a part of 35.5; P = 1 and R = 1 fail the term rule; units 0
  // and 6 lie outside 1 to 5; 99 by 99 gives 98.01. For pctg6 a price of 5000 and zero discounts
  // are refused. {25, 4} admits the smallest part, 1.
  const std::vector<checks::Candidate> cases = {
      {"pctg1", {r75}, Admitted},          {"pctg1", {0}, Refused},
      {"pctg2", {Num::decimal(1, 2)}, Admitted}, {"pctg3", {50, 70, 1}, Admitted},
      {"pctg3", {50, 71, 1}, Refused},      {"pctg3", {1, 100 - 1, 1}, Refused},
      {"pctg3", {50, 1, 1}, Refused},       {"pctg3", {50, 70, 0}, Refused},
      {"pctg3", {50, 70, 6}, Refused},      {"pctg3", {50, 70, 5}, Admitted},
      {"pctg4", {50, 40, 2}, Admitted},     {"pctg5", {40, 30, 4}, Admitted},
      {"pctg5", {25, 4, 4}, Admitted},      {"pctg5", {99, 99, 4}, Refused},
      {"pctg6", {2800, 4}, Admitted},       {"pctg6", {4900, 9}, Admitted},
      {"pctg6", {5000, 4}, Refused},        {"pctg6", {2800, 0}, Refused},
      {"pctg6", {0, 4}, Refused},
  };
  checks::expectCandidates(program(), cases);
}

TEST(Pctg, LinesOfTheExampleProblems) {
  // Problems 1 and 10 show both head forms, the latter without a leading blank. The pctg4 example
  // with unit 3 checks the square metre.
  checks::expectExampleLines(
      program(),
      {{.window = "pctg1", .operands = {Num::decimal(75, 2)}, .i = 1,
        .answer = " ( 1 ) .75 → 75 ％", .problem = " ( 1 ) .75 "},
       {.window = "pctg1", .operands = {Num::decimal(50, 2)}, .i = 10,
        .answer = "( 10 ) .5 → 50 ％", .problem = "( 10 ) .5 "},
       {.window = "pctg2", .operands = {Num::decimal(12, 2)}, .i = 2,
        .answer = " ( 2 ) 12 ％→ .12 ", .problem = " ( 2 ) 12 ％"},
       {.window = "pctg3", .operands = {50, 70, 1}, .i = 3,
        .answer = " ( 3 ) 35 人は、 50 人の□％です。\n               □= 70 ",
        .problem = " ( 3 ) 35 人は、 50 人の□％です。\n               □="},
       {.window = "pctg3", .operands = {50, 70, 1}, .i = 12,
        .answer = "( 12 ) 35 人は、 50 人の□％です。\n               □= 70 ",
        .problem = "( 12 ) 35 人は、 50 人の□％です。\n               □="},
       {.window = "pctg4", .operands = {50, 40, 2}, .i = 4,
        .answer = " ( 4 ) 50 mの 40 ％は、□mです｡\n               □= 20 ",
        .problem = " ( 4 ) 50 mの 40 ％は、□mです。\n               □="},
       {.window = "pctg4", .operands = {20, 50, 3}, .i = 1,
        .answer = " ( 1 ) 20 ㎡の 50 ％は、□㎡です｡\n               □= 10 ",
        .problem = " ( 1 ) 20 ㎡の 50 ％は、□㎡です。\n               □="},
       {.window = "pctg5", .operands = {40, 30, 4}, .i = 5,
        .answer = " ( 5 ) 12 gは、□gの 30 ％です｡\n               □= 40 ",
        .problem = " ( 5 ) 12 gは、□gの 30 ％です。\n               □="},
       {.window = "pctg6", .operands = {2800, 4}, .i = 6,
        .answer = " ( 6 ) 2800 円の 4 割引きは、□円。\n               □= 1680 ",
        .problem = " ( 6 ) 2800 円の 4 割引きは、□円。\n               □="}});
}

TEST(Pctg, PrintSettingsOfEveryWindow) {
  std::vector<checks::ExpectedPrint> expected = {
      {.window = "pctg1", .answerCount = 20, .title = &titles::PrintTitleRateAsPercent,
       .header = &boxes::PrintNameScoreBox, .layout = &layouts::PrintColumns2x10Spaced, .answersPerRow = 5,
       .guard = Guard::Off},
      {.window = "pctg2", .answerCount = 20, .title = &titles::PrintTitleRateAsDecimal,
       .header = &boxes::PrintNameScoreBox, .layout = &layouts::PrintColumns2x10Spaced, .answersPerRow = 5,
       .guard = Guard::Off}};
  // The four word-problem windows share one print setting, so one loop adds their expected values.
  for (const char* w : {"pctg3", "pctg4", "pctg5", "pctg6"}) {
    expected.push_back({.window = w, .answerCount = 40, .title = &titles::PrintTitleRateFindBox,
                        .header = &boxes::PrintNameScoreBox, .layout = &layouts::PrintColumns2x20Narrow,
                        .answersPerRow = 4, .answerTextSizePt = 9, .footerYMm = 245,
                        .answerGap = std::string(14, ' '), .guard = Guard::Off});
  }
  checks::expectPrintSettings(program(), expected);
  for (const auto& w : program().windows) {
    // Only the word-problem windows set minimiseBox.
    EXPECT_EQ(w.minimiseBox, w.name != "pctg1" && w.name != "pctg2") << w.name;
  }
}

TEST(Pctg, MenuShowsItsTable) {
  checks::expectMenuWindow(program(), "menu5nen", "割合", QSize(5550, 3990));
  const std::vector<checks::ButtonPlace> places = {
      {"Command11", 360, 360, 4695, tags::LightCyan}, {"Command59", 360, 840, 4695, tags::LightCyan},
      {"Command60", 360, 1800, 4695, tags::White},    {"Command61", 360, 2280, 4695, tags::White},
      {"Command62", 360, 2760, 4695, tags::White},    {"Command63", 360, 3240, 4695, tags::White}};
  checks::expectMenuButtons(program(), tags::White, places, "　");
  // The trailing blanks each caption was padded with in the program. Command11 has none.
  const std::map<std::string, size_t> trailing = {{"Command11", 0}, {"Command59", 3}, {"Command60", 27},
                                                  {"Command61", 27}, {"Command62", 25}, {"Command63", 23}};
  for (const auto& b : program().menu.buttons) {
    // Blanks after the last other character are counted as size - kept - 1.
    const size_t kept = b.caption.find_last_not_of(' ');
    EXPECT_EQ(b.caption.size() - kept - 1, trailing.at(b.name)) << b.name;
  }
  ASSERT_EQ(program().menu.labels.size(), 1u);
  EXPECT_EQ(program().menu.labels[0].text, "　発展問題　");
  EXPECT_EQ(program().menu.labels[0].yTwips, 1440);
  EXPECT_TRUE(program().menu.labels[0].border);
  checks::expectMenuShowsItsTable(program());
}

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command11", .window = "pctg1", .problems = 20, .lines = rateLines, .answersPerRow = 5},
    {.button = "Command59", .window = "pctg2", .problems = 20, .lines = rateLines, .answersPerRow = 5},
    {.button = "Command60", .window = "pctg3", .problems = 20, .lines = wordLines, .answersPerRow = 4,
     .answerSizePt = 9, .footerYMm = 245},
    {.button = "Command61", .window = "pctg4", .problems = 20, .lines = wordLines, .answersPerRow = 4,
     .answerSizePt = 9, .footerYMm = 245},
    {.button = "Command62", .window = "pctg5", .problems = 20, .lines = wordLines, .answersPerRow = 4,
     .answerSizePt = 9, .footerYMm = 245},
    {.button = "Command63", .window = "pctg6", .problems = 20, .lines = discountLines, .answersPerRow = 4,
     .answerSizePt = 9, .footerYMm = 245},
};
// clang-format on
const checks::SheetPages kPages{.texts = {"名　前", "点"}};

// Each entry in kRuns pairs a menu button with its window, its problem count and the parser that
// reads its lines back. kPages lists the texts expected on the sheet pages.
DRILL_WINDOW_RUN_TESTS(Pctg, kRuns, kPages);

}  // namespace
}  // namespace drill
