#pragma once
#include <cstdint>
#include <string>

namespace zet {

/// "Ellapsed time = " with hours, minutes and seconds each in three columns.
std::string ElapsedText(std::int32_t elapsedSeconds);
/// Seconds since midnight by the clock, hundredths ignored.
std::int32_t SecondsOfDay();
/// The end of a successful run: run log closed, leftover merge file
/// removed, closing screen, "Exiting with error-level 0".
void EndOfRun();

}  // namespace zet
