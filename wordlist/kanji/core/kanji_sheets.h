#pragma once
// The kanji printer's choices: the nine sheet types of its list, the grade band that picks
// the variant of every extra page, and what is printed of the answers.

#include <array>

namespace kanji {

enum class KanjiGradeBand { Lower, Middle, Upper };

enum class KanjiAnswerMode {
  None,         // "印刷しない(&N)"
  Answers,      // "印刷する(&Y)": how depends on the sheet type
  ReadingTest,  // a reading-test page
  ReadWrite,    // a read-and-write practice page
};

struct KanjiSheetTypeRow {
  int index;
  const char* caption;
  KanjiGradeBand band;
};

inline constexpr std::array<KanjiSheetTypeRow, 9> kKanjiSheetTypes{{
    {.index = 0, .caption = "一般用紙１（別紙に解答）", .band = KanjiGradeBand::Upper},
    {.index = 1, .caption = "一般用紙２（用紙左端に解答）", .band = KanjiGradeBand::Upper},
    {.index = 2, .caption = "低学年用紙１", .band = KanjiGradeBand::Lower},
    {.index = 3, .caption = "低学年用紙２", .band = KanjiGradeBand::Lower},
    {.index = 4, .caption = "中学年用紙１", .band = KanjiGradeBand::Middle},
    {.index = 5, .caption = "中学年用紙２", .band = KanjiGradeBand::Middle},
    {.index = 6, .caption = "高学年用紙１", .band = KanjiGradeBand::Upper},
    {.index = 7, .caption = "高学年用紙２", .band = KanjiGradeBand::Upper},
    {.index = 8, .caption = "高学年用紙３（１枚で２回テスト）", .band = KanjiGradeBand::Upper},
}};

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
