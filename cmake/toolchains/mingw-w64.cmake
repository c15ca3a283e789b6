# Shared part of the two mingw-w64 toolchains; the including file sets ZOK_MINGW_TRIPLET and
# CMAKE_SYSTEM_PROCESSOR first. Debian's compilers come in a win32 and a posix thread variant; the
# posix one has std::thread and std::mutex, and its winpthread library links in statically.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${ZOK_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZOK_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ZOK_MINGW_TRIPLET}-windres)
set(CMAKE_OBJDUMP ${ZOK_MINGW_TRIPLET}-objdump)

set(CMAKE_FIND_ROOT_PATH /usr/${ZOK_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Wide-character Win32 calls throughout. The wide entry point (-municode) is a link option of the
# executables that define wWinMain or wmain; test programs keep GoogleTest's main.
set(CMAKE_C_FLAGS_INIT "-DUNICODE -D_UNICODE")
set(CMAKE_CXX_FLAGS_INIT "-DUNICODE -D_UNICODE")

# One self-contained file: the compiler's runtime libraries linked in, so the program imports only
# DLLs that ship with Windows. No link time stamp, so that two builds give the same bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -Wl,--no-insert-timestamp")
