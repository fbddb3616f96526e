# Files at the top of ui/: the library's registration.
list(APPEND TESSEL_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/RegisterUiTypes.cpp)
