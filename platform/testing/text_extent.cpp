/*
 * Finds where a recorded text visibly ends: its start plus the advance of its text with trailing
 * blanks cut off.
 */
#include "platform/testing/text_extent.h"

#include "platform/print/fonts.h"

namespace plat::testkit {

std::string withoutTrailingBlanks(std::string text) {
  for (;;) {
    if (text.ends_with(' ')) {
      text.pop_back();
    } else if (text.ends_with("\u3000")) {
      // U+3000 takes three bytes in UTF-8, so the full-width blank is dropped as one unit.
      text.resize(text.size() - 3);
    } else {
      return text;
    }
  }
}

double visibleEndMm(const RecordedOp& text) { return visibleEndMm(text, text.font.stretchPercent); }

double visibleEndMm(const RecordedOp& text, int stretchPercent) {
  FontSpec font = text.font;
  font.stretchPercent = stretchPercent;
  return text.x1 + TextMetrics::advanceMm(font, withoutTrailingBlanks(text.text));
}

}  // namespace plat::testkit
