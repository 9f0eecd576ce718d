/*
 * Builds table rows at compile time, so an edition can list them in a constexpr array. The caller
 * supplies the function to run and the accepted keys; word, titles, section and table are fixed
 * here, so a change reaches every edition that uses the row.
 */
#pragma once
// The commands both editions have, each with the entry its edition gives it.
#include "frame/banner.h"
#include "frame/program.h"
#include "platform/cp437.h"

namespace zet {

// The span does not own its keys: the array behind it must outlive the row, as one with static
// storage does.
constexpr Command MasterListCommand(void (*run)(const Command&), std::span<const std::string_view> keys) {
  return {.word = "MKLIST",
          .run = run,
          .logTitle = "Master Files List Maker",
          .bannerTitle = "║ Master File List Maker V "_cp,
          .section = "[MKLIST]",
          .table = &kFilesBytesTable,
          .keys = keys};
}

constexpr Command NewListCommand(void (*run)(const Command&), std::span<const std::string_view> keys) {
  return {.word = "LASTUP",
          .run = run,
          .logTitle = "Last Uploaded Files List Maker",
          .bannerTitle = "║ LastUP File List Maker V "_cp,
          .section = "[LASTUP]",
          .table = &kFilesBytesTable,
          .keys = keys};
}

constexpr Command ScreenCommand(void (*run)(const Command&), std::span<const std::string_view> keys) {
  return {.word = "SCREEN",
          .run = run,
          .logTitle = "Custom Screen Maker",
          .bannerTitle = "║ Custom File ScrenMaker V "_cp,
          .section = "[SCREEN]",
          .table = &kFilesBytesTable,
          .keys = keys};
}

}  // namespace zet
