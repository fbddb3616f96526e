# Widgets: the sprite atlas by name, the grid list, grey-out and the transform helpers.
list(APPEND TESSEL_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Atlas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SimpleScroller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TransformExtensionMethods.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIGreyOut.cpp)
# Display widgets: slider colours, loop-end notice, scrolling textures, wind, stencil inspection, the mesh
# sprite, screen masks and the circle and clipped images.
list(APPEND TESSEL_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AnimatorCheckEnd.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CircleImage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClipImageByMoveVert.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CutCornerClipEffect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DarkHole.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DebugStencilInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DemoLoopEndLog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HoleFollowers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PotSprite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuadMask.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RawImagePot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RegisterWidgetTypes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SimpleMeshModifier.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SliderColors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UVMove.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VegetationWind.cpp)
