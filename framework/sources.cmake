# Files at the framework's top level: the library's one registration function (the Singleton base is a
# header).
list(APPEND TESSEL_FRAMEWORK_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/RegisterFrameworkTypes.cpp)
