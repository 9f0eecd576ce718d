#pragma once
// Archives made by the tests: ZIP, ARJ and LZH with Debian's archivers,
// stored RAR written byte by byte (no free RAR maker exists).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "archive/archive_fixture.h"
#include "support/e2e.h"

namespace zet::test {

using Members = std::vector<std::pair<std::string, std::string>>;

inline std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

inline void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

/// A RAR block: CRC16 | TYPE | FLAGS | SIZE | body.
inline std::string RarBlock(int type, int flags, const std::string& body) {
  std::string header;
  Put(header, type, 1);
  Put(header, flags, 2);
  Put(header, 7 + body.size(), 2);
  header += body;
  std::string block;
  Put(block, Crc32(header) & 0xFFFF, 2);
  return block + header;
}

/// A stored (uncompressed) RAR archive, the only kind that can be made here.
inline std::string StoredRar(const std::vector<std::pair<std::string, std::string>>& members) {
  std::string rar("Rar!\x1A\x07\x00", 7);
  std::string mainBody;
  Put(mainBody, 0, 2);
  Put(mainBody, 0, 4);
  rar += RarBlock(0x73, 0, mainBody);
  for (const auto& [name, data] : members) {
    std::string body;
    Put(body, data.size(), 4);
    Put(body, data.size(), 4);
    Put(body, 0, 1);
    Put(body, Crc32(data), 4);
    Put(body, (18u << 25) | (6u << 21) | (15u << 16) | (12u << 11), 4);  // 1998-06-15 12:00
    Put(body, 20, 1);
    Put(body, 0x30, 1);
    Put(body, name.size(), 2);
    Put(body, 0x20, 4);
    rar += RarBlock(0x74, 0x8000, body + name) + data;
  }
  return rar + RarBlock(0x7B, 0x4000, "");
}

/// Writes the host file `archive` of the kind ("ZIP", "ARJ", "LZH", "RAR")
/// holding the members, stored uncompressed; `stage` is a scratch directory.
inline void MakeArchive(const std::string& extension, const std::filesystem::path& archive,
                        const std::filesystem::path& stage, const Members& members) {
  std::vector<std::string> names;
  for (const auto& [member, data] : members) {
    WriteBytes(stage / member, data);
    names.push_back(member);
  }
  std::vector<std::string> args;
  if (extension == "RAR") WriteBytes(archive, StoredRar(members));
  if (extension == "ZIP") args = {"zip", "-q", "-0"};
  if (extension == "ARJ") args = {"arj", "a", "-y", "-m0"};
  if (extension == "LZH") args = {"jlha", "az"};
  if (args.empty()) return;
  std::string tool = args[0];
  args.erase(args.begin());
  args.push_back(archive.string());
  args.insert(args.end(), names.begin(), names.end());
  Ran ran = RunCaptured(tool, args, stage.string());
  EXPECT_EQ(ran.end.exitCode, 0) << tool << ": " << ran.output;
}

}  // namespace zet::test
