#include <string>
#include <vector>

#include "boardfixture/board_model.h"
#include "boardfixture/description_text.h"
#include "boardfixture/generated_area.h"

namespace zet::fixture {
namespace {

constexpr std::size_t kNameWidth = 41;
constexpr std::size_t kPathWidth = 81;
constexpr std::size_t kExtraDirs = 10;
// The largest signed 32-bit value; it bounds listed, on-disk and stray sizes alike.
constexpr std::int64_t kMaxFileSize = 2147483647;

// The open block settles words that both kinds share: "level" fills either the drop file's level
// or the area's.
enum class Block { None, Area, DropFile };

/// One line of the description, split into keyword and value.
struct Line {
  int number = 0;
  std::string_view keyword;
  std::string_view value;     ///< trimmed
  std::string_view verbatim;  ///< after the keyword and one blank, untrimmed
};

std::string Quoted(std::string_view word) {
  std::string text = "\"";
  text += word;
  return text += '"';
}

// The views in the result point into the description text, so a Line is usable only while that
// text lives.
Line SplitLine(int number, std::string_view text) {
  std::string_view trimmed = Trim(text);
  if (trimmed.starts_with('|')) {  // a continuation line needs no blank after the bar
    // Trim returns a view into the same buffer, so subtracting the pointers gives the bar's
    // offset. The line "  |  more" yields the keyword "|", the value "more" and the verbatim text
    // "  more".
    std::size_t bar = trimmed.data() - text.data();
    return {number, text.substr(bar, 1), Trim(trimmed.substr(1)), text.substr(bar + 1)};
  }
  auto [keyword, value] = SplitWord(text);
  std::size_t after = keyword.data() + keyword.size() - text.data();
  std::string_view verbatim = text.substr(after);
  // Just one blank goes, so that a raw line or drop file value can begin with blanks: "raw"
  // followed by three blanks and "x" has the value "x" but keeps two blanks in verbatim.
  if (!verbatim.empty() && (verbatim[0] == ' ' || verbatim[0] == '\t')) verbatim.remove_prefix(1);
  return {number, keyword, value, verbatim};
}

class Parser {
 public:
  Board Run(std::string_view text) {
    int number = 0;
    while (!text.empty()) {
      std::size_t end = text.find('\n');
      std::string_view line = text.substr(0, end);
      text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
      // Trim does not count a carriage return as a blank, so it must go here or it would stick to
      // the last word of a CRLF line.
      if (line.ends_with('\r')) line.remove_suffix(1);
      // Blank and # lines are counted too, which keeps the numbers in errors equal to the position
      // in the text.
      ++number;
      std::string_view trimmed = Trim(line);
      if (trimmed.empty() || trimmed.starts_with('#')) continue;
      Take(SplitLine(number, line));
    }
    return std::move(board_);
  }

 private:
  void Take(const Line& line) {
    // Points at the temporary made in Run, which lives until Take returns; the helpers that read
    // line_ may run only within this call.
    line_ = &line;
    // Board keywords are accepted inside a block too and, apart from "area", "dropfile" and
    // "generate", leave it open: a "users" line between two area lines does not end the area.
    if (TakeBoardKeyword()) return;
    if (block_ == Block::DropFile && TakeDropKeyword()) return;
    if (block_ == Block::Area && TakeAreaKeyword()) return;
    // Separates a known word in the wrong place from an unknown one, for the message only.
    if (IsAreaKeyword(line.keyword)) Fail(Quoted(line.keyword) + " belongs inside an area");
    Fail("unknown keyword \"" + std::string(line.keyword) + "\"");
  }

  [[noreturn]] void Fail(const std::string& message) const { throw FixtureError(line_->number, message); }

  bool Is(std::string_view keyword) const { return line_->keyword == keyword; }

  std::string_view Required() const {
    if (line_->value.empty()) Fail(Quoted(line_->keyword) + " needs a value");
    return line_->value;
  }

