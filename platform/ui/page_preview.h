#pragma once
// The on-screen preview of a page: the same drawing routine that prints, drawn through the
// image back end onto a white sheet of the page's size in millimetres, shown full size in a
// scroll area whose scroll bars move it.

#include <QImage>
#include <QScrollArea>
#include <QString>
#include <functional>

#include "platform/print/print_types.h"
#include "platform/print/surface.h"

class QLabel;

namespace plat::ui {

// What a window shows when the drawing of its preview fails.
inline constexpr const char* kPreviewFailedMessage = "プレビューを表示できませんでした。";

class PagePreview : public QScrollArea {
  Q_OBJECT

 public:
  using DrawRoutine = std::function<void(Surface&)>;

  // `dpi` is the picture's resolution; 0 takes the screen's, so that a millimetre on the
  // sheet is a millimetre of the screen's logical size.
  explicit PagePreview(QWidget* parent = nullptr, double dpi = 0);

  // Draws the page anew. False, with the sheet left blank and drawingFailed emitted, when the
  // drawing throws.
  bool showPage(double widthMm, double heightMm, const DrawRoutine& draw);
  // The page of the paper code as oriented.
  bool showPage(const PageSetup& setup, const DrawRoutine& draw);

  // The picture shown, one pixel per dot at dpi().
  const QImage& picture() const { return picture_; }
  double dpi() const { return dpi_; }

 signals:
  // The message for the user (kPreviewFailedMessage and, for a print error, its reason).
  void drawingFailed(const QString& message);

 private:
  QLabel* sheet_;
  QImage picture_;
  double dpi_;
};

}  // namespace plat::ui
