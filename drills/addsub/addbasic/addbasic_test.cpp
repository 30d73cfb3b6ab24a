/*
 * Tests addbasic through the shared drill checks. The checks cover rule consistency over many
 * sheets, each window's counted admissible pairs, where zero addends may appear, the menu texts,
 * the guard of each window and each button's printed run. The AddbasicOnAStick fixture then runs
 * the program on a folder that ignores case, and makeSheet clicks the make-problems button of the
 * first window. Its tests check three things: user files whose names differ from the scratch files
 * only in case are left untouched, a clash with the scratch file ppp1.dat stops the sheet with one
 * message and no change to the folder, and startup repairs only the program's own left-over
 * scratch file.
 */
#include <QPushButton>
#include <functional>

#include "drills/framework/core/sheet_shapes.h"
#include "drills/framework/tests/support/menu_checks.h"
#include "drills/framework/tests/support/sheet_checks.h"
#include "drills/framework/tests/support/window_run_checks.h"
#include "platform/testing/file_faults.h"

namespace drill {
namespace {

using checks::windowNamed;

const DrillProgram& program() { return thisDrillProgram(); }

TEST(Addbasic, WindowsKeepTheirRulesOverManySheets) { checks::expectConsistentWindows(program(), 60); }

TEST(Addbasic, MenuOpensEveryWindowOnce) { checks::expectMenuCoversWindows(program()); }

// takunai5's 21 pairs have a and b from 1 to 6 with a + b ≤ 7, which is 6 + 5 + … + 1; that is why
// a and b span 1 to 6 and the sums span 2 to 7.
TEST(Addbasic, RulesAdmitTheCountedPairs) {
  checks::expectAdmissible(program(), {
                                          {.window = "takunai5",
                                           .problems = 21,
                                           .spans = {{.slot = kA, .least = 1, .greatest = 6},
                                                     {.slot = kB, .least = 1, .greatest = 6},
                                                     {.slot = kResult, .least = 2, .greatest = 7}}},
                                          {.window = "takunai1", .problems = 36},
                                          {.window = "takunai2", .problems = 45},
                                          {.window = "takunai0", .problems = 64},
                                          {.window = "takuari1", .problems = 36},
                                          {.window = "tashizen", .problems = 81},
                                          {.window = "tashize0", .problems = 90},
                                      });
}

TEST(Addbasic, ZeroAddendsOnlyWhereTheSheetAllowsThem) {
  bool zeroPlusZero = false, sevenPlusZero = false;
  // Both flags are OR-ed over all 200 sheets, so one occurrence anywhere passes. The EXPECT_NE
  // inside the loop must hold on every problem of tashize0.
  for (const auto& sheet : checks::sampleSheets(windowNamed(program(), "takunai0").sheet, 200)) {
    for (const auto& v : sheet.problems) zeroPlusZero |= binaryOf(v).a == 0 && binaryOf(v).b == 0;
  }
  for (const auto& sheet : checks::sampleSheets(windowNamed(program(), "tashize0").sheet, 200)) {
    for (const auto& v : sheet.problems) {
      const Binary x = binaryOf(v);
      EXPECT_NE(x.a, Num(0));
      sevenPlusZero |= x.a == 7 && x.b == 0;
    }
  }
  EXPECT_TRUE(zeroPlusZero);
  EXPECT_TRUE(sevenPlusZero);
}

TEST(Addbasic, MenuNamesItsTopic) {
  checks::expectMenuWindow(program(), "mainpc1", "たし算");
  GradeMenuForm menu(program());
  EXPECT_EQ(menu.menuButton("Command14")->text(), "(7)　1桁+1桁　繰り上がりあり・なし混合（0の加法を含む）");
}

TEST(Addbasic, GuardIsOnOnlyFromTheThirdWindow) {
  for (const char* name : {"takunai5", "takunai1"}) EXPECT_EQ(windowNamed(program(), name).print.guard, Guard::Off) << name;
  for (const char* name : {"takunai2", "takunai0", "takuari1", "tashizen", "tashize0"}) {
    EXPECT_EQ(windowNamed(program(), name).print.guard, Guard::On) << name;
  }
}

// One oracle serves all seven runs, since every window prints unnumbered a ＋ b lines.
const checks::LineOracle kSum =
    checks::operationLines("＋", std::plus<long long>(), Numbering::None, checks::kWholeNumber);

// clang-format off
const std::vector<checks::WindowRun> kRuns = {
    {.button = "Command1", .window = "takunai5", .guard = Guard::Off, .problems = 20, .lines = kSum, .answersPerRow = 5},
    {.button = "Command8", .window = "takunai1", .guard = Guard::Off, .problems = 20, .lines = kSum, .answersPerRow = 5},
    {.button = "Command9", .window = "takunai2", .guard = Guard::On, .problems = 20, .lines = kSum, .answersPerRow = 5},
    {.button = "Command11", .window = "takunai0", .guard = Guard::On, .problems = 20, .lines = kSum, .answersPerRow = 5},
    {.button = "Command12", .window = "takuari1", .guard = Guard::On, .problems = 20, .lines = kSum, .answersPerRow = 5},
    {.button = "Command13", .window = "tashizen", .guard = Guard::On, .problems = 20, .lines = kSum, .answersPerRow = 5},
    {.button = "Command14", .window = "tashize0", .guard = Guard::On, .problems = 20, .lines = kSum, .answersPerRow = 5},
};
// clang-format on
const checks::SheetPages kPages{.footerRule = kGrade1FooterRule,
                                .texts = {"たしざん", "◇たしざんをしましょう。", "なまえ", "てん"}};

DRILL_WINDOW_RUN_TESTS(Addbasic, kRuns, kPages);

// The program run from a memory stick, whose folder ignores case: a user's file spelt like a
// scratch file ("PPP2.DAT" where a sheet makes "ppp2.dat") is the user's, never the program's.
using AddbasicOnAStick = checks::DrillProgramOnAStickTest;
using plat::testkit::fileBytes;
using plat::testkit::namesIn;
using plat::testkit::writeBytes;
using Names = std::vector<std::string>;

// Opens takunai5 through its menu button Command1 and clicks the button that makes problems, which
// makes exactly one sheet in the stick folder.
void makeSheet(GradeMenuForm& menu) {
  checks::visitWindow(menu, "Command1",
                      [](WorksheetForm& form) { form.button(worksheet_controls::kMakeProblems)->click(); });
}

TEST_F(AddbasicOnAStick, ASheetLeavesTheUsersFilesSpeltLikeItsSideFilesAsTheyWere) {
  const Names usersFiles{"PPP2.DAT", "Ppp7.dat", "ppp2024.dat"};
  for (const std::string& name : usersFiles) writeBytes(stick() / name, "mine: " + name);
  writeBytes(stick() / "ppp3.dat", "");  // left by a sheet that was stopped
  GradeMenuForm menu(program());
  makeSheet(menu);
  EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
  for (const std::string& name : usersFiles) EXPECT_EQ(fileBytes(stick() / name), "mine: " + name) << name;
  // Only the three user files and the finished kwo.dat remain. The empty left-over ppp3.dat is
  // gone, and no scratch file stays beside them.
  EXPECT_EQ(namesIn(stick()), (Names{"PPP2.DAT", "Ppp7.dat", "kwo.dat", "ppp2024.dat"}));
  const PrintSettings& print = windowNamed(program(), "takunai5").print;
  const std::string sheet = fileBytes(stick() / "kwo.dat");
  // A whole sheet has one line per answer plus the lines its layout reads, so a sheet cut short
  // would show as a lower count.
  EXPECT_EQ(std::count(sheet.begin(), sheet.end(), '\n'), print.answerCount + print.layout->linesRead())
      << "a whole sheet";
}

// A user's file in the place of the scratch file "ppp1.dat" stops the sheet: the message names
// it, and nothing is written or removed, whether a sheet stands already or not.
TEST_F(AddbasicOnAStick, AUsersFileInThePlaceOfTheScratchFileStopsTheSheet) {
  // The test runs once on an empty stick and once beside an existing kwo.dat. Files written in the
  // first round are still there in the second, and messages is cleared so that each round must
  // raise exactly one message.
  for (const bool sheetBefore : {false, true}) {
    SCOPED_TRACE(sheetBefore ? "beside a sheet" : "the first sheet");
    if (sheetBefore) writeBytes(stick() / "kwo.dat", "old sheet\r\n");
    writeBytes(stick() / "PPP1.DAT", "mine");
    writeBytes(stick() / "PPP2.DAT", "mine too");
    // This is the listing before the click: the stopped sheet must leave it unchanged, with
    // nothing created and nothing removed.
    const Names before = namesIn(stick());
    messages.clear();
    GradeMenuForm menu(program());
    makeSheet(menu);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].toStdString(),
              "問題を作れませんでした。「PPP1.DAT」は、大文字と小文字を区別しないこのフォルダーでは、問題作成に使う「ppp1.dat」"
              "と同じ名前です。名前を変えるか別の場所に移してから、もう一度問題を作ってください。");
    EXPECT_EQ(namesIn(stick()), before);
    EXPECT_EQ(fileBytes(stick() / "PPP1.DAT"), "mine");
    EXPECT_EQ(fileBytes(stick() / "PPP2.DAT"), "mine too");
    if (sheetBefore) {
      EXPECT_EQ(fileBytes(stick() / "kwo.dat"), "old sheet\r\n");
    }
  }
}

