#include "html/file_icon.h"

#include "lists/files_lst.h"
#include "lists/list_settings.h"

namespace zet {

namespace {

// A class is a plain text of extensions ("ZIP,ARJ"); an extension belongs
// to it when it occurs anywhere in that text. An empty extension belongs to
// none, as an empty search text is found nowhere.
bool InClass(std::string_view extension, const std::string& members) {
  return !extension.empty() && !members.empty() && members.find(extension) != std::string::npos;
}

}  // namespace

const std::string& FileIcon(const ListSettings& s, std::string_view name) {
  std::string_view extension = NameExtension(name);
  const struct {
    const std::string& members;
    const std::string& icon;
  } classes[] = {{s.Image, s.ImgImg}, {s.Music, s.ImgMus}, {s.Text, s.ImgTxt}, {s.Archive, s.ImgArc}};
  const std::string* icon = &s.ImgDef;
  for (const auto& c : classes)
    if (InClass(extension, c.members)) icon = &c.icon;
  return *icon;
}

}  // namespace zet
