/*
 * Draws a sheet's problems one at a time and writes each answer as its problem is accepted, then
 * writes every problem's lines in a second pass. timeSeed turns a clock string into a seed.
 */
#include "drills/framework/core/generator.h"

#include "drills/framework/core/problem_draw.h"

namespace drill {

int timeSeed(const std::string& timeOfDay) {
  if (timeOfDay.size() < 8) return 0;
  // "12:34:56" gives "3456", so the seed is 3456; a short string or a non-digit gives 0.
  const std::string digits = timeOfDay.substr(3, 2) + timeOfDay.substr(6, 2);
  int value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

GeneratedSheet generateSheet(const SheetSpec& sheetSpec, plat::Random& random, const AcceptedProblem& onAccepted) {
  GeneratedSheet sheet;
  sheet.problems.reserve(static_cast<size_t>(sheetSpec.count));
  ProblemDraw draw(sheetSpec);
  for (int i = 1; i <= sheetSpec.count; ++i) {
    // Earlier problems are passed in so the draw can keep repeat keys off the sheet.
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

}  // namespace drill
