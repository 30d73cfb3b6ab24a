#pragma once
// Checks of kanji pages read back from the recorder as a reader of the printed page sees
// them: which texts stand where, which boxes a header is divided into, and the strips of
// writing squares as outlines with the widths of the squares between their dividers.

#include <string>
#include <vector>

#include "platform/print/recorder.h"

namespace kanji::checks {

struct ExpectedText {
  std::string text;
  double xMm, yMm, sizePt;  // on B5; the checks scale them
};

// The page's texts are exactly these (in any order), each at its place and size times k.
void expectTextsAt(const std::vector<plat::RecordedOp>& texts, const std::vector<ExpectedText>& expected, double k,
                   const std::string& where);

// The parts one after the other.
std::vector<ExpectedText> joined(std::vector<std::vector<ExpectedText>> parts);

// Circled numbers first … first + count − 1 at x, at the rows given, at 14 pt with ⑨ and ⑩ at
// 15 (or all at 15).
std::vector<ExpectedText> numbersAt(int first, double xMm, const std::vector<double>& rowsYMm, bool allFifteen = false);

// A header box from (15, 15) to (160, 33), edges at width 6, divided at each x of `dividers`
// (x, width in dots): the page's solid lines are exactly these.
struct Divider {
  double xMm;
  int widthDots;
};
void expectHeaderBox(const std::vector<plat::RecordedOp>& lines, const std::vector<Divider>& dividers, double k,
                     const std::string& where);

// A strip of squares as printed: its dotted outline and the widths of its squares from the
// dotted dividers that stand inside it.
struct Strip {
  double x1Mm, topMm, x2Mm, bottomMm;
  std::vector<double> squareWidthsMm;
};
// The page's dotted boxes as strips, top down. Fails when a dotted line stands in no strip or
// a dotted line or box is not black or not 1 dot wide.
std::vector<Strip> stripsOf(const plat::Recording& recording);

// `count` strips of squares of these widths, from x1 to x2, their tops `firstTopMm` +
// `pitchMm` × i and `heightMm` high; all times k.
struct ExpectedStrips {
  double x1Mm, x2Mm;
  std::vector<double> squareWidthsMm;
  double firstTopMm, pitchMm, heightMm;
  int count;
};
void expectStrips(const std::vector<Strip>& strips, const ExpectedStrips& expected, double k, const std::string& where);

// Widths repeated: `count` squares of `widthMm`, after the squares given first.
std::vector<double> squares(int count, double widthMm, std::vector<double> first = {});

}  // namespace kanji::checks
