/*
 * Makes and removes a test's temporary folder and offers helpers for whole-file bytes, shell
 * commands, quoting and the kernel's read count.
 */
#include "platform/testing/temp_folder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include <stdlib.h>

namespace plat::testkit {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "plovana-test-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so the pattern must be a writable string and becomes the
  // path only on success.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // Owner permissions are restored first so a folder a test made read-only can still be removed;
  // the error_code overloads keep the destructor from throwing.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
  std::filesystem::remove_all(path_, ec);
}

std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string runCommand(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

bool runQuietly(const std::string& command) {
  // The sbin folders are appended, so the caller's own PATH still comes first.
  return std::system(("PATH=\"$PATH:/usr/sbin:/sbin\" " + command + " >/dev/null 2>&1").c_str()) == 0;
}

std::string shellQuoted(const std::filesystem::path& path) {
  // Inside single quotes only a quote itself needs a way out: close, an escaped quote, reopen.
  std::string quoted = "'";
  // For /tmp/it's the result is '/tmp/it'\''s'.
  for (const char c : path.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

long long bytesReadByThisProcess() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long long value = 0;
  while (io >> key >> value) {
    // Lines are read as key and number, such as "rchar: 1234"; without that key, -1.
    if (key == "rchar:") return value;
  }
  return -1;
}

}  // namespace plat::testkit
