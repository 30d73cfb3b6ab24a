/*
 * Queries over an in-memory list of recorded ops, and a factory that gives each job a
 * RecorderBackend appending to one shared Recording. Each query scans ops in order, and a job or
 * page filter of 0 matches all.
 */
#include "platform/print/recorder.h"

#include <algorithm>

namespace plat {

std::vector<RecordedOp> Recording::of(RecordedOp::Kind kind, int job, int page) const {
  std::vector<RecordedOp> result;
  for (const auto& op : ops) {
    if (op.kind == kind && (job == 0 || op.job == job) && (page == 0 || op.page == page)) result.push_back(op);
  }
  return result;
}

int Recording::lastJob() const {
  int last = 0;
  for (const auto& op : ops) {
    if (op.kind == RecordedOp::Kind::Begin) last = std::max(last, op.job);
  }
  return last;
}

// The highest page on any op of the job, or 0 when the job has no ops.
int Recording::pageCount(int job) const {
  int pages = 0;
  for (const auto& op : ops) {
    if (op.job == job) pages = std::max(pages, op.page);
  }
  return pages;
}

const RecordedOp* Recording::findText(std::string_view text, int job) const {
  for (const auto& op : ops) {
    if (op.kind == RecordedOp::Kind::Text && op.text == text && (job == 0 || op.job == job)) return &op;
  }
  return nullptr;
}

// The lambda holds a copy of the shared_ptr, so every job appends to the same Recording.
BackendFactory recorderFactory(std::shared_ptr<Recording> recording, std::optional<double> printableWidthMm) {
  return [recording, printableWidthMm](const JobInfo& info) -> std::unique_ptr<PageBackend> {
    return std::make_unique<RecorderBackend>(recording, info.jobNumber, printableWidthMm);
  };
}

}  // namespace plat
