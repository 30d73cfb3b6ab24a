#pragma once
// Where the words of the grade templates stand: the three header lines and the ten questions,
// in one column 19 mm apart on the first sheets of a band and in two columns of five on the
// second, and in one column beside the second test's boxes on the two-test sheet.

#include "wordlist/core/word_placement.h"

namespace kanji {

inline constexpr wordlist::WordPlacement kWordsLower1{
    .header = {{wordlist::kTemplateTitle, wordlist::kTemplateInstruction, {.sizePt = 14, .xMm = 15, .yMm = 34}}},
    .questionSizePt = 15, .firstColumnXMm = 19, .firstRowYMm = 48, .rowPitchMm = 19};
inline constexpr wordlist::WordPlacement kWordsLower2{
    .header = {{wordlist::kTemplateTitle, wordlist::kTemplateInstruction, {.sizePt = 15, .xMm = 15, .yMm = 36}}},
    .questionSizePt = 14, .firstColumnXMm = 19, .secondColumnXMm = 94, .firstRowYMm = 47, .rowPitchMm = 27};
inline constexpr wordlist::WordPlacement kWordsMiddle1{
    .header = {{wordlist::kTemplateTitle, wordlist::kTemplateInstruction, {.sizePt = 15, .xMm = 15, .yMm = 35}}},
    .questionSizePt = 15, .firstColumnXMm = 19, .firstRowYMm = 48, .rowPitchMm = 19};
inline constexpr wordlist::WordPlacement kWordsMiddle2{
    .header = {{wordlist::kTemplateTitle, wordlist::kTemplateInstruction, {.sizePt = 15, .xMm = 15, .yMm = 36}}},
    .questionSizePt = 14, .firstColumnXMm = 19, .secondColumnXMm = 94, .firstRowYMm = 47, .rowPitchMm = 26};
inline constexpr wordlist::WordPlacement kWordsUpper1{
    .header = {{wordlist::kTemplateTitle, wordlist::kTemplateInstruction, {.sizePt = 15, .xMm = 15, .yMm = 35}}},
    .questionSizePt = 14, .firstColumnXMm = 19, .firstRowYMm = 48, .rowPitchMm = 19};
inline constexpr wordlist::WordPlacement kWordsUpper2{
    .header = {{wordlist::kTemplateTitle, wordlist::kTemplateInstruction, {.sizePt = 15, .xMm = 15, .yMm = 36}}},
    .questionSizePt = 14, .firstColumnXMm = 19, .secondColumnXMm = 94, .firstRowYMm = 46, .rowPitchMm = 25};
inline constexpr wordlist::WordPlacement kWordsTwoTests{
    .header = {{{.sizePt = 18, .xMm = 35, .yMm = 17}, {.sizePt = 15, .xMm = 35, .yMm = 26}, {.sizePt = 10, .xMm = 53, .yMm = 36}}},
    .questionSizePt = 14, .firstColumnXMm = 59, .firstRowYMm = 47, .rowPitchMm = 19};

}  // namespace kanji