// At start a user's "PPP1.DAT" is no interrupted sheet: it stays, and no message claims a
// repair. The program's own left-over "ppp1.dat" is put back as on any folder.
TEST_F(AddbasicOnAStick, TheStartPutsBackOnlyItsOwnScratchFile) {
  writeBytes(stick() / "PPP1.DAT", "mine");
  // The user's PPP1.DAT must survive two startups, the second one beside a kwo.dat, and neither
  // startup may show a message.
  for (const bool sheetBefore : {false, true}) {
    SCOPED_TRACE(sheetBefore ? "beside a sheet" : "without a sheet");
    if (sheetBefore) writeBytes(stick() / "kwo.dat", "sheet\r\n");
    GradeMenuForm menu(program());
    EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
    EXPECT_EQ(fileBytes(stick() / "PPP1.DAT"), "mine");
    EXPECT_EQ(namesIn(stick()), sheetBefore ? (Names{"PPP1.DAT", "kwo.dat"}) : Names{"PPP1.DAT"});
  }

  // With the user's files removed, a lower-case ppp1.dat stands for the program's own interrupted
  // sheet. Startup reports the repair once, its content becomes kwo.dat, and ppp1.dat itself is
  // gone.
  std::filesystem::remove(stick() / "PPP1.DAT");
  std::filesystem::remove(stick() / "kwo.dat");
  writeBytes(stick() / "ppp1.dat", "half\r\n");
  GradeMenuForm menu(program());
  EXPECT_EQ(messages, (std::vector<QString>{"エラーを解決しました。正常に動作します。"}));
  EXPECT_EQ(namesIn(stick()), Names{"kwo.dat"});
  EXPECT_EQ(fileBytes(stick() / "kwo.dat"), "half\r\n");
}

}  // namespace
}  // namespace drill
