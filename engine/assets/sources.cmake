# The asset part: the asset database over the resources, the loader registry, templates and scenes as
# data, bundles, streaming assets. Pictures decode through SDL2_image (no video device needed); the engine
# formats are JSON read with nlohmann-json. Only include directories and libraries are passed on.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TESSEL_SDL2_IMAGE REQUIRED sdl2 SDL2_image)
add_library(tessel_sdl2_image INTERFACE)
target_include_directories(tessel_sdl2_image SYSTEM INTERFACE ${TESSEL_SDL2_IMAGE_INCLUDE_DIRS})
target_link_libraries(tessel_sdl2_image INTERFACE ${TESSEL_SDL2_IMAGE_LINK_LIBRARIES})
find_package(nlohmann_json 3 REQUIRED)

list(APPEND TESSEL_ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AssetBundle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AssetLoaders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AssetPath.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioClip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BuiltinLoaders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BundleWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FieldReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Instantiate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Mesh.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Resources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsAsset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteAtlas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteAtlasManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StreamingAssets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Template.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Texture2D.cpp)
list(APPEND TESSEL_ENGINE_LIBS tessel_sdl2_image nlohmann_json::nlohmann_json)
