// The manuscript sheets printed over two B5 pages: one job of two pages on B5 whatever paper
// was set, where the cells, the strips, the frames, the number mark, the footer and the holes
// stand on each page for the fixed sheets and custom cell sides, which lines take the rule
// style and which widths, the footer texts, the font the texts take, and a failure on the
// second page discarding the whole job.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "looseleaf/core/two_page_manuscript.h"
#include "looseleaf/tests/support/sheet_checks.h"
#include "platform/print/recorder.h"
#include "platform/testing/clean_slate.h"

namespace looseleaf {
namespace {

using checks::expectLine;
using checks::expectTextAt;
using checks::kToleranceMm;
using plat::RecordedOp;

// Palette entry 0 is the colour every pen and text below is compared against, so a sheet that
// leaves another colour on the printer shows up as a mismatch.
const plat::Rgb kBlack = plat::paletteColour(0);
// Indexed by page minus one: every hole on page 1 is expected at x 10 mm and every hole on page 2
// at x 167 mm.
constexpr double kPunchHoleXsMm[] = {10, 167};  // page 1: left binding, page 2: right binding

// Each test prints through the platform printer, with every job's backend routed to the recorder
// that shares `recording`, so the printer state a test sets before printing carries into the
// print.
class TwoPageSheet : public plat::testkit::PlatformTest {
 protected:
  void SetUp() override { plat::setBackendOverride(plat::recorderFactory(recording)); }
  // An empty `chosen` means no font was chosen, so the sheet falls back to its own face (see the
  // font test below).
  plat::PrintResult print(const TwoPageManuscript& sheet, const std::optional<plat::ChosenFont>& chosen = {}) {
    return printTwoPageManuscript(plat::printer(), sheet, chosen);
  }
  std::shared_ptr<plat::Recording> recording = std::make_shared<plat::Recording>();
};

// Every position test goes through this one tolerance, so figures in millimetres may differ from
// the drawn ones by up to kToleranceMm.
bool near(double a, double b) { return std::fabs(a - b) <= kToleranceMm; }
// A line counts as horizontal or vertical when its two ends agree in that coordinate within the
// tolerance, which lets dotted or rounded strokes pass.
bool horizontal(const RecordedOp& op) { return near(op.y1, op.y2); }
bool vertical(const RecordedOp& op) { return near(op.x1, op.x2); }

// The rules across single cells: horizontal lines one cell side long, by their y.
std::map<double, std::vector<RecordedOp>> cellRulesByY(const std::vector<RecordedOp>& lines, double sideMm) {
  // Keys are y rounded to hundredths, so rules of different columns that differ only by float
  // noise (30.999 and 31.001 both give 31.00) fall into one row; only strokes exactly one cell
  // side long are kept, which leaves out frames and the write-in line.
  std::map<double, std::vector<RecordedOp>> rows;
  for (const RecordedOp& op : lines)
    if (horizontal(op) && near(op.x2 - op.x1, sideMm)) rows[std::round(op.y1 * 100) / 100].push_back(op);
  return rows;
}

// The four lines drawn at `widthDots` + 3 (the thick frame), and the four before them (the thin one).
struct Frames {
  // Both lists stay empty when no line has the thick width; `thin` also stays empty when the first
  // thick line comes before index 4.
  std::vector<RecordedOp> thin, thick;
};
Frames framesOf(const std::vector<RecordedOp>& lines, int widthDots) {
  Frames frames;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].pen.widthDots != widthDots + 3) continue;
    frames.thick.push_back(lines[i]);
    if (frames.thick.size() == 1 && i >= 4) frames.thin.assign(lines.begin() + long(i) - 4, lines.begin() + long(i));
  }
  return frames;
}

// Right, left, top and bottom side.
void expectFrame(const std::vector<RecordedOp>& sides, double left, double top, double right, double bottom) {
  // The order checked is right, left, top, bottom, which is the drawing order both frames must
  // follow.
  ASSERT_EQ(sides.size(), 4u);
  expectLine(sides[0], right, top, right, bottom);
  expectLine(sides[1], left, top, left, bottom);
  expectLine(sides[2], left, top, right, top);
  expectLine(sides[3], left, bottom, right, bottom);
}

