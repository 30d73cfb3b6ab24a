#pragma once
// The problem file "kwo.dat" shared by the drill programs of one folder, its scratch
// files, and the order of renames, writes and deletes while a sheet is made.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/file_result.h"
#include "platform/files/file_system.h"
#include "platform/files/scratch_recovery.h"

namespace drill {

inline constexpr const char* kProblemFileName = "kwo.dat";
inline constexpr const char* kScratchFileName = "ppp1.dat";

// The lines of a problem file that a window shows, and it reads no further than them and the
// bytes they can take (plat::firstLinesOf), so that a huge file costs it no more than a small
// one. A sheet writes at most 96 lines (16 answers and 16 fraction blocks of five lines); the
// rest is room for a text edited and saved, which grows by one line end with every save.
inline constexpr std::size_t kShownProblemFileLines = 256;

// The most problems that any drill sheet has (every program's tests hold its windows to it).
// A sheet makes no side file past its number of problems, so the scratch names stop here.
inline constexpr int kMostProblemsOnASheet = 40;

// The names of the scratch files: "ppp1.dat" (the new sheet), the side files "ppp2.dat",
// "ppp3.dat"… up to "ppp40.dat" ("ppp", i in decimal digits, ".dat", in lower case).
inline constexpr plat::NumberedFileNames kScratchFileNames{
    .head = "ppp", .tail = ".dat", .first = 1, .last = kMostProblemsOnASheet};
// The name of problem i's scratch file.
std::string scratchFileName(int i);
// True for a name the writer gives a file of its own, exactly as it writes it: scratchFileName
// of a number from 1 to kMostProblemsOnASheet. "PPP2.DAT", "ppp02.dat", "ppp_mine.dat" or
// "ppp2024.dat" are none of them.
bool isScratchFileName(std::string_view name);
// True when `path` would be one of those files in `folder`, however it is written ("ppp2.dat"
// in that folder, "./ppp2.dat", its full path) and in any case ("PPP2.DAT"): a name the problem
// file's steps make and remove, in a folder that ignores case under any of its spellings.
bool namesAScratchFileIn(const std::filesystem::path& path, const std::filesystem::path& folder);

using plat::kRecoveredMessage;
inline constexpr const char* kWriteFailedMessage =
    "問題ファイルを書き込めませんでした。フォルダーに書き込めるか確かめてください。";

// The write failure with its reason: "問題ファイルを書き込めませんでした（ディスクがいっぱいです）。…".
std::string writeFailedMessage(const plat::FileResult& why);
// A name of the protocol held by a folder, a pipe or the like, which nothing here touches.
std::string notAFileMessage(const std::string& name);

// What the start of a program did about a problem file left by an interrupted run.
using Recovery = plat::ScratchRecovery;

// Puts back a problem file "ppp1.dat" left over by an interrupted run as "kwo.dat" (see
// plat::recoverScratchFile).
Recovery recoverProblemScratchFile(const std::filesystem::path& folder);

// Writes one sheet by the protocol:
//   1. "kwo.dat" is renamed "ppp1.dat" (nothing to move aside in a folder without one; a
//      stale "ppp1.dat" is replaced);
//   2. for problem i, beginProblem(i) begins the problem: for i > 1 it creates the empty side
//      file "ppp<i>.dat", held open (none past kMostProblemsOnASheet, and none over a user's file
//      that the name reaches under another spelling); every line goes to the new sheet;
//   3. finish() closes and removes the side files, writes the new sheet whole as "ppp1.dat"
//      (over the old one only once it is complete), renames it "kwo.dat" and deletes the
//      scratch files an interrupted run left (isScratchFileName; no file of another name) and
//      the hidden file of a stopped write of "kwo.dat", in one read of the folder.
// Whatever fails, the folder holds the old sheet byte for byte or the new one whole: under
// "kwo.dat", or under "ppp1.dat" when even the rename back failed (the recovery of the next
// start puts it back; "ppp1.dat" is never deleted unless "kwo.dat" is whole). A "kwo.dat" or
// "ppp1.dat" that is not a plain file is never renamed, removed, read or written: the sheet
// is not made, nor while a user's file takes the place of "ppp1.dat" under another spelling
// ("PPP1.DAT" on a folder that ignores case): nothing is then written or removed.
// abandon() gives up a sheet before it is complete: the old sheet stands again.
class ProblemFileWriter {
 public:
  explicit ProblemFileWriter(std::filesystem::path folder);
  ~ProblemFileWriter();
  ProblemFileWriter(const ProblemFileWriter&) = delete;
  ProblemFileWriter& operator=(const ProblemFileWriter&) = delete;

  void beginProblem(int i);
  void writeLine(const std::string& utf8);
  void writeLines(const std::vector<std::string>& lines);
  // True when the new sheet stands as "kwo.dat".
  bool finish();
  void abandon();
  // What to tell the user when the sheet could not be written; empty while nothing failed.
  const std::string& failureMessage() const { return failure_; }

 private:
  void releaseSideFiles();
  void putOldSheetBack();
  std::filesystem::path folder_;
  plat::FolderSpellings spellings_;  // read at most once for the whole sheet
  std::string sheet_;  // the new sheet in CP932, written whole by finish()
  std::vector<std::unique_ptr<plat::HeldEmptyFile>> sideFiles_;
  std::vector<std::filesystem::path> sideFileNames_;  // the side files this sheet created
  std::string failure_;
  bool blocked_ = false;  // step 1 could not be done: the folder is left as it is
  bool finished_ = false;
};

// Writes a whole sheet (answer part, then problem part) by the protocol above.
bool writeProblemFile(const std::filesystem::path& folder, const std::vector<std::string>& answerPart,
                      const std::vector<std::string>& problemPart);

}  // namespace drill
