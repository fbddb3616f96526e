# Localisation: languages, the string table and its lookups, composite formatting, the localised
# components.
list(APPEND TESSEL_FRAMEWORK_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CompositeFormat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormatArg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageSpriteReassign.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LResources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LanguageEnum.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Localization.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalizedDict.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalizedUtil.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShowByLang.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextFontFix.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextFontReassign.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextLocalizedHelper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIUpdateUtil.cpp)
