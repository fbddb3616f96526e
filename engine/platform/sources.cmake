# Stored preferences, files and platform services.
find_package(SQLite3 REQUIRED)
list(APPEND TESSEL_ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DataDirectoryLock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Device.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerPrefs.cpp)
list(APPEND TESSEL_ENGINE_LIBS SQLite::SQLite3)
