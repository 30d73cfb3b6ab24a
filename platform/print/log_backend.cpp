/*
 * Wraps another back end for the print log. Each operation goes first to the inner back end, then
 * to the recording base. record() appends an operation as one JSON line carrying the program's
 * name.
 */
#include "platform/print/log_backend.h"

#include <fcntl.h>
#include <unistd.h>

namespace plat {

LogBackend::LogBackend(std::unique_ptr<PageBackend> inner, std::filesystem::path logPath, const JobInfo& info)
    : RecordingBackendBase(info.jobNumber), inner_(std::move(inner)), logPath_(std::move(logPath)),
      program_(info.program) {}

void LogBackend::record(const RecordedOp& op) {
  // One write per line on a file opened for appending: lines of programs printing at the
  // same time do not interleave.
  const std::string line = toJsonLine(op, program_) + "\n";
  // The file is opened and closed for each line, so no descriptor is held across the job. A log
  // that cannot be opened drops the line, and printing goes on.
  const int fd = ::open(logPath_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return;
  // A short or failed write is ignored.
  [[maybe_unused]] const ssize_t written = ::write(fd, line.data(), line.size());
  ::close(fd);
}

void LogBackend::begin(const PageSetup& setup) {
  // The inner back end goes first, so an operation that throws there is never logged. The same
  // order holds in each method below.
  inner_->begin(setup);
  RecordingBackendBase::begin(setup);
}
void LogBackend::newPage() {
  inner_->newPage();
  RecordingBackendBase::newPage();
}
void LogBackend::text(const TextOp& op) {
  inner_->text(op);
  RecordingBackendBase::text(op);
}
void LogBackend::line(const LineOp& op) {
  inner_->line(op);
  RecordingBackendBase::line(op);
}
void LogBackend::box(const BoxOp& op) {
  inner_->box(op);
  RecordingBackendBase::box(op);
}
void LogBackend::circle(const CircleOp& op) {
  inner_->circle(op);
  RecordingBackendBase::circle(op);
}
void LogBackend::end() {
  inner_->end();
  RecordingBackendBase::end();
}
void LogBackend::abort() {
  inner_->abort();
  RecordingBackendBase::abort();
}

}  // namespace plat
