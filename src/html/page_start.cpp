/*
 * Writes the opening of a page up to the end of its head; the body tag is a separate text that the
 * caller writes next.
 */
#include "html/page_start.h"

#include "frame/run_state.h"
#include "html/html_text.h"
#include "lists/list_settings.h"

namespace zet {

void WritePageStart(TextOut& page, std::string_view title) {
  page.WriteLine("<HTML>");
  const ProductEdition& product = run.Product;
  page.WriteLine("<!-- created by " + std::string(product.name) + " V" + std::string(product.version) + " -->");
  page.WriteLine("<HEAD>");
  page.WriteLine(" <TITLE>" + std::string(title) + "</TITLE>");
  page.WriteLine("</HEAD>");
}

std::string BodyLine() {
  const ListSettings& s = listMaker.settings;
  // The image name alone decides: Path2Img without BckgImg has no effect.
  if (s.BckgImg.empty()) return "<BODY>";
  return "<BODY BACKGROUND=" + ToUrlFile(s.Path2Img) + ToUrlFile(s.BckgImg) + ">";
}

}  // namespace zet
