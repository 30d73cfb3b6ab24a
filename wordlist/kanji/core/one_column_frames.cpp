#include "wordlist/kanji/core/one_column_frames.h"

#include <vector>

#include "wordlist/core/general_frames.h"
#include "wordlist/core/sheet_drawing.h"
#include "wordlist/core/word_list.h"
#include "wordlist/core/word_placement.h"

namespace kanji {
namespace {

using wordlist::TextPlace;

struct Label {
  const char* text;
  TextPlace place;
};

struct OneColumnFrame {
  std::vector<Label> labels;  // name and score labels, in print order
  std::vector<Label> note;    // the retry note, at 9 pt
  double boxTopMm;            // row i: from boxTopMm + 19i
  double boxBottomMm;         //        to boxBottomMm + 19i
};

// Name label at x 80 reading across the cell, score label at the far end of the score field.
const OneColumnFrame kLower1{
    .labels = {{"え", {.sizePt = 12, .xMm = 80, .yMm = 17}},
               {"ま", {.sizePt = 12, .xMm = 80, .yMm = 22}},
               {"な", {.sizePt = 12, .xMm = 80, .yMm = 27}},
               {"ん", {.sizePt = 9, .xMm = 156, .yMm = 16}},
               {"て", {.sizePt = 9, .xMm = 156, .yMm = 19}}},
    .note = {{"▽もういちど", {.sizePt = 9, .xMm = 125, .yMm = 34}},
             {"れんしゅうしよう。", {.sizePt = 9, .xMm = 132, .yMm = 37}}},
    .boxTopMm = 41,
    .boxBottomMm = 58};
const OneColumnFrame kMiddle1{
    .labels = {{"え", {.sizePt = 12, .xMm = 80, .yMm = 17}},
               {"ま", {.sizePt = 12, .xMm = 80, .yMm = 22}},
               {"名", {.sizePt = 12, .xMm = 80, .yMm = 27}},
               {"ん", {.sizePt = 9, .xMm = 156, .yMm = 16}},
               {"て", {.sizePt = 9, .xMm = 156, .yMm = 19}}},
    .note = {{"▽もう一度", {.sizePt = 9, .xMm = 125, .yMm = 34}},
             {"れんしゅうしよう。", {.sizePt = 9, .xMm = 132, .yMm = 37}}},
    .boxTopMm = 42,
    .boxBottomMm = 57};
const OneColumnFrame kUpper1{
    .labels = {{"前", {.sizePt = 12, .xMm = 80, .yMm = 18}},
               {"名", {.sizePt = 12, .xMm = 80, .yMm = 26}},
               {"点", {.sizePt = 12, .xMm = 155, .yMm = 16}}},
    .note = {{"▽もう一度練習しよう。", {.sizePt = 9, .xMm = 125, .yMm = 36}}},
    .boxTopMm = 42,
    .boxBottomMm = 57};

void drawOneColumnFrame(const OneColumnFrame& frame, plat::Surface& s, double k) {
  using wordlist::printAt;
  for (const Label& label : frame.labels) printAt(s, k, label.place.sizePt, label.place.xMm, label.place.yMm, label.text);
  for (int i = 0; i < wordlist::kQuestionCount; ++i) {
    printAt(s, k, i < 8 ? 14 : 15, 13, 48 + 19 * i, wordlist::circledNumber(i + 1));
  }
  for (const Label& line : frame.note) printAt(s, k, line.place.sizePt, line.place.xMm, line.place.yMm, line.text);
  wordlist::drawHeaderBox(s, k);
  wordlist::setPen(s, 5, plat::LineStyle::Solid);
  for (int i = 0; i < wordlist::kQuestionCount; ++i) {
    wordlist::boxMm(s, k, 85, frame.boxTopMm + 19 * i, 120, frame.boxBottomMm + 19 * i);  // answer box
  }
  wordlist::setPen(s, 1, plat::LineStyle::Dotted);
  for (int i = 0; i < wordlist::kQuestionCount; ++i) {
    wordlist::boxMm(s, k, 125, frame.boxTopMm + 19 * i, 160, frame.boxBottomMm + 19 * i);  // retry box
  }
}

}  // namespace

void drawSheetLower1(plat::Surface& s, double k) { drawOneColumnFrame(kLower1, s, k); }
void drawSheetMiddle1(plat::Surface& s, double k) { drawOneColumnFrame(kMiddle1, s, k); }
void drawSheetUpper1(plat::Surface& s, double k) { drawOneColumnFrame(kUpper1, s, k); }

}  // namespace kanji
