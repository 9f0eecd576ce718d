# -DZETFL_FUZZ=ON (clang only): the libFuzzer targets of tests/fuzz, over a
# library built for coverage, with ASan and UBSan.
option(ZETFL_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
if(ZETFL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ZETFL_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++")
  endif()
  set(ZETFL_SANITIZE ON CACHE BOOL "" FORCE)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
