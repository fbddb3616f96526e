# Files at the top of ui/: the library's registration and the dump of its screens.
list(APPEND TESSEL_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/RegisterUiTypes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIStateDump.cpp)
