// A row that must keep to a right edge: printed as it is where it fits, condensed just enough
// where it would pass the edge, and the font's own stretch back afterwards.
#include "platform/print/lines_within.h"

#include <gtest/gtest.h>

#include "platform/print/printer.h"
#include "platform/print/recorder.h"
#include "platform/testing/clean_slate.h"
#include "platform/testing/text_extent.h"

namespace plat {
namespace {

class LinesWithin : public testkit::PlatformTest {
 protected:
  // Each printer job goes to the shared Recording, so the test reads back the positions, fonts and
  // stretches that were drawn.
  void SetUp() override { setBackendOverride(recorderFactory(recording)); }
  std::shared_ptr<Recording> recording = std::make_shared<Recording>();
  Printer p;
};

TEST_F(LinesWithin, OnlyARowThatWouldPassItsEdgeIsCondensedAndOnlyAsMuchAsItTakes) {
  const struct {
    const char* name;
    std::vector<std::string> texts;
    double startMm;
    double rightMm;
    bool condensed;
  } cases[] = {
      {.name = "fits", .texts = {"時　　分"}, .startMm = 40, .rightMm = 73, .condensed = false},
      {.name = "one text past the edge", .texts = {"時　　　　　　分"}, .startMm = 40, .rightMm = 73, .condensed = true},
      {.name = "a row of texts past the edge", .texts = {"( 1 ) 12 ", "( 2 ) 345 ", "( 3 ) 6789"}, .startMm = 150,
       .rightMm = 180, .condensed = true},
      {.name = "blanks past the edge do not count", .texts = {"時　分　　　　　　　"}, .startMm = 40, .rightMm = 55,
       .condensed = false},
      {.name = "starting past the edge", .texts = {"分"}, .startMm = 80, .rightMm = 73, .condensed = false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The recording is shared across cases, so it is cleared before each one.
    recording->clear();
    p.setFontSize(13);
    p.setCurrentX(c.startMm);
    p.setCurrentY(96);
    printWithin(p, c.texts, c.rightMm);
    // Ending the document closes the job, so the recording holds the whole row before it is read.
    p.endDoc();
    const auto texts = recording->texts();
    ASSERT_EQ(texts.size(), c.texts.size());
    // Condensing narrows the row but must not move its start.
    EXPECT_NEAR(texts.front().x1, c.startMm, 1e-9) << "the row keeps its place";
    const RecordedOp& last = texts.back();
    EXPECT_EQ(last.font.size, 13) << "and its size";
    if (c.condensed) {
      EXPECT_LT(last.font.stretchPercent, 100);
      // The visible end leaves out trailing blanks, which is why the case with blanks past the
      // edge is not condensed.
      EXPECT_LE(testkit::visibleEndMm(last), c.rightMm + 1e-6);
      // One percent wider (widths scale with the stretch) would pass the edge.
      const int stretch = last.font.stretchPercent;
      const double widthMm = testkit::visibleEndMm(last) - c.startMm;
      // Widths grow in proportion to the stretch. For example, starting at 40 with a visible end
      // at 72.9 and stretch 90, the width is 32.9; at 91 it would be 33.27, ending at 73.27, past
      // 73. So the chosen stretch is the widest that fits.
      EXPECT_GT(c.startMm + widthMm * (stretch + 1) / stretch, c.rightMm);
      // Every text of the row shares one stretch, so the row is condensed evenly.
      for (const RecordedOp& t : texts) EXPECT_EQ(t.font.stretchPercent, last.font.stretchPercent) << "one stretch";
    } else {
      EXPECT_EQ(last.font.stretchPercent, 100);
    }
    // The stretch used for the row must not stay on the printer for later text.
    EXPECT_EQ(p.fontStretch(), 100) << "the font's own stretch is back";
    EXPECT_DOUBLE_EQ(p.currentX(), 0) << "the row ended its line";
  }
}

}  // namespace
}  // namespace plat
