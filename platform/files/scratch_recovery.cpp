#include "platform/files/scratch_recovery.h"

#include "platform/files/file_system.h"

namespace plat {
namespace {
std::string quoted(const std::string& name) { return "「" + name + "」"; }
}  // namespace

ScratchRecovery recoverScratchFile(const std::filesystem::path& folder, const std::string& sheetName,
                                   const std::string& scratchName) {
  const std::filesystem::path scratch = folder / scratchName;
  if (!fileExists(scratch)) return {};
  const std::string couldNot = "エラーを解決できませんでした。";
  const std::filesystem::path sheet = folder / sheetName;
  switch (pathKind(sheet)) {
    case PathKind::NotAFile:
      return {ScratchRecovery::Kind::CouldNotPutRight, couldNot + quoted(sheetName) + "がファイルではありません。"};
    case PathKind::File:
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
