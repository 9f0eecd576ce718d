/*
 * Builds each binary data file of the board in memory as one string and hands it to the host tree,
 * with sizes and offsets taken from the DataSetLayout of the board's layout. Area records come
 * from AreaRecord; the other binary files are zero-filled except for the access bytes and the
 * system level. Put places names under the BBS path and skips omitted ones, while the drop file
 * goes to its own directory.
 */
#include <algorithm>
#include <string>

#include "boardfixture/board_writer.h"
#include "boardfixture/record_layout.h"

namespace zet::fixture {
namespace {

class DataSetWriter {
 public:
  DataSetWriter(const Board& board, HostTree& tree) : board_(board), tree_(tree), layout_(DataSetOf(board.layout)) {}

  void Write() {
    Put("MWORK\\FAREA.DAT", AreaFile());
    if (layout_.accessFile) Put("MWORK\\USERS.SPF", AccessFile());
    Put("SYSDAT1.DAT", SystemRecord());
    Put("MWORK\\MCONF.DAT", std::string(layout_.mconfRecord, '\0'));
    // At least one record is written, even for a board with no users.
    Put("MWORK\\USERS.DAT", std::string(static_cast<std::size_t>(layout_.userRecord) * std::max(Users(), 1), '\0'));
    if (layout_.networkRecord != kAbsent) Put("MWORK\\NETWORK.DAT", std::string(layout_.networkRecord, '\0'));
    if (board_.dropFile) WriteDropFile(*board_.dropFile);
  }

 private:
  void Put(const std::string& name, const std::string& bytes) {
    std::string fileName = name.substr(name.find_last_of('\\') + 1);
    // The omitted set holds bare file names, so the MWORK prefix is cut off before the lookup. The
    // bytes are built before Put is entered, so a bad access line fails even when USERS.SPF is
    // omitted.
    if (board_.omitted.contains(fileName)) return;
    auto host = tree_.Map(JoinDos(board_.bbsPath, name));
    if (!host) throw FixtureError(board_.bbsLine, "the BBS path " + board_.bbsPath +
                                                " lies on no mapped drive (map it: C=/host/dir)");
    tree_.WriteFile(*host, bytes, board_.bbsLine);
  }

  std::string AreaFile() const {
    std::string bytes;
    bytes.reserve(board_.areas.size() * layout_.area.size + board_.fareaTail);
    for (const Area& area : board_.areas) bytes += AreaRecord(area, layout_.area);
    bytes.append(board_.fareaTail, static_cast<char>(0xA5));
    return bytes;
  }

  // Without a "users" line the highest user number in any area's access map counts, and a board
  // without access lines has 0 users.
  int Users() const {
    if (board_.users) return *board_.users;
    int highest = 0;
    for (const Area& area : board_.areas)
      if (!area.access.empty()) highest = std::max(highest, area.access.rbegin()->first);
    return highest;
  }

  /// One row per user, one byte per area: (user - 1) * areas + (area - 1).
  std::string AccessFile() const {
    std::size_t areas = board_.areas.size();
    int users = Users();
    std::string bytes(static_cast<std::size_t>(users) * areas, '\0');
    for (std::size_t a = 0; a < areas; ++a) {
      for (auto [user, value] : board_.areas[a].access) {
        // Only an explicit "users" line can lead here, since the derived count is at least as high
        // as each user listed.
        if (user > users)
          throw FixtureError(board_.areas[a].line, "access for user " + std::to_string(user) + " but the board has " +
                                                       std::to_string(users) + " users");
        // Users count from 1 and a from 0: with 3 areas, user 2 in the second area lands at (2 -
        // 1) * 3 + 1 = 4.
        bytes[(user - 1) * areas + a] = static_cast<char>(value);
      }
    }
    return bytes;
  }

  std::string SystemRecord() const {
    std::string bytes(layout_.systemRecord, '\0');
    // Stored as 16-bit two's complement, low byte first: a level of -2 becomes FE FF.
    auto level = static_cast<std::uint16_t>(board_.systemLevel);
    bytes[layout_.systemLevel] = static_cast<char>(level & 0xFF);
    bytes[layout_.systemLevel + 1] = static_cast<char>(level >> 8);
    return bytes;
  }

  void WriteDropFile(const DropFile& drop) {
    auto host = tree_.Map(JoinDos(drop.dir, "TRIBBS.SYS"));
    if (!host) throw FixtureError(drop.line, "the drop file's directory lies on no mapped drive");
    tree_.WriteFile(*host, drop.user + "\r\n" + drop.name + "\r\n\r\n" + drop.level + "\r\n", drop.line);
  }

  const Board& board_;
  HostTree& tree_;
  const DataSetLayout& layout_;
};

}  // namespace

void WriteDataFiles(const Board& board, HostTree& tree) { DataSetWriter(board, tree).Write(); }

}  // namespace zet::fixture
