#pragma once
// Where a recorded text ends to the eye, for tests of lines that must keep inside an edge.

#include <string>

#include "platform/print/recorded_op.h"

namespace plat::testkit {

// The text without the ASCII and full-width blanks at its end.
std::string withoutTrailingBlanks(std::string text);

// The x in mm where the text's last visible character ends: at the stretch it was printed
// with, or at another one (100: the face's own width).
double visibleEndMm(const RecordedOp& text);
double visibleEndMm(const RecordedOp& text, int stretchPercent);

}  // namespace plat::testkit
