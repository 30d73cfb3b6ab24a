/*
 * Times a print job through the suite against a replay of its own recorded operations drawn
 * straight onto QPdfWriter with QPainter. printAgainstBareReplay first runs the job once into a
 * Recording through the recorder override. In each iteration it runs the job again with the PDF
 * folder pointed at a temporary directory, then replays the recorded job with BareReplay into that
 * same folder, emptying the folder after each. BareReplay remembers the last font and pen so it
 * sets them only when they change. It also converts millimetres to dots at the PDF resolution.
 */
#include "platform/bench/print_against_bare_replay.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <unistd.h>

#include "platform/print/fonts.h"
#include "platform/print/pdf_backend.h"
#include "platform/print/qt_page_size.h"

namespace plat::bench {
namespace fs = std::filesystem;

namespace {

// Millimetres to dots: an inch's worth of millimetres (kMmPerInch) gives kPdfDpi dots.
double dots(double mm) { return mm * kPdfDpi / kMmPerInch; }
QColor qColour(Rgb c) { return QColor(c.r, c.g, c.b); }

QPen qPen(const Pen& pen) {
  // Widths below one dot are drawn at one dot. Dotted lines get flat caps so their dots stay
  // separate; solid lines get round caps.
  QPen q(qColour(pen.colour), pen.widthDots < 1 ? 1 : pen.widthDots);
  q.setStyle(pen.style == LineStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
  q.setCapStyle(pen.style == LineStyle::Dotted ? Qt::FlatCap : Qt::RoundCap);
  return q;
}

class BareReplay {
 public:
  explicit BareReplay(const fs::path& path) : writer_(QString::fromStdString(path.string())) {}

  void begin(const PageSetup& setup) {
    // The painter works in dots of this resolution, which are the units dots() produces. The page
    // has no margins, so a position in millimetres is measured from the paper's edge.
    writer_.setResolution(static_cast<int>(kPdfDpi));
    writer_.setPageLayout(QPageLayout(qPageSizeFor(setup.paperCode),
                                      setup.orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                                  : QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    painter_.begin(&writer_);
  }
  void newPage() { writer_.newPage(); }
  void end() { painter_.end(); }

  void text(const RecordedOp& op) {
    // The font and its ascent share are worked out again only when this op's font differs from the
    // last one drawn.
    if (!font_ || !(*font_ == op.font)) {
      font_ = op.font;
      painter_.setFont(makeQFont(op.font));
      const QFontMetricsF fm(painter_.font(), &writer_);
      // The ascent's part of the font's full height. It moves the op's top y down to the baseline.
      // Example: an ascent of 88 and a descent of 12 give 0.88, and the baseline falls 0.88 em
      // below the top.
      ascentShare_ = fm.ascent() / (fm.ascent() + fm.descent());
    }
    painter_.setPen(qColour(op.colour));
    // The em in dots: the point size times the resolution, divided by the points in an inch.
    const double em = op.font.size * kPdfDpi / kPointsPerInch;
    const QPointF baseline(dots(op.x1), dots(op.y1) + em * ascentShare_);
    const QString text = QString::fromUtf8(op.text);
    if (isVerticalFace(op.font.name)) {
      drawTurned(baseline, em, text);
      return;
    }
    // At 100 percent the text is drawn in one call. Other stretches scale only x, around the
    // baseline's x, so the text still starts where the op places it.
    if (op.font.stretchPercent == 100) {
      painter_.drawText(baseline, text);
      return;
    }
    painter_.save();
    painter_.translate(baseline.x(), 0);
    painter_.scale(stretchFactor(op.font), 1);
    painter_.drawText(QPointF(0, baseline.y()), text);
    painter_.restore();
  }

  // Vertical writing as a plain program draws it: each full-width character turned in its own
  // cell, brackets, the long vowel mark and half-width characters as they are.
  void drawTurned(QPointF baseline, double em, const QString& text) {
    // Characters advance along x by their horizontal advance. A turned character is rotated by -90
    // degrees about the centre of its own cell, which is one advance wide and one em tall and
    // whose top is the op's y.
    const QFontMetricsF fm(painter_.font(), &writer_);
    const double top = baseline.y() - em * ascentShare_;
    double x = baseline.x();
    for (const char32_t c : text.toStdU32String()) {
      const QString ch = QString::fromUcs4(&c, 1);
      const double advance = fm.horizontalAdvance(ch);
      if (drawsUnturnedInVerticalRun(c)) {
        painter_.drawText(QPointF(x, baseline.y()), ch);
      } else {
        painter_.save();
        painter_.translate(x + advance / 2, top + em / 2);
        painter_.rotate(-90);
        painter_.drawText(QPointF(-advance / 2, -em / 2 + em * ascentShare_), ch);
        painter_.restore();
      }
      x += advance;
    }
  }

  void setPen(const Pen& pen) {
    // An unchanged pen is not set again.
    if (pen_ && *pen_ == pen) return;
    pen_ = pen;
    painter_.setPen(qPen(pen));
  }

  void draw(const RecordedOp& op) {
    switch (op.kind) {
      case RecordedOp::Kind::Begin: begin(op.setup); break;
      case RecordedOp::Kind::NewPage: newPage(); break;
      // Text sets the painter's pen to a plain colour, so the remembered pen is dropped and the
      // next line, box or circle sets its pen again.
      case RecordedOp::Kind::Text: text(op); pen_.reset(); break;
      case RecordedOp::Kind::Line:
        setPen(op.pen);
        painter_.drawLine(QPointF(dots(op.x1), dots(op.y1)), QPointF(dots(op.x2), dots(op.y2)));
        break;
      case RecordedOp::Kind::Box:
        setPen(op.pen);
        // A filled box or circle is filled with the pen's colour; an unfilled one gets no brush.
        painter_.setBrush(op.filled ? QBrush(qColour(op.pen.colour)) : QBrush(Qt::NoBrush));
        // normalized, so corners given in either order make the same rectangle.
        painter_.drawRect(QRectF(QPointF(dots(op.x1), dots(op.y1)), QPointF(dots(op.x2), dots(op.y2))).normalized());
        break;
      case RecordedOp::Kind::Circle:
        setPen(op.pen);
        painter_.setBrush(op.filled ? QBrush(qColour(op.pen.colour)) : QBrush(Qt::NoBrush));
        // x2 holds the radius, which is used for both axes.
        painter_.drawEllipse(QPointF(dots(op.x1), dots(op.y1)), dots(op.x2), dots(op.x2));
        break;
      case RecordedOp::Kind::End: end(); break;
      case RecordedOp::Kind::Abort: break;
    }
  }

 private:
  QPdfWriter writer_;
  QPainter painter_;
  std::optional<FontSpec> font_;
  std::optional<Pen> pen_;
  // A starting value, replaced by the font's real share when the first text sets its font.
  double ascentShare_ = 0.88;
};

// Wall-clock seconds of one call, read from the steady clock so that clock adjustments do not
// shift the result.
double secondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Empties the folder but keeps it in place, because the PDF folder variable points to it.
void removeEverythingIn(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
}

}  // namespace

// Ops of other jobs in the recording are skipped. The writer and its painter go when replay goes
// out of scope at return.
void replayOnBarePdfWriter(const Recording& recording, int job, const fs::path& path) {
  BareReplay replay(path);
  for (const RecordedOp& op : recording.ops) {
    if (op.job == job) replay.draw(op);
  }
}

void printAgainstBareReplay(benchmark::State& state, const PrintJobRun& run) {
  // The process id in the folder name keeps benchmark processes that run at the same time apart.
  const fs::path folder = fs::temp_directory_path() / ("plovana-bench-print-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  Printer printer;
  // What the job draws, once, to be replayed.
  auto recording = std::make_shared<Recording>();
  setBackendOverride(recorderFactory(recording));
  // The job is recorded once, outside the timed loop. If it fails, the benchmark is skipped with
  // the job's message.
  const PrintResult recorded = run(printer);
  setBackendOverride({});
  if (!recorded.printed()) {
    state.SkipWithError(recorded.message.c_str());
    return;
  }
  // The job number of the run just recorded; it picks which ops get replayed.
  const int job = recording->lastJob();
  // From here on the suite's job writes its PDF into the folder. The 1 replaces any value already
  // set.
  setenv("PLOVANA_PDF_DIR", folder.c_str(), 1);
  double suiteSeconds = 0, bareSeconds = 0;
  for (auto _ : state) {
    PrintResult result;
    const double suite = secondsOf([&] { result = run(printer); });
    if (!result.printed()) {
      state.SkipWithError(result.message.c_str());  // a print that failed measures nothing
      break;
    }
    // Emptied after each of the two writes so that neither run finds the other's file and the
    // folder does not fill up over the iterations.
    removeEverythingIn(folder);
    const double bare = secondsOf([&] { replayOnBarePdfWriter(*recording, job, folder / "bare.pdf"); });
    removeEverythingIn(folder);
    // Only the suite's time counts as the iteration's time; the bare time goes only into the
    // counters.
    state.SetIterationTime(suite);
    suiteSeconds += suite;
    bareSeconds += bare;
  }
  unsetenv("PLOVANA_PDF_DIR");
  fs::remove_all(folder);
  // With no iterations or no bare time, the counters stay unset and there is no division by zero.
  // Example: 10 iterations, 0.5 s for the suite and 0.2 s bare give bare_ms 20 and vs_bare 2.5.
  if (state.iterations() > 0 && bareSeconds > 0) {
    state.counters["bare_ms"] = 1e3 * bareSeconds / static_cast<double>(state.iterations());
    state.counters["vs_bare"] = suiteSeconds / bareSeconds;
  }
}

}  // namespace plat::bench
