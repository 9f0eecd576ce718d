/*
 * Builds the bytes of one file-area record from a table of offsets, so the same code serves both
 * layouts. The record starts as zero bytes at its full size and each field is written over its
 * place; a field whose offset is kAbsent is skipped, and bytes that no field covers stay zero.
 */
#include "boardfixture/record_layout.h"

#include <cstdint>

namespace zet::fixture {
namespace {

constexpr int kNameWidth = 41;
constexpr int kPathWidth = 81;

// Fills the whole field with padding, then lays the text over its start. Both steps keep the
// record's length, so later offsets stay valid; the text must not be longer than width.
void PutText(std::string& record, int at, int width, const std::string& text, bool nulPad) {
  record.replace(at, width, std::string(width, nulPad ? '\0' : ' '));
  record.replace(at, text.size(), text);
}

// Low byte first: 0x1234 is stored as 34 12.
void PutWord(std::string& record, int at, std::uint16_t value) {
  record[at] = static_cast<char>(value & 0xFF);
  record[at + 1] = static_cast<char>(value >> 8);
}

}  // namespace

const DataSetLayout& DataSetOf(Layout layout) {
  return layout == Layout::Older ? kOlderDataSet : kCurrentDataSet;
}

std::string AreaRecord(const Area& area, const AreaRecordLayout& layout) {
  std::string record(layout.size, '\0');
  auto nul = [&](PadField field) { return area.nulPadded.contains(field); };
  PutText(record, layout.name, kNameWidth, area.name, nul(PadField::Name));
  PutText(record, layout.path, kPathWidth, area.path, nul(PadField::Path));
  PutText(record, layout.list, kPathWidth, area.listPath, nul(PadField::List));
  PutWord(record, layout.level, static_cast<std::uint16_t>(area.level));
  if (layout.extraDirs != kAbsent) {
    // All ten slots are written, the unused ones as pure padding, which means blanks unless the
    // field is NUL-padded. In the current layout slot 2 starts at 446 + 2 * 81 = 608, and the
    // tenth ends at 1256, where the level begins.
    for (int slot = 0; slot < 10; ++slot) {
      std::string dir = slot < static_cast<int>(area.extraDirs.size()) ? area.extraDirs[slot] : "";
      PutText(record, layout.extraDirs + slot * kPathWidth, kPathWidth, dir, nul(PadField::Extra));
    }
  }
  if (layout.sortType != kAbsent) PutWord(record, layout.sortType, area.sortType);
  if (layout.flags != kAbsent)
    for (std::size_t k = 0; k < area.flags.size(); ++k) record[layout.flags + k] = static_cast<char>(area.flags[k]);
  if (layout.privateMarker != kAbsent) PutWord(record, layout.privateMarker, area.privateMarker);
  if (layout.cdRomMarker != kAbsent) PutWord(record, layout.cdRomMarker, area.cdRomMarker);
  return record;
}

}  // namespace zet::fixture
