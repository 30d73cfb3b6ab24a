#pragma once
// The school-name and title records of the centre column: up to 100 records in a file beside
// the program, stepped through one at a time. The book holds the records, the number of the
// one shown and the record label; the window moves text between its cells and the book.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/file_result.h"

#include "manuscript/core/record_file.h"

namespace manuscript {

struct RecordKind {
  const char* fileName;
  const char* recordWord;  // what a record holds: "校名", "題名"
  int fieldCount;          // one per cell
  const char* missingMessage;
  const char* notOpenMessage;
  const char* addNewQuestion;
  const char* tooManyMessage;
};

inline constexpr RecordKind kSchoolNameRecords{
    .fileName = "koumei.csv",
    .recordWord = "校名",
    .fieldCount = 8,
    .missingMessage = "koumei.csvがありません",
    .notOpenMessage = "校名のデータが開かれていません",
    .addNewQuestion = "新規に校名を追加登録しますか？",
    .tooManyMessage = "koumei.csvには100件を超える校名があります。最初の100件を開きます。"
                      "101件目からは、保存しても変えずに残します。",
};

inline constexpr RecordKind kTitleRecords{
    .fileName = "daimei.csv",
    .recordWord = "題名",
    .fieldCount = 10,
    .missingMessage = "daimei.csvがありません",
    .notOpenMessage = "題名のデータが開かれていません",
    .addNewQuestion = "新規に題名を追加登録しますか？",
    .tooManyMessage = "daimei.csvには100件を超える題名があります。最初の100件を開きます。"
                      "101件目からは、保存しても変えずに残します。",
};

// "koumei.csvを開けませんでした（ファイルではありません）。": a file that is there but cannot be read.
std::string openFailedMessage(const RecordKind& kind, const plat::FileResult& why);
// "koumei.csvに書き込めませんでした（ディスクがいっぱいです）。校名は保存されていません。"
std::string writeFailedMessage(const RecordKind& kind, const plat::FileResult& why);
// Said when a file larger than kMaxRecordFileBytes is opened: it is not read.
std::string tooLargeMessage(const RecordKind& kind);
// Said when a save would make the file larger than kMaxRecordFileBytes: nothing is written.
std::string tooLargeToSaveMessage(const RecordKind& kind);
// Said on opening a file that is not one record a line in the file's form, from `line` on.
std::string irregularFileMessage(const RecordKind& kind, int line);

// Asked before a write when the cells hold characters that the file (CP932) cannot hold, each
// named once: true writes them as "?", false writes nothing.
using AskKeepUnencodable = std::function<bool(const std::vector<std::string>& characters)>;

// The largest record file that is opened. A full file of 100 records is about 5 KB; a field
// longer than its cell is kept whole (a megabyte of it still opens), but a file of many
// megabytes is no record file and is refused before it is read, shown or written back.
inline constexpr std::size_t kMaxRecordFileBytes = 1024 * 1024;

class RecordBook {
 public:
  static constexpr int kMaxRecords = 100;

  // The records of `kind` in the file of that name in `folder`; `askKeep` is asked before a
  // write that would lose characters.
  RecordBook(const RecordKind& kind, std::filesystem::path folder, AskKeepUnencodable askKeep);

  // What an action leaves for the window to do.
  struct Outcome {
    std::string message;         // to show with an OK button; empty: none
    bool showRecord = false;     // the cells take shownRecord()
    bool focusFirstCell = false;
  };

  // Reads the file anew: its first record is shown. A missing, unreadable or too large file
  // leaves no record open. A file that is not in its form is opened as it reads, and the
  // message says so.
  Outcome open();
  // Stores the cells as the shown record and writes the file. Every record that was not
  // changed since the opening is written with the bytes it was read from, and whatever
  // follows record 100 byte for byte, so that nothing the user did not edit changes. The one
  // exception is a last record that the file ended inside, once a record is added after it:
  // it is written whole on a line of its own, its missing fields empty and an open quote
  // closed, so that each reads back as it was shown. A file larger than an opening takes is
  // not written, and the message says so.
  Outcome save(const Record& cells);
  // Stores and writes as save does, then shows the record before (nothing on the first).
  Outcome previous(const Record& cells);
  // Stores and writes as save does, then shows the record after; on the last record
  // `addNew` is asked whether to start a new one (nothing on record 100).
  Outcome next(const Record& cells, const std::function<bool()>& addNew);

  // The cells of the shown record (empty cells for a new one).
  Record shownRecord() const;
  // "3/12", "13/新規"; "0/100" until the first opening.
  const std::string& label() const { return label_; }
  int index() const { return index_; }
  int count() const { return count_; }
  const RecordKind& kind() const { return kind_; }

 private:
  struct Stored {
    bool written = false;
    std::string message;  // why not; empty when the user chose not to write
  };
  void adoptShownRecord();
  // The file's bytes as a save writes them.
  std::string wholeFile() const;
  // Stores the cells and writes the file.
  Stored storeAndWrite(const Record& cells);
  void setLabel();

  const RecordKind& kind_;
  std::filesystem::path file_;
  AskKeepUnencodable askKeep_;
  std::vector<Record> records_;  // records 1 … kMaxRecords
  std::vector<ReadRecord> read_; // the records as the last opening read them, with their bytes
  int index_ = 0;                // the shown record; 0 while none is open
  int count_ = 0;
  std::string rest_;             // the bytes after the records read, kept as they were read
  std::string label_ = "0/100";
};

}  // namespace manuscript
