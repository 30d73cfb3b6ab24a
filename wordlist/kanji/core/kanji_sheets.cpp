/*
 * Looks up the row of a kanji sheet in kKanjiSheets and the extra pages of a grade band. Each call
 * returns a reference to static data, so the caller owns nothing.
 */
#include "wordlist/kanji/core/kanji_sheets.h"

#include "platform/tables/table_lookup.h"
#include "wordlist/kanji/core/practice_square_pages.h"
#include "wordlist/kanji/core/read_write_pages.h"
#include "wordlist/kanji/core/reading_test_pages.h"

namespace kanji {

// Finds the row of kKanjiSheets whose sheet member equals sheet. Rows are in the order of the
// sheet list, not indexed by the enum.
const KanjiSheetRow& kanjiSheetRow(KanjiSheet sheet) { return plat::rowWith(kKanjiSheets, &KanjiSheetRow::sheet, sheet); }

// Builds one static set of page routines per band on first use, each pointing to that band's
// variant of the practice-square, reading-test and read-and-write pages.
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
  // Upper and any out-of-range band value share the final return of the upper band's pages.
  switch (band) {
    case KanjiGradeBand::Lower: return lower;
    case KanjiGradeBand::Middle: return middle;
    case KanjiGradeBand::Upper: break;
  }
  return upper;
}

}  // namespace kanji
