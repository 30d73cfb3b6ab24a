/*
 * Builds the line oracles that read fraction sheets. Each BlockPattern bundles four things: a
 * regex for the answer line, a map from the numbers it captures back to the draw's operands, the
 * numbers those operands must produce, and the three block rows they must print. blockLines turns
 * a pattern into a LineOracle. That oracle reads the five-line block through readFractionBlock,
 * checks the encoded runs, matches the answer line, and recovers the operands. It then compares
 * the recomputed numbers and rows with what was printed. The per-sheet functions pick a pattern
 * and a result rule for each kind; the rest expose admitted problems, draws and print settings.
 */
#include "drills/framework/tests/support/fraction_sheet_checks.h"

#include <numeric>
#include <regex>
#include <stdexcept>

#include "drills/framework/tests/support/drill_test_support.h"

namespace drill::checks {
namespace {

using Numbers = std::vector<long long>;

std::string spaces(int n) { return std::string(static_cast<size_t>(n), ' '); }

// An answer-line pattern from a template in which every "#" stands for one number.
std::string numbersAt(const std::string& form) {
  // blockLines reads one number per capture group in order, so each "#" must yield exactly one
  // group through kPositiveNumber. Blanks, "-", "=" and other text are kept literally, so the
  // template's spacing must match the line exactly.
  std::string pattern;
  for (char c : form) {
    if (c == '#') {
      pattern += kPositiveNumber;
    } else if (c == '+' || c == '/') {
      // A bare "+" would act as a regex quantifier, so it is escaped, and "/" is escaped the same
      // way.
      pattern += std::string("\\") + c;
    } else {
      pattern += c;
    }
  }
  return pattern;
}

// The rows of a/d op c/d, u a/d op w c/d, 1 a/d − c/d and W − w a/d.
ExpectedRows properPairRows(long long a, long long c, long long d, const std::string& op) {
  // Both fractions share d, so the denominator row repeats it. With a = 2, c = 3, d = 7 the
  // numerator row is 6 blanks, " 2 ", 4 blanks, " 3 ", and the sign sits after 10 blanks in the
  // middle row.
  return {.numerators = spaces(6) + numberItem(a) + spaces(4) + numberItem(c),
          .middle = spaces(10) + op,
          .denominators = spaces(6) + numberItem(d) + spaces(4) + numberItem(d)};
}
// o is in draw order a, c, d, u, w, as mixedPair's operands map gives it. The whole parts u and w
// go in the middle row around the sign, so the numerators stand 7 blanks apart instead of 4.
ExpectedRows mixedPairRows(const Numbers& o, const std::string& op) {
  return {.numerators = spaces(6) + numberItem(o[0]) + spaces(7) + numberItem(o[1]),
          .middle = spaces(3) + numberItem(o[3]) + spaces(4) + op + numberItem(o[4]),
          .denominators = spaces(6) + numberItem(o[2]) + spaces(7) + numberItem(o[2])};
}

// Encoded runs that the answer line and middle row must contain; blockLines only searches for them
// with find and never decodes them.
const std::string kPlusBytes = "\x81\x7B", kMinusBytes = "\x81\x7C", kEqualsBytes = "\x81\x81";

// The answer line shows a, d, c, d, r, d, and operands reorders these to draw order a, c, d.
// written rebuilds all six numbers, so a line whose three denominators differ fails the
// comparison. For example, " 2 / 7 + 3 / 7 = 5 / 7 " gives {2,7,3,7,5,7}, then operands {2,3,7},
// and rebuilds to the same six numbers.
BlockPattern properPair(const char* sign, std::function<long long(long long a, long long c, long long d)> result) {
  // Any sign other than "+" selects the minus row and encoded run. The answer line uses the ASCII
  // sign while the middle row uses the full-width one.
  const bool sum = std::string(sign) == "+";
  return {.answer = numbersAt(std::string(" # / # ") + sign + " # / # = # / # "),
          .operands = [](const Numbers& n) { return Numbers{n[0], n[2], n[1]}; },
          .written =
              [result](const Numbers& o) {
                return Numbers{o[0], o[2], o[1], o[2], result(o[0], o[1], o[2]), o[2]};
              },
          .rows = [sum](const Numbers& o) { return properPairRows(o[0], o[1], o[2], sum ? "＋" : "－"); },
          .answerBytes = {std::string(" ") + sign + " "},
          .middleBytes = {sum ? kPlusBytes : kMinusBytes}};
}

// Whole part and numerator of the answer of u a/d op w c/d.
using MixedResult = std::function<std::pair<long long, long long>(const Numbers& operands)>;

// The line shows u, a, d, w, c, d, W, N, d, which is mapped to draw order a, c, d, u, w. result
// turns those operands into the answer's whole part and numerator, and the denominator must again
// equal d.
BlockPattern mixedPair(const char* sign, MixedResult result) {
  const bool sum = std::string(sign) == "+";
  return {.answer = numbersAt(std::string(" #  # / # ") + sign + " #  # / # = #  # / # "),
          .operands = [](const Numbers& n) { return Numbers{n[1], n[4], n[2], n[0], n[3]}; },
          .written =
              [result](const Numbers& o) {
                const auto [whole, numerator] = result(o);
                return Numbers{o[3], o[0], o[2], o[4], o[1], o[2], whole, numerator, o[2]};
              },
          .rows = [sum](const Numbers& o) { return mixedPairRows(o, sum ? "＋" : "－"); },
          .answerBytes = {std::string(" ") + sign + " "},
          .middleBytes = {sum ? kPlusBytes : kMinusBytes}};
}

// ---- Two fractions with different denominators: drawn b, a, d, c (and u, w) ----

// The numerators of a/b and c/d over L = lcm(b, d), and L.
struct OverCommon {
  long long first, second, L;
};
// With a/b = 1/4 and c/d = 1/6, L = 12, first = 1·3 = 3 and second = 1·2 = 2.
OverCommon overCommon(long long a, long long b, long long c, long long d) {
  const long long L = std::lcm(b, d);
  return {.first = a * (L / b), .second = c * (L / d), .L = L};
}

// The answer of u a/b op w c/d over L: its whole part and numerator, from the operands.
using UnlikeResult = std::function<std::pair<long long, long long>(const Numbers& operands, const OverCommon& o)>;

// The line shows a, b, c, d, r, L, and operands maps it to draw order b, a, d, c. The answer's
// whole part is not a captured number; it is the literal text in equalsAndWhole, such as "＝" or
// "＝1 ". Unlike properPair, the template carries the full-width sign.
BlockPattern unlikeProperPair(bool sum, const std::string& equalsAndWhole, UnlikeResult result) {
  const std::string op = sum ? "＋" : "－";
  return {.answer = numbersAt(" # / # " + op + " # / # " + equalsAndWhole + " # / # "),
          .operands = [](const Numbers& n) { return Numbers{n[1], n[0], n[3], n[2]}; },
          .written =
              [result](const Numbers& o) {
                const OverCommon over = overCommon(o[1], o[0], o[3], o[2]);
                // Only the numerator from result is compared, and the answer's denominator must be
                // L itself, not a reduced one.
                return Numbers{o[1], o[0], o[3], o[2], result(o, over).second, over.L};
              },
          .rows =
              [op](const Numbers& o) {
                return ExpectedRows{.numerators = spaces(6) + numberItem(o[1]) + spaces(4) + numberItem(o[3]),
                                    .middle = spaces(10) + op,
                                    .denominators = spaces(6) + numberItem(o[0]) + spaces(4) + numberItem(o[2])};
              },
          .answerBytes = {" " + (sum ? kPlusBytes : kMinusBytes) + " ", kEqualsBytes},
          .middleBytes = {sum ? kPlusBytes : kMinusBytes}};
}

// The line shows u, a, b, w, c, d, W, N, L, and operands maps it to draw order b, a, d, c, u, w.
// The whole part here is captured and checked against result's first value.
BlockPattern unlikeMixedPair(bool sum, UnlikeResult result) {
  const std::string op = sum ? "＋" : "－";
  return {.answer = numbersAt(" #  # / # " + op + " #  # / # ＝ #  # / # "),
          .operands = [](const Numbers& n) { return Numbers{n[2], n[1], n[5], n[4], n[0], n[3]}; },
          .written =
              [result](const Numbers& o) {
                const OverCommon over = overCommon(o[1], o[0], o[3], o[2]);
                const auto [whole, numerator] = result(o, over);
                return Numbers{o[4], o[1], o[0], o[5], o[3], o[2], whole, numerator, over.L};
              },
          .rows =
              [op](const Numbers& o) {
                return ExpectedRows{
                    .numerators = spaces(6) + numberItem(o[1]) + spaces(7) + numberItem(o[3]),
                    .middle = spaces(3) + numberItem(o[4]) + spaces(4) + op + numberItem(o[5]),
                    .denominators = spaces(6) + numberItem(o[0]) + spaces(7) + numberItem(o[2])};
              },
          .answerBytes = {" " + (sum ? kPlusBytes : kMinusBytes) + " ", kEqualsBytes},
          .middleBytes = {sum ? kPlusBytes : kMinusBytes}};
}

// ---- Three fractions: drawn d1, d2, d3, n1, n2, n3 (and w1, w2, w3) ----

struct ThreeFractionForm {
  int sign2, sign3;  // of the second and third fraction
  bool mixed;
  bool aboveOne;     // answered "= 1" and a fraction
  bool wide;         // two-digit denominators among one-digit ones
};

// Maps each sheet kind to its two signs and layout flags. Only the two AboveOne and TwoDigit kinds
// set wide, and only ProperSumAboveOne sets aboveOne.
ThreeFractionForm formOf(ThreeFractionSheet sheet) {
  using enum ThreeFractionSheet;
  switch (sheet) {
    case ProperSum: return {.sign2 = 1, .sign3 = 1, .mixed = false, .aboveOne = false, .wide = false};
    case ProperSumTwoDigitDenominators: return {.sign2 = 1, .sign3 = 1, .mixed = false, .aboveOne = false, .wide = true};
    case ProperSumAboveOne: return {.sign2 = 1, .sign3 = 1, .mixed = false, .aboveOne = true, .wide = true};
    case MixedSumWithCarry: return {.sign2 = 1, .sign3 = 1, .mixed = true, .aboveOne = false, .wide = false};
    case ProperDifference: return {.sign2 = -1, .sign3 = -1, .mixed = false, .aboveOne = false, .wide = false};
    case MixedDifference: return {.sign2 = -1, .sign3 = -1, .mixed = true, .aboveOne = false, .wide = false};
    case ProperSumThenDifference: return {.sign2 = 1, .sign3 = -1, .mixed = false, .aboveOne = false, .wide = false};
    case ProperDifferenceThenSum: return {.sign2 = -1, .sign3 = 1, .mixed = false, .aboveOne = false, .wide = false};
  }
  // Reached only for a value outside the enumerators in the switch.
  throw std::invalid_argument("no lines of this sheet");
}

const char* asciiSign(int sign) { return sign > 0 ? "+" : "-"; }
const char* rowSign(int sign) { return sign > 0 ? "＋" : "－"; }

// The operands are in draw order: d1, d2, d3, n1, n2, n3 and then w1, w2, w3 for mixed sheets. The
// answer template joins three terms with ASCII signs before the answer part.
BlockPattern threeFractionPattern(const ThreeFractionForm f) {
  const std::string op2 = asciiSign(f.sign2), op3 = asciiSign(f.sign3);
  const std::string term = f.mixed ? " #  # / # " : " # / # ";
  // For aboveOne, the "1" is literal text rather than a captured number, so written must report
  // the numerator after subtracting L.
  const std::string answer = f.mixed ? "= #  # / # " : f.aboveOne ? "= 1 # / # " : "= # / # ";
  // Written numbers: n1 d1 n2 d2 n3 d3 r L, or w1 n1 d1 w2 n2 d2 w3 n3 d3 W F L.
  const auto operands = [f](const Numbers& n) {
    if (!f.mixed) return Numbers{n[1], n[3], n[5], n[0], n[2], n[4]};
    return Numbers{n[2], n[5], n[8], n[1], n[4], n[7], n[0], n[3], n[6]};
  };
  const auto written = [f](const Numbers& o) {
    const long long L = std::lcm(o[0], std::lcm(o[1], o[2]));
    // r is the signed sum of the numerators over L. For 1/2 + 1/3 + 1/4, L = 12 and r = 6 + 4 + 3
    // = 13; with aboveOne the answer shows "= 1 1 / 12".
    const long long r = o[3] * (L / o[0]) + f.sign2 * o[4] * (L / o[1]) + f.sign3 * o[5] * (L / o[2]);
    if (!f.mixed) return Numbers{o[3], o[0], o[4], o[1], o[5], o[2], f.aboveOne ? r - L : r, L};
    // The value of the three mixed numbers as one whole part and a proper fraction over L.
    const long long value = (o[6] + f.sign2 * o[7] + f.sign3 * o[8]) * L + r;
    // Integer division truncates toward zero, so splitting into value / L and value % L gives the
    // whole part and proper numerator for a non-negative value. For 4 1/2 − 1 1/3 − 1 1/4, L = 12,
    // r = −1, value = 2·12 − 1 = 23, which gives 1 11/12.
    return Numbers{o[6], o[3], o[0], o[7], o[4], o[1], o[8], o[5], o[2], value / L, value % L, L};
  };
  const auto rows = [f](const Numbers& o) {
    const std::string middle =
        f.mixed ? spaces(3) + numberItem(o[6]) + spaces(4) + rowSign(f.sign2) + numberItem(o[7]) + spaces(4) +
                      rowSign(f.sign3) + numberItem(o[8])
                : spaces(10) + rowSign(f.sign2) + spaces(5) + rowSign(f.sign3);
    // Mixed rows keep the whole parts in the middle row, so the numerator items stand 7 blanks
    // apart instead of 4.
    const int between = f.mixed ? 7 : 4;
    // The wide rows: one blank fewer before the two-digit first denominator and after each
    // two-digit one.
    const int start = f.wide ? 5 : 6;
    // When wide, the gap after the first denominator is always 3. The gap after the second shrinks
    // to 3 only if that denominator has two digits: denominators 12, 5, 8 give gaps of 5, 3 and 4
    // blanks. Numerator spacing never depends on wide.
    const int afterFirst = f.wide ? 3 : between, afterSecond = f.wide ? (o[1] >= 10 ? 3 : 4) : between;
    return ExpectedRows{.numerators = spaces(6) + numberItem(o[3]) + spaces(between) + numberItem(o[4]) +
                                      spaces(between) + numberItem(o[5]),
                        .middle = middle,
                        .denominators = spaces(start) + numberItem(o[0]) + spaces(afterFirst) + numberItem(o[1]) +
                                        spaces(afterSecond) + numberItem(o[2])};
  };
  return {.answer = numbersAt(term + op2 + term + op3 + term + answer),
          .operands = operands,
          .written = written,
          .rows = rows,
          .answerBytes = {" " + op2 + " ", " " + op3 + " ", " = "},
          .middleBytes = {f.sign2 > 0 ? kPlusBytes : kMinusBytes, f.sign3 > 0 ? kPlusBytes : kMinusBytes}};
}

}  // namespace

// Each case gives the answer's whole part and numerator from the operands and their numerators
// over L. Carry and borrow move one L between the two parts. For example, 1 1/2 + 2 2/3 gives L =
// 6 and 3 + 4 = 7, which becomes whole 1 + 2 + 1 = 4 and numerator 1.
LineOracle unlikeDenominatorLines(UnlikeDenominatorSheet sheet) {
  using enum UnlikeDenominatorSheet;
  using O = const Numbers&;
  using C = const OverCommon&;
  // Operands: b, a, d, c, u, w.
  switch (sheet) {
    case ProperSum:
      return blockLines(unlikeProperPair(true, "＝", [](O, C c) { return std::pair{0LL, c.first + c.second}; }),
                        Numbering::Round);
    case ProperSumAboveOne:
      // The line shows a literal "＝1", so only the excess over one whole, first + second − L, is
      // the captured numerator.
      return blockLines(
          unlikeProperPair(true, "＝1 ", [](O, C c) { return std::pair{1LL, c.first + c.second - c.L}; }),
          Numbering::Round);
    case MixedSum:
      return blockLines(unlikeMixedPair(true, [](O o, C c) { return std::pair{o[4] + o[5], c.first + c.second}; }),
                        Numbering::Round);
    case MixedSumWithCarry:
      return blockLines(
          unlikeMixedPair(true, [](O o, C c) { return std::pair{o[4] + o[5] + 1, c.first + c.second - c.L}; }),
          Numbering::Round);
    case ProperDifference:
      return blockLines(unlikeProperPair(false, "＝", [](O, C c) { return std::pair{0LL, c.first - c.second}; }),
                        Numbering::Round);
    case MixedDifference:
      return blockLines(unlikeMixedPair(false, [](O o, C c) { return std::pair{o[4] - o[5], c.first - c.second}; }),
                        Numbering::Round);
    case MixedDifferenceWithBorrow:
      // For example, 3 1/3 − 1 1/2 gives L = 6 and 2 − 3 = −1, so whole = 3 − 1 − 1 = 1 and
      // numerator = −1 + 6 = 5.
      return blockLines(
          unlikeMixedPair(false, [](O o, C c) { return std::pair{o[4] - o[5] - 1, c.first - c.second + c.L}; }),
          Numbering::Round);
  }
  throw std::invalid_argument("no lines of this sheet");
}

LineOracle threeFractionLines(ThreeFractionSheet sheet) {
  return blockLines(threeFractionPattern(formOf(sheet)), Numbering::Round);
}

std::string numberItem(long long n) { return " " + std::to_string(n) + " "; }

// The block and its raw bytes must both have kFractionBlockLines lines, and the answer must begin
// with the number head. Otherwise a non-fatal failure is recorded and nothing is returned. Head
// and empty-line mismatches after that are only reported, and the rows are still returned.
std::optional<FractionBlockLines> readFractionBlock(const ProblemLines& l, Numbering numbering) {
  const std::string head = numberHead(numbering, l.i);
  const std::vector<std::string> block = splitLines(l.problem), bytes = splitLineBytes(l.problemBytes);
  const auto lines = static_cast<size_t>(kFractionBlockLines);
  // Checking the byte lines' count as well keeps rowBytes indices 1 to 3 in range.
  if (block.size() != lines || bytes.size() != lines || !l.answer.starts_with(head)) {
    ADD_FAILURE() << "problem " << l.i << " without its number or its five block lines: '" << l.answer << "' / '"
                  << l.problem << "'";
    return std::nullopt;
  }
  EXPECT_EQ(block[0], head) << "the block's first line is its number alone";
  EXPECT_EQ(block[4], "") << "the block ends with an empty line";
  return FractionBlockLines{.answer = l.answer.substr(head.size()),
                            .rows = {block[1], block[2], block[3]},
                            .rowBytes = {bytes[1], bytes[2], bytes[3]}};
}

LineOracle blockLines(BlockPattern pattern, Numbering numbering) {
  // The regex is compiled once per oracle and copied into the lambda, not rebuilt for every line.
  const std::regex answerForm(pattern.answer);
  return [pattern = std::move(pattern), numbering, answerForm](
             const WorksheetWindow&, const ProblemLines& l) -> std::optional<std::vector<Num>> {
    const auto block = readFractionBlock(l, numbering);
    if (!block) return std::nullopt;
    // Runs are searched anywhere in the raw bytes of the whole answer line and the middle row. A
    // missing run is a non-fatal failure, so the line is still parsed.
    for (const auto& run : pattern.answerBytes) EXPECT_NE(l.answerBytes.find(run), std::string::npos) << l.answer;
    for (const auto& run : pattern.middleBytes) EXPECT_NE(block->rowBytes[1].find(run), std::string::npos) << block->rows[1];
    std::smatch m;
    // regex_match must cover the whole answer text after the head, not just a part of it.
    if (!std::regex_match(block->answer, m, answerForm)) {
      ADD_FAILURE() << "line " << l.i << ": '" << l.answer << "'";
      return std::nullopt;
    }
    Numbers numbers;
    // Group 0 is the whole match, so the numbers start at group 1.
    for (size_t g = 1; g < m.size(); ++g) numbers.push_back(std::stoll(m[g]));
    const Numbers operands = pattern.operands(numbers);
    // This round trip catches a wrong answer and any numbers that disagree with one another, such
    // as a denominator printed differently twice.
    EXPECT_EQ(pattern.written(operands), numbers) << l.answer;
    const ExpectedRows rows = pattern.rows(operands);
    EXPECT_EQ(block->rows[0], rows.numerators) << "the numerator row of " << l.answer;
    EXPECT_EQ(block->rows[1], rows.middle) << "the middle row of " << l.answer;
    EXPECT_EQ(block->rows[2], rows.denominators) << "the denominator row of " << l.answer;
    // The operands, not the printed numbers, are what the oracle reports as the draw.
    return std::vector<Num>(operands.begin(), operands.end());
  };
}

LineOracle sameDenominatorLines(SameDenominatorSheet sheet) {
  using enum SameDenominatorSheet;
  switch (sheet) {
    case ProperSum:
    case ImproperSum:
      // ProperSum and ImproperSum share one pattern, because it does not check whether the
      // answer's numerator is below d.
      return blockLines(properPair("+", [](long long a, long long c, long long) { return a + c; }), Numbering::Round);
    case ProperDifference:
      return blockLines(properPair("-", [](long long a, long long c, long long) { return a - c; }), Numbering::Round);
    case MixedSum:
      return blockLines(mixedPair("+", [](const Numbers& o) { return std::pair{o[3] + o[4], o[0] + o[1]}; }),
                        Numbering::Round);
    case MixedSumWithCarry:
      return blockLines(
          mixedPair("+", [](const Numbers& o) { return std::pair{o[3] + o[4] + 1, o[0] + o[1] - o[2]}; }),
          Numbering::Round);
    case MixedDifference:
      return blockLines(mixedPair("-", [](const Numbers& o) { return std::pair{o[3] - o[4], o[0] - o[1]}; }),
                        Numbering::Round);
    // " 1" follows the number's ")", one blank before the numerator.
    case OneAndFractionMinusProper:
      // The line shows a, d, c, d, r, d. The answer numerator is d + a − c, so 1 2/7 − 5/7 gives
      // 4/7, and the middle row is fixed text.
      return blockLines({.answer = numbersAt(" 1 # / # - # / # = # / # "),
                         .operands = [](const Numbers& n) { return Numbers{n[0], n[2], n[1]}; },
                         .written =
                             [](const Numbers& o) {
                               return Numbers{o[0], o[2], o[1], o[2], o[2] + o[0] - o[1], o[2]};
                             },
                         .rows =
                             [](const Numbers& o) {
                               return ExpectedRows{
                                   .numerators = spaces(6) + numberItem(o[0]) + spaces(5) + numberItem(o[1]),
                                   .middle = "    1     －",
                                   .denominators = spaces(6) + numberItem(o[2]) + spaces(5) + numberItem(o[2])};
                             },
                         .answerBytes = {" - "},
                         .middleBytes = {kMinusBytes}},
                        Numbering::Round);
    // Drawn a, (no c), d, W, w.
    case WholeMinusMixed:
      // The line shows W, w, a, d, then the answer's whole part and numerator, then d. The answer
      // is W − w − 1 with numerator d − a: 5 − 2 3/8 gives 2 5/8. Only one numerator item stands
      // in the numerator row.
      return blockLines({.answer = numbersAt(" # - #  # / # = #  # / # "),
                         .operands = [](const Numbers& n) { return Numbers{n[2], 0, n[3], n[0], n[1]}; },
                         .written =
                             [](const Numbers& o) {
                               return Numbers{o[3], o[4], o[0], o[2], o[3] - o[4] - 1, o[2] - o[0], o[2]};
                             },
                         .rows =
                             [](const Numbers& o) {
                               return ExpectedRows{.numerators = spaces(14) + numberItem(o[0]),
                                                   .middle = spaces(4) + numberItem(o[3]) + "－" + numberItem(o[4]),
                                                   .denominators = spaces(14) + numberItem(o[2])};
                             },
                         .answerBytes = {" - "},
                         .middleBytes = {kMinusBytes}},
                        Numbering::Round);
  }
  throw std::invalid_argument("no lines of this sheet");
}

std::set<std::vector<Num>> problemsOfKind(SameDenominatorSheet kind) {
  return admissibleProblems(sameDenominatorSheet(kind));
}

std::set<std::vector<Num>> problemsOfKind(UnlikeDenominatorSheet kind) {
  return admissibleProblems(unlikeDenominatorSheet(kind));
}

std::set<std::vector<Num>> problemsOfKind(ThreeFractionSheet kind) {
  return admissibleProblems(threeFractionSheet(kind));
}

// Each admitted draw is cut to its drawn operands, dropping derived slots. The set then merges
// draws that differ only in slots beyond those.
std::set<std::vector<Num>> drawsOfKind(ThreeFractionSheet kind) {
  const SheetSpec sheet = threeFractionSheet(kind);
  std::set<std::vector<Num>> draws;
  forEachAdmittedDraw(sheet, [&](const Values& v) {
    draws.insert(std::vector<Num>(v.begin(), v.begin() + static_cast<long>(sheet.operands.size())));
  });
  return draws;
}

// e is taken by value, so only the returned copy carries the three overrides.
ExpectedPrint sixteenFractionsPrint(ExpectedPrint e) {
  e.answerCount = 16;
  e.header = &boxes::PrintNameScoreBox;
  e.counterOffset = 80;
  return e;
}

}  // namespace drill::checks
