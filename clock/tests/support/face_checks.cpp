/*
 * Sorts recorded drawing operations by where they lie against one face's centre and radius, and
 * turns lines and clock times into degrees clockwise from 12, so tests can compare drawn hands
 * with the times made.
 */
#include "clock/tests/support/face_checks.h"

#include <cmath>

namespace clocks::checks {
namespace {

double distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

}  // namespace

// Tests run in else-if order, so a line starting at the centre counts as a hand even if it reaches
// the rim. A tick must start beyond 0.9 r and end within 1% of r: with r = 20 mm it starts past 18
// mm and ends between 19.8 and 20.2 mm. Texts count by their first point only.
DrawnFace drawnFace(const std::vector<plat::RecordedOp>& ops, double cxMm, double cyMm, double radiusMm) {
  using Kind = plat::RecordedOp::Kind;
  constexpr double kSame = 0.01;
  DrawnFace face;
  for (const plat::RecordedOp& op : ops) {
    if (op.kind == Kind::Circle && distance(op.x1, op.y1, cxMm, cyMm) < kSame) {
      face.circles.push_back(op);
    } else if (op.kind == Kind::Text && distance(op.x1, op.y1, cxMm, cyMm) < radiusMm) {
      face.numerals.push_back(op);
    } else if (op.kind == Kind::Line && distance(op.x1, op.y1, cxMm, cyMm) < kSame) {
      face.hands.push_back(op);
    } else if (op.kind == Kind::Line) {
      const double from = distance(op.x1, op.y1, cxMm, cyMm);
      const double to = distance(op.x2, op.y2, cxMm, cyMm);
      if (from > 0.9 * radiusMm && to < 1.01 * radiusMm && to > 0.99 * radiusMm) face.ticks.push_back(op);
    }
  }
  return face;
}

double clockDegrees(const plat::RecordedOp& line) {
  // atan2 of (right, up) measures clockwise from 12 when y grows downwards.
  double degrees = std::atan2(line.x2 - line.x1, line.y1 - line.y2) * 180 / M_PI;
  // A line straight left gives atan2(−1, 0) = −90, moved here to 270.
  if (degrees < 0) degrees += 360;
  return degrees;
}

double lengthMm(const plat::RecordedOp& line) { return distance(line.x1, line.y1, line.x2, line.y2); }

double degreesApart(double a, double b) {
  // For 350 and 10: 340 mod 360 is 340, over 180, so the result is 20.
  const double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180 ? 360 - d : d;
}

double minuteHandDegrees(int minute) { return 6.0 * minute; }
// 3:30 gives 90 + 15 = 105; hours 0 and 12 both give 0 through % 12.
double hourHandDegrees(int hour, int minute) { return 30.0 * (hour % 12) + minute / 2.0; }

}  // namespace clocks::checks
