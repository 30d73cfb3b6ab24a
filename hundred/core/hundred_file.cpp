#include "hundred/core/hundred_file.h"

#include <system_error>

#include "platform/files/file_system.h"
#include "platform/files/temporary_files.h"
#include "platform/text/text_file.h"

namespace hundred {
namespace fs = std::filesystem;

namespace {

fs::path sideFile(const fs::path& folder, int i) { return folder / kHundredScratchFileNames(i); }

bool isScratchFileName(std::string_view name) { return kHundredScratchFileNames.holds(name); }

bool removeFile(const fs::path& path) {
  std::error_code ec;
  return fs::remove(path, ec) && !ec;
}

void removeSideFiles(const fs::path& folder) {
  for (int i = 2; i <= kLastSideFile; ++i) {
    const fs::path path = sideFile(folder, i);
    if (plat::pathKind(path) == plat::PathKind::File) removeFile(path);
  }
}

// A scratch file that is not whole goes only when a whole "kwo.txt" stands.
void dropScratchBesideWholeSheet(const fs::path& folder) {
  if (plat::pathKind(folder / kHundredProblemFileName) == plat::PathKind::File) removeFile(folder / kHundredScratchFileName);
}

}  // namespace

std::string inTheWayMessage(const char* fileName) {
  return std::string("「") + fileName +
         "」はファイルではありません（同じ名前のフォルダーなどがあります）。それを別の場所に移してから、もう一度問題を作ってください。";
}

Recovery recoverHundredScratchFile(const fs::path& folder) {
  return plat::recoverScratchFile(folder, kHundredProblemFileName, kHundredScratchFileName);
}

void removeStaleSheetTemporaries(const fs::path& folder) {
  plat::removeStaleTemporaries(folder, kHundredProblemFileName);
  plat::removeStaleTemporariesOf(folder, isScratchFileName);
}

WriteOutcome writeHundredProblemFile(const fs::path& folder, const std::vector<std::string>& lines) {
  const fs::path scratch = folder / kHundredScratchFileName;
  const fs::path sheet = folder / kHundredProblemFileName;
  for (const char* name : {kHundredProblemFileName, kHundredScratchFileName}) {
    if (plat::pathKind(folder / name) == plat::PathKind::NotAFile) return {false, inTheWayMessage(name)};
  }
  // A sheet is made again with a click: whole, without waiting for a sync.
  if (!plat::writeCp932Lines(scratch, lines, plat::Durability::Unsynced)) {
    dropScratchBesideWholeSheet(folder);
    return {false, kWriteFailedMessage};
  }
  // The side files are empty and hold nothing, so they are made plainly: one that cannot be
  // made is passed over, and one in the way (not a file) is never opened.
  for (int i = 2; i <= kLastSideFile; ++i) plat::HeldEmptyFile made(sideFile(folder, i));
  // Gone before the rename, so that they never take the room it needs.
  removeSideFiles(folder);
  if (!plat::renameReplacing(scratch, sheet)) {
    dropScratchBesideWholeSheet(folder);
    return {false, kWriteFailedMessage};
  }
  plat::deleteChosen(folder, isScratchFileName);
  return {true, {}};
}

}  // namespace hundred
