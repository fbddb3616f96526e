# The JSON document model, its text reader and writer, and the JSON table store.
list(APPEND TESSEL_FRAMEWORK_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/FastIntToString.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JArray.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JCollection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JNode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JObject.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JToken.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JValue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JsonException.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JsonLiteDB.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JsonReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JsonWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NodeArena.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NumberText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Utf8.cpp)
