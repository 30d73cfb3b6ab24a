#pragma once
// The print log: forwards every operation to the job's real back end and appends it
// to a file as one JSON line (see the README for the fields).

#include <filesystem>
#include <memory>

#include "platform/print/printer.h"
#include "platform/print/recorded_op.h"

namespace plat {

class LogBackend : public RecordingBackendBase {
 public:
  LogBackend(std::unique_ptr<PageBackend> inner, std::filesystem::path logPath, const JobInfo& info);
  void begin(const PageSetup& setup) override;
  void newPage() override;
  void text(const TextOp& op) override;
  void line(const LineOp& op) override;
  void box(const BoxOp& op) override;
  void circle(const CircleOp& op) override;
  void end() override;
  void abort() override;
  double printableWidthMm(const PageSetup& setup) const override { return inner_->printableWidthMm(setup); }

 protected:
  void record(const RecordedOp& op) override;

 private:
  std::unique_ptr<PageBackend> inner_;
  std::filesystem::path logPath_;
  std::string program_;
};

}  // namespace plat
