#pragma once
// The text of a record file: one record a line, each field in double quotes, fields separated by
// commas, lines ended by CR LF. Reading takes the fields as one stream, a comma or a line end
// between two fields, so that a line of fewer fields takes the rest from the next line.

#include <string>
#include <string_view>
#include <vector>

namespace manuscript {

using Record = std::vector<std::string>;

struct RecordFileText {
  std::vector<Record> records;  // each of the asked number of fields
  // The text after the last record read, from its next field on, when the file holds more
  // records than were asked for; empty otherwise.
  std::string rest;
};

// Reads up to `maxRecords` records of `fieldsPerRecord` fields. A record that the file ends
// inside still counts; its missing fields are empty. Blank lines are passed over. Inside a
// quoted field a doubled quote stands for one quote; an unquoted field ends at the next comma
// or line end, without the blanks around it.
RecordFileText parseRecordFile(std::string_view text, int fieldsPerRecord, int maxRecords);

// One record as a line of the file, CR LF included. A quote in a field is doubled, so that
// whatever a cell holds reads back the same.
std::string formatRecordLine(const Record& record);

}  // namespace manuscript
