#pragma once
// The scratch board of the archiving tests: drive C: mapped into a fresh
// temporary directory, the current directory beside it, every state reset.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frame/console.h"
#include "frame/display.h"
#include "frame/run_log.h"
#include "frame/run_state.h"
#include "platform/dos_path.h"
#include "platform/environment.h"
#include "platform/process.h"
#include "support/e2e.h"

namespace zet::test {

namespace fs = std::filesystem;

/// What a program run by a test wrote and how it ended.
struct Ran {
  ChildEnd end;
  std::string output;  ///< standard output and error together
};

/// Runs a program (a host path, or a name looked up on PATH) with its
/// standard input empty.
inline Ran RunCaptured(const std::string& program, const std::vector<std::string>& args,
                       const std::string& directory = {}) {
  ChildSetup setup;
  setup.program = program.starts_with('/') ? program : FindHostExecutable(program);
  setup.args = args;
  setup.directory = directory;
  setup.emptyInput = true;
  Ran ran;
  ChildOutput output;
  output.write = [&ran](std::string_view piece) { ran.output += piece; };
  ran.end = RunChildCaptured(setup, output);
  return ran;
}

inline std::string Built(const std::string& name) { return BuiltProgram(name).string(); }
inline std::string FrontEnd(const std::string& name) { return Built("frontends/" + name); }

class ArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedPath_ = GetEnvironment("PATH");
    savedComspec_ = GetEnvironment("COMSPEC");
    fs::create_directories(root / "c");
    fs::create_directories(work());
    SetEnvironment("ZETFL_DRIVE_C", (root / "c").string());
    fs::current_path(work());
    ForgetDirectoryListings();
    console.Reset();
    rows.Reset();
    run.Reset();
  }
  void TearDown() override {
    CloseRunLog();
    fs::current_path(fs::temp_directory_path());
    SetEnvironment("PATH", savedPath_);
    SetEnvironment("COMSPEC", savedComspec_);
    SetEnvironment("ZETFL_DRIVE_C", "");
  }

  fs::path work() const { return root / "work"; }
  /// A host file below drive C:.
  fs::path C(const std::string& relative) const { return root / "c" / relative; }
  /// An executable /bin/sh script.
  fs::path Script(const fs::path& file, const std::string& body) const {
    WriteBytes(file, "#!/bin/sh\n" + body + "\n");
    fs::permissions(file, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    return file;
  }
  /// PATH as the system has it, after the directories given.
  void PathWith(const std::vector<fs::path>& first) const {
    std::string path;
    for (const fs::path& directory : first) path += directory.string() + ":";
    SetEnvironment("PATH", path + savedPath_);
  }

  TempDir root;

 private:
  std::string savedPath_, savedComspec_;
};

}  // namespace zet::test
