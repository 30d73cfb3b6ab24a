/*
 * Keeps a data folder's working copy in step with the user's lists. Opening rewrites it from a
 * list. Shuffling writes a temporary file and renames it over the copy. The editor saves and
 * deletes lists. Every entry taking a name first checks that it is a bare file name, so names with
 * separators are refused before any path is built.
 */
#include "wordlist/core/word_list_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <random>
#include <system_error>

#include "platform/files/file_system.h"
#include "platform/files/temporary_files.h"
#include "platform/text/text_file.h"
#include "wordlist/core/folders.h"
#include "wordlist/core/word_list.h"

namespace wordlist {
namespace fs = std::filesystem;

namespace {

void removeIfThere(const fs::path& file) {
  std::error_code ec;
  // Errors are ignored, so a leftover that cannot be removed does not stop the caller.
  if (plat::fileExists(file)) fs::remove(file, ec);
}

}  // namespace

void removeStaleWorkingFilesHere(std::initializer_list<WorkingFileNames> names) {
  std::error_code ec;
  const fs::path here = fs::current_path(ec);
  if (ec) return;
  for (const WorkingFileNames& files : names) {
    for (const char* name : {files.workingCopy, files.shuffleTemp}) plat::removeStaleTemporaries(here, name);
  }
}

OpenResult openWordList(const fs::path& folder, std::string_view fileName, const WorkingFileNames& names) {
  using Kind = OpenResult::Kind;
  // A refused name reports Unreadable, the same as a missing file.
  if (!isPlainFileName(fileName)) return {.kind = Kind::Unreadable};
  const WordListLines read = readWordListLines(inFolder(folder, fileName));
  if (read.kind == WordListLines::Kind::Unreadable) return {.kind = Kind::Unreadable};
  if (read.kind == WordListLines::Kind::TooLarge) return {.kind = Kind::TooLarge};
  std::string text = loadedListText(read.lines);
  // The leftover shuffle temporary is deleted only once the list has been read, so an unreadable
  // or too large file changes nothing.
  removeIfThere(inFolder(folder, names.shuffleTemp));
  if (const plat::FileResult written = plat::replaceCp932Text(inFolder(folder, names.workingCopy), workingCopyText(text));
      !written) {
    return {.kind = Kind::WorkingCopyNotWritten, .written = written};
  }
  return {.kind = Kind::Opened, .text = std::move(text)};
}

ShuffleSlots drawShuffleSlots(plat::Random& random) {
  ShuffleSlots drawn{};
  for (size_t s = 0; s < drawn.size(); ++s) {
    for (;;) {
      // Only x from 4 to 13 is kept; e.g. r = 0.071 gives 7, while r = 0.42 gives 42 and is drawn
      // again.
      const int x = static_cast<int>(100 * random.next());
      if (x < kFirstQuestionLine || x > kLastQuestionLine) continue;
      bool taken = false;
      // Compared only with the slots filled so far; ten distinct values from 4 to 13 make the
      // slots a permutation of those lines.
      for (size_t t = 0; t < s; ++t) taken = taken || drawn[t] == x;
      if (taken) continue;
      drawn[s] = x;
      break;
    }
  }
  return drawn;
}

std::string shuffledText(const std::vector<std::string>& source, const ShuffleSlots& drawn) {
  std::vector<std::string> lines(source.begin(), source.begin() + kHeaderLines);
  for (int line : drawn) lines.push_back(source[line - 1]);
  for (int line : drawn) lines.push_back(source[line + kAnswerOffset - 1]);
  return loadedListText(lines);
}

ShuffleResult shuffleWordList(const fs::path& folder, std::string_view sourceName, const WorkingFileNames& names,
                              plat::Random& random) {
  using Kind = ShuffleResult::Kind;
  const fs::path temp = inFolder(folder, names.shuffleTemp);
  const fs::path workingCopy = inFolder(folder, names.workingCopy);
  removeIfThere(temp);
  // Shuffling needs a list opened in this folder; the temporary is already gone either way.
  if (!plat::fileExists(workingCopy)) return {Kind::NotOpened, {}};
  if (sourceName.empty()) return {.kind = Kind::NoFileChosen};
  if (!isPlainFileName(sourceName)) return {.kind = Kind::SourceUnreadable};
  // Only the lines a shuffle takes are read.
  const WordListLines source = readWordListLines(inFolder(folder, sourceName), kLinesUsed);
  if (source.kind == WordListLines::Kind::Unreadable) return {.kind = Kind::SourceUnreadable};
  if (source.kind == WordListLines::Kind::TooLarge) return {.kind = Kind::SourceTooLarge};
  // Fewer than 23 lines would leave a question or answer slot without a line, so the source is
  // refused before any drawing.
  if (source.lines.size() < static_cast<size_t>(kLinesUsed)) return {.kind = Kind::SourceTooShort};

  std::string text = shuffledText(source.lines, drawShuffleSlots(random));
  plat::FileResult written = plat::replaceCp932Text(temp, workingCopyText(text));
  // The working copy is replaced only by this rename, after the temporary was written whole.
  if (written) written = plat::renameFile(temp, workingCopy);
  if (!written) {
    // A failed write or rename can leave the temporary behind, so it is removed.
    removeIfThere(temp);
    return {.kind = Kind::WriteFailed, .written = written};
  }
  return {.kind = Kind::Shuffled, .text = std::move(text)};
}

plat::Random& shuffleRandom() {
  static plat::Random random([] {
    // Clock ticks are folded to 32 bits (low half xor high half) and mixed with random_device,
    // once, on first use.
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<uint32_t>(ticks) ^ static_cast<uint32_t>(static_cast<uint64_t>(ticks) >> 32) ^
           std::random_device{}();
  }());
  return random;
}

bool isPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The length 3 makes the NUL byte part of the set, so a name with "/", "\\" or an embedded NUL
  // is refused.
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

SaveResult saveWordList(const fs::path& folder, std::string_view name, std::string_view text) {
  using Kind = SaveResult::Kind;
  std::error_code ec;
  // A name the file lists do not show could never be opened again in the printers.
  if (!isPlainFileName(name) || !isListedName(name, kWordListPattern)) return {.kind = Kind::Refused};
  if (!fs::is_directory(folder, ec)) return {.kind = Kind::Refused};
  const fs::path target = inFolder(folder, name);
  // A folder of that name makes the save Refused rather than WriteFailed.
  if (fs::is_directory(target, ec)) return {.kind = Kind::Refused};
  std::string bytes(text);
  bytes += "\r\n";
  if (const plat::FileResult written = plat::replaceCp932Text(target, bytes); !written)
    return {.kind = Kind::WriteFailed, .written = written};
  return {};
}

plat::FileResult deleteWordList(const fs::path& folder, std::string_view name) {
  if (!isPlainFileName(name)) return {plat::FileProblem::Missing};
  const fs::path target = inFolder(folder, name);
  struct stat st {};
  // A missing file becomes Missing; any other stat failure is passed on from errno.
  if (::stat(target.c_str(), &st) != 0) {
    return errno == ENOENT ? plat::FileResult{plat::FileProblem::Missing} : plat::fileResultOf(errno);
  }
  // Only regular files are removed: a folder, device or pipe gives NotAFile.
  if (!S_ISREG(st.st_mode)) return {plat::FileProblem::NotAFile};
  return plat::removeFile(target);
}

}  // namespace wordlist
