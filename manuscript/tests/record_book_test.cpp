// The school-name and title records: opening, stepping, adding and saving, checked on the
// bytes of the record files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "manuscript/core/record_book.h"
#include "platform/testing/clean_slate.h"
#include "platform/testing/file_faults.h"
#include "platform/testing/temp_folder.h"
#include "platform/text/cp932.h"

namespace manuscript {
namespace {

namespace fs = std::filesystem;
using plat::testkit::fileBytes;
using plat::testkit::writeBytes;

const fs::path kData = MANUSCRIPT_TEST_DATA;

class RecordBookTest : public plat::testkit::PlatformTest {
 protected:
  fs::path schoolFile() const { return folder_ / kSchoolNameRecords.fileName; }
  fs::path titleFile() const { return folder_ / kTitleRecords.fileName; }
  void useSchoolFixture() { fs::copy_file(kData / "koumei_three.csv", schoolFile()); }
  static bool yes() { return true; }
  static bool no() { return false; }
  // A question that must not be asked.
  static bool unasked() {
    ADD_FAILURE() << "asked whether to add a record";
    return false;
  }

  // The question before a write that would lose characters: recorded, answered by `keep`.
  bool askedToKeep(const std::vector<std::string>& characters) {
    asked.push_back(characters);
    return keep;
  }

