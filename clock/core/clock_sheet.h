#pragma once
// The clock sheet and its answer page as printed, and the preview picture of one clock.
// The sheet is laid out for B5 in millimetres and drawn at the paper's factor
// (platform/print/paper_scale.h); the faces are drawn in twips.

#include "clock/core/clock_face.h"
#include "clock/core/clock_options.h"
#include "clock/core/clock_times.h"
#include "platform/print/paper_scale.h"
#include "platform/print/printer.h"
#include "platform/print/surface.h"

namespace clocks {

// The clock scale p of a printed B5 sheet; other paper multiplies it by its factor.
inline constexpr double kSheetClockScaleB5 = 1.4;
// The clock scale p of the preview pictures.
inline constexpr double kPreviewClockScale = 0.765625;
// A preview picture, in twips.
inline constexpr int kPreviewWidthTwips = 1815;
inline constexpr int kPreviewHeightTwips = 1935;
// The preview pictures' font (its size follows the clock scale).
inline constexpr const char* kPreviewFace = "ＭＳ Ｐゴシック";

enum class AnswerPage { Omitted, Printed };

struct ClockSheet {
  ClockProblems problems;
  Hands hands = Hands::Drawn;  // as chosen when printing, not when the times were made
  GradeWords grade = GradeWords::None;
  plat::ScaledPaper paper = plat::ScaledPaper::B5;
  AnswerPage answerPage = AnswerPage::Omitted;
};

// The numerals' font size at clock scale p: the whole points of 8 × p.
int numeralPoints(double scale);

// The top-left corner of clock n's face on the sheet, in twips, at clock scale p.
double sheetFaceLeftTwips(int clockNumber, double scale);
double sheetFaceTopTwips(int clockNumber, double scale);

// The question sheet: title and question, name box with its score line, the numbers ① to ⑥,
// the answer boxes with their unit words, then the six faces. Leaves the surface in twips.
void drawClockSheet(plat::Surface& surface, const ClockSheet& sheet);

// The answers written into the answer boxes (the first part of the answer page), in mm.
void drawClockAnswers(plat::Surface& surface, const ClockSheet& sheet);

// One print job's pages: the sheet, and with the answer page a second page with the answers
// and the sheet again. Lines are black and solid whatever an earlier job left.
void printClockSheet(plat::Printer& printer, const ClockSheet& sheet);

// Clock n's preview picture (kPreviewWidthTwips × kPreviewHeightTwips), on a fresh surface.
void drawClockPreview(plat::Surface& surface, int clockNumber, ClockTime time, Hands hands);

}  // namespace clocks
