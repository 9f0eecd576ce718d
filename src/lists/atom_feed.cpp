#include "lists/atom_feed.h"

#include "frame/text.h"
#include "lists/atom_text.h"
#include "platform/local_time.h"

namespace zet {

namespace {

// A tag needs the day its authority was the board's. A board's name has
// no such day; the first day of DOS dates stands for it in the feed's own
// id, and each file is tagged on the day the list dates it.
constexpr std::string_view kFeedTagDate = "1980";

std::string Element(std::string_view indent, std::string_view name, std::string_view text) {
  return std::string(indent) + "<" + std::string(name) + ">" + std::string(text) + "</" + std::string(name) + ">";
}

// The text of the description, one line of the document per line of the
// list: a reader sees them as lines.
void AddTextLines(std::vector<std::string>& lines, std::string_view open, std::string_view close,
                  const std::vector<std::string>& text) {
  std::string line = "  " + std::string(open);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i > 0) {
      lines.push_back(line);
      line.clear();
    }
    AppendXmlText(line, text[i]);
  }
  lines.push_back(line + std::string(close));
}

void AddEntry(std::vector<std::string>& lines, const FeedHead& head, const FeedEntry& entry) {
  lines.push_back(" <entry>");
  lines.push_back(Element("  ", "title", XmlText(entry.name)));
  lines.push_back(Element("  ", "id", XmlText(EntryId(head.boardName, entry))));
  int offset = LocalUtcOffsetMinutes(entry.day, 0, 0, 0);
  lines.push_back(Element("  ", "updated", AtomTime(entry.day, 0, 0, 0, offset)));
  lines.push_back("  <category term=\"" + XmlText(entry.areaName) + "\"/>");
  if (!entry.link.empty())
    lines.push_back("  <link href=\"" + XmlText(entry.link) + "\" length=\"" + IntText(entry.size) + "\"/>");
  AddTextLines(lines, "<summary>", "</summary>", entry.lines);
  // An entry needs its content or a link to it.
  if (entry.link.empty()) AddTextLines(lines, "<content type=\"text\">", "</content>", entry.lines);
  lines.push_back(" </entry>");
}

}  // namespace

std::string FeedId(const FeedHead& head) {
  std::string path = head.feedPath;
  for (char& c : path)
    if (c == '\\') c = '/';
  return "tag:" + TagAuthority(head.boardName) + "," + std::string(kFeedTagDate) + ":" + UriPathText(path);
}

std::string EntryId(std::string_view boardName, const FeedEntry& entry) {
  return "tag:" + TagAuthority(boardName) + "," + IsoDate(entry.day) + ":area" + IntText(entry.areaNumber) + "/" +
         UriPathText(entry.name);
}

std::vector<std::string> AtomFeedLines(const FeedHead& head, const std::vector<FeedEntry>& entries) {
  std::string board = XmlText(TrimBlanks(head.boardName));
  std::vector<std::string> lines = {
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>",
      "<feed xmlns=\"http://www.w3.org/2005/Atom\">",
      Element(" ", "title", "New files on " + board),
      Element(" ", "id", XmlText(FeedId(head))),
      Element(" ", "updated", head.updated),
      " <author>" + Element("", "name", board) + "</author>",
  };
  if (!head.selfUrl.empty())
    lines.push_back(" <link rel=\"self\" type=\"application/atom+xml\" href=\"" + XmlText(head.selfUrl) + "\"/>");
  lines.push_back(" <generator version=\"" + XmlText(head.version) + "\">" + XmlText(head.generator) + "</generator>");
  for (const FeedEntry& entry : entries) AddEntry(lines, head, entry);
  lines.push_back("</feed>");
  return lines;
}

}  // namespace zet
