// multfactor: multiples and divisors (grade 5). Twenty problems a sheet: the first multiples of
// a number, common multiples and least common multiples of two or three numbers, the divisors
// of a number, common divisors of two, and even and odd numbers.

#include <algorithm>
#include <cstdlib>
#include <string>

#include "drills/framework/core/factor_rules.h"
#include "drills/framework/windows/drill_program.h"
#include "drills/other/multfactor/multfactor_slots.h"

namespace drill {
namespace {

using namespace multfactor;

// The numbers of the pair and triple sheets leave out these primes (23 and 29 stay).
bool isExcludedPrime(long long x) { return x == 7 || x == 11 || x == 13 || x == 17 || x == 19; }
// A number can be a term of a pair or triple when it lies in 2 … greatest and is not an excluded
// prime: with greatest 30, 23 and 29 pass and 17 fails.
bool isPairTerm(long long x, long long greatest) { return x >= 2 && x <= greatest && !isExcludedPrime(x); }
// More than 3 apart: 4 and 6 (gap 2) and 9 and 12 (gap 3) are refused, while 8 and 12 (gap 4)
// pass.
bool farApart(long long x, long long y) { return std::llabs(x - y) > 3; }

// The common divisors of a and b among 1 … 30, ascending.
std::vector<long long> commonDivisors(long long a, long long b) {
  // Only 1 … 30 are tried. This finds every common divisor because each sheet that calls it keeps
  // its numbers at 30 or below; yaku passes the same number twice to get all of its divisors.
  std::vector<long long> divisors;
  for (long long d = 1; d <= 30; ++d) {
    if (a % d == 0 && b % d == 0) divisors.push_back(d);
  }
  return divisors;
}

// Numbers as items of one line: two blanks between neighbours.
std::string listed(const std::vector<long long>& numbers) {
  std::string text;
  for (const long long x : numbers) text += itemText(x);
  return text;
}

using Lines1 = std::function<std::string(const Numbers&, int i)>;

// Ordered sheets treat (6, 2) and (2, 6) as different problems; EitherOrder sheets treat them as
// one.
enum class Repeat { Ordered, EitherOrder };

// Holds everything one window needs: sheetSpec turns the drawing, rules and line makers into a
// SheetSpec, and printSettings turns the rest into PrintSettings.
struct Sheet {
  const char* name;
  const char* caption;
  int numbersDrawn;  // 1, 2 or 3, each 0 … 99
  // Judges the whole problem, read as whole numbers through numbersOf.
  std::function<bool(const Numbers&)> rules;
  // Each EarlyRule looks only at the first operandsNeeded numbers; every one used below repeats a
  // condition that the full rules also check, so it changes no admitted set.
  std::vector<EarlyRule> earlyRules;
  Repeat repeat = Repeat::Ordered;
  Lines1 answer, problem;
  const TitleBlock* title;
  std::string note;  // after the answers on the separate sheet
  double footerYMm;
  double answerSizePt;
  int answersPerRow;
  // Blanks after each answer on the answer sheet; printSettings turns them into answerGap.
  int blanksAfterAnswer;
};

SheetSpec sheetSpec(const Sheet& s) {
  SheetSpec result;
  result.count = 20;
  result.operands.assign(static_cast<size_t>(s.numbersDrawn), drawn(100));
  // kLow and kHigh hold the sorted first two numbers, so (18, 12) and (12, 18) both give 12 and
  // 18.
  result.derive = [](Values& v) {
    v[kLow] = std::min(v[kA], v[kB]);
    v[kHigh] = std::max(v[kA], v[kB]);
  };
  // The rules are copied into the lambda because the vector from sheets() is a temporary in
  // makeDrillProgram, and a reference to it would dangle.
  result.rules = [rules = s.rules](const Values& v) { return rules(numbersOf(v)); };
  result.earlyRules = s.earlyRules;
  // Repeat keys decide which problems count as the same: EitherOrder uses the sorted pair, while
  // the other sheets use the drawn slots 0 … numbersDrawn − 1 in order.
  if (s.repeat == Repeat::EitherOrder) {
    result.repeatKeys = {kLow, kHigh};
  } else {
    for (int j = 0; j < s.numbersDrawn; ++j) result.repeatKeys.push_back(j);
  }
  // Each answer and each problem is a single line.
  result.answer = [answer = s.answer](const Values& v, int i) { return Lines{answer(numbersOf(v), i)}; };
  result.problem = [problem = s.problem](const Values& v, int i) { return Lines{problem(numbersOf(v), i)}; };
  return result;
}

// Every window shares 20 answers, no guard, the name-and-score header and the two-column layout;
// the other fields come from the Sheet, with blanksAfterAnswer turned into that many spaces.
PrintSettings printSettings(const Sheet& s) {
  return PrintSettings{.answerCount = 20,
                       .guard = Guard::Off,
                       .title = s.title,
                       .header = &boxes::PrintNameScoreBox,
                       .layout = &layouts::PrintColumns2x10SpacedHigh,
                       .answerSheetNote = s.note,
                       .footerYMm = s.footerYMm,
                       .answerTextSizePt = s.answerSizePt,
                       .answersPerRow = s.answersPerRow,
                       .answerGap = std::string(static_cast<size_t>(s.blanksAfterAnswer), ' ')};
}

// The problem lines: the number, or the pair or triple in brackets, after the problem's
// number and four blanks.
std::string oneNumber(const Numbers& x, int i) { return line(ProblemNumber{i}, "    ", x.a); }
std::string pairOf(const Numbers& x) { return line("(", x.a, ",", x.b, ")"); }
std::string tripleOf(const Numbers& x) { return line("(", x.a, ",", x.b, ",", x.c, ")"); }
// The square-bracket number, four blanks, then the bracketed pair; every pair sheet uses this
// problem line.
std::string bracketedPair(const Numbers& x, int i) { return line(SquareBracketProblemNumber{i}, "    ") + pairOf(x); }

// Checks the first number alone against the same term rule the full rules apply to it, with the
// sheet's own greatest value.
EarlyRule firstPairTerm(long long greatest) {
  return {.operandsNeeded = 1, .test = [greatest](const Values& v) { return isPairTerm(v[kA].floor(), greatest); }};
}

std::vector<Sheet> sheets() {
  // Both numbers must be terms up to greatest and more than 3 apart, and a's first ten multiples
  // must hold at least leastMultiples common ones. koubai asks for 3, which leaves the three its
  // note names, and saikouba asks for 4.
  const auto pairRules = [](long long greatest, size_t leastMultiples) {
    return [=](const Numbers& x) {
      return isPairTerm(x.a, greatest) && isPairTerm(x.b, greatest) && farApart(x.a, x.b) &&
             commonMultiplesAmongFirstTen(x.a, {x.b}).size() >= leastMultiples;
    };
  };
  // Conditions on the first two numbers of a triple, shared by saikoub3's full rules and its
  // second early rule.
  const auto tripleTerms = [](const Numbers& x) {
    return isPairTerm(x.a, 30) && isPairTerm(x.b, 30) && farApart(x.a, x.b);
  };
  // Numbers must lie in 2 … 30, be unequal, and share at least three divisors; 26 and 13 share
  // only 1 and 13 and are refused. The excluded primes are allowed on these sheets.
  const auto commonDivisorRules = [](const Numbers& x) {
    return x.a >= 2 && x.a <= 30 && x.b >= 2 && x.b <= 30 && x.a != x.b && commonDivisors(x.a, x.b).size() >= 3;
  };
  const auto commonDivisorLine = [](const Numbers& x, int i) {
    return line(SquareBracketProblemNumber{i}, "  ") + pairOf(x) + "  " + listed(commonDivisors(x.a, x.b));
  };
  // The common-divisor sheets' early rule: the first number alone must lie in 2 … 30.
  const auto withinTwoToThirty = [](const Values& v) { return v[kA] >= 2 && v[kA] <= 30; };
  // clang-format off
  return {
      {.name = "mlt", .caption = "倍数", .numbersDrawn = 1,
       .rules = [](const Numbers& x) { return x.a >= 2 && x.a <= 25; },
       .answer = [](const Numbers& x, int i) {
         // Four multiples; with a at most 25, the largest is 4 × 25 = 100.
         return line(ProblemNumber{i}, x.a, "の倍数　", x.a, ",", 2 * x.a, ",", 3 * x.a, ",", 4 * x.a);
       },
       .problem = oneNumber,
       .title = &titles::PrintTitleMultiples, .footerYMm = 255, .answerSizePt = 9, .answersPerRow = 4,
       .blanksAfterAnswer = 4},
      {.name = "koubai", .caption = "公倍数", .numbersDrawn = 2, .rules = pairRules(16, 3),
       .earlyRules = {firstPairTerm(16)},
       .answer = [](const Numbers& x, int i) {
         // Lists every common multiple found among a's first ten multiples, which can be more than
         // three, followed by ・・・.
         return line(SquareBracketProblemNumber{i}) + pairOf(x) + "  " +
                listed(commonMultiplesAmongFirstTen(x.a, {x.b})) + "・・・";
       },
       .problem = bracketedPair,
       .title = &titles::PrintTitleCommonMultiples, .note = "　　　　公倍数のうち、左端から３つが解答",
       .footerYMm = 245, .answerSizePt = 9, .answersPerRow = 2, .blanksAfterAnswer = 6},
      {.name = "saikouba", .caption = "最小公倍数", .numbersDrawn = 2, .rules = pairRules(30, 4),
       .earlyRules = {firstPairTerm(30)},
       .answer = [](const Numbers& x, int i) {
         return line(SquareBracketProblemNumber{i}) + pairOf(x) + line("  ", firstCommonMultiple(x.a, {x.b}).value_or(0));
       },
       .problem = bracketedPair,
       .title = &titles::PrintTitleLeastCommonMultiple, .footerYMm = 255, .answerSizePt = 12,
       .answersPerRow = 5, .blanksAfterAnswer = 4},
      {.name = "saikoub3", .caption = "最小公倍数", .numbersDrawn = 3,
       .rules = [tripleTerms](const Numbers& x) {
         // The rule needs at least two common multiples among a's first ten multiples, and the
         // first of them must be under 40.
         const auto multiples = commonMultiplesAmongFirstTen(x.a, {x.b, x.c});
         return tripleTerms(x) && isPairTerm(x.c, 30) && farApart(x.c, x.a) && farApart(x.c, x.b) &&
                multiples.size() >= 2 && multiples.front() < 40;
       },
       .earlyRules = {firstPairTerm(30),
                      {.operandsNeeded = 2, .test = [tripleTerms](const Values& v) { return tripleTerms(numbersOf(v)); }}},
       .answer = [](const Numbers& x, int i) {
         return line(SquareBracketProblemNumber{i}) + tripleOf(x) + line("  ", firstCommonMultiple(x.a, {x.b, x.c}).value_or(0));
       },
       .problem = [](const Numbers& x, int i) { return line(SquareBracketProblemNumber{i}, "    ") + tripleOf(x); },
       .title = &titles::PrintTitleLeastCommonMultiple, .footerYMm = 255, .answerSizePt = 12,
       .answersPerRow = 4, .blanksAfterAnswer = 4},
      {.name = "yaku", .caption = "約数", .numbersDrawn = 1,
       .rules = [](const Numbers& x) { return x.a >= 2 && x.a <= 30; },
       .answer = [](const Numbers& x, int i) {
         // The common divisors of a with itself are all of a's divisors, and a ≤ 30 keeps them
         // inside the 1 … 30 search; 12 gives 1 2 3 4 6 12.
         return line(ProblemNumber{i}, x.a, "の約数　") + listed(commonDivisors(x.a, x.a));
       },
       .problem = oneNumber,
       .title = &titles::PrintTitleDivisors, .footerYMm = 245, .answerSizePt = 9, .answersPerRow = 2,
       .blanksAfterAnswer = 6},
      {.name = "kouyaku", .caption = "公約数", .numbersDrawn = 2, .rules = commonDivisorRules,
       .earlyRules = {{.operandsNeeded = 1, .test = withinTwoToThirty}}, .repeat = Repeat::EitherOrder,
       .answer = commonDivisorLine, .problem = bracketedPair,
       .title = &titles::PrintTitleCommonDivisors, .footerYMm = 255, .answerSizePt = 10, .answersPerRow = 4,
       .blanksAfterAnswer = 4},
      // The same problems; the last common divisor of each answer is the greatest.
      {.name = "saikouya", .caption = "最大公約数", .numbersDrawn = 2, .rules = commonDivisorRules,
       .earlyRules = {{.operandsNeeded = 1, .test = withinTwoToThirty}}, .repeat = Repeat::EitherOrder,
       .answer = commonDivisorLine, .problem = bracketedPair,
       .title = &titles::PrintTitleGreatestCommonDivisor, .note = "　　　　【注意】 公約数のうち、右端が最大公約数",
       .footerYMm = 255, .answerSizePt = 10, .answersPerRow = 4, .blanksAfterAnswer = 4},
      {.name = "guusuu", .caption = "偶数、奇数", .numbersDrawn = 1,
       .rules = [](const Numbers& x) { return x.a != 0; },
       .answer = [](const Numbers& x, int i) { return line(ProblemNumber{i}, x.a, x.a % 2 == 0 ? "○" : "△"); },
       .problem = oneNumber,
       .title = &titles::PrintTitleEvenOdd, .footerYMm = 255, .answerSizePt = 12, .answersPerRow = 5,
       .blanksAfterAnswer = 4},
  };
  // clang-format on
}

}  // namespace

// Windows are added in sheets() order, and each menu button names its window by that position, 0
// for mlt up to 7 for guusuu, so reordering sheets() means changing the button indices with it.
DrillProgram makeDrillProgram() {
  DrillProgram p;
  p.name = "multfactor";
  for (const Sheet& s : sheets()) {
    p.windows.push_back(
        WorksheetWindow{.name = s.name, .caption = s.caption, .sheet = sheetSpec(s), .print = printSettings(s)});
  }
  p.menu.formName = "menu5nen";
  p.menu.caption = "倍数と約数";
  p.menu.outerWidthTwips = 6030;
  p.menu.outerHeightTwips = 4950;
  p.menu.buttonWidthTwips = 5175;
  // Appends ASCII blanks to a caption; the test checks each button's count of trailing blanks.
  const auto padded = [](const char* caption, size_t blanks) { return caption + std::string(blanks, ' '); };
  // clang-format off
  p.menu.buttons = {
      {.name = "Command30", .yTwips = 360, .window = 0, .tag = tags::LightBlue,
       .caption = padded("(1)　倍数　　倍数を小さい方から４つ書きましょう。", 13)},
      {.name = "Command7", .yTwips = 840, .window = 1, .tag = tags::LightBlue,
       .caption = padded("(2)　公倍数　　公倍数を小さい方から３つ書きましょう。", 7)},
      {.name = "Command31", .yTwips = 1320, .window = 2, .tag = tags::LightBlue,
       .caption = "(3)　最小公倍数　　最小公倍数を求めましょう。(２つの整数)"},
      {.name = "Command32", .yTwips = 1800, .window = 3, .tag = tags::LightBlue,
       .caption = "(4)　最小公倍数　　最小公倍数を求めましょう。(３つの整数)"},
      {.name = "Command33", .yTwips = 2520, .window = 4, .tag = tags::LightBlue,
       .caption = padded("(5)　約数　　約数を全部書きましょう。", 28)},
      {.name = "Command34", .yTwips = 3000, .window = 5, .tag = tags::LightBlue,
       .caption = padded("(6)　公約数　　公約数を全部求めましょう。", 22)},
      {.name = "Command35", .yTwips = 3480, .window = 6, .tag = tags::LightBlue,
       .caption = padded("(7)　最大公約数　　最大公約数を求めましょう。", 16)},
      {.name = "Command36", .yTwips = 4200, .window = 7, .tag = tags::LightBlue,
       .caption = padded("(8)　偶数と奇数　　偶数には○、奇数には△をつけましょう。", 1)},
  };
  // clang-format on
  return p;
}

}  // namespace drill
