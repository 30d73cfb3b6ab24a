#pragma once
// Print jobs written as PDF files at 600 dpi, with the page as the printable area.

#include <QBuffer>
#include <QPdfWriter>
#include <filesystem>
#include <memory>

#include "platform/print/painter_backend.h"

namespace plat {

inline constexpr double kPdfDpi = 600.0;

// A new file "<program>-<n>.pdf" in the folder, n one more than any there; created at once
// (empty) so that two programs printing into one folder never share a name.
std::filesystem::path nextPdfPath(const std::filesystem::path& folder, const std::string& program);

// The document is made in memory and written to its file whole when the job ends; a job that
// fails or is discarded leaves no file behind (the empty file of nextPdfPath is removed).
class PdfBackend : public PainterBackend {
 public:
  explicit PdfBackend(std::filesystem::path path);
  ~PdfBackend() override;
  void begin(const PageSetup& setup) override;
  void newPage() override;
  void end() override;
  void abort() override;
  const std::filesystem::path& path() const { return path_; }

 private:
  void discard();
  std::filesystem::path path_;
  std::unique_ptr<QBuffer> buffer_;
  std::unique_ptr<QPdfWriter> writer_;
};

}  // namespace plat
