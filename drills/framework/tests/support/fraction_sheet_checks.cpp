#include "drills/framework/tests/support/fraction_sheet_checks.h"

#include <regex>
#include <stdexcept>

#include "drills/framework/tests/support/drill_test_support.h"

namespace drill::checks {
namespace {

using Numbers = std::vector<long long>;

std::string spaces(int n) { return std::string(static_cast<size_t>(n), ' '); }

// An answer-line pattern from a template in which every "#" stands for one number.
std::string numbersAt(const std::string& form) {
  std::string pattern;
  for (char c : form) {
    if (c == '#') {
      pattern += kPositiveNumber;
    } else if (c == '+' || c == '/') {
      pattern += std::string("\\") + c;
    } else {
      pattern += c;
    }
  }
  return pattern;
}

// The rows of a/d op c/d, u a/d op w c/d, 1 a/d − c/d and W − w a/d.
ExpectedRows properPairRows(long long a, long long c, long long d, const std::string& op) {
  return {.numerators = spaces(6) + numberItem(a) + spaces(4) + numberItem(c),
          .middle = spaces(10) + op,
          .denominators = spaces(6) + numberItem(d) + spaces(4) + numberItem(d)};
}
ExpectedRows mixedPairRows(const Numbers& o, const std::string& op) {
  return {.numerators = spaces(6) + numberItem(o[0]) + spaces(7) + numberItem(o[1]),
          .middle = spaces(3) + numberItem(o[3]) + spaces(4) + op + numberItem(o[4]),
          .denominators = spaces(6) + numberItem(o[2]) + spaces(7) + numberItem(o[2])};
}

const std::string kPlusBytes = "\x81\x7B", kMinusBytes = "\x81\x7C";

BlockPattern properPair(const char* sign, std::function<long long(long long a, long long c, long long d)> result) {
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

}  // namespace

std::string numberItem(long long n) { return " " + std::to_string(n) + " "; }

std::optional<FractionBlockLines> readFractionBlock(const ProblemLines& l, Numbering numbering) {
  const std::string head = numberHead(numbering, l.i);
  const std::vector<std::string> block = splitLines(l.problem), bytes = splitLineBytes(l.problemBytes);
  const auto lines = static_cast<size_t>(kFractionBlockLines);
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
  const std::regex answerForm(pattern.answer);
  return [pattern = std::move(pattern), numbering, answerForm](
             const WorksheetWindow&, const ProblemLines& l) -> std::optional<std::vector<Num>> {
    const auto block = readFractionBlock(l, numbering);
    if (!block) return std::nullopt;
    for (const auto& run : pattern.answerBytes) EXPECT_NE(l.answerBytes.find(run), std::string::npos) << l.answer;
    for (const auto& run : pattern.middleBytes) EXPECT_NE(block->rowBytes[1].find(run), std::string::npos) << block->rows[1];
    std::smatch m;
    if (!std::regex_match(block->answer, m, answerForm)) {
      ADD_FAILURE() << "line " << l.i << ": '" << l.answer << "'";
      return std::nullopt;
    }
    Numbers numbers;
    for (size_t g = 1; g < m.size(); ++g) numbers.push_back(std::stoll(m[g]));
    const Numbers operands = pattern.operands(numbers);
    EXPECT_EQ(pattern.written(operands), numbers) << l.answer;
    const ExpectedRows rows = pattern.rows(operands);
    EXPECT_EQ(block->rows[0], rows.numerators) << "the numerator row of " << l.answer;
    EXPECT_EQ(block->rows[1], rows.middle) << "the middle row of " << l.answer;
    EXPECT_EQ(block->rows[2], rows.denominators) << "the denominator row of " << l.answer;
    return std::vector<Num>(operands.begin(), operands.end());
  };
}

LineOracle sameDenominatorLines(SameDenominatorSheet sheet) {
  using enum SameDenominatorSheet;
  switch (sheet) {
    case ProperSum:
    case ImproperSum:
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

void expectWindowsDraw(const DrillProgram& program,
                       const std::vector<std::pair<std::string, SameDenominatorSheet>>& windows) {
  for (const auto& [name, kind] : windows) {
    EXPECT_EQ(admissibleProblems(windowNamed(program, name).sheet), admissibleProblems(sameDenominatorSheet(kind)))
        << name;
  }
}

ExpectedPrint sixteenFractionsPrint(ExpectedPrint e) {
  e.answerCount = 16;
  e.header = &boxes::PrintNameScoreBox;
  e.counterOffset = 80;
  return e;
}

}  // namespace drill::checks
