#pragma once
// The columns of FILES.LST that tell the editions apart.
#include <cstddef>

namespace zet {

/// Where an edition reads the size and the date of an entry line; columns
/// count from 1, each date field is two columns wide.
struct ListColumns {
  std::size_t sizeFirst = 0, sizeWidth = 0;
  std::size_t month = 0, day = 0, year = 0;
  bool operator==(const ListColumns&) const = default;
};
/// Size in 13-21, date in 23-30.
inline constexpr ListColumns kFullListColumns{13, 9, 23, 26, 29};
/// The older layout: size in 14-22, date in 25-32.
inline constexpr ListColumns kCompactListColumns{14, 9, 25, 28, 31};

}  // namespace zet