// The x figures of one page: the thin frame's left and right, the number mark's text x, and the
// ends of its write-in line.
struct PageFigures {
  double gridLeftMm, gridRightMm;
  double numberXMm, lineFromMm, lineToMm;
};

// `rules` counts distinct rule rows, not strokes; `gridBottomMm` may lie below `lastRuleYMm` when
// the last row is not closed by a cell rule but by the frame.
struct GridCase {
  const char* name;
  TwoPageManuscript sheet;
  int columns;
  int cellsPerColumn;
  int rules;
  double lastRuleYMm;
  double gridBottomMm;
  PageFigures pages[2];
};

// clang-format off
const GridCase kGridCases[] = {
    {.name = "400, solid", .sheet = fixedManuscript({FixedManuscriptSize::Chars400, plat::LineStyle::Solid}),
     .columns = 10, .cellsPerColumn = 20, .rules = 21, .lastRuleYMm = 231, .gridBottomMm = 231,
     .pages = {{.gridLeftMm = 30.5, .gridRightMm = 170.5, .numberXMm = 136.5, .lineFromMm = 140.5, .lineToMm = 160.5},
               {.gridLeftMm = 6.5, .gridRightMm = 146.5, .numberXMm = 16.5, .lineFromMm = 20.5, .lineToMm = 40.5}}},
    {.name = "240, solid", .sheet = fixedManuscript({FixedManuscriptSize::Chars240, plat::LineStyle::Solid}),
     .columns = 8, .cellsPerColumn = 15, .rules = 16, .lastRuleYMm = 226, .gridBottomMm = 226,
     .pages = {{.gridLeftMm = 27.5, .gridRightMm = 173.1, .numberXMm = 133.5, .lineFromMm = 137.5, .lineToMm = 163.1},
               {.gridLeftMm = 3.5, .gridRightMm = 149.1, .numberXMm = 13.5, .lineFromMm = 17.5, .lineToMm = 43.1}}},
    {.name = "182, dotted", .sheet = fixedManuscript({FixedManuscriptSize::Chars182, plat::LineStyle::Dotted}),
     .columns = 7, .cellsPerColumn = 13, .rules = 14, .lastRuleYMm = 226, .gridBottomMm = 226,
     .pages = {{.gridLeftMm = 27, .gridRightMm = 174, .numberXMm = 133, .lineFromMm = 137, .lineToMm = 164},
               {.gridLeftMm = 3, .gridRightMm = 150, .numberXMm = 13, .lineFromMm = 17, .lineToMm = 44}}},
    {.name = "custom 50 mm", .sheet = customManuscript(50, plat::LineStyle::Solid, 1, "L"),
     .columns = 2, .cellsPerColumn = 4, .rules = 5, .lastRuleYMm = 231, .gridBottomMm = 231,
     .pages = {{.gridLeftMm = 30.5, .gridRightMm = 170.5, .numberXMm = 137.5, .lineFromMm = 141.5, .lineToMm = 161.5},
               {.gridLeftMm = 6.5, .gridRightMm = 146.5, .numberXMm = 15.5, .lineFromMm = 19.5, .lineToMm = 39.5}}},
    {.name = "custom 30 mm: centred 11.5 mm in", .sheet = customManuscript(30, plat::LineStyle::Solid, 1, "L"),
     .columns = 3, .cellsPerColumn = 6, .rules = 7, .lastRuleYMm = 211, .gridBottomMm = 211,
     .pages = {{.gridLeftMm = 37.5, .gridRightMm = 163.5, .numberXMm = 130.5, .lineFromMm = 134.5, .lineToMm = 154.5},
               {.gridLeftMm = 13.5, .gridRightMm = 139.5, .numberXMm = 22.5, .lineFromMm = 26.5, .lineToMm = 46.5}}},
    {.name = "custom 3 mm: the last rule above the bottom", .sheet = customManuscript(3, plat::LineStyle::Solid, 1, "L"),
     .columns = 35, .cellsPerColumn = 67, .rules = 67, .lastRuleYMm = 229, .gridBottomMm = 232,
     .pages = {{.gridLeftMm = 27, .gridRightMm = 174, .numberXMm = 141, .lineFromMm = 145, .lineToMm = 165},
               {.gridLeftMm = 3, .gridRightMm = 150, .numberXMm = 12, .lineFromMm = 16, .lineToMm = 36}}},
    {.name = "custom 2 mm", .sheet = customManuscript(2, plat::LineStyle::Solid, 1, "L"),
     .columns = 53, .cellsPerColumn = 101, .rules = 101, .lastRuleYMm = 231, .gridBottomMm = 233,
     .pages = {{.gridLeftMm = 26, .gridRightMm = 174.4, .numberXMm = 141.4, .lineFromMm = 145.4, .lineToMm = 165.4},
               {.gridLeftMm = 2, .gridRightMm = 150.4, .numberXMm = 11, .lineFromMm = 15, .lineToMm = 35}}},
    {.name = "custom 1 mm: a last row 2 mm high", .sheet = customManuscript(1, plat::LineStyle::Solid, 1, "L"),
     .columns = 106, .cellsPerColumn = 202, .rules = 201, .lastRuleYMm = 231, .gridBottomMm = 233,
     .pages = {{.gridLeftMm = 26, .gridRightMm = 174.4, .numberXMm = 141.4, .lineFromMm = 145.4, .lineToMm = 165.4},
               {.gridLeftMm = 2, .gridRightMm = 150.4, .numberXMm = 11, .lineFromMm = 15, .lineToMm = 35}}},
};
// clang-format on

