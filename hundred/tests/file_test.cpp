// The hundred-problem file's protocol: the first sheet, a new sheet over an old one, names
// taken by something that is not a file, a folder that cannot be written, and the recovery
// of an interrupted making at start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

#include "hundred/core/hundred_file.h"
#include "hundred/tests/support/hundred_test.h"
#include "platform/files/file_system.h"
#include "platform/testing/file_faults.h"
#include "platform/testing/temp_folder.h"

namespace hundred {
namespace {

using plat::testkit::fileBytes;
using plat::testkit::writeBytes;
using checks::HundredTest;
using checks::namesIn;

// Drives writeHundredProblemFile and recoverHundredScratchFile on real folders and checks what
// each folder holds afterwards, byte for byte. The fixture's folder() holds the sheet at
// sheetFile(). The table tests make a fresh TempFolder per case, so no case sees another's
// leftovers. The ppp files act as the scratch files of a write, and recovery at start resolves a
// leftover ppp1.txt against kwo.txt.
class HundredFile : public HundredTest {};

const std::vector<std::string> kNewSheet = {" 23 ＋ 8 ＝ 31 ", " 23 ＋ 8 "};
// The expected file has every line in the file's encoding, each ended with CR LF, including the
// last.
const std::string kNewSheetBytes = " 23 \x81\x7B 8 \x81\x81 31 \r\n 23 \x81\x7B 8 \r\n";

TEST_F(HundredFile, TheFirstSheetOfAFolderIsWrittenWithNothingToMoveAside) {
  const WriteOutcome outcome = writeHundredProblemFile(folder(), kNewSheet);
  EXPECT_TRUE(outcome.written) << outcome.message;
  EXPECT_EQ(fileBytes(sheetFile()), kNewSheetBytes);
  // Only the sheet remains, so no scratch file is left behind after a clean write.
  EXPECT_EQ(namesIn(folder()), std::vector<std::string>{"kwo.txt"});
}

// The scratch files of the steps' own names go, whatever an interrupted run left of them; a
// user's file of a like name stays byte for byte.
TEST_F(HundredFile, ANewSheetReplacesTheOldAndEveryScratchFileGoes) {
  writeBytes(sheetFile(), checks::fixture("old_sheet.txt"));
  // Leftovers of an interrupted run at scratch numbers 1, 7 and 100.
  for (const char* name : {"ppp1.txt", "ppp7.txt", "ppp100.txt"}) writeBytes(folder() / name, "x");
  // Names near the scratch pattern that must survive: another case, another extension, no number,
  // 0, a leading zero, 101, and letters or a prefix around the number.
  const std::vector<std::string> usersFiles{"PPP2.TXT", "PPP9.TXT", "kwo.dat",  "notes.txt", "ppp.txt",   "ppp0.txt",
                                            "ppp02.txt", "ppp1.dat", "ppp101.txt", "ppp_mine.txt", "pppテスト.txt", "xppp1.txt"};
  for (const std::string& name : usersFiles) writeBytes(folder() / name, "keep " + name);
  EXPECT_TRUE(writeHundredProblemFile(folder(), kNewSheet).written);
  EXPECT_EQ(fileBytes(sheetFile()), kNewSheetBytes);
  std::vector<std::string> expected = usersFiles;
  expected.push_back("kwo.txt");
  // namesIn's result is compared as is, so the expectation is put in sorted order.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(namesIn(folder()), expected);
  for (const std::string& name : usersFiles) EXPECT_EQ(fileBytes(folder() / name), "keep " + name) << name;
}

TEST_F(HundredFile, ANameTakenByAFolderOrAFifoIsSaidAndNothingIsTouched) {
  enum class Thing { Folder, Fifo };
  struct Case {
    const char* name;
    Thing thing;
  };
  // Each of the two names is blocked once by a folder and once by a FIFO.
  const Case cases[] = {{.name = "kwo.txt", .thing = Thing::Folder},
                        {.name = "kwo.txt", .thing = Thing::Fifo},
                        {.name = "ppp1.txt", .thing = Thing::Folder},
                        {.name = "ppp1.txt", .thing = Thing::Fifo}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.thing == Thing::Fifo ? " FIFO" : " folder"));
    plat::testkit::TempFolder place;
    const bool sheetInTheWay = std::string(c.name) == "kwo.txt";
    // When only the scratch name is blocked, an old sheet is laid too, to show it is not replaced.
    if (!sheetInTheWay) writeBytes(place / "kwo.txt", checks::fixture("old_sheet.txt"));
    if (c.thing == Thing::Folder) {
      std::filesystem::create_directory(place / c.name);
      // A file inside the folder shows the folder is neither emptied nor replaced.
      writeBytes(place / c.name / "inside.txt", "mine");
    } else {
      checks::makeFifo(place / c.name);
    }
    const auto before = namesIn(place.path());
    const WriteOutcome outcome = writeHundredProblemFile(place.path(), kNewSheet);
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(outcome.message, inTheWayMessage(c.name));
    // Besides matching inTheWayMessage, the message must quote the name in 「」.
    EXPECT_NE(outcome.message.find(std::string("「") + c.name + "」"), std::string::npos);
    EXPECT_EQ(namesIn(place.path()), before);
    // The blocking entry is still there and still not a regular file.
    EXPECT_EQ(plat::pathKind(place / c.name), plat::PathKind::NotAFile);
    if (!sheetInTheWay) {
      EXPECT_EQ(fileBytes(place / "kwo.txt"), checks::fixture("old_sheet.txt"));
    }
    if (c.thing == Thing::Folder) {
      EXPECT_EQ(fileBytes(place / c.name / "inside.txt"), "mine");
    }
  }
}

