/*
 * Draws a paper or a whole sheet onto a recorder surface of its own, outside any print job, and
 * compares what was recorded with expected figures. Each drawing gets a fresh Recording, so
 * drawings made one after another share no operations. Drawn keeps the operations in drawing order
 * and filters them by kind. The comparison helpers allow kToleranceMm on places and require exact
 * equality on kinds, texts, fonts, pens and colours.
 */
#include "looseleaf/tests/support/sheet_checks.h"

#include <algorithm>
#include <cmath>

#include "looseleaf/core/paper_kinds.h"
#include "platform/print/recorded_op.h"

namespace looseleaf::checks {

// Matching operations keep their recorded order, so callers can index them in the order they were
// drawn.
std::vector<plat::RecordedOp> Drawn::of(plat::RecordedOp::Kind kind) const {
  std::vector<plat::RecordedOp> found;
  for (const plat::RecordedOp& op : ops)
    if (op.kind == kind) found.push_back(op);
  return found;
}

namespace {
template <typename Draw>
Drawn record(Draw draw) {
  auto recording = std::make_shared<plat::Recording>();
  plat::Surface surface(std::make_unique<plat::RecorderBackend>(recording, 1));
  draw(surface);
  return Drawn{recording->ops};
}
}  // namespace

Drawn drawPaper(const LeafSettings& settings, DrawTarget target, plat::Rgb textColour) {
  // The text colour is set before paperMember's kind draws anything; a member that names no line
  // style draws its thin lines solid.
  return record([&](plat::Surface& surface) {
    surface.setForeColour(textColour);
    const PaperMember member = paperMember(settings, target);
    member.kind->draw(surface, SheetContext{.settings = settings,
                                            .size = member.size,
                                            .target = target,
                                            .thinStyle = member.style.value_or(plat::LineStyle::Solid)});
  });
}

Drawn drawWholeSheet(const SheetRequest& request, DrawTarget target) {
  return record([&](plat::Surface& surface) { drawSheet(surface, request, target); });
}

LeafSettings withoutNameField(LeafSettings settings) {
  settings.nameField = NameFieldKind::None;
  settings.labelSet.reset();
  return settings;
}

SheetRequest plainRequest(const LeafSettings& settings) { return SheetRequest{.settings = settings}; }

// Uses EXPECT rather than ASSERT, so every wrong end is reported and the test goes on; ends are
// compared in order, so a line drawn in reverse fails.
void expectLine(const plat::RecordedOp& op, double x1, double y1, double x2, double y2) {
  EXPECT_EQ(op.kind, plat::RecordedOp::Kind::Line);
  EXPECT_NEAR(op.x1, x1, kToleranceMm);
  EXPECT_NEAR(op.y1, y1, kToleranceMm);
  EXPECT_NEAR(op.x2, x2, kToleranceMm);
  EXPECT_NEAR(op.y2, y2, kToleranceMm);
}

namespace {
bool near(double a, double b) { return std::fabs(a - b) < kToleranceMm; }

// Where an operation's second point is a place (moved with the first) rather than a length.
bool hasSecondPoint(plat::RecordedOp::Kind kind) {
  return kind == plat::RecordedOp::Kind::Line || kind == plat::RecordedOp::Kind::Box;
}

// x1 is always shifted by dxMm, but x2 only for lines and boxes; e.g. with dxMm 4, an expected
// circle at x1 20 must be recorded at 24 while its x2 is compared unshifted.
bool sameOp(const plat::RecordedOp& a, const plat::RecordedOp& e, double dxMm) {
  const double dx2 = hasSecondPoint(e.kind) ? dxMm : 0;
  return a.kind == e.kind && a.page == e.page && near(a.x1, e.x1 + dxMm) && near(a.y1, e.y1) &&
         near(a.x2, e.x2 + dx2) && near(a.y2, e.y2) && a.text == e.text && a.font == e.font && a.pen == e.pen &&
         a.colour == e.colour && a.filled == e.filled && a.setup == e.setup;
}
}  // namespace

void expectSameOps(const std::vector<plat::RecordedOp>& actual, const std::vector<plat::RecordedOp>& expected,
                   double dxMm) {
  // Only the common prefix is compared here, and the assertion stops at the first mismatch; the
  // length check comes after, so extra or missing trailing operations are reported last.
  for (size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) {
    // The first difference is enough to tell.
    ASSERT_TRUE(sameOp(actual[i], expected[i], dxMm))
        << "operation " << i << ": " << plat::toJsonLine(actual[i], "") << "\nexpected " << dxMm
        << " mm to the right of " << plat::toJsonLine(expected[i], "");
  }
  ASSERT_EQ(actual.size(), expected.size());
}

// Reads plat::printer() as well as the recording, so it must run in the same test as the failed
// print, after it.
void expectTheJobDiscarded(const plat::Recording& recording) {
  EXPECT_EQ(recording.jobsBegun(), 1);
  EXPECT_EQ(recording.jobsAborted(), 1);
  EXPECT_EQ(recording.jobsEnded(), 0);
  EXPECT_FALSE(plat::printer().jobOpen());
}

// Every operation carrying this text is checked for place, and the count must come to exactly one,
// so a duplicated or missing text fails even when its places match.
void expectTextAt(const std::vector<plat::RecordedOp>& texts, const std::string& text, double x, double y) {
  int found = 0;
  for (const plat::RecordedOp& op : texts) {
    if (op.text != text) continue;
    ++found;
    EXPECT_NEAR(op.x1, x, kToleranceMm) << text;
    EXPECT_NEAR(op.y1, y, kToleranceMm) << text;
  }
  EXPECT_EQ(found, 1) << text;
}

}  // namespace looseleaf::checks
