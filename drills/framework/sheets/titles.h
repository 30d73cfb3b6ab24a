#pragma once
// The title blocks of the drill sheets: a title at 19 pt at (38, 26) and a one-line
// instruction, one block per kind of problem, in six grade sets.

namespace drill {

struct TitleBlock {
  const char* name;
  const char* title;
  const char* instruction;
  double instructionSize;  // points
  double instructionX;     // mm
  double instructionY;     // mm
  const char* gradeSets;   // the grade sets that include the block, e.g. "3,4"
};

inline constexpr double kTitleSize = 19;
inline constexpr double kTitleX = 38;
inline constexpr double kTitleY = 26;

namespace titles {
inline constexpr TitleBlock PrintTitleThreeNumbers{"PrintTitleThreeNumbers", "３つのかず", "◇けいさんをしましょう。", 16, 38, 36, "1"};
inline constexpr TitleBlock PrintTitleNumberBonds{"PrintTitleNumberBonds", "いくつといくつ", "◇いくつでしょう。", 16, 38, 36, "1"};
inline constexpr TitleBlock PrintTitleTo20Subtraction{"PrintTitleTo20Subtraction", "２０までのかず", "◇ひきざんをしましょう。", 16, 38, 36, "1"};
inline constexpr TitleBlock PrintTitleBigNumberSubtraction{"PrintTitleBigNumberSubtraction", "おおきなかず", "◇ひきざんをしましょう。", 16, 38, 36, "1"};
inline constexpr TitleBlock PrintTitleSubtraction{"PrintTitleSubtraction", "ひきざん", "◇ひきざんをしましょう。", 16, 38, 36, "1"};
inline constexpr TitleBlock PrintTitleAddition{"PrintTitleAddition", "たしざん", "◇たしざんをしましょう。", 16, 38, 36, "1"};
inline constexpr TitleBlock PrintTitleTo20Addition{"PrintTitleTo20Addition", "２０までのかず", "◇たしざんをしましょう。", 16, 38, 36, "1"};
inline constexpr TitleBlock PrintTitleBigNumberAddition{"PrintTitleBigNumberAddition", "おおきなかず", "◇たしざんをしましょう。", 16, 38, 36, "1"};
inline constexpr TitleBlock PrintTitleTo1000{"PrintTitleTo1000", "1000までの数", "◇けいさんをしましょう。", 12, 38, 34, "2"};
inline constexpr TitleBlock PrintTitleWrittenSubtraction{"PrintTitleWrittenSubtraction", "ひきざんの筆算", "◇ひっ算になおしてひき算をしましょう。", 12, 38, 34, "2"};
inline constexpr TitleBlock PrintTitleLargeSubtraction{"PrintTitleLargeSubtraction", "大きな数のひき算", "◇ひっ算になおしてひき算をしましょう。", 12, 38, 34, "2"};
inline constexpr TitleBlock PrintTitleTimesTables{"PrintTitleTimesTables", "九九", "◇九九の計算をしましょう。", 12, 38, 34, "2"};
inline constexpr TitleBlock PrintTitleWrittenAddition{"PrintTitleWrittenAddition", "たしざんの筆算", "◇ひっ算になおしてたし算をしましょう。", 12, 38, 34, "2"};
inline constexpr TitleBlock PrintTitleLargeAddition{"PrintTitleLargeAddition", "大きな数のたし算", "◇ひっ算になおしてたし算をしましょう。", 12, 38, 34, "2"};
inline constexpr TitleBlock PrintTitleTo10000{"PrintTitleTo10000", "10000までの数", "◇計算をしましょう。", 12, 38, 34, "2"};
inline constexpr TitleBlock PrintTitleTo10000Written{"PrintTitleTo10000Written", "10000までの数", "◇ひっ算になおして計算をしましょう。", 12, 38, 34, "2"};
inline constexpr TitleBlock PrintTitleDivision{"PrintTitleDivision", "わり算", "◇わり算をしましょう。", 12, 38, 34, "3"};
inline constexpr TitleBlock PrintTitleWrittenDivisionRemainder{"PrintTitleWrittenDivisionRemainder", "わり算の筆算", "◇わり算をして、あまりも出しましょう。", 12, 38, 34, "3"};
inline constexpr TitleBlock PrintTitleDivisionRemainder{"PrintTitleDivisionRemainder", "わり算", "◇わり算をして、あまりも出しましょう。", 12, 38, 34, "3"};
inline constexpr TitleBlock PrintTitleWrittenMultiplication{"PrintTitleWrittenMultiplication", "かけ算の筆算", "◇筆算になおしてかけ算をしましょう。", 12, 38, 34, "3"};
inline constexpr TitleBlock PrintTitleMultiplication{"PrintTitleMultiplication", "かけ算", "◇かけ算をしましょう。", 12, 38, 34, "3"};
inline constexpr TitleBlock PrintTitleWrittenDivision{"PrintTitleWrittenDivision", "わり算の筆算", "◇筆算になおしてわり算をしましょう。", 12, 38, 34, "3"};
inline constexpr TitleBlock PrintTitleTwoDigitMultiplication{"PrintTitleTwoDigitMultiplication", "２けたのかけ算", "◇かけ算をしましょう。", 12, 38, 34, "3"};
inline constexpr TitleBlock PrintTitleTwoDigitMultiplicationWritten{"PrintTitleTwoDigitMultiplicationWritten", "２けたのかけ算", "◇ひっ算になおしてかけ算をしましょう。", 12, 38, 34, "3"};
inline constexpr TitleBlock PrintTitleLargeNumbersMental{"PrintTitleLargeNumbersMental", "大きな数", "◇あん算でしましょう。", 12, 38, 34, "3"};
inline constexpr TitleBlock PrintTitleExpressionFindBox{"PrintTitleExpressionFindBox", "式と計算", "□にあてはまる数を求めましょう。", 12, 38, 34, "4"};
inline constexpr TitleBlock PrintTitleWholeDivisionWritten{"PrintTitleWholeDivisionWritten", "整数のわり算", "◇筆算に直してわり算をしましょう。", 12, 38, 34, "4"};
inline constexpr TitleBlock PrintTitleFractions{"PrintTitleFractions", "分数", "◇分数の計算をしましょう。", 12, 38, 34, "3,4"};
inline constexpr TitleBlock PrintTitleLargeNumbersWritten{"PrintTitleLargeNumbersWritten", "大きな数", "◇筆算に直して計算をしましょう。", 12, 38, 34, "4"};
inline constexpr TitleBlock PrintTitleWholeMultiplication{"PrintTitleWholeMultiplication", "整数のかけ算", "◇筆算に直してかけ算をしましょう。", 12, 38, 34, "4"};
inline constexpr TitleBlock PrintTitleDecimalAddition{"PrintTitleDecimalAddition", "小数のたし算", "◇たし算をしましょう。", 12, 38, 34, "3,4"};
inline constexpr TitleBlock PrintTitleLargeNumbers{"PrintTitleLargeNumbers", "大きな数", "◇大きな数の計算をしましょう。", 12, 38, 34, "3,4"};
inline constexpr TitleBlock PrintTitleWholeDivision{"PrintTitleWholeDivision", "整数のわり算", "◇わり算をしましょう。", 12, 38, 34, "4"};
inline constexpr TitleBlock PrintTitleDecimalAdditionWritten{"PrintTitleDecimalAdditionWritten", "小数のたし算", "◇筆算に直してたし算をしましょう。", 12, 38, 34, "4"};
inline constexpr TitleBlock PrintTitleDecimalSubtraction{"PrintTitleDecimalSubtraction", "小数のひき算", "◇ひき算をしましょう。", 12, 38, 34, "3,4"};
inline constexpr TitleBlock PrintTitleOrderOfOperations{"PrintTitleOrderOfOperations", "式と計算", "◇計算の順番に気をつけましょう。", 12, 38, 34, "4"};
inline constexpr TitleBlock PrintTitleDecimalSubtractionWritten{"PrintTitleDecimalSubtractionWritten", "小数のひき算", "◇筆算に直してひき算をしましょう。", 12, 38, 34, "4"};
inline constexpr TitleBlock PrintTitleDecimalMultiplication{"PrintTitleDecimalMultiplication", "小数のかけ算", "◇筆算に直してかけ算をしましょう。", 12, 38, 34, "4,5"};
inline constexpr TitleBlock PrintTitleWholeDivisionRemainder{"PrintTitleWholeDivisionRemainder", "整数のわり算", "◇わり算をして、あまりも出しましょう。", 12, 38, 34, "4"};
inline constexpr TitleBlock PrintTitleDecimalDivisionRemainder{"PrintTitleDecimalDivisionRemainder", "小数のわり算", "◇わり算をして、あまりも出しましょう。", 12, 38, 34, "4,5"};
inline constexpr TitleBlock PrintTitleDecimalDivisionExact{"PrintTitleDecimalDivisionExact", "小数のわり算", "◇わり切れるまでわり進めましょう。", 12, 38, 34, "4"};
inline constexpr TitleBlock PrintTitleImproperToMixed{"PrintTitleImproperToMixed", "分数", "◇仮分数を帯分数になおしましょう。", 12, 38, 34, "4"};
inline constexpr TitleBlock PrintTitleFractionComparison{"PrintTitleFractionComparison", "分数の大小", "◇大きさをくらべて、＜，＞，＝を書く。", 12, 38, 34, "4,5"};
inline constexpr TitleBlock PrintTitleDecimalDivision{"PrintTitleDecimalDivision", "小数のわり算", "◇筆算に直してわり算をしましょう。", 12, 38, 34, "4,5"};
inline constexpr TitleBlock PrintTitleMixedToImproper{"PrintTitleMixedToImproper", "分数", "◇帯分数を仮分数になおしましょう。", 12, 38, 34, "4"};
inline constexpr TitleBlock PrintTitleDivisors{"PrintTitleDivisors", "約数", "◇約数を全部書きましょう。", 12, 38, 34, "5"};
inline constexpr TitleBlock PrintTitleCommonMultiples{"PrintTitleCommonMultiples", "公倍数", "◇公倍数を小さい順に３つ求めましょう。", 12, 38, 34, "5"};
inline constexpr TitleBlock PrintTitleGreatestCommonDivisor{"PrintTitleGreatestCommonDivisor", "最大公約数", "◇最大公約数を求めましょう。", 12, 38, 34, "5"};
inline constexpr TitleBlock PrintTitleFractionAddition{"PrintTitleFractionAddition", "分数のたし算", "◇分数のたし算をしましょう。", 12, 38, 34, "5"};
inline constexpr TitleBlock PrintTitleFractionSubtraction{"PrintTitleFractionSubtraction", "分数のひき算", "◇分数のひき算をしましょう。", 12, 38, 34, "5"};
inline constexpr TitleBlock PrintTitleMultiples{"PrintTitleMultiples", "倍数", "◇倍数を小さい方から４つ書きましょう。", 12, 38, 34, "5"};
inline constexpr TitleBlock PrintTitleLetterExpression{"PrintTitleLetterExpression", "文字と式", "　χにあてはまる数を求めましょう。", 12, 38, 34, "5"};
inline constexpr TitleBlock PrintTitleRateFindBox{"PrintTitleRateFindBox", "割合", "　□にあう数を求めましょう。", 12, 38, 34, "5"};
inline constexpr TitleBlock PrintTitleRateAsPercent{"PrintTitleRateAsPercent", "割合", "　次の割合を、百分率で表しましょう。", 12, 38, 34, "5"};
inline constexpr TitleBlock PrintTitleRateAsDecimal{"PrintTitleRateAsDecimal", "割合", "　次の割合を、小数で表しましょう。", 12, 38, 34, "5"};
inline constexpr TitleBlock PrintTitleEvenOdd{"PrintTitleEvenOdd", "偶数、奇数", "◇偶数には○、奇数には△をつける。", 12, 38, 34, "5"};
inline constexpr TitleBlock PrintTitleQuotientAsFraction{"PrintTitleQuotientAsFraction", "分数と小数・整数", "　商を分数で表しましょう。", 12, 38, 34, "5"};
inline constexpr TitleBlock PrintTitleThreeFractions{"PrintTitleThreeFractions", "３つの分数の計算", "◇分数の計算をしましょう。", 12, 38, 34, "5"};
inline constexpr TitleBlock PrintTitleFractionToDecimal{"PrintTitleFractionToDecimal", "分数と小数・整数", "　次の分数を小数で表しましょう。", 12, 38, 34, "5"};
inline constexpr TitleBlock PrintTitleReduceFraction{"PrintTitleReduceFraction", "分数の約分", "◇約分しましょう。", 12, 38, 34, "5"};
inline constexpr TitleBlock PrintTitleCommonDenominator{"PrintTitleCommonDenominator", "分数の通分", "◇通分しましょう。", 12, 38, 34, "5"};
inline constexpr TitleBlock PrintTitleCompareWithInequality{"PrintTitleCompareWithInequality", "分数と小数・整数", "　数の大小を不等号で表しましょう。", 12, 38, 34, "5"};
inline constexpr TitleBlock PrintTitleFractionDecimalMixed{"PrintTitleFractionDecimalMixed", "分数と小数・整数", "　計算をしましょう。", 12, 38, 34, "5"};
inline constexpr TitleBlock PrintTitleLeastCommonMultiple{"PrintTitleLeastCommonMultiple", "最小公倍数", "◇最小公倍数を求めましょう。", 12, 38, 34, "5"};
inline constexpr TitleBlock PrintTitleCommonDivisors{"PrintTitleCommonDivisors", "公約数", "◇公約数を全部求めましょう。", 12, 38, 34, "5"};
inline constexpr TitleBlock PrintTitleTimesAndRate{"PrintTitleTimesAndRate", "倍と割合", " □にあう数を求めましょう。", 12, 37, 34, "6"};
inline constexpr TitleBlock PrintTitleFractionDivisionMixed{"PrintTitleFractionDivisionMixed", "分数のわり算", "◇分数の計算をしましょう。", 12, 38, 34, "6"};
inline constexpr TitleBlock PrintTitleFractionDivision{"PrintTitleFractionDivision", "分数のわり算", "◇分数のわり算をしましょう。", 12, 38, 34, "6"};
inline constexpr TitleBlock PrintTitleSimplifyRatio{"PrintTitleSimplifyRatio", "比", "◇次の比をかんたんにしましょう。", 12, 38, 34, "6"};
inline constexpr TitleBlock PrintTitleRatioFindX{"PrintTitleRatioFindX", "比", "◇χにあてはまる数を求めましょう。", 12, 38, 34, "6"};
inline constexpr TitleBlock PrintTitleReciprocal{"PrintTitleReciprocal", "分数のかけ算", "◇逆数を求めましょう。", 12, 38, 34, "6"};
inline constexpr TitleBlock PrintTitleDivisionAsMultiplication{"PrintTitleDivisionAsMultiplication", "分数のわり算", "◇わり算を分数のかけ算に直して計算しましょう。", 10, 37, 34, "6"};
inline constexpr TitleBlock PrintTitleFractionMultiplication{"PrintTitleFractionMultiplication", "分数のかけ算", "◇分数のかけ算をしましょう。", 12, 38, 34, "6"};
}  // namespace titles

// Every title block, for lookups and checks.
const TitleBlock* const* allTitleBlocks(int* count);

}  // namespace drill
