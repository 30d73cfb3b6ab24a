/*
 * Drives the system's default printer through Qt for one job. installSystemPrinterBackend
 * registers a factory that makes one back end per job, named after the program. begin looks up the
 * default printer, applies paper, orientation and copies, reads the resolution and starts
 * painting; each Qt failure in begin, newPage or end becomes a PrintError.
 */
#include "platform/print/system_printer_backend.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/print/painter_backend.h"
#include "platform/print/qt_page_size.h"

namespace plat {
namespace {

class SystemPrinterBackend : public PainterBackend {
 public:
  explicit SystemPrinterBackend(std::string documentName)
      : PainterBackend(600), printer_(QPrinter::HighResolution), documentName_(std::move(documentName)) {}
  ~SystemPrinterBackend() override {
    // Ends a painter that is still active when the back end is destroyed without end or abort.
    if (painter_.isActive()) painter_.end();
  }

  void begin(const PageSetup& setup) override {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // With no default printer the job fails here, before any page setting is applied.
    if (info.isNull()) throw PrintError("プリンターが見つかりません。プリンターの設定を確かめてください。");
    printer_.setPrinterName(info.printerName());
    printer_.setDocName(QString::fromStdString(documentName_));
    printer_.setPageSize(qPageSizeFor(setup.paperCode));
    printer_.setPageOrientation(setup.orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                           : QPageLayout::Portrait);
    printer_.setCopyCount(setup.copies);
    printer_.setFullPage(false);  // the origin is the top-left corner of the printable area
    dpi_ = printer_.resolution();
    if (!painter_.begin(&printer_)) throw PrintError("印刷を始められませんでした。プリンターの状態を確かめてください。");
    painterRestarted();
  }
  void newPage() override {
    if (!printer_.newPage()) throw PrintError("印刷中にエラーが起きました。");
    painterRestarted();
  }
  void end() override {
    if (!painter_.end()) throw PrintError("印刷中にエラーが起きました。");
  }
  void abort() override {
    // The print run is aborted first, then the painter is ended only if active, since begin may
    // have thrown before the painter started.
    printer_.abort();
    if (painter_.isActive()) painter_.end();
  }
  // The printer's own page rectangle: its margins are not printed on.
  double printableWidthMm(const PageSetup& setup) const override {
    const double width = printer_.pageLayout().paintRect(QPageLayout::Millimeter).width();
    // Falls back to the base width when Qt reports no positive width for the page's paint
    // rectangle.
    return width > 0 ? width : PainterBackend::printableWidthMm(setup);
  }

 private:
  QPrinter printer_;
  std::string documentName_;
};

}  // namespace

void installSystemPrinterBackend() {
  setSystemPrinterBackend([](const JobInfo& info) -> std::unique_ptr<PageBackend> {
    return std::make_unique<SystemPrinterBackend>(info.program);
  });
}

}  // namespace plat
