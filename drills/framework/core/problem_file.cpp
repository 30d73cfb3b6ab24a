/*
 * Runs the header's protocol for one sheet. The constructor moves the old problem file aside as
 * the scratch file. beginProblem(1) reopens that file emptied and takes every line, while later
 * problems only leave empty side files open. finish() renames the scratch file back and deletes
 * the side files. failed_ collects every open, write or close failure so that finish() can restore
 * the aside file instead; the destructor only closes files, so a writer dropped unfinished leaves
 * the scratch file for recoverProblemScratchFile.
 */
#include "drills/framework/core/problem_file.h"

#include <system_error>

#include "platform/files/file_system.h"
#include "platform/text/cp932.h"

namespace drill {
namespace fs = std::filesystem;

bool recoverProblemScratchFile(const fs::path& folder) {
  const fs::path scratch = folder / kScratchFileName;
  if (!plat::fileExists(scratch)) return false;
  const fs::path problemFile = folder / kProblemFileName;
  if (plat::fileExists(problemFile)) {
    // Both are there: the problem file is the complete one.
    std::error_code ec;
    fs::remove(scratch, ec);
  } else {
    plat::renameReplacing(scratch, problemFile);
  }
  return true;
}

ProblemFileWriter::ProblemFileWriter(fs::path folder) : folder_(std::move(folder)) {
  // A stale "ppp1.dat" is simply replaced by the rename (or emptied by problem 1).
  movedAside_ = plat::renameReplacing(folder_ / kProblemFileName, folder_ / kScratchFileName);
}

ProblemFileWriter::~ProblemFileWriter() {
  if (!finished_) closeAll();
}

void ProblemFileWriter::beginProblem(int i) {
  const fs::path path = folder_ / ("ppp" + std::to_string(i) + ".dat");
  // Truncating here discards the moved-aside contents; only an abandon before this point still
  // finds them intact.
  if (i == 1) {
    sheet_.open(path, std::ios::binary | std::ios::trunc);
    if (!sheet_) failed_ = true;
    return;
  }
  auto side = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
  sideFiles_.push_back(std::move(side));
}

// A line written before beginProblem(1) marks the sheet failed; each line goes out as CP932 bytes
// followed by CRLF.
void ProblemFileWriter::writeLine(const std::string& utf8) {
  if (!sheet_.is_open()) {
    failed_ = true;
    return;
  }
  const std::string bytes = plat::encodeCp932(utf8);
  sheet_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  sheet_.write("\r\n", 2);
  if (!sheet_) failed_ = true;
}

void ProblemFileWriter::writeLines(const std::vector<std::string>& lines) {
  for (const auto& l : lines) writeLine(l);
}

void ProblemFileWriter::closeAll() {
  if (sheet_.is_open()) {
    sheet_.close();
    if (sheet_.fail()) failed_ = true;
  }
  sideFiles_.clear();
}

bool ProblemFileWriter::finish() {
  closeAll();
  finished_ = true;
  const fs::path scratch = folder_ / kScratchFileName;
  const fs::path problemFile = folder_ / kProblemFileName;
  // The scratch file is renamed back when it held the old problem file, or when no problem file
  // stands; a problem file present without a move is kept. False is returned even when that rename
  // works.
  if (failed_) {
    // Nothing new was written completely: keep what stood aside as the problem file.
    if (plat::fileExists(scratch) && (movedAside_ || !plat::fileExists(problemFile))) {
      plat::renameReplacing(scratch, problemFile);
    }
    plat::deleteMatching(folder_, kScratchPattern);
    return false;
  }
  // The side files and any scratch left over are deleted after the rename either way.
  const bool renamed = plat::renameReplacing(scratch, problemFile);
  plat::deleteMatching(folder_, kScratchPattern);
  return renamed;
}

void ProblemFileWriter::abandon() {
  // A second abandon, or one after finish, does nothing; otherwise the forced failure makes finish
  // restore the old file.
  if (finished_) return;
  failed_ = true;
  finish();
}

bool writeProblemFile(const fs::path& folder, const std::vector<std::string>& answerPart,
                      const std::vector<std::string>& problemPart) {
  ProblemFileWriter writer(folder);
  writer.beginProblem(1);
  writer.writeLines(answerPart);
  writer.writeLines(problemPart);
  return writer.finish();
}

}  // namespace drill
