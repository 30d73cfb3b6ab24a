// One clock face as drawn: rims and hub, numerals, ticks, the hands' angles and lengths,
// and the line widths by scale.
#include "clock/core/clock_face.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "clock/tests/support/face_checks.h"
#include "platform/print/printer.h"
#include "platform/print/recorder.h"
#include "platform/testing/clean_slate.h"

namespace clocks {
namespace {

using checks::clockDegrees;
using checks::degreesApart;
using checks::DrawnFace;
using plat::mmFromTwips;

constexpr double kMm = 0.05;       // positions and lengths, mm
constexpr double kDegrees = 0.25;  // the sheets' 3.14 stays well within a quarter degree

// Every test gets a new Recording through the backend override. Tests that draw twice clear it
// between the draws.
class ClockFaceTest : public plat::testkit::PlatformTest {
 protected:
  void SetUp() override { plat::setBackendOverride(plat::recorderFactory(recording)); }

  // Draws one face at the place of the printed sheet's first clock (scale 1.4) and reads it back.
  DrawnFace draw(const ClockFace& face) {
    plat::Printer& p = plat::printer();
    p.setScaleMode(plat::ScaleMode::Twips);
    p.setFontSize(11);
    drawClockFace(p, face);
    p.endDoc();
    // R is 1000 × scale twips, as in drawClockFace. The centre handed to drawnFace is the square's
    // corner plus R in each direction, converted to mm.
    const double r = mmFromTwips(1000 * face.scale);
    return checks::drawnFace(recording->ops, mmFromTwips(face.leftTwips) + r, mmFromTwips(face.topTwips) + r, r);
  }

  // 1400 and 2310 are clock 1's sheet corner at p = 1.4: 1000 × 1.4 and 1650 × 1.4.
  static ClockFace sheetFace(int hour, int minute, Hands hands = Hands::Drawn) {
    return {.leftTwips = 1400, .topTwips = 2310, .hour = hour, .minute = minute, .scale = 1.4, .hands = hands};
  }

