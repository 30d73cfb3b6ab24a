/*
 * Checks expressionSheet, which turns an ExpressionProblem into a SheetSpec. The drawn numbers
 * fill slots 0, 1, … in draw order and compute fills the next slot. Each function takes those
 * numbers as separate Num parameters, the computed one last. A reason reading only drawn numbers
 * is also made an early rule. Parameter counts that do not fit, repeat keys outside the slots, or
 * an unknown line without its value or the reverse throw std::logic_error when the sheet is built.
 */
#include "drills/framework/core/expression_sheet.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "drills/framework/core/generator.h"
#include "platform/time/clock.h"

namespace drill {
namespace {

// Puts the given numbers in slots 0, 1, … in order and runs derive when the sheet has one, so the
// computed number lands in the next slot.
Values drawnValues(const SheetSpec& sheetSpec, std::initializer_list<int> drawn) {
  Values v{};
  size_t slot = 0;
  for (const int n : drawn) v[slot++] = Num(n);
  if (sheetSpec.derive) sheetSpec.derive(v);
  return v;
}

// D ÷ (b + c) = q, drawn q, b, c: each function sees the numbers by name in draw order, then
// the computed dividend.
ExpressionProblem divisionByASum() {
  // repeatKeys {3, 1} names the slot of the computed dividend and that of b; the three reasons
  // read one, three and four numbers.
  return {
      .count = 5,
      .draws = {drawn(10), drawn(10), drawn(10)},
      .compute = [](Num q, Num b, Num c) { return (b + c) * q; },
      .repeatKeys = {3, 1},
      .drawAgainIf = {[](Num q) { return q == 0; }, [](Num, Num b, Num c) { return b == 0 || c == 0 || b + c >= 10; },
                      [](Num, Num, Num, Num D) { return D <= 10; }},
      .answer = [](int i, Num q, Num b, Num c,
                   Num D) { return line(SquareBracketProblemNumber{i}, D, "÷(", b, "＋", c, ")=", q); },
      .problem = [](int i, Num, Num b, Num c,
                    Num D) { return line(SquareBracketProblemNumber{i}, D, "÷(", b, "＋", c, ")"); }};
}

// From q = 6, b = 2, c = 6 the dividend is (2 + 6) × 6 = 48 in slot 3; the square bracket of 12
// loses its leading space.
TEST(ExpressionSheet, FunctionsTakeTheNumbersByNameAndTheComputedOneLast) {
  const SheetSpec sheetSpec = expressionSheet(divisionByASum());
  const Values v = drawnValues(sheetSpec, {6, 2, 6});
  EXPECT_EQ(v[3], Num(48));
  EXPECT_TRUE(sheetSpec.rules(v));
  EXPECT_EQ(sheetSpec.answer(v, 5), Lines{" [ 5 ] 48 ÷( 2 ＋ 6 )= 6 "});
  EXPECT_EQ(sheetSpec.problem(v, 12), Lines{"[ 12 ] 48 ÷( 2 ＋ 6 )"});
  EXPECT_EQ(sheetSpec.repeatKeys, (std::vector<int>{3, 1}));
  // Each reason refuses on its own: q = 0, b + c = 10, D = 10.
  EXPECT_FALSE(sheetSpec.rules(drawnValues(sheetSpec, {0, 2, 6})));
  EXPECT_FALSE(sheetSpec.rules(drawnValues(sheetSpec, {3, 4, 6})));
  // (1 + 4) × 2 = 10 is refused only by the reason on the dividend.
  EXPECT_FALSE(sheetSpec.rules(drawnValues(sheetSpec, {2, 1, 4})));
}

// The reasons that name only drawn numbers are tried as soon as those are drawn; one that names
// the computed number waits for the whole draw.
TEST(ExpressionSheet, ReasonsOnTheFirstNumbersAreEarlyRules) {
  // operandsNeeded is the count of drawn numbers a reason reads; the reason that also reads the
  // dividend is not among the early rules.
  const SheetSpec sheetSpec = expressionSheet(divisionByASum());
  ASSERT_EQ(sheetSpec.earlyRules.size(), 2u);
  EXPECT_EQ(sheetSpec.earlyRules[0].operandsNeeded, 1);
  EXPECT_EQ(sheetSpec.earlyRules[1].operandsNeeded, 3);
  Values partial{};
  EXPECT_FALSE(sheetSpec.earlyRules[0].test(partial)) << "q = 0";
  partial[0] = 4;
  EXPECT_TRUE(sheetSpec.earlyRules[0].test(partial));
  partial[1] = 5;
  partial[2] = 5;
  EXPECT_FALSE(sheetSpec.earlyRules[1].test(partial)) << "b + c = 10";
  // The sheets drawn with them keep every rule.
  plat::Random random(7);
  for (int s = 0; s < 20; ++s) {
    for (const Values& problem : generateSheet(sheetSpec, random).problems) EXPECT_TRUE(sheetSpec.rules(problem));
  }
}

// a + □ = s: the equation line, then the line of the unknown, in both parts; the value of □
// only in the answer part.
TEST(ExpressionSheet, TwoLineProblemsWriteTheUnknownValueLineInBothParts) {
  // x = s − a is computed into slot 2, and the one reason reads it to refuse a zero or negative
  // unknown. With no problem function, the problem part repeats the answer's equation line.
  ExpressionProblem p{.count = 3,
                      .draws = {drawn(100), drawn(100)},
                      .compute = [](Num a, Num s) { return s - a; },
                      .repeatKeys = {0, 1},
                      .drawAgainIf = {[](Num a, Num s, Num x) { return a == 0 || s == 0 || x <= 0; }},
                      .answer = [](int i, Num a, Num s) { return line(ProblemNumber{i}, a, "＋", "□", "=", s); },
                      .unknownLine = UnknownValueLine{.blanks = 16, .mark = kUnknownBox},
                      .unknownValue = [](Num, Num, Num x) { return x; }};
  const SheetSpec sameLine = expressionSheet(p);
  const Values v = drawnValues(sameLine, {52, 92});
  // The unknown line is 16 blanks, the mark and "="; the answer adds the value from unknownValue,
  // 92 − 52 = 40.
  EXPECT_EQ(sameLine.answer(v, 1), (Lines{" ( 1 ) 52 ＋□= 92 ", "                □= 40 "}));
  EXPECT_EQ(sameLine.problem(v, 1), (Lines{" ( 1 ) 52 ＋□= 92 ", "                □="}));

  // A problem function of its own changes only the equation line; the unknown line stays as
  // before.
  p.problem = [](int i, Num a, Num s) { return line(ProblemNumber{i}, a, "＋□=", s); };
  EXPECT_EQ(expressionSheet(p).problem(v, 10), (Lines{"( 10 ) 52 ＋□= 92 ", "                □="}));

  plat::Random random(3);
  // Three problems of two lines fill six lines per part: even indexes hold the equation, odd ones
  // the unknown.
  const GeneratedSheet sheet = generateSheet(sameLine, random);
  ASSERT_EQ(sheet.answerPart.size(), 6u);
  ASSERT_EQ(sheet.problemPart.size(), 6u);
  for (size_t j = 0; j < 6; j += 2) {
    EXPECT_TRUE(sheet.answerPart[j + 1].starts_with("                □= ")) << sheet.answerPart[j + 1];
    EXPECT_EQ(sheet.problemPart[j], sheet.answerPart[j]);
    EXPECT_EQ(sheet.problemPart[j + 1], "                □=");
  }
}

TEST(ExpressionSheet, RowsThatReadOtherNumbersThanTheProblemHasAreRefused) {
  // Each copy breaks one fit: compute reads two of three drawn numbers, a reason reads five of
  // four, key 4 lies outside slots 0 to 3, and the unknown line and value come one without the
  // other.
  ExpressionProblem computeReadsTooFew = divisionByASum();
  computeReadsTooFew.compute = [](Num q, Num b) { return q * b; };
  ExpressionProblem reasonReadsTooMany = divisionByASum();
  reasonReadsTooMany.drawAgainIf.push_back([](Num, Num, Num, Num, Num) { return false; });
  ExpressionProblem keyOutside = divisionByASum();
  keyOutside.repeatKeys = {4};
  ExpressionProblem lineWithoutValue = divisionByASum();
  lineWithoutValue.unknownLine = UnknownValueLine{};
  ExpressionProblem valueWithoutLine = divisionByASum();
  valueWithoutLine.unknownValue = [](Num q) { return q; };
  for (const ExpressionProblem& faulty :
       {computeReadsTooFew, reasonReadsTooMany, keyOutside, lineWithoutValue, valueWithoutLine}) {
    EXPECT_THROW(expressionSheet(faulty), std::logic_error);
  }
  EXPECT_NO_THROW(expressionSheet(divisionByASum()));
}

}  // namespace
}  // namespace drill
