/*
 * Builds the texts of failed opens, shuffles, saves and deletes. Each reads the result's kind and
 * file problem to pick either a window's fixed message or a text with the cause. The cause comes
 * from the file result's reason, wrapped in full-width brackets.
 */
#include "wordlist/windows/messages.h"

#include "wordlist/core/word_list.h"

namespace wordlist {
namespace {

// kOpenTooLargeMessage writes the limit as 256KB, so this check fails the build if
// kMaxWordListBytes changes without the text.
static_assert(kMaxWordListBytes == 256 * 1024, "kOpenTooLargeMessage names the limit");

QString reasonOf(const plat::FileResult& why) { return "（" + QString::fromStdString(why.reason()) + "）"; }

// The window's own message where the name or the folder is the cause, else `couldNot` and why.
QString editorFailedMessage(const plat::FileResult& why, bool nameOrFolder, const char* ownMessage,
                            const QString& couldNot) {
  // A name too long for the file system keeps the window's own message but adds its cause, even
  // where nameOrFolder holds.
  if (why.problem == plat::FileProblem::NameTooLong) return ownMessage + reasonOf(why);
  if (nameOrFolder) return ownMessage;
  return couldNot + reasonOf(why) + "。";
}

}  // namespace

QString openFailedMessage(const OpenResult& result, const WorkingFileNames& names) {
  switch (result.kind) {
    case OpenResult::Kind::Opened:
    // A successful open has no message of its own and falls through to the unreadable one.
    case OpenResult::Kind::Unreadable: break;
    case OpenResult::Kind::TooLarge: return kOpenTooLargeMessage;
    case OpenResult::Kind::WorkingCopyNotWritten:
      // Only a read-only folder gets the fixed advice. Any other write problem names the working
      // copy and the reason, e.g. "印刷用のファイル（name）を書き込めなかったため、…（reason）。".
      if (result.written.problem == plat::FileProblem::ReadOnly) return kWorkingCopyNotWrittenMessage;
      return "印刷用のファイル（" + QString::fromUtf8(names.workingCopy) + "）を書き込めなかったため、データを読み込めませんでした" +
             reasonOf(result.written) + "。";
  }
  return kOpenUnreadableMessage;
}

// Every kind but a failed write and a source too large counts as nothing loaded. A WriteFailed
// result gives false, and the panel then keeps the loaded name.
bool isNotLoadedFailure(const ShuffleResult& result) {
  return result.kind != ShuffleResult::Kind::WriteFailed && result.kind != ShuffleResult::Kind::SourceTooLarge;
}

QString shuffleFailedMessage(const ShuffleResult& result, const char* notLoadedMessage) {
  if (result.kind == ShuffleResult::Kind::SourceTooLarge) return kOpenTooLargeMessage;
  if (result.kind == ShuffleResult::Kind::WriteFailed)
    return "並べ替えたデータを書き込めませんでした" + reasonOf(result.written) + "。";
  return QString::fromUtf8(notLoadedMessage);
}

QString saveFailedMessage(const SaveResult& result, const QString& name) {
  const plat::FileProblem problem = result.written.problem;
  // A refused name, a missing folder or a path that is not a file get the fixed message; others,
  // such as a full disk, name the file and the cause.
  const bool nameOrFolder = result.kind == SaveResult::Kind::Refused || problem == plat::FileProblem::NoFolder ||
                            problem == plat::FileProblem::NotAFile;
  return editorFailedMessage(result.written, nameOrFolder, kSaveFailedMessage, "「" + name + "」に保存できませんでした");
}

QString deleteFailedMessage(const plat::FileResult& result, const QString& name) {
  const bool nameOrFolder = result.problem == plat::FileProblem::Missing || result.problem == plat::FileProblem::NoFolder ||
                            result.problem == plat::FileProblem::NotAFile;
  return editorFailedMessage(result, nameOrFolder, kDeleteFailedMessage, "「" + name + "」を削除できませんでした");
}

}  // namespace wordlist