  plat::testkit::TempFolder folder_;
  std::vector<std::vector<std::string>> asked;
  bool keep = false;
  AskKeepUnencodable ask = [this](const std::vector<std::string>& c) { return askedToKeep(c); };
  RecordBook schools{kSchoolNameRecords, folder_.path(), ask};
  RecordBook titles{kTitleRecords, folder_.path(), ask};
};

const Record kSakura{"桜", "ヶ", "丘", "小", "学", "校", "", ""};
const Record kMidori{"み", "ど", "り", "小", "学", "校", "", ""};
const Record kAoba{"青", "葉", "台", "小", "学", "校", "　", ""};
const Record kWakaba{"若", "葉", "小", "", "", "", "", ""};

// A record line as the file holds it.
std::string fileLine(const Record& record) {
  std::string line;
  for (size_t f = 0; f < record.size(); ++f) line += (f ? ",\"" : "\"") + record[f] + "\"";
  return plat::encodeCp932(line + "\r\n");
}

TEST_F(RecordBookTest, OpeningShowsTheFirstRecord) {
  EXPECT_EQ(schools.label(), "0/100");
  useSchoolFixture();
  const auto opened = schools.open();
  EXPECT_EQ(opened.message, "");
  EXPECT_TRUE(opened.showRecord);
  EXPECT_EQ(schools.label(), "1/3");
  EXPECT_EQ(schools.shownRecord(), kSakura);
}

TEST_F(RecordBookTest, AMissingFileSaysSoAndNothingCanBeSaved) {
  const auto opened = schools.open();
  EXPECT_EQ(opened.message, "koumei.csvがありません");
  EXPECT_FALSE(opened.showRecord);
  EXPECT_EQ(schools.label(), "0/0");
  EXPECT_EQ(schools.save(kWakaba).message, "校名のデータが開かれていません");
  EXPECT_EQ(schools.previous(kWakaba).message, "校名のデータが開かれていません");
  EXPECT_EQ(schools.next(kWakaba, unasked).message, "校名のデータが開かれていません");
  EXPECT_FALSE(fs::exists(schoolFile())) << "opening and saving never create the file";
  EXPECT_EQ(titles.open().message, "daimei.csvがありません");
  EXPECT_EQ(titles.save(Record(10)).message, "題名のデータが開かれていません");
}

// A folder or a pipe of the file's name is there: the message says what stands in the way.
TEST_F(RecordBookTest, AFileThatIsThereButCannotBeReadSaysWhy) {
  fs::create_directory(schoolFile());
  ASSERT_EQ(::mkfifo(titleFile().c_str(), 0600), 0);
  EXPECT_EQ(schools.open().message, "koumei.csvを開けませんでした（ファイルではありません）。");
  EXPECT_EQ(titles.open().message, "daimei.csvを開けませんでした（ファイルではありません）。");
  EXPECT_EQ(schools.label(), "0/0");
  EXPECT_EQ(schools.save(kWakaba).message, "校名のデータが開かれていません");
}

TEST_F(RecordBookTest, AFailedOpeningLeavesNoRecordOfTheFileBeforeToSave) {
  useSchoolFixture();
  schools.open();
  schools.next(kSakura, unasked);
  schools.next(kMidori, unasked);
  ASSERT_EQ(schools.label(), "3/3");
  fs::remove(schoolFile());
  EXPECT_EQ(schools.open().message, "koumei.csvがありません");
  EXPECT_EQ(schools.label(), "0/0");
  // Saving would otherwise write record 3 as the only record of a new file.
  EXPECT_EQ(schools.save(kWakaba).message, "校名のデータが開かれていません");
  EXPECT_FALSE(fs::exists(schoolFile()));
}

TEST_F(RecordBookTest, NextOnTheLastRecordAddsANewOneThatSavingCounts) {
  useSchoolFixture();
  const std::string before = fileBytes(schoolFile());
  schools.open();
  EXPECT_TRUE(schools.next(kSakura, unasked).showRecord);
  EXPECT_EQ(schools.label(), "2/3");
  EXPECT_EQ(schools.shownRecord(), kMidori);
  const auto third = schools.next(kMidori, unasked);
  EXPECT_TRUE(third.focusFirstCell);
  EXPECT_EQ(schools.label(), "3/3");
  // Every step rewrites the file; unchanged records give the same bytes.
  EXPECT_EQ(fileBytes(schoolFile()), before);

  const auto added = schools.next(kAoba, yes);
  EXPECT_TRUE(added.showRecord);
  EXPECT_TRUE(added.focusFirstCell);
  EXPECT_EQ(schools.label(), "4/新規");
  EXPECT_EQ(schools.shownRecord(), Record(8));
  EXPECT_EQ(fileBytes(schoolFile()), before) << "a new record is not written before it is saved";

  EXPECT_EQ(schools.save(kWakaba).message, "");
  EXPECT_EQ(schools.label(), "4/4");
  EXPECT_EQ(fileBytes(schoolFile()), before + fileLine(kWakaba));
}

TEST_F(RecordBookTest, NextAnsweredNoStoresTheShownRecordAndStays) {
  useSchoolFixture();
  schools.open();
  schools.next(kSakura, unasked);
  schools.next(kMidori, unasked);
  const auto declined = schools.next(kWakaba, no);
  EXPECT_FALSE(declined.showRecord);
  EXPECT_FALSE(declined.focusFirstCell);
  EXPECT_EQ(schools.label(), "3/3");
  EXPECT_EQ(fileBytes(schoolFile()), fileLine(kSakura) + fileLine(kMidori) + fileLine(kWakaba));
}

TEST_F(RecordBookTest, PreviousStoresTheShownRecordAndShowsTheOneBefore) {
  useSchoolFixture();
  schools.open();
  schools.next(kSakura, unasked);
  const auto back = schools.previous(kWakaba);
  EXPECT_TRUE(back.showRecord);
  EXPECT_EQ(schools.label(), "1/3");
  EXPECT_EQ(schools.shownRecord(), kSakura);
  EXPECT_EQ(fileBytes(schoolFile()), fileLine(kSakura) + fileLine(kWakaba) + fileLine(kAoba));
}

TEST_F(RecordBookTest, PreviousOnTheFirstAndNextOnTheHundredthDoNothing) {
  // A hand-written file: any rewrite would change its bytes.
  std::string hundred;
  for (int r = 1; r <= 100; ++r) hundred += "a" + std::to_string(r) + ",b,c,d,e,f,g,h\r\n";
  writeBytes(schoolFile(), hundred);
  schools.open();
  const auto first = schools.previous(kWakaba);
  EXPECT_FALSE(first.showRecord);
  EXPECT_EQ(first.message, "");
  EXPECT_EQ(fileBytes(schoolFile()), hundred);
  EXPECT_EQ(schools.label(), "1/100");

  for (int r = 1; r < 100; ++r) schools.next(schools.shownRecord(), unasked);
  ASSERT_EQ(schools.label(), "100/100");
  EXPECT_EQ(schools.shownRecord()[0], "a100");
  writeBytes(schoolFile(), "unchanged");
  const auto last = schools.next(kWakaba, unasked);
  EXPECT_FALSE(last.showRecord);
  EXPECT_EQ(fileBytes(schoolFile()), "unchanged");
  EXPECT_EQ(schools.label(), "100/100");
}

TEST_F(RecordBookTest, AShortLastRecordTakesNoFieldsOfTheFileReadBefore) {
  useSchoolFixture();
  schools.open();
  writeBytes(schoolFile(), plat::encodeCp932("\"甲\",\"乙\"\r\n"));
  schools.open();
  EXPECT_EQ(schools.label(), "1/1");
  EXPECT_EQ(schools.shownRecord(), (Record{"甲", "乙", "", "", "", "", "", ""}));
}

TEST_F(RecordBookTest, LinesOfUnevenLengthAreReadAsOneStreamOfFields) {
  fs::copy_file(kData / "daimei_uneven.csv", titleFile());
  titles.open();
  EXPECT_EQ(titles.label(), "1/3");
  EXPECT_EQ(titles.shownRecord(), (Record{"春", "の", "作", "文", "", "", "", "", "", ""}));
  titles.next(titles.shownRecord(), unasked);
  EXPECT_EQ(titles.shownRecord(), (Record{"夏", "休", "み", "の", "思", "い", "出", "", "", ""}));
  titles.next(titles.shownRecord(), unasked);
  EXPECT_EQ(titles.shownRecord(), (Record{"秋", "の", "空", "", "", "", "", "", "", ""}));
  // Steps that change nothing leave the file as it was; a record changed takes the
  // one-record-a-line form, and the records after it stay where they were.
  const std::string before = fileBytes(kData / "daimei_uneven.csv");
  EXPECT_EQ(fileBytes(titleFile()), before);
  titles.previous(titles.shownRecord());
  titles.save({"夏", "祭", "り", "", "", "", "", "", "", ""});
  RecordBook again(kTitleRecords, folder_.path(), ask);
  again.open();
  EXPECT_EQ(again.label(), "1/3");
  again.next(again.shownRecord(), unasked);
  EXPECT_EQ(again.shownRecord(), (Record{"夏", "祭", "り", "", "", "", "", "", "", ""}));
  again.next(again.shownRecord(), unasked);
  EXPECT_EQ(again.shownRecord(), (Record{"秋", "の", "空", "", "", "", "", "", "", ""}));
}

// A record saved anew ends as the one it replaces did, so that every record after it reads the
// same cells as before, whatever the file's shape: lines that end in a comma (a spreadsheet's
// empty last column) start each record after the first with the empty field at a line end, and
// a last comma leaves a record of empty fields after it.
TEST_F(RecordBookTest, RecordsNotEditedReadTheSameCellsAfterASaveWhateverTheFilesShape) {
  const std::string spreadsheet = fileBytes(kData / "koumei_trailing_comma.csv");
  const std::string oneLine = "\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"g\",\"h\",\r\n";
  const struct {
    const char* name;
    std::string bytes;
    int edited;  // the record whose cell 5 is changed
  } cases[] = {
      {.name = "lines ending in a comma, the first record", .bytes = spreadsheet, .edited = 1},
      {.name = "lines ending in a comma, a record that starts at a line end", .bytes = spreadsheet, .edited = 2},
      {.name = "lines ending in a comma, the last record", .bytes = spreadsheet, .edited = 4},
      {.name = "one line ending in a comma: a record of empty fields follows", .bytes = oneLine, .edited = 1},
      {.name = "blanks after the last comma", .bytes = "\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"g\",\"h\",  \r\n", .edited = 1},
      {.name = "a line of more fields than a record",
       .bytes = "\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"g\",\"h\",\"i\",,\r\n\r\n\"k\"\r\n",
       .edited = 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(schoolFile(), c.bytes);
    const RecordFileText before = parseRecordFile(c.bytes, 8, RecordBook::kMaxRecords);
    schools.open();
    for (int r = 1; r < c.edited; ++r) schools.next(schools.shownRecord(), unasked);
    Record edited = schools.shownRecord();
    edited[4] = "Ｘ";
    ASSERT_EQ(schools.save(edited).message, "");

    const RecordFileText after = parseRecordFile(fileBytes(schoolFile()), 8, RecordBook::kMaxRecords);
    ASSERT_EQ(after.records.size(), before.records.size());
    for (size_t r = 0; r < before.records.size(); ++r) {
      const bool isEdited = static_cast<int>(r) + 1 == c.edited;
      EXPECT_EQ(after.records[r].fields, isEdited ? edited : before.records[r].fields) << "record " << r + 1;
    }
  }
  // Only the edited record's bytes change: the spreadsheet's shape stays.
  writeBytes(schoolFile(), spreadsheet);
  schools.open();
  schools.save({"東", "京", "都", "立", "南", "一", "小", "校"});
  EXPECT_EQ(fileBytes(schoolFile()), plat::encodeCp932("\"東\",\"京\",\"都\",\"立\",\"南\",\"一\",\"小\",\"校\",") +
                                         spreadsheet.substr(spreadsheet.find('\r')));
}

TEST_F(RecordBookTest, AnEmptyFileOpensAndItsFirstSaveWritesRecordOne) {
  writeBytes(titleFile(), "");
  titles.open();
  EXPECT_EQ(titles.label(), "1/0");
  EXPECT_EQ(titles.shownRecord(), Record(10));
  const Record typed{"\"", "題", "", "", "", "", "", "", "", "　"};
  EXPECT_EQ(titles.save(typed).message, "");
  EXPECT_EQ(titles.label(), "1/1");
  // The typed quote is doubled: the file still reads as ten fields.
  EXPECT_EQ(fileBytes(titleFile()), "\"\"\"\",\"\x91\xe8\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\x81\x40\"\r\n");
  RecordBook again(kTitleRecords, folder_.path(), ask);
  again.open();
  EXPECT_EQ(again.label(), "1/1");
  EXPECT_EQ(again.shownRecord(), typed);
}

TEST_F(RecordBookTest, AFailedWriteSaysSoAndDoesNotMove) {
  useSchoolFixture();
  schools.open();
  fs::remove(schoolFile());
  fs::create_directory(schoolFile());  // the file cannot be written now
  const std::string failed = "koumei.csvに書き込めませんでした（ファイルではありません）。校名は保存されていません。";
  EXPECT_EQ(schools.save(kWakaba).message, failed);
  const auto next = schools.next(kWakaba, unasked);
  EXPECT_EQ(next.message, failed);
  EXPECT_FALSE(next.showRecord);
  EXPECT_EQ(schools.label(), "1/3");
  EXPECT_EQ(schools.shownRecord(), kWakaba) << "what was typed stays in the record";

  // A full disk is named as the cause; the file stays as it was.
  fs::remove(schoolFile());
  useSchoolFixture();
  const std::string before = fileBytes(schoolFile());
  plat::testkit::failFileStep(plat::FileStep::Write, ENOSPC, kSchoolNameRecords.fileName);
  EXPECT_EQ(schools.save(kWakaba).message,
            "koumei.csvに書き込めませんでした（ディスクがいっぱいです）。校名は保存されていません。");
  EXPECT_EQ(fileBytes(schoolFile()), before);
}

// A file far beyond any record file is refused before it is read: no record is open, so
// nothing can be written over it.
TEST_F(RecordBookTest, AFileFarBeyondAnyRecordFileIsRefusedAndNothingChanges) {
  useSchoolFixture();
  schools.open();
  const std::string huge(kMaxRecordFileBytes + 1, 'a');  // one line without an end
  writeBytes(schoolFile(), huge);
  const auto opened = schools.open();
  EXPECT_EQ(opened.message, "koumei.csvは大きすぎるため、開きませんでした（1MBまで）。校名のファイルか確かめてください。");
  EXPECT_FALSE(opened.showRecord);
  EXPECT_EQ(schools.label(), "0/0");
  EXPECT_EQ(schools.save(kWakaba).message, "校名のデータが開かれていません");
  EXPECT_EQ(fileBytes(schoolFile()), huge);

  writeBytes(schoolFile(), std::string(kMaxRecordFileBytes, 'a'));
  EXPECT_TRUE(schools.open().showRecord) << "a file of the limit opens";
  EXPECT_EQ(schools.label(), "1/1");
}

// A save never leaves a file that the next opening would refuse: past the limit nothing is
// written and the message says so; a file that ends at the limit is written and opens.
TEST_F(RecordBookTest, ASaveThatWouldPassTheOpeningLimitWritesNothing) {
  const Record added{"追", "", "", "", "", "", "", ""};
  const std::size_t addedBytes = fileLine(added).size();
  const auto fileOfSize = [](std::size_t bytes) {
    const std::string emptyFields = ",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
    return "\"" + std::string(bytes - 2 - emptyFields.size(), 'a') + "\"" + emptyFields;  // one record, one long field
  };
  const struct {
    std::size_t fileBytes;
    bool saved;
  } cases[] = {{.fileBytes = 1'048'566, .saved = false},
               {.fileBytes = kMaxRecordFileBytes - addedBytes + 1, .saved = false},
               {.fileBytes = kMaxRecordFileBytes - addedBytes, .saved = true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fileBytes);
    const std::string before = fileOfSize(c.fileBytes);
    ASSERT_EQ(before.size(), c.fileBytes);
    writeBytes(schoolFile(), before);
    RecordBook book(kSchoolNameRecords, folder_.path(), ask);
    ASSERT_EQ(book.open().message, "");
    ASSERT_EQ(book.label(), "1/1");
    ASSERT_TRUE(book.next(book.shownRecord(), yes).showRecord) << "an unchanged record is written as it was";
    const std::string message = book.save(added).message;
    RecordBook again(kSchoolNameRecords, folder_.path(), ask);
    if (c.saved) {
      EXPECT_EQ(message, "");
      EXPECT_TRUE(fileBytes(schoolFile()) == before + fileLine(added));  // a megabyte is not printed
      EXPECT_EQ(again.open().message, "");
      EXPECT_EQ(again.label(), "1/2");
    } else {
      EXPECT_EQ(message, "koumei.csvが1MBを超えて開けなくなるため、保存しませんでした（1MBまで）。校名は保存されていません。");
      EXPECT_TRUE(fileBytes(schoolFile()) == before) << "nothing is written";
      EXPECT_FALSE(book.next(added, unasked).showRecord) << "a step that cannot write does not move";
      EXPECT_EQ(again.open().message, "");
      EXPECT_EQ(again.label(), "1/1");
    }
  }
}

// A short last record that is edited is written whole on its own line, whatever ended it.
TEST_F(RecordBookTest, AnEditedShortLastRecordStandsOnALineOfItsOwn) {
  const std::string first = "\"東\",\"京\",\"都\",\"立\",\"第\",\"一\",\"小\",\"校\"\r\n";
  for (const std::string last : {"\"大\",\"阪\",\"府\",", "\"大\",\"阪\",\"府"}) {
    SCOPED_TRACE(last);
    writeBytes(schoolFile(), plat::encodeCp932(first + last));
    RecordBook book(kSchoolNameRecords, folder_.path(), ask);
    book.open();
    book.next(book.shownRecord(), unasked);
    ASSERT_EQ(book.save(kWakaba).message, "");
    EXPECT_EQ(fileBytes(schoolFile()), plat::encodeCp932(first) + fileLine(kWakaba));
  }
}

// Past record 100 the file is kept as bytes: what is no CP932 text there stays as it was read.
TEST_F(RecordBookTest, TheRecordsPastTheHundredthAreKeptByteForByte) {
  std::string first100;
  for (int r = 1; r <= 100; ++r) first100 += fileLine({"第", std::to_string(r), "", "", "", "", "", ""});
  const std::string tail = "\"\x85\x40\",\"\xff\",\"\x81\",\"\",\"\",\"\",\"\",\"\"\r\n\x80\x81\x82\r\n";
  writeBytes(schoolFile(), first100 + tail);
  schools.open();
  ASSERT_EQ(schools.label(), "1/100");
  ASSERT_EQ(schools.save(kWakaba).message, "");
  EXPECT_EQ(fileBytes(schoolFile()), fileLine(kWakaba) + first100.substr(fileLine({"第", "1", "", "", "", "", "", ""}).size()) + tail);
}

// The file's last line kept as it was read has no line end: a record added after it starts a
// line of its own.
TEST_F(RecordBookTest, ARecordAddedAfterALastLineWithoutAnEndStartsALineOfItsOwn) {
  const std::string last = "\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"g\",\"h\"";
  writeBytes(schoolFile(), last);
  schools.open();
  schools.next(schools.shownRecord(), yes);
  ASSERT_EQ(schools.save(kWakaba).message, "");
  EXPECT_EQ(fileBytes(schoolFile()), last + "\r\n" + fileLine(kWakaba));
  RecordBook again(kSchoolNameRecords, folder_.path(), ask);
  again.open();
  EXPECT_EQ(again.label(), "1/2");
}

// The file ends inside its last record: a record added after it must not take the fields that
// record lacks. Once a record follows it, the short record is written whole with its missing
// fields empty and reads back as the cells it showed; the records before it keep their bytes,
// and stepping without adding changes nothing.
TEST_F(RecordBookTest, ARecordAddedAfterAShortLastRecordLeavesItAsItShowed) {
  const std::string school = "\"東\",\"京\",\"都\",\"立\",\"第\",\"一\",\"小\",\"校\"";
  const std::string title = "\"春\",\"の\",\"遠\",\"足\",\"\",\"\",\"\",\"\",\"\",\"\"";
  const std::string noEnd = "\"大\",\"阪\",\"府\"";
  const Record osaka{"大", "阪", "府", "", "", "", "", ""};
  const std::string osakaWhole = "\"大\",\"阪\",\"府\",\"\",\"\",\"\",\"\",\"\"\r\n";
  const auto fixture = [](const char* name) { return plat::decodeCp932(fileBytes(kData / name)); };
  // Opens the book and steps with ">" to its last record (which writes nothing changed).
  const auto stepThroughAll = [](RecordBook& book, std::string* openingMessage = nullptr) {
    const std::string message = book.open().message;
    if (openingMessage) *openingMessage = message;
    std::vector<Record> shown{book.shownRecord()};
    while (book.index() < book.count()) {
      book.next(book.shownRecord(), unasked);
      shown.push_back(book.shownRecord());
    }
    return shown;
  };
  const struct {
    const char* name;
    const RecordKind* kind;
    std::string file;          // UTF-8
    std::string shortRecord;   // the end of the file: the short record as it stands
    Record shortCells;         // what it shows
    std::string written;       // what it becomes once a record follows it
  } cases[] = {
      {.name = "school names, CR LF",
       .kind = &kSchoolNameRecords,
       .file = school + "\r\n" + noEnd + "\r\n",
       .shortRecord = noEnd + "\r\n",
       .shortCells = osaka,
       .written = osakaWhole},
      {.name = "school names, a last line without an end",
       .kind = &kSchoolNameRecords,
       .file = school + "\r\n" + noEnd,
       .shortRecord = noEnd,
       .shortCells = osaka,
       .written = osakaWhole},
      {.name = "school names, LF alone",
       .kind = &kSchoolNameRecords,
       .file = school + "\n" + noEnd + "\n",
       .shortRecord = noEnd + "\n",
       .shortCells = osaka,
       .written = osakaWhole},
      {.name = "school names, lines ending in a comma: the shift leaves the last record short",
       .kind = &kSchoolNameRecords,
       .file = fixture("koumei_trailing_comma.csv"),
       .shortRecord = "\"小\",\"校\",\r\n",
       .shortCells = {"小", "校", "", "", "", "", "", ""},
       .written = "\"小\",\"校\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"},
      {.name = "school names, one line ending in a comma: a record of empty fields",
       .kind = &kSchoolNameRecords,
       .file = school + ",\r\n",
       .shortRecord = "\r\n",
       .shortCells = Record(8),
       .written = "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"},
      // The last field is followed by a comma at the end of the file: no record follows it there,
      // so the record written whole stands on its own line.
      {.name = "school names, lines ending in a comma, the last without an end",
       .kind = &kSchoolNameRecords,
       .file = school + ",\r\n\"大\",\"阪\",\"府\",\"立\",\"高\",\"等\",\"学\",\"校\",",
       .shortRecord = "\"校\",",
       .shortCells = {"校", "", "", "", "", "", "", ""},
       .written = "\"校\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"},
      {.name = "school names, a short last record ending in a comma",
       .kind = &kSchoolNameRecords,
       .file = school + "\r\n" + noEnd + ",",
       .shortRecord = noEnd + ",",
       .shortCells = osaka,
       .written = osakaWhole},
      // The quote of the last field never closes: the field runs to the end of the file.
      {.name = "school names, the last quote left open",
       .kind = &kSchoolNameRecords,
       .file = school.substr(0, school.size() - 1),
       .shortRecord = school.substr(0, school.size() - 1),
       .shortCells = {"東", "京", "都", "立", "第", "一", "小", "校"},
       .written = school + "\r\n"},
      {.name = "school names, a comma inside the quote left open",
       .kind = &kSchoolNameRecords,
       .file = school.substr(0, school.size() - 1) + ",",
       .shortRecord = school.substr(0, school.size() - 1) + ",",
       .shortCells = {"東", "京", "都", "立", "第", "一", "小", "校,"},
       .written = school.substr(0, school.size() - 1) + ",\"\r\n"},
      {.name = "titles, CR LF",
       .kind = &kTitleRecords,
       .file = title + "\r\n\"秋\",\"の\",\"空\"\r\n",
       .shortRecord = "\"秋\",\"の\",\"空\"\r\n",
       .shortCells = {"秋", "の", "空", "", "", "", "", "", "", ""},
       .written = "\"秋\",\"の\",\"空\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"},
      {.name = "titles, lines of uneven length and a blank line before the last",
       .kind = &kTitleRecords,
       .file = fixture("daimei_uneven.csv"),
       .shortRecord = "\r\n秋 , \"の\" ,\"空\"\r\n",
       .shortCells = {"秋", "の", "空", "", "", "", "", "", "", ""},
       .written = "\"秋\",\"の\",\"空\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"},
      {.name = "titles, lines ending in a comma",
       .kind = &kTitleRecords,
       .file = title + ",\r\n\"夏\",\"休\",\"み\",\"の\",\"自\",\"由\",\"研\",\"究\",\"記\",\"録\",\r\n",
       .shortRecord = "\"録\",\r\n",
       .shortCells = {"録", "", "", "", "", "", "", "", "", ""},
       .written = "\"録\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"},
  };
  const Record typedTen{"追", "加", "新", "規", "校", "名", "一", "二", "三", "四"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.file.ends_with(c.shortRecord));
    const fs::path path = folder_ / c.kind->fileName;
    const std::string original = plat::encodeCp932(c.file);
    writeBytes(path, original);
    const Record typed(typedTen.begin(), typedTen.begin() + c.kind->fieldCount);

    RecordBook book(*c.kind, folder_.path(), ask);
    std::string openedWith;
    std::vector<Record> shown = stepThroughAll(book, &openedWith);
    ASSERT_EQ(shown.back(), c.shortCells);
    book.next(book.shownRecord(), no);
    EXPECT_EQ(fileBytes(path), original) << "stepping without adding changes nothing";
    ASSERT_TRUE(book.next(book.shownRecord(), yes).showRecord);
    ASSERT_EQ(book.save(typed).message, "");

    const std::string kept = c.file.substr(0, c.file.size() - c.shortRecord.size());
    EXPECT_EQ(fileBytes(path), plat::encodeCp932(kept + c.written) + fileLine(typed));
    RecordBook again(*c.kind, folder_.path(), ask);
    shown.push_back(typed);
    std::string reopenedWith;
    EXPECT_EQ(stepThroughAll(again, &reopenedWith), shown);
    if (openedWith.empty()) {
      EXPECT_EQ(reopenedWith, "") << "a file in its form stays in it";
    }
    fs::remove(path);
  }
}

// A file that is not one record a line is said to be so on opening; whatever the user does not
// change stays as the file had it, the merged lines included.
TEST_F(RecordBookTest, AFileOutOfFormIsSaidToBeSoAndKeptWhereNotEdited) {
  const std::string merged = "\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"g\",\"h\"\r\n"
                             "\"i\",\"j\",\"k\",\"l\",\"m\",\"n\",\"o\",\"p\r\n"
                             "\"q\",\"r\",\"s\",\"t\",\"u\",\"v\",\"w\",\"x\"\r\n";
  writeBytes(schoolFile(), merged);
  const auto opened = schools.open();
  EXPECT_EQ(opened.message,
            "koumei.csvの2行目から先は、1行に1件の校名の形になっていません（閉じていない「\"」、1行の項目の数の違い、"
            "文字でないデータなど）。読み取れたとおりに開きます。変えなかった校名は、保存してもファイルのまま残します。");
  EXPECT_TRUE(opened.showRecord);
  EXPECT_EQ(schools.label(), "1/3") << "the open quote took in the line after it";
  schools.next(schools.shownRecord(), unasked);
  schools.next(schools.shownRecord(), unasked);
  EXPECT_EQ(fileBytes(schoolFile()), merged) << "nothing edited, nothing changed";

  schools.previous(schools.shownRecord());
  schools.previous(schools.shownRecord());
  schools.save(kWakaba);
  EXPECT_EQ(fileBytes(schoolFile()), fileLine(kWakaba) + merged.substr(merged.find("\"i\"")));
  EXPECT_TRUE(asked.empty());
}

// Characters the file cannot hold are named before anything is written; No writes nothing and
// stays, Yes writes them as "?".
TEST_F(RecordBookTest, CharactersTheFileCannotHoldAreAskedAboutFirst) {
  useSchoolFixture();
  const std::string before = fileBytes(schoolFile());
  schools.open();
  const Record typed{"森", "鷗", "外", "😀", "髙", "鷗", "", ""};
  const auto declined = schools.next(typed, unasked);
  EXPECT_EQ(declined.message, "");
  EXPECT_FALSE(declined.showRecord);
  EXPECT_EQ(asked, (std::vector<std::vector<std::string>>{{"鷗", "😀"}}));
  EXPECT_EQ(schools.label(), "1/3");
  EXPECT_EQ(fileBytes(schoolFile()), before);

  keep = true;
  EXPECT_TRUE(schools.next(typed, unasked).showRecord);
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(schools.label(), "2/3");
  EXPECT_EQ(fileBytes(schoolFile()).substr(0, fileLine(typed).size()), fileLine({"森", "?", "外", "?", "髙", "?", "", ""}));
  schools.previous(schools.shownRecord());
  EXPECT_EQ(schools.shownRecord(), (Record{"森", "?", "外", "?", "髙", "?", "", ""})) << "the record is what the file holds";
  EXPECT_EQ(asked.size(), 2u) << "a record the file holds asks nothing";
}

TEST_F(RecordBookTest, MoreThanAHundredRecordsOpenTheirFirstHundredAndKeepTheRest) {
  std::string first100, rest;
  for (int r = 1; r <= 100; ++r) first100 += fileLine({"第", std::to_string(r), "", "", "", "", "", ""});
  for (int r = 101; r <= 120; ++r) rest += "\"残\"," + std::to_string(r) + ",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
  writeBytes(schoolFile(), first100 + plat::encodeCp932(rest));
  const auto opened = schools.open();
  EXPECT_EQ(opened.message,
            "koumei.csvには100件を超える校名があります。最初の100件を開きます。101件目からは、保存しても変えずに残します。");
  EXPECT_TRUE(opened.showRecord);
  EXPECT_EQ(schools.label(), "1/100");

  EXPECT_EQ(schools.save(kWakaba).message, "");
  EXPECT_EQ(fileBytes(schoolFile()), fileLine(kWakaba) + first100.substr(fileLine({"第", "1", "", "", "", "", "", ""}).size()) +
                                         plat::encodeCp932(rest));
}

}  // namespace
}  // namespace manuscript
