#include "wordlist/windows/messages.h"

#include "wordlist/core/word_list.h"

namespace wordlist {
namespace {

static_assert(kMaxWordListBytes == 256 * 1024, "kOpenTooLargeMessage names the limit");

QString reasonOf(const plat::FileResult& why) { return "（" + QString::fromStdString(why.reason()) + "）"; }

}  // namespace

QString openFailedMessage(const OpenResult& result, const WorkingFileNames& names) {
  switch (result.kind) {
    case OpenResult::Kind::Opened:
    case OpenResult::Kind::Unreadable: break;
    case OpenResult::Kind::TooLarge: return kOpenTooLargeMessage;
    case OpenResult::Kind::WorkingCopyNotWritten:
      if (result.written.problem == plat::FileProblem::ReadOnly) return kWorkingCopyNotWrittenMessage;
      return "印刷用のファイル（" + QString::fromUtf8(names.workingCopy) + "）を書き込めなかったため、データを読み込めませんでした" +
             reasonOf(result.written) + "。";
  }
  return kOpenUnreadableMessage;
}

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
  const bool ownCause = result.kind == SaveResult::Kind::Refused || problem == plat::FileProblem::ReadOnly ||
                        problem == plat::FileProblem::NoFolder || problem == plat::FileProblem::NotAFile;
  if (ownCause) return kSaveFailedMessage;
  return "「" + name + "」に保存できませんでした" + reasonOf(result.written) + "。";
}

}  // namespace wordlist
