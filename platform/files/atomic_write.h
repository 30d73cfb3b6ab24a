#pragma once
// The one way the suite writes a file: whole or not at all.

#include <filesystem>
#include <string_view>

#include "platform/files/file_result.h"

namespace plat {

// Makes `bytes` the whole content of `target`. They go into a new hidden file beside it
// (a name no program uses and no wildcard of the programs matches; temporary_files.h), every
// write, the flush to the disk and the close are checked, and only then is that file renamed
// over the target. A hidden file of the target that an earlier write left when it was
// stopped is removed first.
// On any failure the new file is removed and the target stays byte for byte as it was
// (missing, if it was missing). A target that is not a plain file (a folder, a pipe) is not
// touched, nor a file the user may not write.
FileResult replaceFile(const std::filesystem::path& target, std::string_view bytes);

}  // namespace plat
