#include "html/page_start.h"

#include "config/init_settings.h"
#include "frame/run_state.h"
#include "html/html_list.h"
#include "lists/list_settings.h"

namespace zet {

PageCharset SectionCharset(const ListSettings& settings) {
  return settings.Charset == kUtf8Charset ? PageCharset::Utf8 : PageCharset::CodePage;
}

void WritePageStart(TextOut& page, std::string_view title, PageCharset charset) {
  page.WriteLine("<HTML>");
  const ProductEdition& product = run.Product;
  page.WriteLine("<!-- created by " + std::string(product.name) + " V" + std::string(product.version) + " -->");
  page.WriteLine("<HEAD>");
  // Before the title, which already holds converted text.
  if (charset == PageCharset::Utf8)
    page.WriteLine(" <META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">");
  page.WriteLine(" <TITLE>" + std::string(title) + "</TITLE>");
  page.WriteLine("</HEAD>");
}

std::string PageBoardName(PageCharset charset) {
  if (charset == PageCharset::CodePage) return init.BoardName;
  return HtmlText(init.BoardName, charset);
}

std::string BodyLine(const ListSettings& s, PageCharset charset) {
  if (s.BckgImg.empty()) return "<BODY>";
  std::string line = "<BODY BACKGROUND=";
  AppendUrlFile(line, s.Path2Img, charset);
  AppendUrlFile(line, s.BckgImg, charset);
  return line + ">";
}

}  // namespace zet
