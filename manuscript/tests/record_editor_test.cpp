// The centre page's editors through their buttons: opening fills the cells, the arrows step and
// add, saving writes the file, closing and a change of paper lock the cells.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <filesystem>

#include "manuscript/tests/support/window_test.h"
#include "platform/text/cp932.h"

namespace manuscript {
namespace {

namespace fs = std::filesystem;
using plat::testkit::fileBytes;
using plat::testkit::writeBytes;
using plat::ui::MessageAnswer;
using plat::ui::MessageButtons;

const fs::path kData = MANUSCRIPT_TEST_DATA;

class RecordEditorTest : public checks::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    fs::copy_file(kData / "koumei_three.csv", folder / "koumei.csv");
  }
  // The school-name cells, top to bottom.
  QStringList schoolCells() {
    QStringList texts;
    for (int n = 1; n <= 8; ++n) texts << textOf(("Text" + std::to_string(n) + "moji").c_str());
    return texts;
  }
  void type(const char* cell, const QString& text) { control<QLineEdit>(cell)->setText(text); }
};

TEST_F(RecordEditorTest, OpeningFillsTheCellsAndUnlocksTheEditor) {
  click("Command5");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(textOf("lblrec"), "1/3");
  EXPECT_EQ(schoolCells(), (QStringList{"桜", "ヶ", "丘", "小", "学", "校", "", ""}));
  for (const char* c : {"Text1moji", "Text8moji", "Command3", "rew", "ff", "FrameSchoolNameEditor", "lblrec"})
    EXPECT_TRUE(enabled(c)) << c;
  // The title editor is another kind with its own file and stays locked.
  EXPECT_FALSE(enabled("Text11moji"));
  EXPECT_EQ(textOf("Lblrec1"), "0/100");
  EXPECT_EQ(window().settings().schoolNameCells[1], "ヶ");
}

TEST_F(RecordEditorTest, TheArrowsStepAddAndSaveThroughTheFile) {
  const std::string before = fileBytes(folder / "koumei.csv");
  click("Command5");
  click("ff");
  EXPECT_EQ(textOf("lblrec"), "2/3");
  EXPECT_EQ(schoolCells()[0], "み");
  EXPECT_EQ(window().focusWidget(), control<QWidget>("Text1moji"));
  click("ff");
  EXPECT_EQ(textOf("lblrec"), "3/3");
  EXPECT_TRUE(messages.empty());

  answers.push_back(MessageAnswer::Yes);
  click("ff");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "新規に校名を追加登録しますか？");
  EXPECT_EQ(messages[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(textOf("lblrec"), "4/新規");
  EXPECT_EQ(schoolCells(), QStringList(8, ""));
  type("Text1moji", "若");
  type("Text2moji", "葉");
  click("Command3");
  EXPECT_EQ(textOf("lblrec"), "4/4");
  EXPECT_EQ(fileBytes(folder / "koumei.csv"),
            before + plat::encodeCp932("\"若\",\"葉\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"));

  click("rew");
  EXPECT_EQ(textOf("lblrec"), "3/4");
  EXPECT_EQ(schoolCells()[0], "青");
}

TEST_F(RecordEditorTest, ClosingLocksTheCellsAndOpeningAgainDropsUnsavedTyping) {
  click("Command5");
  type("Text1moji", "X");
  click("Command6");
  EXPECT_EQ(schoolCells(), QStringList(8, "　"));
  EXPECT_FALSE(enabled("Text1moji"));
  EXPECT_FALSE(enabled("Command3"));
  EXPECT_EQ(textOf("lblrec"), "1/3") << "the label keeps its text";
  click("Command5");
  EXPECT_EQ(schoolCells()[0], "桜");
}

TEST_F(RecordEditorTest, AMissingTitleFileSaysSoAndSavingThenSaysNothingIsOpen) {
  click("Command11");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "daimei.csvがありません");
  EXPECT_EQ(textOf("Lblrec1"), "0/0");
  EXPECT_TRUE(enabled("Text11moji"));
  click("Command12");
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].text, "題名のデータが開かれていません");
  EXPECT_FALSE(fs::exists(folder / "daimei.csv"));
}

