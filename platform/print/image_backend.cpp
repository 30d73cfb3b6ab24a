/*
 * Draws a job onto a caller's image at a fixed resolution, using the shared painter drawing. Each
 * page start clears the image white and begins the painter again, so the image holds only the page
 * drawn last. The printable width comes from the image's own width.
 */
#include "platform/print/image_backend.h"

#include <cmath>

namespace plat {

ImageBackend::ImageBackend(QImage& image, double dpi) : PainterBackend(dpi), image_(image) {
  // The resolution is stored as dots per metre. For example, 600 dpi / 0.0254 = 23622.05, which
  // rounds to 23622.
  const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
  image_.setDotsPerMeterX(dpm);
  image_.setDotsPerMeterY(dpm);
  painter_.begin(&image_);
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

ImageBackend::~ImageBackend() {
  if (painter_.isActive()) painter_.end();
}

void ImageBackend::start() {
  image_.fill(Qt::white);
  painter_.begin(&image_);
  // Once the painter has begun anew, the cached font, pen and covered lines are dropped: the
  // painter no longer holds them.
  painterRestarted();
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

void ImageBackend::begin(const PageSetup&) { newPage(); }

void ImageBackend::newPage() {
  // The constructor already began the painter on this image, so it must end here before start()
  // can begin it again.
  if (painter_.isActive()) painter_.end();
  start();
}

void ImageBackend::end() {
  if (painter_.isActive()) painter_.end();
}

void ImageBackend::abort() { end(); }

double ImageBackend::printableWidthMm(const PageSetup& setup) const {
  // For example, an image 4961 dots wide at 600 dpi gives 4961 × 25.4 / 600 = 210.0 mm.
  return image_.isNull() ? PainterBackend::printableWidthMm(setup) : image_.width() * kMmPerInch / dpi_;
}

QImage ImageBackend::blankPage(double widthMm, double heightMm, double dpi) {
  // For example, 210 mm at 600 dpi is 4960.6 dots, which rounds to 4961.
  QImage image(static_cast<int>(std::lround(widthMm * dpi / kMmPerInch)),
               static_cast<int>(std::lround(heightMm * dpi / kMmPerInch)), QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

}  // namespace plat
