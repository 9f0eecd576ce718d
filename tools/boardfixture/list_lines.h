#pragma once
// FILES.LST lines in the standard form of each column layout.
#include <cstdint>
#include <string>
#include <string_view>

#include "boardfixture/board_model.h"

namespace zet::fixture {

/// Current columns: name 1-12, size right-aligned in 14-21, date 23-30,
/// description from 32 padded to 45 (76 characters). Older columns: name
/// 1-13, size right-aligned in 14-22, date 25-32, description from 34
/// padded to 45 (78 characters).
std::string EntryText(Layout columns, std::string_view name, std::int64_t size, std::string_view date,
                      std::string_view description);

/// Blanks up to the description column, then the text padded to 45.
std::string ContinuationText(Layout columns, std::string_view text);

}  // namespace zet::fixture
