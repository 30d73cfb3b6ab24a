/*
 * Draws a push button with its caption centred between its two covered ends: paintEvent draws the
 * frame without text, then the caption in captionFont.
 */
#include "hundred/windows/kind_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace hundred {

KindButton::KindButton(const QString& caption, int leftPixels, int rightPixels, QWidget* parent)
    : QPushButton(caption, parent), left_(leftPixels), right_(rightPixels) {
  setAutoDefault(false);
}

QFont KindButton::captionFont() const {
  QFont f = font();
  const int room = captionArea().width() - 2;
  const int needed = QFontMetrics(f).horizontalAdvance(text());
  // Scales the size by room/needed, so 100 pixels of room for 125 of text turns 10 points into 8;
  // with no room left, the font keeps its size.
  if (needed > room && room > 0) f.setPointSizeF(f.pointSizeF() * room / needed);
  return f;
}

void KindButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  painter.setFont(captionFont());
  style()->drawItemText(&painter, captionArea(), Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                        text(), QPalette::ButtonText);
}

}  // namespace hundred
