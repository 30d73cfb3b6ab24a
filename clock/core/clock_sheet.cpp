/*
 * Lays out and prints the clock worksheet from fixed B5 tables: millimetres for the title, name
 * box, numbers and answer boxes, and twips per unit of clock scale for the six faces, all grown by
 * the paper's factor k. drawClockSheet draws the page parts through a SheetPage, then switches the
 * surface to twips for the faces. drawClockAnswers writes only the answer texts. printClockSheet
 * chains the two into one or two pages, and drawClockPreview draws a single face at the preview
 * scale.
 */
#include "clock/core/clock_sheet.h"

#include <cmath>
#include <string_view>

#include "platform/print/sheet_page.h"
#include "platform/print/sheet_start.h"

namespace clocks {
namespace {

// Everything below is for B5 and multiplied by the paper's factor k.
constexpr plat::TextPlace kTitle{.sizePt = 19, .xMm = 18, .yMm = 16};
constexpr plat::TextPlace kQuestion{.sizePt = 15, .xMm = 18, .yMm = 26};
constexpr plat::TextPlace kNameWord{.sizePt = 13, .xMm = 92, .yMm = 16};
// Sits at 9 mm, above the score line at 13 mm and the box top at 14 mm.
constexpr plat::TextPlace kScoreWord{.sizePt = 11, .xMm = 152, .yMm = 9};

struct SheetLine {
  double x1Mm, y1Mm, x2Mm, y2Mm;
  int widthDots;  // device dots, not scaled
};

// The name box (its title part left of the divider, the name right of it) and the score line
// just above its top edge.
constexpr SheetLine kNameBoxLines[] = {
    {.x1Mm = 15, .y1Mm = 14, .x2Mm = 160, .y2Mm = 14, .widthDots = 6},   // top
    {.x1Mm = 15, .y1Mm = 14, .x2Mm = 15, .y2Mm = 34, .widthDots = 6},    // left
    {.x1Mm = 160, .y1Mm = 14, .x2Mm = 160, .y2Mm = 34, .widthDots = 6},  // right
    {.x1Mm = 15, .y1Mm = 34, .x2Mm = 160, .y2Mm = 34, .widthDots = 6},   // bottom
    {.x1Mm = 90, .y1Mm = 14, .x2Mm = 90, .y2Mm = 34, .widthDots = 3},    // divider
    {.x1Mm = 135, .y1Mm = 13, .x2Mm = 160, .y2Mm = 13, .widthDots = 3},  // score line
};

constexpr double kNumberPoints = 15;
constexpr double kUnitWordPoints = 13;
// The unit words at their size would run past the right edge of their answer box (through the
// minute word); they end this far inside it instead, condensed just enough.
constexpr double kUnitWordsInsetMm = 1;
constexpr double kAnswerPoints = 15;
constexpr int kAnswerBoxWidthDots = 5;

// What belongs to clock n on the sheet besides its face.
struct ClockPlace {
  std::string_view number;
  double numberXMm, numberYMm;
  double unitWordsXMm, unitWordsYMm;
  double boxLeftMm, boxTopMm, boxRightMm, boxBottomMm;
  // Both answers share one baseline 2.5 mm below the box top (95.5 against 93). They start 6 mm
  // and 28 mm right of the box's left edge.
  double hourAnswerXMm, minuteAnswerXMm, answerYMm;
};

// Row n − 1 belongs to clock n and must agree with clockRow and clockColumn. Odd clocks are on the
// left (x 20 to 74) and even clocks on the right (x 97 to 151), with each row about 67 mm below
// the last.
constexpr ClockPlace kClockPlaces[kClockCount] = {
    {.number = "①",
     .numberXMm = 20,
     .numberYMm = 40,
     .unitWordsXMm = 40,
     .unitWordsYMm = 96,
     .boxLeftMm = 24,
     .boxTopMm = 93,
     .boxRightMm = 74,
     .boxBottomMm = 102,
     .hourAnswerXMm = 30,
     .minuteAnswerXMm = 52,
     .answerYMm = 95.5},
    {.number = "②",
     .numberXMm = 97,
     .numberYMm = 40,
     .unitWordsXMm = 117,
     .unitWordsYMm = 96,
     .boxLeftMm = 101,
     .boxTopMm = 93,
     .boxRightMm = 151,
     .boxBottomMm = 102,
     .hourAnswerXMm = 107,
     .minuteAnswerXMm = 129,
     .answerYMm = 95.5},
    {.number = "③",
     .numberXMm = 20,
     .numberYMm = 107,
     .unitWordsXMm = 40,
     .unitWordsYMm = 163,
     .boxLeftMm = 24,
     .boxTopMm = 160,
     .boxRightMm = 74,
     .boxBottomMm = 169,
     .hourAnswerXMm = 30,
     .minuteAnswerXMm = 52,
     .answerYMm = 162.5},
    {.number = "④",
     .numberXMm = 97,
     .numberYMm = 107,
     .unitWordsXMm = 117,
     .unitWordsYMm = 163,
     .boxLeftMm = 101,
     .boxTopMm = 160,
     .boxRightMm = 151,
     .boxBottomMm = 169,
     .hourAnswerXMm = 107,
     .minuteAnswerXMm = 129,
     .answerYMm = 162.5},
    {.number = "⑤",
     .numberXMm = 20,
     .numberYMm = 173,
     .unitWordsXMm = 40,
     .unitWordsYMm = 230,
     .boxLeftMm = 24,
     .boxTopMm = 227,
     .boxRightMm = 74,
     .boxBottomMm = 236,
     .hourAnswerXMm = 30,
     .minuteAnswerXMm = 52,
     .answerYMm = 229.5},
    {.number = "⑥",
     .numberXMm = 97,
     .numberYMm = 173,
     .unitWordsXMm = 117,
     .unitWordsYMm = 230,
     .boxLeftMm = 101,
     .boxTopMm = 227,
     .boxRightMm = 151,
     .boxBottomMm = 236,
     .hourAnswerXMm = 107,
     .minuteAnswerXMm = 129,
     .answerYMm = 229.5},
};

// Where the faces stand, in twips per unit of the clock scale.
constexpr double kFaceLeftTwips = 1000;
// Clock n's face corner is (1000 + 3100 × column, 1650 + 2700 × row) × p twips. At B5's p = 1.4,
// clock 1 is at (1400, 2310) and clock 4 at (5740, 6090).
constexpr double kFaceColumnStepTwips = 3100;
constexpr double kFaceTopTwips = 1650;
constexpr double kFaceRowStepTwips = 2700;

// In a preview picture, per unit of the clock scale: the top clocks stand a little lower.
constexpr double kPreviewFaceLeftTwips = 150;
// Only the row moves a preview face. Row 0 (clocks 1 and 2) gets 55 × p and the other rows 50 × p;
// at p = 0.765625 that is about 42 and 38 twips.
constexpr double kPreviewFaceTopRow0Twips = 55;
constexpr double kPreviewFaceTopTwips = 50;

// Shared by the name box lines and the answer box outlines.
const plat::Rgb kLineColour = plat::paletteColour(0);

void drawTitle(const plat::SheetPage& page, const GradeWordSet& words) {
  page.text(kTitle, words.title);
  page.text(kQuestion, words.question);
}

void drawNameBox(const plat::SheetPage& page, const GradeWordSet& words) {
  page.text(kNameWord, words.nameWord);
  // Each line sets its own width before it is drawn, because the divider and score line are 3 dots
  // wide and the frame is 6.
  for (const SheetLine& line : kNameBoxLines) {
    page.setLineWidth(line.widthDots);
    page.line(line.x1Mm, line.y1Mm, line.x2Mm, line.y2Mm, kLineColour);
  }
  page.text(kScoreWord, words.scoreWord);
}

void drawNumbers(const plat::SheetPage& page) {
  page.setFontSize(kNumberPoints);
  // The size is set once, and the six numbers follow in table order.
  for (const ClockPlace& place : kClockPlaces) page.text(place.numberXMm, place.numberYMm, place.number);
}

void drawAnswerBoxes(const plat::SheetPage& page, const GradeWordSet& words) {
  page.setFontSize(kUnitWordPoints);
  // For clock 1 the unit words start at 40 mm and must end by 73 mm, 1 mm inside the box's right
  // edge at 74.
  for (const ClockPlace& place : kClockPlaces)
    page.textWithin(place.unitWordsXMm, place.unitWordsYMm, words.unitWords, place.boxRightMm - kUnitWordsInsetMm);
  page.setLineWidth(kAnswerBoxWidthDots);
  for (const ClockPlace& place : kClockPlaces)
    page.boxAsLines(place.boxLeftMm, place.boxTopMm, place.boxRightMm, place.boxBottomMm, kLineColour);
}

}  // namespace

// Rounds down: p = 1.4 gives 11 points (from 11.2), and the preview's 0.765625 gives 6 (from
// 6.125).
int numeralPoints(double scale) { return static_cast<int>(std::floor(8 * scale)); }

double sheetFaceLeftTwips(int clockNumber, double scale) {
  return (kFaceLeftTwips + kFaceColumnStepTwips * clockColumn(clockNumber)) * scale;
}

double sheetFaceTopTwips(int clockNumber, double scale) {
  return (kFaceTopTwips + kFaceRowStepTwips * clockRow(clockNumber)) * scale;
}

void drawClockSheet(plat::Surface& surface, const ClockSheet& sheet) {
  const double k = plat::paperFactor(sheet.paper);
  const plat::SheetPage page(surface, k);
  const GradeWordSet& words = gradeWords(sheet.grade);
  // The millimetre parts come first, since every coordinate in the tables above assumes the unit
  // that startSheet sets here.
  page.startSheet({.unit = plat::ScaleMode::Millimetres, .lineStyle = plat::LineStyle::Solid});
  drawTitle(page, words);
  drawNameBox(page, words);
  drawNumbers(page);
  drawAnswerBoxes(page, words);

  // From here on coordinates are twips. The numeral size is set once for all six faces, because
  // drawClockFace prints in the surface's current font.
  surface.setScaleMode(plat::ScaleMode::Twips);
  // Grows the faces with the paper, just as k grows the millimetre parts.
  const double p = kSheetClockScaleB5 * k;
  surface.setFontSize(numeralPoints(p));
  for (int n = 1; n <= kClockCount; ++n) {
    const ClockTime& time = sheet.problems.time(n);
    drawClockFace(surface, {.leftTwips = sheetFaceLeftTwips(n, p),
                            .topTwips = sheetFaceTopTwips(n, p),
                            .hour = time.hour,
                            .minute = time.minute,
                            .scale = p,
                            .hands = sheet.hands});
  }
}

void drawClockAnswers(plat::Surface& surface, const ClockSheet& sheet) {
  const plat::SheetPage page(surface, plat::paperFactor(sheet.paper));
  // Starts in millimetres again, which undoes the twips that the previous drawClockSheet left
  // behind. For clocks without hands the texts written are single blanks.
  page.startSheet({.unit = plat::ScaleMode::Millimetres, .fontSizePt = kAnswerPoints});
  for (int n = 1; n <= kClockCount; ++n) {
    const ClockPlace& place = kClockPlaces[n - 1];
    const ClockAnswer& answer = sheet.problems.answer(n);
    page.text(place.hourAnswerXMm, place.answerYMm, answer.hour);
    page.text(place.minuteAnswerXMm, place.answerYMm, answer.minute);
  }
}

// With the answer page, the second page gets the answers and then the whole sheet drawn over them,
// so both pages show the same faces and boxes.
void printClockSheet(plat::Printer& printer, const ClockSheet& sheet) {
  drawClockSheet(printer, sheet);
  if (sheet.answerPage == AnswerPage::Omitted) return;
  printer.newPage();
  drawClockAnswers(printer, sheet);
  drawClockSheet(printer, sheet);
}

// Only the clock's row changes the picture, so clocks 1 and 2 give identical pictures for the same
// time. Hour 0 is passed as 12, which puts the hour hand at the same place.
void drawClockPreview(plat::Surface& surface, int clockNumber, ClockTime time, Hands hands) {
  const double p = kPreviewClockScale;
  plat::startSheet(surface, {.unit = plat::ScaleMode::Twips,
                             .font = plat::FontSpec{.name = kPreviewFace, .size = static_cast<double>(numeralPoints(p)),
                                                    .bold = true}});
  drawClockFace(surface,
                {.leftTwips = kPreviewFaceLeftTwips * p,
                 .topTwips = (clockRow(clockNumber) == 0 ? kPreviewFaceTopRow0Twips : kPreviewFaceTopTwips) * p,
                 .hour = time.hour == 0 ? 12 : time.hour,
                 .minute = time.minute,
                 .scale = p,
                 .hands = hands});
}

}  // namespace clocks
