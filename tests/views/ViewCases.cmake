# The cases every view passes, written once against ViewDriver and compiled into each view's test
# program. That program's folder holds ViewFixture.h, which names the fixture that drives its view
# and how long the random walk runs on it.
set(zok_view_cases
    ${CMAKE_CURRENT_LIST_DIR}/ViewDriver.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FocusCases.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PageCases.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TypingLimitCases.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BoxClosingCases.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PressReleaseCases.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RandomWalkCases.cpp)
