#pragma once
// Drawing with QPainter onto a paint device at a known resolution: the common part of
// the PDF, system printer and preview image back ends. A line that would only draw a line
// already on the page again is left out (CoveredLines): the page looks the same, and the
// densest grids, which outline their rows pass by pass, cost a fraction of their strokes.

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPaintDevice>
#include <QRawFont>
#include <optional>

#include "platform/print/backend.h"
#include "platform/print/covered_lines.h"

namespace plat {

class PainterBackend : public PageBackend {
 public:
  void text(const TextOp& op) override;
  void line(const LineOp& op) override;
  void box(const BoxOp& op) override;
  void circle(const CircleOp& op) override;

 protected:
  explicit PainterBackend(double dpi) : dpi_(dpi) {}
  // To be called whenever painter_ is begun anew or starts a page: what it was set to is gone.
  void painterRestarted();

  // The painter draws on a device of dpi_ dots per inch; its origin (0, 0) is the top-left
  // corner of the printable area.
  QPainter painter_;
  double dpi_;

 private:
  // A run of texts in one font, or of lines in one pen, sets the painter once: resolving a
  // font for the device costs more than drawing a short text.
  void useFont(const FontSpec& font);
  void usePen(const Pen& pen);
  void drawFixedCellRun(const TextOp& op, double emPx, double ascentPx);
  bool drawFixedCellGlyphs(const TextOp& op, double emPx, double ascentPx);
  void drawVerticalRun(const TextOp& op, double emPx, double ascentPx);
  const QFontMetricsF& deviceMetrics();
  double advanceOf(QChar c);  // on the device, in dots

  std::optional<FontSpec> font_;  // the font the painter holds, with what is known of it
  QFont qFont_;
  double ascentShare_ = 0;
  std::optional<QFontMetricsF> deviceMetrics_;  // made when a text of this font needs them
  QHash<char16_t, double> advances_;             // of single characters, by deviceMetrics_
  std::optional<QRawFont> rawFont_;              // at the device's size, for texts placed glyph by glyph
  std::optional<Pen> pen_;                      // the pen the painter holds; none after a text
  CoveredLines covered_;                        // the lines on the page since its last text, box or circle
};

}  // namespace plat
