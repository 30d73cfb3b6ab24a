/*
 * Chooses where each print job goes and runs the process's single Printer through the life of a
 * job. openJobBackend tries a test override first, then a PDF folder named in the environment,
 * then the installed system-printer factory, and wraps the result in a logger when a log file is
 * named. Printer::target opens a job on the first operation and numbers it from jobsStarted_.
 * endDoc and killDoc move the job out of job_ before finishing it. Both factories are
 * function-local statics, so they exist before any setter is called.
 */
#include "platform/print/printer.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/files/file_system.h"
#include "platform/print/log_backend.h"
#include "platform/print/pdf_backend.h"

namespace plat {
namespace {
BackendFactory& overrideFactory() {
  static BackendFactory factory;
  return factory;
}
BackendFactory& systemFactory() {
  static BackendFactory factory;
  return factory;
}
// An empty value counts as unset and gives nullptr, so callers test one condition.
const char* envValue(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}
}  // namespace

void setBackendOverride(BackendFactory factory) { overrideFactory() = std::move(factory); }
void setSystemPrinterBackend(BackendFactory factory) { systemFactory() = std::move(factory); }

std::unique_ptr<PageBackend> openJobBackend(const JobInfo& info) {
  std::unique_ptr<PageBackend> backend;
  // An empty std::function converts to false, so an override cleared with an empty function falls
  // through to the next choice.
  if (overrideFactory()) {
    backend = overrideFactory()(info);
  } else if (const char* dir = envValue("PLOVANA_PDF_DIR")) {
    backend = std::make_unique<PdfBackend>(NumberedPdf{.folder = dir, .program = info.program});
  } else if (systemFactory()) {
    backend = systemFactory()(info);
  }
  if (!backend) throw PrintError("プリンターが見つかりません。プリンターの設定を確かめてください。");
  if (const char* log = envValue("PLOVANA_PRINT_LOG")) {
    backend = std::make_unique<LogBackend>(std::move(backend), log, info);
  }
  return backend;
}

PageBackend& Printer::target() {
  if (!job_) {
    // jobsStarted_ is incremented before use, so the first job is 1, and a job whose begin throws
    // still uses up its number.
    JobInfo info{++jobsStarted_, programName(), setup_};
    auto backend = openJobBackend(info);
    try {
      // job_ is assigned only after begin succeeds, so a failed start leaves no job open and the
      // next operation tries again under a new number.
      backend->begin(setup_);
    } catch (...) {
      backend->abort();  // discards what the start began
      throw;
    }
    // The position is not reset here: the program set it before its first output.
    job_ = std::move(backend);
  }
  return *job_;
}

double Printer::printableWidth() const {
  return fromMm(job_ ? job_->printableWidthMm(setup_) : pageWidthMm(setup_));
}

void Printer::newPage() {
  target().newPage();
  resetPosition();
}

void Printer::endDoc() {
  if (!job_) return;
  // Moving the job out first keeps jobOpen() false even when end() throws.
  auto job = std::move(job_);
  resetPosition();
  try {
    job->end();
  } catch (...) {
    job->abort();  // a job that could not be sent is discarded, not left half written
    throw;
  }
}

void Printer::killDoc() {
  if (!job_) return;
  auto job = std::move(job_);
  resetPosition();
  job->abort();
}

void Printer::restoreStartingState() {
  killDoc();
  Surface::restoreStartingState();
  setup_ = PageSetup{};
  jobsStarted_ = 0;
}

void anchorOutputEnvironment() {
  for (const char* name : {"PLOVANA_PDF_DIR", "PLOVANA_PRINT_LOG"}) {
    const char* value = envValue(name);
    if (!value || std::filesystem::path(value).is_absolute()) continue;
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(value, ec);
    // If absolute() fails, the variable keeps its relative value.
    if (!ec) setenv(name, absolute.c_str(), 1);
  }
}

Printer& printer() {
  static Printer instance;
  return instance;
}

}  // namespace plat
