# The warnings the project's own code is built with, in one place. Included after GoogleTest's
# sources are added, so that a build of them for Windows keeps its own warnings; Qt's, GoogleTest's
# and CLI11's headers are included as system headers and warn about nothing.
#
# ZOK_WERROR turns them into errors; continuous integration builds with it on, and a build with
# another compiler than Debian 12's need not.

option(ZOK_WERROR "Treat the project's warnings as errors" OFF)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast
                    -Wnon-virtual-dtor -Woverloaded-virtual)
# Only where a pointer is 64 bits wide: on a 32-bit target std::ptrdiff_t is int, and the casts from
# it to int that the 64-bit builds need would count as casts of a type to itself.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_SIZEOF_VOID_P EQUAL 8)
  add_compile_options(-Wuseless-cast)
endif()
if(ZOK_WERROR)
  add_compile_options(-Werror)
endif()
