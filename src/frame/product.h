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

/// A count or a number of bytes in the edition's number form.
std::string CountText(std::int64_t n);
/// The same at the end of `out`.
void AppendCountText(std::string& out, std::int64_t n);

}  // namespace zet
