/*
 * Builds a fraction sheet's print settings from the shared sheet defaults, then sets its footer
 * position, answer size, answer gap and answer counter start.
 */
#include "drills/framework/sheets/fraction_sheet_print.h"

namespace drill {

PrintSettings fractionSheetPrintSettings(const FractionSheetBasics& basics) {
  PrintSettings s = sheetPrintSettings({.answerCount = basics.problems,
                                        .title = basics.title,
                                        .header = boxes::PrintNameScoreBox,
                                        .layout = basics.layout,
                                        .answersPerRow = basics.answersPerRow,
                                        .guard = basics.guard});
  s.footerYMm = basics.footerYMm;
  s.answerTextSizePt = basics.answerSizePt;
  s.answerGap = basics.answerGap;
  // With 16 problems the offset is 5 × 16 = 80; because 80 divides by 4, footer rows still close
  // after every fourth answer, at 84, 88 and onward.
  s.counterOffset = kFractionBlockLines * basics.problems;
  return s;
}

}  // namespace drill
