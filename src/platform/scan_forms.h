#pragma once
// The fast scans (many bytes told at once) or their plain forms, which each
// fast form is held equal to: a build with -DZETFL_PLAIN_SCANS=ON runs the
// plain forms alone, so that the whole suite tests them as the program.
namespace zet {

#if defined(ZET_PLAIN_SCANS)
inline constexpr bool kFastScans = false;
#else
inline constexpr bool kFastScans = true;
#endif

}  // namespace zet
