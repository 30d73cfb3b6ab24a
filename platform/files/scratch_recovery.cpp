/*
 * Puts a sheet back in order after an interrupted making left its scratch file behind, and words
 * the message for a user's file that takes the scratch name. recoverScratchFile first checks the
 * scratch file, then acts on what the sheet path is. A missing sheet gets the scratch file renamed
 * into its place. An existing sheet file has the scratch removed. Anything else stops with the
 * reason.
 */
#include "platform/files/scratch_recovery.h"

#include "platform/files/file_system.h"

namespace plat {
namespace {
std::string quoted(const std::string& name) { return "「" + name + "」"; }
}  // namespace

std::string scratchNameTakenMessage(const std::string& usersName, const std::string& scratchName) {
  return "問題を作れませんでした。" + quoted(usersName) + "は、大文字と小文字を区別しないこのフォルダーでは、問題作成に使う" +
         quoted(scratchName) + "と同じ名前です。名前を変えるか別の場所に移してから、もう一度問題を作ってください。";
}

ScratchRecovery recoverScratchFile(const std::filesystem::path& folder, const std::string& sheetName,
                                   const std::string& scratchName) {
  const std::filesystem::path scratch = folder / scratchName;
  // A default ScratchRecovery is NothingToDo with an empty message, so nothing is shown.
  if (!fileExists(scratch) || otherSpellingIn(folder, scratchName)) return {};
  const std::string couldNot = "エラーを解決できませんでした。";
  const std::filesystem::path sheet = folder / sheetName;
  switch (pathKind(sheet)) {
    case PathKind::NotAFile:
      return {ScratchRecovery::Kind::CouldNotPutRight, couldNot + quoted(sheetName) + "がファイルではありません。"};
    case PathKind::File:
      // The sheet is already there whole, so the scratch copy is only removed.
      if (const FileResult removed = removeFile(scratch); !removed) {
        return {ScratchRecovery::Kind::CouldNotPutRight,
                couldNot + quoted(scratchName) + "を消せません（" + removed.reason() + "）。"};
      }
      break;
    case PathKind::Missing:
      if (const FileResult renamed = renameFile(scratch, sheet); !renamed) {
        return {ScratchRecovery::Kind::CouldNotPutRight,
                couldNot + quoted(scratchName) + "を" + quoted(sheetName) + "に戻せません（" + renamed.reason() + "）。"};
      }
      break;
  }
  return {ScratchRecovery::Kind::PutRight, kRecoveredMessage};
}

}  // namespace plat
