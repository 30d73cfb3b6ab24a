// The printed clock sheet and its answer page: texts by grade, the name box, the answer
// boxes, the faces in their places with their times, the paper scale, and one PDF.
#include "clock/core/clock_sheet.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <regex>
#include <string>

#include "clock/tests/support/face_checks.h"
#include "platform/print/pdf_backend.h"
#include "platform/print/printer.h"
#include "platform/print/recorder.h"
#include "platform/testing/clean_slate.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/text_extent.h"

namespace clocks {
namespace {

using plat::RecordedOp;

// Checks the printed clock sheet through a recording backend that logs every drawing operation
// with its page, millimetre coordinates, pen and font; kMm is the positional tolerance in
// millimetres. The fixture installs the recorder in SetUp, and each test prints a ClockSheet built
// from scripted times. Helpers then cut the log into a page's own parts before its first circle,
// or into all of a page's texts, lines and circles, and find items by position. Tests that loop
// over cases clear the recording first, because operations build up across prints. The last test
// prints to a real PDF and checks it with command-line tools and a rendered image.
constexpr double kMm = 0.05;
// Largest allowed gap, in degrees, between the direction of a drawn hand and the direction its
// time asks for.
constexpr double kDegrees = 0.25;

// Six distinct times: clock n at hour n − 1 (clock 1 at 0, that is 12) and minute 7 × n + 3.
ClockProblems sixTimes() {
  // The first two draws are taken as the shared hour and shared minute; after them each clock
  // takes one hour draw and one minute draw.
  std::deque<float> values{0.0f, 0.0f};
  // Each value sits in the middle of its slot, so the scaled draw lands on a whole number: clock 1
  // gets 0.5/12, giving hour 0, and 10.5/60, giving minute 10; clock 6 gets hour 5 and minute 45.
  for (int n = 1; n <= kClockCount; ++n) values.insert(values.end(), {(n - 0.5f) / 12, (7.0f * n + 3.5f) / 60});
  // The lambda pops one value per draw from the front, so the order of the deque is the order of
  // the draws.
  return makeClockProblems({}, [&values] {
    const float v = values.front();
    values.pop_front();
    return v;
  });
}

class ClockSheetTest : public plat::testkit::PlatformTest {
 protected:
  // Every print job then goes to a recorder backend that appends its operations to the shared
  // recording below.
  void SetUp() override { plat::setBackendOverride(plat::recorderFactory(recording)); }

  // Prints the sheet and then ends the document, so the recording holds a finished job before the
  // test reads it.
  void print(const ClockSheet& sheet) {
    printClockSheet(plat::printer(), sheet);
    plat::printer().endDoc();
  }
  // The operations of one page that come before the first face: the sheet's own parts.
  std::vector<RecordedOp> sheetParts(int page = 1) const {
    std::vector<RecordedOp> parts;
    for (const RecordedOp& op : recording->ops) {
      // Operations of other pages are skipped instead of ending the loop, so a later page is still
      // reached; Begin and NewPage carry no drawing.
      if (op.page != page || op.kind == RecordedOp::Kind::Begin || op.kind == RecordedOp::Kind::NewPage) continue;
      // The sheet draws its texts and lines before its faces, so the first circle marks where the
      // faces begin; on page 2 the answers come first and are kept.
      if (op.kind == RecordedOp::Kind::Circle) break;
      parts.push_back(op);
    }
    return parts;
  }
  // Keeps only one page's texts, lines and circles, in recorded order, so that two pages can be
  // compared operation by operation.
  std::vector<RecordedOp> pageOps(int page) const {
    std::vector<RecordedOp> ops;
    for (const RecordedOp& op : recording->ops)
      if (op.page == page && (op.kind == RecordedOp::Kind::Text || op.kind == RecordedOp::Kind::Line ||
                              op.kind == RecordedOp::Kind::Circle))
        ops.push_back(op);
    return ops;
  }

