#pragma once
// Boards of any size: areas whose entries are made up, deterministically,
// from the area and entry numbers when the list is written.
#include <cstdint>
#include <string>

#include "boardfixture/board_model.h"

namespace zet::fixture {

struct GeneratorRequest {
  int areas = 0;
  std::int64_t entries = 0;
  bool files = true;
  std::string root = "C:\\GEN\\";
};

/// Appends the generated areas to the board, numbered after those before.
void AddGeneratedAreas(Board& board, const GeneratorRequest& request, int line);

/// Entry `index` (0-based) of generated area `areaNumber`: spread over
/// 1996-1999, every 50th within the last ten days, every 10th with one
/// continuation line.
ListedFile GeneratedEntry(int areaNumber, std::int64_t index);

}  // namespace zet::fixture