TEST_F(RecordEditorTest, AChangeOfPaperLocksTheEditorsUntilAFileIsOpenedAgain) {
  click("Command5");
  click("ff");
  click("Option3");  // B4 landscape: the editors can be opened, their cells are locked
  EXPECT_EQ(schoolCells(), QStringList(8, "　"));
  EXPECT_FALSE(enabled("Text1moji"));
  EXPECT_TRUE(enabled("Command5"));
  EXPECT_EQ(textOf("lblrec"), "2/3");
  click("Option2");  // A4 portrait: the whole centre page is locked
  EXPECT_FALSE(enabled("Command5"));
  EXPECT_FALSE(enabled("Command13"));
  click("Option6");
  click("Command5");
  EXPECT_EQ(textOf("lblrec"), "1/3");
  EXPECT_EQ(schoolCells()[0], "桜");
}

// A cell shows what the file holds, however long; stepping on writes it back unchanged.
TEST_F(RecordEditorTest, ACellKeepsALongerFieldOfTheFileWhole) {
  const std::string line1 = "\"ABC\",\"DEF\",\"G\",\"\",\"\",\"\",\"\",\"\"\r\n";
  const std::string rest = fileBytes(folder / "koumei.csv");
  writeBytes(folder / "koumei.csv", line1 + rest);
  click("Command5");
  EXPECT_EQ(schoolCells().mid(0, 3), (QStringList{"ABC", "DEF", "G"}));
  click("ff");
  EXPECT_EQ(textOf("lblrec"), "2/4");
  EXPECT_EQ(fileBytes(folder / "koumei.csv"), line1 + rest);

  // A field of a megabyte goes through the cell and a save whole (a line edit's own limit
  // would cut it at 32767 characters).
  const std::string huge = "\"" + std::string(1'000'000, 'A') + "\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
  writeBytes(folder / "koumei.csv", huge);
  click("Command5");
  click("Command3");
  EXPECT_EQ(fileBytes(folder / "koumei.csv").size(), huge.size());
  EXPECT_EQ(fileBytes(folder / "koumei.csv"), huge);
}

// A school name added after a last record that the file ends inside, as a user types it: on
// the next opening that record still shows the cells it showed and the new one all eight, and a
// file that opened without a word opens without one again.
TEST_F(RecordEditorTest, ANameAddedAfterAShortLastRecordReadsBackAsTyped) {
  const QStringList tokyo{"東", "京", "都", "立", "第", "一", "小", "校"};
  const QStringList osaka{"大", "阪", "府", "", "", "", "", ""};
  const std::string tokyoLine = "\"東\",\"京\",\"都\",\"立\",\"第\",\"一\",\"小\",\"校\"\r\n";
  const std::string osakaLine = "\"大\",\"阪\",\"府\",\"\",\"\",\"\",\"\",\"\"\r\n";
  const struct {
    const char* fixture;
    std::vector<QStringList> records;  // as shown, the last one cut short by the end of the file
    std::string written;               // UTF-8: the file once the typed record follows them
    bool openedInForm;
  } cases[] = {
      {.fixture = "koumei_short_last.csv", .records = {tokyo, osaka}, .written = tokyoLine + osakaLine, .openedInForm = true},
      {.fixture = "koumei_short_last_comma.csv", .records = {tokyo, osaka}, .written = tokyoLine + osakaLine, .openedInForm = true},
      // The quote of the eighth field never closes: its cell shows "校" all the same.
      {.fixture = "koumei_open_quote.csv", .records = {tokyo}, .written = tokyoLine, .openedInForm = false},
  };
  const QStringList typed{"追", "加", "新", "規", "校", "名", "一", "二"};
  const std::string typedLine = "\"追\",\"加\",\"新\",\"規\",\"校\",\"名\",\"一\",\"二\"\r\n";
  // Opens the file and steps with ">" through its records, as they show.
  const auto openAndStep = [this](std::size_t count) {
    messages.clear();
    click("Command5");
    const bool inForm = messages.empty();
    std::vector<QStringList> shown{schoolCells()};
    for (std::size_t r = 1; r < count; ++r) {
      click("ff");
      shown.push_back(schoolCells());
    }
    return std::pair{shown, inForm};
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    fs::copy_file(kData / c.fixture, folder / "koumei.csv", fs::copy_options::overwrite_existing);
    const std::string before = fileBytes(folder / "koumei.csv");
    const auto [shown, inForm] = openAndStep(c.records.size());
    EXPECT_EQ(shown, c.records);
    EXPECT_EQ(inForm, c.openedInForm);
    const std::string count = std::to_string(c.records.size());
    ASSERT_EQ(textOf("lblrec").toStdString(), count + "/" + count);
    answers.push_back(MessageAnswer::Yes);
    click("ff");
    EXPECT_EQ(fileBytes(folder / "koumei.csv"), before) << "stepping without adding changes nothing";
    EXPECT_EQ(textOf("lblrec").toStdString(), std::to_string(c.records.size() + 1) + "/新規");
    for (int n = 1; n <= 8; ++n) type(("Text" + std::to_string(n) + "moji").c_str(), typed[n - 1]);
    click("Command3");
    EXPECT_EQ(fileBytes(folder / "koumei.csv"), plat::encodeCp932(c.written + typedLine));

    std::vector<QStringList> expected = c.records;
    expected.push_back(typed);
    const auto [again, againInForm] = openAndStep(expected.size());
    EXPECT_EQ(again, expected);
    if (c.openedInForm) {
      EXPECT_TRUE(againInForm) << "a file that opened without a word opens without one";
    }
  }
}

