# The board's seams to the level screens.
list(APPEND TESSEL_BOARD_SOURCES
  services/BoardServices.cpp
  services/RegisterBoardServiceTypes.cpp)
