#include "hundred/core/hundred_file.h"

#include <system_error>

#include "platform/files/file_system.h"
#include "platform/text/text_file.h"

namespace hundred {
namespace fs = std::filesystem;

namespace {

fs::path sideFile(const fs::path& folder, int i) { return folder / ("ppp" + std::to_string(i) + ".txt"); }

bool removeFile(const fs::path& path) {
  std::error_code ec;
  return fs::remove(path, ec) && !ec;
}

void removeSideFiles(const fs::path& folder) {
  for (int i = 2; i <= kLastSideFile; ++i) {
    const fs::path path = sideFile(folder, i);
    if (entryKind(path) == EntryKind::File) removeFile(path);
  }
}

// A scratch file that is not whole goes only when a whole "kwo.txt" stands.
void dropScratchBesideWholeSheet(const fs::path& folder) {
  if (entryKind(folder / kHundredProblemFileName) == EntryKind::File) removeFile(folder / kHundredScratchFileName);
}

}  // namespace

EntryKind entryKind(const fs::path& path) {
  std::error_code ec;
  const fs::file_status own = fs::symlink_status(path, ec);
  if (ec || own.type() == fs::file_type::not_found) return EntryKind::Missing;
  return fs::is_regular_file(path, ec) ? EntryKind::File : EntryKind::InTheWay;
}

std::string inTheWayMessage(const char* fileName) {
  return std::string("「") + fileName +
         "」はファイルではありません（同じ名前のフォルダーなどがあります）。それを別の場所に移してから、もう一度問題を作ってください。";
}

Recovery recoverHundredScratchFile(const fs::path& folder) {
  const fs::path scratch = folder / kHundredScratchFileName;
  const fs::path sheet = folder / kHundredProblemFileName;
  // Only a file is a sheet left by an interrupted making.
  if (!plat::fileExists(scratch)) return {};
  switch (entryKind(sheet)) {
    case EntryKind::InTheWay:
      return {Recovery::Kind::NotRecovered,
              std::string(kNotRecoveredMessage) + "「" + kHundredProblemFileName + "」がファイルではありません。"};
    case EntryKind::File:
      // Both stand: "kwo.txt" is the whole sheet.
      if (removeFile(scratch)) return {Recovery::Kind::Recovered, kRecoveredMessage};
      break;
    case EntryKind::Missing:
      if (plat::renameReplacing(scratch, sheet)) return {Recovery::Kind::Recovered, kRecoveredMessage};
      break;
  }
  return {Recovery::Kind::NotRecovered, std::string(kNotRecoveredMessage) + kFolderNotWritableReason};
}

WriteOutcome writeHundredProblemFile(const fs::path& folder, const std::vector<std::string>& lines) {
  const fs::path scratch = folder / kHundredScratchFileName;
  const fs::path sheet = folder / kHundredProblemFileName;
  for (const char* name : {kHundredProblemFileName, kHundredScratchFileName}) {
    if (entryKind(folder / name) == EntryKind::InTheWay) return {false, inTheWayMessage(name)};
  }
  if (!plat::writeCp932Lines(scratch, lines)) {
    dropScratchBesideWholeSheet(folder);
    return {false, kWriteFailedMessage};
  }
  // The side files are empty and hold nothing: one that cannot be made is passed over, and
  // one in the way (not a file) is never opened.
  for (int i = 2; i <= kLastSideFile; ++i) {
    const fs::path path = sideFile(folder, i);
    if (entryKind(path) != EntryKind::InTheWay) plat::writeCp932Text(path, "");
  }
  // Gone before the rename, so that they never take the room it needs.
  removeSideFiles(folder);
  if (!plat::renameReplacing(scratch, sheet)) {
    dropScratchBesideWholeSheet(folder);
    return {false, kWriteFailedMessage};
  }
  plat::deleteMatching(folder, kHundredScratchPattern);
  return {true, {}};
}

}  // namespace hundred
