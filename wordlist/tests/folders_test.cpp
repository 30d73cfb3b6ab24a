// What the browsers list: word-list files by pattern, the folder list, the drive list's
// mount points; and the paper factors and the sheet font rule.
#include <gtest/gtest.h>

#include "platform/print/paper_scale.h"
#include "platform/testing/temp_folder.h"
#include "wordlist/core/folders.h"
#include "wordlist/core/sheet_font.h"
#include "wordlist/core/word_list.h"
#include "wordlist/tests/support/word_list_test.h"

namespace wordlist {
namespace {

using plat::testkit::writeBytes;
namespace fs = std::filesystem;

class Folders : public checks::WordListTest {};

// ".dat" matches even with an empty stem. "a.dat.bak" and "dat" do not match, and neither does
// kkwo.da1.
TEST_F(Folders, ThePatternMatchesWithoutRegardToCase) {
  const struct {
    const char* name;
    bool matches;
  } cases[] = {{"list.dat", true}, {"LIST.DAT", true}, {"Words.Txt", true}, {"a.dat.bak", false},
               {"a.csv", false},   {"dat", false},     {".dat", true},      {"kkwo.da1", false}};
  for (const auto& c : cases) EXPECT_EQ(matchesPatternList(c.name, kWordListPattern), c.matches) << c.name;
}

TEST_F(Folders, TheFileListHoldsTheMatchingPlainFilesSorted) {
  // ".hidden.dat" fits the pattern but is still left out of the listing, and so is the folder
  // named folder.dat. Sorting ignores case: a, b, C.
  for (const char* name : {"b.TXT", "a.dat", "C.DAT", "kkwo.da1", "notes.csv", ".hidden.dat"}) writeBytes(folder() / name, "x");
  fs::create_directory(folder() / "folder.dat");
  EXPECT_EQ(listMatchingFiles(folder(), kWordListPattern), (std::vector<std::string>{"a.dat", "b.TXT", "C.DAT"}));
  // A folder that does not exist gives an empty list.
  EXPECT_TRUE(listMatchingFiles(folder() / "missing", kWordListPattern).empty());
}

// A name in code page 932 (a list unpacked from a Windows archive) is shown decoded and kept as
// its bytes, by which it is opened.
TEST_F(Folders, ANameInCodePage932IsShownReadablyAndListedByItsBytes) {
  const std::string cp932Name = checks::cp932("漢字テスト.dat");
  writeBytes(folder() / cp932Name, "x");
  writeBytes(folder() / "utf8名.dat", "x");
  EXPECT_EQ(listMatchingFiles(folder(), kWordListPattern), (std::vector<std::string>{"utf8名.dat", cp932Name}));
  // shownFileName decodes a code page 932 name for display; UTF-8 and ASCII names pass through
  // unchanged.
  EXPECT_EQ(shownFileName(cp932Name), "漢字テスト.dat");
  EXPECT_EQ(shownFileName("utf8名.dat"), "utf8名.dat");
  EXPECT_EQ(shownFileName("list.dat"), "list.dat");
  // A path shows each of its names so, whichever code each name is in.
  EXPECT_EQ(shownFolderPath("/home/utf8名/" + checks::cp932("テスト")), "/home/utf8名/テスト");
  EXPECT_EQ(shownFolderPath("/"), "/");
}

TEST_F(Folders, TheFolderListRunsFromTheRootToTheFolderAndItsSubFolders) {
  fs::create_directories(folder() / "words" / "zeta");
  fs::create_directories(folder() / "words" / "Alpha");
  fs::create_directories(folder() / "words" / ".cache");
  writeBytes(folder() / "words" / "file.dat", "x");
  const fs::path words = folder() / "words";
  const auto entries = folderListEntries(words);
  // depth counts path elements, root included. For /tmp/x/words that is 4 ("/", tmp, x, words),
  // which gives 6 entries: root (Above) through words (Chosen), then Alpha and zeta (Below).
  // .cache and file.dat are left out, and case is ignored in the sort.
  const size_t depth = std::distance(words.begin(), words.end());
  ASSERT_EQ(entries.size(), depth + 2);
  EXPECT_EQ(entries.front().path, fs::path("/"));
  EXPECT_EQ(entries.front().kind, FolderEntry::Kind::Above);
  const FolderEntry& chosen = entries[depth - 1];
  EXPECT_EQ(chosen.kind, FolderEntry::Kind::Chosen);
  EXPECT_EQ(chosen.path, folder() / "words");
  EXPECT_EQ(chosen.name, "words");
  EXPECT_EQ(entries[depth].name, "Alpha");
  EXPECT_EQ(entries[depth + 1].name, "zeta");
  EXPECT_EQ(entries[depth + 1].path, folder() / "words" / "zeta");
  EXPECT_EQ(entries[depth + 1].kind, FolderEntry::Kind::Below);
  EXPECT_EQ(entries[depth + 1].depth, chosen.depth + 1);
  // The root alone.
  const auto root = folderListEntries("/");
  ASSERT_FALSE(root.empty());
  EXPECT_EQ(root.front().kind, FolderEntry::Kind::Chosen);
  EXPECT_EQ(root.front().name, "/");
}

TEST_F(Folders, TheDriveListHoldsTheRootAndTheMountsOfUsersFiles) {
  const std::vector<MountPoint> all{
      {.root = "/proc", .fileSystem = "proc", .device = "proc"},
      {.root = "/", .fileSystem = "ext4", .device = "/dev/sda1"},
      {.root = "/home", .fileSystem = "ext4", .device = "/dev/sda2"},
      {.root = "/dev/shm", .fileSystem = "tmpfs", .device = "shm"},
      {.root = "/sys/fs/cgroup", .fileSystem = "cgroup2", .device = "cgroup"},
      {.root = "/etc/hosts", .fileSystem = "ext4", .device = "/dev/sda1"},
      {.root = "/run/user/1000", .fileSystem = "tmpfs", .device = "tmpfs"},
      {.root = "/run/media/user/STICK", .fileSystem = "vfat", .device = "/dev/sdb1"},
      {.root = "/tmp", .fileSystem = "ext4", .device = "/dev/sda3"},
  };
  std::vector<fs::path> roots;
  // Only /, /home and /tmp are kept. The proc, tmpfs and cgroup2 mounts are dropped, and so is
  // /etc/hosts, an ext4 mount of a single file.
  for (const MountPoint& m : userMountPointsOf(all)) roots.push_back(m.root);
  // "/run/media/…" is not there on this machine, so it is left out like a file mount.
  EXPECT_EQ(roots, (std::vector<fs::path>{"/", "/home", "/tmp"}));
  // Even with no mounts at all, the root comes first, on an empty input as well as on the live
  // system.
  EXPECT_EQ(userMountPointsOf({}).front().root, fs::path("/"));
  EXPECT_EQ(userMountPoints().front().root, fs::path("/"));
}

TEST_F(Folders, AFolderBelongsToTheLongestMountThatHoldsIt) {
  const std::vector<fs::path> roots{"/", "/home", "/home/user/usb"};
  EXPECT_EQ(mountPointOf("/home/user/usb/words", roots), fs::path("/home/user/usb"));
  EXPECT_EQ(mountPointOf("/home/user", roots), fs::path("/home"));
  // Mounts are matched by whole path elements, not by string prefix, so /homework belongs to "/"
  // and not to /home.
  EXPECT_EQ(mountPointOf("/homework", roots), fs::path("/"));
  EXPECT_EQ(mountPointOf("/", roots), fs::path("/"));
}

TEST_F(Folders, PaperFactorsAndTheSheetFont) {
  // The factors are relative to B5, which is 1.0.
  EXPECT_DOUBLE_EQ(plat::paperFactor(plat::ScaledPaper::A4), 1.17);
  EXPECT_DOUBLE_EQ(plat::paperFactor(plat::ScaledPaper::A5), 0.82);
  EXPECT_DOUBLE_EQ(plat::paperFactor(plat::ScaledPaper::B5), 1.0);
  EXPECT_DOUBLE_EQ(plat::paperFactor(plat::ScaledPaper::B6), 0.7);

  const std::optional<plat::ChosenFont> none;
  const std::optional<plat::ChosenFont> mincho = plat::ChosenFont{.font = {.name = "IPAMincho"}, .colour = {0, 0, 255}};
  // Each printer passes its own face; here the easy-print printer's.
  const char* const ownFace = "@ＭＳ 明朝";
  // With no chosen font, the printer's own face is used.
  EXPECT_EQ(sheetFontName(none, "IPAPGothic", ownFace), "@ＭＳ 明朝");
  // The chosen face is used only when it equals the printer's current face.
  EXPECT_EQ(sheetFontName(mincho, "IPAMincho", ownFace), "IPAMincho");
  // The printer no longer uses the chosen face: the program's own.
  EXPECT_EQ(sheetFontName(mincho, "@ＭＳゴシック", ownFace), "@ＭＳ 明朝");
  // With no chosen font the text colour starts at a default-constructed Rgb{}; otherwise it starts
  // at the chosen colour.
  EXPECT_EQ(startingTextColour(none), plat::Rgb{});
  EXPECT_EQ(startingTextColour(mincho), (plat::Rgb{0, 0, 255}));
}

}  // namespace
}  // namespace wordlist
