#pragma once
// A folder that ignores case, as on a memory stick: a small FAT file system of the test's own,
// made with mkfs.vfat in an image file and mounted through FUSE with fusefat (the kernel's own
// FAT driver needs a loop device that not every machine lends). There "ppp2.txt" and "PPP2.TXT"
// are one file, and the folder lists it as it was first spelt. Where the FUSE device, the tools
// or the mount are missing, unavailable() says why and the test skips.

#include <filesystem>
#include <string>

#include "platform/testing/temp_folder.h"

namespace plat::testkit {

class CaseBlindFolder {
 public:
  CaseBlindFolder();
  ~CaseBlindFolder();
  CaseBlindFolder(const CaseBlindFolder&) = delete;
  CaseBlindFolder& operator=(const CaseBlindFolder&) = delete;

  // Why no such folder could be had here; empty when it is mounted.
  const std::string& unavailable() const { return unavailable_; }
  // The mounted folder.
  const std::filesystem::path& path() const { return mountPoint_; }
  std::filesystem::path operator/(const std::string& name) const { return mountPoint_ / name; }

 private:
  TempFolder place_;
  std::filesystem::path mountPoint_;
  std::string unavailable_;
  bool mounted_ = false;
};

// Skips the running test, saying why, when `folder` could not be mounted.
#define SKIP_UNLESS_MOUNTED(folder) \
  if (!(folder).unavailable().empty()) GTEST_SKIP() << (folder).unavailable()

}  // namespace plat::testkit
