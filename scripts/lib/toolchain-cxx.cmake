# Prints the C++ compiler that the toolchain file TOOLCHAIN names.
# Usage: cmake -DTOOLCHAIN=<file> -P toolchain-cxx.cmake
include(${TOOLCHAIN})
execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${CMAKE_CXX_COMPILER})
