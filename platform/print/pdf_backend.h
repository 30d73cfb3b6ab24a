#pragma once
// Print jobs written as PDF files at 600 dpi, with the page as the printable area.

#include <QBuffer>
#include <QPdfWriter>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/print/painter_backend.h"

namespace plat {

inline constexpr double kPdfDpi = 600.0;

// The jobs of a program in a PDF folder: each one a new file "<program>-<n>.pdf".
struct NumberedPdf {
  std::filesystem::path folder;
  std::string program;
};

// The number of the next PDF of `program` in the folder: one more than any there.
std::uint64_t nextPdfNumber(const std::filesystem::path& folder, const std::string& program);

// The document is made in memory and written to its file whole when the job ends; a job that
// fails or is discarded leaves no file behind. A numbered job takes its number only then
// (nextPdfNumber, or the next free one when another program took it meanwhile).
class PdfBackend : public PainterBackend {
 public:
  // A job written to `path`, replacing a file there.
  explicit PdfBackend(std::filesystem::path path);
  explicit PdfBackend(NumberedPdf numbered);
  ~PdfBackend() override;
  void begin(const PageSetup& setup) override;
  void newPage() override;
  void end() override;
  void abort() override;
  // The file of the job: for a numbered one, known once the job has ended.
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::optional<NumberedPdf> numbered_;
  std::unique_ptr<QBuffer> buffer_;
  std::unique_ptr<QPdfWriter> writer_;
};

}  // namespace plat
