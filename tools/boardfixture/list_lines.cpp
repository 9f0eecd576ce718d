/*
 * Builds FILES.LST lines by padding each field to the width its layout gives it. The functions
 * that take a Layout look the widths up in one of two tables; EntryLine and ContinuationLine are
 * the same thing fixed to the current layout.
 */
#include "boardfixture/list_lines.h"

#include "boardfixture/list_date.h"

namespace zet::fixture {
namespace {

constexpr std::size_t kDescriptionWidth = 45;

/// Widths: the name with its following blank, the size, the blanks before
/// the date, and everything before the description.
struct Columns {
  std::size_t name, size, beforeDate, beforeDescription;
};
// beforeDescription must equal the other widths plus eight for the date and one blank: 13+8+1+9 is
// 31 here, 13+9+2+9 is 33 below. Change them together, or continuation lines no longer align with
// the entry above.
constexpr Columns kCurrent{13, 8, 1, 31};
constexpr Columns kOlder{13, 9, 2, 33};

const Columns& ColumnsOf(Layout layout) { return layout == Layout::Older ? kOlder : kCurrent; }

// Text longer than the width is kept whole, not cut, so it pushes the later columns to the right.
std::string PaddedRight(std::string_view text, std::size_t width) {
  std::string out(text);
  if (out.size() < width) out.append(width - out.size(), ' ');
  return out;
}

std::string PaddedLeft(std::string_view text, std::size_t width) {
  std::string out(text);
  if (out.size() < width) out.insert(0, width - out.size(), ' ');
  return out;
}

}  // namespace

std::string EntryText(Layout columns, std::string_view name, std::int64_t size, std::string_view date,
                      std::string_view description) {
  const Columns& c = ColumnsOf(columns);
  // The date goes in unpadded, so the description starts in its column only when the date has
  // eight characters.
  return PaddedRight(name, c.name) + PaddedLeft(std::to_string(size), c.size) +
         std::string(c.beforeDate, ' ') + std::string(date) + " " + PaddedRight(description, kDescriptionWidth);
}

std::string ContinuationText(Layout columns, std::string_view text) {
  return std::string(ColumnsOf(columns).beforeDescription, ' ') + PaddedRight(text, kDescriptionWidth);
}

std::string EntryLine(std::string_view name, std::int64_t size, std::string_view date,
                      std::string_view description) {
  return EntryText(Layout::Current, name, size, date, description);
}

std::string ContinuationLine(std::string_view text) { return ContinuationText(Layout::Current, text); }

std::string ListDate(int days) { return ListDateText(DayFromToday(days)); }

}  // namespace zet::fixture
