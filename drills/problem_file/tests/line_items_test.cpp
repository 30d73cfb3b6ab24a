#include <gtest/gtest.h>

#include "drills/problem_file/line_items.h"
#include "drills/problem_file/unknown_value_line.h"

namespace drill {
namespace {

TEST(NumberPrintForm, SignBlankDigitsBlank) {
  EXPECT_EQ(numberPrintForm(3), " 3 ");
  EXPECT_EQ(numberPrintForm(0), " 0 ");
  EXPECT_EQ(numberPrintForm(-4), "-4 ");
  EXPECT_EQ(numberPrintForm(Num::decimal(85, 2)), " .85 ");
  EXPECT_EQ(numberPrintForm(Num::decimal(-5, 1)), "-.5 ");
  EXPECT_EQ(numberPrintForm(Num(100000000) * 53), " 5300000000 ");
}

TEST(NumberPrintForm, FloatingValuesRoundToTheirPrecision) {
  EXPECT_EQ(numberPrintForm(Double{0.1 * 37}), " 3.7 ");  // 3.7000000000000002
  EXPECT_EQ(numberPrintForm(Double{0.1 * 30}), " 3 ");    // 3.0000000000000004
  EXPECT_EQ(numberPrintForm(Double{0.01 * 85}), " .85 ");
  EXPECT_EQ(numberPrintForm(Double{0.01 * 37}), " .37 ");
  EXPECT_EQ(numberPrintForm(Double{100000000.0 * 53}), " 5300000000 ");
  EXPECT_EQ(numberPrintForm(Single{2345.0f + 7655.0f}), " 10000 ");
  EXPECT_EQ(numberPrintForm(Single{1.0f / 3.0f}), " .3333333 ");
  EXPECT_EQ(numberPrintForm(Single{-0.5f}), "-.5 ");
  // Outside the positional range a single value takes the exponent form.
  EXPECT_EQ(numberPrintForm(Single{10000000.0f}), " 1E+07 ");
}

TEST(Lines, ItemsStandBackToBack) {
  EXPECT_EQ(line(Num(3), "＋", Num(4), "=", Num(7)), " 3 ＋ 4 = 7 ");
  EXPECT_EQ(line(ProblemNumber{1}, Num(840), "÷", Num(20), "=", Num(42)), " ( 1 ) 840 ÷ 20 = 42 ");
  EXPECT_EQ(line(ProblemNumber{1}, Num(10000), "-", Num(2345)), " ( 1 ) 10000 - 2345 ");
}

TEST(Lines, ProblemNumbersKeepTheColumnsAligned) {
  EXPECT_EQ(itemText(ProblemNumber{9}), " ( 9 )");
  EXPECT_EQ(itemText(ProblemNumber{10}), "( 10 )");
  EXPECT_EQ(itemText(ProblemNumber{9}).size(), itemText(ProblemNumber{10}).size());
  EXPECT_EQ(itemText(SquareBracketProblemNumber{3}), " [ 3 ]");
  EXPECT_EQ(itemText(SquareBracketProblemNumber{12}), "[ 12 ]");
}

// The second line of a two-line problem: the run of blanks, the mark and "=", then on the
// answer side the value as a number item or as a fraction.
TEST(Lines, UnknownValueLinesStandUnderTheirProblem) {
  const UnknownValueLine box{.blanks = 15, .mark = "□"};
  EXPECT_EQ(line(box), "               □=");
  EXPECT_EQ(line(box, Num(70)), "               □= 70 ");
  EXPECT_EQ(line(box, Num(4), "/", Num(3)), "               □= 4 / 3 ");
  EXPECT_EQ(line(UnknownValueLine{.blanks = 12, .mark = "χ"}, Num(12)), "            χ= 12 ");
  EXPECT_EQ(line(UnknownValueLine{.blanks = 0, .mark = "χ"}), "χ=");
  // The line's own helpers write the same: the mark's line, then the value's items.
  EXPECT_EQ(box.problemLine(), "               □=");
  EXPECT_EQ(box.answerLine(Num(5), "/", Num(6)), "               □= 5 / 6 ");
  const UnknownValueLine wider{.blanks = 17, .mark = kUnknownBox};
  EXPECT_EQ(wider.problemLine(), "                 □=");
  EXPECT_EQ(wider.answerLine(Num(40)), "                 □= 40 ");
  EXPECT_EQ((UnknownValueLine{.blanks = 16, .mark = kUnknownChi}.answerLine(Num(40))), "                χ= 40 ");
}

}  // namespace
}  // namespace drill
