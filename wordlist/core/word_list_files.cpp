#include "wordlist/core/word_list_files.h"

#include <chrono>
#include <random>
#include <system_error>

#include "platform/files/file_system.h"
#include "platform/text/text_file.h"
#include "wordlist/core/word_list.h"

namespace wordlist {
namespace fs = std::filesystem;

namespace {

void removeIfThere(const fs::path& file) {
  std::error_code ec;
  if (plat::fileExists(file)) fs::remove(file, ec);
}

}  // namespace

OpenResult openWordList(const fs::path& folder, std::string_view fileName, const WorkingFileNames& names) {
  const auto lines = isPlainFileName(fileName) ? readWordList(inFolder(folder, fileName)) : std::nullopt;
  if (!lines) return {OpenResult::Kind::Unreadable, {}};
  std::string text = loadedListText(*lines);
  removeIfThere(inFolder(folder, names.shuffleTemp));
  if (!plat::writeCp932Text(inFolder(folder, names.workingCopy), workingCopyText(text))) {
    return {OpenResult::Kind::WorkingCopyNotWritten, {}};
  }
  return {OpenResult::Kind::Opened, std::move(text)};
}

ShuffleSlots drawShuffleSlots(plat::Random& random) {
  ShuffleSlots drawn{};
  for (size_t s = 0; s < drawn.size(); ++s) {
    for (;;) {
      const int x = static_cast<int>(100 * random.next());
      if (x < kFirstQuestionLine || x > kLastQuestionLine) continue;
      bool taken = false;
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
  if (!plat::fileExists(workingCopy)) return {Kind::NotOpened, {}};
  if (sourceName.empty()) return {Kind::NoFileChosen, {}};
  const auto source = isPlainFileName(sourceName) ? readWordList(inFolder(folder, sourceName)) : std::nullopt;
  if (!source) return {Kind::SourceUnreadable, {}};
  if (source->size() < static_cast<size_t>(kLinesUsed)) return {Kind::SourceTooShort, {}};

  std::string text = shuffledText(*source, drawShuffleSlots(random));
  if (!plat::writeCp932Text(temp, workingCopyText(text)) || !plat::renameReplacing(temp, workingCopy)) {
    removeIfThere(temp);
    return {Kind::WriteFailed, {}};
  }
  return {Kind::Shuffled, std::move(text)};
}

plat::Random& shuffleRandom() {
  static plat::Random random([] {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<uint32_t>(ticks) ^ static_cast<uint32_t>(static_cast<uint64_t>(ticks) >> 32) ^
           std::random_device{}();
  }());
  return random;
}

bool isPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool saveWordList(const fs::path& folder, std::string_view name, std::string_view text) {
  std::error_code ec;
  if (!isPlainFileName(name) || !fs::is_directory(folder, ec)) return false;
  const fs::path target = inFolder(folder, name);
  if (fs::is_directory(target, ec)) return false;
  std::string bytes(text);
  bytes += "\r\n";
  return plat::writeCp932Text(target, bytes);
}

bool deleteWordList(const fs::path& folder, std::string_view name) {
  if (!isPlainFileName(name)) return false;
  const fs::path target = inFolder(folder, name);
  std::error_code ec;
  if (!fs::is_regular_file(target, ec)) return false;
  return fs::remove(target, ec) && !ec;
}

}  // namespace wordlist
