#pragma once
// One child program run to its end, its console output shown in the current
// window, and how it ended as a DOS termination word (type * 256 + exit
// code). ExecShrunk keeps its DOS name: there it shrank the program's memory
// block for the child; on Linux only the check of free memory is left of that.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process.h"

namespace zet {

/// Termination types of the termination word (type * 256 + exit code).
inline constexpr int kEndedByInterrupt = 1;
inline constexpr int kEndedOtherwise = 2;
/// A termination word of a child ended by a signal, not by its own exit.
constexpr bool EndedAbnormally(std::uint16_t word) { return word >> 8 != 0; }
inline constexpr std::int64_t kChildMemoryNeeded = 4096;
inline constexpr std::uint16_t kNotEnoughMemory = 8;

/// The child's termination word, or the DOS error number when it did not
/// start (2 for a missing program file, 8 for too little memory).
/// `program` is a DOS path, or a host path when it begins with "/";
/// `parameters` is the command tail.
std::uint16_t ExecShrunk(std::string_view program, std::string_view parameters);
/// The same run with how the child ended: `startError` tells a child that
/// never started from one that ended with that exit code.
ChildEnd RunChildProgram(std::string_view program, std::string_view parameters);

/// A command tail as arguments: its first word, then the rest as one
/// argument exactly as written ("/C", "ZETCOMP.BAT").
std::vector<std::string> SplitCommandTail(std::string_view parameters);

}  // namespace zet
