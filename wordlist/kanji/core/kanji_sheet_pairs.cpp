#include "wordlist/kanji/core/kanji_sheet_pairs.h"

#include <array>
#include <stdexcept>

#include "wordlist/core/general_frames.h"
#include "wordlist/kanji/core/one_column_frames.h"

namespace kanji {

const KanjiSheetPair& kanjiSheetPair(int sheetType) {
  // The two-column frames (types 3, 5, 7) and the two-test frame (type 8) are yet to come.
  static const std::array<KanjiSheetPair, 9> pairs{{
      {.sheetType = 0, .words = &wordlist::kWordsGeneral1, .frame = wordlist::drawSheetGeneral1},
      {.sheetType = 1, .words = &wordlist::kWordsGeneral2, .frame = wordlist::drawSheetGeneral2},
      {.sheetType = 2, .words = &kWordsLower1, .frame = drawSheetLower1},
      {.sheetType = 3, .words = &kWordsLower2, .frame = nullptr},
      {.sheetType = 4, .words = &kWordsMiddle1, .frame = drawSheetMiddle1},
      {.sheetType = 5, .words = &kWordsMiddle2, .frame = nullptr},
      {.sheetType = 6, .words = &kWordsUpper1, .frame = drawSheetUpper1},
      {.sheetType = 7, .words = &kWordsUpper2, .frame = nullptr},
      {.sheetType = 8, .words = &kWordsTwoTests, .frame = nullptr},
  }};
  if (sheetType < 0 || sheetType >= static_cast<int>(pairs.size())) throw std::out_of_range("no such kanji sheet type");
  return pairs[static_cast<size_t>(sheetType)];
}

}  // namespace kanji
