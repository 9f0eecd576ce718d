#pragma once
// What the frame shows of the edition it runs: its name, its version and
// how it writes counts.
#include <cstdint>
#include <string>
#include <string_view>

namespace zet {

enum class NumberForm {
  Grouped,  ///< thousands separated by "," (GroupThousands)
  Plain,    ///< plain decimal digits
};

struct ProductEdition {
  std::string_view name, version;
  NumberForm numbers = NumberForm::Grouped;
};

inline constexpr ProductEdition kFullProduct{"ZetFL", "10.25", NumberForm::Grouped};

}  // namespace zet
