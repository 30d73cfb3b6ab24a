// A printed sheet: one job of one page on the paper of its size, the header before the paper,
// every sheet from the same starting state whatever the one before left on the printer, the
// chosen font while the printer holds it, and failures that discard the job.
#include <gtest/gtest.h>

#include "looseleaf/core/paper_kinds.h"
#include "looseleaf/core/sheet.h"
#include "looseleaf/tests/support/sheet_checks.h"
#include "platform/print/recorder.h"
#include "platform/testing/clean_slate.h"

namespace looseleaf {
namespace {

using plat::RecordedOp;

class SheetPrint : public plat::testkit::PlatformTest {
 protected:
  void SetUp() override { plat::setBackendOverride(plat::recorderFactory(recording)); }
  plat::PrintResult print(const LeafSettings& settings) {
    return printSheet(plat::printer(), sheetRequest(settings, chosen, plat::printer()));
  }
  std::shared_ptr<plat::Recording> recording = std::make_shared<plat::Recording>();
  std::optional<plat::ChosenFont> chosen;
};

TEST_F(SheetPrint, IsOneJobOfOnePageOnThePaperOfItsSize) {
  plat::printer().setCopies(2);
  ASSERT_TRUE(print(LeafSettings{.size = SheetSize::B5}).printed());
  ASSERT_TRUE(print(LeafSettings{.size = SheetSize::A4}).printed());
  EXPECT_EQ(recording->jobsBegun(), 2);
  EXPECT_EQ(recording->jobsEnded(), 2);
  const auto begins = recording->of(RecordedOp::Kind::Begin);
  EXPECT_EQ(begins[0].setup.paperCode, plat::kPaperB5);
  EXPECT_EQ(begins[1].setup.paperCode, plat::kPaperA4);
  EXPECT_EQ(begins[0].setup.copies, 2);
  EXPECT_EQ(recording->pageCount(1), 1);
  EXPECT_EQ(recording->pageCount(2), 1);
  // The header comes first: its top edge, then the paper's rules; the logo last.
  const auto lines = recording->lines(1);
  ASSERT_FALSE(lines.empty());
  EXPECT_DOUBLE_EQ(lines[0].y1, 15);
  const auto texts = recording->texts(1);
  EXPECT_EQ(texts.front().text, "　　年　　組");
}

TEST_F(SheetPrint, EverySheetStartsFromTheSameStateWhateverTheLastOneLeft) {
  // A red sheet with the colour on everything and wide rules...
  ASSERT_TRUE(print(LeafSettings{.ruleWidthDots = 10, .colourOption = 5, .logoText = "Linolet"}).printed());
  // ...then one whose colour goes to the rules only, bound at the left.
  ASSERT_TRUE(print(LeafSettings{.binding = Binding::Left, .colourOption = 5, .colourRulesOnly = true,
                                 .logoText = "Linolet"})
                  .printed());
  const auto texts = recording->texts(2);
  ASSERT_EQ(texts.size(), 5u);
  for (const auto& text : texts) EXPECT_EQ(text.colour, plat::paletteColour(0)) << text.text;
  const auto holes = recording->of(RecordedOp::Kind::Circle, 2);
  ASSERT_EQ(holes.size(), 2u);
  for (const auto& hole : holes) EXPECT_EQ(hole.pen.widthDots, 1);
}

TEST_F(SheetPrint, TheChosenFontPrintsWhileThePrinterHoldsItsFace) {
  chosen.emplace();
  chosen->font.name = "IPAMincho";
  chosen->font.size = 20;
  chosen->font.bold = true;
  chosen->colour = plat::paletteColour(9);
  plat::printer().setFont(chosen->font);
  plat::printer().setForeColour(chosen->colour);
  const LeafSettings rulesOnly{.colourRulesOnly = true};
  ASSERT_TRUE(print(rulesOnly).printed());
  auto texts = recording->texts(1);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0].font.name, "IPAMincho");
  EXPECT_EQ(texts[0].font.size, 10);
  EXPECT_TRUE(texts[0].font.bold);
  EXPECT_EQ(texts[0].colour, plat::paletteColour(9));  // the chosen font's colour
  // Once the printer holds another face, the sheet is printed in the program's own, plain.
  plat::printer().setFontName("ＭＳ 明朝");
  ASSERT_TRUE(print(rulesOnly).printed());
  texts = recording->texts(2);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0].font.name, "ＭＳゴシック");
  EXPECT_EQ(texts[0].font.size, 12);
  EXPECT_FALSE(texts[0].font.bold);
  EXPECT_EQ(texts[0].colour, plat::paletteColour(0));
}

// A printer that fails at the first text of a job.
class FailingAtText : public plat::RecorderBackend {
 public:
  using RecorderBackend::RecorderBackend;
  void text(const plat::TextOp&) override { throw plat::PrintError("プリンターが応答しません。"); }
};

TEST_F(SheetPrint, AnErrorWhileDrawingDiscardsTheJobAndIsReported) {
  plat::setBackendOverride([this](const plat::JobInfo& info) {
    return std::make_unique<FailingAtText>(recording, info.jobNumber);
  });
  EXPECT_EQ(print(LeafSettings{}), plat::PrintResult::failed("印刷できませんでした。プリンターが応答しません。"));
  checks::expectTheJobDiscarded(*recording);
}

}  // namespace
}  // namespace looseleaf
