#pragma once
// Window geometry in twips (1/1440 inch): 15 twips are one pixel at 96 dpi.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace plat::ui {

// The primary screen's logical dots per inch (96 without a screen).
double screenLogicalDpi();

// Pixels of `twips` at the primary screen's logical dpi.
int pixelsFromTwips(int twips);
int twipsFromPixels(int pixels);
QRect rectFromTwips(int left, int top, int width, int height);
QSize sizeFromTwips(int width, int height);

// The classic fixed dialog frame that a window's outer size includes: the client area of a
// window designed at outer size W × H is (W − kFrameWidthTwips) × (H − kFrameHeightTwips).
inline constexpr int kFrameWidthTwips = 90;
inline constexpr int kFrameHeightTwips = 300;

// Where a control stands in its window or frame, in twips: the rows of the windows' tables.
struct PlaceTwips {
  int xTwips = 0;
  int yTwips = 0;
  int widthTwips = 0;
  int heightTwips = 0;
};

inline QRect rectOf(const PlaceTwips& p) { return rectFromTwips(p.xTwips, p.yTwips, p.widthTwips, p.heightTwips); }

}  // namespace plat::ui
