#pragma once
// A word list: the user's text file of three header lines, ten questions and their ten
// answers (question i on line 3 + i, its answer on line 13 + i), in code page 932 with CR LF.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wordlist {

inline constexpr int kHeaderLines = 3;
inline constexpr int kQuestionCount = 10;
inline constexpr int kFirstQuestionLine = kHeaderLines + 1;               // 4
inline constexpr int kLastQuestionLine = kHeaderLines + kQuestionCount;   // 13
inline constexpr int kAnswerOffset = kQuestionCount;                      // answer of line n is line n + 10
inline constexpr int kLinesUsed = kHeaderLines + 2 * kQuestionCount;      // 23: lines past it never print

// The file pattern of the browsers' file lists ("*.DAT" matches as well).
inline constexpr const char* kWordListPattern = "*.dat;*.txt";

// The largest word list the printers open: a list is 23 lines of a few words (a kilobyte or
// two), so anything near this is no word list, and a bigger file is refused before it is read
// whole, shown or copied.
inline constexpr std::size_t kMaxWordListBytes = 256 * 1024;

// The text of a loaded list as the text boxes show it: every line followed by CR LF.
std::string loadedListText(const std::vector<std::string>& lines);

// The working copy of a loaded or shuffled text: the text and one further line end.
std::string workingCopyText(std::string_view listText);

struct WordListLines {
  enum class Kind { Read, Unreadable, TooLarge };
  Kind kind = Kind::Read;
  std::vector<std::string> lines;  // Read: in UTF-8; what is not CP932 reads as "?"
  bool read() const { return kind == Kind::Read; }
};

// The first `maxLines` lines of a word-list file (all of them by default). Unreadable when the
// file cannot be read (missing, a folder, no permission); TooLarge when those lines run past
// kMaxWordListBytes, which is as far as the file is ever read.
WordListLines readWordListLines(const std::filesystem::path& file, std::size_t maxLines = static_cast<std::size_t>(-1));
// All lines of a word-list file; nullopt when it is unreadable or too large.
std::optional<std::vector<std::string>> readWordList(const std::filesystem::path& file);

// A file name joined to the data folder.
std::filesystem::path inFolder(const std::filesystem::path& folder, std::string_view fileName);

}  // namespace wordlist
