#pragma once
// A child's console output as the PC console would show it. Linux programs
// end lines with a line feed alone and write UTF-8; the window wants CR LF
// and code page 437. Bytes that are no UTF-8 pass unchanged (a DOS program's
// own CP437 text).
#include <string>
#include <string_view>

namespace zet {

class ChildText {
 public:
  /// The CP437 text of the next piece of output; an incomplete UTF-8
  /// sequence at its end waits for the next piece.
  std::string Convert(std::string_view piece);

 private:
  std::string pending_;
  bool afterCarriageReturn_ = false;
};

}  // namespace zet
