// The preview: the print routine drawn onto a sheet-sized picture that scroll bars move, and
// a failed drawing reported instead of a crash.
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>
#include <stdexcept>

#include "platform/testing/clean_slate.h"
#include "platform/ui/page_preview.h"

namespace plat::ui {
namespace {

using PagePreviewTest = testkit::PlatformTest;

constexpr double kDpi = 96;

// The pixel of a point in mm.
QPoint at(double xMm, double yMm) { return QPoint(int(xMm * kDpi / 25.4), int(yMm * kDpi / 25.4)); }
bool dark(const QImage& image, double xMm, double yMm) { return qGray(image.pixel(at(xMm, yMm))) < 128; }

// Dark pixels within a rectangle given in mm.
int darkPixels(const QImage& image, double x1Mm, double y1Mm, double x2Mm, double y2Mm) {
  int count = 0;
  for (int y = at(x1Mm, y1Mm).y(); y < at(x2Mm, y2Mm).y(); ++y)
    for (int x = at(x1Mm, y1Mm).x(); x < at(x2Mm, y2Mm).x(); ++x) count += qGray(image.pixel(x, y)) < 128;
  return count;
}

// A line across the page at y 50, a filled circle and an open one.
void drawSheet(Surface& s) {
  s.setDrawWidth(3);
  s.line(20, 50, 120, 50);
  s.setDrawWidth(1);
  s.circle(60, 150, 10, {}, true);
  s.circle(150, 150, 10);
}

TEST_F(PagePreviewTest, ShowsThePrintRoutineOnASheetOfThePageSize) {
  PagePreview preview(nullptr, kDpi);
  ASSERT_TRUE(preview.showPage(PageSetup{.paperCode = kPaperA4}, drawSheet));
  const QImage& image = preview.picture();
  EXPECT_EQ(image.size(), QSize(794, 1123));  // 210 × 297 mm at 96 dpi
  EXPECT_TRUE(dark(image, 70, 50));           // on the line
  EXPECT_TRUE(dark(image, 60, 150));          // inside the filled circle
  EXPECT_FALSE(dark(image, 150, 150));        // inside the open circle
  EXPECT_TRUE(dark(image, 160, 150));         // on its outline
  EXPECT_EQ(darkPixels(image, 0, 0, 210, 45), 0);    // nothing above the line
  EXPECT_EQ(darkPixels(image, 0, 55, 210, 135), 0);  // nor between the line and the circles
  EXPECT_EQ(darkPixels(image, 0, 165, 210, 297), 0); // nor below them
  // Landscape B5: the sheet turns.
  ASSERT_TRUE(preview.showPage(PageSetup{.paperCode = kPaperB5, .orientation = Orientation::Landscape}, drawSheet));
  EXPECT_EQ(preview.picture().size(), QSize(971, 688));  // 257 × 182 mm
}

TEST_F(PagePreviewTest, ScrollBarsMoveTheSheetInASmallerWindow) {
  PagePreview preview(nullptr, kDpi);
  preview.resize(300, 200);
  ASSERT_TRUE(preview.showPage(210, 297, drawSheet));
  preview.show();
  auto* sheet = preview.findChild<QLabel*>("PreviewSheet");
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->size(), QSize(794, 1123));
  ASSERT_GT(preview.verticalScrollBar()->maximum(), 0);
  ASSERT_GT(preview.horizontalScrollBar()->maximum(), 0);
  preview.verticalScrollBar()->setValue(400);
  preview.horizontalScrollBar()->setValue(100);
  EXPECT_EQ(sheet->pos(), QPoint(-100, -400));
}

TEST_F(PagePreviewTest, AFailedDrawingIsReportedAndLeavesABlankSheet) {
  struct Case {
    const char* name;
    std::function<void(Surface&)> draw;
    QString message;
  };
  const std::vector<Case> cases{
      {"print error", [](Surface& s) { drawSheet(s); throw PrintError("ロゴを読めません。"); },
       QString(kPreviewFailedMessage) + "ロゴを読めません。"},
      {"other error", [](Surface& s) { drawSheet(s); throw std::out_of_range("vector::at"); }, kPreviewFailedMessage},
      {"no routine", nullptr, kPreviewFailedMessage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PagePreview preview(nullptr, kDpi);
    QStringList reported;
    QObject::connect(&preview, &PagePreview::drawingFailed, [&](const QString& m) { reported << m; });
    EXPECT_FALSE(preview.showPage(210, 297, c.draw));
    EXPECT_EQ(reported, QStringList{c.message});
    EXPECT_EQ(preview.picture().size(), QSize(794, 1123));
    EXPECT_EQ(darkPixels(preview.picture(), 0, 0, 210, 297), 0);
  }
}

}  // namespace
}  // namespace plat::ui
