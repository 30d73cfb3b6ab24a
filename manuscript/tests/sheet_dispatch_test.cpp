// Printing a chosen sheet: its paper and orientation, one job sent or none left pending, the
// preview drawn by the same routine, and the B4 papers refused for now.
#include <gtest/gtest.h>

#include <stdexcept>

#include "manuscript/core/sheet_dispatch.h"
#include "manuscript/tests/sheet_test_support.h"
#include "platform/print/printer.h"

namespace manuscript {
namespace {

using plat::RecordedOp;
using checks::portraitSettings;

using SheetDispatch = checks::RecordedSheetTest;

// The printer dialog has set the copies and the orientation on the printer before the sheet prints.
TEST_F(SheetDispatch, PortraitSheetsPrintOnTheirPaperInTheDialogsOrientation) {
  const struct {
    PaperChoice paper;
    int dialogCopies;
    plat::Orientation dialogOrientation;
    plat::PageSetup setup;
  } cases[] = {
      {.paper = PaperChoice::PortraitB5,
       .dialogCopies = 1,
       .dialogOrientation = plat::Orientation::Portrait,
       .setup = {.paperCode = plat::kPaperB5, .orientation = plat::Orientation::Portrait, .copies = 1}},
      {.paper = PaperChoice::PortraitA4,
       .dialogCopies = 3,
       .dialogOrientation = plat::Orientation::Portrait,
       .setup = {.paperCode = plat::kPaperA4, .orientation = plat::Orientation::Portrait, .copies = 3}},
      // The orientation chosen in the dialog is used unchanged on the portrait papers.
      {.paper = PaperChoice::PortraitA4,
       .dialogCopies = 2,
       .dialogOrientation = plat::Orientation::Landscape,
       .setup = {.paperCode = plat::kPaperA4, .orientation = plat::Orientation::Landscape, .copies = 2}},
      {.paper = PaperChoice::PortraitB5,
       .dialogCopies = 1,
       .dialogOrientation = plat::Orientation::Landscape,
       .setup = {.paperCode = plat::kPaperB5, .orientation = plat::Orientation::Landscape, .copies = 1}},
  };
  int job = 0;
  for (const auto& c : cases) {
    plat::printer().setCopies(c.dialogCopies);
    plat::printer().setOrientation(c.dialogOrientation);
    ASSERT_TRUE(printSheet(plat::printer(), portraitSettings({.paper = c.paper})).printed());
    ++job;
    const auto begins = recording->of(RecordedOp::Kind::Begin, job);
    ASSERT_EQ(begins.size(), 1u);
    EXPECT_EQ(begins[0].setup, c.setup) << job;
    EXPECT_EQ(recording->pageCount(job), 1);
  }
  EXPECT_EQ(recording->jobsEnded(), 4);
  EXPECT_EQ(recording->jobsAborted(), 0);
}

TEST_F(SheetDispatch, TheB4PapersPrintNothingYetAndSaySo) {
  for (const PaperChoice paper : {PaperChoice::FixedB4, PaperChoice::LandscapeB4}) {
    SheetSettings s;
    s.paper = paper;
    EXPECT_FALSE(sheetAvailable(s));
    const plat::PrintResult result = printSheet(plat::printer(), s);
    EXPECT_EQ(result.kind, plat::PrintResult::Kind::NotAvailable);
    EXPECT_EQ(result.message, kB4NotAvailableMessage);
    EXPECT_EQ(sheetChoiceFor(paper).preview, PreviewWindowKind::B4);
  }
  EXPECT_TRUE(recording->ops.empty());
}

// A printer that fails after a number of lines.
class FailingRecorder : public plat::RecorderBackend {
 public:
  FailingRecorder(std::shared_ptr<plat::Recording> recording, int job, int linesBeforeFailing)
      : RecorderBackend(std::move(recording), job), left_(linesBeforeFailing) {}
  void line(const plat::LineOp& op) override {
    if (left_-- == 0) throw plat::PrintError("プリンターが応答しません。");
    RecorderBackend::line(op);
  }

 private:
  int left_;
};

TEST_F(SheetDispatch, AnErrorWhileDrawingDiscardsTheJobAndSaysWhy) {
  plat::setBackendOverride([this](const plat::JobInfo& info) {
    return std::make_unique<FailingRecorder>(recording, info.jobNumber, 40);
  });
  const plat::PrintResult result = printSheet(plat::printer(), portraitSettings({}));
  EXPECT_EQ(result.kind, plat::PrintResult::Kind::Failed);
  EXPECT_EQ(result.message, "印刷できませんでした。プリンターが応答しません。");
  EXPECT_EQ(recording->jobsAborted(), 1);
  EXPECT_EQ(recording->jobsEnded(), 0);
  EXPECT_FALSE(plat::printer().jobOpen());

  // No printer at all.
  plat::setBackendOverride([](const plat::JobInfo&) { return std::unique_ptr<plat::PageBackend>(); });
  const plat::PrintResult none = printSheet(plat::printer(), portraitSettings({}));
  EXPECT_EQ(none.kind, plat::PrintResult::Kind::Failed);
  EXPECT_NE(none.message.find("プリンターが見つかりません"), std::string::npos) << none.message;
  EXPECT_FALSE(plat::printer().jobOpen());
}

// Each paper's drawing routine serves its print and its preview alike.
TEST_F(SheetDispatch, ThePreviewDrawsWhatThePrinterPrints) {
  for (const PaperChoice paper : {PaperChoice::PortraitB5, PaperChoice::PortraitA4}) {
    SCOPED_TRACE(paper == PaperChoice::PortraitB5 ? "B5" : "A4");
    const SheetSettings settings = portraitSettings(
        {.paper = paper, .pitchMm = 9, .style = RuleStyle::Dotted, .binding = BindingShift::LeftBound, .colourChoice = 3});
    recording->clear();
    ASSERT_TRUE(printSheet(plat::printer(), settings).printed());
    const auto printed = recording->ops;

    auto previewed = std::make_shared<plat::Recording>();
    {
      plat::Surface picture(std::make_unique<plat::RecorderBackend>(previewed, 1));
      drawSheet(picture, settings);
    }
    // The printed job has its begin and end around the same drawing.
    ASSERT_EQ(printed.size(), previewed->ops.size() + 2);
    for (size_t i = 0; i < previewed->ops.size(); ++i) {
      const RecordedOp& p = printed[i + 1];
      const RecordedOp& v = previewed->ops[i];
      EXPECT_EQ(p.kind, v.kind) << i;
      EXPECT_EQ(p.text, v.text) << i;
      EXPECT_EQ(p.font, v.font) << i;
      EXPECT_EQ(p.pen, v.pen) << i;
      EXPECT_DOUBLE_EQ(p.x1, v.x1) << i;
      EXPECT_DOUBLE_EQ(p.y1, v.y1) << i;
      EXPECT_DOUBLE_EQ(p.x2, v.x2) << i;
      EXPECT_DOUBLE_EQ(p.y2, v.y2) << i;
    }
  }

  SheetSettings b4;
  b4.paper = PaperChoice::LandscapeB4;
  auto nothing = std::make_shared<plat::Recording>();
  plat::Surface picture(std::make_unique<plat::RecorderBackend>(nothing, 1));
  EXPECT_THROW(drawSheet(picture, b4), std::logic_error);
}

}  // namespace
}  // namespace manuscript
