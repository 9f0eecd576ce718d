// The lean floor of the benchmarks: a plan of file operations carried out by
// a small static program that does nothing else, so that what it costs is
// start-up and the plan's own moves.
//
//   bench/lean_floor PLAN
#include <cstdio>

#include "harness/carry_out.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: lean_floor PLAN\n");
    return 2;
  }
  return zet::bench::CarryOut(argv[1]);
}
