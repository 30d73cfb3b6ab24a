#include "drills/framework/core/generator.h"

#include <cmath>

#include "drills/framework/core/problem_draw.h"

namespace drill {

Num drawOperand(plat::Random& random, int m, Num k) {
  const float r = random.next();
  const float product = static_cast<float>(m) * r;  // one rounding, as in single precision
  long long whole = static_cast<long long>(std::floor(product));
  if (whole > m - 1) whole = m - 1;
  return k * Num(whole);
}

int timeSeed(const std::string& timeOfDay) {
  if (timeOfDay.size() < 8) return 0;
  const std::string digits = timeOfDay.substr(3, 2) + timeOfDay.substr(6, 2);
  int value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool isRepeatedProblem(const std::vector<Values>& earlier, const Values& candidate, const std::vector<int>& keys) {
  for (const Values& problem : earlier) {
    bool same = true;
    for (const int key : keys) {
      if (!(problem[static_cast<size_t>(key)] == candidate[static_cast<size_t>(key)])) {
        same = false;
        break;
      }
    }
    if (same) return true;
  }
  return false;
}

GeneratedSheet generateSheet(const SheetSpec& sheetSpec, plat::Random& random, const AcceptedProblem& onAccepted) {
  GeneratedSheet sheet;
  sheet.problems.reserve(static_cast<size_t>(sheetSpec.count));
  ProblemDraw draw(sheetSpec);
  for (int i = 1; i <= sheetSpec.count; ++i) {
    const Values candidate = draw.next(random, sheet.problems);
    sheet.problems.push_back(candidate);
    const Lines answer = sheetSpec.answer(candidate, i);
    if (onAccepted) onAccepted(i, answer);
    sheet.answerPart.insert(sheet.answerPart.end(), answer.begin(), answer.end());
  }
  for (int i = 1; i <= sheetSpec.count; ++i) {
    const Lines part = sheetSpec.problem(sheet.problems[static_cast<size_t>(i - 1)], i);
    sheet.problemPart.insert(sheet.problemPart.end(), part.begin(), part.end());
  }
  return sheet;
}

bool isMultipleOfTen(Num x) { return x.isWhole() && x.floor() % 10 == 0; }
bool hasZeroTens(Num x) { return (x.floor() / 10) % 10 == 0; }
bool carriesAtOnes(Num a, Num b, Num s) { return a.floor() / 10 + b.floor() / 10 != s.floor() / 10; }
bool carriesAtTens(Num a, Num b, Num s) { return a.floor() / 100 + b.floor() / 100 != s.floor() / 100; }
bool borrowsAtOnes(Num a, Num b, Num d) { return a.floor() / 10 - b.floor() / 10 != d.floor() / 10; }
bool borrowsAtTens(Num a, Num b, Num d) { return a.floor() / 100 - b.floor() / 100 != d.floor() / 100; }

}  // namespace drill
