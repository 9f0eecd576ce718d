#include "screens/screen_layout.h"

#include "frame/created_at.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "platform/cp437.h"

namespace zet {

namespace {

// The frame's two side characters make up the difference to kScreenWidth: 76 + 2 = 78.
inline constexpr int kFrameInside = 76;
inline constexpr int kScreenWidth = 78;

std::string Reset() { return std::string(kResetColour); }

std::string BoxEdge(std::string_view left, std::string_view right) {
  std::string edge(left);
  edge += Repeat("═"_cp, kFrameInside);
  edge += right;
  return edge;
}
std::string BoxTop() { return BoxEdge("╔"_cp, "╗"_cp); }
std::string BoxBottom() { return BoxEdge("╚"_cp, "╝"_cp); }

std::string FileCountText(std::int64_t files) { return PadLeft(CountText(files), 8); }
std::string ByteCountText(std::int64_t bytes) { return PadLeft(CountText(bytes), 13); }

// Line 11 and the totals row: the same columns, the file and byte cells given.
std::string HeadingRow(const ScreenSettings& s, std::string_view files, std::string_view bytes) {
  // The gap opens with the reset, so a cell's colour ends before the separator.
  const std::string gap = Reset() + " " + s.Separator + " ";
  return std::string("║"_cp) + s.AreaColour + "###" + gap + s.NameColour + PadRight("File Area Name", 39) +
         gap + s.FileColour + std::string(files) + gap + s.ByteColour + std::string(bytes) + Reset() +
         std::string(" ║"_cp);
}

}  // namespace

std::vector<std::string> HeadLines(const ScreenSettings& s, const ScreenHead& head) {
  std::vector<std::string> lines = {"@CLS@@MOREON@"};
  if (head.credits) {
    lines.push_back(Centre("Zet TriBBS Custom Screen V" + std::string(run.Product.version), kScreenWidth));
    lines.push_back(Centre(kMakerCredit, kScreenWidth));
  }
  lines.push_back(Centre(CreatedAtText(head.time, head.date), kScreenWidth));
  lines.push_back(BoxTop());
  lines.push_back(std::string("║"_cp) + s.HeadColour + Centre(head.boardName, kFrameInside) + Reset() +
                  std::string("║"_cp));
  lines.push_back(BoxBottom());
  // The small box stands on the big one: 29 blanks put its left corner in column 30, and 19 inside
  // put its right corner in column 50. The edge below has its joints in the same columns, 1 + 28 +
  // 1 = 30 and 30 + 19 + 1 = 50, and 28 + 1 + 19 + 1 + 27 fills the 76 inside.
  const std::string indent(29, ' ');
  lines.push_back(indent + std::string("╔"_cp) + Repeat("═"_cp, 19) + std::string("╗"_cp));
  lines.push_back(indent + std::string("║ @X4FTable of Contents@X0F ║"_cp));
  lines.push_back(std::string("╔"_cp) + Repeat("═"_cp, 28) + std::string("╩"_cp) + Repeat("═"_cp, 19) +
                  std::string("╩"_cp) + Repeat("═"_cp, 27) + std::string("╗"_cp));
  lines.push_back(HeadingRow(s, "  Files  ", "    Bytes     "));
  lines.push_back(BoxBottom());
  lines.push_back(" ");
  return lines;
}

// Built piece by piece into one string: every screen writes a line per area.
std::string AreaLine(const ScreenSettings& s, const AreaLineFacts& area) {
  // A private area shows every column in the private colour, "P" taking
  // precedence over the off-line "O".
  auto colour = [&](const std::string& own) -> const std::string& { return area.isPrivate ? s.PrivateColour : own; };
  std::string line(1, area.isPrivate ? 'P' : area.offLine ? 'O' : ' ');
  line.append(colour(s.AreaColour)).append(BlankPad3(area.number)).append(kResetColour);
  line.append(" ").append(s.Separator).append(" ");
  line.append(colour(s.NameColour)).append(PadRight(area.name, 40)).append(kResetColour);
  line.append(s.Separator).append(" ");
  line.append(colour(s.FileColour)).append(FileCountText(area.counts.Files)).append(kResetColour);
  line.append(" ").append(s.Separator).append(" ");
  line.append(colour(s.ByteColour)).append(ByteCountText(area.counts.Bytes)).append(kResetColour);
  return line;
}

std::vector<std::string> TotalsLines(const ScreenSettings& s, const AreaCounts& totals) {
  // The wait comes first, so the caller can read the last areas before the totals appear.
  return {"@MORE@", BoxTop(),
          HeadingRow(s, FileCountText(totals.Files), ByteCountText(totals.Bytes)), BoxBottom(), "\t"};
}

}  // namespace zet
