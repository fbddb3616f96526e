# Page stack and UI modules: pooled dialogs in pages of groups, opened by template or by resource name.
list(APPEND TESSEL_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/UIArgs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIShowArgs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIPoolObjList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIPool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIGroup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIStack.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIMod.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MsgTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ActivePanelDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIStackTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIPoolTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TestUIGreyOut.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyCell.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RegisterPageStackTypes.cpp)
