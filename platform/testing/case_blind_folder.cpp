#include "platform/testing/case_blind_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace plat::testkit {
namespace fs = std::filesystem;

namespace {
std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }
// The file system tools live in the system folders, which not every PATH holds.
bool run(const std::string& command) {
  return std::system(("PATH=\"$PATH:/usr/sbin:/sbin\" " + command + " >/dev/null 2>&1").c_str()) == 0;
}

// Read and write, and nothing cached by the kernel: a cached lookup of "ppp1.dat" would outlive
// the removal of the "PPP1.DAT" it reached, which no system's own FAT driver lets happen.
constexpr const char* kMountOptions = "rw+,entry_timeout=0,negative_timeout=0,attr_timeout=0";
}  // namespace

CaseBlindFolder::CaseBlindFolder() : mountPoint_(place_.path() / "stick") {
  const fs::path image = place_.path() / "stick.img";
  if (::access("/dev/fuse", R_OK | W_OK) != 0) {
    unavailable_ = "no FUSE device (/dev/fuse) to mount a FAT folder through";
  } else if (!run("command -v mkfs.vfat") || !run("command -v fusefat")) {
    unavailable_ = "mkfs.vfat (dosfstools) or fusefat is not installed";
  } else if (!fs::create_directory(mountPoint_) || !run("truncate -s 8M " + quoted(image)) ||
             !run("mkfs.vfat " + quoted(image))) {
    unavailable_ = "mkfs.vfat could not make a FAT image";
  } else if (!(mounted_ = run("fusefat -o " + std::string(kMountOptions) + " " + quoted(image) + " " + quoted(mountPoint_)))) {
    unavailable_ = "the FAT image could not be mounted through fusefat";
  }
}

CaseBlindFolder::~CaseBlindFolder() {
  if (mounted_ && !run("fusermount -u " + quoted(mountPoint_))) run("umount -l " + quoted(mountPoint_));
}

}  // namespace plat::testkit