  void NoValue() const {
    if (!line_->value.empty()) Fail(Quoted(line_->keyword) + " takes no value");
  }

  /// The value's blank-separated words.
  std::vector<std::string_view> Words() const {
    // Required() fails on an empty value, so the result has at least one word.
    std::vector<std::string_view> words;
    for (std::string_view rest = Required(); !rest.empty();) {
      auto [word, tail] = SplitWord(rest);
      words.push_back(word);
      rest = tail;
    }
    return words;
  }

  std::int64_t Number(std::string_view text, std::int64_t min, std::int64_t max) const {
    return ParseNumber(text, min, max, line_->number, line_->keyword);
  }

  std::string Text(std::string_view utf8, std::size_t width) const {
    // Converting first makes the width count CP437 bytes, one per character: "é" takes two bytes
    // in UTF-8 but one here. Text that is too long is refused, not cut.
    std::string text = ToCp437(utf8, line_->number);
    if (text.size() > width)
      Fail(Quoted(line_->keyword) + " has " + std::to_string(text.size()) +
           " characters; the field holds " + std::to_string(width));
    return text;
  }

  Date DateValue(std::string_view text) const {
    auto date = ParseDate(text);
    if (!date) Fail(Quoted(text) + " is not a date (MM-DD-YY, today, today-N)");
    return *date;
  }

  Layout LayoutValue() const {
    std::string_view value = Required();
    if (value == "current") return Layout::Current;
    if (value == "older") return Layout::Older;
    Fail("layout is \"current\" or \"older\"");
  }

  bool Older() const { return board_.layout == Layout::Older; }

  void CurrentOnly() const {
    if (Older()) Fail(Quoted(line_->keyword) + " is not part of the older layout");
  }

  void OlderOnly() const {
    if (!Older()) Fail(Quoted(line_->keyword) + " belongs to the older layout");
  }

  // --- board -------------------------------------------------------------

  bool TakeBoardKeyword() {
    if (Is("layout")) SetLayout();
    else if (Is("columns")) { board_.columns = LayoutValue(); board_.columnsSet = true; }
    else if (Is("drive")) AddDrive();
    else if (Is("bbs")) { board_.bbsPath = Text(Required(), 255); board_.bbsLine = line_->number; }
    else if (Is("system-level")) board_.systemLevel = static_cast<std::int16_t>(Number(Required(), -32768, 32767));
    else if (Is("host-case")) SetHostCase();
    else if (Is("archives")) SetArchives();
    else if (Is("users")) board_.users = static_cast<int>(Number(Required(), 0, 65535));
    else if (Is("omit")) Omit();
    else if (Is("farea-tail")) board_.fareaTail = Number(Required(), 0, 1 << 20);
    else if (Is("dropfile")) OpenDropFile();
    else if (Is("area")) OpenArea();
    else if (Is("generate")) Generate();
    else return false;
    return true;
  }

  void SetLayout() {
    // Area and drop file lines are checked against the layout as they are read, so a later change
    // would leave accepted lines that the new layout forbids.
    if (started_) Fail("\"layout\" comes before the first area, drop file or generator");
    board_.layout = LayoutValue();
  }

  void AddDrive() {
    std::string_view value = Required();
    // Required() guarantees a first character, so indexing is valid even before the length check
    // below. That check wants at least one character after the "=".
    char letter = AsciiUpper(value.substr(0, 1))[0];
    if (value.size() < 3 || value[1] != '=' || letter < 'A' || letter > 'Z')
      Fail("a drive line reads \"drive C=/host/dir\"");
    // A second line for the same letter replaces the first.
    board_.drives[letter] = std::string(value.substr(2));
  }

  void SetHostCase() {
    std::string_view value = Required();
    if (value != "lower" && value != "keep") Fail("host-case is \"lower\" or \"keep\"");
    board_.lowerCase = value == "lower";
  }

