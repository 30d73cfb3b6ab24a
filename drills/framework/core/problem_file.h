#pragma once
// The problem file "kwo.dat" shared by the drill programs of one folder, its scratch
// files, and the order of renames, writes and deletes while a sheet is made.

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace drill {

inline constexpr const char* kProblemFileName = "kwo.dat";
inline constexpr const char* kScratchFileName = "ppp1.dat";
inline constexpr const char* kScratchPattern = "ppp*.dat";
inline constexpr const char* kRecoveredMessage = "エラーを解決しました。正常に動作します。";
inline constexpr const char* kWriteFailedMessage =
    "問題ファイルを書き込めませんでした。フォルダーに書き込めるか確かめてください。";

// Puts back a problem file left over by an interrupted run: when "ppp1.dat" is in the
// folder it becomes "kwo.dat" (an existing "kwo.dat" is kept and "ppp1.dat" removed).
// True when the recovery message is to be shown.
bool recoverProblemScratchFile(const std::filesystem::path& folder);

// Writes one sheet by the protocol:
//   1. "kwo.dat" is renamed "ppp1.dat" (nothing to move aside in a folder without one);
//   2. for problem i, beginProblem(i) opens "ppp<i>.dat": for i = 1 the scratch file itself,
//      emptied, which receives every line; for i > 1 an empty side file kept open;
//   3. finish() closes all files, renames "ppp1.dat" to "kwo.dat" and deletes "ppp*.dat".
// When a file cannot be written, finish() returns false and the folder is put back to a
// problem file and no scratch files. abandon() does the same for a sheet that is given up
// before it is complete: when no problem was begun, the old problem file stands again.
class ProblemFileWriter {
 public:
  explicit ProblemFileWriter(std::filesystem::path folder);
  ~ProblemFileWriter();
  ProblemFileWriter(const ProblemFileWriter&) = delete;
  ProblemFileWriter& operator=(const ProblemFileWriter&) = delete;

  void beginProblem(int i);
  void writeLine(const std::string& utf8);
  void writeLines(const std::vector<std::string>& lines);
  bool finish();
  void abandon();

 private:
  void closeAll();
  std::filesystem::path folder_;
  std::ofstream sheet_;
  std::vector<std::unique_ptr<std::ofstream>> sideFiles_;
  bool movedAside_ = false;
  bool failed_ = false;
  bool finished_ = false;
};

// Writes a whole sheet (answer part, then problem part) by the protocol above.
bool writeProblemFile(const std::filesystem::path& folder, const std::vector<std::string>& answerPart,
                      const std::vector<std::string>& problemPart);

}  // namespace drill
