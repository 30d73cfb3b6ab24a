#pragma once
// The hundred-problem file "kwo.txt" in the program's folder, its scratch file "ppp1.txt"
// and the empty side files "ppp2.txt" to "ppp100.txt" that stand only while a sheet is made.
//
// A sheet is written whole as "ppp1.txt" and only then renamed over "kwo.txt", so that
// "kwo.txt" is always a whole sheet: the old one or the new one. A "ppp1.txt" found at start
// is a sheet whose making was interrupted.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/file_system.h"
#include "platform/files/scratch_recovery.h"

namespace hundred {

inline constexpr const char* kHundredProblemFileName = "kwo.txt";
inline constexpr const char* kHundredScratchFileName = "ppp1.txt";
inline constexpr int kLastSideFile = 100;
// The scratch file and the side files, "ppp1.txt" to "ppp100.txt" exactly: the only names its
// clean-up removes, so that a user's "PPP2.TXT" or "ppp_mine.txt" beside them stays.
inline constexpr plat::NumberedFileNames kHundredScratchFileNames{.head = "ppp", .tail = ".txt", .first = 1,
                                                                   .last = kLastSideFile};

using plat::kRecoveredMessage;
inline constexpr const char* kWriteFailedMessage =
    "問題ファイル（kwo.txt）を書き込めませんでした。フォルダーに書き込めるか、ディスクに空きがあるか確かめてください。";

// "「kwo.txt」はファイルではありません。…": the message when a name of the protocol is taken
// by something that is not a file.
std::string inTheWayMessage(const char* fileName);

using Recovery = plat::ScratchRecovery;

// Puts back a sheet left by an interrupted making: a "ppp1.txt" becomes "kwo.txt"; when a
// "kwo.txt" stands beside it, that whole sheet is kept and "ppp1.txt" removed. The message
// says so only when the folder was put right, and why not otherwise (plat::recoverScratchFile).
Recovery recoverHundredScratchFile(const std::filesystem::path& folder);

// Removes the hidden files that stopped writes of "kwo.txt" and of the scratch files left in the
// folder (none that a running write holds).
void removeStaleSheetTemporaries(const std::filesystem::path& folder);

struct WriteOutcome {
  bool written = false;
  std::string message;  // when not written: for the user
};

// Writes a sheet's lines (CP932, CR LF) by the protocol: "ppp1.txt" whole, the side files,
// the side files removed, "ppp1.txt" renamed over "kwo.txt", every scratch file left deleted. On a
// failure "kwo.txt" stays as it was; nothing is written when a name is taken by something
// that is not a file, or when a user's file takes the place of "ppp1.txt" under another spelling
// ("PPP1.TXT" on a folder that ignores case). A side file is never made over a user's file.
WriteOutcome writeHundredProblemFile(const std::filesystem::path& folder, const std::vector<std::string>& lines);

}  // namespace hundred
