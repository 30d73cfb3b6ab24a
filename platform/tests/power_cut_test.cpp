// Power cuts on a small file system of the test's own, ext4 and XFS, in an image mounted
// through a loop device: the file system is stopped as a power cut stops it, mounted again,
// and what the writes left is read back. Only root can mount one, and only where the file
// system's tools are installed; elsewhere the test is skipped and says why.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/types.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "platform/files/atomic_write.h"
#include "platform/files/file_system.h"
#include "platform/print/print_job.h"
#include "platform/print/printer.h"
#include "platform/testing/clean_slate.h"
#include "platform/testing/file_faults.h"
#include "platform/testing/temp_folder.h"

namespace plat {
namespace {
namespace fs = std::filesystem;
using testkit::fileBytes;
using testkit::namesIn;

// The file system's stop (linux/fs.h), and how: with the journal's last commit written but
// no data after it, as a power cut right after that commit would leave the disk; or with
// nothing more written at all, as a power cut at that moment leaves it.
constexpr unsigned long kShutdown = _IOR('X', 125, __u32);
enum class Cut : __u32 { AfterTheLogsNextCommit = 0x1, RightNow = 0x2 };

using testkit::runQuietly;
using testkit::shellQuoted;

// A file system and how an image of it is made.
struct FileSystemKind {
  const char* name;
  const char* mkfs;         // the tool that makes one (from the package e2fsprogs or xfsprogs)
  const char* mkfsOptions;  // quiet, over the image file
  const char* imageSize;    // XFS takes no less than 300 MB; the image is sparse
};
const FileSystemKind kExt4{.name = "ext4", .mkfs = "mkfs.ext4", .mkfsOptions = "-q -F", .imageSize = "32M"};
const FileSystemKind kXfs{.name = "xfs", .mkfs = "mkfs.xfs", .mkfsOptions = "-q -f", .imageSize = "320M"};
void PrintTo(const FileSystemKind& kind, std::ostream* os) { *os << kind.name; }

// A fresh file system in an image beside the test, mounted while the object lives.
class DiskImage {
 public:
  DiskImage(const fs::path& place, const FileSystemKind& kind)
      : kind_(kind), image_(place / "disk.img"), mountPoint_(place / "mnt") {
    const std::string mkfs = kind.mkfs;
    if (::geteuid() != 0) {
      unavailable_ = "only root can mount a file system image";
    } else if (!runQuietly("command -v " + mkfs)) {
      unavailable_ = "no " + mkfs;
    } else if (!makeImage()) {
      unavailable_ = mkfs + " could not make an image";
    } else if (!mount()) {
      unavailable_ = std::string("the ") + kind.name + " image could not be mounted (no loop device or no driver)";
    }
  }
  ~DiskImage() {
    if (mounted_) runQuietly("umount " + shellQuoted(mountPoint_));
  }
  const std::string& unavailable() const { return unavailable_; }
  const fs::path& folder() const { return mountPoint_; }
  // What is on the disk now, as the next commit would have it (syncfs).
  void commitAll() const {
    const int fd = ::open(mountPoint_.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::syncfs(fd), 0);
    ::close(fd);
  }
  // The power cut, and the start after it.
  void cutPower(Cut cut) {
    const int fd = ::open(mountPoint_.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    auto how = static_cast<__u32>(cut);
    ASSERT_EQ(::ioctl(fd, kShutdown, &how), 0);
    ::close(fd);
    ASSERT_TRUE(runQuietly("umount " + shellQuoted(mountPoint_)));
    mounted_ = false;
    ASSERT_TRUE(mount());
  }

 private:
  bool makeImage() {
    return fs::create_directory(mountPoint_) &&
           runQuietly(std::string("truncate -s ") + kind_.imageSize + " " + shellQuoted(image_)) &&
           runQuietly(std::string(kind_.mkfs) + " " + kind_.mkfsOptions + " " + shellQuoted(image_));
  }
  bool mount() {
    return mounted_ = runQuietly("mount -o loop " + shellQuoted(image_) + " " + shellQuoted(mountPoint_));
  }
  FileSystemKind kind_;
  fs::path image_;
  fs::path mountPoint_;
  std::string unavailable_;
  bool mounted_ = false;
};

// Writes of each durability, over a file and as a new one, under names of the programs.
struct Write {
  const char* name;
  bool existed;
  Durability durability;
};
const Write kWrites[] = {
    {.name = "kwo.dat", .existed = true, .durability = Durability::Unsynced},
    {.name = "kwo.txt", .existed = false, .durability = Durability::Unsynced},
    {.name = "kanji.dat", .existed = true, .durability = Durability::Synced},
    {.name = "koumei.csv", .existed = false, .durability = Durability::Synced},
};
const std::string kOldBytes(48 << 10, 'o');
const std::string kNewBytes(1 << 20, 'n');

class PowerCut : public testkit::PlatformTest, public ::testing::WithParamInterface<FileSystemKind> {
 protected:
  void SetUp() override {
    testkit::PlatformTest::SetUp();
    disk_.emplace(place_.path(), GetParam());
    if (!disk_->unavailable().empty()) GTEST_SKIP() << disk_->unavailable();
  }
  void TearDown() override {
    disk_.reset();
    testkit::PlatformTest::TearDown();
  }
  DiskImage& disk() { return *disk_; }
  // The new content written over the old (committed before) or as a new file, then the cut.
  void writeThenCut(const Write& c, Cut cut) {
    if (c.existed) {
      ASSERT_TRUE(replaceFile(disk().folder() / c.name, kOldBytes));
      disk().commitAll();
    }
    ASSERT_TRUE(replaceFile(disk().folder() / c.name, kNewBytes, c.durability));
    disk().cutPower(cut);
  }

