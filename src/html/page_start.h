#pragma once
// The lines every page of the site begins with.
#include <string>
#include <string_view>

#include "html/html_text.h"
#include "lists/include_file.h"
#include "platform/dos_file.h"

namespace zet {

struct ListSettings;

/// The section's CHARSET: UTF-8 when it names it, else the code page.
PageCharset SectionCharset(const ListSettings& settings);
/// "<HTML>", the program comment, the head with the character set (in
/// UTF-8) and the title.
void WritePageStart(TextOut& page, std::string_view title, PageCharset charset);
/// The board's name as the page holds it: as written on a code-page page,
/// in UTF-8 as text.
std::string PageBoardName(PageCharset charset);
/// Header and footer files go into a page in its character set.
inline IncludedText IncludedForm(PageCharset charset) {
  return charset == PageCharset::Utf8 ? IncludedText::Utf8 : IncludedText::AsWritten;
}
/// "<BODY>", or with BCKGIMG its background image.
std::string BodyLine(const ListSettings& settings, PageCharset charset);

}  // namespace zet
