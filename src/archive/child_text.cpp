/*
 * Turns a child's output, piece by piece, into code page 437 text with CR LF line ends. Convert
 * decodes each complete UTF-8 sequence and maps it to one byte; bytes that form none pass through.
 * A cut-off sequence and the last carriage return are remembered between calls, so the pieces of
 * one child must go through the same object in order.
 */
#include "archive/child_text.h"

#include "platform/cp437.h"

namespace zet {

namespace {

/// Length of the UTF-8 sequence a lead byte opens; 0 for no lead byte.
int SequenceLength(unsigned char lead) {
  // C0, C1 and bytes above F4 begin no valid sequence, so they count as plain bytes, as
  // continuation bytes do.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The mask strips the length bits from the lead byte, and each further byte adds six bits. E2 95
// 94 has the mask 0x0F, which leaves 2; adding 0x15 and 0x14 gives 0x2554, the double top left
// corner.
char32_t Decode(std::string_view sequence) {
  auto lead = static_cast<unsigned char>(sequence[0]);
  char32_t cp = lead & (0x7F >> sequence.size());
  for (std::size_t i = 1; i < sequence.size(); ++i)
    cp = (cp << 6) | (static_cast<unsigned char>(sequence[i]) & 0x3F);
  return cp;
}

char Cp437Of(char32_t cp) {
  // Only the upper half is searched, since ASCII never arrives as a longer sequence.
  for (int byte = 0x80; byte < 0x100; ++byte)
    if (kCp437Glyphs[byte] == cp) return static_cast<char>(byte);
  return '?';
}

}  // namespace

std::string ChildText::Convert(std::string_view piece) {
  std::string bytes = pending_ + std::string(piece);
  pending_.clear();
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 16);
  for (std::size_t i = 0; i < bytes.size();) {
    auto byte = static_cast<unsigned char>(bytes[i]);
    int length = SequenceLength(byte);
    if (length > 0) {
      std::size_t available = bytes.size() - i;
      std::size_t complete = 1;
      while (complete < static_cast<std::size_t>(length) && complete < available &&
             IsContinuation(static_cast<unsigned char>(bytes[i + complete])))
        ++complete;
      if (complete == static_cast<std::size_t>(length)) {
        out += Cp437Of(Decode(std::string_view(bytes).substr(i, complete)));
        afterCarriageReturn_ = false;
        i += complete;
        continue;
      }
      // The piece ended in mid-sequence, so the rest waits for the next call. If instead a wrong
      // byte broke the sequence, only the lead byte is written as it is, and the scan goes on with
      // the byte after it.
      if (complete == available) {
        pending_ = bytes.substr(i);
        break;
      }
    }
    // The flag outlives the call, so a CR ending one piece and an LF opening the next get no
    // second CR.
    if (byte == '\n' && !afterCarriageReturn_) out += '\r';
    out += static_cast<char>(byte);
    afterCarriageReturn_ = byte == '\r';
    ++i;
  }
  return out;
}

}  // namespace zet
