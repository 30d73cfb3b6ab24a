/*
 * Paints a tile onto a transparent square pixmap and wraps it as an icon.
 */
#include "launcher/windows/pictures.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace launcher {

QIcon tileIcon(const QString& mark, const QColor& colour, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), size / 6.0, size / 6.0);
  QFont font = painter.font();
  // For the default 32 pixels the glyph is 20 pixels high (integer 32 * 5 / 8), and only the
  // mark's first character is drawn.
  font.setPixelSize(size * 5 / 8);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, mark.left(1));
  return QIcon(pixmap);
}

}  // namespace launcher
