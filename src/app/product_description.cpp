/*
 * Writes FILE_ID.DIZ from top edge to bottom edge: the name and version, a fixed title, the
 * feature lines and a closing border.
 */
#include "app/product_description.h"

#include <string>

#include "frame/errors.h"
#include "frame/text.h"
#include "platform/cp437.h"
#include "platform/dos_file.h"

namespace zet {

namespace {

// "│ ■ " starts a feature, "│   " continues it; the box is 40 columns wide.
inline constexpr std::string_view kFeatureLines[] = {
    "│ ■ Master files list maker"_cp,
    "│   it can also archive the list"_cp,
    "│   it creates ASCII and HTML lists"_cp,
    "│   the HTML lists can be put on a"_cp,
    "│   web server or browsed locally"_cp,
    "│   with a web browser"_cp,
    "│ ■ Uploaded files list maker"_cp,
    "│ ■ Enhanced directory lister"_cp,
    "│ ■ Checks, updates and sorts FILES.LST"_cp,
    "│   (size, date, new files)"_cp,
    "│ ■ Executes a command for each file"_cp,
    "│   found in a file area's path"_cp,
};

}  // namespace

void WriteProductDescription(std::string_view name, std::string_view version) {
  TextOut diz;
  // Create's result goes through CheckDos before the first line is written, so a failed Create is
  // dealt with first.
  CheckDos(diz.Create("FILE_ID.DIZ", Publish::Whole));
  // Name and version are not padded, so the width of this edge follows their length.
  diz.WriteLine(std::string("╔═─────────> "_cp) + std::string(name) + " v " + std::string(version) +
                std::string(" <──────────═╗"_cp));
  diz.WriteLine("║ A all in one software for TRIBBS 10  ║"_cp);
  for (std::string_view line : kFeatureLines) diz.WriteLine(PadRight(line, 38) + std::string("│"_cp));
  diz.WriteLine("│     all of the above at one time     │"_cp);
  diz.WriteLine("│    Very easy to use and configure    │"_cp);
  // Two corner characters, 36 dashes and two more corner characters make 40 columns.
  diz.WriteLine(std::string("╚═"_cp) + Repeat("─"_cp, 36) + std::string("═╝"_cp));
  diz.Close();
}

}  // namespace zet
