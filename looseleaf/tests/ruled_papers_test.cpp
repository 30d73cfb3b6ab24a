// What every ruled, observation, four-line, staff and blank paper shares, on both sizes and
// both styles: a printed sheet moves every x with the binding and no y, the preview draws the
// unshifted print; every line takes the rule colour and the logo the text colour it finds; and
// the one printed member that sets its own face for the logo.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <tuple>

#include "looseleaf/core/paper_kinds.h"
#include "looseleaf/tests/support/sheet_checks.h"
#include "platform/testing/clean_slate.h"

namespace looseleaf {
namespace {

using plat::RecordedOp;
using checks::kKinds;

// Each kind on both sizes in both styles (solid at width 2), with a logo and a rule colour.
void forEachMember(const std::function<void(const LeafSettings&)>& check) {
  for (const int type : kKinds)
    for (const SheetSize size : {SheetSize::B5, SheetSize::A4})
      for (const plat::LineStyle style : {plat::LineStyle::Dotted, plat::LineStyle::Solid}) {
        const LeafSettings settings{.size = size,
                                    .paperType = type,
                                    .ruleStyle = style,
                                    .ruleWidthDots = style == plat::LineStyle::Solid ? 2 : 1,
                                    .colourOption = 4,  // "■(&5)": cyan
                                    .logoText = "Linolet"};
        SCOPED_TRACE(paperMember(settings, DrawTarget::Printer).name());
        check(settings);
      }
}

LeafSettings bound(LeafSettings settings, Binding binding) {
  settings.binding = binding;
  return settings;
}

// The distinct lines, whatever their order and repeats.
std::set<std::tuple<double, double, double, double, int, plat::LineStyle>> lineSet(const checks::Drawn& drawn) {
  std::set<std::tuple<double, double, double, double, int, plat::LineStyle>> set;
  for (const auto& op : drawn.lines()) set.emplace(op.x1, op.y1, op.x2, op.y2, op.pen.widthDots, op.pen.style);
  return set;
}

using RuledPaperKinds = plat::testkit::PlatformTest;

TEST_F(RuledPaperKinds, APrintedSheetMovesEveryXWithTheBindingAndThePreviewShowsItUnmoved) {
  forEachMember([](const LeafSettings& settings) {
    const checks::Drawn standard = checks::drawPaper(settings, DrawTarget::Printer);
    ASSERT_FALSE(standard.lines().empty());
    for (const auto& [binding, dxMm] : {std::pair{Binding::Left, 4.0}, std::pair{Binding::Right, -6.0}}) {
      checks::expectSameOps(checks::drawPaper(bound(settings, binding), DrawTarget::Printer).ops, standard.ops, dxMm);
    }
    const checks::Drawn preview = checks::drawPaper(bound(settings, Binding::Left), DrawTarget::Preview);
    if (settings.paperType == 7) {
      // The printed block is stroked in passes, the preview's column by column.
      EXPECT_EQ(lineSet(preview), lineSet(standard));
      checks::expectSameOps(preview.texts(), standard.texts());
      return;
    }
    std::vector<RecordedOp> printed = standard.ops;
    if (settings.paperType == 4 && settings.size == SheetSize::B5 && settings.ruleStyle == plat::LineStyle::Solid) {
      // The one printed member that sets a face of its own for the logo (the last test); the
      // preview keeps the face it finds.
      for (RecordedOp& op : printed)
        if (op.kind == RecordedOp::Kind::Text) op.font.name = preview.texts().at(0).font.name;
    }
    checks::expectSameOps(preview.ops, printed);
  });
}

TEST_F(RuledPaperKinds, EveryLineTakesTheRuleColourAndTheLogoTheTextColourItFinds) {
  const plat::Rgb textColour = plat::paletteColour(12);
  forEachMember([&](const LeafSettings& settings) {
    const checks::Drawn drawn = checks::drawPaper(settings, DrawTarget::Printer, textColour);
    for (const auto kind : {RecordedOp::Kind::Line, RecordedOp::Kind::Box, RecordedOp::Kind::Circle})
      for (const auto& op : drawn.of(kind)) EXPECT_EQ(op.pen.colour, plat::paletteColour(11));
    const auto texts = drawn.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].colour, textColour);
    EXPECT_EQ(texts[0].font.size, 6);
  });
}

TEST_F(RuledPaperKinds, OnlyThePrintedB5SolidCentreLineFramedSheetSetsItsOwnLogoFace) {
  plat::ChosenFont chosen{.font = {.name = "IPAMincho", .size = 14}, .colour = {}};
  struct Case {
    const char* name;
    LeafSettings settings;
    DrawTarget target;
    bool chosenFont;
    const char* logoFace;
  } cases[] = {
      {.name = "kind 4, B5, solid, printed, a chosen font in force",
       .settings = {.size = SheetSize::B5, .paperType = 4},
       .target = DrawTarget::Printer, .chosenFont = true, .logoFace = "ＭＳゴシック"},
      {.name = "kind 4, B5, solid, printed, a vertical field",
       .settings = {.size = SheetSize::B5, .paperType = 4, .direction = NameDirection::Vertical},
       .target = DrawTarget::Printer, .chosenFont = false, .logoFace = "ＭＳゴシック"},
      {.name = "kind 4, B5, solid, previewed, a vertical field",
       .settings = {.size = SheetSize::B5, .paperType = 4, .direction = NameDirection::Vertical},
       .target = DrawTarget::Preview, .chosenFont = false, .logoFace = "@ＭＳゴシック"},
      {.name = "kind 4, B5, dotted, printed",
       .settings = {.size = SheetSize::B5, .paperType = 4, .ruleStyle = plat::LineStyle::Dotted},
       .target = DrawTarget::Printer, .chosenFont = true, .logoFace = "IPAMincho"},
      {.name = "kind 4, A4, solid, printed",
       .settings = {.paperType = 4},
       .target = DrawTarget::Printer, .chosenFont = true, .logoFace = "IPAMincho"},
      {.name = "kind 2, B5, solid, printed",
       .settings = {.size = SheetSize::B5, .paperType = 2},
       .target = DrawTarget::Printer, .chosenFont = true, .logoFace = "IPAMincho"},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.settings.logoText = "Linolet";
    SheetRequest request{.settings = c.settings};
    if (c.chosenFont) {
      request.chosenFont = chosen;
      request.chosenFontInForce = true;
    }
    const checks::Drawn drawn = checks::drawWholeSheet(request, c.target);
    const auto texts = drawn.texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().text, "Linolet");
    EXPECT_EQ(texts.back().font.name, c.logoFace);
  }
}

}  // namespace
}  // namespace looseleaf
