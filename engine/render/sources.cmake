# The render part: the queue and passes, and the SDL2 back ends (window, offscreen surface), fonts through
# fontconfig and SDL2_ttf, PNG through SDL2_image, and the window host with its event pump.
# Only include directories and libraries are passed on: the packages' own defines (_XOPEN_SOURCE and the
# like) would otherwise reach every file that links the engine.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TESSEL_SDL2 REQUIRED sdl2 SDL2_image SDL2_ttf fontconfig)
add_library(tessel_sdl2 INTERFACE)
target_include_directories(tessel_sdl2 SYSTEM INTERFACE ${TESSEL_SDL2_INCLUDE_DIRS})
target_link_libraries(tessel_sdl2 INTERFACE ${TESSEL_SDL2_LINK_LIBRARIES})

list(APPEND TESSEL_ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/FontService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FontTextMeasurer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Letterbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Material.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PixelBlend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RenderQueue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Renderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlEventPump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlRenderBackend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Shader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowHost.cpp)
list(APPEND TESSEL_ENGINE_LIBS tessel_sdl2)
# The offscreen blend's eight-pixel rows: one source built for AVX2, called only where the CPU has it.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64")
  list(APPEND TESSEL_ENGINE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/PixelBlendAvx2.cpp)
  set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/PixelBlendAvx2.cpp PROPERTIES COMPILE_OPTIONS "-mavx2")
  set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/PixelBlend.cpp PROPERTIES COMPILE_DEFINITIONS
                              TESSEL_PIXELBLEND_AVX2)
endif()
