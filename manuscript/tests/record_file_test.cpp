// The bytes of the record files: quoted fields read as one stream, each record with the bytes it
// came from, lines written so that every cell's text reads back the same, and the places where a
// file leaves its one-record-a-line form.
#include <gtest/gtest.h>

#include "manuscript/core/record_file.h"
#include "platform/text/cp932.h"

namespace manuscript {
namespace {

// Drops each record's source bytes and keeps only its fields, so the cases can compare against
// plain lists of texts.
std::vector<Record> fieldsOf(const RecordFileText& file) {
  std::vector<Record> records;
  for (const ReadRecord& r : file.records) records.push_back(r.fields);
  return records;
}

// The records' bytes and the rest, in order: what a write of unchanged records gives.
std::string bytesOf(const RecordFileText& file) {
  std::string bytes;
  for (const ReadRecord& r : file.records) bytes += r.bytes;
  return bytes + file.rest;
}

TEST(RecordFile, AWrittenLineQuotesEveryFieldAndEndsWithCrLf) {
  // Every field is quoted, the empty one included. A comma or a full-width blank inside the quotes
  // stays part of its field.
  EXPECT_EQ(formatRecordLine({"春", "", "　", ","}), "\"春\",\"\",\"　\",\",\"\r\n");
  // A quote typed into a cell is doubled, so it cannot end its field early.
  EXPECT_EQ(formatRecordLine({"\"", "a"}), "\"\"\"\",\"a\"\r\n");
}

TEST(RecordFile, FieldsAreReadAsOneStreamAcrossLines) {
  const struct {
    const char* name;
    const char* text;
    // Records past this count are not parsed into fields; their bytes go to rest.
    int maxRecords;
    std::vector<Record> records;
    const char* rest;
    // Most cases leave this out, and the designated initializer then sets it to false.
    bool moreRecords;
  } cases[] = {
      {.name = "one record a line",
       .text = "\"a\",\"b\",\"c\"\r\n\"d\",\"\",\"f\"\r\n",
       .maxRecords = 100,
       .records = {{"a", "b", "c"}, {"d", "", "f"}},
       .rest = ""},
      {.name = "a short line takes the rest from the next",
       .text = "\"a\",\"b\"\r\n\"c\",\"d\",\"e\",\"f\"\n",
       .maxRecords = 100,
       .records = {{"a", "b", "c"}, {"d", "e", "f"}},
       .rest = ""},
      {.name = "the file ends inside the last record: its missing fields are empty",
       .text = "\"a\",\"b\",\"c\"\r\n\"d\"",
       .maxRecords = 100,
       .records = {{"a", "b", "c"}, {"d", "", ""}},
       .rest = ""},
      {.name = "blank lines and a last line without an end",
       .text = "\r\n\"a\",\"b\",\"c\"\r\n\r\n\r\n\"d\",\"e\",\"f\"",
       .maxRecords = 100,
       .records = {{"a", "b", "c"}, {"d", "e", "f"}},
       .rest = ""},
      {.name = "unquoted fields lose their blanks; a quoted comma stays",
       .text = "  a , \"b,\" ,c  \r\n",
       .maxRecords = 100,
       .records = {{"a", "b,", "c"}},
       .rest = ""},
      {.name = "an empty field after a comma at a line end",
       .text = "\"a\",\"b\",\r\n\"d\",\"e\",\"f\"\r\n",
       .maxRecords = 100,
       .records = {{"a", "b", ""}, {"d", "e", "f"}},
       .rest = ""},
      {.name = "a doubled quote inside a field is one quote",
       .text = "\"\"\"\",\"x\"\"y\",\"\"\r\n",
       .maxRecords = 100,
       .records = {{"\"", "x\"y", ""}},
       .rest = ""},
      {.name = "records past the last one asked for are kept as bytes",
       .text = "\"a\",\"b\",\"c\"\r\n\"d\",\"e\",\"f\"\r\n\"g\",h,\"i\"\r\n",
       .maxRecords = 1,
       .records = {{"a", "b", "c"}},
       .rest = "\"d\",\"e\",\"f\"\r\n\"g\",h,\"i\"\r\n",
       .moreRecords = true},
      {.name = "only blank lines after the last record asked for",
       .text = "\"a\",\"b\",\"c\"\r\n\r\n",
       .maxRecords = 1,
       .records = {{"a", "b", "c"}},
       .rest = "\r\n"},
      {.name = "fields in code page 932",
       .text = "\"\x8d\xf7\",\"\x81\x40\",\"\"\r\n",
       .maxRecords = 100,
       .records = {{"桜", "　", ""}},
       .rest = ""},
      {.name = "an empty file", .text = "", .maxRecords = 100, .records = {}, .rest = ""},
  };
  for (const auto& c : cases) {
    // Three fields make a record, counted over the whole text rather than line by line. In the
    // short-line case, "a","b" has two fields, so "c" from the next line completes the record, and
    // "d","e","f" follows as the second.
    const RecordFileText file = parseRecordFile(c.text, 3, c.maxRecords);
    EXPECT_EQ(fieldsOf(file), c.records) << c.name;
    EXPECT_EQ(file.rest, c.rest) << c.name;
    EXPECT_EQ(file.moreRecords, c.moreRecords) << c.name;
    // Whatever the form of the input (blank lines, unquoted blanks, an unended last line), the
    // records' bytes followed by rest give back the input exactly, so unchanged records are
    // written back byte for byte.
    EXPECT_EQ(bytesOf(file), c.text) << c.name << ": the records' bytes are the file";
  }
}

// Eight fields of characters that need care in a line (quote, comma, full-width blank, empty,
// apostrophe, blank, backslash) are written, encoded to CP932 and parsed twice over.
TEST(RecordFile, WhatACellCanHoldReadsBackTheSame) {
  const Record record{"\"", ",", "　", "", "漢", "'", " ", "\\"};
  const std::string line = plat::encodeCp932(formatRecordLine(record));
  const RecordFileText file = parseRecordFile(line + line, 8, 100);
  ASSERT_EQ(file.records.size(), 2u);
  EXPECT_EQ(file.records[0].fields, record);
  EXPECT_EQ(file.records[1].fields, record);
  // The second record's bytes are exactly one written line, so a record read back begins and ends
  // where its line did.
  EXPECT_EQ(file.records[1].bytes, line);
  // Zero means no line left the form.
  EXPECT_EQ(file.firstIrregularLine, 0);
}

// The first line where the records stop standing one to a line in the file's form.
TEST(RecordFile, FindsWhereAFileLeavesItsForm) {
  const struct {
    const char* name;
    // A std::string rather than a char pointer, so a case can hold a zero byte when it is built
    // with an explicit length.
    std::string text;
    int line;
  } cases[] = {
      {.name = "in form", .text = "\"a\",\"b\",\"c\"\r\n\r\n\"d\",\"\",\"f\"\r\n", .line = 0},
      {.name = "unquoted and LF alone", .text = "a,b,c\nd,e,f", .line = 0},
      {.name = "a short last line", .text = "\"a\",\"b\",\"c\"\r\n\"d\"\r\n", .line = 0},
      {.name = "blanks around a quoted field", .text = " \"a\" , \"b\" ,\"c\"\r\n", .line = 0},
      {.name = "a quote left open merges the lines",
       .text = "\"a\",\"b\",\"c\"\r\n\"d,\"e\",\"f\"\r\n\"g\",\"h\",\"i\"\r\n",
       .line = 2},
      {.name = "a quote over a line end", .text = "\"a\",\"b\",\"c\r\nd\"\r\n\"g\",\"h\",\"i\"\r\n", .line = 1},
      {.name = "a line of fewer fields", .text = "\"a\",\"b\",\"c\"\r\n\"d\",\"e\"\r\n\"f\",\"g\",\"h\"\r\n", .line = 2},
      {.name = "a short line that the next one completes",
       .text = "\"a\",\"b\",\"c\"\r\n\"d\",\"e\"\r\n\"f\"\r\n\"g\",\"h\",\"i\"\r\n",
       .line = 2},
      {.name = "a line of more fields", .text = "\"a\",\"b\",\"c\",\"x\"\r\n\"d\",\"e\",\"f\"\r\n", .line = 1},
      {.name = "two records on a line", .text = "\"a\",\"b\",\"c\",\"d\",\"e\",\"f\"\r\n", .line = 1},
      {.name = "text after a closing quote", .text = "\"a\"x,\"b\",\"c\"\r\n", .line = 1},
      {.name = "a quote open at the end", .text = "\"a\",\"b\",\"c", .line = 1},
      {.name = "bytes that are no text", .text = std::string("\"a\",\"b\",\"c\"\r\n\"\x89\x50\x4e\x47\x00\",\"\",\"\"\r\n", 28),
       .line = 2},
      {.name = "no CP932 character", .text = "\"a\",\"\x85\x40\",\"c\"\r\n", .line = 1},
  };
  for (const auto& c : cases) {
    // Even where the form breaks, the bytes of the records and rest rebuild the text, so an
    // irregular file is still written back as it was read.
    const RecordFileText file = parseRecordFile(c.text, 3, 100);
    EXPECT_EQ(file.firstIrregularLine, c.line) << c.name;
    EXPECT_EQ(bytesOf(file), c.text) << c.name << ": the records' bytes are the file";
  }
}

}  // namespace
}  // namespace manuscript
