#pragma once
// The two English worksheets, each printed by a words routine (what comes from the working
// copy) and then a frame routine (everything else) on the same page, laid out for B5 and
// drawn at the paper factor of the page.
//
// Sheet 1: ten questions in two columns of five rows 25 mm apart, each with its number and a
// four-line ruling; at the foot two practice rulings, or the answers. Sheet 2: ten questions
// in one column of rows 19 mm apart, each with a solid writing line and a dotted line to its
// right; the answers may stand at the right above the dotted lines.

#include "wordlist/core/sheet_drawing.h"
#include "wordlist/core/sheet_lines.h"
#include "wordlist/core/word_placement.h"
#include "wordlist/english/core/english_choices.h"

namespace english {

// Lines 1 to 13: the header lines and the questions, row by row, odd numbers left.
void printEnglishWordsSheet1(const plat::SheetPage& page, wordlist::SheetLines& lines);
// Lines 1 to 23: as printEnglishWordsSheet1, then the ten answers at the foot, two a row.
void printEnglishWordsSheet1Answers(const plat::SheetPage& page, wordlist::SheetLines& lines);
// The header, numbers, question rulings, "◆練習をしましょう。" and two practice rulings.
void drawEnglishSheet1(const plat::SheetPage& page, EnglishNameLabel name);
// As drawEnglishSheet1 with "◆答え合わせをしましょう。" lower down and no practice rulings.
void drawEnglishSheet1Answers(const plat::SheetPage& page, EnglishNameLabel name);

// Lines 1 to 13: the header lines and one question a row.
void printEnglishWordsSheet2(const plat::SheetPage& page, wordlist::SheetLines& lines);
// Lines 1 to 23: the header lines, "◆答え合わせをしましょう。", the questions and each answer at
// the right of its row.
void printEnglishWordsSheet2Answers(const plat::SheetPage& page, wordlist::SheetLines& lines);
// The header, numbers and each row's solid and dotted lines.
void drawEnglishSheet2(const plat::SheetPage& page, EnglishNameLabel name);
// As drawEnglishSheet2, the dotted lines shortened to underline the answers.
void drawEnglishSheet2Answers(const plat::SheetPage& page, EnglishNameLabel name);

// The words and frame routine of the first page.
struct EnglishSheet {
  void (*words)(const plat::SheetPage& page, wordlist::SheetLines& lines);
  void (*frame)(const plat::SheetPage& page, EnglishNameLabel name);
};

// The sheet of a type: with its answers where the answer mode puts them on it (the foot of
// sheet 1, the right of sheet 2), else without.
const EnglishSheet& englishSheet(EnglishSheetType type, EnglishAnswerMode answers);

// Where the words of the two sheets stand.
inline constexpr wordlist::WordPlacement kWordsSheet1{
    .header = {{wordlist::kTemplateTitle, wordlist::kTemplateInstruction, {.sizePt = 15, .xMm = 15, .yMm = 37}}},
    .questionSizePt = 14, .firstColumnXMm = 19, .secondColumnXMm = 94, .firstRowYMm = 47, .rowPitchMm = 25,
    .order = wordlist::QuestionOrder::AcrossRows};
inline constexpr wordlist::WordPlacement kWordsSheet2{
    .header = {{wordlist::kTemplateTitle, wordlist::kTemplateInstruction, {.sizePt = 15, .xMm = 15, .yMm = 35}}},
    .questionSizePt = 14, .firstColumnXMm = 22, .firstRowYMm = 48, .rowPitchMm = 19};

}  // namespace english
