#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

#include "platform/files/atomic_write.h"
#include "platform/files/file_system.h"
#include "platform/files/temporary_files.h"
#include "platform/testing/clean_slate.h"
#include "platform/testing/file_faults.h"
#include "platform/testing/temp_folder.h"
#include "platform/text/text_file.h"

namespace plat {
namespace {
namespace fs = std::filesystem;
using testkit::fileBytes;
using testkit::namesIn;
using testkit::writeBytes;

using Names = std::vector<std::string>;
using WholeFile = testkit::PlatformTest;

// Every step of a whole write failing, over an existing file and where there was none: the
// target is the old file byte for byte (or still missing), no new file is left, and the
// caller gets the reason.
TEST_F(WholeFile, AnyFailingStepLeavesTheTargetAsItWas) {
  struct Case {
    FileStep step;
    int error;
    FileProblem problem;
    Durability durability = Durability::Synced;
  };
  const Case cases[] = {
      {.step = FileStep::Create, .error = EACCES, .problem = FileProblem::ReadOnly},
      {.step = FileStep::Write, .error = ENOSPC, .problem = FileProblem::DiskFull},
      {.step = FileStep::Sync, .error = EIO, .problem = FileProblem::Failed},
      {.step = FileStep::Flush, .error = ENOSPC, .problem = FileProblem::DiskFull, .durability = Durability::Unsynced},
      {.step = FileStep::Close, .error = EDQUOT, .problem = FileProblem::DiskFull},
      {.step = FileStep::Rename, .error = EROFS, .problem = FileProblem::ReadOnly},
  };
  for (const Case& c : cases) {
    for (const bool existed : {true, false}) {
      SCOPED_TRACE(testing::Message() << "step " << static_cast<int>(c.step) << (existed ? " over a file" : " new"));
      testkit::TempFolder folder;
      if (existed) writeBytes(folder / "kwo.dat", "old sheet\r\n");
      testkit::failFileStep(c.step, c.error);
      const FileResult result = replaceFile(folder / "kwo.dat", "new sheet\r\n", c.durability);
      EXPECT_EQ(result.problem, c.problem);
      EXPECT_FALSE(result.reason().empty());
      EXPECT_EQ(namesIn(folder.path()), existed ? Names{"kwo.dat"} : Names{});
      if (existed) {
        EXPECT_EQ(fileBytes(folder / "kwo.dat"), "old sheet\r\n");
      }
    }
  }
}

// A disk that fills up after the first megabyte: part of the new file was written already.
TEST_F(WholeFile, AWriteFailingHalfWayLeavesTheTargetAsItWas) {
  testkit::TempFolder folder;
  writeBytes(folder / "big.dat", "old");
  int writes = 0;
  setFileFaultHook([&](FileStep step, const fs::path&) { return step == FileStep::Write && ++writes == 2 ? ENOSPC : 0; });
  EXPECT_EQ(replaceFile(folder / "big.dat", std::string(3 << 20, 'x')).problem, FileProblem::DiskFull);
  EXPECT_EQ(writes, 2);
  EXPECT_EQ(fileBytes(folder / "big.dat"), "old");
  EXPECT_EQ(namesIn(folder.path()), Names{"big.dat"});
}

// While it is written, the new file is one hidden file beside the target: no program's name,
// unmatched by the scratch files' wildcard and not a file to FileExists.
TEST_F(WholeFile, TheNewFileIsHiddenBesideTheTargetUntilItIsWhole) {
  testkit::TempFolder folder;
  writeBytes(folder / "kwo.dat", "old");
  fs::permissions(folder / "kwo.dat", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  Names duringWrite;
  setFileFaultHook([&](FileStep step, const fs::path&) {
    if (step == FileStep::Sync) duringWrite = namesIn(folder.path());
    return 0;
  });
  ASSERT_TRUE(replaceFile(folder / "kwo.dat", "new"));
  ASSERT_EQ(duringWrite.size(), 2u);
  const std::string temporary = duringWrite[0] == "kwo.dat" ? duringWrite[1] : duringWrite[0];
  EXPECT_EQ(temporary.front(), '.');
  EXPECT_EQ(temporaryTarget(temporary), "kwo.dat") << "named after the file it becomes";
  EXPECT_FALSE(matchesWildcard(temporary, "ppp*.dat"));
  EXPECT_FALSE(matchesWildcard(temporary, "kwo.dat"));
  EXPECT_EQ(fileBytes(folder / "kwo.dat"), "new");
  EXPECT_EQ(namesIn(folder.path()), Names{"kwo.dat"});
  EXPECT_EQ(fs::status(folder / "kwo.dat").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)
      << "the file keeps its permissions";
}

// A file held open and locked, as a running write holds its temporary file.
class HeldLock {
 public:
  explicit HeldLock(const fs::path& path) : fd_(::open(path.c_str(), O_RDONLY)) {
    EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0) << path;
  }
  ~HeldLock() { ::close(fd_); }

 private:
  int fd_;
};

// What a write stopped half way leaves (a temporary file that nobody holds) goes with the next
// write of the same file; a temporary file of another file, a file of the user's that looks
// alike, and one that a running write holds all stay.
TEST_F(WholeFile, TheNextWriteRemovesWhatAStoppedWriteOfTheSameFileLeft) {
  testkit::TempFolder folder;
  const std::string stale = temporaryNameFor("kkwo.da1");
  const std::string held = temporaryNameFor("kkwo.da1");
  const std::string otherFile = temporaryNameFor("kwo.txt");
  const Names lookAlikes{".kkwo.da1.plovana-notrandom.tmp", ".plovana-0123456789ab.tmp", "kkwo.da1.plovana-0123456789ab.tmp"};
  for (const std::string& name : Names{stale, held, otherFile}) writeBytes(folder / name, "half a copy");
  for (const std::string& name : lookAlikes) writeBytes(folder / name, "the user's");
  {
    HeldLock running(folder / held);
    ASSERT_TRUE(replaceFile(folder / "kkwo.da1", "list\r\n"));
  }
  Names expected{"kkwo.da1", held, otherFile};
  expected.insert(expected.end(), lookAlikes.begin(), lookAlikes.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(namesIn(folder.path()), expected);
  EXPECT_EQ(fileBytes(folder / "kkwo.da1"), "list\r\n");

  // A program's start clears its own by pattern: the one of kwo.txt goes, kkwo.da1's are not its.
  EXPECT_EQ(removeStaleTemporariesMatching(folder.path(), "kwo.*"), 1);
  EXPECT_EQ(removeStaleTemporaries(folder.path(), "kkwo.da1"), 1) << "no write holds it any longer";
  EXPECT_EQ(namesIn(folder.path()).size(), 1 + lookAlikes.size());
}

// While a write runs, its temporary file is locked: a clean-up at any of its steps (as another
// copy of the program would run) leaves it, and the write ends whole.
TEST_F(WholeFile, ACleanUpNeverTakesTheFileOfARunningWrite) {
  testkit::TempFolder folder;
  writeBytes(folder / "koumei.csv", "old");
  std::vector<int> removed;
  setFileFaultHook([&](FileStep step, const fs::path&) {
    if (step != FileStep::Create) removed.push_back(removeStaleTemporaries(folder.path(), "koumei.csv"));
    return 0;
  });
  ASSERT_TRUE(replaceFile(folder / "koumei.csv", "new"));
  EXPECT_EQ(removed, (std::vector<int>{0, 0, 0, 0, 0})) << "write, sync, close, rename, folder sync";
  EXPECT_EQ(fileBytes(folder / "koumei.csv"), "new");
  EXPECT_EQ(namesIn(folder.path()), Names{"koumei.csv"});
}

// A name too long to take the temporary file's additions is cut, and still found again.
TEST(TemporaryFiles, ALongTargetNameIsCutToFitTheFileSystem) {
  testkit::TempFolder folder;
  std::string longName(240, 'a');
  longName += ".dat";
  const std::string temporary = temporaryNameFor(longName);
  EXPECT_LE(temporary.size(), 255u);
  EXPECT_EQ(longName.rfind(temporaryTarget(temporary), 0), 0u);
  writeBytes(folder / temporary, "stale");
  ASSERT_TRUE(replaceFile(folder / longName, "x"));
  EXPECT_EQ(namesIn(folder.path()), Names{longName});
}

// Before the new file takes the name, its content is on the disk: a synced write syncs it
// once, one that does not wait for a sync still waits for its own bytes (a file system that
// commits the name first would leave an empty file after a power cut). A synced write then
// syncs the folder, so that the rename is on the disk when it returns; the other leaves the
// rename to the file system's next commit. Both leave the new content whole and no file
// beside it, over an old file and where there was none.
TEST_F(WholeFile, TheNewContentIsOnTheDiskBeforeItTakesTheName) {
  using Steps = std::vector<FileStep>;
  const struct {
    Durability durability;
    Steps steps;
  } cases[] = {
      {.durability = Durability::Synced,
       .steps = {FileStep::Write, FileStep::Sync, FileStep::Close, FileStep::Rename, FileStep::SyncFolder}},
      {.durability = Durability::Unsynced, .steps = {FileStep::Write, FileStep::Flush, FileStep::Close, FileStep::Rename}},
  };
  for (const auto& c : cases) {
    for (const bool existed : {true, false}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(c.durability) << (existed ? " over a file" : " new"));
      testkit::TempFolder folder;
      if (existed) writeBytes(folder / "kwo.dat", "old");
      Steps steps;
      setFileFaultHook([&](FileStep step, const fs::path&) {
        if (step != FileStep::Create) steps.push_back(step);
        return 0;
      });
      ASSERT_TRUE(replaceFile(folder / "kwo.dat", "new", c.durability));
      EXPECT_EQ(steps, c.steps);
      EXPECT_EQ(fileBytes(folder / "kwo.dat"), "new");
      EXPECT_EQ(namesIn(folder.path()), Names{"kwo.dat"});
    }
  }
}

// A folder that cannot be synced after the rename (a file system that does not sync folders)
// fails no save: the new content stands whole under its name by then, and a failure would
// tell the caller that the old file stands.
TEST_F(WholeFile, AFolderSyncThatFailsLeavesTheSaveDone) {
  testkit::TempFolder folder;
  writeBytes(folder / "kanji.dat", "old");
  testkit::failFileStep(FileStep::SyncFolder, EINVAL);
  EXPECT_TRUE(replaceFile(folder / "kanji.dat", "new"));
  EXPECT_EQ(fileBytes(folder / "kanji.dat"), "new");
  EXPECT_EQ(namesIn(folder.path()), Names{"kanji.dat"});
}

// The ways a folder may refuse to let a file take a name without replacing another: no rename
// flag (NFS, FUSE file systems), and no hard links either (a FAT memory stick).
struct Refusal {
  const char* folder;
  std::vector<std::pair<FileStep, int>> refused;
};
const Refusal kRefusals[] = {
    {.folder = "an ordinary folder", .refused = {}},
    {.folder = "a folder without the rename flag", .refused = {{FileStep::RenameWithoutReplacing, EINVAL}}},
    {.folder = "a folder without the rename flag or links",
     .refused = {{FileStep::RenameWithoutReplacing, EINVAL}, {FileStep::Link, EPERM}}},
};
int refusalOf(const Refusal& refusal, FileStep step) {
  for (const auto& [refusedStep, error] : refusal.refused) {
    if (refusedStep == step) return error;
  }
  return 0;
}

// A numbered file takes the first number free when it is whole: one that another program took
// meanwhile is passed over and left as it was, and nothing stays beside them, whichever way the
// folder lets a name be taken.
TEST_F(WholeFile, ANumberedFileNeverTakesTheNameOfAnother) {
  for (const Refusal& refusal : kRefusals) {
    SCOPED_TRACE(refusal.folder);
    testkit::TempFolder folder;
    const NumberedName names{.stem = "centrel-", .extension = ".pdf"};
    writeBytes(folder / "centrel-0001.pdf", "first");
    std::vector<std::string> tried;
    setFileFaultHook([&](FileStep step, const fs::path& path) {
      if (step != FileStep::Rename) return refusalOf(refusal, step);
      tried.push_back(path.filename());
      // Another program's print takes the number in the moment before the move.
      if (tried.size() == 1) writeBytes(path, "the other print");
      return 0;
    });
    const AddedFile added = addNumberedFile(folder.path(), names, 2, "mine", Durability::Unsynced);
    ASSERT_TRUE(added) << added.result.reason();
    EXPECT_EQ(added.path, folder / "centrel-0003.pdf");
    EXPECT_EQ(tried, (Names{"centrel-0002.pdf", "centrel-0003.pdf"}));
    EXPECT_EQ(fileBytes(folder / "centrel-0002.pdf"), "the other print");
    EXPECT_EQ(fileBytes(folder / "centrel-0003.pdf"), "mine");
    EXPECT_EQ(namesIn(folder.path()), (Names{"centrel-0001.pdf", "centrel-0002.pdf", "centrel-0003.pdf"}));

    // A write that fails takes no number and leaves nothing.
    testkit::failFileStep(FileStep::Flush, EIO);
    EXPECT_EQ(addNumberedFile(folder.path(), names, 4, "lost", Durability::Unsynced).result.problem,
              FileProblem::Failed);
    EXPECT_EQ(namesIn(folder.path()).size(), 3u);
  }
}

// Where a claim fails for another cause than a refused way, that cause is what the caller
// gets, and nothing is left.
TEST_F(WholeFile, ANumberedFileThatCannotTakeANameSaysWhy) {
  const Refusal cases[] = {
      {.folder = "a full disk at the rename", .refused = {{FileStep::RenameWithoutReplacing, ENOSPC}}},
      {.folder = "a full disk at the link",
       .refused = {{FileStep::RenameWithoutReplacing, EINVAL}, {FileStep::Link, ENOSPC}}},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.folder);
    testkit::TempFolder folder;
    setFileFaultHook([&](FileStep step, const fs::path&) { return refusalOf(c, step); });
    const AddedFile added = addNumberedFile(folder.path(), {.stem = "centrel-", .extension = ".pdf"}, 1, "mine",
                                            Durability::Unsynced);
    EXPECT_EQ(added.result.problem, FileProblem::DiskFull);
    EXPECT_EQ(namesIn(folder.path()), Names{});
  }
}

// Without a rename flag or links, every writer of the suite claims a name only while it holds
// the folder's lock: while another holds it, the claim waits, and then passes over the name the
// other took.
TEST_F(WholeFile, WithoutARenameFlagOrLinksANameIsClaimedUnderTheFoldersLock) {
  testkit::TempFolder folder;
  setFileFaultHook([&](FileStep step, const fs::path&) { return refusalOf(kRefusals[2], step); });
  const int held = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  AddedFile added;
  std::thread writer([&] {
    added = addNumberedFile(folder.path(), {.stem = "centrel-", .extension = ".pdf"}, 1, "mine", Durability::Unsynced);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(fs::exists(folder / "centrel-0001.pdf")) << "no name claimed while the lock is held";
  writeBytes(folder / "centrel-0001.pdf", "the other print");
  ::close(held);
  writer.join();
  ASSERT_TRUE(added) << added.result.reason();
  EXPECT_EQ(added.path, folder / "centrel-0002.pdf");
  EXPECT_EQ(fileBytes(folder / "centrel-0001.pdf"), "the other print");
  EXPECT_EQ(fileBytes(folder / "centrel-0002.pdf"), "mine");
}

// A folder or a pipe under the target's name is neither replaced nor opened (a pipe would
// block the writer).
TEST_F(WholeFile, AFolderOrAPipeInTheWayIsLeftAlone) {
  testkit::TempFolder folder;
  fs::create_directory(folder / "kwo.dat");
  writeBytes(folder / "kwo.dat" / "inside", "kept");
  ASSERT_EQ(::mkfifo((folder / "ppp1.dat").c_str(), 0600), 0);
  for (const char* name : {"kwo.dat", "ppp1.dat"}) {
    EXPECT_EQ(replaceFile(folder / name, "new").problem, FileProblem::NotAFile) << name;
    EXPECT_FALSE(writeCp932Text(folder / name, "new")) << name;
  }
  EXPECT_EQ(fileBytes(folder / "kwo.dat" / "inside"), "kept");
  EXPECT_TRUE(fs::is_fifo(folder / "ppp1.dat"));
  EXPECT_EQ(namesIn(folder.path()), (Names{"kwo.dat", "ppp1.dat"}));
  EXPECT_EQ(replaceFile(folder / "no-folder" / "a.dat", "x").problem, FileProblem::NoFolder);
}

// A name longer than the file system takes (255 bytes) is refused with that reason.
TEST_F(WholeFile, ANameTooLongForTheFileSystemSaysSo) {
  testkit::TempFolder folder;
  const fs::path tooLong = folder / std::string(260, 'a').append(".dat");
  const FileResult written = replaceFile(tooLong, "x");
  EXPECT_EQ(written.problem, FileProblem::NameTooLong);
  EXPECT_EQ(written.reason(), "ファイル名が長すぎます");
  EXPECT_TRUE(namesIn(folder.path()).empty());
}

// A file the user made read-only stays as it was (root may write any file: skipped).
TEST_F(WholeFile, AReadOnlyFileIsNotReplaced) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write a read-only file";
  testkit::TempFolder folder;
  writeBytes(folder / "mine.txt", "kept");
  fs::permissions(folder / "mine.txt", fs::perms::owner_read);
  EXPECT_EQ(replaceFile(folder / "mine.txt", "new").problem, FileProblem::ReadOnly);
  EXPECT_EQ(fileBytes(folder / "mine.txt"), "kept");
}

// The text writers of the suite are whole writes: a full disk leaves the old text.
TEST_F(WholeFile, TheTextWritersLeaveTheOldTextOnAFullDisk) {
  testkit::TempFolder folder;
  writeBytes(folder / "kwo.dat", "old\r\n");
  testkit::failFileStep(FileStep::Write, ENOSPC);
  EXPECT_FALSE(writeCp932Text(folder / "kwo.dat", "new\r\n"));
  EXPECT_FALSE(writeCp932Lines(folder / "kwo.dat", {"new"}));
  EXPECT_EQ(replaceCp932Text(folder / "kwo.dat", "new\r\n").reason(), "ディスクがいっぱいです");
  EXPECT_EQ(fileBytes(folder / "kwo.dat"), "old\r\n");
}

// A reader that needs two lines reads no further than their end, however large the file.
TEST(TextReaders, StopAtTheLinesTheyNeed) {
  testkit::TempFolder folder;
  const fs::path path = folder / "kwo.dat";
  writeBytes(path, "one\r\ntwo\r\nthree\r\n");
  EXPECT_EQ(*readCp932Lines(path, 2), (Names{"one", "two"}));
  EXPECT_EQ(*readCp932Lines(path, 10), (Names{"one", "two", "three"}));
  writeBytes(folder / "last.dat", "one\r\ntwo");
  EXPECT_EQ(*readCp932Lines(folder / "last.dat", 5), (Names{"one", "two"}));

  fs::resize_file(path, 512ull << 20);  // a sparse tail of 512 MB after the lines
  const long long before = testkit::bytesReadByThisProcess();
  if (before < 0) GTEST_SKIP() << "no read count in /proc/self/io";
  EXPECT_EQ(*readCp932Lines(path, 2), (Names{"one", "two"}));
  EXPECT_LT(testkit::bytesReadByThisProcess() - before, 1ll << 20);
}

// A reader of the first lines of a data file stops at the bytes those lines can take, also in a
// file without line ends: the line cut there is its last line.
TEST(TextReaders, StopAtTheBytesTheirLinesCanTake) {
  testkit::TempFolder folder;
  const fs::path path = folder / "kwo.dat";
  const std::size_t limit = firstLinesOf(3).bytes;
  writeBytes(path, std::string(limit + 100, 'x'));
  EXPECT_EQ(*readCp932Lines(path, 3), (Names{std::string(limit, 'x')}));
  writeBytes(path, "one\r\n" + std::string(limit, 'x'));
  EXPECT_EQ(*readCp932Lines(path, 3), (Names{"one", std::string(limit - 5, 'x')}));
  writeBytes(path, "one\r\n" + std::string(limit - 10, 'x') + "\r\nthree\r\nfour\r\n");
  EXPECT_EQ(readCp932Lines(path, 3)->size(), 3u) << "lines that fit are read whole";
}

// A byte limit stops a reader inside its lines, and says so; a line limit met within the byte
// limit is no cut.
TEST(TextReaders, AByteLimitCutsAndSaysSo) {
  testkit::TempFolder folder;
  const fs::path path = folder / "list.dat";
  writeBytes(path, "one\r\ntwo\r\nthree");
  const struct {
    ReadLimit limit;
    std::string bytes;
    bool cut;
  } cases[] = {
      {.limit = {.bytes = 100}, .bytes = "one\r\ntwo\r\nthree", .cut = false},
      {.limit = {.bytes = 15}, .bytes = "one\r\ntwo\r\nthree", .cut = false},
      {.limit = {.bytes = 14}, .bytes = "one\r\ntwo\r\nthre", .cut = true},
      {.limit = {.lines = 2, .bytes = 10}, .bytes = "one\r\ntwo\r\n", .cut = false},
      {.limit = {.lines = 2, .bytes = 9}, .bytes = "one\r\ntwo\r", .cut = true},
      {.limit = {.lines = 0}, .bytes = "", .cut = false},
  };
  for (const auto& c : cases) {
    const FileHead head = readFileHead(path, c.limit);
    ASSERT_TRUE(head);
    EXPECT_EQ(head.bytes, c.bytes) << c.limit.lines << " lines, " << c.limit.bytes << " bytes";
    EXPECT_EQ(head.cut, c.cut) << c.limit.lines << " lines, " << c.limit.bytes << " bytes";
  }

  fs::resize_file(path, 512ull << 20);  // the third line runs on for 512 MB
  const long long before = testkit::bytesReadByThisProcess();
  if (before < 0) GTEST_SKIP() << "no read count in /proc/self/io";
  EXPECT_TRUE(readFileHead(path, {.lines = 3, .bytes = 4096}).cut);
  EXPECT_LT(testkit::bytesReadByThisProcess() - before, 1ll << 20);
}

// A reader says why a file could not be read: the messages name the cause.
TEST(TextReaders, SayWhyAFileCannotBeRead) {
  testkit::TempFolder folder;
  fs::create_directory(folder / "koumei.csv");
  ASSERT_EQ(::mkfifo((folder / "daimei.csv").c_str(), 0600), 0);
  EXPECT_EQ(readFileHead(folder / "koumei.csv", {}).problem.problem, FileProblem::NotAFile);
  EXPECT_EQ(readFileHead(folder / "daimei.csv", {}).problem.problem, FileProblem::NotAFile);
  EXPECT_EQ(readFileHead(folder / "missing.csv", {}).problem.reason(), "ファイルがありません");
  if (::geteuid() == 0) GTEST_SKIP() << "root may read any file";
  writeBytes(folder / "secret.csv", "x");
  fs::permissions(folder / "secret.csv", fs::perms::none);
  EXPECT_EQ(readFileHead(folder / "secret.csv", {}).problem.reason(), "読み取りが許可されていません");
}

// A pipe or a folder named like the file is not read (a pipe would block the reader).
TEST(TextReaders, RefuseAPipeOrAFolder) {
  testkit::TempFolder folder;
  ASSERT_EQ(::mkfifo((folder / "kwo.dat").c_str(), 0600), 0);
  fs::create_directory(folder / "ppp1.dat");
  for (const char* name : {"kwo.dat", "ppp1.dat"}) {
    EXPECT_FALSE(readFileBytes(folder / name)) << name;
    EXPECT_FALSE(readCp932Text(folder / name)) << name;
    EXPECT_FALSE(readCp932Lines(folder / name, 3)) << name;
  }
}

}  // namespace
}  // namespace plat
