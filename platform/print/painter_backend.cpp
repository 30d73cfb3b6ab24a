#include "platform/print/painter_backend.h"

#include <QColor>
#include <QGlyphRun>
#include <QPen>
#include <map>

#include "platform/print/fonts.h"

namespace plat {
namespace {

double px(double mm, double dpi) { return mm * dpi / kMmPerInch; }

QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

QPen makePen(const Pen& pen) {
  // Width in device dots: with the painter in device pixels this is the dot count itself.
  QPen qpen(toQColor(pen.colour), pen.widthDots < 1 ? 1 : pen.widthDots);
  if (pen.style == LineStyle::Dotted) {
    qpen.setStyle(Qt::DotLine);
    qpen.setCapStyle(Qt::FlatCap);
  } else {
    qpen.setStyle(Qt::SolidLine);
    qpen.setCapStyle(Qt::RoundCap);
  }
  qpen.setJoinStyle(Qt::MiterJoin);
  return qpen;
}

// A filled box or circle is filled with its line colour.
QBrush fillBrush(bool filled, const Pen& pen) { return filled ? QBrush(toQColor(pen.colour)) : QBrush(Qt::NoBrush); }

}  // namespace

void PainterBackend::painterRestarted() {
  font_.reset();
  pen_.reset();
  covered_.forget();
}

void PainterBackend::useFont(const FontSpec& font) {
  if (font_ && *font_ == font) return;
  font_ = font;
  qFont_ = makeQFont(font);
  ascentShare_ = TextMetrics::ascentShare(font);
  deviceMetrics_.reset();
  advances_.clear();
  rawFont_.reset();
  painter_.setFont(qFont_);
}

const QFontMetricsF& PainterBackend::deviceMetrics() {
  if (!deviceMetrics_) deviceMetrics_.emplace(qFont_, painter_.device());
  return *deviceMetrics_;
}

double PainterBackend::advanceOf(QChar c) {
  auto it = advances_.find(c.unicode());
  if (it == advances_.end()) it = advances_.insert(c.unicode(), deviceMetrics().horizontalAdvance(QString(c)));
  return *it;
}

void PainterBackend::usePen(const Pen& pen) {
  if (pen_ && *pen_ == pen) return;
  pen_ = pen;
  painter_.setPen(makePen(pen));
}

// Vertical writing: every full-width character turned a quarter turn anticlockwise in its own
// cell while the run advances along +x; brackets and the long vowel mark keep their glyph, which
// reads as their vertical form on the turned sheet, and half-width characters stand unturned
// in their own advance, sideways on the turned sheet.
void PainterBackend::drawVerticalRun(const TextOp& op, double emPx, double ascentPx) {
  const QFontMetricsF& fm = deviceMetrics();
  double x = px(op.x, dpi_);
  const double top = px(op.y, dpi_);
  const QString text = QString::fromUtf8(op.text);
  for (const char32_t c : text.toStdU32String()) {
    const QString ch = QString::fromUcs4(&c, 1);
    const double cellEm = cellEmOf(op.font, c);
    const double advance = cellEm > 0 ? cellEm * emPx : fm.horizontalAdvance(ch);
    if (drawsUnturnedInVerticalRun(c)) {
      painter_.drawText(QPointF(x, top + ascentPx), ch);
    } else {
      painter_.save();
      painter_.translate(x + advance / 2, top + emPx / 2);
      painter_.rotate(-90);
      painter_.drawText(QPointF(-advance / 2, -emPx / 2 + ascentPx), ch);
      painter_.restore();
    }
    x += advance;
  }
}

// Each character at its place, as drawFixedCellRun places it, in one glyph run per horizontal
// scale (the digits narrowed to their cells share one): a row of a fraction block costs about
// what one text costs. False, having drawn nothing, for a text it does not place so (a character
// outside the basic plane, one the face has no glyph for, an underline or a strikethrough).
bool PainterBackend::drawFixedCellGlyphs(const TextOp& op, double emPx, double ascentPx) {
  if (op.font.underline || op.font.strikethrough) return false;  // a glyph run draws no lines
  const QString text = QString::fromUtf8(op.text);
  if (!rawFont_) {
    rawFont_ = QRawFont::fromFont(qFont_);
    rawFont_->setPixelSize(emPx);
  }
  if (!rawFont_->isValid()) return false;
  const QList<quint32> glyphs = rawFont_->glyphIndexesForString(text);
  if (glyphs.size() != text.size()) return false;
  struct Run {
    QList<quint32> glyphs;
    QList<QPointF> positions;  // in the run's scaled coordinates
  };
  std::map<double, Run> runs;  // by horizontal scale
  const double baseline = px(op.y, dpi_) + ascentPx;
  double x = px(op.x, dpi_);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.isSurrogate() || glyphs[i] == 0) return false;
    const double cellEm = cellEmOf(op.font, c.unicode());
    if (cellEm > 0 && (c == u' ' || c == u'\u3000')) {
      x += cellEm * emPx;  // a blank in its cell draws nothing
      continue;
    }
    const double own = advanceOf(c);
    const double cell = cellEm > 0 ? cellEm * emPx : own;
    const double scale = own > cell ? cell / own : 1.0;
    const double left = own > cell ? x : x + (cell - own) / 2;
    Run& run = runs[scale];
    run.glyphs.append(glyphs[i]);
    run.positions.append(QPointF(left / scale, baseline));
    x += cell;
  }
  for (const auto& [scale, run] : runs) {
    QGlyphRun glyphRun;
    glyphRun.setRawFont(*rawFont_);
    glyphRun.setGlyphIndexes(run.glyphs);
    glyphRun.setPositions(run.positions);
    if (scale != 1.0) {
      painter_.save();
      painter_.scale(scale, 1);
    }
    painter_.drawGlyphRun(QPointF(0, 0), glyphRun);
    if (scale != 1.0) painter_.restore();
  }
  return true;
}

