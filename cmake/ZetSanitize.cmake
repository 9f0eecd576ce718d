# -DZETFL_SANITIZE=ON: every program, tool and test with AddressSanitizer and
# UndefinedBehaviorSanitizer; the first report ends the program.
option(ZETFL_SANITIZE "Build everything with ASan and UBSan" OFF)
if(ZETFL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # GCC 12 under ASan sees uninitialised members inside std::regex (its bug
  # 105562); the plain build keeps the warning.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-maybe-uninitialized)
  endif()

  # Every program gets the report options built in, wherever it is defined and
  # however it is started (a test, a tmux pane, zetcmd running a front-end).
  function(zet_add_sanitizer_options dir)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/sanitizer_options.cpp)
      endif()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir ${subdirs})
      zet_add_sanitizer_options(${subdir})
    endforeach()
  endfunction()
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL zet_add_sanitizer_options ${CMAKE_SOURCE_DIR})
endif()
