#pragma once
// Small rules of DOS names shared by the path resolver and the file search.
#include <string>
#include <string_view>

namespace zet {

inline bool IsDosSeparator(char c) { return c == '\\' || c == '/'; }

/// Upper case as DOS folds names: "a" to "z" only.
std::string DosUpper(std::string_view name);

/// The path as DOS reads it: up to a NUL, without trailing blanks.
std::string_view TrimDosPath(std::string_view path);

}  // namespace zet
