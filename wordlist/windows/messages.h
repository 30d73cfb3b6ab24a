#pragma once
// Messages of the word-list windows that every word-list printer shows alike.

namespace wordlist {

inline constexpr const char* kOpenUnreadableMessage =
    "データファイルを読み込めませんでした。ファイルが読めるか確かめて下さい。";
inline constexpr const char* kWorkingCopyNotWrittenMessage =
    "このフォルダーには印刷用のファイルを書き込めないため、データを読み込めませんでした。"
    "書き込めるフォルダーにデータファイルを置いて下さい。";
inline constexpr const char* kSaveQuestion = "データを保存しますか？";
inline constexpr const char* kSaveFailedMessage = "パスが見つからないか、保存するファイル名が正しくありません";
inline constexpr const char* kDeleteQuestion = "データを削除していいですか？";
inline constexpr const char* kDeleteFailedMessage = "パスが見つからないか、削除するファイル名が正しくありません";

}  // namespace wordlist
