#pragma once
// The row of a key in a table of rows (an array of structs filled by field name), looked up
// in one way everywhere.
//
// The rule: a table holds a row for every key its program asks it for, so a key without a row
// is a fault of the program's own table, not a case to answer: `rowWith` throws
// std::out_of_range naming the lookup. Where a key may rightly have no row (a cell side the
// table does not correct, a paper without a grid area, a name that comes from outside the
// table), the caller asks `findRow` and gives its own answer for none at the call.
//
// The key is a member of the row (`&Row::paper`) or any projection of it (a lambda that pairs
// two members for a key of two parts). Keys are unique within a table; the first row counts.

#include <functional>
#include <iterator>
#include <ranges>
#include <source_location>
#include <stdexcept>
#include <string>

namespace plat {

// The row of `table` whose `key` equals `value`; null when the table has none.
template <std::ranges::forward_range Table, class Key, class Value>
const std::ranges::range_value_t<Table>* findRow(const Table& table, Key key, const Value& value) {
  for (const auto& row : table)
    if (std::invoke(key, row) == value) return &row;
  return nullptr;
}

// The row of `table` whose `key` equals `value`; throws std::out_of_range, naming the function
// and the place that looked it up, when the table has none.
template <std::ranges::forward_range Table, class Key, class Value>
const std::ranges::range_value_t<Table>& rowWith(const Table& table, Key key, const Value& value,
                                                 const std::source_location lookup = std::source_location::current()) {
  if (const auto* row = findRow(table, key, value)) return *row;
  throw std::out_of_range(std::string("no row for the key in the table of ") + lookup.function_name() + " (" +
                          lookup.file_name() + ":" + std::to_string(lookup.line()) + ")");
}

}  // namespace plat