  void SetArchives() {
    std::string_view value = Required();
    if (value != "real" && value != "sparse") Fail("archives is \"real\" or \"sparse\"");
    board_.realArchives = value == "real";
  }

  void Omit() {
    auto current = {"FAREA.DAT", "USERS.SPF", "SYSDAT1.DAT", "MCONF.DAT", "USERS.DAT", "NETWORK.DAT"};
    auto older = {"FAREA.DAT", "SYSDAT1.DAT", "MCONF.DAT", "USERS.DAT"};
    for (std::string_view word : Words()) {
      // Upper case is the form the writer looks up, so "farea.dat" and "FAREA.DAT" omit the same
      // file.
      std::string name = AsciiUpper(word);
      bool known = false;
      for (std::string_view file : Older() ? older : current) known |= file == name;
      if (!known) Fail(Quoted(word) + " is not a data file of this layout");
      board_.omitted.insert(name);
    }
  }

  void OpenDropFile() {
    CurrentOnly();
    started_ = true;
    // A second "dropfile" line starts over with empty fields and replaces the first.
    board_.dropFile = DropFile{line_->number, Text(Required(), 255), "", "", ""};
    block_ = Block::DropFile;
  }

  void OpenArea() {
    started_ = true;
    Area area;
    area.line = line_->number;
    area.name = Text(line_->value, kNameWidth);
    board_.areas.push_back(std::move(area));
    block_ = Block::Area;
    lastWasStray_ = false;
  }

  void Generate() {
    started_ = true;
    GeneratorRequest request;
    bool haveAreas = false, haveEntries = false;
    std::vector<std::string_view> words = Words();
    for (std::size_t k = 0; k < words.size(); ++k) {
      // An empty view stands for "no next word", which lets the tests below look ahead without a
      // bounds check of their own.
      std::string_view next = k + 1 < words.size() ? words[k + 1] : "";
      if (words[k] == "no-files") request.files = false;
      else if (words[k] == "under" && !next.empty()) request.root = Text(words[++k], kPathWidth - 20);
      else if (next == "areas") {
        // The k++ steps onto the unit word and the loop's ++k past it. For "3 areas 500 entries",
        // k = 0 reads 3 and becomes 1, then the loop moves on to 2, where 500 is read.
        request.areas = static_cast<int>(Number(words[k++], 0, 32767));
        haveAreas = true;
      } else if (next == "entries") {
        request.entries = Number(words[k++], 0, 9999999);
        haveEntries = true;
      } else Fail("generate reads \"generate N areas M entries [no-files] [under C:\\DIR\\]\"");
    }
    if (!haveAreas || !haveEntries) Fail("generate needs \"N areas\" and \"M entries\"");
    AddGeneratedAreas(board_, request, line_->number);
    // Closes any open area; otherwise the area lines that follow would change the last generated
    // area, which is now the last of the board.
    block_ = Block::None;
  }


  // --- drop file ---------------------------------------------------------

  bool TakeDropKeyword() {
    DropFile& drop = *board_.dropFile;
    // The verbatim text is taken so that leading and trailing blanks of a value reach the drop
    // file.
    std::string value = ToCp437(line_->verbatim, line_->number);
    if (Is("user")) drop.user = value;
    else if (Is("name")) drop.name = value;
    else if (Is("level")) drop.level = value;
    else return false;
    return true;
  }

  // --- area --------------------------------------------------------------

  static bool IsAreaKeyword(std::string_view word) {
    for (std::string_view k : {"path", "list", "extra", "level", "sort", "private", "cdrom", "offline",
                               "flags", "private-marker", "cdrom-marker", "nul-pad", "access",
                               "list-missing", "line-end", "file", "|", "raw", "stray", "missing",
                               "disk", "dir", "diz"})
      if (word == k) return true;
    return false;
  }

  // Valid only while the block is Area, since OpenArea adds an area before setting it. The
  // reference must not be kept across lines: adding another area can move the vector's elements.
  Area& CurrentArea() { return board_.areas.back(); }

