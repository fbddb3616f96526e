# Widgets: the sprite atlas by name, the grid list, grey-out and the transform helpers.
list(APPEND TESSEL_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Atlas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SimpleScroller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TransformExtensionMethods.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIGreyOut.cpp)
