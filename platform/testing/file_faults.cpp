/*
 * Installs file fault hooks that return an errno value for a matching step and 0 otherwise, and
 * lists folder names for checks.
 */
#include "platform/testing/file_faults.h"

#include <algorithm>
#include <cerrno>

namespace plat::testkit {

void failFileStep(FileStep step, int error, const std::string& fileName) {
  setFileFaultHook([=](FileStep s, const std::filesystem::path& path) {
    // The filename is compared exactly, so a spelling that differs in case gets no fault; the
    // step, error and name are captured by value.
    return s == step && (fileName.empty() || path.filename() == fileName) ? error : 0;
  });
}

void makeFoldersReadOnly() {
  setFileFaultHook([](FileStep s, const std::filesystem::path&) {
    return s == FileStep::Create || s == FileStep::Rename || s == FileStep::Remove ? EACCES : 0;
  });
}

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace plat::testkit
