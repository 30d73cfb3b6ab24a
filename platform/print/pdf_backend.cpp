/*
 * Writes a job as a PDF. begin() checks a numbered job's folder, sets up a writer into an
 * in-memory buffer and begins the painter on it; the shared painter code then draws. end()
 * finishes the painter and writer, then writes the buffered bytes to the file in one go, either
 * replacing a fixed path or adding a numbered file. abort() drops the writer and buffer without
 * writing anything.
 */
#include "platform/print/pdf_backend.h"

#include <QPageLayout>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

#include "platform/files/atomic_write.h"
#include "platform/print/qt_page_size.h"

namespace plat {
namespace fs = std::filesystem;

namespace {
constexpr qsizetype kReservedDocumentBytes = 64 * 1024;

NumberedName pdfNames(const std::string& program) {
  // With an empty program the stem is "print-", giving names like "print-3.pdf".
  return {.stem = (program.empty() ? std::string("print") : program) + "-", .extension = ".pdf"};
}

// The PDF folder, made where it is missing, and whether a file can be added to it.
FileResult preparedFolder(const fs::path& folder) {
  std::error_code ec;
  // An existing folder is no error here. Write and search permission are both checked, since
  // adding a file needs both.
  fs::create_directories(folder, ec);
  if (ec) return fileResultOf(ec.value());
  return fileResultOf(::access(folder.c_str(), W_OK | X_OK) == 0 ? 0 : errno);
}

}  // namespace

std::uint64_t nextPdfNumber(const fs::path& folder, const std::string& program) {
  const std::string stem = pdfNames(program).stem;
  // Numbers too large for 64 bits are no numbers of ours.
  std::uint64_t highest = 0;
  std::error_code ec;
  // An error opening or reading the folder ends the scan with the highest number found so far, so
  // a missing folder gives 1.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(stem, 0) != 0 || it->path().extension() != ".pdf") continue;
    // The digits lie between the stem and ".pdf". For "print-12.pdf" with stem "print-", substr(6,
    // 12 - 6 - 4) gives "12".
    const std::string digits = name.substr(stem.size(), name.size() - stem.size() - 4);
    std::uint64_t n = 0;
    auto [ptr, err] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // Only a full parse counts. "12a" or "" is rejected, and a number too large for 64 bits fails
    // with an out-of-range error and is skipped.
    if (err == std::errc() && ptr == digits.data() + digits.size() && n > highest) highest = n;
  }
  // Returning highest + 1 here would wrap to 0.
  if (highest == std::numeric_limits<std::uint64_t>::max()) {
    throw PrintError("PDF ファイルの番号が残っていません: " + folder.string());
  }
  return highest + 1;
}

PdfBackend::PdfBackend(fs::path path) : PainterBackend(kPdfDpi), path_(std::move(path)) {}
PdfBackend::PdfBackend(NumberedPdf numbered) : PainterBackend(kPdfDpi), numbered_(std::move(numbered)) {}

PdfBackend::~PdfBackend() {
  if (painter_.isActive()) painter_.end();
}

void PdfBackend::begin(const PageSetup& setup) {
  // A folder that cannot take the file fails the job before anything is drawn.
  if (const FileResult folder = numbered_ ? preparedFolder(numbered_->folder) : FileResult{}; !folder) {
    throw PrintError("PDF ファイルを作れませんでした（" + folder.reason() + "）: " + numbered_->folder.string());
  }
  // A fresh buffer is made for each job.
  buffer_ = std::make_unique<QBuffer>();
  // Room for a usual sheet at once: the writer adds the document in many small pieces.
  buffer_->buffer().reserve(kReservedDocumentBytes);
  buffer_->open(QIODevice::WriteOnly);
  writer_ = std::make_unique<QPdfWriter>(buffer_.get());
  // Setting the writer to kPdfDpi makes the painter's device dots match dpi_ in the base, so its
  // millimetre-to-dot conversion holds.
  writer_->setResolution(static_cast<int>(kPdfDpi));
  writer_->setCreator("plovana");
  // With zero margins the printable area is the whole page, and the painter's origin is the
  // paper's top-left corner.
  writer_->setPageLayout(QPageLayout(qPageSizeFor(setup.paperCode),
                                     setup.orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                                 : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
  if (!painter_.begin(writer_.get())) {
    throw PrintError("PDF ファイルに書き込めませんでした: " + (numbered_ ? numbered_->folder : path_).string());
  }
  painterRestarted();
}

void PdfBackend::newPage() {
  // The painter's font and pen settings are treated as lost at each new page.
  writer_->newPage();
  painterRestarted();
}

void PdfBackend::end() {
  // Ending the painter and destroying the writer completes the document in the buffer before its
  // bytes are read.
  painter_.end();
  writer_.reset();
  const QByteArray& document = buffer_->data();
  const std::string_view bytes(document.constData(), document.size());
  // A print is made again with a click: whole, without waiting for a sync.
  FileResult written;
  if (numbered_) {
    const AddedFile added = addNumberedFile(numbered_->folder, pdfNames(numbered_->program),
                                            nextPdfNumber(numbered_->folder, numbered_->program), bytes,
                                            Durability::Unsynced);
    written = added.result;
    // path_ is set only when the numbered file was added.
    if (added) path_ = added.path;
  } else {
    written = replaceFile(path_, bytes, Durability::Unsynced);
  }
  // The buffer is freed before any error is thrown.
  buffer_.reset();
  if (!written) {
    const fs::path where = numbered_ ? numbered_->folder : path_;
    throw PrintError("PDF ファイルに書き込めませんでした（" + written.reason() + "）: " + where.string());
  }
}

void PdfBackend::abort() {
  // abort() may come before begin() or after a failed begin(), so the painter is ended only when
  // active.
  if (painter_.isActive()) painter_.end();
  writer_.reset();
  buffer_.reset();
}

}  // namespace plat
