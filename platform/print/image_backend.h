#pragma once
// Previews: the same drawing onto an image, the image being one page in millimetres.

#include <QImage>

#include "platform/print/painter_backend.h"

namespace plat {

class ImageBackend : public PainterBackend {
 public:
  // Draws onto `image` (kept by the caller) at `dpi` dots per inch from construction on;
  // begin() and newPage() clear it white. Read the image once the back end is gone.
  ImageBackend(QImage& image, double dpi);
  ~ImageBackend() override;
  void begin(const PageSetup& setup) override;
  void newPage() override;
  void end() override;
  void abort() override;
  // The image is the page.
  double printableWidthMm(const PageSetup& setup) const override;

  // A white image of the page at the resolution.
  static QImage blankPage(double widthMm, double heightMm, double dpi);

 private:
  void start();
  QImage& image_;
};

}  // namespace plat