  // Shared with the recorder factory, which writes into it for every job; clear() empties it
  // between cases.
  std::shared_ptr<plat::Recording> recording = std::make_shared<plat::Recording>();
};

// Returns the first text whose anchor lies within kMm of the point on both axes, or null when
// there is none.
const RecordedOp* textAt(const std::vector<RecordedOp>& ops, double xMm, double yMm) {
  for (const RecordedOp& op : ops)
    if (op.kind == RecordedOp::Kind::Text && std::fabs(op.x1 - xMm) < kMm && std::fabs(op.y1 - yMm) < kMm) return &op;
  return nullptr;
}

// Checks that a text stands at the point with this string, this size and the printer's default
// face. The ASSERT ends only this helper, so the caller goes on with its other checks.
void expectText(const std::vector<RecordedOp>& ops, double xMm, double yMm, const std::string& text, double points) {
  const RecordedOp* op = textAt(ops, xMm, yMm);
  ASSERT_NE(op, nullptr) << text << " at " << xMm << ", " << yMm;
  EXPECT_EQ(op->text, text);
  EXPECT_NEAR(op->font.size, points, 1e-9) << text;
  EXPECT_EQ(op->font.name, plat::kDefaultPrinterFace) << "the printer's own font";
}

// What stands beside clock n (at n − 1) on a B5 sheet.
const struct ClockFigures {
  // Circled number drawn at the clock's top left.
  const char* number;
  double numberXMm, numberYMm;
  // Where the unit words start: 3 mm below the answer box tops at 93, 160 and 227 mm.
  double unitsXMm, unitsYMm;
} kClockFigures[] = {
    {.number = "①", .numberXMm = 20, .numberYMm = 40, .unitsXMm = 40, .unitsYMm = 96},
    {.number = "②", .numberXMm = 97, .numberYMm = 40, .unitsXMm = 117, .unitsYMm = 96},
    {.number = "③", .numberXMm = 20, .numberYMm = 107, .unitsXMm = 40, .unitsYMm = 163},
    {.number = "④", .numberXMm = 97, .numberYMm = 107, .unitsXMm = 117, .unitsYMm = 163},
    {.number = "⑤", .numberXMm = 20, .numberYMm = 173, .unitsXMm = 40, .unitsYMm = 230},
    {.number = "⑥", .numberXMm = 97, .numberYMm = 173, .unitsXMm = 117, .unitsYMm = 230},
};

// For each grade wording, prints a B5 sheet and finds the title, question, name label, score word,
// six circled numbers and six unit-word lines at fixed places and sizes. The count of 16 texts
// rules out any other text before the first face.
TEST_F(ClockSheetTest, TitleQuestionNameAndScoreWordsByGrade) {
  const struct {
    GradeWords grade;
    const char *title, *question, *name, *score, *units;
  } grades[] = {
      {.grade = GradeWords::None,
       .title = "とけいの がくしゅう",
       .question = "なんじ なんぷん でしょう。",
       .name = "なまえ",
       .score = "てん",
       .units = "じ　　　　　　ふん"},
      {.grade = GradeWords::Grade1,
       .title = "１ねん　とけい",
       .question = "なんじ なんぷん でしょう。",
       .name = "なまえ",
       .score = "てん",
       .units = "じ　　　　　　ふん"},
      {.grade = GradeWords::Grade2,
       .title = "２年　時計",
       .question = "なん時 なん分 でしょう。",
       .name = "名まえ",
       .score = "てん",
       .units = "時　　　　　　分"},
      {.grade = GradeWords::Grade3,
       .title = "３年　時計",
       .question = "何時 何分 でしょう。",
       .name = "名前",
       .score = "　点",
       .units = "時　　　　　　分"},
  };
  for (const auto& g : grades) {
    recording->clear();
    // B5 is the paper at scale 1, so the expected millimetres are used unscaled.
    print({.problems = sixTimes(), .grade = g.grade, .paper = plat::ScaledPaper::B5});
    SCOPED_TRACE(g.title);
    const auto parts = sheetParts();
    expectText(parts, 18, 16, g.title, 19);
    expectText(parts, 18, 26, g.question, 15);
    expectText(parts, 92, 16, g.name, 13);
    expectText(parts, 152, 9, g.score, 11);
    for (const auto& place : kClockFigures) {
      expectText(parts, place.numberXMm, place.numberYMm, place.number, 15);
      expectText(parts, place.unitsXMm, place.unitsYMm, g.units, 13);
    }
    EXPECT_EQ(std::count_if(parts.begin(), parts.end(),
                            [](const RecordedOp& op) { return op.kind == RecordedOp::Kind::Text; }),
              4 + 6 + 6);
  }
}

// One expected line in unscaled millimetres, from the first point to the second, with its pen
// width in printer dots.
struct ExpectedLine {
  double x1Mm, y1Mm, x2Mm, y2Mm;
  int widthDots;
};

// The name box, its divider and score line, and two answer boxes under each clock.
std::vector<ExpectedLine> expectedSheetLines() {
  std::vector<ExpectedLine> lines{
      {.x1Mm = 15, .y1Mm = 14, .x2Mm = 160, .y2Mm = 14, .widthDots = 6},
      {.x1Mm = 15, .y1Mm = 14, .x2Mm = 15, .y2Mm = 34, .widthDots = 6},
      {.x1Mm = 160, .y1Mm = 14, .x2Mm = 160, .y2Mm = 34, .widthDots = 6},
      {.x1Mm = 15, .y1Mm = 34, .x2Mm = 160, .y2Mm = 34, .widthDots = 6},
      {.x1Mm = 90, .y1Mm = 14, .x2Mm = 90, .y2Mm = 34, .widthDots = 3},
      {.x1Mm = 135, .y1Mm = 13, .x2Mm = 160, .y2Mm = 13, .widthDots = 3},
  };
  // Each box 50 × 9 mm, drawn as its four sides.
  for (const double left : {24.0, 101.0}) {
    // Rows are 67 mm apart. Two columns times three rows times four sides give 24 lines, or 30
    // with the header.
    for (const double top : {93.0, 160.0, 227.0}) {
      const double right = left + 50, bottom = top + 9;
      lines.push_back({.x1Mm = left, .y1Mm = top, .x2Mm = right, .y2Mm = top, .widthDots = 5});
      lines.push_back({.x1Mm = left, .y1Mm = top, .x2Mm = left, .y2Mm = bottom, .widthDots = 5});
      lines.push_back({.x1Mm = right, .y1Mm = top, .x2Mm = right, .y2Mm = bottom, .widthDots = 5});
      lines.push_back({.x1Mm = left, .y1Mm = bottom, .x2Mm = right, .y2Mm = bottom, .widthDots = 5});
    }
  }
  return lines;
}

// Matches each expected line, scaled by k, to a drawn line whose two end points both lie within
// kMm, in any order but with direction kept. It then checks the width unscaled, the style solid
// and the colour palette entry 0. The equal count rules out extra lines.
void expectLines(const std::vector<RecordedOp>& parts, double k) {
  std::vector<RecordedOp> drawn;
  for (const RecordedOp& op : parts)
    if (op.kind == RecordedOp::Kind::Line) drawn.push_back(op);
  const auto expected = expectedSheetLines();
  ASSERT_EQ(drawn.size(), expected.size());
  for (const ExpectedLine& e : expected) {
    const auto found = std::find_if(drawn.begin(), drawn.end(), [&](const RecordedOp& op) {
      return std::fabs(op.x1 - e.x1Mm * k) < kMm && std::fabs(op.y1 - e.y1Mm * k) < kMm &&
             std::fabs(op.x2 - e.x2Mm * k) < kMm && std::fabs(op.y2 - e.y2Mm * k) < kMm;
    });
    ASSERT_NE(found, drawn.end()) << e.x1Mm << "," << e.y1Mm << " – " << e.x2Mm << "," << e.y2Mm;
    EXPECT_EQ(found->pen.widthDots, e.widthDots) << e.x1Mm << "," << e.y1Mm;
    EXPECT_EQ(found->pen.style, plat::LineStyle::Solid);
    EXPECT_EQ(found->pen.colour, plat::paletteColour(0));
  }
}

// Leaves the printer on a dotted pen before printing, so the test passes only if the sheet sets
// its own solid pen.
TEST_F(ClockSheetTest, NameBoxAndAnswerBoxesAreBlackSolidLinesWhateverTheLastJobLeft) {
  plat::printer().setDrawStyle(plat::LineStyle::Dotted);
  print({.problems = sixTimes(), .paper = plat::ScaledPaper::B5});
  expectLines(sheetParts(), 1);
}

// Finds each face around its expected centre. Checks three circles and the first circle's radius,
// the minute and hour hands against that clock's time within kDegrees, and twelve numerals. Also
// checks that the face stands over its answer boxes.
TEST_F(ClockSheetTest, FacesStandAboveTheirAnswerBoxesAndShowTheirTimes) {
  const ClockProblems problems = sixTimes();
  print({.problems = problems, .paper = plat::ScaledPaper::B5});
  const auto ops = recording->ops;
  EXPECT_EQ(recording->of(RecordedOp::Kind::Circle).size(), 18u);
  for (int n = 1; n <= kClockCount; ++n) {
    SCOPED_TRACE("clock " + std::to_string(n));
    // Bounding squares of 49.39 mm from (24.69, 40.75) and (101.24, 40.75), 66.68 mm lower a row.
    const double left = 24.694 + 76.553 * clockColumn(n);
    const double top = 40.746 + 66.675 * clockRow(n);
    const double radius = 24.694;
    const checks::DrawnFace face = checks::drawnFace(ops, left + radius, top + radius, radius);
    ASSERT_EQ(face.circles.size(), 3u);
    // For a circle operation, x2 holds the radius and x1, y1 the centre.
    EXPECT_NEAR(face.circles[0].x2, radius, kMm);
    ASSERT_EQ(face.hands.size(), 2u);
    const ClockTime t = problems.time(n);
    // The first hand found is the minute hand. The second is the hour hand, whose angle also moves
    // with the minute.
    EXPECT_LT(checks::degreesApart(checks::clockDegrees(face.hands[0]), checks::minuteHandDegrees(t.minute)), kDegrees);
    EXPECT_LT(checks::degreesApart(checks::clockDegrees(face.hands[1]), checks::hourHandDegrees(t.hour, t.minute)),
              kDegrees);
    ASSERT_EQ(face.numerals.size(), 12u);
    EXPECT_EQ(face.numerals[0].font.size, 11);  // the whole points of 8 × 1.4
    // The face's centre lies over its pair of answer boxes, the boxes below the face.
    const double boxLeft = clockColumn(n) == 0 ? 24 : 101;
    const double boxTop = 93 + 67 * clockRow(n);
    EXPECT_GT(left + radius, boxLeft);
    EXPECT_LT(left + radius, boxLeft + 50);
    // For clock 1 the face bottom is 40.746 + 49.388 = 90.134 mm, above the box top at 93 mm, and
    // the centre at 49.388 mm lies between 24 and 74 mm.
    EXPECT_LT(top + 2 * radius, boxTop);
  }
}

// On each scaled paper, prints one sheet with its answer page while the printer stays on B5.
// Checks that texts, lines and face geometry scale by k, while the sheet's pen widths and the
// job's paper code do not.
TEST_F(ClockSheetTest, ThePaperScalesPlacesFontsAndFacesButNotWidthsNorThePrintersPaper) {
  const struct {
    plat::ScaledPaper paper;
    double k;
    // Whole points of 8 × 1.4 × k: on A4, 13.1 gives 13; on A5, 9.18 gives 9.
    int numeralPoints;
  } papers[] = {
      {.paper = plat::ScaledPaper::A4, .k = 1.17, .numeralPoints = 13},
      {.paper = plat::ScaledPaper::A5, .k = 0.82, .numeralPoints = 9},
      {.paper = plat::ScaledPaper::B5, .k = 1, .numeralPoints = 11},
      {.paper = plat::ScaledPaper::B6, .k = 0.7, .numeralPoints = 7},  // Int(8 × 0.98)
  };
  for (const auto& p : papers) {
    recording->clear();
    // Resets the printer and sets B5 each round, so the final check shows that printing a scaled
    // sheet leaves the job's paper code alone.
    plat::printer().restoreStartingState();
    plat::printer().setPaperSize(plat::kPaperB5);
    print({.problems = sixTimes(), .paper = p.paper, .answerPage = AnswerPage::Printed});
    SCOPED_TRACE(p.k);
    expectText(sheetParts(), 18 * p.k, 16 * p.k, "とけいの がくしゅう", 19 * p.k);
    expectText(sheetParts(), 20 * p.k, 173 * p.k, "⑤", 15 * p.k);
    expectLines(sheetParts(), p.k);
    const auto circles = recording->of(RecordedOp::Kind::Circle, 0, 1);
    ASSERT_EQ(circles.size(), 18u);
    // 1400 twips is 24.694 mm, the B5 face radius; the centre at 2800 twips is 49.389 mm.
    EXPECT_NEAR(circles[0].x2, plat::mmFromTwips(1400 * p.k), kMm);  // A4: 1638 twips
    EXPECT_NEAR(circles[0].x1, plat::mmFromTwips(2800 * p.k), kMm);
    // The face line width is derived from the scaled factor, unlike the sheet's lines, whose
    // widths stay unscaled.
    EXPECT_EQ(circles[0].pen.widthDots, faceLineWidthDots(1.4 * p.k, 3));
    // Face numerals are written with a space on each side, which tells them apart from the plain
    // answer 12 on page 2.
    const auto numeral = std::find_if(recording->ops.begin(), recording->ops.end(),
                                      [](const RecordedOp& op) { return op.text == " 12 "; });
    ASSERT_NE(numeral, recording->ops.end());
    EXPECT_EQ(numeral->font.size, p.numeralPoints);
    // Clock 1's hour answer, 12, at its scaled place on page 2.
    expectText(sheetParts(2), 30 * p.k, 95.5 * p.k, "12", 15 * p.k);
    // A single Begin means both pages went out as one job.
    ASSERT_EQ(recording->of(RecordedOp::Kind::Begin).size(), 1u);
    EXPECT_EQ(recording->of(RecordedOp::Kind::Begin)[0].setup.paperCode, plat::kPaperB5);
  }
}

// The unit words "時　…　分" at their place and size would end past the right edge of their
// answer box, through the minute word: on every paper, in every wording, on the sheet and on
// the answer page, they end inside the box, condensed no more than that takes.
TEST_F(ClockSheetTest, TheUnitWordsEndInsideTheirAnswerBoxes) {
  // Right edges of the 50 mm boxes that start at 24 and 101 mm.
  const double boxRightsMm[] = {74, 151};  // left and right column
  for (const plat::ScaledPaper paper :
       {plat::ScaledPaper::A4, plat::ScaledPaper::A5, plat::ScaledPaper::B5, plat::ScaledPaper::B6}) {
    for (const GradeWords grade : {GradeWords::None, GradeWords::Grade1, GradeWords::Grade2, GradeWords::Grade3}) {
      recording->clear();
      print({.problems = sixTimes(), .grade = grade, .paper = paper, .answerPage = AnswerPage::Printed});
      const double k = plat::paperFactor(paper);
      SCOPED_TRACE(testing::Message() << "k " << k << ", " << gradeWords(grade).unitWords);
      for (const int page : {1, 2}) {
        int unitTexts = 0;
        for (const RecordedOp& op : sheetParts(page)) {
          if (op.kind != RecordedOp::Kind::Text || op.text != gradeWords(grade).unitWords) continue;
          ++unitTexts;
          // Left-column words start at 40k and right-column words at 117k, so 100k splits them.
          const int column = op.x1 < 100 * k ? 0 : 1;
          EXPECT_NEAR(op.x1, (column == 0 ? 40 : 117) * k, kMm) << "the words keep their place";
          EXPECT_NEAR(op.font.size, 13 * k, 1e-9) << "and their size";
          // The words must end at least 1 mm inside the box edge, in scaled millimetres.
          const double inside = (boxRightsMm[column] - 1) * k;
          EXPECT_LE(plat::testkit::visibleEndMm(op), inside + 1e-6) << "page " << page << " at y " << op.y1;
          // One percent wider would pass that mark, so the stretch in use is the widest one that
          // still fits.
          EXPECT_GT(plat::testkit::visibleEndMm(op, op.font.stretchPercent + 1), inside)
              << "condensed no more than it takes";
          EXPECT_GT(plat::testkit::visibleEndMm(op, 100), boxRightsMm[column] * k) << "at full width it would cross";
        }
        EXPECT_EQ(unitTexts, 6) << "page " << page;
      }
    }
  }
}

// Default options print no answer page: one job with one page.
TEST_F(ClockSheetTest, WithoutTheAnswerPageOnePageIsPrinted) {
  print({.problems = sixTimes()});
  EXPECT_EQ(recording->jobsEnded(), 1);
  EXPECT_EQ(recording->pageCount(1), 1);
}

// With the answer page, the same job gets a second page. Its first twelve operations are the hour
// and minute answers, and after them page 1's texts, lines and circles follow operation for
// operation.
TEST_F(ClockSheetTest, TheAnswerPageWritesTheAnswersIntoTheBoxesThenRepeatsTheSheet) {
  const ClockProblems problems = sixTimes();
  print({.problems = problems, .paper = plat::ScaledPaper::B5, .answerPage = AnswerPage::Printed});
  EXPECT_EQ(recording->jobsEnded(), 1);
  ASSERT_EQ(recording->pageCount(1), 2);
  const auto answers = sheetParts(2);
  // 2.5 mm below the box tops at 93, 160 and 227 mm.
  const double rows[] = {95.5, 162.5, 229.5};
  for (int n = 1; n <= kClockCount; ++n) {
    const double x = clockColumn(n) == 0 ? 30 : 107;
    expectText(answers, x, rows[clockRow(n)], problems.answer(n).hour, 15);
    // The minute answer stands 22 mm to the right of the hour answer.
    expectText(answers, x + 22, rows[clockRow(n)], problems.answer(n).minute, 15);
  }
  EXPECT_EQ(answers[0].text, "12") << "clock 1 stands at hour 0";
  // After the twelve answers, page 2 is page 1 again.
  const auto first = pageOps(1);
  const auto second = pageOps(2);
  ASSERT_EQ(second.size(), first.size() + 12);
  for (size_t i = 0; i < first.size(); ++i) {
    const RecordedOp& a = first[i];
    const RecordedOp& b = second[i + 12];
    // Exact equality: the repeated sheet must use identical coordinates, pens and fonts.
    EXPECT_TRUE(a.kind == b.kind && a.text == b.text && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 &&
                a.pen == b.pen && a.font == b.font)
        << "operation " << i;
  }
}

// Hidden hands remove the hand lines from both pages, while the answers still come from the drawn
// times.
TEST_F(ClockSheetTest, FacesWithoutHandsWhileTheAnswerPageKeepsTheTimes) {
  const ClockProblems problems = sixTimes();  // made with hands
  print({.problems = problems,
         .hands = Hands::Hidden,
         .paper = plat::ScaledPaper::B5,
         .answerPage = AnswerPage::Printed});
  // Only the sheet's lines and the ticks: 30 + 6 × 60 a page.
  EXPECT_EQ(recording->lines(0, 1).size(), 30u + 360u);
  EXPECT_EQ(recording->lines(0, 2).size(), 30u + 360u);
  expectText(sheetParts(2), 52, 95.5, problems.answer(1).minute, 15);
  // Clock 1's minute from sixTimes: 10.5/60 scales to 10.
  EXPECT_EQ(problems.answer(1).minute, "10");
}

// Draws single preview faces for clocks in both rows at 0:45. Checks the radius, the position, the
// numeral font, both hands, and that the outer rim stays inside the preview picture.
TEST_F(ClockSheetTest, APreviewPictureHoldsOneFaceInItsFont) {
  const struct {
    int clockNumber;
    // Face top in twips. Preview lengths are multiples of 0.765625; the radius, for example, is
    // 1000 × 0.765625 = 765.625 twips.
    double topTwips;
  } cases[] = {
      {.clockNumber = 1, .topTwips = 55 * 0.765625},  // the top row stands a little lower
      {.clockNumber = 2, .topTwips = 55 * 0.765625},
      {.clockNumber = 3, .topTwips = 50 * 0.765625},
      {.clockNumber = 6, .topTwips = 50 * 0.765625},
  };
  for (const auto& c : cases) {
    recording->clear();
    plat::Printer& p = plat::printer();
    drawClockPreview(p, c.clockNumber, {.hour = 0, .minute = 45}, Hands::Drawn);
    p.endDoc();
    SCOPED_TRACE(c.clockNumber);
    const double r = plat::mmFromTwips(765.625);
    const double left = plat::mmFromTwips(150 * 0.765625);
    const double top = plat::mmFromTwips(c.topTwips);
    const checks::DrawnFace face = checks::drawnFace(recording->ops, left + r, top + r, r);
    ASSERT_EQ(face.circles.size(), 3u);
    EXPECT_NEAR(face.circles[0].x2, r, kMm);
    ASSERT_EQ(face.numerals.size(), 12u);
    EXPECT_EQ(face.numerals[0].font.name, "ＭＳ Ｐゴシック");
    EXPECT_EQ(face.numerals[0].font.size, 6);
    EXPECT_TRUE(face.numerals[0].font.bold);
    ASSERT_EQ(face.hands.size(), 2u);
    // Hour 0 is checked as 12, the same place on the dial, with the hour hand three quarters of
    // the way on towards 1.
    EXPECT_LT(checks::degreesApart(checks::clockDegrees(face.hands[1]), checks::hourHandDegrees(12, 45)), kDegrees);
    // The outer rim, and so the whole face, lies inside the picture.
    const RecordedOp& outer = face.circles[1];
    // x1 − x2 is the rim's left edge and y1 − x2 its top edge, with x2 as the radius.
    EXPECT_GT(outer.x1 - outer.x2, 0);
    EXPECT_GT(outer.y1 - outer.x2, 0);
    EXPECT_LT(outer.x1 + outer.x2, plat::mmFromTwips(kPreviewWidthTwips));
    EXPECT_LT(outer.y1 + outer.x2, plat::mmFromTwips(kPreviewHeightTwips));
  }
}

using ClockSheetPdf = plat::testkit::PlatformTest;

// Prints a Grade 2 sheet with its answer page to a real PDF in a temporary folder. Checks the page
// count, the text extracted from each page, and pixels of the rendered first page.
TEST_F(ClockSheetPdf, BothPagesPrintTheirTextsAndFaces) {
  plat::testkit::TempFolder folder;
  const auto pdf = folder / "clock.pdf";
  // Every job now goes to a PDF backend that writes this file, not to the recorder.
  plat::setBackendOverride([pdf](const plat::JobInfo&) { return std::make_unique<plat::PdfBackend>(pdf); });
  printClockSheet(
      plat::printer(),
      {.problems = sixTimes(),
       .grade = GradeWords::Grade2,
       .paper = plat::ScaledPaper::B5,
       .answerPage = AnswerPage::Printed});
  plat::printer().endDoc();
  const std::string info = plat::testkit::runCommand("pdfinfo '" + pdf.string() + "'");
  // pdfinfo pads the value after "Pages:" with spaces.
  EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +2\n"))) << info;
  for (const int page : {1, 2}) {
    const std::string text = plat::testkit::runCommand("pdftotext -layout -enc UTF-8 -f " + std::to_string(page) +
                                                       " -l " + std::to_string(page) + " '" + pdf.string() + "' -");
    SCOPED_TRACE(text);
    // Text extraction gives the full-width space as a blank.
    for (const char* expected : {"２年 時計", "名まえ", "てん", "①", "⑥", "時", "分"})
      EXPECT_NE(text.find(expected), std::string::npos) << expected;
    EXPECT_NE(text.find("なん時"), std::string::npos);
    // Every face shows its twelve numerals.
    size_t twelves = 0;
    // Each search starts one byte after the last hit, so every occurrence is counted.
    for (size_t at = text.find("12"); at != std::string::npos; at = text.find("12", at + 1)) ++twelves;
    EXPECT_GE(twelves, page == 1 ? 6u : 7u) << "the answer page adds clock 1's hour";
  }
  // At 150 dpi: clock 1 (0:10) is dark on its rim's leftmost point and along its hands, at
  // half their length towards 60° (minute) and 5° (hour), and white where no hand points.
  const std::string png = (folder / "page").string();
  plat::testkit::runCommand("pdftoppm -png -r 150 -f 1 -l 1 '" + pdf.string() + "' '" + png + "'");
  // pdftoppm adds the page number to the prefix, which gives page-1.png.
  const QImage page(QString::fromStdString(png + "-1.png"));
  ASSERT_FALSE(page.isNull());
  // Clock 1's centre and radius in millimetres, as in the face test.
  const double cx = 49.389, cy = 65.440, r = 24.694;
  const auto darkestNear = [&](double xMm, double yMm) {
    // Millimetres to pixels at 150 dpi, with 25.4 mm to the inch.
    const int x = static_cast<int>(std::lround(xMm * 150 / 25.4));
    const int y = static_cast<int>(std::lround(yMm * 150 / 25.4));
    // Takes the darkest grey of the 3 × 3 pixels around the point, so a thin line one pixel off
    // still counts.
    int darkest = 255;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) darkest = std::min(darkest, qGray(page.pixel(x + dx, y + dy)));
    return darkest;
  };
  // Angles run clockwise from 12 o'clock. The image's y grows downwards, hence the minus sign.
  const auto alongHand = [&](double degrees, double share, double* x, double* y) {
    *x = cx + share * r * std::sin(degrees * M_PI / 180);
    *y = cy - share * r * std::cos(degrees * M_PI / 180);
  };
  double x = 0, y = 0;
  EXPECT_LT(darkestNear(cx - r, cy), 128) << "rim";
  // At 0:10 the minute hand points at 60 degrees, and the hour hand has moved 5 degrees past 12.
  alongHand(60, 0.44, &x, &y);
  EXPECT_LT(darkestNear(x, y), 128) << "minute hand";
  alongHand(5, 0.26, &x, &y);
  EXPECT_LT(darkestNear(x, y), 128) << "hour hand";
  // 240 degrees is straight opposite the minute hand.
  alongHand(240, 0.44, &x, &y);
  EXPECT_EQ(darkestNear(x, y), 255) << "no hand opposite the minute hand";
  EXPECT_EQ(darkestNear(100, 280), 255) << "below the sheet";
}

}  // namespace
}  // namespace clocks