 private:
  testkit::TempFolder place_;
  std::optional<DiskImage> disk_;
};

// Right after a write, the journal commits its new name while the data of a write that did
// not sync may still be on its way: the file holds its new content whole all the same, synced
// or not, over an old file or under a new name, a problem sheet as well as a printed PDF.
TEST_P(PowerCut, RightAfterAWriteItsNameNeverStandsForLessThanItsContent) {
  for (const Write& c : kWrites) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(writeThenCut(c, Cut::AfterTheLogsNextCommit));
    const std::string bytes = fileBytes(disk().folder() / c.name);
    EXPECT_TRUE(bytes == kNewBytes) << bytes.size() << " bytes, not the new content";
  }

  setenv("PLOVANA_PDF_DIR", (disk().folder() / "pdf").c_str(), 1);
  Printer printer;
  ASSERT_TRUE(printJob(printer, [](Printer& p) { p.printLine("たしざん"); }).printed());
  disk().cutPower(Cut::AfterTheLogsNextCommit);
  const std::vector<std::string> pdfs = namesIn(disk().folder() / "pdf");
  ASSERT_EQ(pdfs, std::vector<std::string>{programName() + "-0001.pdf"});
  const std::string pdf = fileBytes(disk().folder() / "pdf" / pdfs[0]);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-") << pdf.size() << " bytes";
  EXPECT_NE(pdf.find("%%EOF"), std::string::npos) << "the document is whole";
}

// A power cut the moment a save has returned, before the file system commits anything more: a
// synced save (what the user cannot make again) comes back new, over an old file and as a new
// file; a quick write may come back as it stood before, but whole, never half of it.
TEST_P(PowerCut, ASyncedSaveThatHasReturnedSurvivesACutRightAfter) {
  for (const Write& c : kWrites) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(writeThenCut(c, Cut::RightNow));
    const fs::path path = disk().folder() / c.name;
    const std::string bytes = fileBytes(path);
    if (c.durability == Durability::Synced) {
      EXPECT_TRUE(bytes == kNewBytes) << bytes.size() << " bytes, not the new content";
    } else {
      const bool asBefore = c.existed ? bytes == kOldBytes : !fs::exists(path);
      EXPECT_TRUE(asBefore || bytes == kNewBytes) << bytes.size() << " bytes, neither the old content nor the new";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(FileSystems, PowerCut, ::testing::Values(kExt4, kXfs),
                         [](const ::testing::TestParamInfo<FileSystemKind>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plat