TEST_F(TwoPageSheet, IsOneJobOfTwoB5PagesWhateverPaperThePrinterHad) {
  // A4 and three copies are set on the printer first: the job must still be B5 while the copy
  // count is kept.
  plat::printer().setPaperSize(plat::kPaperA4);
  plat::printer().setCopies(3);
  ASSERT_TRUE(print(fixedManuscript({FixedManuscriptSize::Chars400, plat::LineStyle::Solid})).printed());
  EXPECT_EQ(recording->jobsBegun(), 1);
  EXPECT_EQ(recording->jobsEnded(), 1);
  const RecordedOp begin = recording->of(RecordedOp::Kind::Begin).front();
  EXPECT_EQ(begin.setup.paperCode, plat::kPaperB5);
  EXPECT_EQ(begin.setup.copies, 3);
  // Two pages in job 1, separated by exactly one NewPage operation.
  EXPECT_EQ(recording->pageCount(1), 2);
  EXPECT_EQ(recording->of(RecordedOp::Kind::NewPage).size(), 1u);
  // Each page holds a whole grid of its own: 10 columns of 20 cells, its frames and its mark.
  for (const int page : {1, 2}) {
    SCOPED_TRACE(page);
    // With 10 mm cells from y 31 to 231 there are 20 rows, which gives 21 rule rows.
    EXPECT_EQ(cellRulesByY(recording->lines(1, page), 10).size(), 21u);
    // Two texts per page: the number mark and the footer.
    EXPECT_EQ(recording->texts(1, page).size(), 2u);
    EXPECT_EQ(recording->of(RecordedOp::Kind::Circle, 1, page).size(), 2u);
  }
}

