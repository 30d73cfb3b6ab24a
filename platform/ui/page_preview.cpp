/*
 * Draws a page by running a caller's routine on a Surface backed by an ImageBackend that paints
 * into a QImage, then shows that image at full size in a QLabel inside the scroll area. If the
 * routine throws, the sheet is replaced by a blank page and drawingFailed carries the message.
 */
#include "platform/ui/page_preview.h"

#include <QLabel>
#include <QPixmap>
#include <exception>
#include <memory>

#include "platform/print/image_backend.h"
#include "platform/ui/twips.h"

namespace plat::ui {

PagePreview::PagePreview(QWidget* parent, double dpi)
    : QScrollArea(parent), sheet_(new QLabel), dpi_(dpi > 0 ? dpi : screenLogicalDpi()) {
  sheet_->setObjectName("PreviewSheet");
  setWidget(sheet_);
  setWidgetResizable(false);  // the sheet keeps its size; the scroll bars move it
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

bool PagePreview::showPage(double widthMm, double heightMm, const DrawRoutine& draw) {
  QImage image = ImageBackend::blankPage(widthMm, heightMm, dpi_);
  QString failure;
  try {
    // The Surface owns the back end and lives only inside the try block, so it is destroyed before
    // the image is read.
    Surface surface(std::make_unique<ImageBackend>(image, dpi_));
    draw(surface);
  } catch (const PrintError& error) {
    // Print errors add their own reason to the message; other std exceptions show only the fixed
    // message.
    failure = QString(kPreviewFailedMessage) + QString::fromUtf8(error.what());
  } catch (const std::exception&) {
    failure = kPreviewFailedMessage;
  }
  // The image back end has ended its painter with the surface: the picture can be read.
  if (!failure.isEmpty()) image = ImageBackend::blankPage(widthMm, heightMm, dpi_);
  picture_ = image;
  sheet_->setPixmap(QPixmap::fromImage(picture_));
  // The widget is not resizable, so the label must be sized to the picture for the scroll bars to
  // cover it.
  sheet_->resize(picture_.size());
  if (failure.isEmpty()) return true;
  emit drawingFailed(failure);
  return false;
}

bool PagePreview::showPage(const PageSetup& setup, const DrawRoutine& draw) {
  // The page size in millimetres comes from the page setup.
  return showPage(pageWidthMm(setup), pageHeightMm(setup), draw);
}

}  // namespace plat::ui