// Each piece at its place: a blank or digit in its cell (a digit centred in it, or narrowed
// to it where the face's digit is wider), the other runs at their own advance.
void PainterBackend::drawFixedCellRun(const TextOp& op, double emPx, double ascentPx) {
  if (drawFixedCellGlyphs(op, emPx, ascentPx)) return;
  const QFontMetricsF& fm = deviceMetrics();
  const double baseline = px(op.y, dpi_) + ascentPx;
  double x = px(op.x, dpi_);
  for (const TextPiece& piece : fixedCellPieces(op.font, QString::fromUtf8(op.text))) {
    const bool blank = piece.text == u" " || piece.text == u"\u3000";
    if (piece.cellEm > 0 && blank) {
      x += piece.cellEm * emPx;  // a blank in its cell draws nothing
      continue;
    }
    const double own = fm.horizontalAdvance(piece.text);
    if (piece.cellEm <= 0) {
      painter_.drawText(QPointF(x, baseline), piece.text);
      x += own;
      continue;
    }
    const double cell = piece.cellEm * emPx;
    if (own > cell) {
      painter_.save();
      painter_.translate(x, 0);
      painter_.scale(cell / own, 1);
      painter_.drawText(QPointF(0, baseline), piece.text);
      painter_.restore();
    } else {
      painter_.drawText(QPointF(x + (cell - own) / 2, baseline), piece.text);
    }
    x += cell;
  }
}

void PainterBackend::text(const TextOp& op) {
  covered_.forget();
  useFont(op.font);
  painter_.setPen(toQColor(op.colour));
  pen_.reset();
  // The line is one em high and the baseline lies at the font's ascent scaled into it.
  const double emPx = op.font.size * dpi_ / kPointsPerInch;
  const double ascentPx = emPx * ascentShare_;
  // A condensed text: the whole run scaled horizontally about its left edge, the way its
  // advance is measured.
  const bool condensed = op.font.stretchPercent != 100;
  if (condensed) {
    painter_.save();
    painter_.translate(px(op.x, dpi_), 0);
    painter_.scale(stretchFactor(op.font), 1);
    painter_.translate(-px(op.x, dpi_), 0);
  }
  if (isVerticalFace(op.font.name)) {
    drawVerticalRun(op, emPx, ascentPx);
  } else if (hasFixedCells(op.font)) {
    drawFixedCellRun(op, emPx, ascentPx);
  } else {
    painter_.drawText(QPointF(px(op.x, dpi_), px(op.y, dpi_) + ascentPx), QString::fromUtf8(op.text));
  }
  if (condensed) painter_.restore();
}

void PainterBackend::line(const LineOp& op) {
  if (op.x1 == op.x2 && op.y1 == op.y2) return;
  if (covered_.covered(op)) return;
  usePen(op.pen);
  painter_.drawLine(QPointF(px(op.x1, dpi_), px(op.y1, dpi_)), QPointF(px(op.x2, dpi_), px(op.y2, dpi_)));
}

void PainterBackend::box(const BoxOp& op) {
  covered_.forget();
  const QRectF rect(QPointF(px(op.x1, dpi_), px(op.y1, dpi_)), QPointF(px(op.x2, dpi_), px(op.y2, dpi_)));
  usePen(op.pen);
  painter_.setBrush(fillBrush(op.filled, op.pen));
  painter_.drawRect(rect.normalized());
  painter_.setBrush(Qt::NoBrush);
}

void PainterBackend::circle(const CircleOp& op) {
  covered_.forget();
  usePen(op.pen);
  painter_.setBrush(fillBrush(op.filled, op.pen));
  const double r = px(op.radius, dpi_);
  painter_.drawEllipse(QPointF(px(op.cx, dpi_), px(op.cy, dpi_)), r, r);
  painter_.setBrush(Qt::NoBrush);
}

}  // namespace plat