TEST_F(TwoPageSheet, EachPageHoldsTheGridItsFiguresGive) {
  for (const GridCase& c : kGridCases) {
    SCOPED_TRACE(c.name);
    // The recording and the printer are both reset per case, so each case is job 1 and starts from
    // the printer's starting state.
    recording->clear();
    plat::printer().restoreStartingState();
    ASSERT_TRUE(print(c.sheet).printed());
    const double side = c.sheet.cellSideMm;
    // The strip beside each column is 0.4 of a side. For 10 mm cells a column takes 14 mm, and 10
    // columns take 140 mm, which is 170.5 − 30.5.
    const double strip = 0.4 * side;
    for (const int page : {1, 2}) {
      SCOPED_TRACE(page);
      const PageFigures& f = c.pages[page - 1];
      const auto lines = recording->lines(1, page);

      // The rules across the cells: one row of them every cell side, a rule over each column.
      const auto rows = cellRulesByY(lines, side);
      // For example "custom 1 mm": 201 rules from y 31 to 231, with the grid's bottom at 233, so
      // the last row is 2 mm high.
      ASSERT_EQ(int(rows.size()), c.rules);
      EXPECT_NEAR(rows.begin()->first, 31, kToleranceMm);
      EXPECT_NEAR(rows.rbegin()->first, c.lastRuleYMm, kToleranceMm);
      // Every rule row holds exactly one rule per column.
      for (const auto& [y, rules] : rows) ASSERT_EQ(int(rules.size()), c.columns) << y;
      std::set<double> starts;
      // The rules of the first row start at each column's left edge; the smallest start is the
      // grid's left, and the largest is the last column's.
      for (const RecordedOp& rule : rows.begin()->second) starts.insert(rule.x1);
      EXPECT_NEAR(*starts.begin(), f.gridLeftMm, kToleranceMm);
      // The last column's strip lies inside the frame.
      EXPECT_NEAR(*starts.rbegin() + side + strip, f.gridRightMm, kToleranceMm);

      // Both sides of every column, and the thin frame's left and right, down to the bottom.
      int fullHeight = 0;
      for (const RecordedOp& op : lines)
        if (vertical(op) && near(op.y1, 31) && near(op.y2, c.gridBottomMm)) ++fullHeight;
      // Two full-height sides per column plus the thin frame's left and right: 10 columns give 22.
      EXPECT_EQ(fullHeight, 2 * c.columns + 2);

      // Every grid case draws at width 1, so the thick frame is the run at width 4.
      const Frames frames = framesOf(lines, 1);
      expectFrame(frames.thin, f.gridLeftMm, 31, f.gridRightMm, c.gridBottomMm);
      // The thick frame stands 1 mm outside the thin one on every side, its top at 30 mm.
      expectFrame(frames.thick, f.gridLeftMm - 1, 30, f.gridRightMm + 1, c.gridBottomMm + 1);

      const auto texts = recording->texts(1, page);
      // The number mark's text stands at y 25, above its write-in line at y 28.
      expectTextAt(texts, "№", f.numberXMm, 25);
      int writeIn = 0;
      for (const RecordedOp& op : lines) {
        // Exactly one horizontal line may lie at y 28, and it must run between the page's write-in
        // figures.
        if (!horizontal(op) || !near(op.y1, 28)) continue;
        ++writeIn;
        expectLine(op, f.lineFromMm, 28, f.lineToMm, 28);
      }
      EXPECT_EQ(writeIn, 1);
      // The footer sits 5 mm right of the grid's left edge and 2 mm below its bottom.
      expectTextAt(texts, c.sheet.footerText, f.gridLeftMm + 5, c.gridBottomMm + 2);

      const auto holes = recording->of(RecordedOp::Kind::Circle, 1, page);
      ASSERT_EQ(holes.size(), 2u);
      for (size_t i = 0; i < holes.size(); ++i) {
        EXPECT_NEAR(holes[i].x1, kPunchHoleXsMm[page - 1], kToleranceMm);
        // The upper hole comes first, at 85.5 mm, and the lower one at 165.5 mm; the third figure
        // of each circle must be 2.6.
        EXPECT_NEAR(holes[i].y1, i == 0 ? 85.5 : 165.5, kToleranceMm);
        EXPECT_NEAR(holes[i].x2, 2.6, kToleranceMm);
      }
    }
  }
}

struct PenCase {
  const char* name;
  TwoPageManuscript sheet;
  plat::LineStyle cells;
  int widthDots;
};

