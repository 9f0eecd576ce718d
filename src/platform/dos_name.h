#pragma once
// Small rules of DOS names shared by the path resolver and the file search.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zet {

inline bool IsDosSeparator(char c) { return c == '\\' || c == '/'; }

/// Upper case as DOS folds names: "a" to "z" only.
std::string DosUpper(std::string_view name);

/// The path as DOS reads it: up to a NUL, without trailing blanks.
std::string_view TrimDosPath(std::string_view path);

/// A text of at most 16 bytes as numbers that compare as its bytes do (its
/// size last: a shorter text before a longer one it begins), for sorts that
/// compare names thousands of times.
struct TextOrder {
  std::uint64_t high = 0, low = 0;
  std::size_t size = 0;
  auto operator<=>(const TextOrder&) const = default;
};
TextOrder OrderOf(std::string_view text);

}  // namespace zet
