#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>

#include "drills/problem_file/problem_file.h"
#include "platform/files/temporary_files.h"
#include "platform/testing/case_blind_folder.h"
#include "platform/testing/clean_slate.h"
#include "platform/testing/file_faults.h"
#include "platform/testing/temp_folder.h"

namespace drill {
namespace {
namespace fs = std::filesystem;
using plat::FileStep;
using plat::testkit::fileBytes;
using plat::testkit::namesIn;
using plat::testkit::TempFolder;
using plat::testkit::writeBytes;
using Names = std::vector<std::string>;

std::vector<std::string> matching(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string n = e.path().filename().string();
    if (n.rfind("ppp", 0) == 0) names.push_back(n);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The old sheet of the folder and the new sheet of twenty problems that writeTwenty makes.
constexpr const char* kOldSheet = "old sheet\r\n";
std::string newSheetBytes() {
  std::string bytes;
  for (int i = 1; i <= 20; ++i) bytes += "answer " + std::to_string(i) + "\r\n";
  return bytes + "problem part\r\n";
}
bool writeTwenty(ProblemFileWriter& writer) {
  for (int i = 1; i <= 20; ++i) {
    writer.beginProblem(i);
    writer.writeLine("answer " + std::to_string(i));
  }
  writer.writeLine("problem part");
  return writer.finish();
}

using ProblemFile = plat::testkit::PlatformTest;

TEST_F(ProblemFile, SheetInAFolderWithoutOneWritesCrLfLines) {
  TempFolder folder;
  ASSERT_TRUE(writeProblemFile(folder.path(), {" 3 ＋ 4 = 7 "}, {" 3 ＋ 4 "}));
  EXPECT_EQ(fileBytes(folder / "kwo.dat"), " 3 \x81\x7B 4 = 7 \r\n 3 \x81\x7B 4 \r\n");
  EXPECT_EQ(namesIn(folder.path()), Names{"kwo.dat"});
}

TEST_F(ProblemFile, SideFilesExistWhileWritingAndNoneAfter) {
  TempFolder folder;
  writeBytes(folder / "kwo.dat", kOldSheet);
  writeBytes(folder / "ppp7.dat", "left by an interrupted run");
  writeBytes(folder / "ppp40.dat", "");
  {
    ProblemFileWriter writer(folder.path());
    EXPECT_FALSE(fs::exists(folder / "kwo.dat"));
    EXPECT_EQ(fileBytes(folder / "ppp1.dat"), kOldSheet);  // the old sheet stands aside
    for (int i = 1; i <= 20; ++i) {
      writer.beginProblem(i);
      writer.writeLine("answer " + std::to_string(i));
    }
    EXPECT_TRUE(fs::exists(folder / "ppp2.dat"));
    EXPECT_TRUE(fs::exists(folder / "ppp20.dat"));
    EXPECT_EQ(fs::file_size(folder / "ppp20.dat"), 0u);
    EXPECT_EQ(fileBytes(folder / "ppp1.dat"), kOldSheet) << "the old sheet is kept until the new one is whole";
    writer.writeLine("problem part");
    ASSERT_TRUE(writer.finish());
    EXPECT_TRUE(writer.failureMessage().empty());
  }
  EXPECT_EQ(namesIn(folder.path()), Names{"kwo.dat"});
  EXPECT_EQ(fileBytes(folder / "kwo.dat"), newSheetBytes());
}

// The steps remove the scratch files of their own names ("ppp", a number from 1 to the most
// problems a sheet has in decimal digits, ".dat", as they write them) that an interrupted run
// left, and no other file of the folder: neither after a sheet nor after a sheet given up.
TEST_F(ProblemFile, OnlyTheScratchFilesOwnNamesAreRemoved) {
  const Names leftByARun{"ppp2.dat", "ppp21.dat", "ppp40.dat"};
  const Names usersFiles{"PPP2.DAT",  "Ppp3.dat",  "ppp3.DAT",  "ppp_mine.dat", "pppテスト.dat",       "ppp.dat",
                         "ppp0.dat",  "ppp02.dat", "ppp-1.dat", "ppp+5.dat",    "ppp3.dat.bak",       "appp3.dat",
                         "ppp 5.dat", "ppp5 .dat", "ppp5.dat ", ".ppp5.dat",    "ppp99999999999.dat", "ppp41.dat",
                         "ppp2024.dat"};
  for (const bool givenUp : {false, true}) {
    SCOPED_TRACE(givenUp ? "sheet given up" : "sheet made");
    TempFolder folder;
    writeBytes(folder / "kwo.dat", kOldSheet);
    for (const std::string& name : leftByARun) writeBytes(folder / name, "");
    for (const std::string& name : usersFiles) writeBytes(folder / name, "mine: " + name);
    {
      ProblemFileWriter writer(folder.path());
      if (givenUp) writer.abandon();
      else EXPECT_TRUE(writeTwenty(writer));
    }
    Names expected = usersFiles;
    expected.push_back("kwo.dat");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(folder.path()), expected);
    for (const std::string& name : usersFiles) EXPECT_EQ(fileBytes(folder / name), "mine: " + name) << name;
  }
}

TEST_F(ProblemFile, StaleScratchFileIsReplaced) {
  TempFolder folder;
  writeBytes(folder / "ppp1.dat", "stale");
  ASSERT_TRUE(writeProblemFile(folder.path(), {"a"}, {"p"}));
  EXPECT_EQ(fileBytes(folder / "kwo.dat"), "a\r\np\r\n");
  EXPECT_FALSE(fs::exists(folder / "ppp1.dat"));
}

// A full disk (or any failing step) while the new sheet is written: the old sheet is the
// problem file again, byte for byte, no scratch file is left, and the message says why.
TEST_F(ProblemFile, AFailedWriteKeepsTheOldSheet) {
  const struct {
    FileStep step;
    int error;
    int occurrence = 1;  // the how-many-th step of its kind on "ppp1.dat" fails
  } cases[] = {
      {.step = FileStep::Create, .error = ENOSPC},
      {.step = FileStep::Write, .error = ENOSPC},
      {.step = FileStep::Close, .error = EDQUOT},
      // The first rename puts the old sheet aside; the second brings the whole new one.
      {.step = FileStep::Rename, .error = ENOSPC, .occurrence = 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    TempFolder folder;
    writeBytes(folder / "kwo.dat", kOldSheet);
    plat::setFileFaultHook([&c, seen = 0](FileStep step, const fs::path& path) mutable {
      return step == c.step && path.filename() == "ppp1.dat" && ++seen == c.occurrence ? c.error : 0;
    });
    ProblemFileWriter writer(folder.path());
    EXPECT_FALSE(writeTwenty(writer));
    EXPECT_EQ(writer.failureMessage(), writeFailedMessage(plat::fileResultOf(c.error)));
    EXPECT_EQ(fileBytes(folder / "kwo.dat"), kOldSheet);
    EXPECT_EQ(namesIn(folder.path()), Names{"kwo.dat"});
  }
  TempFolder noFolder;
  EXPECT_FALSE(writeProblemFile(noFolder / "missing", {"a"}, {"p"}));
}

// A sheet is made again with a click, so its write never waits for a sync: a sync that
// would fail is never reached, and the new sheet stands whole.
TEST_F(ProblemFile, TheSheetIsWrittenWithoutASync) {
  TempFolder folder;
  writeBytes(folder / "kwo.dat", kOldSheet);
  plat::testkit::failFileStep(FileStep::Sync, EIO);
  ProblemFileWriter writer(folder.path());
  EXPECT_TRUE(writeTwenty(writer)) << writer.failureMessage();
  EXPECT_EQ(fileBytes(folder / "kwo.dat"), newSheetBytes());
  EXPECT_EQ(namesIn(folder.path()), Names{"kwo.dat"});
}

// The rename back fails (a full folder): nothing deletes "ppp1.dat", which holds the new
// sheet whole, or the old one when the sheet failed too; the next start puts it back.
TEST_F(ProblemFile, AFailedRenameBackLeavesAWholeSheetForTheRecovery) {
  for (const bool sheetFailsToo : {false, true}) {
    SCOPED_TRACE(sheetFailsToo ? "sheet and rename back fail" : "rename back fails");
    TempFolder folder;
    writeBytes(folder / "kwo.dat", kOldSheet);
    plat::setFileFaultHook([&](FileStep step, const fs::path& path) {
      if (step == FileStep::Rename && path.filename() == "kwo.dat") return ENOSPC;
      if (sheetFailsToo && step == FileStep::Write) return ENOSPC;
      return 0;
    });
    ProblemFileWriter writer(folder.path());
    EXPECT_FALSE(writeTwenty(writer));
    EXPECT_EQ(writer.failureMessage(), writeFailedMessage(plat::fileResultOf(ENOSPC)));
    EXPECT_EQ(namesIn(folder.path()), Names{"ppp1.dat"}) << "no side file is left either";
    const std::string expected = sheetFailsToo ? kOldSheet : newSheetBytes();
    EXPECT_EQ(fileBytes(folder / "ppp1.dat"), expected);
    plat::setFileFaultHook({});
    EXPECT_EQ(recoverProblemScratchFile(folder.path()).kind, Recovery::Kind::PutRight);
    EXPECT_EQ(fileBytes(folder / "kwo.dat"), expected);
  }
}

// The side files are closed and gone before "ppp1.dat" is renamed back, so that they never
// take the room in the folder that the rename needs.
TEST_F(ProblemFile, SideFilesAreGoneBeforeTheRenameBack) {
  TempFolder folder;
  writeBytes(folder / "kwo.dat", kOldSheet);
  Names atRenameBack;
  plat::setFileFaultHook([&](FileStep step, const fs::path& path) {
    if (step == FileStep::Rename && path.filename() == "kwo.dat") atRenameBack = matching(folder.path());
    return 0;
  });
  ProblemFileWriter writer(folder.path());
  ASSERT_TRUE(writeTwenty(writer));
  EXPECT_EQ(atRenameBack, Names{"ppp1.dat"});
}

// A program killed before any step of writing a sheet: the folder as it stands then, put
// right by the next start, holds the old sheet byte for byte or the new one whole.
TEST_F(ProblemFile, AKillAtAnyStepLeavesTheOldSheetOrTheNewOneWhole) {
  for (const bool hadOldSheet : {true, false}) {
    SCOPED_TRACE(hadOldSheet ? "over an old sheet" : "the first sheet");
    TempFolder folder;
    if (hadOldSheet) writeBytes(folder / "kwo.dat", kOldSheet);
    using Snapshot = std::map<std::string, std::string>;
    std::vector<Snapshot> states;
    const auto snapshot = [&] {
      Snapshot s;
      for (const std::string& name : namesIn(folder.path())) s[name] = fileBytes(folder / name);
      states.push_back(s);
    };
    plat::setFileFaultHook([&](FileStep, const fs::path&) {
      snapshot();
      return 0;
    });
    ProblemFileWriter writer(folder.path());
    ASSERT_TRUE(writeTwenty(writer));
    plat::setFileFaultHook({});
    snapshot();
    EXPECT_GE(states.size(), 40u) << "every side file, rename, write and removal is a step";
    for (size_t k = 0; k < states.size(); ++k) {
      TempFolder replay;
      for (const auto& [name, bytes] : states[k]) writeBytes(replay / name, bytes);
      recoverProblemScratchFile(replay.path());
      const bool isOld = hadOldSheet ? fileBytes(replay / "kwo.dat") == kOldSheet : !fs::exists(replay / "kwo.dat");
      EXPECT_TRUE(isOld || fileBytes(replay / "kwo.dat") == newSheetBytes()) << "killed before step " << k;
      EXPECT_FALSE(fs::exists(replay / "ppp1.dat")) << "killed before step " << k;
    }
  }
}

// A folder or a pipe named "kwo.dat" or "ppp1.dat" is never renamed, removed, opened or
// written (a pipe would freeze the program): the message names it, the old sheet stays.
TEST_F(ProblemFile, AFolderOrAPipeInTheWayStopsTheSheetAndIsNamed) {
  for (const char* name : {"kwo.dat", "ppp1.dat"}) {
    for (const bool pipe : {false, true}) {
      SCOPED_TRACE(std::string(name) + (pipe ? " pipe" : " folder"));
      TempFolder folder;
      if (std::string(name) == "ppp1.dat") writeBytes(folder / "kwo.dat", kOldSheet);
      if (pipe) ASSERT_EQ(::mkfifo((folder / name).c_str(), 0600), 0);
      else fs::create_directory(folder / name);
      const Names before = namesIn(folder.path());
      ProblemFileWriter writer(folder.path());
      EXPECT_FALSE(writeTwenty(writer));
      EXPECT_EQ(writer.failureMessage(), notAFileMessage(name));
      EXPECT_NE(writer.failureMessage().find(std::string("「") + name + "」"), std::string::npos);
      EXPECT_EQ(namesIn(folder.path()), before) << "no side file, nothing renamed";
      EXPECT_EQ(pipe ? fs::is_fifo(folder / name) : fs::is_directory(folder / name), true);
      if (std::string(name) == "ppp1.dat") {
        EXPECT_EQ(fileBytes(folder / "kwo.dat"), kOldSheet);
      }
    }
  }
}

// A read-only folder: the old sheet cannot even stand aside, so nothing is touched.
TEST_F(ProblemFile, AReadOnlyFolderKeepsTheOldSheetAndSaysSo) {
  TempFolder folder;
  writeBytes(folder / "kwo.dat", kOldSheet);
  plat::testkit::makeFoldersReadOnly();
  ProblemFileWriter writer(folder.path());
  EXPECT_FALSE(writeTwenty(writer));
  EXPECT_EQ(writer.failureMessage(), writeFailedMessage({plat::FileProblem::ReadOnly}));
  EXPECT_NE(writer.failureMessage().find("読み取り専用"), std::string::npos);
  EXPECT_EQ(namesIn(folder.path()), Names{"kwo.dat"});
  EXPECT_EQ(fileBytes(folder / "kwo.dat"), kOldSheet);
}

// A sheet given up before it is complete (its rules admit no more problems) leaves the old
// sheet, byte for byte, and no scratch files.
TEST_F(ProblemFile, AbandonedSheetLeavesTheOldSheetAndNoScratchFiles) {
  TempFolder folder;
  writeBytes(folder / "kwo.dat", kOldSheet);
  {
    ProblemFileWriter writer(folder.path());
    writer.abandon();
  }
  EXPECT_EQ(fileBytes(folder / "kwo.dat"), kOldSheet);
  EXPECT_EQ(namesIn(folder.path()), Names{"kwo.dat"});

  {
    ProblemFileWriter writer(folder.path());
    writer.beginProblem(1);
    writer.writeLine("answer 1");
    writer.beginProblem(2);
    writer.abandon();
    writer.abandon();  // once is enough; again changes nothing
  }
  EXPECT_EQ(fileBytes(folder / "kwo.dat"), kOldSheet);
  EXPECT_EQ(namesIn(folder.path()), Names{"kwo.dat"});
}

// The sheet's write of "kwo.dat" removes the hidden file that a write of "kwo.dat" stopped
// half way left (a kill during 保存), as every whole write removes its own file's.
TEST_F(ProblemFile, TheSheetRemovesWhatAStoppedWriteOfTheProblemFileLeft) {
  TempFolder folder;
  writeBytes(folder / "kwo.dat", kOldSheet);
  const std::string stale = plat::temporaryNameFor("kwo.dat");
  const std::string othersStale = plat::temporaryNameFor("kwo2.dat");
  writeBytes(folder / stale, "half a save");
  writeBytes(folder / othersStale, "half a save of another file");
  ProblemFileWriter writer(folder.path());
  ASSERT_TRUE(writeTwenty(writer));
  EXPECT_EQ(namesIn(folder.path()), (Names{othersStale, "kwo.dat"}));
  EXPECT_EQ(fileBytes(folder / "kwo.dat"), newSheetBytes());
}

// On a folder that ignores case (a memory stick) a file that a scratch name reaches but that
// the folder spells otherwise is the user's: a side file's place is passed over and the sheet
// is made; in the place of "ppp1.dat" it stops the sheet, and nothing is written or removed.
// The folder's list is read once for the whole sheet, however many side files were left.
using ProblemFileOnAStick = plat::testkit::PlatformTest;

TEST_F(ProblemFileOnAStick, AUsersFileSpeltLikeASideFileIsPassedOver) {
  plat::testkit::CaseBlindFolder stick;
  SKIP_UNLESS_MOUNTED(stick);
  int lists = 0;
  plat::setFileFaultHook([&](FileStep step, const fs::path&) {
    if (step == FileStep::List) ++lists;
    return 0;
  });
  writeBytes(stick / "kwo.dat", kOldSheet);
  const Names usersFiles{"PPP2.DAT", "Ppp7.dat", "ppp9.DAT"};
  for (const std::string& name : usersFiles) writeBytes(stick / name, "mine: " + name);
  for (int i = 3; i <= 40; ++i) {
    if (i != 7 && i != 9) writeBytes(stick / scratchFileName(i), "");  // left by an interrupted run
  }
  ProblemFileWriter writer(stick.path());
  ASSERT_TRUE(writeTwenty(writer)) << writer.failureMessage();
  for (const std::string& name : usersFiles) EXPECT_EQ(fileBytes(stick / name), "mine: " + name) << name;
  EXPECT_EQ(namesIn(stick.path()), (Names{"PPP2.DAT", "Ppp7.dat", "kwo.dat", "ppp9.DAT"}));
  EXPECT_EQ(fileBytes(stick / "kwo.dat"), newSheetBytes());
  EXPECT_EQ(lists, 1) << "the folder's spellings, read once for all the side files";
}

TEST_F(ProblemFileOnAStick, AUsersFileInThePlaceOfTheScratchFileStopsTheSheet) {
  plat::testkit::CaseBlindFolder stick;
  SKIP_UNLESS_MOUNTED(stick);
  writeBytes(stick / "kwo.dat", kOldSheet);
  writeBytes(stick / "PPP1.DAT", "mine");
  ProblemFileWriter writer(stick.path());
  EXPECT_FALSE(writeTwenty(writer));
  EXPECT_EQ(writer.failureMessage(), plat::scratchNameTakenMessage("PPP1.DAT", "ppp1.dat"));
  EXPECT_EQ(namesIn(stick.path()), (Names{"PPP1.DAT", "kwo.dat"}));
  EXPECT_EQ(fileBytes(stick / "PPP1.DAT"), "mine");
  EXPECT_EQ(fileBytes(stick / "kwo.dat"), kOldSheet);
}

using RecoveryTest = plat::testkit::PlatformTest;

TEST_F(RecoveryTest, PutsBackAnInterruptedSheetOnceAndOnlyOnce) {
  TempFolder folder;
  EXPECT_EQ(recoverProblemScratchFile(folder.path()).kind, Recovery::Kind::NothingToDo);
  writeBytes(folder / "ppp1.dat", "half a sheet\r\n");
  writeBytes(folder / "ppp5.dat", "");
  const Recovery first = recoverProblemScratchFile(folder.path());
  EXPECT_EQ(first.kind, Recovery::Kind::PutRight);
  EXPECT_EQ(first.message, kRecoveredMessage);
  EXPECT_EQ(fileBytes(folder / "kwo.dat"), "half a sheet\r\n");
  EXPECT_FALSE(fs::exists(folder / "ppp1.dat"));
  EXPECT_TRUE(fs::exists(folder / "ppp5.dat"));  // side files wait for the next sheet
  const Recovery second = recoverProblemScratchFile(folder.path());
  EXPECT_EQ(second.kind, Recovery::Kind::NothingToDo);
  EXPECT_TRUE(second.message.empty());
}

TEST_F(RecoveryTest, BothFilesPresentKeepsTheProblemFile) {
  TempFolder folder;
  writeBytes(folder / "kwo.dat", "complete\r\n");
  writeBytes(folder / "ppp1.dat", "scratch\r\n");
  EXPECT_EQ(recoverProblemScratchFile(folder.path()).message, kRecoveredMessage);
  EXPECT_EQ(fileBytes(folder / "kwo.dat"), "complete\r\n");
  EXPECT_FALSE(fs::exists(folder / "ppp1.dat"));
}

// A folder that cannot be put right is left as it is, and the message says so and why,
// never that the error was solved.
TEST_F(RecoveryTest, AFolderThatCannotBePutRightIsReportedNotClaimed) {
  const struct {
    const char* what;
    bool problemFile;  // a whole "kwo.dat" beside the scratch file
    bool problemFileIsAFolder;
    std::string expected;
  } cases[] = {
      {.what = "read-only, scratch file alone",
       .problemFile = false,
       .problemFileIsAFolder = false,
       .expected = "エラーを解決できませんでした。「ppp1.dat」を「kwo.dat」に戻せません（読み取り専用です）。"},
      {.what = "read-only, both files",
       .problemFile = true,
       .problemFileIsAFolder = false,
       .expected = "エラーを解決できませんでした。「ppp1.dat」を消せません（読み取り専用です）。"},
      {.what = "kwo.dat is a folder",
       .problemFile = false,
       .problemFileIsAFolder = true,
       .expected = "エラーを解決できませんでした。「kwo.dat」がファイルではありません。"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    writeBytes(folder / "ppp1.dat", "scratch\r\n");
    if (c.problemFile) writeBytes(folder / "kwo.dat", "complete\r\n");
    if (c.problemFileIsAFolder) fs::create_directory(folder / "kwo.dat");
    const Names before = namesIn(folder.path());
    plat::testkit::makeFoldersReadOnly();
    const Recovery recovery = recoverProblemScratchFile(folder.path());
    plat::setFileFaultHook({});
    EXPECT_EQ(recovery.kind, Recovery::Kind::CouldNotPutRight) << c.what;
    EXPECT_FALSE(recovery) << c.what;
    EXPECT_EQ(recovery.message, c.expected) << c.what;
    EXPECT_EQ(namesIn(folder.path()), before) << c.what;
    EXPECT_EQ(fileBytes(folder / "ppp1.dat"), "scratch\r\n") << c.what;
  }
}

// The same in a folder that really is read-only (root may change any folder: skipped).
TEST_F(RecoveryTest, AReadOnlyFolderIsReportedNotClaimed) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may change a read-only folder";
  TempFolder folder;
  writeBytes(folder / "ppp1.dat", "scratch\r\n");
  fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
  const Recovery recovery = recoverProblemScratchFile(folder.path());
  fs::permissions(folder.path(), fs::perms::owner_all);
  EXPECT_EQ(recovery.kind, Recovery::Kind::CouldNotPutRight);
  EXPECT_NE(recovery.message.find("読み取り専用"), std::string::npos);
  EXPECT_EQ(namesIn(folder.path()), Names{"ppp1.dat"});
}

// A "ppp1.dat" that is not a file is no interrupted sheet: nothing to do at start (making
// a sheet then names it).
TEST_F(RecoveryTest, AScratchNameThatIsNotAFileIsLeftAlone) {
  TempFolder folder;
  fs::create_directory(folder / "ppp1.dat");
  EXPECT_EQ(recoverProblemScratchFile(folder.path()).kind, Recovery::Kind::NothingToDo);
  EXPECT_TRUE(fs::is_directory(folder / "ppp1.dat"));
}

}  // namespace
}  // namespace drill
