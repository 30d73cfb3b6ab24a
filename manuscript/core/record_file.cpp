#include "manuscript/core/record_file.h"

#include <algorithm>

#include "platform/text/cp932.h"

namespace manuscript {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Text of a field: CP932 characters, and no control character but the tab.
bool isFieldText(std::string_view bytes) {
  const bool controls = std::any_of(bytes.begin(), bytes.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b < 0x20 && b != '\t') || b == 0x7F;
  });
  return !controls && plat::isCp932Text(bytes);
}

enum class Separator { Comma, LineEnd, EndOfText };

struct Field {
  std::string bytes;
  Separator after = Separator::EndOfText;
  std::size_t start = 0;   // where it begins in the text
  bool inForm = true;      // false: a quote left open, text after the closing quote, or bytes
                           // that are no text (a line end inside quotes among them)
  bool startsLine = false; // the first field of a line
  bool leftOpen = false;   // its quote never closed: it ran to the end of the text
};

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

  Field next() {
    Field field{.startsLine = afterLineEnd_};
    skipBlanks();
    field.start = pos_;
    if (peek() == '"') {
      quoted(field);
    } else {
      field.bytes = unquoted();
    }
    // Whatever stands between a closing quote and the separator is not part of the field.
    while (pos_ < text_.size() && text_[pos_] != ',' && !isLineEnd(text_[pos_])) {
      if (!isBlank(text_[pos_])) field.inForm = false;
      ++pos_;
    }
    field.inForm = field.inForm && isFieldText(field.bytes);
    afterLineEnd_ = false;
    field.after = Separator::EndOfText;
    if (peek() == ',') {
      ++pos_;
      field.after = Separator::Comma;
    } else if (peek() == '\r') {
      ++pos_;
      if (peek() == '\n') ++pos_;
      afterLineEnd_ = true;
      field.after = Separator::LineEnd;
    } else if (peek() == '\n') {
      ++pos_;
      afterLineEnd_ = true;
      field.after = Separator::LineEnd;
    }
    return field;
  }

  std::size_t position() const { return pos_; }

 private:
  char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
  void skipBlanks() {
    while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
  }

  void quoted(Field& field) {
    ++pos_;  // the opening quote
    bool closed = false;
    while (pos_ < text_.size()) {
      const char c = text_[pos_++];
      if (c != '"') {
        field.bytes += c;  // a line end too: the quote runs on (isFieldText tells)
      } else if (peek() == '"') {
        field.bytes += '"';
        ++pos_;
      } else {
        closed = true;
        break;
      }
    }
    if (!closed) {
      field.inForm = false;
      field.leftOpen = true;
    }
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

int lineAt(std::string_view text, std::size_t position) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(position), '\n'));
}

// A record is in the file's form when its fields are separated by commas on one line and its
// last field ends the line (or the file), and every field is. A line of fewer fields shows only
// when the next field is taken from the line after it; one of more fields when the last field
// is followed by a comma (the next record would start inside the line).
bool fieldInForm(const Field& field, int index, int fieldsPerRecord) {
  if (!field.inForm) return false;
  if (index > 0 && field.startsLine) return false;
  return index < fieldsPerRecord - 1 || field.after != Separator::Comma;
}

}  // namespace

RecordFileText parseRecordFile(std::string_view text, int fieldsPerRecord, int maxRecords) {
  RecordFileText file;
  FieldStream fields(text);
  std::size_t recordStart = 0;
  while (static_cast<int>(file.records.size()) < maxRecords && fields.fieldAhead()) {
    ReadRecord record{.fields = Record(static_cast<size_t>(fieldsPerRecord))};
    std::size_t lineOfRecord = 0;  // where the record's last field so far began
    for (int f = 0; f < fieldsPerRecord; ++f) {
      if (f > 0 && !fields.fieldAhead()) {  // the file ends inside the record
        record.cutShort = true;
        break;
      }
      const Field field = fields.next();
      record.end = field.after == Separator::Comma ? RecordEnd::Comma : RecordEnd::LineEnd;
      if (file.firstIrregularLine == 0 && !fieldInForm(field, f, fieldsPerRecord)) {
        // A short line is told by the field taken from the next one: the short line is named.
        const bool shortLine = field.inForm && f > 0 && field.startsLine;
        file.firstIrregularLine = lineAt(text, shortLine ? lineOfRecord : field.start);
      }
      lineOfRecord = field.start;
      record.fields[static_cast<size_t>(f)] = plat::decodeCp932(field.bytes);
      if (field.leftOpen) record.cutShort = true;  // it took in the rest of the file
    }
    record.bytes = std::string(text.substr(recordStart, fields.position() - recordStart));
    recordStart = fields.position();
    file.records.push_back(std::move(record));
  }
  file.rest = std::string(text.substr(recordStart));
  file.moreRecords = fields.fieldAhead();
  return file;
}

std::string formatRecordLine(const Record& record, RecordEnd end) {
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
  line += end == RecordEnd::Comma ? "," : "\r\n";
  return line;
}

}  // namespace manuscript
