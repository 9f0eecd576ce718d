#pragma once
// The baseline of a command: the least it must do with its bytes, as a plan
// of file operations that a separate process carries out, so that process
// start-up is counted on both sides.
//
// A plan is a text file, one step a line:
//   read PATH         read the whole file
//   readdir DIR       list the directory
//   openall DIR       list the directory and open every file in it for
//                     reading, taking its size and time
//   write PATH SIZE   create (replacing) the file with SIZE bytes
//   publish PATH SIZE the same beside it, synced to disk and renamed over
//                     it, the directory synced: a file published whole
//   lines PATH N SIZE N writes of SIZE bytes in all at the end of the file,
//                     as a run log is written line by line
//   delete PATH       remove the file
//   run PROGRAM       start the program without arguments and wait for it
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zet::bench {

struct ByteMoves {
  std::string steps;
  void Read(const std::filesystem::path& file);
  void ReadDir(const std::filesystem::path& dir);
  void Write(const std::filesystem::path& file, std::uintmax_t size);
  void Publish(const std::filesystem::path& file, std::uintmax_t size);
  void Lines(const std::filesystem::path& file, std::uintmax_t count, std::uintmax_t size);
  void Delete(const std::filesystem::path& file);
  void OpenAll(const std::filesystem::path& dir);
  void Run(const std::filesystem::path& program);
  /// What a list maker must do with its list: write the part, read it back,
  /// delete it, publish the list.
  void WriteThroughPart(const std::filesystem::path& part, const std::filesystem::path& list,
                        std::uintmax_t size);
};

/// Carries out a plan file; 0 on success.
int CarryOut(const std::filesystem::path& plan);

}  // namespace zet::bench
