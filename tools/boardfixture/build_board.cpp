/*
 * Turns a description into files on the host: the text is parsed, the caller's drive roots are
 * laid over the parsed ones, then the data files and each area are written through one HostTree.
 */
#include "boardfixture/board_fixture.h"

#include "boardfixture/board_writer.h"
#include "boardfixture/description_text.h"

namespace zet::fixture {

FixtureError::FixtureError(int line, const std::string& message)
    : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + message : message), line(line) {}

BoardSummary BuildBoard(std::string_view description, const DriveRoots& drives) {
  Board board = ParseDescription(description);
  // A caller's root replaces a "drive" line for the same letter.
  for (const auto& [letter, root] : drives) board.drives[AsciiUpper(std::string(1, letter))[0]] = root;
  HostTree tree(board.drives, board.lowerCase);
  WriteDataFiles(board, tree);
  BoardSummary summary;
  summary.areas = static_cast<int>(board.areas.size());
  for (int n = 1; n <= summary.areas; ++n) WriteAreaFiles(board, n, tree, summary);
  return summary;
}

}  // namespace zet::fixture
