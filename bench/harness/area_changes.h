#pragma once
// What a night's uploads and deletions do to the areas with files on disk,
// for FILELST to find: listed files gone, grown or touched, and new text
// uploads (no archive, so describing them runs no archiver). The lists
// themselves are kept aside, so each run starts from the same state.
#include <filesystem>

#include "harness/bench_board.h"

namespace zet::bench {

/// Listed files per area removed, grown and given an older date; new files.
inline constexpr int kFilesGone = 10, kFilesGrown = 20, kFilesRedated = 20, kFilesUploaded = 50;

/// Changes the files of areas 1..areasWithFiles and keeps their lists
/// under `kept`.
void ChangeAreaFiles(const BenchBoard& board, const std::filesystem::path& kept);

/// Puts the kept lists back and removes the lists' backup copies.
void RestoreLists(const BenchBoard& board, const std::filesystem::path& kept);

}  // namespace zet::bench