  bool TakeAreaKeyword() {
    Area& area = CurrentArea();
    if (Is("path")) area.path = Text(line_->value, kPathWidth);
    else if (Is("list")) area.listPath = Text(line_->value, kPathWidth);
    else if (Is("extra")) AddExtraDir(area);
    else if (Is("level")) area.level = static_cast<std::int16_t>(Number(Required(), -32768, 32767));
    else if (Is("sort")) { CurrentOnly(); area.sortType = static_cast<std::uint16_t>(Number(Required(), 0, 65535)); }
    else if (Is("private")) SetMarkerOrFlag(area.privateMarker, 0);
    else if (Is("cdrom")) SetMarkerOrFlag(area.cdRomMarker, 1);
    else if (Is("offline")) { NoValue(); CurrentOnly(); SetFlag(area, 3); }
    else if (Is("flags")) SetFlags(area);
    else if (Is("private-marker")) { OlderOnly(); area.privateMarker = static_cast<std::uint16_t>(Number(Required(), 0, 65535)); }
    else if (Is("cdrom-marker")) { OlderOnly(); area.cdRomMarker = static_cast<std::uint16_t>(Number(Required(), 0, 65535)); }
    else if (Is("nul-pad")) SetNulPadding(area);
    else if (Is("access")) SetAccess(area);
    else if (Is("list-missing")) { NoValue(); area.listMissing = true; }
    else if (Is("line-end")) SetLineEnd(area);
    else return TakeListKeyword(area);
    return true;
  }

  void AddExtraDir(Area& area) {
    CurrentOnly();
    if (area.extraDirs.size() == kExtraDirs) Fail("an area has at most 10 extra directories");
    area.extraDirs.push_back(Text(line_->value, kPathWidth));
  }

  // The same keyword has two encodings: the older layout sets a marker word to 1, the current one
  // sets a bit in the area's flags. The marker passed in is left alone in the current layout.
  void SetMarkerOrFlag(std::uint16_t& marker, int bit) {
    NoValue();
    if (Older()) marker = 1;
    else SetFlag(CurrentArea(), bit);
  }

  // Bits count from the low end of the first byte: bit 3 is 0x08 in flags[0], and bit 79, the
  // highest that SetFlags accepts, is 0x80 in flags[9].
  static void SetFlag(Area& area, int bit) { area.flags[bit / 8] |= static_cast<std::uint8_t>(1 << (bit % 8)); }

  void SetFlags(Area& area) {
    CurrentOnly();
    for (std::string_view word : Words()) SetFlag(area, static_cast<int>(Number(word, 0, 79)));
  }

  void SetNulPadding(Area& area) {
    for (std::string_view word : Words()) {
      if (word == "name") area.nulPadded.insert(PadField::Name);
      else if (word == "path") area.nulPadded.insert(PadField::Path);
      else if (word == "list") area.nulPadded.insert(PadField::List);
      else if (word == "extra") area.nulPadded.insert(PadField::Extra);
      else Fail("nul-pad takes name, path, list or extra");
    }
  }

  void SetAccess(Area& area) {
    CurrentOnly();
    for (std::string_view word : Words()) {
      // A word without "=" grants the value 1: "access 3 5=0x10" gives user 3 the value 1 and user
      // 5 the value 16. With no "=", substr(0, npos) below is the whole word. A repeated user
      // keeps the last value.
      std::size_t eq = word.find('=');
      int user = static_cast<int>(Number(word.substr(0, eq), 1, 65535));
      area.access[user] = eq == std::string_view::npos
                              ? 0x01
                              : static_cast<std::uint8_t>(Number(word.substr(eq + 1), 0, 255));
    }
  }

  void SetLineEnd(Area& area) {
    std::string_view value = Required();
    if (value == "crlf") area.lineEnd = "\r\n";
    else if (value == "lf") area.lineEnd = "\n";
    else if (value == "cr") area.lineEnd = "\r";
    else Fail("line-end is crlf, lf or cr");
  }

