# 64-bit Windows with Debian's g++-mingw-w64-x86-64; its programs run here under Wine.
set(ZOK_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
