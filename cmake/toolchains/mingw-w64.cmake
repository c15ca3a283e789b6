# Shared part of the two mingw-w64 toolchains; the including file sets ZOK_MINGW_TRIPLET and
# CMAKE_SYSTEM_PROCESSOR first. Debian's compilers come in a win32 and a posix thread variant; the
# posix one links in a thread library that needs functions Windows XP lacks, and nothing here uses
# C++ threads.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${ZOK_MINGW_TRIPLET}-gcc-win32)
set(CMAKE_CXX_COMPILER ${ZOK_MINGW_TRIPLET}-g++-win32)
set(CMAKE_RC_COMPILER ${ZOK_MINGW_TRIPLET}-windres)
set(CMAKE_OBJDUMP ${ZOK_MINGW_TRIPLET}-objdump)

set(CMAKE_FIND_ROOT_PATH /usr/${ZOK_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Wide-character Win32 calls throughout. The wide entry point (-municode) is a link option of the
# executables that define wWinMain or wmain; test programs keep GoogleTest's main.
# The oldest Windows the program runs on is XP with Service Pack 3: the headers offer nothing newer,
# and what newer systems add is looked up at run time.
set(zok_windows_flags "-DUNICODE -D_UNICODE -D_WIN32_WINNT=0x0501 -DWINVER=0x0501 -DNTDDI_VERSION=0x05010300")
set(CMAKE_C_FLAGS_INIT "${zok_windows_flags}")
set(CMAKE_CXX_FLAGS_INIT "${zok_windows_flags}")

# One self-contained file: the compiler's runtime libraries linked in, so the program imports only
# DLLs that ship with Windows. No link time stamp, so that two builds give the same bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -Wl,--no-insert-timestamp")
