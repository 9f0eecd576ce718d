/*
 * Turns level text into the number a screen is built for. "ALL" rereads the system record first;
 * if that cannot be read, the last SystemLevel stands.
 */
#include "screens/screen_level.h"

#include <limits>

#include "frame/text.h"
#include "tribbs/board_data.h"

namespace zet {

std::int16_t Whole16(std::string_view text) {
  std::int32_t n = NumberOrZero(text);
  // Without this test the cast would wrap: 40000 would become -25536.
  if (n < std::numeric_limits<std::int16_t>::min() || n > std::numeric_limits<std::int16_t>::max()) return 0;
  return static_cast<std::int16_t>(n);
}

std::int16_t ScreenLevel(std::string_view levelText) {
  if (levelText != "ALL") return Whole16(levelText);
  ReadSystemRecord();
  return board.SystemLevel;
}

}  // namespace zet
