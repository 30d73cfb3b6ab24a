#pragma once
// The easy-print printer's choices: its two sheets, the general templates of the word-list
// library, and how their answers print.

#include <array>

#include "wordlist/core/general_frames.h"
#include "wordlist/core/sheet_jobs.h"
#include "wordlist/core/word_placement.h"

namespace easyprint {

enum class EasySheet {
  AnswersOnSecondSheet,  // the sheet, then the same sheet again with the answers in its boxes
  AnswerStrip,           // the answers in a strip below a cut line at the foot of the sheet
};

// Whether the answers print, and in which colour.
enum class EasyAnswers { None, Black, Red };

struct EasySheetRow {
  EasySheet sheet;
  const char* caption;  // of the sheet list `youshi`
  const wordlist::WordPlacement* words;
  wordlist::FrameRoutine frame;
  wordlist::AnswerPlace answers;  // a second job or the strip at the foot
};

// In the order of the sheet list.
inline constexpr std::array<EasySheetRow, 2> kEasySheets{{
    {.sheet = EasySheet::AnswersOnSecondSheet,
     .caption = "用紙１　（別紙に解答を印刷）",
     .words = &wordlist::kWordsGeneral1,
     .frame = wordlist::drawSheetGeneral1,
     .answers = wordlist::AnswerPlace::SecondJob},
    {.sheet = EasySheet::AnswerStrip,
     .caption = "用紙２　（用紙左端に解答を印刷）",
     .words = &wordlist::kWordsGeneral2,
     .frame = wordlist::drawSheetGeneral2,
     .answers = wordlist::AnswerPlace::BottomStrip},
}};

const EasySheetRow& easySheetRow(EasySheet sheet);

}  // namespace easyprint
