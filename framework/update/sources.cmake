# The update check, patch download and the patch index.
list(APPEND TESSEL_FRAMEWORK_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MainPakIndex.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Patch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PatchIndex.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpdateManager.cpp)
