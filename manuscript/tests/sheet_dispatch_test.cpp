// Printing a chosen sheet: its paper and orientation, the drawing each choice takes, one job
// sent or none left pending, and the preview drawn by the same routine.
#include <gtest/gtest.h>

#include "manuscript/core/sheet_dispatch.h"
#include "manuscript/tests/support/sheet_test.h"
#include "platform/print/printer.h"

namespace manuscript {
namespace {

using plat::RecordedOp;
using checks::sheetSettings;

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
    ASSERT_TRUE(printSheet(plat::printer(), sheetSettings({.paper = c.paper})).printed());
    ++job;
    const auto begins = recording->of(RecordedOp::Kind::Begin, job);
    ASSERT_EQ(begins.size(), 1u);
    EXPECT_EQ(begins[0].setup, c.setup) << job;
    EXPECT_EQ(recording->pageCount(job), 1);
  }
  EXPECT_EQ(recording->jobsEnded(), 4);
  EXPECT_EQ(recording->jobsAborted(), 0);
}

// The B4 sheets lie across JIS B4 whatever the dialog chose; each paper, character count and
// rule style takes its own sheet: its footer, its cell side and the style of its cell lines.
TEST_F(SheetDispatch, B4SheetsPrintLandscapeOnB4AsTheirChoiceNamesThem) {
  const struct {
    PaperChoice paper;
    PresetCount preset;
    int pitchMm;
    const char* footer;
    double cellMm;
  } sheets[] = {
      {.paper = PaperChoice::LandscapeB4, .preset = PresetCount::None, .pitchMm = 17, .footer = "Quadrel", .cellMm = 17},
      {.paper = PaperChoice::FixedB4, .preset = PresetCount::Chars400, .pitchMm = 0, .footer = "Quadrel  20×20", .cellMm = 10},
      {.paper = PaperChoice::FixedB4, .preset = PresetCount::Chars240, .pitchMm = 0, .footer = "Quadrel  15×16", .cellMm = 13},
      {.paper = PaperChoice::FixedB4, .preset = PresetCount::Chars182, .pitchMm = 0, .footer = "Quadrel  13×14", .cellMm = 15},
      {.paper = PaperChoice::FixedB4, .preset = PresetCount::Chars100, .pitchMm = 0, .footer = "Quadrel  10×10", .cellMm = 20},
  };
  int job = 0;
  for (const auto& sheet : sheets) {
    for (const plat::LineStyle style : {plat::LineStyle::Dotted, plat::LineStyle::Solid}) {
      SCOPED_TRACE(std::string(sheet.footer) + (style == plat::LineStyle::Dotted ? " dotted" : " solid"));
      plat::printer().setCopies(2);
      plat::printer().setOrientation(plat::Orientation::Portrait);
      ASSERT_TRUE(printSheet(plat::printer(), sheetSettings({.paper = sheet.paper,
                                                             .preset = sheet.preset,
                                                             .pitchMm = sheet.pitchMm,
                                                             .style = style,
                                                             .binding = BindingShift::None}))
                      .printed());
      ++job;
      const auto begins = recording->of(RecordedOp::Kind::Begin, job);
      ASSERT_EQ(begins.size(), 1u);
      EXPECT_EQ(begins[0].setup,
                (plat::PageSetup{.paperCode = plat::kPaperB4, .orientation = plat::Orientation::Landscape, .copies = 2}));
      const auto lines = recording->lines(job);
      ASSERT_FALSE(lines.empty());
      EXPECT_NEAR(lines[0].x2 - lines[0].x1, sheet.cellMm, 0.01) << "the first cell edge";
      EXPECT_EQ(lines[0].pen.style, style == plat::LineStyle::Dotted ? plat::LineStyle::Dotted : plat::LineStyle::Solid);
      EXPECT_NE(recording->findText(sheet.footer, job), nullptr);
    }
  }
  EXPECT_EQ(recording->jobsEnded(), 10);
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
  const plat::PrintResult result = printSheet(plat::printer(), sheetSettings({}));
  EXPECT_EQ(result.kind, plat::PrintResult::Kind::Failed);
  EXPECT_EQ(result.message, "印刷できませんでした。プリンターが応答しません。");
  EXPECT_EQ(recording->jobsAborted(), 1);
  EXPECT_EQ(recording->jobsEnded(), 0);
  EXPECT_FALSE(plat::printer().jobOpen());

  // No printer at all.
  plat::setBackendOverride([](const plat::JobInfo&) { return std::unique_ptr<plat::PageBackend>(); });
  const plat::PrintResult none = printSheet(plat::printer(), sheetSettings({}));
  EXPECT_EQ(none.kind, plat::PrintResult::Kind::Failed);
  EXPECT_NE(none.message.find("プリンターが見つかりません"), std::string::npos) << none.message;
  EXPECT_FALSE(plat::printer().jobOpen());

  // A fixed sheet without a character count, which the window never leaves, fails the same way.
  plat::setBackendOverride(plat::recorderFactory(recording));
  recording->clear();
  SheetSettings noCount;
  noCount.paper = PaperChoice::FixedB4;
  noCount.preset = PresetCount::None;
  const plat::PrintResult drawing = printSheet(plat::printer(), noCount);
  EXPECT_EQ(drawing.kind, plat::PrintResult::Kind::Failed);
  EXPECT_EQ(drawing.message, "印刷できませんでした。用紙を描く途中でエラーが起きました。");
  EXPECT_EQ(recording->jobsEnded(), 0);
  EXPECT_FALSE(plat::printer().jobOpen());
}

// Each paper's drawing routine serves its print and its preview alike: on B4 with a chosen side
// of 29 mm a title moved under the fishtail mark and closed up, and a longer field condensed.
TEST_F(SheetDispatch, ThePreviewDrawsWhatThePrinterPrints) {
  for (const PaperChoice paper :
       {PaperChoice::PortraitB5, PaperChoice::PortraitA4, PaperChoice::LandscapeB4, PaperChoice::FixedB4}) {
    SCOPED_TRACE(static_cast<int>(paper));
    const bool b4 = paper == PaperChoice::FixedB4 || paper == PaperChoice::LandscapeB4;
    SheetSettings settings = sheetSettings({.paper = paper,
                                            .preset = PresetCount::Chars182,
                                            .pitchMm = b4 ? 29 : 9,
                                            .style = plat::LineStyle::Dotted,
                                            .binding = BindingShift::LeftBound,
                                            .fineShiftMm = b4 ? -6 : 0,
                                            .colourChoice = 3,
                                            .marks = {.on = true}});
    settings.titleCells[0] = "題";
    settings.titleCells[9] = "終";
    settings.schoolNameCells[7] = "ＡＢＣ校";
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
}

}  // namespace
}  // namespace manuscript
