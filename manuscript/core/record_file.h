#pragma once
// The bytes of a record file: one record a line, each field in double quotes, fields separated by
// commas, lines ended by CR LF, in code page 932. Reading takes the fields as one stream, a comma
// or a line end between two fields, so that a line of fewer fields takes the rest from the next
// line. Each record keeps the bytes it was read from, so that a record nobody changed is written
// back as it stood.

#include <string>
#include <string_view>
#include <vector>

namespace manuscript {

using Record = std::vector<std::string>;  // UTF-8 fields

// How a record's line ends: at a line end, or at a comma when the next record goes on in the
// same line (a line of more fields than a record, or one that ends in a comma).
enum class RecordEnd { LineEnd, Comma };

struct ReadRecord {
  Record fields;      // the asked number of fields
  std::string bytes;  // the part of the file it was read from, up to and with its separator
  RecordEnd end = RecordEnd::LineEnd;  // what followed its last field
  // The file ended inside the record: before its last field, or inside the quotes of a field
  // that never closed. The fields it lacks read as empty and an open field as far as the file
  // went, but its bytes alone would take in whatever is written after it.
  bool cutShort = false;
};

struct RecordFileText {
  std::vector<ReadRecord> records;
  // The bytes after the last record read: blank lines, or the records past the last one asked for.
  std::string rest;
  bool moreRecords = false;  // the rest holds a field
  // The first line (from 1) where the file is not in its form, 0 when it is throughout: a quote
  // left open over a line end, a line of more or fewer fields than a record, text after a
  // closing quote, or bytes that are no text (no CP932 character, a control character).
  int firstIrregularLine = 0;
};

// Reads up to `maxRecords` records of `fieldsPerRecord` fields from CP932 bytes. A record that
// the file ends inside still counts; its missing fields are empty. Blank lines are passed over.
// Inside a quoted field a doubled quote stands for one quote; an unquoted field ends at the next
// comma or line end, without the blanks around it. The delimiters are ASCII bytes that are never
// the second byte of a CP932 character, so the fields are found on the bytes.
RecordFileText parseRecordFile(std::string_view bytes, int fieldsPerRecord, int maxRecords);

// One record as a line of the file (UTF-8), CR LF included. A quote in a field is doubled, so
// that whatever a cell holds reads back the same. A record written in the place of one that was
// read ends as that one did (`end`), so that the fields after it are read as before: after a
// comma, an empty field at the end of the line starts the next record, where after a line end
// that blank rest of the line would be passed over and every later record would lose a field.
std::string formatRecordLine(const Record& record, RecordEnd end = RecordEnd::LineEnd);

}  // namespace manuscript