TEST_F(TwoPageSheet, OnlyTheCellRulesTakeTheStyleTheThickFrameIsThreeDotsWiderAndAllIsBlack) {
  // clang-format off
  const PenCase cases[] = {
      {.name = "400, dotted", .sheet = fixedManuscript({FixedManuscriptSize::Chars400, plat::LineStyle::Dotted}),
       .cells = plat::LineStyle::Dotted, .widthDots = 1},
      {.name = "182, solid", .sheet = fixedManuscript({FixedManuscriptSize::Chars182, plat::LineStyle::Solid}),
       .cells = plat::LineStyle::Solid, .widthDots = 1},
      {.name = "custom, solid, width 10", .sheet = customManuscript(25, plat::LineStyle::Solid, 10, "L"),
       .cells = plat::LineStyle::Solid, .widthDots = 10},
      {.name = "custom, dotted", .sheet = customManuscript(25, plat::LineStyle::Dotted, 1, "L"),
       .cells = plat::LineStyle::Dotted, .widthDots = 1},
  };
  // clang-format on
  for (const PenCase& c : cases) {
    SCOPED_TRACE(c.name);
    recording->clear();
    plat::printer().restoreStartingState();
    // A wide dotted pen is left on the printer, so the sheet must set its own width and style on
    // every line it draws.
    plat::printer().setDrawWidth(7);  // whatever the last sheet left on the printer
    plat::printer().setDrawStyle(plat::LineStyle::Dotted);
    ASSERT_TRUE(print(c.sheet).printed());
    for (const int page : {1, 2}) {
      SCOPED_TRACE(page);
      const auto lines = recording->lines(1, page);
      // In drawing order: the cells, the number mark's write-in line, the thin frame and the
      // thick one; only the cells take the sheet's rule style.
      ASSERT_GT(lines.size(), 9u);
      // The last nine lines are the write-in line, the four thin-frame sides and the four thick
      // ones. If a page drew 230 lines, 0 to 220 are cells, 221 is the write-in line, 222 to 225
      // the thin frame, and 226 to 229 the thick frame.
      const size_t cells = lines.size() - 9;
      for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        const plat::LineStyle style = i < cells ? c.cells : plat::LineStyle::Solid;
        // Cells, the write-in line and the thin frame share the sheet's width; only the last four
        // lines are 3 dots wider.
        const int width = i < cells + 5 ? c.widthDots : c.widthDots + 3;
        EXPECT_EQ(lines[i].pen, (plat::Pen{.widthDots = width, .style = style, .colour = kBlack}));
      }
      // This pins down the split: the first line after the cells must be the write-in line at y
      // 28.
      EXPECT_NEAR(lines[cells].y1, 28, kToleranceMm);
      for (const RecordedOp& hole : recording->of(RecordedOp::Kind::Circle, 1, page)) {
        // Holes take the sheet's rule width but are always solid, and they are drawn as outlines,
        // not filled.
        EXPECT_EQ(hole.pen, (plat::Pen{.widthDots = c.widthDots, .style = plat::LineStyle::Solid, .colour = kBlack}));
        EXPECT_FALSE(hole.filled);
      }
    }
  }
}

TEST_F(TwoPageSheet, TheFooterNamesAFixedSheetsPageGridOrPrintsTheLogo) {
  const struct {
    TwoPageManuscript sheet;
    std::vector<std::string> texts;  // of each page
  } cases[] = {
      {.sheet = fixedManuscript({FixedManuscriptSize::Chars400, plat::LineStyle::Dotted}), .texts = {"№", "Linolet  20×10"}},
      {.sheet = fixedManuscript({FixedManuscriptSize::Chars240, plat::LineStyle::Solid}), .texts = {"№", "Linolet  15×8"}},
      {.sheet = fixedManuscript({FixedManuscriptSize::Chars182, plat::LineStyle::Dotted}), .texts = {"№", "Linolet  13×7"}},
      {.sheet = customManuscript(10, plat::LineStyle::Solid, 1, "もみじ小"), .texts = {"№", "もみじ小"}},
      {.sheet = customManuscript(10, plat::LineStyle::Solid, 1, ""), .texts = {"№"}},
  };
  // The recording is not cleared between cases, so each print adds the next job number, starting
  // from 1.
  int job = 0;
  for (const auto& c : cases) {
    ASSERT_TRUE(print(c.sheet).printed());
    ++job;
    for (const int page : {1, 2}) {
      std::vector<std::string> texts;
      for (const RecordedOp& op : recording->texts(job, page)) texts.push_back(op.text);
      // Both pages carry the same texts; an empty custom footer leaves the number mark as the only
      // text.
      EXPECT_EQ(texts, c.texts) << "job " << job << ", page " << page;
    }
  }
}

