# Widgets: the sprite atlas by name.
list(APPEND TESSEL_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Atlas.cpp)
