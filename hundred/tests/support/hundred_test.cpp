/*
 * Shared test ground for the hundred-problem tests. Each test gets its own program folder and a
 * time of day fixed at 10:07:42, which seeds 742. Messages are captured into `messages` and
 * answered Ok instead of being shown. Free helpers read fixtures, list a folder's names in sorted
 * order, run a step in a forked child that cannot write to a folder, make FIFOs, and split CR LF
 * text while checking its line ends.
 */
#include "hundred/tests/support/hundred_test.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "platform/files/file_system.h"
#include "platform/print/printer.h"
#include "platform/time/clock.h"
#include "platform/ui/windows.h"

namespace hundred::checks {

void HundredTest::SetUp() {
  plat::setProgramFolder(folder_.path());
  plat::setTimeOfDaySource([] { return std::string("10:07:42"); });
  plat::ui::setMessageHook([this](const plat::ui::MessageRequest& request) {
    messages.push_back(request.text);
    return plat::ui::MessageAnswer::Ok;
  });
}

// Sends every later job of the process's printer into the shared `recording`; a test's own
// setBackendOverride call replaces it.
void HundredTest::record() { plat::setBackendOverride(plat::recorderFactory(recording)); }

std::string fixture(const std::string& name) { return plat::testkit::fileBytes(fs::path(HUNDRED_TEST_DATA) / name); }

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

int runWithoutWriteAccess(const fs::path& folder, const std::function<int()>& step) {
  // Root passes permission bits, so as root the child also drops to uid and gid 65534.
  const bool root = ::geteuid() == 0;
  // Readable and searchable by anyone, writable by its owner only.
  fs::permissions(folder, root ? fs::perms(0755) : fs::perms(0555));
  const pid_t child = ::fork();
  if (child == 0) {
    // Exit status 125 reports that dropping privileges failed, before the step runs.
    if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(125);
    ::_exit(step());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // Owner rights come back after the child ends, so the temporary folder can be removed. A child
  // killed by a signal yields −1.
  fs::permissions(folder, fs::perms::owner_all);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void makeFifo(const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path; }

// Splits at each CR LF. Bytes after the last CR LF are not returned and fail the test, and so does
// a lone CR or LF inside a line: "a\r\nb" gives {"a"} and one failure.
std::vector<std::string> crlfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t at; (at = bytes.find("\r\n", from)) != std::string::npos; from = at + 2) {
    lines.push_back(bytes.substr(from, at - from));
  }
  EXPECT_EQ(from, bytes.size()) << "the last line ends with CR LF";
  for (const auto& l : lines) EXPECT_EQ(l.find_first_of("\r\n"), std::string::npos) << "a bare line end: " << l;
  return lines;
}

}  // namespace hundred::checks
