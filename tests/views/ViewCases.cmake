# The cases every view passes, written once against ViewDriver and compiled into each view's test
# program. That program's folder holds ViewFixture.h, which names the fixture that drives its view.
set(zok_view_cases ${CMAKE_CURRENT_LIST_DIR}/FocusCases.cpp)