  std::shared_ptr<plat::Recording> recording = std::make_shared<plat::Recording>();
};

// There are 1440 twips and 25.4 mm to the inch. The radius equals kLeftMm because both are 1000 ×
// 1.4 twips.
constexpr double kLeftMm = 1400 * 25.4 / 1440;  // 24.694
constexpr double kTopMm = 2310 * 25.4 / 1440;   // 40.746
constexpr double kRadiusMm = 1400 * 25.4 / 1440;
constexpr double kCentreXMm = kLeftMm + kRadiusMm;
constexpr double kCentreYMm = kTopMm + kRadiusMm;

TEST_F(ClockFaceTest, TwoRimsAndTheHubInColourFiveAboutTheCentre) {
  plat::printer().setForeColour(plat::paletteColour(12));  // ticks and hands take it, the rims do not
  const DrawnFace face = draw(sheetFace(3, 0));
  ASSERT_EQ(face.circles.size(), 3u);
  // Listed in the order drawClockFace draws them: inner rim, outer rim 30 twips out, then the hub.
  const double radii[] = {kRadiusMm, kRadiusMm + mmFromTwips(30), mmFromTwips(70)};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(face.circles[i].x2, radii[i], kMm) << i;
    EXPECT_EQ(face.circles[i].pen.colour, (plat::Rgb{5, 0, 0})) << i;
    EXPECT_EQ(face.circles[i].pen.widthDots, 2) << i;  // 1.4 × 3 / 2 = 2.1
    EXPECT_FALSE(face.circles[i].filled) << i;
  }
  for (const auto& line : face.ticks) EXPECT_EQ(line.pen.colour, plat::paletteColour(12));
  for (const auto& line : face.hands) EXPECT_EQ(line.pen.colour, plat::paletteColour(12));
}

TEST_F(ClockFaceTest, SixtyTicksOnTheRimTheFiveMinuteOnesLongerAndBolder) {
  const DrawnFace face = draw(sheetFace(3, 0));
  ASSERT_EQ(face.ticks.size(), 60u);
  for (int i = 0; i < 60; ++i) {
    const auto& tick = face.ticks[static_cast<size_t>(i)];
    const bool five = i % 5 == 0;
    SCOPED_TRACE("tick " + std::to_string(i));
    // Each tick runs from 0.95 R (five-minute ticks) or 0.97 R out to the rim. Each one is 6° past
    // the last, starting at 12.
    EXPECT_NEAR(std::hypot(tick.x1 - kCentreXMm, tick.y1 - kCentreYMm), (five ? 0.95 : 0.97) * kRadiusMm, kMm);
    EXPECT_NEAR(std::hypot(tick.x2 - kCentreXMm, tick.y2 - kCentreYMm), kRadiusMm, kMm);
    EXPECT_LT(degreesApart(clockDegrees(tick), 6.0 * i), kDegrees);
    // 1.4 × 6 / 2 = 4.2 rounds to 4, and 1.4 × 3 / 2 = 2.1 rounds to 2.
    EXPECT_EQ(tick.pen.widthDots, five ? 4 : 2);
    EXPECT_EQ(tick.pen.style, plat::LineStyle::Solid);
  }
}

TEST_F(ClockFaceTest, NumeralsInPrintFormWithTheQuarterHoursOnTheAxes) {
  const DrawnFace face = draw(sheetFace(3, 0));
  ASSERT_EQ(face.numerals.size(), 12u);
  for (int i = 1; i <= 12; ++i) {
    EXPECT_EQ(face.numerals[static_cast<size_t>(i - 1)].text, " " + std::to_string(i) + " ");
    EXPECT_EQ(face.numerals[static_cast<size_t>(i - 1)].font.size, 11);
  }
  // The numerals' circle has radius 0.8 R within the square; each numeral stands 0.09 R below
  // its point and 0.107 R (one digit) or 0.081 R (two digits) to the right of it.
  const struct {
    int numeral;
    double rightOfLeftInR, belowTopInR;
  } quarters[] = {
      {.numeral = 12, .rightOfLeftInR = 0.8 + 0.081, .belowTopInR = 0.09},
      {.numeral = 3, .rightOfLeftInR = 1.6 + 0.107, .belowTopInR = 0.8 + 0.09},
      {.numeral = 6, .rightOfLeftInR = 0.8 + 0.107, .belowTopInR = 1.6 + 0.09},
      {.numeral = 9, .rightOfLeftInR = 0.107, .belowTopInR = 0.8 + 0.09},
  };
  // Numeral 3 has angle 3 × 6.28 / 12 − 1.57 = 0, so it stands 0.8 × 2 R plus the one-digit shift
  // 0.107 R from the left edge.
  for (const auto& q : quarters) {
    const auto& text = face.numerals[static_cast<size_t>(q.numeral - 1)];
    EXPECT_NEAR(text.x1, kLeftMm + q.rightOfLeftInR * kRadiusMm, kMm) << q.numeral;
    EXPECT_NEAR(text.y1, kTopMm + q.belowTopInR * kRadiusMm, kMm) << q.numeral;
  }
}

TEST_F(ClockFaceTest, HandsPointAsOnARealClock) {
  const struct {
    int hour, minute;
  } times[] = {
      {.hour = 3, .minute = 0}, {.hour = 6, .minute = 30},  {.hour = 9, .minute = 45}, {.hour = 12, .minute = 0},
      {.hour = 0, .minute = 0}, {.hour = 11, .minute = 59}, {.hour = 4, .minute = 20}, {.hour = 7, .minute = 5},
  };
  // The recording is cleared for each time, since it holds every draw made in this test.
  for (const auto& t : times) {
    recording->clear();
    const DrawnFace face = draw(sheetFace(t.hour, t.minute));
    SCOPED_TRACE(std::to_string(t.hour) + ":" + std::to_string(t.minute));
    ASSERT_EQ(face.hands.size(), 2u);
    const auto& minuteHand = face.hands[0];
    const auto& hourHand = face.hands[1];
    EXPECT_LT(degreesApart(clockDegrees(minuteHand), checks::minuteHandDegrees(t.minute)), kDegrees);
    EXPECT_LT(degreesApart(clockDegrees(hourHand), checks::hourHandDegrees(t.hour, t.minute)), kDegrees);
    EXPECT_NEAR(checks::lengthMm(minuteHand), 0.88 * kRadiusMm, kMm);
    EXPECT_NEAR(checks::lengthMm(hourHand), 0.52 * kRadiusMm, kMm);
    EXPECT_EQ(minuteHand.pen.widthDots, 6);  // 1.4 × 8 / 2 = 5.6
    EXPECT_EQ(hourHand.pen.widthDots, 6);
  }
}

// The hour angles 2 × 3.14 × (h + 40/60) / 12 for 12 and 0 differ by 6.28. That is close enough to
// a full turn that the two tips meet within 0.05 mm.
TEST_F(ClockFaceTest, HourZeroAndHourTwelveDrawOneHand) {
  const DrawnFace twelve = draw(sheetFace(12, 40));
  recording->clear();
  const DrawnFace zero = draw(sheetFace(0, 40));
  ASSERT_EQ(twelve.hands.size(), 2u);
  ASSERT_EQ(zero.hands.size(), 2u);
  EXPECT_NEAR(zero.hands[1].x2, twelve.hands[1].x2, kMm);
  EXPECT_NEAR(zero.hands[1].y2, twelve.hands[1].y2, kMm);
}

TEST_F(ClockFaceTest, WithoutHandsTheFaceIsOtherwiseComplete) {
  const DrawnFace face = draw(sheetFace(5, 25, Hands::Hidden));
  EXPECT_EQ(face.circles.size(), 3u);
  EXPECT_EQ(face.numerals.size(), 12u);
  EXPECT_EQ(face.ticks.size(), 60u);
  EXPECT_TRUE(face.hands.empty());
  // The only lines recorded are the 60 ticks, so no hand line is drawn when hands are hidden.
  EXPECT_EQ(recording->lines().size(), 60u);
}

TEST_F(ClockFaceTest, LineWidthsFollowTheScaleButNeverFallBelowOneDot) {
  const struct {
    double scale;
    int thin, fiveMinutes, hands;
  } cases[] = {
      {.scale = 0.765625, .thin = 1, .fiveMinutes = 2, .hands = 3},  // the previews
      {.scale = 1.4, .thin = 2, .fiveMinutes = 4, .hands = 6},       // B5
      {.scale = 1.638, .thin = 2, .fiveMinutes = 5, .hands = 7},     // A4
      {.scale = 0.98, .thin = 1, .fiveMinutes = 3, .hands = 4},      // B6
      {.scale = 0.6, .thin = 1, .fiveMinutes = 2, .hands = 2},       // below 2/3: the thin width raised to 1
  };
  // At 0.765625: 1.15 → 1, 2.30 → 2 and 3.06 → 3. At 0.6 the thin width 0.9 is raised to 1, and 8
  // gives 2.4 → 2. At A4's 1.638, weight 6 gives 4.91 → 5.
  for (const auto& c : cases) {
    EXPECT_EQ(faceLineWidthDots(c.scale, 3), c.thin) << c.scale;
    EXPECT_EQ(faceLineWidthDots(c.scale, 6), c.fiveMinutes) << c.scale;
    EXPECT_EQ(faceLineWidthDots(c.scale, 8), c.hands) << c.scale;
  }
  // As drawn at the previews' scale.
  const DrawnFace face = draw({.leftTwips = 0, .topTwips = 0, .hour = 1, .minute = 10, .scale = 0.765625});
  ASSERT_EQ(face.ticks.size(), 60u);
  EXPECT_EQ(face.circles[0].pen.widthDots, 1);
  // Tick 0 is a five-minute tick (2 dots); tick 1 is a minute tick (1 dot).
  EXPECT_EQ(face.ticks[0].pen.widthDots, 2);
  EXPECT_EQ(face.ticks[1].pen.widthDots, 1);
  ASSERT_EQ(face.hands.size(), 2u);
  EXPECT_EQ(face.hands[0].pen.widthDots, 3);
}

}  // namespace
}  // namespace clocks
