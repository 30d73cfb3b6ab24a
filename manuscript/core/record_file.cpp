#include "manuscript/core/record_file.h"

namespace manuscript {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Walks the fields of the text one by one.
class FieldStream {
 public:
  explicit FieldStream(std::string_view text) : text_(text) {}

  // True when another field follows. After a line end, blank lines are passed over first.
  bool fieldAhead() {
    if (afterLineEnd_)
      while (pos_ < text_.size() && (isBlank(text_[pos_]) || isLineEnd(text_[pos_]))) ++pos_;
    return pos_ < text_.size();
  }

  std::string next() {
    skipBlanks();
    std::string field = peek() == '"' ? quoted() : unquoted();
    // Whatever stands between a closing quote and the separator is not part of the field.
    while (pos_ < text_.size() && text_[pos_] != ',' && !isLineEnd(text_[pos_])) ++pos_;
    afterLineEnd_ = false;
    if (peek() == ',') {
      ++pos_;
    } else if (peek() == '\r') {
      ++pos_;
      if (peek() == '\n') ++pos_;
      afterLineEnd_ = true;
    } else if (peek() == '\n') {
      ++pos_;
      afterLineEnd_ = true;
    }
    return field;
  }

  std::string_view rest() const { return text_.substr(pos_); }

 private:
  char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
  void skipBlanks() {
    while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
  }

  std::string quoted() {
    std::string field;
    ++pos_;  // the opening quote
    while (pos_ < text_.size()) {
      const char c = text_[pos_++];
      if (c != '"') {
        field += c;
      } else if (peek() == '"') {
        field += '"';
        ++pos_;
      } else {
        break;
      }
    }
    return field;
  }

  std::string unquoted() {
    const size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && !isLineEnd(text_[pos_])) ++pos_;
    std::string_view field = text_.substr(start, pos_ - start);
    while (!field.empty() && isBlank(field.back())) field.remove_suffix(1);
    return std::string(field);
  }

  std::string_view text_;
  size_t pos_ = 0;
  bool afterLineEnd_ = true;  // the start of the text counts as the start of a line
};

}  // namespace

RecordFileText parseRecordFile(std::string_view text, int fieldsPerRecord, int maxRecords) {
  RecordFileText file;
  FieldStream fields(text);
  while (static_cast<int>(file.records.size()) < maxRecords && fields.fieldAhead()) {
    Record record(static_cast<size_t>(fieldsPerRecord));
    for (int f = 0; f < fieldsPerRecord; ++f) {
      if (f > 0 && !fields.fieldAhead()) break;  // the file ends inside the record
      record[static_cast<size_t>(f)] = fields.next();
    }
    file.records.push_back(std::move(record));
  }
  if (fields.fieldAhead()) file.rest = std::string(fields.rest());
  return file;
}

std::string formatRecordLine(const Record& record) {
  std::string line;
  for (size_t f = 0; f < record.size(); ++f) {
    if (f > 0) line += ',';
    line += '"';
    for (const char c : record[f]) {
      if (c == '"') line += '"';
      line += c;
    }
    line += '"';
  }
  line += "\r\n";
  return line;
}

}  // namespace manuscript
