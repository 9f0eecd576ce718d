#pragma once
// Carrying out a plan of file operations (ByteMoves writes them) with
// nothing else in the process: the lean floor program and the benchmarks'
// own baseline runs start it.
//
// A plan is a text file, one step a line:
//   read PATH          read the whole file, 128 KiB at a time, after asking
//                      whether another process holds it write-locked
//   readdir DIR        list the directory
//   openall DIR        list the directory and open every file in it for
//                      reading, taking its size and time
//   statall DIR        list the directory and take every file's size and
//                      time by one fstatat on the directory
//   write PATH SIZE    create (replacing) the file with SIZE bytes
//   publish PATH SIZE  the same beside it, synced to disk and renamed over
//                      it, the directory synced: a file published whole
//   stage PATH SIZE    written beside it, its writeback started as it is
//                      closed; put in place by the next "sync"
//   sync               one barrier for the whole file system (syncfs), then
//                      every staged file renamed over its name, then each of
//                      their directories synced once: a set of files
//                      published whole, as the program publishes a site
//   lines PATH N SIZE  N writes of SIZE bytes in all at the end of the file,
//                      as a run log is written line by line
//   delete PATH        remove the file
//   run PROGRAM [ARG]  start the program (with ARG) and wait for it
// Paths hold no blanks.

namespace zet::bench {

/// Carries out the plan file; 0 on success, else 1 with the failed step on
/// standard error.
int CarryOut(const char* plan);

}  // namespace zet::bench