// A file whose lines end in a comma (a spreadsheet's empty last column) opens as it reads; after
// one cell of record 1 is changed and saved, every record reads the same cells on the next
// opening as before, the changed cell apart.
TEST_F(RecordEditorTest, ASaveKeepsTheOtherRecordsOfAFileWhoseLinesEndInAComma) {
  fs::copy_file(kData / "koumei_trailing_comma.csv", folder / "koumei.csv", fs::copy_options::overwrite_existing);
  // Every record from the first on, stepped through with ">" (which writes nothing changed).
  const auto allRecords = [this] {
    std::vector<QStringList> records{schoolCells()};
    const int count = textOf("lblrec").section('/', 1).toInt();
    for (int r = 2; r <= count; ++r) {
      click("ff");
      records.push_back(schoolCells());
    }
    return records;
  };
  click("Command5");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.startsWith("koumei.csvの1行目から先は")) << messages[0].text.toStdString();
  std::vector<QStringList> expected = allRecords();
  ASSERT_EQ(expected.size(), 4u);

  click("Command5");
  type("Text5moji", "南");
  click("Command3");
  expected[0][4] = "南";
  click("Command5");
  EXPECT_EQ(allRecords(), expected);
  EXPECT_EQ(textOf("lblrec"), "4/4");
}

// The keyboard puts one character into a cell: more is refused, deleting is always possible,
// and a character typed over a longer field replaces it.
TEST_F(RecordEditorTest, TypingPutsOneCharacterIntoACell) {
  writeBytes(folder / "koumei.csv", "\"\",\"ABC\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
  click("Command5");
  auto* first = control<QLineEdit>("Text1moji");
  auto* second = control<QLineEdit>("Text2moji");
  QTest::keyClicks(first, "XY");
  EXPECT_EQ(first->text(), "X");
  second->setFocus();
  second->end(false);
  QTest::keyClicks(second, "Z");
  EXPECT_EQ(second->text(), "ABC") << "nothing is added to a field longer than one character";
  QTest::keyClick(second, Qt::Key_Backspace);
  EXPECT_EQ(second->text(), "AB");
  second->selectAll();
  QTest::keyClicks(second, "Q");
  EXPECT_EQ(second->text(), "Q");
  click("Command3");
  EXPECT_EQ(fileBytes(folder / "koumei.csv"), "\"X\",\"Q\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
}

// Before a save loses characters the user is asked, naming them; No writes nothing.
TEST_F(RecordEditorTest, ASaveThatWouldLoseCharactersAsksFirst) {
  const std::string before = fileBytes(folder / "koumei.csv");
  click("Command5");
  type("Text1moji", "鷗");
  click("Command3");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(messages[0].icon, plat::ui::MessageIcon::Question);
  EXPECT_NE(messages[0].text.indexOf("「鷗」"), -1) << messages[0].text.toStdString();
  EXPECT_EQ(fileBytes(folder / "koumei.csv"), before);
  answers.push_back(MessageAnswer::Yes);
  click("Command3");
  EXPECT_EQ(fileBytes(folder / "koumei.csv").substr(0, 4), "\"?\",");
}

// Opening says what is wrong: a folder in the file's place, or a file out of its form.
TEST_F(RecordEditorTest, OpeningSaysWhatIsWrongWithTheFile) {
  fs::create_directory(folder / "daimei.csv");
  click("Command11");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "daimei.csvを開けませんでした（ファイルではありません）。");
  writeBytes(folder / "koumei.csv", "\"a\",\"b\r\n\"c\",\"d\"\r\n");
  click("Command5");
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_TRUE(messages[1].text.startsWith("koumei.csvの1行目から先は、1行に1件の校名の形になっていません"))
      << messages[1].text.toStdString();
}

}  // namespace
}  // namespace manuscript
