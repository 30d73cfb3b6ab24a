#include "platform/print/painter_backend.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPen>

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

// Vertical writing: every character turned a quarter turn anticlockwise in its own cell
// while the run advances along +x; brackets and the long vowel mark keep their glyph, which
// reads as their vertical form on the turned sheet.
void drawVerticalRun(QPainter& painter, const QFont& font, double dpi, const TextOp& op, double emPx,
                     double ascentPx) {
  const QFontMetricsF fm(font, painter.device());
  double x = px(op.x, dpi);
  const double top = px(op.y, dpi);
  const QString text = QString::fromUtf8(op.text);
  for (const char32_t c : text.toStdU32String()) {
    const QString ch = QString::fromUcs4(&c, 1);
    const double cellEm = cellEmOf(op.font, c);
    const double advance = cellEm > 0 ? cellEm * emPx : fm.horizontalAdvance(ch);
    if (keepsHorizontalGlyphInVerticalRun(c)) {
      painter.drawText(QPointF(x, top + ascentPx), ch);
    } else {
      painter.save();
      painter.translate(x + advance / 2, top + emPx / 2);
      painter.rotate(-90);
      painter.drawText(QPointF(-advance / 2, -emPx / 2 + ascentPx), ch);
      painter.restore();
    }
    x += advance;
  }
}

}  // namespace

void PainterBackend::drawText(QPainter& painter, double dpi, const TextOp& op) {
  const QFont font = makeQFont(op.font);
  painter.setFont(font);
  painter.setPen(toQColor(op.colour));
  // The line is one em high and the baseline lies at the font's ascent scaled into it.
  const double emPx = op.font.size * dpi / kPointsPerInch;
  const double ascentPx = emPx * TextMetrics::ascentShare(op.font);
  // A condensed text: the whole run scaled horizontally about its left edge, the way its
  // advance is measured.
  const bool condensed = op.font.stretchPercent != 100;
  if (condensed) {
    painter.save();
    painter.translate(px(op.x, dpi), 0);
    painter.scale(stretchFactor(op.font), 1);
    painter.translate(-px(op.x, dpi), 0);
  }
  if (isVerticalFace(op.font.name)) {
    drawVerticalRun(painter, font, dpi, op, emPx, ascentPx);
  } else if (hasFixedCells(op.font)) {
    // Each piece at its place: a blank or digit in its cell (a digit centred in it, or narrowed
    // to it where the face's digit is wider), the other runs at their own advance.
    const QFontMetricsF fm(font, painter.device());
    const double baseline = px(op.y, dpi) + ascentPx;
    double x = px(op.x, dpi);
    for (const TextPiece& piece : fixedCellPieces(op.font, QString::fromUtf8(op.text))) {
      const double own = fm.horizontalAdvance(piece.text);
      if (piece.cellEm <= 0) {
        painter.drawText(QPointF(x, baseline), piece.text);
        x += own;
        continue;
      }
      const double cell = piece.cellEm * emPx;
      if (piece.text != u" " && piece.text != u"\u3000") {
        if (own > cell) {
          painter.save();
          painter.translate(x, 0);
          painter.scale(cell / own, 1);
          painter.drawText(QPointF(0, baseline), piece.text);
          painter.restore();
        } else {
          painter.drawText(QPointF(x + (cell - own) / 2, baseline), piece.text);
        }
      }
      x += cell;
    }
  } else {
    painter.drawText(QPointF(px(op.x, dpi), px(op.y, dpi) + ascentPx), QString::fromUtf8(op.text));
  }
  if (condensed) painter.restore();
}

void PainterBackend::drawLine(QPainter& painter, double dpi, const LineOp& op) {
  if (op.x1 == op.x2 && op.y1 == op.y2) return;
  painter.setPen(makePen(op.pen));
  painter.drawLine(QPointF(px(op.x1, dpi), px(op.y1, dpi)), QPointF(px(op.x2, dpi), px(op.y2, dpi)));
}

void PainterBackend::drawBox(QPainter& painter, double dpi, const BoxOp& op) {
  const QRectF rect(QPointF(px(op.x1, dpi), px(op.y1, dpi)), QPointF(px(op.x2, dpi), px(op.y2, dpi)));
  painter.setPen(makePen(op.pen));
  painter.setBrush(fillBrush(op.filled, op.pen));
  painter.drawRect(rect.normalized());
  painter.setBrush(Qt::NoBrush);
}

void PainterBackend::drawCircle(QPainter& painter, double dpi, const CircleOp& op) {
  painter.setPen(makePen(op.pen));
  painter.setBrush(fillBrush(op.filled, op.pen));
  const double r = px(op.radius, dpi);
  painter.drawEllipse(QPointF(px(op.cx, dpi), px(op.cy, dpi)), r, r);
  painter.setBrush(Qt::NoBrush);
}

void PainterBackend::text(const TextOp& op) { drawText(painter_, dpi_, op); }
void PainterBackend::line(const LineOp& op) { drawLine(painter_, dpi_, op); }
void PainterBackend::box(const BoxOp& op) { drawBox(painter_, dpi_, op); }
void PainterBackend::circle(const CircleOp& op) { drawCircle(painter_, dpi_, op); }

}  // namespace plat
