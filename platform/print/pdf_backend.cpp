#include "platform/print/pdf_backend.h"

#include <QFile>
#include <QPageLayout>
#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

#include "platform/files/atomic_write.h"
#include "platform/files/file_system.h"
#include "platform/print/qt_page_size.h"

namespace plat {
namespace fs = std::filesystem;

namespace {
constexpr qsizetype kReservedDocumentBytes = 64 * 1024;
}  // namespace

fs::path nextPdfPath(const fs::path& folder, const std::string& program) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  const std::string stem = (program.empty() ? std::string("print") : program) + "-";
  // Numbers too large for 64 bits are no numbers of ours.
  std::uint64_t highest = 0;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(stem, 0) != 0 || it->path().extension() != ".pdf") continue;
    const std::string digits = name.substr(stem.size(), name.size() - stem.size() - 4);
    std::uint64_t n = 0;
    auto [ptr, err] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (err == std::errc() && ptr == digits.data() + digits.size() && n > highest) highest = n;
  }
  if (highest == std::numeric_limits<std::uint64_t>::max()) {
    throw PrintError("PDF ファイルの番号が残っていません: " + folder.string());
  }
  for (std::uint64_t n = highest + 1; n != 0; ++n) {
    char number[24];
    std::snprintf(number, sizeof number, "%04llu", static_cast<unsigned long long>(n));
    const fs::path candidate = folder / (stem + number + ".pdf");
    QFile file(QString::fromStdString(candidate.string()));
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return candidate;
    if (!file.exists()) throw PrintError("PDF ファイルを作れませんでした: " + candidate.string());
  }
  throw PrintError("PDF ファイルの番号が残っていません: " + folder.string());
}

PdfBackend::PdfBackend(fs::path path) : PainterBackend(kPdfDpi), path_(std::move(path)) {}

PdfBackend::~PdfBackend() {
  if (painter_.isActive()) painter_.end();
}

void PdfBackend::begin(const PageSetup& setup) {
  buffer_ = std::make_unique<QBuffer>();
  // Room for a usual sheet at once: the writer adds the document in many small pieces.
  buffer_->buffer().reserve(kReservedDocumentBytes);
  buffer_->open(QIODevice::WriteOnly);
  writer_ = std::make_unique<QPdfWriter>(buffer_.get());
  writer_->setResolution(static_cast<int>(kPdfDpi));
  writer_->setCreator("plovana");
  writer_->setPageLayout(QPageLayout(qPageSizeFor(setup.paperCode),
                                     setup.orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                                 : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
  if (!painter_.begin(writer_.get())) throw PrintError("PDF ファイルに書き込めませんでした: " + path_.string());
  painterRestarted();
}

void PdfBackend::newPage() {
  writer_->newPage();
  painterRestarted();
}

void PdfBackend::end() {
  painter_.end();
  writer_.reset();
  const QByteArray& document = buffer_->data();
  // A print is made again with a click: whole, but not waited for on the disk.
  const FileResult written =
      replaceFile(path_, std::string_view(document.constData(), document.size()), Durability::RenameOnly);
  buffer_.reset();
  if (!written) {
    discard();
    throw PrintError("PDF ファイルに書き込めませんでした（" + written.reason() + "）: " + path_.string());
  }
}

void PdfBackend::abort() {
  if (painter_.isActive()) painter_.end();
  writer_.reset();
  buffer_.reset();
  discard();
}

void PdfBackend::discard() {
  // Only the empty file that held the number: a file with something in it is not ours.
  std::error_code ec;
  if (pathKind(path_) == PathKind::File && fs::file_size(path_, ec) == 0 && !ec) removeFile(path_);
}

}  // namespace plat