// A sheet is made again with a click: neither it nor its empty side files wait for a sync
// (a sync that would fail is never reached), and the new sheet stands whole.
TEST_F(HundredFile, ASheetIsWrittenWithoutASync) {
  writeBytes(sheetFile(), checks::fixture("old_sheet.txt"));
  // The Sync step is made to fail with EIO, and the write still succeeding shows no sync is
  // attempted.
  plat::testkit::failFileStep(plat::FileStep::Sync, EIO);
  const WriteOutcome outcome = writeHundredProblemFile(folder(), kNewSheet);
  EXPECT_TRUE(outcome.written) << outcome.message;
  EXPECT_EQ(fileBytes(sheetFile()), kNewSheetBytes);
  EXPECT_EQ(namesIn(folder()), std::vector<std::string>{"kwo.txt"});
}

TEST_F(HundredFile, ASideFileNameTakenByAFifoIsPassedOver) {
  checks::makeFifo(folder() / "ppp5.txt");
  EXPECT_TRUE(writeHundredProblemFile(folder(), kNewSheet).written);
  EXPECT_EQ(fileBytes(sheetFile()), kNewSheetBytes);
  // The FIFO is left in place beside the new sheet.
  EXPECT_EQ(namesIn(folder()), (std::vector<std::string>{"kwo.txt", "ppp5.txt"}));
}

TEST_F(HundredFile, AFolderThatCannotBeWrittenKeepsTheOldSheetAndSaysSo) {
  writeBytes(sheetFile(), checks::fixture("old_sheet.txt"));
  // The check runs inside runWithoutWriteAccess and reports through its return value: 0 only when
  // the write fails with kWriteFailedMessage. The outer EXPECT tests that status.
  const int status = checks::runWithoutWriteAccess(folder(), [&] {
    const WriteOutcome outcome = writeHundredProblemFile(folder(), kNewSheet);
    return !outcome.written && outcome.message == kWriteFailedMessage ? 0 : 1;
  });
  EXPECT_EQ(status, 0);
  // After the failed write, the old sheet is unchanged and no scratch file remains.
  EXPECT_EQ(fileBytes(sheetFile()), checks::fixture("old_sheet.txt"));
  EXPECT_EQ(namesIn(folder()), std::vector<std::string>{"kwo.txt"});
}

// What stands in the folder before and after the recovery at start.
struct Files {
  std::string sheet;    // "kwo.txt": "" missing, "/" a folder, else its bytes
  std::string scratch;  // "ppp1.txt" likewise
};

// Builds the state a Files value describes. An empty string creates nothing, so an empty file
// cannot be laid.
void lay(const std::filesystem::path& folder, const Files& files) {
  const std::pair<const char*, const std::string*> entries[] = {{"kwo.txt", &files.sheet},
                                                                {"ppp1.txt", &files.scratch}};
  for (const auto& [name, content] : entries) {
    if (*content == "/") std::filesystem::create_directory(folder / name);
    else if (!content->empty()) writeBytes(folder / name, *content);
  }
}

