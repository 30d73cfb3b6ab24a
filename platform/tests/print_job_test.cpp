// The job routine: a good job is sent once; an error anywhere discards the job and says why;
// the printer's state carries over from job to job.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/print/print_job.h"
#include "platform/print/recorder.h"
#include "platform/testing/clean_slate.h"

namespace plat {
namespace {

using Kind = RecordedOp::Kind;

// Where a recorded job fails.
enum class Fault { None, NoPrinter, Begin, End };

class FaultyRecorder : public RecorderBackend {
 public:
  FaultyRecorder(std::shared_ptr<Recording> recording, int job, Fault fault)
      : RecorderBackend(std::move(recording), job), fault_(fault) {}
  void begin(const PageSetup& setup) override {
    // Throwing before the base call means no Begin op is ever recorded, which is why the "job
    // cannot start" case expects nothing but the Abort.
    if (fault_ == Fault::Begin) throw PrintError("プリンターが応答しません。");
    RecorderBackend::begin(setup);
  }
  void end() override {
    // Throwing before the base call leaves End unrecorded, so the "cannot be sent" case expects
    // the drawn ops to be followed by Abort rather than End.
    if (fault_ == Fault::End) throw PrintError("印刷中にエラーが起きました。");
    RecorderBackend::end();
  }

 private:
  // The fault is fixed for the backend's life; Fault::NoPrinter never reaches it, because the
  // factory in recordWith returns nullptr before a recorder is built.
  Fault fault_;
};

class PrintJob : public testkit::PlatformTest {
 protected:
  void recordWith(Fault fault) {
    // Each job gets a fresh FaultyRecorder carrying that job's number, and all of them write into
    // the one shared recording, so ops from successive jobs pile up until recording->clear().
    setBackendOverride([this, fault](const JobInfo& info) -> std::unique_ptr<PageBackend> {
      // A null backend stands for a missing printer: the case table expects the not-found message
      // and no ops at all.
      if (fault == Fault::NoPrinter) return nullptr;
      return std::make_unique<FaultyRecorder>(recording, info.jobNumber, fault);
    });
  }
  std::vector<Kind> kinds() const {
    std::vector<Kind> out;
    for (const RecordedOp& o : recording->ops) out.push_back(o.kind);
    return out;
  }
  // Held by shared_ptr so the fixture and every backend the factory makes read and write the same
  // op list.
  std::shared_ptr<Recording> recording = std::make_shared<Recording>();
  // One Printer serves every job in a test; its settings are expected to persist between jobs,
  // including across a failed one.
  Printer printer;
};

// A page as a preview draws it too: the routine takes the surface alone.
void drawTwoLines(Surface& surface) {
  surface.setCurrentY(20);
  surface.printLine("一行目");
  surface.line(10, 40, 100, 40);
}

// Traced: drawTwoLines gives Text (printLine) then Line, newPage adds NewPage, the second page
// repeats Text and Line, and a good job closes with End after an opening Begin.
TEST_F(PrintJob, AGoodJobIsSentOnceWithAllItsPages) {
  recordWith(Fault::None);
  const PrintResult result = printJob(printer, [](Printer& p) {
    drawTwoLines(p);
    p.newPage();
    drawTwoLines(p);
  });
  EXPECT_TRUE(result.printed());
  EXPECT_TRUE(result.message.empty());
  EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Begin, Kind::Text, Kind::Line, Kind::NewPage, Kind::Text, Kind::Line,
                                        Kind::End}));
  EXPECT_FALSE(printer.jobOpen());
  // A routine of one page that takes a surface prints as it is.
  EXPECT_TRUE(printJob(printer, drawTwoLines).printed());
  // The recording is not cleared between the two jobs, so both Ends are counted.
  EXPECT_EQ(recording->jobsEnded(), 2);
  EXPECT_EQ(recording->jobsAborted(), 0);
}

