/*
 * Maps an integer sheet type from 0 to 8 to the word placement and the frame routine that print
 * that sheet. It also maps a grade band to the routines that draw that band's practice-square,
 * reading-test and read-and-write pages. Both tables are function-local statics, built once on
 * first use and returned by reference, so callers may keep the reference for the life of the
 * program.
 */
#include "wordlist/kanji/core/kanji_sheet_pairs.h"

#include <array>
#include <stdexcept>

#include "wordlist/core/general_frames.h"
#include "wordlist/kanji/core/one_column_frames.h"
#include "wordlist/kanji/core/practice_square_pages.h"
#include "wordlist/kanji/core/read_write_pages.h"
#include "wordlist/kanji/core/reading_test_pages.h"
#include "wordlist/kanji/core/two_column_frames.h"
#include "wordlist/kanji/core/two_test_frame.h"

namespace kanji {

const KanjiSheetPair& kanjiSheetPair(int sheetType) {
  // Each entry's sheetType equals its index, so the value stored in a returned pair always matches
  // the value that was asked for.
  static const std::array<KanjiSheetPair, 9> pairs{{
      {.sheetType = 0, .words = &wordlist::kWordsGeneral1, .frame = wordlist::drawSheetGeneral1},
      {.sheetType = 1, .words = &wordlist::kWordsGeneral2, .frame = wordlist::drawSheetGeneral2},
      {.sheetType = 2, .words = &kWordsLower1, .frame = drawSheetLower1},
      {.sheetType = 3, .words = &kWordsLower2, .frame = drawSheetLower2},
      {.sheetType = 4, .words = &kWordsMiddle1, .frame = drawSheetMiddle1},
      {.sheetType = 5, .words = &kWordsMiddle2, .frame = drawSheetMiddle2},
      {.sheetType = 6, .words = &kWordsUpper1, .frame = drawSheetUpper1},
      {.sheetType = 7, .words = &kWordsUpper2, .frame = drawSheetUpper2},
      {.sheetType = 8, .words = &kWordsTwoTests, .frame = drawSheetTwoTests},
  }};
  // The int cast keeps the comparison signed. A type of -1 or 9 throws std::out_of_range before
  // the array is touched.
  if (sheetType < 0 || sheetType >= static_cast<int>(pairs.size())) throw std::out_of_range("no such kanji sheet type");
  // The check above makes sheetType non-negative here, so the cast to size_t cannot wrap.
  return pairs[static_cast<size_t>(sheetType)];
}

// Each band has its own static, so every call for the same band returns the same object.
const KanjiBandPages& kanjiBandPages(KanjiGradeBand band) {
  static const KanjiBandPages lower{.band = KanjiGradeBand::Lower,
                                    .practiceSquares = drawPracticeSquaresLower,
                                    .readingTest = drawReadingTestLower,
                                    .readWritePractice = drawReadWritePracticeLower};
  static const KanjiBandPages middle{.band = KanjiGradeBand::Middle,
                                     .practiceSquares = drawPracticeSquaresMiddle,
                                     .readingTest = drawReadingTestMiddle,
                                     .readWritePractice = drawReadWritePracticeMiddle};
  static const KanjiBandPages upper{.band = KanjiGradeBand::Upper,
                                    .practiceSquares = drawPracticeSquaresUpper,
                                    .readingTest = drawReadingTestUpper,
                                    .readWritePractice = drawReadWritePracticeUpper};
  // Upper breaks out of the switch, so it and any value outside the enum both get the upper band's
  // pages.
  switch (band) {
    case KanjiGradeBand::Lower: return lower;
    case KanjiGradeBand::Middle: return middle;
    case KanjiGradeBand::Upper: break;
  }
  return upper;
}

}  // namespace kanji
