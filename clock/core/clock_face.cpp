#include "clock/core/clock_face.h"

#include <cmath>
#include <string>

namespace clocks {
namespace {

// The angle constants of the clock sheets, kept as they are so that every face is drawn alike.
constexpr double kPi = 3.14;
constexpr double kTwoPi = 6.28;
constexpr double kQuarterTurn = 1.57;

constexpr int kThinWeight = 3;
constexpr int kFiveMinuteWeight = 6;
constexpr int kHandWeight = 8;

constexpr double kNumeralCircle = 0.8;  // share of R from the square's side to the numerals' circle
constexpr double kNumeralDown = 0.09;   // share of R the numerals stand below their circle point
constexpr double kMinuteTickFrom = 0.97;
constexpr double kFiveMinuteTickFrom = 0.95;
constexpr double kMinuteHandLength = 0.88;
constexpr double kHourHandLength = 0.52;

// A numeral's shift to the right of its circle point, as a share of R: the one-digit numerals
// further than the two-digit ones, so that both stand centred.
double numeralShift(int numeral) { return numeral >= 10 ? 0.09 - 0.009 : 0.09 + 0.017; }

// The print form of a whole number: a blank for the sign, the digits, one blank.
std::string printForm(int number) { return " " + std::to_string(number) + " "; }

}  // namespace

int faceLineWidthDots(double scale, int weight) {
  const double dots = scale * weight / 2;
  return dots < 1 ? 1 : static_cast<int>(std::nearbyint(dots));
}

void drawClockFace(plat::Surface& surface, const ClockFace& face) {
  const double r = kFaceRadiusTwipsPerScale * face.scale;
  const double x = face.leftTwips;
  const double y = face.topTwips;
  const double cx = x + r;
  const double cy = y + r;
  // A point at `share` of the radius from the centre towards angle a.
  const auto pointX = [&](double a, double share) { return x + (1 + share * std::cos(a)) * r; };
  const auto pointY = [&](double a, double share) { return y + (1 + share * std::sin(a)) * r; };

  surface.setDrawWidth(faceLineWidthDots(face.scale, kThinWeight));
  surface.circle(cx, cy, r, kRimColour);
  surface.circle(cx, cy, r + kOuterRimGapTwips, kRimColour);
  surface.circle(cx, cy, kHubRadiusTwips, kRimColour);

  // With y growing downwards the angles run clockwise from 12 at the top.
  for (int numeral = 1; numeral <= 12; ++numeral) {
    const double a = numeral * kTwoPi / 12 - kQuarterTurn;
    surface.setCurrentX(x + kNumeralCircle * (1 + std::cos(a)) * r + numeralShift(numeral) * r);
    surface.setCurrentY(y + kNumeralCircle * (1 + std::sin(a)) * r + kNumeralDown * r);
    surface.printLine(printForm(numeral));
  }

  const plat::Rgb ink = surface.foreColour();
  for (int tick = 0; tick < 60; ++tick) {
    const double a = 2 * (kPi * tick) / 60 - kQuarterTurn;
    const bool fiveMinutes = tick % 5 == 0;
    surface.setDrawWidth(faceLineWidthDots(face.scale, fiveMinutes ? kFiveMinuteWeight : kThinWeight));
    const double from = fiveMinutes ? kFiveMinuteTickFrom : kMinuteTickFrom;
    surface.line(pointX(a, from), pointY(a, from), pointX(a, 1), pointY(a, 1), ink);
  }

  surface.setDrawWidth(faceLineWidthDots(face.scale, kHandWeight));
  if (face.hands == Hands::Hidden) return;
  const double minuteAngle = 2 * (kPi * face.minute) / 60 - kQuarterTurn;
  surface.line(cx, cy, pointX(minuteAngle, kMinuteHandLength), pointY(minuteAngle, kMinuteHandLength), ink);
  const double hourAngle = 2 * (kPi * (face.hour + face.minute / 60.0)) / 12 - kQuarterTurn;
  surface.line(cx, cy, pointX(hourAngle, kHourHandLength), pointY(hourAngle, kHourHandLength), ink);
}

}  // namespace clocks
