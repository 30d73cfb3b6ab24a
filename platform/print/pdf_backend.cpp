#include "platform/print/pdf_backend.h"

#include <QPageLayout>
#include <charconv>
#include <system_error>

#include "platform/print/qt_page_size.h"

namespace plat {
namespace fs = std::filesystem;

fs::path nextPdfPath(const fs::path& folder, const std::string& program) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  const std::string stem = (program.empty() ? std::string("print") : program) + "-";
  int highest = 0;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(stem, 0) != 0 || it->path().extension() != ".pdf") continue;
    const std::string digits = name.substr(stem.size(), name.size() - stem.size() - 4);
    int n = 0;
    auto [ptr, err] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (err == std::errc() && ptr == digits.data() + digits.size() && n > highest) highest = n;
  }
  for (int n = highest + 1;; ++n) {
    char number[16];
    std::snprintf(number, sizeof number, "%04d", n);
    const fs::path candidate = folder / (stem + number + ".pdf");
    QFile file(QString::fromStdString(candidate.string()));
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return candidate;
    if (!file.exists()) throw PrintError("PDF ファイルを作れませんでした: " + candidate.string());
  }
}

PdfBackend::PdfBackend(fs::path path) : PainterBackend(kPdfDpi), path_(std::move(path)) {}

PdfBackend::~PdfBackend() {
  if (painter_.isActive()) painter_.end();
}

void PdfBackend::begin(const PageSetup& setup) {
  file_ = std::make_unique<QFile>(QString::fromStdString(path_.string()));
  if (!file_->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    throw PrintError("PDF ファイルに書き込めませんでした: " + path_.string());
  }
  writer_ = std::make_unique<QPdfWriter>(file_.get());
  writer_->setResolution(static_cast<int>(kPdfDpi));
  writer_->setCreator("plovana");
  writer_->setPageLayout(QPageLayout(qPageSizeFor(setup.paperCode),
                                     setup.orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                                 : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
  if (!painter_.begin(writer_.get())) throw PrintError("PDF ファイルに書き込めませんでした: " + path_.string());
}

void PdfBackend::newPage() { writer_->newPage(); }

void PdfBackend::end() {
  painter_.end();
  writer_.reset();
  const bool ok = file_->error() == QFileDevice::NoError;
  file_->close();
  if (!ok) throw PrintError("PDF ファイルに書き込めませんでした: " + path_.string());
}

void PdfBackend::abort() {
  if (painter_.isActive()) painter_.end();
  writer_.reset();
  if (file_) file_->close();
  std::error_code ec;
  fs::remove(path_, ec);
}

}  // namespace plat
