#pragma once
// What prints each kanji sheet type: its words (the header and questions) and then its frame,
// and the pages that its grade band adds.

#include "platform/print/surface.h"
#include "wordlist/core/word_placement.h"
#include "wordlist/kanji/core/kanji_sheets.h"

namespace kanji {

using FrameRoutine = void (*)(plat::Surface& s, double k);

struct KanjiSheetPair {
  int sheetType;
  const wordlist::WordPlacement* words;
  FrameRoutine frame;
};

// By sheet type, 0 to 8.
const KanjiSheetPair& kanjiSheetPair(int sheetType);

// The extra pages of a grade band, each drawn on a page of its own.
struct KanjiBandPages {
  KanjiGradeBand band;
  FrameRoutine practiceSquares;
  FrameRoutine readingTest;
  FrameRoutine readWritePractice;
};
const KanjiBandPages& kanjiBandPages(KanjiGradeBand band);

// The words of the grade templates.
inline constexpr wordlist::WordPlacement kWordsLower1{
    .header = {{{.sizePt = 18, .xMm = 18, .yMm = 17}, {.sizePt = 15, .xMm = 18, .yMm = 26}, {.sizePt = 14, .xMm = 15, .yMm = 34}}},
    .questionSizePt = 15, .firstColumnXMm = 19, .firstRowYMm = 48, .rowPitchMm = 19};
inline constexpr wordlist::WordPlacement kWordsLower2{
    .header = {{{.sizePt = 18, .xMm = 18, .yMm = 17}, {.sizePt = 15, .xMm = 18, .yMm = 26}, {.sizePt = 15, .xMm = 15, .yMm = 36}}},
    .questionSizePt = 14, .firstColumnXMm = 19, .secondColumnXMm = 94, .firstRowYMm = 47, .rowPitchMm = 27};
inline constexpr wordlist::WordPlacement kWordsMiddle1{
    .header = {{{.sizePt = 18, .xMm = 18, .yMm = 17}, {.sizePt = 15, .xMm = 18, .yMm = 26}, {.sizePt = 15, .xMm = 15, .yMm = 35}}},
    .questionSizePt = 15, .firstColumnXMm = 19, .firstRowYMm = 48, .rowPitchMm = 19};
inline constexpr wordlist::WordPlacement kWordsMiddle2{
    .header = {{{.sizePt = 18, .xMm = 18, .yMm = 17}, {.sizePt = 15, .xMm = 18, .yMm = 26}, {.sizePt = 15, .xMm = 15, .yMm = 36}}},
    .questionSizePt = 14, .firstColumnXMm = 19, .secondColumnXMm = 94, .firstRowYMm = 47, .rowPitchMm = 26};
inline constexpr wordlist::WordPlacement kWordsUpper1{
    .header = {{{.sizePt = 18, .xMm = 18, .yMm = 17}, {.sizePt = 15, .xMm = 18, .yMm = 26}, {.sizePt = 15, .xMm = 15, .yMm = 35}}},
    .questionSizePt = 14, .firstColumnXMm = 19, .firstRowYMm = 48, .rowPitchMm = 19};
inline constexpr wordlist::WordPlacement kWordsUpper2{
    .header = {{{.sizePt = 18, .xMm = 18, .yMm = 17}, {.sizePt = 15, .xMm = 18, .yMm = 26}, {.sizePt = 15, .xMm = 15, .yMm = 36}}},
    .questionSizePt = 14, .firstColumnXMm = 19, .secondColumnXMm = 94, .firstRowYMm = 46, .rowPitchMm = 25};
inline constexpr wordlist::WordPlacement kWordsTwoTests{
    .header = {{{.sizePt = 18, .xMm = 35, .yMm = 17}, {.sizePt = 15, .xMm = 35, .yMm = 26}, {.sizePt = 10, .xMm = 53, .yMm = 36}}},
    .questionSizePt = 14, .firstColumnXMm = 59, .firstRowYMm = 47, .rowPitchMm = 19};

}  // namespace kanji
