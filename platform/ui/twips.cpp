#include "platform/ui/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace plat::ui {
namespace {
double logicalDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->logicalDotsPerInch() : 96.0;
}
}  // namespace

int pixelsFromTwips(int twips) { return static_cast<int>(std::lround(twips * logicalDpi() / 1440.0)); }
int twipsFromPixels(int pixels) { return static_cast<int>(std::lround(pixels * 1440.0 / logicalDpi())); }

QRect rectFromTwips(int left, int top, int width, int height) {
  return QRect(pixelsFromTwips(left), pixelsFromTwips(top), pixelsFromTwips(width), pixelsFromTwips(height));
}

QSize sizeFromTwips(int width, int height) { return QSize(pixelsFromTwips(width), pixelsFromTwips(height)); }

}  // namespace plat::ui
