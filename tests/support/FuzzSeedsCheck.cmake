# A fuzz target's seeds: at least one, and each no longer than the runs' input limit, which would cut a
# longer one short (a level cut short is no level, and the runs would never start from a sound input).
# Run by ctest with CORPUS and MAX_LEN set.
file(GLOB_RECURSE seeds LIST_DIRECTORIES false "${CORPUS}/*")
if(NOT seeds)
  message(FATAL_ERROR "${CORPUS}: no seed")
endif()
foreach(seed ${seeds})
  file(SIZE "${seed}" size)
  if(size GREATER MAX_LEN)
    message(FATAL_ERROR "${seed}: ${size} bytes, longer than the fuzz runs' limit of ${MAX_LEN}")
  endif()
endforeach()
message(STATUS "${CORPUS}: every seed within ${MAX_LEN} bytes")
