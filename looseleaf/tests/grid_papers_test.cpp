// What every grid paper shares with the other papers: the preview draws what the print draws,
// the print moved by the binding; every line in the rule colour and the logo in the text colour
// the name field left; and a printed sheet of one page on the paper of its size.
#include <gtest/gtest.h>

#include "looseleaf/core/paper_kinds.h"
#include "looseleaf/tests/support/grid_checks.h"
#include "looseleaf/tests/support/sheet_checks.h"
#include "platform/print/recorder.h"
#include "platform/testing/clean_slate.h"

namespace looseleaf {
namespace {

using namespace checks;

using GridPapers = plat::testkit::PlatformTest;

// The print must match the preview exactly for the standard binding. It is shifted 4 mm right for
// the left binding and 6 mm left for the right binding. A previewed sheet is never shifted, so the
// preview of each binding must equal the standard preview.
TEST_F(GridPapers, ThePreviewDrawsThePrintedSheetWithoutTheBindingShift) {
  for (const int type : kGridKinds)
    for (const SheetSize size : {SheetSize::B5, SheetSize::A4})
      for (const plat::LineStyle style : {plat::LineStyle::Solid, plat::LineStyle::Dotted}) {
        const LeafSettings standard{.size = size, .paperType = type, .ruleStyle = style, .pitchMm = 7, .logoText = "L"};
        SCOPED_TRACE(paperMember(standard, DrawTarget::Printer).name());
        const Drawn preview = drawPaper(standard, DrawTarget::Preview);
        // Dot-grid kinds draw circles instead of lines, so either list may be empty, but not both.
        ASSERT_FALSE(preview.lines().empty() && preview.circles().empty());  // a grid of lines or of dots
        ASSERT_EQ(preview.texts().size(), 1u);
        for (const auto& [binding, shiftMm] : {std::pair{Binding::Standard, 0.0}, std::pair{Binding::Left, 4.0},
                                              std::pair{Binding::Right, -6.0}}) {
          LeafSettings bound = standard;
          bound.binding = binding;
          expectSameOps(drawPaper(bound, DrawTarget::Printer).ops, preview.ops, shiftMm);
          // The binding shift of the preview is none, whatever the binding.
          expectSameOps(drawPaper(bound, DrawTarget::Preview).ops, preview.ops);
        }
      }
}

TEST_F(GridPapers, EveryLineTakesTheRuleColourAndTheLogoTheTextColourItFinds) {
  // The text colour found on the surface is passed into drawPaper, so the test can tell it apart
  // from the rule colour.
  const plat::Rgb textColour = plat::paletteColour(12);
  for (const int type : kGridKinds) {
    SCOPED_TRACE(type);
    // Colour option 4 must give palette colour 11 to every line, box and circle. The logo keeps
    // the text colour it found, at a size of 6.
    const LeafSettings settings{.size = SheetSize::B5, .paperType = type, .colourOption = 4, .logoText = "Linolet"};
    const Drawn drawn = drawPaper(settings, DrawTarget::Printer, textColour);
    for (const auto kind : {plat::RecordedOp::Kind::Line, plat::RecordedOp::Kind::Box, plat::RecordedOp::Kind::Circle})
      for (const auto& op : drawn.of(kind)) ASSERT_EQ(op.pen.colour, plat::paletteColour(11));  // "■(&5)", cyan
    ASSERT_EQ(drawn.texts().size(), 1u);
    EXPECT_EQ(drawn.texts()[0].colour, textColour);
    EXPECT_EQ(drawn.texts()[0].font.size, 6);
  }
}

// The emphasised lines (frames and thick lines) come after the thin ones.
TEST_F(GridPapers, ThinLinesTakeTheMembersStyleAndTheEmphasisedOnesAreSolidAndTwoDotsWider) {
  const struct {
    int type;
    size_t emphasised;  // on B5 at a pitch of 10 mm
  } kinds[] = {{.type = 11, .emphasised = 4},  {.type = 12, .emphasised = 4 + 4}, {.type = 13, .emphasised = 4 + 4 + 3},
               {.type = 16, .emphasised = 0},  {.type = 17, .emphasised = 4},     {.type = 18, .emphasised = 4},
               {.type = 23, .emphasised = 4},  {.type = 24, .emphasised = 4}};
  const struct {
    plat::LineStyle style;
    int widthDots;
    plat::LineStyle thin;
  } styles[] = {{.style = plat::LineStyle::Dotted, .widthDots = 1, .thin = plat::LineStyle::Dotted},
                {.style = plat::LineStyle::Solid, .widthDots = 4, .thin = plat::LineStyle::Solid}};
  for (const auto& kind : kinds)
    for (const auto& style : styles) {
      const LeafSettings settings{
          .size = SheetSize::B5, .paperType = kind.type, .ruleStyle = style.style, .ruleWidthDots = style.widthDots};
      SCOPED_TRACE(paperMember(settings, DrawTarget::Printer).name());
      const Lines lines = drawPaper(settings, DrawTarget::Printer).lines();
      ASSERT_GT(lines.size(), kind.emphasised);
      // The split relies on the emphasised lines coming last. The thin part is everything before
      // those final lines.
      const Lines thin = firstLines(lines, lines.size() - kind.emphasised);
      const Lines emphasised = lastLines(lines, kind.emphasised);
      // Thin lines keep the rule width and the chosen style. With the solid style at 4 dots, the
      // thin lines are 4 dots and solid and the emphasised ones 6 dots and solid.
      EXPECT_EQ(withPen(thin, style.widthDots, style.thin).size(), thin.size());
      EXPECT_EQ(withPen(emphasised, style.widthDots + 2, plat::LineStyle::Solid).size(), emphasised.size());
    }
}

class GridSheetPrint : public plat::testkit::PlatformTest {
 protected:
  // The recording backend is installed before each test, so every job started through
  // plat::printer() is recorded into the shared recording.
  void SetUp() override { plat::setBackendOverride(plat::recorderFactory(recording)); }
  std::shared_ptr<plat::Recording> recording = std::make_shared<plat::Recording>();
};

TEST_F(GridSheetPrint, EveryGridKindPrintsOnePageAfterTheNameField) {
  // Jobs are numbered from 1 in the recording. The counter is increased after each print, so it
  // names the job just printed.
  int job = 0;
  for (const int type : kGridKinds)
    for (const SheetSize size : {SheetSize::B5, SheetSize::A4}) {
      const LeafSettings settings{.size = size, .paperType = type, .logoText = "Linolet"};
      SCOPED_TRACE(paperMember(settings, DrawTarget::Printer).name());
      ASSERT_TRUE(printSheet(plat::printer(), plainRequest(settings)).printed());
      ++job;
      // The Begin op of the job carries the paper code set before the job opened.
      EXPECT_EQ(recording->of(plat::RecordedOp::Kind::Begin, job).front().setup.paperCode, paperCode(size));
      EXPECT_EQ(recording->pageCount(job), 1);
      const auto texts = recording->texts(job);
      ASSERT_FALSE(texts.empty());
      // The name field's text must come first and the logo's text last, so the name field is drawn
      // before the paper member.
      EXPECT_EQ(texts.front().text, "　　年　　組");
      EXPECT_EQ(texts.back().text, "Linolet");
    }
  // Every started job must also have ended, one per print.
  EXPECT_EQ(recording->jobsEnded(), job);
}

}  // namespace
}  // namespace looseleaf
