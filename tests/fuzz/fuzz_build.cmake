# The fuzz build: the headless core and the fuzz target alone, compiled by clang
# with libFuzzer's coverage, AddressSanitizer and UndefinedBehaviorSanitizer.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "WEXMOOR_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

# Every finding of a sanitizer stops the run, so that libFuzzer keeps the input.
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                    -fno-omit-frame-pointer)

add_subdirectory(common)
add_subdirectory(spacing)
add_subdirectory(conductivity)
add_subdirectory(tests/fuzz)
