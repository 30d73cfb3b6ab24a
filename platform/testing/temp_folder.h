#pragma once
// A fresh folder under the system's temporary folder, removed at the end of a test.

#include <filesystem>
#include <string>

namespace plat::testkit {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Bytes of a file ("" when missing).
std::string fileBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const std::string& bytes);
// Runs a shell command and returns what it printed.
std::string runCommand(const std::string& command);
// Runs a shell command with its output thrown away and the system folders (where the file
// system tools live, which not every PATH holds) on its PATH; true when it succeeded.
bool runQuietly(const std::string& command);
// A path in single quotes, for a shell command.
std::string shellQuoted(const std::filesystem::path& path);
// The bytes this process has read from files so far (the kernel's count), or -1 where the
// system keeps no count: what a reader read, without timing it.
long long bytesReadByThisProcess();

}  // namespace plat::testkit
