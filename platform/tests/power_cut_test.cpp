// Power cuts on a small ext4 file system of the test's own (an image mounted through a loop
// device): the file system is stopped as a power cut stops it, mounted again, and what the
// writes left is read back. Only root can mount one; elsewhere the test is skipped.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/types.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>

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
// no data after it, as a power cut right after that commit would leave the disk.
constexpr unsigned long kShutdown = _IOR('X', 125, __u32);
constexpr __u32 kAfterTheLogsCommit = 0x1;

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }
// The file system tools live in the system folders, which not every PATH holds.
bool run(const std::string& command) {
  return std::system(("PATH=\"$PATH:/usr/sbin:/sbin\" " + command + " >/dev/null 2>&1").c_str()) == 0;
}

// A fresh ext4 file system in an image beside the test, mounted while the object lives.
class Ext4Image {
 public:
  explicit Ext4Image(const fs::path& place) : image_(place / "disk.img"), mountPoint_(place / "mnt") {
    if (::geteuid() != 0) {
      unavailable_ = "only root can mount a file system image";
    } else if (!run("command -v mkfs.ext4")) {
      unavailable_ = "no mkfs.ext4";
    } else if (!makeImage()) {
      unavailable_ = "mkfs.ext4 could not make an image";
    } else if (!mount()) {
      unavailable_ = "the image could not be mounted (no loop device)";
    }
  }
  ~Ext4Image() {
    if (mounted_) run("umount " + quoted(mountPoint_));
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
  // The power cut right after the journal's next commit, and the start after it.
  void cutPowerAfterTheNextCommit() {
    const int fd = ::open(mountPoint_.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    __u32 how = kAfterTheLogsCommit;
    ASSERT_EQ(::ioctl(fd, kShutdown, &how), 0);
    ::close(fd);
    ASSERT_TRUE(run("umount " + quoted(mountPoint_)));
    mounted_ = false;
    ASSERT_TRUE(mount());
  }

 private:
  bool makeImage() {
    return fs::create_directory(mountPoint_) && run("truncate -s 32M " + quoted(image_)) &&
           run("mkfs.ext4 -q -F " + quoted(image_));
  }
  bool mount() { return mounted_ = run("mount -o loop " + quoted(image_) + " " + quoted(mountPoint_)); }
  fs::path image_;
  fs::path mountPoint_;
  std::string unavailable_;
  bool mounted_ = false;
};

using PowerCut = testkit::PlatformTest;

// Right after a write, the journal commits its new name while the data of a write that did
// not sync may still be on its way: the file holds its new content whole all the same, synced
// or not, over an old file or under a new name, a problem sheet as well as a printed PDF.
TEST_F(PowerCut, RightAfterAWriteItsNameNeverStandsForLessThanItsContent) {
  testkit::TempFolder place;
  Ext4Image disk(place.path());
  if (!disk.unavailable().empty()) GTEST_SKIP() << disk.unavailable();
  const struct {
    const char* name;
    bool existed;
    Durability durability;
  } cases[] = {
      {.name = "kwo.dat", .existed = true, .durability = Durability::Unsynced},
      {.name = "kwo.txt", .existed = false, .durability = Durability::Unsynced},
      {.name = "kanji.dat", .existed = true, .durability = Durability::Synced},
      {.name = "koumei.csv", .existed = false, .durability = Durability::Synced},
  };
  const std::string oldBytes(48 << 10, 'o');
  const std::string newBytes(1 << 20, 'n');
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.existed) {
      ASSERT_TRUE(replaceFile(disk.folder() / c.name, oldBytes));
      disk.commitAll();
    }
    ASSERT_TRUE(replaceFile(disk.folder() / c.name, newBytes, c.durability));
    disk.cutPowerAfterTheNextCommit();
    const std::string bytes = fileBytes(disk.folder() / c.name);
    EXPECT_TRUE(bytes == newBytes) << bytes.size() << " bytes, not the new content";
  }

  setenv("PLOVANA_PDF_DIR", (disk.folder() / "pdf").c_str(), 1);
  Printer printer;
  ASSERT_TRUE(printJob(printer, [](Printer& p) { p.printLine("たしざん"); }).printed());
  disk.cutPowerAfterTheNextCommit();
  const std::vector<std::string> pdfs = namesIn(disk.folder() / "pdf");
  ASSERT_EQ(pdfs, std::vector<std::string>{programName() + "-0001.pdf"});
  const std::string pdf = fileBytes(disk.folder() / "pdf" / pdfs[0]);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-") << pdf.size() << " bytes";
  EXPECT_NE(pdf.find("%%EOF"), std::string::npos) << "the document is whole";
}

}  // namespace
}  // namespace plat
