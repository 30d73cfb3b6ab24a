/*
 * Holds the fixed table of title blocks that printTitleBlock draws: each block pairs a heading,
 * always drawn with the shared kTitleSizePt, kTitleXMm and kTitleYMm, with an instruction line
 * whose size and place the block carries itself. Every block is an inline constexpr aggregate
 * built with designated initializers, so the table is constant data with no construction at run
 * time. The gradeSets string ties a block to one or two of the six sets, and allTitleBlocks
 * exposes the whole table with a count.
 */
#pragma once
// The title blocks of the drill sheets: a title at 19 pt at (38, 26) and a one-line
// instruction, one block per kind of problem, in six grade sets.

namespace drill {

// An aggregate with no constructors and only default member initializers, so it can be a literal
// type for the constexpr blocks below; a default block has null strings and zero sizes and
// positions.
struct TitleBlock {
  // In every block below this string repeats the constant's own identifier, so a name found at run
  // time maps back to its source constant.
  const char* name = nullptr;
  // Blocks may share a title and differ only in instruction, so the title alone does not pick out
  // a block.
  const char* title = nullptr;
  // printTitleBlock passes this to a single printLine call, unlike problem lines, which go through
  // printWithin with a right edge.
  const char* instruction = nullptr;
  // Points; the grade set 1 blocks use 16, the rest 12, except one block at 10.
  double instructionSizePt = 0;
  // Millimetres; 38 lines the instruction up with kTitleXMm, and two blocks sit one millimetre
  // further left at 37.
  double instructionXMm = 0;
  // Millimetres; 36 in grade set 1 puts the instruction 10 mm below the title's 26, and 34
  // elsewhere puts it 8 mm below.
  double instructionYMm = 0;
  // Sets are single digits from 1 to 6 joined by commas; where a block has two, they are
  // neighbours such as 3,4 or 4,5.
  const char* gradeSets = nullptr;  // the grade sets that include the block, e.g. "3,4"
};

// printTitleBlock draws every block's title at this size and position; no block can override them.
inline constexpr double kTitleSizePt = 19;
inline constexpr double kTitleXMm = 38;
inline constexpr double kTitleYMm = 26;

namespace titles {
// clang-format off
inline constexpr TitleBlock PrintTitleThreeNumbers{
    .name = "PrintTitleThreeNumbers", .title = "３つのかず", .instruction = "◇けいさんをしましょう。",
    .instructionSizePt = 16, .instructionXMm = 38, .instructionYMm = 36, .gradeSets = "1"};
// Like the block above it and the six after it, this grade set 1 block draws its instruction at 16
// pt and y 36, larger and lower than any later set's.
inline constexpr TitleBlock PrintTitleNumberBonds{
    .name = "PrintTitleNumberBonds", .title = "いくつといくつ", .instruction = "◇いくつでしょう。",
    .instructionSizePt = 16, .instructionXMm = 38, .instructionYMm = 36, .gradeSets = "1"};
// Shares its title with PrintTitleTo20Addition and its instruction with the two subtraction blocks
// after it; only the two fields together tell these blocks apart.
inline constexpr TitleBlock PrintTitleTo20Subtraction{
    .name = "PrintTitleTo20Subtraction", .title = "２０までのかず", .instruction = "◇ひきざんをしましょう。",
    .instructionSizePt = 16, .instructionXMm = 38, .instructionYMm = 36, .gradeSets = "1"};
// Same title as PrintTitleBigNumberAddition; the two differ only in instruction.
inline constexpr TitleBlock PrintTitleBigNumberSubtraction{
    .name = "PrintTitleBigNumberSubtraction", .title = "おおきなかず", .instruction = "◇ひきざんをしましょう。",
    .instructionSizePt = 16, .instructionXMm = 38, .instructionYMm = 36, .gradeSets = "1"};
inline constexpr TitleBlock PrintTitleSubtraction{
    .name = "PrintTitleSubtraction", .title = "ひきざん", .instruction = "◇ひきざんをしましょう。",
    .instructionSizePt = 16, .instructionXMm = 38, .instructionYMm = 36, .gradeSets = "1"};
// The same instruction serves this block and the two after it, which vary only the title.
inline constexpr TitleBlock PrintTitleAddition{
    .name = "PrintTitleAddition", .title = "たしざん", .instruction = "◇たしざんをしましょう。",
    .instructionSizePt = 16, .instructionXMm = 38, .instructionYMm = 36, .gradeSets = "1"};
// Title shared with PrintTitleTo20Subtraction.
inline constexpr TitleBlock PrintTitleTo20Addition{
    .name = "PrintTitleTo20Addition", .title = "２０までのかず", .instruction = "◇たしざんをしましょう。",
    .instructionSizePt = 16, .instructionXMm = 38, .instructionYMm = 36, .gradeSets = "1"};
inline constexpr TitleBlock PrintTitleBigNumberAddition{
    .name = "PrintTitleBigNumberAddition", .title = "おおきなかず", .instruction = "◇たしざんをしましょう。",
    .instructionSizePt = 16, .instructionXMm = 38, .instructionYMm = 36, .gradeSets = "1"};
// First block of grade set 2, and the first whose instruction is 12 pt at y 34.
inline constexpr TitleBlock PrintTitleTo1000{
    .name = "PrintTitleTo1000", .title = "1000までの数", .instruction = "◇けいさんをしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "2"};
// Shares its instruction with PrintTitleLargeSubtraction; the titles differ.
inline constexpr TitleBlock PrintTitleWrittenSubtraction{
    .name = "PrintTitleWrittenSubtraction", .title = "ひきざんの筆算", .instruction = "◇ひっ算になおしてひき算をしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "2"};
inline constexpr TitleBlock PrintTitleLargeSubtraction{
    .name = "PrintTitleLargeSubtraction", .title = "大きな数のひき算", .instruction = "◇ひっ算になおしてひき算をしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "2"};
// Title position never depends on title length; a two-character title starts at kTitleXMm like the
// longest.
inline constexpr TitleBlock PrintTitleTimesTables{
    .name = "PrintTitleTimesTables", .title = "九九", .instruction = "◇九九の計算をしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "2"};
// Shares its instruction with PrintTitleLargeAddition, as PrintTitleWrittenSubtraction does with
// PrintTitleLargeSubtraction.
inline constexpr TitleBlock PrintTitleWrittenAddition{
    .name = "PrintTitleWrittenAddition", .title = "たしざんの筆算", .instruction = "◇ひっ算になおしてたし算をしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "2"};
inline constexpr TitleBlock PrintTitleLargeAddition{
    .name = "PrintTitleLargeAddition", .title = "大きな数のたし算", .instruction = "◇ひっ算になおしてたし算をしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "2"};
// Same title as PrintTitleTo10000Written; the instruction alone separates them.
inline constexpr TitleBlock PrintTitleTo10000{
    .name = "PrintTitleTo10000", .title = "10000までの数", .instruction = "◇計算をしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "2"};
inline constexpr TitleBlock PrintTitleTo10000Written{
    .name = "PrintTitleTo10000Written", .title = "10000までの数", .instruction = "◇ひっ算になおして計算をしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "2"};
// First block of grade set 3; the layout values stay those of grade set 2.
inline constexpr TitleBlock PrintTitleDivision{
    .name = "PrintTitleDivision", .title = "わり算", .instruction = "◇わり算をしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "3"};
// Shares its title with PrintTitleWrittenDivision and its instruction with
// PrintTitleDivisionRemainder, PrintTitleWholeDivisionRemainder and
// PrintTitleDecimalDivisionRemainder.
inline constexpr TitleBlock PrintTitleWrittenDivisionRemainder{
    .name = "PrintTitleWrittenDivisionRemainder", .title = "わり算の筆算", .instruction = "◇わり算をして、あまりも出しましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "3"};
inline constexpr TitleBlock PrintTitleDivisionRemainder{
    .name = "PrintTitleDivisionRemainder", .title = "わり算", .instruction = "◇わり算をして、あまりも出しましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "3"};
inline constexpr TitleBlock PrintTitleWrittenMultiplication{
    .name = "PrintTitleWrittenMultiplication", .title = "かけ算の筆算", .instruction = "◇筆算になおしてかけ算をしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "3"};
inline constexpr TitleBlock PrintTitleMultiplication{
    .name = "PrintTitleMultiplication", .title = "かけ算", .instruction = "◇かけ算をしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "3"};
inline constexpr TitleBlock PrintTitleWrittenDivision{
    .name = "PrintTitleWrittenDivision", .title = "わり算の筆算", .instruction = "◇筆算になおしてわり算をしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "3"};
// Same title as the next block; only the instruction differs.
inline constexpr TitleBlock PrintTitleTwoDigitMultiplication{
    .name = "PrintTitleTwoDigitMultiplication", .title = "２けたのかけ算", .instruction = "◇かけ算をしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "3"};
inline constexpr TitleBlock PrintTitleTwoDigitMultiplicationWritten{
    .name = "PrintTitleTwoDigitMultiplicationWritten", .title = "２けたのかけ算", .instruction = "◇ひっ算になおしてかけ算をしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "3"};
// Title shared with PrintTitleLargeNumbersWritten and PrintTitleLargeNumbers, which belong to sets
// 4 and 3,4.
inline constexpr TitleBlock PrintTitleLargeNumbersMental{
    .name = "PrintTitleLargeNumbersMental", .title = "大きな数", .instruction = "◇あん算でしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "3"};
// First block of grade set 4; unlike its neighbours, its instruction starts directly with a box
// character instead of the diamond marker.
inline constexpr TitleBlock PrintTitleExpressionFindBox{
    .name = "PrintTitleExpressionFindBox", .title = "式と計算", .instruction = "□にあてはまる数を求めましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "4"};
// Shares its title with PrintTitleWholeDivision and PrintTitleWholeDivisionRemainder.
inline constexpr TitleBlock PrintTitleWholeDivisionWritten{
    .name = "PrintTitleWholeDivisionWritten", .title = "整数のわり算", .instruction = "◇筆算に直してわり算をしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "4"};
// In sets 3 and 4; its instruction is reused by PrintTitleThreeFractions and
// PrintTitleFractionDivisionMixed.
inline constexpr TitleBlock PrintTitleFractions{
    .name = "PrintTitleFractions", .title = "分数", .instruction = "◇分数の計算をしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "3,4"};
// Belongs to set 4 only, though its title also heads blocks in sets 3 and 3,4.
inline constexpr TitleBlock PrintTitleLargeNumbersWritten{
    .name = "PrintTitleLargeNumbersWritten", .title = "大きな数", .instruction = "◇筆算に直して計算をしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "4"};
inline constexpr TitleBlock PrintTitleWholeMultiplication{
    .name = "PrintTitleWholeMultiplication", .title = "整数のかけ算", .instruction = "◇筆算に直してかけ算をしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "4"};
// Same title as PrintTitleDecimalAdditionWritten; the pair differs only in instruction and grade
// sets.
inline constexpr TitleBlock PrintTitleDecimalAddition{
    .name = "PrintTitleDecimalAddition", .title = "小数のたし算", .instruction = "◇たし算をしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "3,4"};
inline constexpr TitleBlock PrintTitleLargeNumbers{
    .name = "PrintTitleLargeNumbers", .title = "大きな数", .instruction = "◇大きな数の計算をしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "3,4"};
inline constexpr TitleBlock PrintTitleWholeDivision{
    .name = "PrintTitleWholeDivision", .title = "整数のわり算", .instruction = "◇わり算をしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "4"};
inline constexpr TitleBlock PrintTitleDecimalAdditionWritten{
    .name = "PrintTitleDecimalAdditionWritten", .title = "小数のたし算", .instruction = "◇筆算に直してたし算をしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "4"};
// Paired with PrintTitleDecimalSubtractionWritten as PrintTitleDecimalAddition is with its written
// block.
inline constexpr TitleBlock PrintTitleDecimalSubtraction{
    .name = "PrintTitleDecimalSubtraction", .title = "小数のひき算", .instruction = "◇ひき算をしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "3,4"};
// Shares its title with PrintTitleExpressionFindBox.
inline constexpr TitleBlock PrintTitleOrderOfOperations{
    .name = "PrintTitleOrderOfOperations", .title = "式と計算", .instruction = "◇計算の順番に気をつけましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "4"};
inline constexpr TitleBlock PrintTitleDecimalSubtractionWritten{
    .name = "PrintTitleDecimalSubtractionWritten", .title = "小数のひき算", .instruction = "◇筆算に直してひき算をしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "4"};
// One of four blocks listed in both sets 4 and 5.
inline constexpr TitleBlock PrintTitleDecimalMultiplication{
    .name = "PrintTitleDecimalMultiplication", .title = "小数のかけ算", .instruction = "◇筆算に直してかけ算をしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "4,5"};
inline constexpr TitleBlock PrintTitleWholeDivisionRemainder{
    .name = "PrintTitleWholeDivisionRemainder", .title = "整数のわり算", .instruction = "◇わり算をして、あまりも出しましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "4"};
inline constexpr TitleBlock PrintTitleDecimalDivisionRemainder{
    .name = "PrintTitleDecimalDivisionRemainder", .title = "小数のわり算", .instruction = "◇わり算をして、あまりも出しましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "4,5"};
// The three decimal-division blocks share one title and differ in instruction and grade sets.
inline constexpr TitleBlock PrintTitleDecimalDivisionExact{
    .name = "PrintTitleDecimalDivisionExact", .title = "小数のわり算", .instruction = "◇わり切れるまでわり進めましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "4"};
// Shares its title with PrintTitleFractions and PrintTitleMixedToImproper.
inline constexpr TitleBlock PrintTitleImproperToMixed{
    .name = "PrintTitleImproperToMixed", .title = "分数", .instruction = "◇仮分数を帯分数になおしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "4"};
inline constexpr TitleBlock PrintTitleFractionComparison{
    .name = "PrintTitleFractionComparison", .title = "分数の大小", .instruction = "◇大きさをくらべて、＜，＞，＝を書く。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "4,5"};
inline constexpr TitleBlock PrintTitleDecimalDivision{
    .name = "PrintTitleDecimalDivision", .title = "小数のわり算", .instruction = "◇筆算に直してわり算をしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "4,5"};
inline constexpr TitleBlock PrintTitleMixedToImproper{
    .name = "PrintTitleMixedToImproper", .title = "分数", .instruction = "◇帯分数を仮分数になおしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "4"};
// First block of grade set 5.
inline constexpr TitleBlock PrintTitleDivisors{
    .name = "PrintTitleDivisors", .title = "約数", .instruction = "◇約数を全部書きましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "5"};
inline constexpr TitleBlock PrintTitleCommonMultiples{
    .name = "PrintTitleCommonMultiples", .title = "公倍数", .instruction = "◇公倍数を小さい順に３つ求めましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "5"};
inline constexpr TitleBlock PrintTitleGreatestCommonDivisor{
    .name = "PrintTitleGreatestCommonDivisor", .title = "最大公約数", .instruction = "◇最大公約数を求めましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "5"};
inline constexpr TitleBlock PrintTitleFractionAddition{
    .name = "PrintTitleFractionAddition", .title = "分数のたし算", .instruction = "◇分数のたし算をしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "5"};
inline constexpr TitleBlock PrintTitleFractionSubtraction{
    .name = "PrintTitleFractionSubtraction", .title = "分数のひき算", .instruction = "◇分数のひき算をしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "5"};
inline constexpr TitleBlock PrintTitleMultiples{
    .name = "PrintTitleMultiples", .title = "倍数", .instruction = "◇倍数を小さい方から４つ書きましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "5"};
// Begins its instruction with a full-width space instead of the marker, as seven other grade set 5
// blocks do; that space is part of the line printed at instructionXMm.
inline constexpr TitleBlock PrintTitleLetterExpression{
    .name = "PrintTitleLetterExpression", .title = "文字と式", .instruction = "　χにあてはまる数を求めましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "5"};
inline constexpr TitleBlock PrintTitleRateFindBox{
    .name = "PrintTitleRateFindBox", .title = "割合", .instruction = "　□にあう数を求めましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "5"};
// Shares its title with PrintTitleRateFindBox and PrintTitleRateAsDecimal.
inline constexpr TitleBlock PrintTitleRateAsPercent{
    .name = "PrintTitleRateAsPercent", .title = "割合", .instruction = "　次の割合を、百分率で表しましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "5"};
inline constexpr TitleBlock PrintTitleRateAsDecimal{
    .name = "PrintTitleRateAsDecimal", .title = "割合", .instruction = "　次の割合を、小数で表しましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "5"};
inline constexpr TitleBlock PrintTitleEvenOdd{
    .name = "PrintTitleEvenOdd", .title = "偶数、奇数", .instruction = "◇偶数には○、奇数には△をつける。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "5"};
// Title shared with three later blocks of this set: PrintTitleFractionToDecimal,
// PrintTitleCompareWithInequality and PrintTitleFractionDecimalMixed.
inline constexpr TitleBlock PrintTitleQuotientAsFraction{
    .name = "PrintTitleQuotientAsFraction", .title = "分数と小数・整数", .instruction = "　商を分数で表しましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "5"};
inline constexpr TitleBlock PrintTitleThreeFractions{
    .name = "PrintTitleThreeFractions", .title = "３つの分数の計算", .instruction = "◇分数の計算をしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "5"};
inline constexpr TitleBlock PrintTitleFractionToDecimal{
    .name = "PrintTitleFractionToDecimal", .title = "分数と小数・整数", .instruction = "　次の分数を小数で表しましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "5"};
inline constexpr TitleBlock PrintTitleReduceFraction{
    .name = "PrintTitleReduceFraction", .title = "分数の約分", .instruction = "◇約分しましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "5"};
inline constexpr TitleBlock PrintTitleCommonDenominator{
    .name = "PrintTitleCommonDenominator", .title = "分数の通分", .instruction = "◇通分しましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "5"};
inline constexpr TitleBlock PrintTitleCompareWithInequality{
    .name = "PrintTitleCompareWithInequality", .title = "分数と小数・整数", .instruction = "　数の大小を不等号で表しましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "5"};
inline constexpr TitleBlock PrintTitleFractionDecimalMixed{
    .name = "PrintTitleFractionDecimalMixed", .title = "分数と小数・整数", .instruction = "　計算をしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "5"};
inline constexpr TitleBlock PrintTitleLeastCommonMultiple{
    .name = "PrintTitleLeastCommonMultiple", .title = "最小公倍数", .instruction = "◇最小公倍数を求めましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "5"};
// Last block of grade set 5.
inline constexpr TitleBlock PrintTitleCommonDivisors{
    .name = "PrintTitleCommonDivisors", .title = "公約数", .instruction = "◇公約数を全部求めましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "5"};
// First block of grade set 6 and one of two at x 37; its instruction starts with an ordinary-width
// space, not the full-width one used in set 5.
inline constexpr TitleBlock PrintTitleTimesAndRate{
    .name = "PrintTitleTimesAndRate", .title = "倍と割合", .instruction = " □にあう数を求めましょう。",
    .instructionSizePt = 12, .instructionXMm = 37, .instructionYMm = 34, .gradeSets = "6"};
// Shares its title with PrintTitleFractionDivision and PrintTitleDivisionAsMultiplication.
inline constexpr TitleBlock PrintTitleFractionDivisionMixed{
    .name = "PrintTitleFractionDivisionMixed", .title = "分数のわり算", .instruction = "◇分数の計算をしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "6"};
inline constexpr TitleBlock PrintTitleFractionDivision{
    .name = "PrintTitleFractionDivision", .title = "分数のわり算", .instruction = "◇分数のわり算をしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "6"};
// Same title as PrintTitleRatioFindX.
inline constexpr TitleBlock PrintTitleSimplifyRatio{
    .name = "PrintTitleSimplifyRatio", .title = "比", .instruction = "◇次の比をかんたんにしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "6"};
inline constexpr TitleBlock PrintTitleRatioFindX{
    .name = "PrintTitleRatioFindX", .title = "比", .instruction = "◇χにあてはまる数を求めましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "6"};
// Same title as PrintTitleFractionMultiplication, the table's last block.
inline constexpr TitleBlock PrintTitleReciprocal{
    .name = "PrintTitleReciprocal", .title = "分数のかけ算", .instruction = "◇逆数を求めましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "6"};
// The only block with a 10 pt instruction, and the second at x 37.
inline constexpr TitleBlock PrintTitleDivisionAsMultiplication{
    .name = "PrintTitleDivisionAsMultiplication", .title = "分数のわり算", .instruction = "◇わり算を分数のかけ算に直して計算しましょう。",
    .instructionSizePt = 10, .instructionXMm = 37, .instructionYMm = 34, .gradeSets = "6"};
inline constexpr TitleBlock PrintTitleFractionMultiplication{
    .name = "PrintTitleFractionMultiplication", .title = "分数のかけ算", .instruction = "◇分数のかけ算をしましょう。",
    .instructionSizePt = 12, .instructionXMm = 38, .instructionYMm = 34, .gradeSets = "6"};
// clang-format on
}  // namespace titles

// Every title block, for lookups and checks.
const TitleBlock* const* allTitleBlocks(int* count);

}  // namespace drill
