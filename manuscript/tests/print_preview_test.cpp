// Printing and previewing from the main window and from the preview windows: the dialog, the
// paper, one job per print, the preview drawn by the print routine, errors said and survived.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <filesystem>
#include <regex>
#include <set>

#include "manuscript/core/sheet_dispatch.h"
#include "manuscript/tests/support/sheet_test.h"
#include "manuscript/tests/support/window_test.h"
#include "manuscript/windows/preview_forms.h"
#include "platform/print/printer.h"
#include "platform/ui/page_preview.h"
#include "platform/ui/preview_dialog.h"

namespace manuscript {
namespace {

using plat::RecordedOp;
using checks::expectLine;

class PrintPreviewTest : public checks::WindowTest {
 protected:
  // B5, 12 mm cells, solid rules 3 dots wide, left binding.
  void chooseSolidB5() {
    click("Option1");
    control<QScrollBar>("HScroll1")->setValue(12);
    click("Option10");
    control<QScrollBar>("HScroll2")->setValue(3);
    click("Option14");
  }
  static void clickIn(QWidget* window, const char* name) {
    auto* button = window->findChild<QAbstractButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    button->click();
  }
};

TEST_F(PrintPreviewTest, ThePrintButtonPrintsTheChosenSheetAfterTheDialog) {
  window();
  chooseSolidB5();
  // The portrait papers keep the orientation chosen in the dialog.
  dialogAnswer = plat::ui::PrinterChoice{.copies = 2, .orientation = plat::Orientation::Landscape};
  click("insatsu");
  EXPECT_EQ(dialogsShown, 1);
  EXPECT_TRUE(messages.empty());
  ASSERT_EQ(recording->jobsEnded(), 1);
  EXPECT_EQ(recording->of(RecordedOp::Kind::Begin)[0].setup,
            (plat::PageSetup{.paperCode = plat::kPaperB5, .orientation = plat::Orientation::Landscape, .copies = 2}));
  // B5 at 12 mm: 8 columns of 16.8 mm leave 14.6 mm, cut to 14 and halved: 7; binding +8.
  const auto lines = recording->lines(1);
  ASSERT_FALSE(lines.empty());
  expectLine(lines[0], 30, 31, 42, 31, "first cell edge");
  EXPECT_EQ(lines[0].pen, (plat::Pen{.widthDots = 3, .style = plat::LineStyle::Solid}));

  // Every print shows the dialog again.
  click("insatsu");
  EXPECT_EQ(dialogsShown, 2);
  EXPECT_EQ(recording->jobsEnded(), 2);
}

TEST_F(PrintPreviewTest, ACancelledDialogPrintsAndSaysNothing) {
  window();
  click("Option2");
  dialogAnswer = std::nullopt;
  click("insatsu");
  EXPECT_EQ(dialogsShown, 1);
  EXPECT_TRUE(recording->ops.empty());
  EXPECT_TRUE(messages.empty());
}

TEST_F(PrintPreviewTest, AFailedPrintSaysWhyAndLeavesNoJob) {
  window();
  click("Option2");
  plat::setBackendOverride([](const plat::JobInfo&) { return std::unique_ptr<plat::PageBackend>(); });
  click("insatsu");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.startsWith("印刷できませんでした。プリンターが見つかりません")) << messages[0].text.toStdString();
  EXPECT_FALSE(plat::printer().jobOpen());
}

// The B4 sheets from the window: the landscape B4 page whatever the dialog chose, the chosen
// count, rules, colour, fine shift and marks, and the centre column's texts from the editors.
TEST_F(PrintPreviewTest, TheB4SheetsPrintWhatTheWindowHolds) {
  std::filesystem::copy_file(std::filesystem::path(MANUSCRIPT_TEST_DATA) / "koumei_three.csv", folder / "koumei.csv");
  window();
  click("Option8");  // 100 characters
  click("Option10");
  control<QScrollBar>("HScroll2")->setValue(4);
  click("Option21");  // red
  control<QScrollBar>("HScroll3")->setValue(-7);
  click("Option12");
  click("Command5");  // the school names: 桜ヶ丘小学校
  dialogAnswer = plat::ui::PrinterChoice{.copies = 1, .orientation = plat::Orientation::Portrait};
  click("insatsu");
  ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();
  ASSERT_EQ(recording->jobsEnded(), 1);
  EXPECT_EQ(recording->of(RecordedOp::Kind::Begin)[0].setup,
            (plat::PageSetup{.paperCode = plat::kPaperB4, .orientation = plat::Orientation::Landscape, .copies = 1}));
  const plat::Rgb red = plat::paletteColour(12);
  const auto lines = recording->lines(1);
  ASSERT_FALSE(lines.empty());
  expectLine(lines[0], 26.5, 31, 46.5, 31, "first cell edge, 7 mm to the left");
  EXPECT_EQ(lines[0].pen, (plat::Pen{.widthDots = 4, .style = plat::LineStyle::Solid, .colour = red}));
  const RecordedOp* footer = recording->findText("Quadrel  10×10", 1);
  ASSERT_NE(footer, nullptr);
  EXPECT_NEAR(footer->x1, 31.5, 0.05);
  const RecordedOp* school = recording->findText("桜", 1);
  ASSERT_NE(school, nullptr);
  checks::expectText(*school, "桜", 18, 168.75, 166);
  EXPECT_EQ(school->colour, red);
  int stars = 0;
  for (const RecordedOp& op : recording->texts(1)) stars += op.text == "★";
  EXPECT_EQ(stars, 2);

  // B4/A4横 at 40 mm: the plain footer; the change of paper has reset the shift and locked
  // the editors, whose cells print their blanks.
  click("Option3");
  control<QScrollBar>("HScroll1")->setValue(40);
  click("insatsu");
  ASSERT_EQ(recording->jobsEnded(), 2);
  EXPECT_EQ(recording->of(RecordedOp::Kind::Begin, 2)[0].setup.orientation, plat::Orientation::Landscape);
  ASSERT_NE(recording->findText("Quadrel", 2), nullptr);
  EXPECT_EQ(recording->findText("桜", 2), nullptr);
  expectLine(recording->lines(2)[0], 56.5, 31, 96.5, 31, "first cell edge of a 40 mm sheet");
  EXPECT_EQ(dialogsShown, 2);
}

TEST_F(PrintPreviewTest, ThePreviewShowsTheSheetInTheWindowOfItsPaper) {
  const struct {
    const char* paper;
    const char* window;
    const char* caption;
    Qt::ScrollBarPolicy horizontal;
    double outerLeftMm, outerTopMm;  // the outer frame's top-left corner at 10 mm cells
  } cases[] = {
      {.paper = "Option2", .window = "prea4", .caption = "ﾌﾟﾚﾋﾞｭｰ(A4)", .horizontal = Qt::ScrollBarAsNeeded,
       .outerLeftMm = 17.5, .outerTopMm = 30},
      {.paper = "Option1", .window = "preb5", .caption = "ﾌﾟﾚﾋﾞｭｰ(B5)", .horizontal = Qt::ScrollBarAlwaysOff,
       .outerLeftMm = 18.5, .outerTopMm = 30},
      {.paper = "Option6", .window = "preb4", .caption = "ﾌﾟﾚﾋﾞｭｰ(B4)", .horizontal = Qt::ScrollBarAsNeeded,
       .outerLeftMm = 32.5, .outerTopMm = 30},
      {.paper = "Option3", .window = "preb4", .caption = "ﾌﾟﾚﾋﾞｭｰ(B4)", .horizontal = Qt::ScrollBarAsNeeded,
       .outerLeftMm = 32.5, .outerTopMm = 30},
  };
  window();
  for (const auto& c : cases) {
    click(c.paper);
    bool shown = false;
    whenModalShown([&](QWidget* preview) {
      shown = true;
      EXPECT_EQ(preview->objectName(), c.window);
      EXPECT_EQ(preview->windowTitle(), c.caption);
      auto* picture = preview->findChild<plat::ui::PagePreview*>("Picture2");
      ASSERT_NE(picture, nullptr);
      EXPECT_EQ(picture->horizontalScrollBarPolicy(), c.horizontal);
      // The sheet is larger than the viewport: its bars move it.
      EXPECT_GT(picture->verticalScrollBar()->maximum(), 0);
      if (c.horizontal != Qt::ScrollBarAlwaysOff) {
        EXPECT_GT(picture->horizontalScrollBar()->maximum(), 0);
      }
      // The outer frame, four dots wide at the screen's resolution, is dark; inside the
      // first blank strip is light.
      const QImage& image = picture->picture();
      const double dotsPerMm = picture->dpi() / 25.4;
      auto gray = [&](double xMm, double yMm) { return qGray(image.pixel(int(xMm * dotsPerMm), int(yMm * dotsPerMm))); };
      EXPECT_LT(gray(c.outerLeftMm, 100), 128);
      EXPECT_LT(gray(100, c.outerTopMm), 128);
      EXPECT_GT(gray(c.outerLeftMm + 13, 100), 200);
      // Both buttons stand inside the window under the viewport, print before return, the
      // return button ending at the viewport's right edge.
      auto* print = preview->findChild<QPushButton*>("Command3");
      auto* back = preview->findChild<QPushButton*>("Command1");
      ASSERT_TRUE(print && back);
      EXPECT_GT(print->geometry().top(), picture->geometry().bottom());
      EXPECT_EQ(back->geometry().top(), print->geometry().top());
      EXPECT_LT(print->geometry().right(), back->geometry().left());
      EXPECT_EQ(back->geometry().right(), picture->geometry().right());
      EXPECT_TRUE(preview->rect().contains(back->geometry()));
      clickIn(preview, "Command1");
    });
    click("Command2");
    EXPECT_TRUE(shown) << c.window;
  }
  EXPECT_TRUE(recording->ops.empty()) << "a preview prints nothing";
  EXPECT_EQ(dialogsShown, 0);
}

TEST_F(PrintPreviewTest, PrintingFromThePreviewClosesItOnlyOnceThePrintWentThrough) {
  window();
  chooseSolidB5();
  bool stayedOpen = false;
  bool stayedOpenAfterFailure = false;
  whenModalShown([&](QWidget* preview) {
    dialogAnswer = std::nullopt;  // cancelled
    clickIn(preview, "Command3");
    stayedOpen = preview->isVisible();
    dialogAnswer = plat::ui::PrinterChoice{};
    plat::setBackendOverride([](const plat::JobInfo&) { return std::unique_ptr<plat::PageBackend>(); });
    clickIn(preview, "Command3");  // no printer
    stayedOpenAfterFailure = preview->isVisible();
    plat::setBackendOverride(plat::recorderFactory(recording));
    clickIn(preview, "Command3");
  });
  click("Command2");
  EXPECT_TRUE(stayedOpen);
  EXPECT_TRUE(stayedOpenAfterFailure);
  EXPECT_EQ(dialogsShown, 3);
  ASSERT_EQ(messages.size(), 1u) << "only the failure is told";
  EXPECT_TRUE(messages[0].text.startsWith("印刷できませんでした。"));
  EXPECT_EQ(recording->jobsEnded(), 1);
  expectLine(recording->lines(recording->lastJob())[0], 30, 31, 42, 31, "the preview's sheet printed");
}

TEST_F(PrintPreviewTest, AFailedPreviewDrawingClosesThePreviewAndSaysSo) {
  // A fixed sheet without a character count, which the window never leaves, cannot be drawn.
  SheetSettings b4;
  b4.paper = PaperChoice::FixedB4;
  b4.preset = PresetCount::None;
  plat::ui::PreviewDialog preview(previewFormFor(PreviewWindowKind::B4), {});
  preview.show();
  EXPECT_FALSE(preview.load([&b4](plat::Surface& surface) { drawSheet(surface, b4); }));
  EXPECT_FALSE(preview.isVisible());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, plat::ui::kPreviewFailedMessage);
}

