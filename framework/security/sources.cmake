# Ciphers, digests, key assets and encrypted preferences, on Nettle.
find_package(PkgConfig REQUIRED)
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle)
list(APPEND TESSEL_FRAMEWORK_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AESFileUtil.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AESKey.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AESUtil.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Base64.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CipherCore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DESFileUtil.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DESKey.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DESUtil.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileBytes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyAsset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MD5Util.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerPrefsAES.cpp)
list(APPEND TESSEL_FRAMEWORK_LIBS PkgConfig::NETTLE)
