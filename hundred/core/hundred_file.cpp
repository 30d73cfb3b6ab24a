#include "hundred/core/hundred_file.h"

#include <system_error>

#include "platform/files/file_system.h"
#include "platform/files/temporary_files.h"
#include "platform/text/text_file.h"

namespace hundred {
namespace fs = std::filesystem;

namespace {

bool isScratchFileName(std::string_view name) { return kHundredScratchFileNames.holds(name); }

bool removeFile(const fs::path& path) {
  std::error_code ec;
  return fs::remove(path, ec) && !ec;
}

// The side files, made plainly and closed at once; the names of those made. A side file holds
// nothing: one that cannot be made, one in the way (not a file) and a user's file that its name
// reaches under another spelling are passed over, never opened.
std::vector<fs::path> makeSideFiles(plat::FolderSpellings& folder) {
  std::vector<fs::path> made;
  for (int i = 2; i <= kLastSideFile; ++i) {
    const std::string name = kHundredScratchFileNames(i);
    if (plat::HeldEmptyFile(folder, name).held()) made.push_back(folder.folder() / name);
  }
  return made;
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
  plat::FolderSpellings spellings(folder);  // read at most once for the whole sheet
  // The write below would replace the user's file, and the clean-up would remove it.
  if (const auto usersName = spellings.otherSpellingOf(kHundredScratchFileName)) {
    return {false, plat::scratchNameTakenMessage(*usersName, kHundredScratchFileName)};
  }
  // A sheet is made again with a click: whole, without waiting for a sync.
  if (!plat::writeCp932Lines(scratch, lines, plat::Durability::Unsynced)) {
    dropScratchBesideWholeSheet(folder);
    return {false, kWriteFailedMessage};
  }
  // Gone before the rename, so that they never take the room it needs.
  for (const fs::path& made : makeSideFiles(spellings)) removeFile(made);
  if (!plat::renameReplacing(scratch, sheet)) {
    dropScratchBesideWholeSheet(folder);
    return {false, kWriteFailedMessage};
  }
  plat::deleteChosen(folder, isScratchFileName);
  return {true, {}};
}

}  // namespace hundred
