# The utility library: the object pool, layer and math helpers, the stopwatch and small scene components.
list(APPEND TESSEL_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AutoDestroy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraLayerCull.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CommonPlayerSetting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LayerUtility.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoadPrefabOnAwake.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MathUtility.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Pool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PoolObjList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RangeFloat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneTools.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShowFPS.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StopWatchUtil.cpp)
