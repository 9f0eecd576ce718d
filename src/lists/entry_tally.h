#pragma once
// Counting a list's entries and adding up their sizes, for readers that
// only count: every line of a counted list passes here.
#include <cstdint>
#include <span>
#include <string_view>

#include "lists/list_columns.h"

namespace zet {

/// Adds the entry lines among `lines` (those that do not begin with a
/// blank) to `entries` and their sizes in `columns` to `bytes`.
void TallyEntries(std::span<const std::string_view> lines, const ListColumns& columns, std::int64_t& entries,
                  std::int64_t& bytes);
/// The same line by line, each size by the field's rule: the plain form.
void TallyEntriesPlain(std::span<const std::string_view> lines, const ListColumns& columns, std::int64_t& entries,
                       std::int64_t& bytes);
/// The same with the usual size fields (blanks, then up to eight digits to
/// the field's end) added up 16 columns at a time, where the processor has
/// 16-byte compares and the columns allow.
void TallyEntriesInLanes(std::span<const std::string_view> lines, const ListColumns& columns, std::int64_t& entries,
                         std::int64_t& bytes);

}  // namespace zet
