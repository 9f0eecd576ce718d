#pragma once
// The plans of the benchmarks' lean floor and baselines: the least a command
// must do with its bytes, as a plan of file operations (the steps of
// carry_out.h) that a process of its own carries out, so that process
// start-up is counted on both sides.
#include <cstdint>
#include <filesystem>
#include <string>

namespace zet::bench {

struct ByteMoves {
  std::string steps;
  void Read(const std::filesystem::path& file);
  void ReadDir(const std::filesystem::path& dir);
  void OpenAll(const std::filesystem::path& dir);
  void StatAll(const std::filesystem::path& dir);
  void Write(const std::filesystem::path& file, std::uintmax_t size);
  void Publish(const std::filesystem::path& file, std::uintmax_t size);
  /// One file of a set published together at the next Sync.
  void Stage(const std::filesystem::path& file, std::uintmax_t size);
  void Sync();
  void Lines(const std::filesystem::path& file, std::uintmax_t count, std::uintmax_t size);
  void Delete(const std::filesystem::path& file);
  void Run(const std::filesystem::path& program, const std::string& arg = {});
  /// What a list maker must do with its list: write the part, read it back,
  /// delete it, publish the list.
  void WriteThroughPart(const std::filesystem::path& part, const std::filesystem::path& list,
                        std::uintmax_t size);
};

}  // namespace zet::bench
