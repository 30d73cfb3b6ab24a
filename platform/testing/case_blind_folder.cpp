#include "platform/testing/case_blind_folder.h"

#include <unistd.h>

namespace plat::testkit {
namespace fs = std::filesystem;

namespace {
// Read and write, and nothing cached by the kernel: a cached lookup of "ppp1.dat" would outlive
// the removal of the "PPP1.DAT" it reached, which no system's own FAT driver lets happen. A file
// removed while it is still open goes at once (hard_remove), as on FAT, instead of staying as
// a hidden ".fuse_hidden…" entry that would stand in the folder's list.
constexpr const char* kMountOptions = "rw+,hard_remove,entry_timeout=0,negative_timeout=0,attr_timeout=0";
}  // namespace

CaseBlindFolder::CaseBlindFolder() : mountPoint_(place_.path() / "stick") {
  const fs::path image = place_.path() / "stick.img";
  if (::access("/dev/fuse", R_OK | W_OK) != 0) {
    unavailable_ = "no FUSE device (/dev/fuse) to mount a FAT folder through";
  } else if (!runQuietly("command -v mkfs.vfat") || !runQuietly("command -v fusefat")) {
    unavailable_ = "mkfs.vfat (dosfstools) or fusefat is not installed";
  } else if (!fs::create_directory(mountPoint_) || !runQuietly("truncate -s 8M " + shellQuoted(image)) ||
             !runQuietly("mkfs.vfat " + shellQuoted(image))) {
    unavailable_ = "mkfs.vfat could not make a FAT image";
  } else if (!(mounted_ = runQuietly(std::string("fusefat -o ") + kMountOptions + " " + shellQuoted(image) + " " +
                                     shellQuoted(mountPoint_)))) {
    unavailable_ = "the FAT image could not be mounted through fusefat";
  }
}

CaseBlindFolder::~CaseBlindFolder() {
  if (mounted_ && !runQuietly("fusermount -u " + shellQuoted(mountPoint_))) {
    runQuietly("umount -l " + shellQuoted(mountPoint_));
  }
}

}  // namespace plat::testkit
