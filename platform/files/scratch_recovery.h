#pragma once
// The recovery step of the programs that make a sheet through a scratch file ("ppp1.dat"
// beside "kwo.dat" for the drills, "ppp1.txt" beside "kwo.txt" for the hundred-problem sheets):
// a scratch file left by an interrupted making is put back as the sheet.

#include <filesystem>
#include <string>

namespace plat {

inline constexpr const char* kRecoveredMessage = "エラーを解決しました。正常に動作します。";

// What the start of a program did about a scratch file left by an interrupted run.
struct ScratchRecovery {
  enum class Kind { NothingToDo, PutRight, CouldNotPutRight };
  Kind kind = Kind::NothingToDo;
  std::string message;  // what to show the user; empty when there was nothing to do
  // True when the folder was put right (the recovery message is shown).
  explicit operator bool() const { return kind == Kind::PutRight; }
};

// Why no sheet is made while a user's file takes the scratch file's place under another
// spelling (plat::otherSpellingIn), naming both: "問題を作れませんでした。「PPP1.DAT」は、…".
std::string scratchNameTakenMessage(const std::string& usersName, const std::string& scratchName);

// With no plain file `scratchName` in the folder there is nothing to do, nor with a user's file
// that the name reaches under another spelling ("PPP1.DAT" on a folder that ignores case).
// Otherwise it becomes `sheetName`, or, when a whole `sheetName` is there already (every sheet
// is written whole), it is removed; either way kRecoveredMessage is to be shown. When the folder cannot be put
// right (a read-only folder, `sheetName` not a file) nothing is changed and the message says
// so, and why.
ScratchRecovery recoverScratchFile(const std::filesystem::path& folder, const std::string& sheetName,
                                   const std::string& scratchName);

}  // namespace plat