  // --- FILES.LST lines -----------------------------------------------------

  bool TakeListKeyword(Area& area) {
    if (Is("file")) AddFile(area);
    else if (Is("|")) LastFile(area).continuation.push_back(ToCp437(line_->value, line_->number));
    else if (Is("raw")) area.lines.push_back(RawLine{ToCp437(line_->verbatim, line_->number)});
    else if (Is("stray")) AddStray(area);
    else if (Is("missing")) { NoValue(); LastFile(area).onDisk = false; }
    else if (Is("disk")) SetDiskFacts(LastFile(area));
    else if (Is("dir")) LastFile(area).dir = Text(Required(), kPathWidth);
    else if (Is("diz")) AddDizLine(area);
    else return false;
    return true;
  }

  // A diz line belongs to the file or stray line just above it.
  void AddDizLine(Area& area) {
    DizLines* diz = nullptr;
    if (lastWasStray_ && !area.strays.empty()) diz = &area.strays.back().diz;
    else diz = &LastFile(area).diz;
    if (diz->lines.empty()) diz->line = line_->number;
    diz->lines.push_back(ToCp437(line_->verbatim, line_->number));
  }

  // Only the very last list line counts: a raw line after the "file" line makes this fail, while a
  // stray goes into a list of its own and does not. The reference holds until the next line is
  // added to the area.
  ListedFile& LastFile(Area& area) {
    auto* file = area.lines.empty() ? nullptr : std::get_if<ListedFile>(&area.lines.back());
    if (!file) Fail(Quoted(line_->keyword) + " follows a \"file\" line");
    return *file;
  }

  void AddFile(Area& area) {
    auto [name, rest] = SplitWord(Required());
    auto [size, rest2] = SplitWord(rest);
    auto [date, description] = SplitWord(rest2);
    if (date.empty()) Fail("a file line reads \"file NAME SIZE DATE description\"");
    ListedFile file;
    file.line = line_->number;
    file.name = Text(name, 12);
    file.size = Number(size, 0, kMaxFileSize);
    file.date = DateValue(date);
    file.description = ToCp437(description, line_->number);
    area.lines.push_back(std::move(file));
    lastWasStray_ = false;
  }

  void SetDiskFacts(ListedFile& file) {
    auto [size, date] = SplitWord(Required());
    if (date.empty()) Fail("disk reads \"disk SIZE DATE\" (\"-\" keeps the entry's)");
    // A dash leaves its field unset: "disk - today" sets only the date on disk.
    if (size != "-") file.diskSize = Number(size, 0, kMaxFileSize);
    if (date != "-") file.diskDate = DateValue(date);
  }

  void AddStray(Area& area) {
    std::string_view value = Required();
    std::string_view name;
    if (value.starts_with('"')) {
      std::size_t close = value.find('"', 1);
      if (close == std::string_view::npos) Fail("the quoted name has no closing quote");
      name = value.substr(1, close - 1);
      value = Trim(value.substr(close + 1));
    } else {
      std::tie(name, value) = SplitWord(value);
    }
    auto [size, date] = SplitWord(value);
    if (name.empty() || date.empty()) Fail("a stray line reads \"stray NAME SIZE DATE\"");
    area.strays.push_back({line_->number, ToCp437(name, line_->number), Number(size, 0, kMaxFileSize),
                           DateValue(date), {}});
    lastWasStray_ = true;
  }

  Board board_;
  Block block_ = Block::None;
  bool started_ = false;
  bool lastWasStray_ = false;  ///< a diz line goes to the last stray, not the last file
  const Line* line_ = nullptr;
};

}  // namespace

Board ParseDescription(std::string_view text) {
  Board board = Parser().Run(text);
  // Decided after the whole text is read, because "columns" and "layout" may come in either order;
  // without a "columns" line the columns follow the layout.
  if (!board.columnsSet) board.columns = board.layout;
  return board;
}

}  // namespace zet::fixture
