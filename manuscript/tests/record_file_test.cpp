// The text of the record files: quoted fields read as one stream, and lines written so that
// every cell's text reads back the same.
#include <gtest/gtest.h>

#include "manuscript/core/record_file.h"

namespace manuscript {
namespace {

TEST(RecordFile, AWrittenLineQuotesEveryFieldAndEndsWithCrLf) {
  EXPECT_EQ(formatRecordLine({"春", "", "　", ","}), "\"春\",\"\",\"　\",\",\"\r\n");
  // A quote typed into a cell is doubled, so it cannot end its field early.
  EXPECT_EQ(formatRecordLine({"\"", "a"}), "\"\"\"\",\"a\"\r\n");
}

TEST(RecordFile, FieldsAreReadAsOneStreamAcrossLines) {
  const struct {
    const char* name;
    const char* text;
    int maxRecords;
    std::vector<Record> records;
    const char* rest;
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
      {.name = "records past the last one asked for are kept as text",
       .text = "\"a\",\"b\",\"c\"\r\n\"d\",\"e\",\"f\"\r\n\"g\",h,\"i\"\r\n",
       .maxRecords = 1,
       .records = {{"a", "b", "c"}},
       .rest = "\"d\",\"e\",\"f\"\r\n\"g\",h,\"i\"\r\n"},
      {.name = "only blank lines after the last record asked for",
       .text = "\"a\",\"b\",\"c\"\r\n\r\n",
       .maxRecords = 1,
       .records = {{"a", "b", "c"}},
       .rest = ""},
      {.name = "an empty file", .text = "", .maxRecords = 100, .records = {}, .rest = ""},
  };
  for (const auto& c : cases) {
    const RecordFileText file = parseRecordFile(c.text, 3, c.maxRecords);
    EXPECT_EQ(file.records, c.records) << c.name;
    EXPECT_EQ(file.rest, c.rest) << c.name;
  }
}

TEST(RecordFile, WhatACellCanHoldReadsBackTheSame) {
  const Record record{"\"", ",", "　", "", "漢", "'", " ", "\\"};
  const RecordFileText file = parseRecordFile(formatRecordLine(record) + formatRecordLine(record), 8, 100);
  ASSERT_EQ(file.records.size(), 2u);
  EXPECT_EQ(file.records[0], record);
  EXPECT_EQ(file.records[1], record);
}

}  // namespace
}  // namespace manuscript
