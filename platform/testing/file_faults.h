#pragma once
// Injected file failures for tests: a full disk, a read-only folder, a failing close, without
// a real one. The clean slate takes them away.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/fault_injection.h"

namespace plat::testkit {

// Fails every `step` that concerns a file named `fileName` (any file when empty) with the
// errno value `error`.
void failFileStep(FileStep step, int error, const std::string& fileName = {});

// Makes every change of the folder's files fail as in a read-only folder (EACCES): creating,
// renaming and removing.
void makeFoldersReadOnly();

// The names in a folder, hidden ones too, sorted.
std::vector<std::string> namesIn(const std::filesystem::path& folder);

}  // namespace plat::testkit
