# The web request queue.
list(APPEND TESSEL_FRAMEWORK_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/HttpManager.cpp)
