#include "platform/line_ends.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace zet {
namespace {

std::vector<std::uint64_t> ByteByByte(const std::string& bytes) {
  std::vector<std::uint64_t> bits(bytes.size() / 64);
  for (std::size_t k = 0; k < bits.size() * 64; ++k)
    if (bytes[k] == '\r' || bytes[k] == '\n') bits[k / 64] |= std::uint64_t{1} << (k % 64);
  return bits;
}

// Every form of the search that the processor runs must find every
// CR and LF and nothing else: bytes near them in value too, and bytes with
// the high bit set.
TEST(LineEndsTest, EveryFormFindsEveryCrAndLf) {
  std::mt19937 random(7);
  const std::string alphabet = "\r\n\x0c\x0b\x0e\x8d\x8a\xff a0";
  std::string bytes(64 * 40, ' ');
  for (char& c : bytes) c = alphabet[random() % alphabet.size()];
  std::vector<std::uint64_t> expected = ByteByByte(bytes), found(expected.size());
  FindLineEndsPortable(bytes.data(), found.size(), found.data());
  EXPECT_EQ(found, expected);
  if (!HasAvx2LineEnds()) GTEST_SKIP() << "no 32-byte compares here";
  std::vector<std::uint64_t> wide(expected.size());
  FindLineEndsAvx2(bytes.data(), wide.size(), wide.data());
  EXPECT_EQ(wide, expected);
  if (!HasAvx512LineEnds()) GTEST_SKIP() << "no 64-byte compares here";
  std::vector<std::uint64_t> wider(expected.size());
  FindLineEndsAvx512(bytes.data(), wider.size(), wider.data());
  EXPECT_EQ(wider, expected);
}

}  // namespace
}  // namespace zet