TEST_F(PrintJob, AnErrorAnywhereDiscardsTheJobAndSaysWhy) {
  struct Case {
    const char* name;
    Fault fault;
    std::function<void(Printer&)> draw;
    std::string message;
    std::vector<Kind> recorded;
  };
  // A std::out_of_range is reported with kDrawingFailedMessage rather than its what() text, while
  // a PrintError's own text becomes the reason.
  const std::vector<Case> cases{
      {"drawing fails mid-page", Fault::None,
       [](Printer& p) {
         drawTwoLines(p);
         throw std::out_of_range("vector::at");
       },
       kDrawingFailedMessage, {Kind::Begin, Kind::Text, Kind::Line, Kind::Abort}},
      {"printer fails mid-page", Fault::None,
       [](Printer& p) {
         drawTwoLines(p);
         throw PrintError("用紙がありません。");
       },
       "用紙がありません。", {Kind::Begin, Kind::Text, Kind::Line, Kind::Abort}},
      {"the job cannot start", Fault::Begin, drawTwoLines, "プリンターが応答しません。", {Kind::Abort}},
      {"the job cannot be sent", Fault::End, drawTwoLines, "印刷中にエラーが起きました。",
       {Kind::Begin, Kind::Text, Kind::Line, Kind::Abort}},
      {"no printer at all", Fault::NoPrinter, drawTwoLines, "プリンターが見つかりません。プリンターの設定を確かめてください。", {}},
  };
  // Each case starts from an empty recording, and a good job follows it to show the failure left
  // no open job behind.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    recording->clear();
    recordWith(c.fault);
    const PrintResult result = printJob(printer, c.draw);
    EXPECT_FALSE(result.printed());
    EXPECT_EQ(result.kind, PrintResult::Kind::Failed);
    // The reported message is always the common prefix followed by the case's reason.
    EXPECT_EQ(result.message, std::string(kCouldNotPrintMessage) + c.message);
    EXPECT_EQ(kinds(), c.recorded);
    EXPECT_FALSE(printer.jobOpen()) << "nothing left pending";
    // The next job starts afresh and is sent.
    recording->clear();
    recordWith(Fault::None);
    EXPECT_TRUE(printJob(printer, drawTwoLines).printed());
    EXPECT_EQ(kinds().front(), Kind::Begin);
    EXPECT_EQ(recording->jobsEnded(), 1);
  }
}

// Settings made in job 1 must reach job 3 untouched, even though job 2 between them fails.
TEST_F(PrintJob, ThePrinterKeepsItsStateFromJobToJob) {
  recordWith(Fault::None);
  ASSERT_TRUE(printJob(printer, [](Printer& p) {
                p.setPaperSize(kPaperB5);
                p.setOrientation(Orientation::Landscape);
                p.setFontSize(15);
                p.setFontBold(true);
                p.setDrawWidth(3);
                p.setDrawStyle(LineStyle::Dotted);
                p.setCurrentY(100);
                p.printLine("first");
              }).printed());
  // A failed job in between changes nothing of it.
  ASSERT_FALSE(printJob(printer, [](Printer& p) {
                 p.printLine("broken");
                 throw std::runtime_error("x");
               }).printed());
  ASSERT_TRUE(printJob(printer, drawTwoLines).printed());
  const int last = recording->lastJob();
  // Three jobs are counted here because the failed second job still took a number.
  EXPECT_EQ(last, 3);
  // Paper and orientation come from job 1's setup; copies stays 1 because nothing set it.
  EXPECT_EQ(recording->of(Kind::Begin, last)[0].setup,
            (PageSetup{.paperCode = kPaperB5, .orientation = Orientation::Landscape, .copies = 1}));
  const RecordedOp* text = recording->findText("一行目", last);
  ASSERT_NE(text, nullptr);
  // Size and bold persist from job 1 while the face name stays the default one.
  EXPECT_EQ(text->font, (FontSpec{.name = kDefaultPrinterFace, .size = 15, .bold = true}));
  const auto lines = recording->lines(last);
  // Exactly one line is expected, from drawTwoLines, drawn with job 1's pen width 3 and dotted
  // style.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].pen, (Pen{.widthDots = 3, .style = LineStyle::Dotted}));
}

}  // namespace
}  // namespace plat
