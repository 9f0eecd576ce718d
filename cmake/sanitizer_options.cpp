// Linked into every program of a sanitizer build. A report aborts the program
// (exit status 134) instead of ending it with exit code 1, which ZetFL uses
// for its own errors: no test can take a sanitizer report for a result.
extern "C" const char* __asan_default_options() { return "abort_on_error=1"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }
