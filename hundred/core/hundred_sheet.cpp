/*
 * Turns a kind into a sheet. makeHundredProblems draws values through drawBelow until 100 problems
 * pass the kind's test, and the line builders render each problem with numberItem padding around
 * every number. hundredSheetLines puts all answer lines first, then all problem lines in the same
 * order, so line i and line i + 100 of the file belong to the same problem.
 */
#include "hundred/core/hundred_sheet.h"

#include <cctype>
#include <set>
#include <utility>

namespace hundred {
namespace {

constexpr const char* kEquals = "＝";
constexpr const char* kRemainderMark = "...";
// The tails of a problem line of the division with remainder: room for the quotient before
// the dots.
constexpr const char* kRemainderTail = "       ...";
constexpr const char* kRemainderTailWithEquals = "＝      ...";

const char* operatorSign(Operation operation) {
  switch (operation) {
    case Operation::Add: return "＋";
    case Operation::Subtract: return "－";
    case Operation::Multiply: return "×";
    case Operation::Divide:
    case Operation::DivideWithRemainder: return "÷";
  }
  // Reached only by an enum value outside the listed cases.
  return "";
}

// The integer part of m times a single-precision random number, 0 to m − 1.
int drawBelow(int m, plat::Random& random) {
  // When m is 0 or less, no number is taken from random, so a kind with an unused draw leaves the
  // sequence unchanged. With m = 9 and a draw of 0.5, the result is 4.
  return m > 0 ? static_cast<int>(static_cast<double>(m) * static_cast<double>(random.next())) : 0;
}

std::string expression(const HundredKind& kind, const HundredProblem& p) {
  return numberItem(p.a) + operatorSign(kind.operation) + numberItem(p.b);
}

}  // namespace

uint32_t timeSeed(std::string_view time) {
  // The hours are ignored, so seeds run from 0 to 5959.
  if (time.size() != 8 || time[2] != ':' || time[5] != ':') return 0;
  const std::string digits{time[3], time[4], time[6], time[7]};
  uint32_t value = 0;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
    value = value * 10 + static_cast<uint32_t>(c - '0');
  }
  return value;
}

std::vector<HundredProblem> makeHundredProblems(const HundredKind& kind, plat::Random& random) {
  std::vector<HundredProblem> problems;
  problems.reserve(kProblemsPerSheet);
  // Keyed on the operands alone, and consulted only for kinds that refuse repeats.
  std::set<std::pair<int, int>> accepted;
  while (static_cast<int>(problems.size()) < kProblemsPerSheet) {
    const int first = drawBelow(kind.draws.first, random);
    const int second = drawBelow(kind.draws.second, random);
    const int third = drawBelow(kind.draws.third, random);
    const HundredProblem p = problemFromDraws(kind.operation, first, second, third);
    // A rejected draw is dropped entirely, and the next attempt draws all three values again.
    if (!kind.accepts(p)) continue;
    // Every kind that refuses repeats admits well over 100 problems, so this ends.
    if (kind.repeats == Repeats::Refused && !accepted.insert({p.a, p.b}).second) continue;
    problems.push_back(p);
  }
  return problems;
}

std::string numberItem(int n) { return " " + std::to_string(n) + " "; }

std::string hundredAnswerLine(const HundredKind& kind, const HundredProblem& p) {
  std::string line = expression(kind, p) + kEquals + numberItem(p.result);
  if (kind.operation == Operation::DivideWithRemainder) line += kRemainderMark + numberItem(p.remainder);
  return line;
}

std::string hundredProblemLine(const HundredKind& kind, const HundredProblem& p, EqualsSign equals) {
  const bool withEquals = equals == EqualsSign::With;
  std::string line = expression(kind, p);
  if (kind.operation == Operation::DivideWithRemainder) {
    // The tail with the sign has one blank fewer than the tail without it.
    line += withEquals ? kRemainderTailWithEquals : kRemainderTail;
  } else if (withEquals) {
    line += kEquals;
  }
  return line;
}

std::vector<std::string> hundredSheetLines(const HundredKind& kind, const std::vector<HundredProblem>& problems,
                                           EqualsSign equals) {
  std::vector<std::string> lines;
  lines.reserve(problems.size() * 2);
  // All answer lines come before any problem line, which is the split printHundred relies on when
  // it skips the first hundred.
  for (const HundredProblem& p : problems) lines.push_back(hundredAnswerLine(kind, p));
  for (const HundredProblem& p : problems) lines.push_back(hundredProblemLine(kind, p, equals));
  return lines;
}

}  // namespace hundred
