# 32-bit x86 Linux with clang, for the fuzzers: libFuzzer comes with clang.
include(${CMAKE_CURRENT_LIST_DIR}/linux32.cmake)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