// One printed PDF per sheet kind: its paper and its texts.
TEST_F(PrintPreviewTest, EverySheetKindPrintsToPdf) {
  plat::setBackendOverride({});
  plat::ui::setPrinterDialogHook({});  // the PDF folder passes the dialog over
  plat::testkit::TempFolder pdfs;
  setenv("PLOVANA_PDF_DIR", pdfs.path().c_str(), 1);
  const struct {
    const char* paper;
    const char* count;  // of the fixed sheets
    double widthMm, heightMm;
    const char* footer;
  } cases[] = {
      {.paper = "Option2", .count = nullptr, .widthMm = 210, .heightMm = 297, .footer = "Quadrel"},
      {.paper = "Option1", .count = nullptr, .widthMm = 182, .heightMm = 257, .footer = "Quadrel"},
      {.paper = "Option3", .count = nullptr, .widthMm = 364, .heightMm = 257, .footer = "Quadrel"},
      {.paper = "Option6", .count = "Option4", .widthMm = 364, .heightMm = 257, .footer = "20×20"},
      {.paper = "Option6", .count = "Option5", .widthMm = 364, .heightMm = 257, .footer = "15×16"},
      {.paper = "Option6", .count = "Option7", .widthMm = 364, .heightMm = 257, .footer = "13×14"},
      {.paper = "Option6", .count = "Option8", .widthMm = 364, .heightMm = 257, .footer = "10×10"},
  };
  window();
  std::set<std::filesystem::path> seen;
  for (const auto& c : cases) {
    click(c.paper);
    if (c.count) click(c.count);
    click("insatsu");
    ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();
    std::filesystem::path pdf;
    for (const auto& entry : std::filesystem::directory_iterator(pdfs.path()))
      if (!seen.count(entry.path())) pdf = entry.path();
    ASSERT_FALSE(pdf.empty()) << c.paper;
    seen.insert(pdf);
    const std::string info = plat::testkit::runCommand("pdfinfo '" + pdf.string() + "'");
    std::smatch size;
    ASSERT_TRUE(std::regex_search(info, size, std::regex("Page size: +([0-9.]+) x ([0-9.]+) pts"))) << info;
    EXPECT_NEAR(std::stod(size[1]), c.widthMm * 72 / 25.4, 0.5) << c.paper;
    EXPECT_NEAR(std::stod(size[2]), c.heightMm * 72 / 25.4, 0.5) << c.paper;
    const std::string text = plat::testkit::runCommand("pdftotext -layout '" + pdf.string() + "' -");
    EXPECT_NE(text.find("№"), std::string::npos) << text;
    EXPECT_NE(text.find(c.footer), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace manuscript
