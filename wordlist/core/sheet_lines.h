#pragma once
// The working copy as the sheet routines of one print job read it: forwards, one line per
// read, and reading past its end is an error that ends the job.

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/print/print_job.h"

namespace wordlist {

// What a word-list print tells the user when its data is missing (no working copy, one too
// short for the sheet) or the printer dialog was cancelled. A failure of the printer itself
// says its own reason ("印刷できませんでした。…").
inline constexpr const char* kNoDataOrCancelledMessage =
    "印刷するデータが読み込まれていないか、キャンセルボタンが押されたため、印刷を中止しました。";

class WorkingCopyTooShort : public std::runtime_error {
 public:
  WorkingCopyTooShort() : std::runtime_error("the working copy ends before the sheet does") {}
};

class SheetLines {
 public:
  explicit SheetLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  // The next line; throws WorkingCopyTooShort past the last one.
  const std::string& next();
  // Lines read so far.
  size_t read() const { return position_; }

 private:
  std::vector<std::string> lines_;
  size_t position_ = 0;
};

// The working copy's lines, as far as a sheet reads (23); nullopt when there is none (no list
// opened in the folder).
std::optional<SheetLines> openWorkingCopy(const std::filesystem::path& file);

// One print job (plat::printJob) of sheets that read the working copy: a copy too short for them
// fails with kNoDataOrCancelledMessage; any other failure keeps the job's own message.
plat::PrintResult printWorkingCopyJob(plat::Printer& printer, const std::function<void(plat::Printer&)>& draw);

}  // namespace wordlist
