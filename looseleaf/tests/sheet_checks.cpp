/*
 * These helpers draw one paper kind or a whole sheet onto a surface backed by a recording and
 * return the recorded operations as a Drawn, plus settings helpers and expectations on those
 * operations. drawPaper sets the text colour, then draws the kind that paperMember picks with its
 * size and thin style. drawWholeSheet goes through drawSheet with a full request.
 */
#include "looseleaf/tests/sheet_checks.h"

#include "looseleaf/core/paper_kinds.h"

namespace looseleaf::checks {

// Order is kept, so callers can check the stroke order within a kind.
std::vector<plat::RecordedOp> Drawn::of(plat::RecordedOp::Kind kind) const {
  std::vector<plat::RecordedOp> found;
  for (const plat::RecordedOp& op : ops)
    if (op.kind == kind) found.push_back(op);
  return found;
}

namespace {
template <typename Draw>
Drawn record(Draw draw) {
  // The backend shares the recording, and its ops are read once draw returns.
  auto recording = std::make_shared<plat::Recording>();
  plat::Surface surface(std::make_unique<plat::RecorderBackend>(recording, 1));
  draw(surface);
  return Drawn{recording->ops};
}
}  // namespace

Drawn drawPaper(const LeafSettings& settings, DrawTarget target, plat::Rgb textColour) {
  return record([&](plat::Surface& surface) {
    surface.setForeColour(textColour);
    const PaperMember member = paperMember(settings, target);
    // The thin style falls back to Solid when the member carries no style of its own.
    member.kind->draw(surface, SheetContext{.settings = settings,
                                            .size = member.size,
                                            .target = target,
                                            .thinStyle = member.style.value_or(plat::LineStyle::Solid)});
  });
}

Drawn drawWholeSheet(const SheetRequest& request, DrawTarget target) {
  return record([&](plat::Surface& surface) { drawSheet(surface, request, target); });
}

// This clears both the field kind and the label set; without a field, horizontal rules start at 10
// + pitch instead of 31 + pitch.
LeafSettings withoutNameField(LeafSettings settings) {
  settings.nameField = NameFieldKind::None;
  settings.labelSet.reset();
  return settings;
}

SheetRequest plainRequest(const LeafSettings& settings) { return SheetRequest{.settings = settings}; }

void expectLine(const plat::RecordedOp& op, double x1, double y1, double x2, double y2) {
  EXPECT_EQ(op.kind, plat::RecordedOp::Kind::Line);
  EXPECT_NEAR(op.x1, x1, kToleranceMm);
  EXPECT_NEAR(op.y1, y1, kToleranceMm);
  EXPECT_NEAR(op.x2, x2, kToleranceMm);
  EXPECT_NEAR(op.y2, y2, kToleranceMm);
}

void expectTheJobDiscarded(const plat::Recording& recording) {
  EXPECT_EQ(recording.jobsBegun(), 1);
  EXPECT_EQ(recording.jobsAborted(), 1);
  EXPECT_EQ(recording.jobsEnded(), 0);
  EXPECT_FALSE(plat::printer().jobOpen());
}

// Every text with these words must sit at (x, y), and exactly one must exist; other texts are
// ignored.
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
