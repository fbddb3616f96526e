# Resources with downloaded patches first (UResources, ResManager) and the atlas lookup hook.
list(APPEND TESSEL_FRAMEWORK_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AtlasHook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UResources.cpp)
