#include "drills/problem_file/problem_file.h"

#include <algorithm>

#include "platform/files/atomic_write.h"
#include "platform/files/temporary_files.h"
#include "platform/text/cp932.h"

namespace drill {
namespace fs = std::filesystem;
using plat::PathKind;

namespace {
std::string quoted(const std::string& name) { return "「" + name + "」"; }

// What interrupted runs left, in one read of the folder: the scratch files, which only the steps
// here make, and the hidden file of a write of "kwo.dat" that was stopped (a 保存 under that
// name), which the sheet's write of "kwo.dat" removes as every whole write removes its own.
void removeWhatStoppedRunsLeft(const fs::path& folder) {
  plat::removeLeftFiles(folder, isScratchFileName, [](std::string_view target) { return target == kProblemFileName; });
}
}  // namespace

std::string scratchFileName(int i) { return kScratchFileNames(i); }

bool isScratchFileName(std::string_view name) { return kScratchFileNames.holds(name); }

bool namesAScratchFileIn(const fs::path& path, const fs::path& folder) {
  // In a folder that ignores case (a memory stick, a Windows share) "PPP2.DAT" is "ppp2.dat";
  // one rule for every folder keeps a file saved there out of the next sheet's way.
  std::string name = path.filename().string();
  std::transform(name.begin(), name.end(), name.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
  if (!isScratchFileName(name)) return false;
  // The folder as the system finds it: "." or ".." steps and links on the way lead there too.
  std::error_code ec;
  return fs::equivalent(plat::folderOf(path), folder, ec) && !ec;
}

std::string writeFailedMessage(const plat::FileResult& why) {
  return "問題ファイルを書き込めませんでした（" + why.reason() + "）。フォルダーに書き込めるか確かめてください。";
}

std::string notAFileMessage(const std::string& name) {
  return "問題ファイルを書き込めませんでした。" + quoted(name) +
         "がファイルではありません（フォルダーなど）。別の場所に移してください。";
}

Recovery recoverProblemScratchFile(const fs::path& folder) {
  return plat::recoverScratchFile(folder, kProblemFileName, kScratchFileName);
}

ProblemFileWriter::ProblemFileWriter(fs::path folder) : folder_(std::move(folder)), spellings_(folder_) {
  for (const char* name : {kProblemFileName, kScratchFileName}) {
    if (plat::pathKind(folder_ / name) == PathKind::NotAFile) {
      failure_ = notAFileMessage(name);
      blocked_ = true;
      return;
    }
  }
  // The rename below would replace the user's file, and the clean-up would remove it.
  if (const auto usersName = spellings_.otherSpellingOf(kScratchFileName)) {
    failure_ = plat::scratchNameTakenMessage(*usersName, kScratchFileName);
    blocked_ = true;
    return;
  }
  if (plat::pathKind(folder_ / kProblemFileName) != PathKind::File) return;  // the first sheet of the folder
  if (const plat::FileResult moved = plat::renameFile(folder_ / kProblemFileName, folder_ / kScratchFileName);
      !moved) {
    failure_ = writeFailedMessage(moved);
    blocked_ = true;
  }
}

ProblemFileWriter::~ProblemFileWriter() {
  if (!finished_) abandon();
}

void ProblemFileWriter::beginProblem(int i) {
  if (blocked_ || i <= 1 || i > kMostProblemsOnASheet) return;
  const std::string name = scratchFileName(i);
  // A side file holds nothing: one that cannot be made changes nothing of the sheet.
  auto side = std::make_unique<plat::HeldEmptyFile>(spellings_, name);
  if (side->held()) sideFileNames_.push_back(folder_ / name);
  sideFiles_.push_back(std::move(side));
}

void ProblemFileWriter::writeLine(const std::string& utf8) {
  sheet_ += plat::encodeCp932(utf8);
  sheet_ += "\r\n";
}

void ProblemFileWriter::writeLines(const std::vector<std::string>& lines) {
  for (const auto& l : lines) writeLine(l);
}

void ProblemFileWriter::releaseSideFiles() {
  // Gone before the renames, so that their names never take the room a rename needs.
  sideFiles_.clear();
  for (const fs::path& path : sideFileNames_) plat::removeFile(path);
  sideFileNames_.clear();
}

bool ProblemFileWriter::finish() {
  if (finished_) return failure_.empty();
  finished_ = true;
  releaseSideFiles();
  if (blocked_) return false;
  const fs::path scratch = folder_ / kScratchFileName;
  // A sheet is made again with a click: whole, without waiting for a sync.
  if (const plat::FileResult written = plat::replaceFile(scratch, sheet_, plat::Durability::Unsynced); !written) {
    failure_ = writeFailedMessage(written);
    putOldSheetBack();
    return false;
  }
  if (const plat::FileResult renamed = plat::renameFile(scratch, folder_ / kProblemFileName); !renamed) {
    // The new sheet is whole under the scratch name; the next start's recovery renames it.
    failure_ = writeFailedMessage(renamed);
    return false;
  }
  removeWhatStoppedRunsLeft(folder_);
  return true;
}

void ProblemFileWriter::abandon() {
  if (finished_) return;
  finished_ = true;
  releaseSideFiles();
  if (!blocked_) putOldSheetBack();
}

void ProblemFileWriter::putOldSheetBack() {
  const fs::path scratch = folder_ / kScratchFileName;
  const fs::path problemFile = folder_ / kProblemFileName;
  if (plat::pathKind(scratch) == PathKind::File && plat::pathKind(problemFile) == PathKind::Missing) {
    // When even this fails, the old sheet waits under the scratch name for the recovery.
    if (!plat::renameFile(scratch, problemFile)) return;
  }
  if (plat::pathKind(problemFile) == PathKind::File) removeWhatStoppedRunsLeft(folder_);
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