TEST_F(TwoPageSheet, TheTextsTakeTheChosenFontWhileThePrinterHoldsItsFace) {
  // An 18 pt bold choice in palette colour 9; the expected sizes below show that the chosen size
  // is never used.
  const plat::ChosenFont mincho{.font = {.name = "IPAMincho", .size = 18, .bold = true}, .colour = plat::paletteColour(9)};
  const struct {
    const char* name;
    std::optional<plat::ChosenFont> chosen;
    const char* printerFace;  // what the printer holds when the print starts
    plat::FontSpec expected;
    plat::Rgb colour;
  } cases[] = {
      {.name = "no font chosen", .chosen = std::nullopt, .printerFace = "IPAMincho",
       .expected = {.name = "ＭＳゴシック"}, .colour = kBlack},
      {.name = "the chosen font in force", .chosen = mincho, .printerFace = "IPAMincho",
       .expected = {.name = "IPAMincho", .bold = true}, .colour = plat::paletteColour(9)},
      {.name = "the printer holds another face", .chosen = mincho, .printerFace = "ＭＳ 明朝",
       .expected = {.name = "ＭＳゴシック"}, .colour = kBlack},
  };
  int job = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // What the last sheet left on the printer: a bold face in red.
    plat::printer().setFont({.name = c.printerFace, .size = 18, .bold = true});
    plat::printer().setForeColour(plat::paletteColour(12));
    ASSERT_TRUE(print(fixedManuscript({FixedManuscriptSize::Chars400, plat::LineStyle::Solid}), c.chosen).printed());
    ++job;
    const auto texts = recording->texts(job);
    // Four texts in all: the number mark and the footer on each of the two pages.
    ASSERT_EQ(texts.size(), 4u);
    for (const RecordedOp& text : texts) {
      SCOPED_TRACE(text.text);
      EXPECT_EQ(text.font.name, c.expected.name);
      EXPECT_EQ(text.font.bold, c.expected.bold);
      // The sizes are fixed by the sheet: 10 pt for the number mark and 6 pt for the footer,
      // whatever size was chosen.
      EXPECT_EQ(text.font.size, text.text == "№" ? 10 : 6);
      EXPECT_EQ(text.colour, c.colour);
    }
  }
}

TEST_F(TwoPageSheet, ACustomSideOrWidthBeyondTheBarsIsHeldWithinThem) {
  // The side is held between 1 and 50 mm and the width between 1 and 10 dots: 0 rises to 1, 80
  // falls to 50, and 12 falls to 10.
  EXPECT_EQ(customManuscript(0, plat::LineStyle::Solid, 0, "").cellSideMm, 1);
  EXPECT_EQ(customManuscript(0, plat::LineStyle::Solid, 0, "").ruleWidthDots, 1);
  EXPECT_EQ(customManuscript(80, plat::LineStyle::Solid, 12, "").cellSideMm, 50);
  EXPECT_EQ(customManuscript(80, plat::LineStyle::Solid, 12, "").ruleWidthDots, 10);
}

// A printer that fails as the second page starts.
class FailingAtNewPage : public plat::RecorderBackend {
 public:
  using RecorderBackend::RecorderBackend;
  // Throws when page 2 starts, after page 1 has been fully drawn.
  void newPage() override { throw plat::PrintError("用紙がありません。"); }
};

TEST_F(TwoPageSheet, AFailureOnTheSecondPageDiscardsTheWholeJob) {
  plat::setBackendOverride([this](const plat::JobInfo& info) {
    return std::make_unique<FailingAtNewPage>(recording, info.jobNumber);
  });
  // The result's message is the fixed prefix followed by the backend error's own text.
  EXPECT_EQ(print(fixedManuscript({FixedManuscriptSize::Chars240, plat::LineStyle::Solid})),
            plat::PrintResult::failed("印刷できませんでした。用紙がありません。"));
  // Even though page 1 was complete, nothing of the job may remain.
  checks::expectTheJobDiscarded(*recording);
}

}  // namespace
}  // namespace looseleaf
