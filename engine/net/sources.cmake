# Web requests (libcurl, multi interface on a worker thread) and the WebSocket client (websocketpp on
# standalone asio, OpenSSL for wss).
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
list(APPEND TESSEL_ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MainThreadGate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WebRequest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WebSocket.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WebSocketTransport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WebWorker.cpp)
list(APPEND TESSEL_ENGINE_LIBS CURL::libcurl OpenSSL::SSL OpenSSL::Crypto)
list(APPEND TESSEL_ENGINE_DEFINES ASIO_STANDALONE)
# websocketpp's headers do not build as C++20.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/WebSocketTransport.cpp PROPERTIES COMPILE_OPTIONS "-std=c++17")
