# Cross build for 64-bit Windows with Debian's mingw-w64 (POSIX threads flavour, for std::thread
# and std::mutex), linked statically so the .exe needs no DLL beside it. Programs built here run on
# Linux through Wine (CMAKE_CROSSCOMPILING_EMULATOR), which is how ctest runs the tests.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(GR_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${GR_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GR_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${GR_MINGW}-windres)

# Libraries and packages come from the mingw tree only: the host's would not link.
set(CMAKE_FIND_ROOT_PATH /usr/${GR_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")

if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(CMAKE_CROSSCOMPILING_EMULATOR wine)
endif()
