#include "frame/text.h"

#include <charconv>
#include <cstring>
#include <cstdint>

namespace zet {

std::string Cut255(std::string text) {
  if (text.size() > kMaxText) text.resize(kMaxText);
  return text;
}

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string StripBlanks(std::string_view text) {
  std::string out(text.size(), ' ');
  std::size_t kept = 0;
  for (char c : text)
    if (c != ' ' && c != '\0') out[kept++] = c;
  out.resize(kept);
  return out;
}

std::string RemoveChar(std::string_view text, char c) {
  std::string out(text.size(), c);
  std::size_t kept = 0;
  for (char ch : text)
    if (ch != c) out[kept++] = ch;
  out.resize(kept);
  return out;
}

std::string CutAtDoubleBlank(std::string_view text) {
  // Single blanks stay in the result; only two in a row end it, and a text without such a pair is
  // returned whole.
  auto pos = text.find("  ");
  return std::string(pos == std::string_view::npos ? text : text.substr(0, pos));
}

namespace {

std::string BlanksForNuls(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '\0') c = ' ';
  return out;
}

}  // namespace

std::string PadRight(std::string_view text, int n) {
  std::string out = BlanksForNuls(text);
  // The field is n + 1 wide: "AB" with n = 4 gets 3 blanks and becomes 5 characters. A text
  // already longer than n is neither padded nor cut to the field.
  if (static_cast<int>(out.size()) <= n) out.append(n + 1 - out.size(), ' ');
  return Cut255(std::move(out));
}

std::string PadLeft(std::string_view text, int n) {
  std::string out = BlanksForNuls(text);
  if (static_cast<int>(out.size()) <= n) out.insert(0, n + 1 - out.size(), ' ');
  return Cut255(std::move(out));
}

std::string Centre(std::string_view text, int width) {
  std::string out(text);
  // An odd length is made even first, so both sides get the same number of blanks: "ABC" in width
  // 10 becomes 4 characters, k is 5 - 2 = 3, and the result is 3 + 4 + 3 = 10 wide.
  if (out.size() % 2 == 1) out.insert(0, 1, ' ');
  int k = width / 2 - static_cast<int>(out.size()) / 2;
  if (k > 0) out = std::string(k, ' ') + out + std::string(k, ' ');
  return Cut255(std::move(out));
}

std::string Repeat(std::string_view piece, int count) {
  // Must come before the casts below, which would turn a negative count into a huge size.
  if (count <= 0) return {};
  if (piece.size() == 1) return std::string(static_cast<std::size_t>(count), piece[0]);
  std::string out;
  out.reserve(piece.size() * static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) out += piece;
  return out;
}

std::string IntText(long long n) { return std::to_string(n); }

std::string LongText(std::int32_t n) { return std::to_string(n); }

std::string ZeroPad2(int n) {
  std::string t = IntText(n);
  // Pads but never cuts: 7 gives "07", while 12 and 100 stay as they are.
  return t.size() == 1 ? "0" + t : t;
}

std::string ZeroPad3(int n) {
  std::string t = IntText(n);
  if (t.size() == 1) return "00" + t;
  if (t.size() == 2) return "0" + t;
  return t;
}

std::string BlankPad3(int n) {
  std::string t = IntText(n);
  if (t.size() == 1) return "  " + t;
  if (t.size() == 2) return " " + t;
  return t;
}

std::string GroupThousands(std::int64_t n) {
  std::string t;
  AppendGroupThousands(t, n);
  return t;
}

void AppendIntText(std::string& out, long long n) {
  // The longest 64-bit value takes 20 characters with its sign, so to_chars cannot run out of
  // room; it writes no terminator, hence the use of its end pointer.
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

void AppendGroupThousands(std::string& out, std::int64_t n) {
  char digits[24];
  const std::size_t length = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, n).ptr - digits);
  // A comma in front of every third character from the end but the first,
  // the sign counted as one: -123 is "-,123".
  char grouped[32];
  std::size_t lead = (length - 1) % 3 + 1, to = lead;
  std::memcpy(grouped, digits, lead);
  for (std::size_t from = lead; from < length; from += 3, to += 4) {
    grouped[to] = ',';
    std::memcpy(grouped + to + 1, digits + from, 3);
  }
  out.append(grouped, to);
}

bool ParseWholeNumber(std::string_view text, std::int32_t& value) {
  const char* p = text.data();
  const char* end = p + text.size();
  while (p != end && *p == ' ') ++p;
  bool negative = false;
  if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  if (p == end) return false;
  std::uint64_t v = 0;
  for (; p != end; ++p) {
    if (*p < '0' || *p > '9') return false;
    v = v * 10 + static_cast<unsigned>(*p - '0');
    if (v > 2147483648ULL) return false;  // past every 32-bit number: leading zeros keep a long one small
  }
  if (v > (negative ? 2147483648ULL : 2147483647ULL)) return false;
  value = static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(v) : static_cast<std::int64_t>(v));
  return true;
}

std::int32_t NumberOrZero(std::string_view text) {
  std::int32_t v = 0;
  return ParseWholeNumber(text, v) ? v : 0;
}

bool BitIsSet(std::string_view bits, int n) {
  std::size_t index = static_cast<std::size_t>(n / 8);
  // The sign needs its own test, since -1 to -7 divided by 8 give index 0. Bits past the end of
  // the text count as not set.
  if (n < 0 || index >= bits.size()) return false;
  // Bits count from the lowest of each byte: n = 10 is bit 2 of the second byte.
  return ((static_cast<unsigned char>(bits[index]) >> (n % 8)) & 1) != 0;
}

std::string ShowControls(std::string_view text) {
  std::string shown;
  for (char c : text) {
    // As a signed char, codes from 128 up would be negative and be taken for control characters;
    // unsigned, they pass through unchanged.
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte != 127) {
      shown += c;
      continue;
    }
    shown += '^';
    // Adding 64 gives the letter of the key: 27 becomes ^[ and 0 becomes ^@.
    shown += byte == 127 ? '?' : static_cast<char>(byte + 64);
  }
  return shown;
}

}  // namespace zet
