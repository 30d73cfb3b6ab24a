#pragma once
// The recorder back end: keeps every operation of every job in memory (tests' oracle).

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/print/printer.h"
#include "platform/print/recorded_op.h"

namespace plat {

class Recording {
 public:
  std::vector<RecordedOp> ops;

  // Operations of one kind, of one job (0: every job) and one page (0: every page).
  std::vector<RecordedOp> of(RecordedOp::Kind kind, int job = 0, int page = 0) const;
  std::vector<RecordedOp> texts(int job = 0, int page = 0) const { return of(RecordedOp::Kind::Text, job, page); }
  std::vector<RecordedOp> lines(int job = 0, int page = 0) const { return of(RecordedOp::Kind::Line, job, page); }
  std::vector<RecordedOp> boxes(int job = 0, int page = 0) const { return of(RecordedOp::Kind::Box, job, page); }
  // Jobs that were begun, ended (sent) and aborted.
  int jobsBegun() const { return static_cast<int>(of(RecordedOp::Kind::Begin).size()); }
  int jobsEnded() const { return static_cast<int>(of(RecordedOp::Kind::End).size()); }
  int jobsAborted() const { return static_cast<int>(of(RecordedOp::Kind::Abort).size()); }
  // The number of the last job begun (0 when none).
  int lastJob() const;
  // Pages of a job.
  int pageCount(int job) const;
  // The first text op whose text equals `text`, or nullptr.
  const RecordedOp* findText(std::string_view text, int job = 0) const;
  void clear() { ops.clear(); }
};

class RecorderBackend : public RecordingBackendBase {
 public:
  // With `printableWidthMm` it stands for a printer whose printable area is that wide.
  RecorderBackend(std::shared_ptr<Recording> recording, int job, std::optional<double> printableWidthMm = {})
      : RecordingBackendBase(job), recording_(std::move(recording)), printableWidthMm_(printableWidthMm) {}
  double printableWidthMm(const PageSetup& setup) const override {
    return printableWidthMm_ ? *printableWidthMm_ : RecordingBackendBase::printableWidthMm(setup);
  }

 protected:
  void record(const RecordedOp& op) override { recording_->ops.push_back(op); }

 private:
  std::shared_ptr<Recording> recording_;
  std::optional<double> printableWidthMm_;
};

// A factory for Printer jobs that records into `recording`, on the paper's width or, where
// given, a narrower printable width.
BackendFactory recorderFactory(std::shared_ptr<Recording> recording, std::optional<double> printableWidthMm = {});

}  // namespace plat
