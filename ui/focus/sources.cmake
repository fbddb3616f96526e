# Focus navigation for remotes and game pads: the manager, its input listener, the items and key targets,
# the scroll-view focus and the finger.
list(APPEND TESSEL_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DisableOnFocusable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnableOnFocusable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusCancelItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusDemo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusFinger.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusGridCellItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusGuideItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusHomeItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusInputItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusInputListener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusItemMulti.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusItemPress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusItemWithExcept.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusMenuItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusScrollViewButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusScrollViewFix.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusScrollViewItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusShieldCancelItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusTap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RegisterFocusTypes.cpp)
