/*
 * Turns errno values into FileProblem kinds, and each kind into the Japanese reason the user is
 * shown. fileResultOf serves writes and other changes; readResultOf reads a few errors as the
 * file's own, then defers to fileResultOf for everything else.
 */
#include "platform/files/file_result.h"

#include <cerrno>

namespace plat {

std::string FileResult::reason() const {
  switch (problem) {
    case FileProblem::None: return {};
    case FileProblem::NotAFile: return "ファイルではありません";
    case FileProblem::ReadOnly: return "読み取り専用です";
    case FileProblem::DiskFull: return "ディスクがいっぱいです";
    case FileProblem::NoFolder: return "フォルダーがありません";
    case FileProblem::NameTooLong: return "ファイル名が長すぎます";
    case FileProblem::Missing: return "ファイルがありません";
    case FileProblem::NoReadPermission: return "読み取りが許可されていません";
    case FileProblem::Failed: break;
  }
  // Failed, and any value outside the listed enumerators, ends here with the generic I/O reason.
  return "入出力エラーです";
}

FileResult fileResultOf(int errorNumber) {
  switch (errorNumber) {
    case 0: return {};
    case EISDIR: return {FileProblem::NotAFile};
    case EACCES:
    case EPERM:
    case EROFS: return {FileProblem::ReadOnly};
    case ENOSPC:
    case EDQUOT: return {FileProblem::DiskFull};
    case ENOENT:
    case ENOTDIR: return {FileProblem::NoFolder};
    case ENAMETOOLONG: return {FileProblem::NameTooLong};
    default: return {FileProblem::Failed};
  }
}

// ENOENT yields Missing rather than NoFolder, and EACCES or EPERM yields NoReadPermission rather
// than ReadOnly.
FileResult readResultOf(int errorNumber) {
  switch (errorNumber) {
    case ENOENT: return {FileProblem::Missing};
    case EACCES:
    case EPERM: return {FileProblem::NoReadPermission};
    default: return fileResultOf(errorNumber);
  }
}

}  // namespace plat
