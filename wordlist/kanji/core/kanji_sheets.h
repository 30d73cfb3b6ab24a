#pragma once
// The kanji printer's choices: the nine sheets of its list, each a row with its caption, its
// grade band, its words and frame and where its answers go; the pages that a band adds; and
// what is printed of the answers.

#include <array>

#include "wordlist/core/general_frames.h"
#include "wordlist/core/sheet_drawing.h"
#include "wordlist/core/sheet_jobs.h"
#include "wordlist/core/word_placement.h"
#include "wordlist/kanji/core/grade_band.h"
#include "wordlist/kanji/core/kanji_words.h"
#include "wordlist/kanji/core/one_column_frames.h"
#include "wordlist/kanji/core/two_column_frames.h"
#include "wordlist/kanji/core/two_test_frame.h"

namespace kanji {

enum class KanjiSheet { General1, General2, Lower1, Lower2, Middle1, Middle2, Upper1, Upper2, TwoTests };

enum class KanjiAnswerMode {
  None,         // "印刷しない(&N)"
  Answers,      // "印刷する(&Y)": where the sheet's row puts them
  ReadingTest,  // a reading-test page
  ReadWrite,    // a read-and-write practice page
};

// What prints a sheet: its words (the header and questions), then its frame on the same page.
struct KanjiSheetRow {
  KanjiSheet sheet;
  const char* caption;  // of the sheet list `youshi`
  KanjiGradeBand band;  // picks the variant of every extra page
  const wordlist::WordPlacement* words;
  wordlist::FrameRoutine frame;
  wordlist::AnswerPlace answers;  // where "印刷する(&Y)" puts them, in red
};

// In the order of the sheet list.
inline constexpr std::array<KanjiSheetRow, 9> kKanjiSheets{{
    {.sheet = KanjiSheet::General1, .caption = "一般用紙１（別紙に解答）", .band = KanjiGradeBand::Upper,
     .words = &wordlist::kWordsGeneral1, .frame = wordlist::drawSheetGeneral1,
     .answers = wordlist::AnswerPlace::SecondJob},
    {.sheet = KanjiSheet::General2, .caption = "一般用紙２（用紙左端に解答）", .band = KanjiGradeBand::Upper,
     .words = &wordlist::kWordsGeneral2, .frame = wordlist::drawSheetGeneral2,
     .answers = wordlist::AnswerPlace::BottomStrip},
    {.sheet = KanjiSheet::Lower1, .caption = "低学年用紙１", .band = KanjiGradeBand::Lower,
     .words = &kWordsLower1, .frame = drawSheetLower1, .answers = wordlist::AnswerPlace::AnswerPage},
    {.sheet = KanjiSheet::Lower2, .caption = "低学年用紙２", .band = KanjiGradeBand::Lower,
     .words = &kWordsLower2, .frame = drawSheetLower2, .answers = wordlist::AnswerPlace::AnswerPage},
    {.sheet = KanjiSheet::Middle1, .caption = "中学年用紙１", .band = KanjiGradeBand::Middle,
     .words = &kWordsMiddle1, .frame = drawSheetMiddle1, .answers = wordlist::AnswerPlace::AnswerPage},
    {.sheet = KanjiSheet::Middle2, .caption = "中学年用紙２", .band = KanjiGradeBand::Middle,
     .words = &kWordsMiddle2, .frame = drawSheetMiddle2, .answers = wordlist::AnswerPlace::AnswerPage},
    {.sheet = KanjiSheet::Upper1, .caption = "高学年用紙１", .band = KanjiGradeBand::Upper,
     .words = &kWordsUpper1, .frame = drawSheetUpper1, .answers = wordlist::AnswerPlace::AnswerPage},
    {.sheet = KanjiSheet::Upper2, .caption = "高学年用紙２", .band = KanjiGradeBand::Upper,
     .words = &kWordsUpper2, .frame = drawSheetUpper2, .answers = wordlist::AnswerPlace::AnswerPage},
    {.sheet = KanjiSheet::TwoTests, .caption = "高学年用紙３（１枚で２回テスト）", .band = KanjiGradeBand::Upper,
     .words = &kWordsTwoTests, .frame = drawSheetTwoTests, .answers = wordlist::AnswerPlace::AnswerPage},
}};

// The row of a sheet of the list; throws std::out_of_range for a sheet that is not in it.
const KanjiSheetRow& kanjiSheetRow(KanjiSheet sheet);

// The extra pages of a grade band, each drawn on a page of its own.
struct KanjiBandPages {
  KanjiGradeBand band;
  wordlist::FrameRoutine practiceSquares;
  wordlist::FrameRoutine readingTest;
  wordlist::FrameRoutine readWritePractice;
};
const KanjiBandPages& kanjiBandPages(KanjiGradeBand band);

struct KanjiAnswerModeRow {
  KanjiAnswerMode mode;
  const char* control;
  const char* caption;
  const char* toolTip;
};

inline constexpr std::array<KanjiAnswerModeRow, 4> kKanjiAnswerModes{{
    {.mode = KanjiAnswerMode::None, .control = "Option1", .caption = "印刷しない(&N)",
     .toolTip = "答えを印刷しないときにチェックして下さい。"},
    {.mode = KanjiAnswerMode::Answers, .control = "Option2", .caption = "印刷する(&Y)",
     .toolTip = "答えを印刷するときにチェックして下さい。"},
    {.mode = KanjiAnswerMode::ReadingTest, .control = "Option3", .caption = "「漢字の読みテスト」として印刷(&R)",
     .toolTip = "「読みテスト」を印刷するときにチェックして下さい。"},
    {.mode = KanjiAnswerMode::ReadWrite, .control = "Option4", .caption = "「読み書き練習用紙」として印刷(&W)",
     .toolTip = "「読み書き練習用紙」を印刷するときにチェックして下さい。"},
}};

}  // namespace kanji