// Reads the state back in lay's form. An existing empty file reads as "" and so looks missing.
Files found(const std::filesystem::path& folder) {
  auto one = [&](const char* name) -> std::string {
    const auto path = folder / name;
    if (std::filesystem::is_directory(path)) return "/";
    return std::filesystem::exists(path) ? fileBytes(path) : "";
  };
  return {.sheet = one("kwo.txt"), .scratch = one("ppp1.txt")};
}

// With the scratch file alone, it is renamed to the sheet. With both, the scratch file is removed
// and the sheet kept. A folder at ppp1.txt is ignored, while a folder at kwo.txt blocks the repair
// and changes nothing. When read-only, the rename or removal fails with its own message and the
// folder stays as it was.
TEST_F(HundredFile, RecoveryPutsAnInterruptedSheetBackOrSaysWhyNot) {
  // Expected messages for the failures, each naming the file in 「」 and giving the reason.
  const std::string cannotRename = "エラーを解決できませんでした。「ppp1.txt」を「kwo.txt」に戻せません（読み取り専用です）。";
  const std::string cannotRemove = "エラーを解決できませんでした。「ppp1.txt」を消せません（読み取り専用です）。";
  const std::string sheetNotAFile = "エラーを解決できませんでした。「kwo.txt」がファイルではありません。";
  struct Case {
    const char* what;
    Files before;
    bool writable;
    Recovery::Kind kind;
    std::string message;
    Files after;
  };
  // clang-format off
  const Case cases[] = {
      {.what = "nothing to recover", .before = {}, .writable = true,
       .kind = Recovery::Kind::NothingToDo, .message = "", .after = {}},
      {.what = "a sheet alone", .before = {.sheet = "old"}, .writable = true,
       .kind = Recovery::Kind::NothingToDo, .message = "", .after = {.sheet = "old"}},
      {.what = "the scratch file alone", .before = {.scratch = "interrupted"}, .writable = true,
       .kind = Recovery::Kind::PutRight, .message = kRecoveredMessage, .after = {.sheet = "interrupted"}},
      {.what = "both", .before = {.sheet = "whole", .scratch = "interrupted"}, .writable = true,
       .kind = Recovery::Kind::PutRight, .message = kRecoveredMessage, .after = {.sheet = "whole"}},
      {.what = "a folder named ppp1.txt", .before = {.scratch = "/"}, .writable = true,
       .kind = Recovery::Kind::NothingToDo, .message = "", .after = {.scratch = "/"}},
      {.what = "a folder named kwo.txt", .before = {.sheet = "/", .scratch = "interrupted"}, .writable = true,
       .kind = Recovery::Kind::CouldNotPutRight, .message = sheetNotAFile, .after = {.sheet = "/", .scratch = "interrupted"}},
      {.what = "read-only, the scratch file alone", .before = {.scratch = "interrupted"}, .writable = false,
       .kind = Recovery::Kind::CouldNotPutRight, .message = cannotRename, .after = {.scratch = "interrupted"}},
      {.what = "read-only, both", .before = {.sheet = "whole", .scratch = "interrupted"}, .writable = false,
       .kind = Recovery::Kind::CouldNotPutRight, .message = cannotRemove, .after = {.sheet = "whole", .scratch = "interrupted"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plat::testkit::TempFolder place;
    lay(place.path(), c.before);
    // Used in the read-only branch, where the result must come back as a single status.
    auto matches = [&](const Recovery& r) { return r.kind == c.kind && r.message == c.message; };
    if (c.writable) {
      const Recovery r = recoverHundredScratchFile(place.path());
      EXPECT_EQ(r.kind, c.kind);
      EXPECT_EQ(r.message, c.message);
    } else {
      EXPECT_EQ(checks::runWithoutWriteAccess(place.path(), [&] { return matches(recoverHundredScratchFile(place.path())) ? 0 : 1; }), 0);
    }
    // Compares what stands in the folder after recovery, in both the writable and the read-only
    // cases.
    const Files after = found(place.path());
    EXPECT_EQ(after.sheet, c.after.sheet);
    EXPECT_EQ(after.scratch, c.after.scratch);
  }
}

}  // namespace
}  // namespace hundred
