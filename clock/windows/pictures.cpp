/*
 * Draws the clock window's two icons, a clock face and a printer, with antialiased painting onto
 * square pixmaps. Each starts from blank(), a transparent square of the asked size, so anything
 * outside the drawn shapes stays see-through. The clock's two hands go through drawHand, which
 * turns an angle measured clockwise from 12 into a screen direction.
 */
#include "clock/windows/pictures.h"

#include <QPainter>
#include <QPixmap>
#include <cmath>

namespace clocks {
namespace {

QPixmap blank(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

// A hand from the centre at `degrees` clockwise from 12, `share` of the radius long.
void drawHand(QPainter& painter, QPointF centre, double radius, double degrees, double share) {
  // Subtracting 90° turns a clock angle into Qt's, whose 0 points right and grows clockwise
  // because y points down: 0° gives −π/2, straight up, and 90° gives 0, to the right.
  const double a = degrees * M_PI / 180 - M_PI / 2;
  painter.drawLine(centre, centre + QPointF(std::cos(a), std::sin(a)) * radius * share);
}

}  // namespace

QIcon clockPicture(int size) {
  QPixmap pixmap = blank(size);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(size / 2.0, size / 2.0);
  // At the default size 32 the radius is 14, and half of the 2-pixel rim pen reaches 15 of the 16
  // pixels to the edge, so the rim stays inside the pixmap.
  const double radius = size / 2.0 - 2;
  painter.setPen(QPen(QColor(192, 0, 0), size / 16.0));
  painter.setBrush(Qt::white);
  painter.drawEllipse(centre, radius, radius);
  painter.setPen(QPen(Qt::black, size / 24.0));
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    const QPointF direction(std::cos(a), std::sin(a));
    painter.drawLine(centre + direction * radius * 0.8, centre + direction * radius * 0.95);
  }
  painter.setPen(QPen(Qt::black, size / 12.0, Qt::SolidLine, Qt::RoundCap));
  // The long hand at 60° points to 2 and the short one at 305° points just past 10, which is ten
  // past ten.
  drawHand(painter, centre, radius, 60, 0.8);
  drawHand(painter, centre, radius, 305, 0.5);
  return QIcon(pixmap);
}

QIcon printerPicture(int size) {
  QPixmap pixmap = blank(size);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // u is a thirty-second of the size, so the printer is laid out on a 32 × 32 grid and scales with
  // the icon; at the default size u is one pixel.
  const double u = size / 32.0;
  painter.setPen(QPen(Qt::black, u));
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(9 * u, 3 * u, 14 * u, 12 * u));  // the sheet going in
  painter.setBrush(QColor(96, 96, 128));
  painter.drawRoundedRect(QRectF(3 * u, 13 * u, 26 * u, 11 * u), 2 * u, 2 * u);
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(8 * u, 20 * u, 16 * u, 10 * u));  // the printed sheet
  painter.setPen(QPen(QColor(192, 0, 0), u));
  painter.drawEllipse(QPointF(16 * u, 25 * u), 3 * u, 3 * u);
  return QIcon(pixmap);
}

}  // namespace clocks
