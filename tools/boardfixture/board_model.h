#pragma once
// A parsed board description: what BuildBoard writes.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "boardfixture/board_fixture.h"
#include "boardfixture/list_date.h"

namespace zet::fixture {

enum class Layout { Current, Older };

/// The FILE_ID.DIZ lines a real archive holds (CP437), and the first line
/// of the description that gave them.
struct DizLines {
  int line = 0;
  std::vector<std::string> lines;
};

/// One file entry of a FILES.LST and, unless missing, its file on disk.
struct ListedFile {
  int line = 0;
  std::string name;
  std::int64_t size = 0;
  Date date;
  std::string description;
  std::vector<std::string> continuation;
  bool onDisk = true;
  std::optional<std::int64_t> diskSize;  ///< the host file differs from the entry
  std::optional<Date> diskDate;
  std::string dir;  ///< DOS directory of the host file; empty = the area's Path
  DizLines diz;
};

/// A line written exactly as given.
struct RawLine {
  std::string text;
};

using ListLine = std::variant<ListedFile, RawLine>;

/// A file on disk that the list does not name; its host name is exact.
struct StrayFile {
  int line = 0;
  std::string name;  ///< bare name (in the area's Path) or a full DOS path
  std::int64_t size = 0;
  Date date;
  DizLines diz;
};

/// Fields written with NUL padding instead of blanks.
enum class PadField { Name, Path, List, Extra };

struct Area {
  int line = 0;
  std::string name, path, listPath;
  std::vector<std::string> extraDirs;
  std::int16_t level = 0;
  std::uint16_t sortType = 0;
  std::array<std::uint8_t, 10> flags{};
  std::uint16_t privateMarker = 0;  ///< older layout
  std::uint16_t cdRomMarker = 0;    ///< older layout
  std::set<PadField> nulPadded;
  std::map<int, std::uint8_t> access;  ///< user -> USERS.SPF byte
  std::vector<ListLine> lines;
  std::vector<StrayFile> strays;
  bool listMissing = false;
  std::string lineEnd = "\r\n";
  /// Generated areas: entries made up when the list is written.
  std::int64_t generatedEntries = 0;
  bool makeFiles = true;  ///< false: the list only, no files on disk
};

struct DropFile {
  int line = 0;
  std::string dir;
  std::string user, name, level;
};

struct Board {
  Layout layout = Layout::Current;
  Layout columns = Layout::Current;
  bool columnsSet = false;
  DriveRoots drives;
  std::string bbsPath = "C:\\TRIBBS\\";
  int bbsLine = 0;
  std::int16_t systemLevel = 0;
  bool lowerCase = false;
  bool realArchives = false;  ///< ZIP and ARJ files on disk are real archives
  std::optional<int> users;
  std::set<std::string> omitted;  ///< upper-case file names left out
  std::int64_t fareaTail = 0;
  std::optional<DropFile> dropFile;
  std::vector<Area> areas;
};

/// Reads a description; throws FixtureError naming the line.
Board ParseDescription(std::string_view text);

}  // namespace zet::fixture
