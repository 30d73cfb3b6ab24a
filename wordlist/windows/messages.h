#pragma once
// Messages of the word-list windows that every word-list printer shows alike. Where a failure
// has another cause than the one a window's message names, the message says the cause.

#include <QString>
#include <string>

#include "platform/files/file_result.h"
#include "wordlist/core/word_list_files.h"

namespace wordlist {

inline constexpr const char* kOpenUnreadableMessage =
    "データファイルを読み込めませんでした。ファイルが読めるか確かめて下さい。";
inline constexpr const char* kOpenTooLargeMessage =
    "データファイルが大きすぎるため、読み込みませんでした（256KBまで）。単語や漢字のデータファイルか確かめて下さい。";
inline constexpr const char* kWorkingCopyNotWrittenMessage =
    "このフォルダーには印刷用のファイルを書き込めないため、データを読み込めませんでした。"
    "書き込めるフォルダーにデータファイルを置いて下さい。";
inline constexpr const char* kSaveQuestion = "データを保存しますか？";
inline constexpr const char* kSaveFailedMessage = "パスが見つからないか、保存するファイル名が正しくありません";
inline constexpr const char* kDeleteQuestion = "データを削除していいですか？";
inline constexpr const char* kDeleteFailedMessage = "パスが見つからないか、削除するファイル名が正しくありません";

// What an open that failed says: kOpenUnreadableMessage, kOpenTooLargeMessage, or for a working
// copy that was not written kWorkingCopyNotWrittenMessage when the folder refused it, else the
// working copy's name and why ("…（ディスクがいっぱいです）。").
QString openFailedMessage(const OpenResult& result, const WorkingFileNames& names);

// What a shuffle that failed says: the window's own message (`notLoadedMessage`) where no list
// can be shuffled, else what went wrong (a source grown too large, a write that failed and why).
QString shuffleFailedMessage(const ShuffleResult& result, const char* notLoadedMessage);
// True when the failure is one of a list that cannot be shuffled (the window's own message).
bool isNotLoadedFailure(const ShuffleResult& result);

// What a save or a delete that failed says: the window's own message (kSaveFailedMessage,
// kDeleteFailedMessage) where the name or the folder is not right, with "（ファイル名が長すぎます）"
// for a name too long for the file system; else "「name」に保存できませんでした（…）。" or
// "「name」を削除できませんでした（…）。" with the cause (a read-only folder, a full disk).
QString saveFailedMessage(const SaveResult& result, const QString& name);
QString deleteFailedMessage(const plat::FileResult& result, const QString& name);

}  // namespace wordlist
