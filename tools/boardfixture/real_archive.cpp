#include "boardfixture/real_archive.h"

#include <array>
#include <vector>

#include "boardfixture/board_fixture.h"
#include "boardfixture/description_text.h"

namespace zet::fixture {
namespace {

constexpr std::string_view kDizName = "FILE_ID.DIZ";

std::array<std::uint32_t, 256> CrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

/// The CRC-32 both formats keep: of `bytes`, then of `zeros` zero bytes.
std::uint32_t Crc32(std::string_view bytes, std::int64_t zeros = 0) {
  static const std::array<std::uint32_t, 256> table = CrcTable();
  std::uint32_t c = 0xFFFFFFFFu;
  for (char b : bytes) c = table[(c ^ static_cast<unsigned char>(b)) & 0xFF] ^ (c >> 8);
  for (std::int64_t k = 0; k < zeros; ++k) c = table[c & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void Put16(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

/// DOS date in the high half, time (local noon) in the low half.
std::uint32_t DosStamp(const Date& date) {
  std::uint32_t day = static_cast<std::uint32_t>((date.year - 1980) << 9 | date.month << 5 | date.day);
  return day << 16 | 12u << 11;
}

/// A member as stored: its data is `data`, or `zeros` zero bytes.
struct Member {
  std::string name;
  std::string data;
  std::int64_t zeros = 0;
  std::uint32_t crc = 0;
  std::uint32_t Size() const { return static_cast<std::uint32_t>(data.size() + zeros); }
};

// ---- ZIP: local headers and data, the central directory, its end ----------

constexpr std::int64_t kZipLocalHeader = 30, kZipCentralHeader = 46, kZipEnd = 22;

void ZipCommonFields(std::string& out, const Member& m, std::uint32_t stamp) {
  Put16(out, 10);  // version needed: 1.0, stored
  Put16(out, 0);   // flags
  Put16(out, 0);   // method: stored
  Put32(out, stamp);
  Put32(out, m.crc);
  Put32(out, m.Size());
  Put32(out, m.Size());
  Put16(out, static_cast<std::uint32_t>(m.name.size()));
  Put16(out, 0);  // extra field
}

FileBytes Zip(const std::vector<Member>& members, std::uint32_t stamp) {
  FileBytes bytes;
  std::string central;
  std::uint32_t offset = 0;
  for (const Member& m : members) {
    std::string local;
    Put32(local, 0x04034B50);
    ZipCommonFields(local, m, stamp);
    local += m.name;
    Put32(central, 0x02014B50);
    Put16(central, 20);  // made by: MS-DOS, 2.0
    ZipCommonFields(central, m, stamp);
    Put16(central, 0);     // comment
    Put16(central, 0);     // disk
    Put16(central, 0);     // internal attributes
    Put32(central, 0x20);  // the DOS archive bit
    Put32(central, offset);
    central += m.name;
    offset += static_cast<std::uint32_t>(local.size()) + m.Size();
    bytes.head += local + m.data;
    bytes.zeros += m.zeros;  // only the last member has zeros: they end the head
  }
  bytes.tail = central;
  Put32(bytes.tail, 0x06054B50);
  Put16(bytes.tail, 0);
  Put16(bytes.tail, 0);
  Put16(bytes.tail, static_cast<std::uint32_t>(members.size()));
  Put16(bytes.tail, static_cast<std::uint32_t>(members.size()));
  Put32(bytes.tail, static_cast<std::uint32_t>(central.size()));
  Put32(bytes.tail, offset);
  Put16(bytes.tail, 0);  // comment
  return bytes;
}

std::int64_t ZipOverhead(std::string_view name) {
  return kZipLocalHeader + kZipCentralHeader + 2 * static_cast<std::int64_t>(name.size());
}

// ---- ARJ: the main header, a header before each member, the end mark ------

constexpr std::uint8_t kArjFirstHeaderSize = 30;

/// A header: its mark, size, basic fields, name, empty comment, CRC and no
/// extended header.
std::string ArjHeader(const std::string& fields, std::string_view name) {
  std::string basic = fields;
  basic += name;
  basic += '\0';
  basic += '\0';  // comment
  std::string header = "\x60\xEA";
  Put16(header, static_cast<std::uint32_t>(basic.size()));
  header += basic;
  Put32(header, Crc32(basic));
  Put16(header, 0);
  return header;
}

std::string ArjFields(std::uint8_t type, std::uint32_t stamp) {
  std::string f;
  for (std::uint8_t b : {kArjFirstHeaderSize, std::uint8_t{11}, std::uint8_t{1}, std::uint8_t{0}, std::uint8_t{0},
                         std::uint8_t{0}, type, std::uint8_t{0}})  // versions, DOS, flags, method, type
    f += static_cast<char>(b);
  Put32(f, stamp);
  return f;
}

FileBytes Arj(std::string_view archiveName, const std::vector<Member>& members, std::uint32_t stamp) {
  std::string main = ArjFields(2, stamp);  // type 2: the main header
  Put32(main, stamp);                      // modified
  Put32(main, 0);                          // archive size, security envelope
  Put32(main, 0);
  Put32(main, 0);  // file spec position, envelope length
  Put16(main, 0);  // encryption version, last chapter
  FileBytes bytes;
  bytes.head = ArjHeader(main, archiveName);
  for (const Member& m : members) {
    std::string fields = ArjFields(0, stamp);  // type 0: binary
    Put32(fields, m.Size());
    Put32(fields, m.Size());
    Put32(fields, m.crc);
    Put16(fields, 0);     // file spec position
    Put16(fields, 0x20);  // the DOS archive bit
    Put16(fields, 0);     // chapters
    bytes.head += ArjHeader(fields, m.name) + m.data;
    bytes.zeros += m.zeros;  // as for ZIP
  }
  bytes.tail = std::string("\x60\xEA\x00\x00", 4);
  return bytes;
}

std::int64_t ArjOverhead(std::string_view name) {
  return 4 + kArjFirstHeaderSize + static_cast<std::int64_t>(name.size()) + 2 + 4 + 2;
}

}  // namespace

std::optional<ArchiveKind> ArchiveKindOf(std::string_view name) {
  std::string upper = AsciiUpper(name);
  if (upper.ends_with(".ZIP")) return ArchiveKind::Zip;
  if (upper.ends_with(".ARJ")) return ArchiveKind::Arj;
  return std::nullopt;
}

FileBytes RealArchive(ArchiveKind kind, std::string_view name, std::int64_t size, const Date& date,
                      const std::optional<std::string>& diz, int line) {
  std::string upper = AsciiUpper(name);
  std::vector<Member> members;
  if (diz) members.push_back({std::string(kDizName), *diz, 0, Crc32(*diz)});
  members.push_back({upper.substr(0, upper.rfind('.')) + ".DAT", {}, 0, 0});  // the filler

  bool zip = kind == ArchiveKind::Zip;
  std::int64_t overhead = zip ? kZipEnd : ArjOverhead(upper) + 4;
  for (const Member& m : members)
    overhead += (zip ? ZipOverhead(m.name) : ArjOverhead(m.name)) + static_cast<std::int64_t>(m.data.size());
  if (size < overhead)
    throw FixtureError(line, std::string(name) + ": " + std::to_string(size) + " bytes cannot hold a real " +
                                 (zip ? "ZIP" : "ARJ") + " archive of these members; it needs " +
                                 std::to_string(overhead));
  members.back().zeros = size - overhead;
  members.back().crc = Crc32({}, members.back().zeros);
  std::uint32_t stamp = DosStamp(date);
  return zip ? Zip(members, stamp) : Arj(upper, members, stamp);
}

}  // namespace zet::fixture
