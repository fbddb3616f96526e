# The audio part: sources, the listener and the back ends (SDL_mixer when a sound device opens, a
# recorder otherwise). As in render/, only include directories and libraries are passed on.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TESSEL_SDL2_MIXER REQUIRED sdl2 SDL2_mixer)
add_library(tessel_sdl2_mixer INTERFACE)
target_include_directories(tessel_sdl2_mixer SYSTEM INTERFACE ${TESSEL_SDL2_MIXER_INCLUDE_DIRS})
target_link_libraries(tessel_sdl2_mixer INTERFACE ${TESSEL_SDL2_MIXER_LINK_LIBRARIES})

list(APPEND TESSEL_ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AudioBackend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioListener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioTypes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClipLength.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MixerAudioBackend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordingAudioBackend.cpp)
list(APPEND TESSEL_ENGINE_LIBS tessel_sdl2_mixer)
