#pragma once
// A child program run inside a framed, titled window of the screen.
#include <cstdint>
#include <string_view>

namespace zet {

/// Where and how the window is drawn: corners in screen coordinates, the
/// low byte of each colour, frame style 1 to 4 (another value: no frame).
struct ExecFrame {
  int left = 1, top = 1, right = 80, bottom = 24;
  int innerText = 15, innerBack = 0;
  int frameText = 15, frameBack = 0;
  int style = 1;
  int titleText = 15, titleBack = 0;
};

/// Results of ExecInWindow that are not the child's.
inline constexpr std::uint16_t kTitleTooLong = 97;
inline constexpr std::uint16_t kBadColumns = 98;
inline constexpr std::uint16_t kBadRows = 99;

/// Draws the frame and title, runs the child with its console output in the
/// window inside the frame, and gives the full screen back; the result is
/// ExecShrunk's, or 97, 98, 99.
std::uint16_t ExecInWindow(std::string_view program, std::string_view parameters,
                           std::string_view title, const ExecFrame& frame);

}  // namespace zet
