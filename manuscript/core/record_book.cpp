#include "manuscript/core/record_book.h"

#include "platform/files/atomic_write.h"
#include "platform/text/cp932.h"
#include "platform/text/text_file.h"

namespace manuscript {
namespace {

std::string joined(const Record& cells) {
  std::string text;
  for (const std::string& cell : cells) text += cell;
  return text;
}

// What the file will hold of a cell: a character CP932 lacks reads back as "?".
Record asWritten(Record cells) {
  for (std::string& cell : cells)
    if (!plat::isCp932Encodable(cell)) cell = plat::decodeCp932(plat::encodeCp932(cell));
  return cells;
}

// Whether a record may follow the bytes without running into their last field.
bool endsAtASeparator(const std::string& bytes) {
  return bytes.empty() || bytes.back() == '\n' || bytes.back() == '\r' || bytes.back() == ',';
}

}  // namespace

std::string openFailedMessage(const RecordKind& kind, const plat::FileResult& why) {
  return std::string(kind.fileName) + "を開けませんでした（" + why.reason() + "）。";
}

std::string writeFailedMessage(const RecordKind& kind, const plat::FileResult& why) {
  return std::string(kind.fileName) + "に書き込めませんでした（" + why.reason() + "）。" + kind.recordWord +
         "は保存されていません。";
}

std::string tooLargeMessage(const RecordKind& kind) {
  static_assert(kMaxRecordFileBytes == 1024 * 1024, "the message names the limit");
  return std::string(kind.fileName) + "は大きすぎるため、開きませんでした（1MBまで）。" + kind.recordWord +
         "のファイルか確かめてください。";
}

std::string tooLargeToSaveMessage(const RecordKind& kind) {
  static_assert(kMaxRecordFileBytes == 1024 * 1024, "the message names the limit");
  return std::string(kind.fileName) + "が1MBを超えて開けなくなるため、保存しませんでした（1MBまで）。" + kind.recordWord +
         "は保存されていません。";
}

std::string irregularFileMessage(const RecordKind& kind, int line) {
  const std::string word = kind.recordWord;
  return std::string(kind.fileName) + "の" + std::to_string(line) + "行目から先は、1行に1件の" + word +
         "の形になっていません（閉じていない「\"」、1行の項目の数の違い、文字でないデータなど）。読み取れたとおりに開きます。"
         "変えなかった" + word + "は、保存してもファイルのまま残します。";
}

RecordBook::RecordBook(const RecordKind& kind, std::filesystem::path folder, AskKeepUnencodable askKeep)
    : kind_(kind),
      file_(std::move(folder) / kind.fileName),
      askKeep_(std::move(askKeep)),
      records_(kMaxRecords, Record(static_cast<size_t>(kind.fieldCount))) {}

RecordBook::Outcome RecordBook::open() {
  count_ = 0;
  plat::FileHead file = plat::readFileHead(file_, {.bytes = kMaxRecordFileBytes});
  if (!file || file.cut) {
    // No record is open: a later save cannot write a record of the file read before.
    index_ = 0;
    setLabel();
    if (file.cut) return {.message = tooLargeMessage(kind_)};
    const bool missing = file.problem.problem == plat::FileProblem::Missing;
    return {.message = missing ? kind_.missingMessage : openFailedMessage(kind_, file.problem)};
  }
  // A fresh table: no field of a file read before shows through a short record.
  records_.assign(kMaxRecords, Record(static_cast<size_t>(kind_.fieldCount)));
  RecordFileText text = parseRecordFile(file.bytes, kind_.fieldCount, kMaxRecords);
  for (size_t r = 0; r < text.records.size(); ++r) records_[r] = text.records[r].fields;
  count_ = static_cast<int>(text.records.size());
  read_ = std::move(text.records);
  rest_ = std::move(text.rest);
  index_ = 1;
  setLabel();
  std::string message;
  if (text.firstIrregularLine > 0) message = irregularFileMessage(kind_, text.firstIrregularLine);
  if (text.moreRecords) message += (message.empty() ? "" : "\n") + std::string(kind_.tooManyMessage);
  return {.message = message, .showRecord = true};
}

RecordBook::Outcome RecordBook::save(const Record& cells) { return {.message = storeAndWrite(cells).message}; }

RecordBook::Outcome RecordBook::previous(const Record& cells) {
  if (index_ == 1) return {};
  if (const Stored stored = storeAndWrite(cells); !stored.written) return {.message = stored.message};
  --index_;
  setLabel();
  return {.showRecord = true};
}

RecordBook::Outcome RecordBook::next(const Record& cells, const std::function<bool()>& addNew) {
  if (index_ == kMaxRecords) return {};
  if (const Stored stored = storeAndWrite(cells); !stored.written) return {.message = stored.message};
  if (index_ == count_) {
    if (!addNew()) return {};
    index_ = count_ + 1;
    label_ = std::to_string(index_) + "/新規";
  } else {
    ++index_;
    setLabel();
  }
  return {.showRecord = true, .focusFirstCell = true};
}

Record RecordBook::shownRecord() const {
  // A record that is not counted yet is a new one: its cells start empty.
  if (index_ < 1 || index_ > count_) return Record(static_cast<size_t>(kind_.fieldCount));
  return records_[static_cast<size_t>(index_ - 1)];
}

void RecordBook::adoptShownRecord() {
  if (count_ >= index_) return;
  ++count_;
  setLabel();
}

std::string RecordBook::wholeFile() const {
  std::string bytes;
  for (size_t r = 0; r < static_cast<size_t>(count_); ++r) {
    const bool wasRead = r < read_.size();
    // A record cut short by the end of the file is kept as its bytes only while it stays last:
    // a record after it would lend it its first fields.
    const bool keepsItsBytes = wasRead && records_[r] == read_[r].fields &&
                               !(read_[r].cutShort && r + 1 < static_cast<size_t>(count_));
    if (keepsItsBytes) {
      bytes += read_[r].bytes;
      continue;
    }
    if (!endsAtASeparator(bytes)) bytes += "\r\n";  // after a last line that had no end
    // A record written in the place of one read ends as that one did, so that the records after
    // it keep their fields; one that the file ended inside has none after it, and a record
    // written whole stands on its own line.
    const bool endsAsRead = wasRead && !read_[r].cutShort;
    bytes += plat::encodeCp932(formatRecordLine(records_[r], endsAsRead ? read_[r].end : RecordEnd::LineEnd));
  }
  bytes += rest_;  // it follows the last record read, which ends at its separator
  return bytes;
}

RecordBook::Stored RecordBook::storeAndWrite(const Record& cells) {
  if (index_ < 1 || index_ > kMaxRecords) return {.message = kind_.notOpenMessage};
  if (const auto lost = plat::unencodableCharacters(joined(cells)); !lost.empty() && !askKeep_(lost)) return {};
  Record& record = records_[static_cast<size_t>(index_ - 1)];
  record = asWritten(cells);
  record.resize(static_cast<size_t>(kind_.fieldCount));
  adoptShownRecord();
  const std::string bytes = wholeFile();
  // A file the next opening would refuse is not written: the records in it would be out of reach.
  if (bytes.size() > kMaxRecordFileBytes) return {.message = tooLargeToSaveMessage(kind_)};
  if (const plat::FileResult written = plat::replaceFile(file_, bytes); !written)
    return {.message = writeFailedMessage(kind_, written)};
  return {.written = true};
}

void RecordBook::setLabel() { label_ = std::to_string(index_) + "/" + std::to_string(count_); }

}  // namespace manuscript
