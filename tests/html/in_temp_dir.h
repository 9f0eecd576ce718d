#pragma once
// Unit tests of the HTML list work on DOS paths relative to the current
// directory: each runs in a fresh one, with a list maker's run of its own.
#include <gtest/gtest.h>

#include <filesystem>

#include "lists/list_settings.h"
#include "support/e2e.h"
#include "tribbs/board_data.h"

namespace zet::test {

class InTempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    before_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    Clear();
  }
  void TearDown() override {
    Clear();
    std::filesystem::current_path(before_);
  }
  TempDir dir_;
  ListProgramSettings program_;
  ListRun listRun_{program_};

 private:
  static void Clear() {
    board.Reset();
  }
  std::filesystem::path before_;
};

}  // namespace zet::test
