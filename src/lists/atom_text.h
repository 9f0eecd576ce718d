#pragma once
// Texts as an Atom feed holds them: XML text in UTF-8, tag: URIs named
// after the board, times of day with their offset from UTC.
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace zet {

/// The code page text as XML text or attribute value in UTF-8: each byte
/// as the screen shows it (the characters XML forbids, 1-31 but TAB, are
/// glyphs there), "&", "<", ">" and '"' as references.
void AppendXmlText(std::string& out, std::string_view text);
std::string XmlText(std::string_view text);
/// Without its leading and trailing blanks and NULs (a record's padding).
std::string TrimBlanks(std::string_view text);
/// The authority of the board's tag: URIs. A board has a name, seldom a
/// domain: its name as a DNS name, letters in lower case, digits and dots
/// kept, every other run of characters one "-" ("The Old Mill BBS" gives
/// "the-old-mill-bbs", "bbs.example.org" itself); "bbs" when nothing is left.
std::string TagAuthority(std::string_view boardName);
/// Bytes as a URI path holds them: letters, digits, "/" and what RFC 3986
/// allows in a path segment as they are, every other byte percent-encoded.
std::string UriPathText(std::string_view bytes);
/// "1998-06-12".
std::string IsoDate(const CalendarDate& date);
/// "1998-06-12T00:00:00+02:00": a local time and its offset (RFC 3339).
std::string AtomTime(const CalendarDate& date, int hour, int minute, int second, int offsetMinutes);

}  // namespace zet
