#include "manuscript/core/record_book.h"

#include "platform/text/text_file.h"

namespace manuscript {

RecordBook::RecordBook(const RecordKind& kind, std::filesystem::path folder)
    : kind_(kind),
      file_(std::move(folder) / kind.fileName),
      records_(kMaxRecords, Record(static_cast<size_t>(kind.fieldCount))) {}

RecordBook::Outcome RecordBook::open() {
  count_ = 0;
  const auto text = plat::readCp932Text(file_);
  if (!text) {
    // No record is open: a later save cannot write a record of the file read before.
    index_ = 0;
    setLabel();
    return {.message = kind_.missingMessage};
  }
  // A fresh table: no field of a file read before shows through a short record.
  records_.assign(kMaxRecords, Record(static_cast<size_t>(kind_.fieldCount)));
  RecordFileText file = parseRecordFile(*text, kind_.fieldCount, kMaxRecords);
  for (size_t r = 0; r < file.records.size(); ++r) records_[r] = std::move(file.records[r]);
  count_ = static_cast<int>(file.records.size());
  rest_ = std::move(file.rest);
  index_ = 1;
  setLabel();
  return {.message = rest_.empty() ? "" : kind_.tooManyMessage, .showRecord = true};
}

RecordBook::Outcome RecordBook::save(const Record& cells) { return {.message = storeAndWrite(cells)}; }

RecordBook::Outcome RecordBook::previous(const Record& cells) {
  if (index_ == 1) return {};
  if (std::string failure = storeAndWrite(cells); !failure.empty()) return {.message = failure};
  --index_;
  setLabel();
  return {.showRecord = true};
}

RecordBook::Outcome RecordBook::next(const Record& cells, const std::function<bool()>& addNew) {
  if (index_ == kMaxRecords) return {};
  if (std::string failure = storeAndWrite(cells); !failure.empty()) return {.message = failure};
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

bool RecordBook::storeShown(const Record& cells) {
  if (index_ < 1 || index_ > kMaxRecords) return false;
  Record& record = records_[static_cast<size_t>(index_ - 1)];
  record = cells;
  record.resize(static_cast<size_t>(kind_.fieldCount));
  return true;
}

void RecordBook::adoptShownRecord() {
  if (count_ >= index_) return;
  ++count_;
  setLabel();
}

bool RecordBook::writeWholeFile() const {
  std::string text;
  for (int r = 0; r < count_; ++r) text += formatRecordLine(records_[static_cast<size_t>(r)]);
  text += rest_;
  return plat::writeCp932Text(file_, text);
}

std::string RecordBook::storeAndWrite(const Record& cells) {
  if (!storeShown(cells)) return kind_.notOpenMessage;
  adoptShownRecord();
  if (!writeWholeFile()) return kind_.writeFailedMessage;
  return {};
}

void RecordBook::setLabel() { label_ = std::to_string(index_) + "/" + std::to_string(count_); }

}  // namespace manuscript
