# Assertions stay on in every build type: the programs that are tested are the programs that are
# shipped (the Windows archive packs the tested builds, the Debian package is made from the tested
# build), and an assertion that fails there ends the program before a wrong state can be saved.
# CMake's Release, RelWithDebInfo and MinSizeRel flags define NDEBUG, which would turn them off.

foreach(config IN ITEMS RELEASE RELWITHDEBINFO MINSIZEREL)
  foreach(lang IN ITEMS C CXX)
    string(REGEX REPLACE "(^| )[-/]DNDEBUG( |$)" " " CMAKE_${lang}_FLAGS_${config} "${CMAKE_${lang}_FLAGS_${config}}")
  endforeach()
endforeach()
