#pragma once
// The INDEX directory is emptied of the previous site's files; a value
// that names the board's own directories must not cost the operator the
// board's data, the configuration or the program.
#include <string>
#include <string_view>

namespace zet {

/// What the directory holds that must not be erased ("the board's data
/// files", ...), or an empty text when it may be cleaned.
std::string WhatIndexDirHolds(std::string_view directory);

}  // namespace zet
