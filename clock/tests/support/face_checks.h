#pragma once
// Reading one clock face back from a recording: its circles, numerals, ticks and hands, and
// the clock angle of a line, so that the tests compare what was drawn with the clock itself.

#include <vector>

#include "platform/print/recorder.h"

namespace clocks::checks {

struct DrawnFace {
  std::vector<plat::RecordedOp> circles;   // centred on the face's centre
  std::vector<plat::RecordedOp> numerals;  // texts inside the face
  std::vector<plat::RecordedOp> ticks;     // lines on the rim
  std::vector<plat::RecordedOp> hands;     // lines from the centre, minute hand first
};

// The operations of the face with centre (cxMm, cyMm) and radius radiusMm among `ops`.
DrawnFace drawnFace(const std::vector<plat::RecordedOp>& ops, double cxMm, double cyMm, double radiusMm);

// The direction of a line from its first to its second point, in degrees clockwise from
// 12 o'clock (y grows downwards), in [0, 360).
double clockDegrees(const plat::RecordedOp& line);
double lengthMm(const plat::RecordedOp& line);
// The smallest turn between two directions, in degrees.
double degreesApart(double a, double b);

// Where the hands of a real clock point at h:m, in degrees clockwise from 12.
double minuteHandDegrees(int minute);
double hourHandDegrees(int hour, int minute);

}  // namespace clocks::checks
