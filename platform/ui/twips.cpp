/*
 * Converts twips to pixels and back at the primary screen's logical dpi, rounding each result to
 * the nearest whole number.
 */
#include "platform/ui/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace plat::ui {

double screenLogicalDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->logicalDotsPerInch() : 96.0;
}

// At 96 dpi, 15 twips give 15 × 96 / 1440 = 1 pixel; each part of a rectangle is rounded on its
// own.
int pixelsFromTwips(int twips) { return static_cast<int>(std::lround(twips * screenLogicalDpi() / 1440.0)); }
int twipsFromPixels(int pixels) { return static_cast<int>(std::lround(pixels * 1440.0 / screenLogicalDpi())); }

QRect rectFromTwips(int left, int top, int width, int height) {
  return QRect(pixelsFromTwips(left), pixelsFromTwips(top), pixelsFromTwips(width), pixelsFromTwips(height));
}

QSize sizeFromTwips(int width, int height) { return QSize(pixelsFromTwips(width), pixelsFromTwips(height)); }

}  // namespace plat::ui
