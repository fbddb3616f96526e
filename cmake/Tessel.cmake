# Helpers shared by the layer and test folders.

# tessel_library(<name> SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
function(tessel_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# tessel_test(<target> LABEL <label> SOURCES ... DEPS ... [TIMEOUT seconds])
# One GoogleTest executable; every test in it carries the label.
function(tessel_test target)
  cmake_parse_arguments(ARG "" "LABEL;TIMEOUT" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_LABEL)
    set(ARG_LABEL unit)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main Threads::Threads)
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    PROPERTIES LABELS ${ARG_LABEL} TIMEOUT ${ARG_TIMEOUT}
               ENVIRONMENT "TESSEL_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# Longest input the libFuzzer runs make or take: longer seeds are cut to it, so each seed must fit.
set(TESSEL_FUZZ_MAX_LEN 4096)

# tessel_fuzz(<target> SOURCES ... DEPS ... [CORPUS dir])
# With TESSEL_LIBFUZZER (clang) a real libFuzzer binary; otherwise the same entry point driven by a small
# deterministic mutator, so the "fuzz-smoke" label runs in every build. A corpus also gets a check that its
# seeds fit the input limit (<target>_seeds).
function(tessel_fuzz target)
  # RUNS: the libFuzzer runs of the smoke test (default 20000); a target whose runs boot and step a game takes
  # fewer, so the smoke test stays well inside its time limit. The plain driver runs a fifth of them.
  cmake_parse_arguments(ARG "" "CORPUS;RUNS" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_RUNS)
    set(ARG_RUNS 20000)
  endif()
  math(EXPR driver_runs "${ARG_RUNS} / 5")
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} Threads::Threads)
  set_property(GLOBAL APPEND PROPERTY TESSEL_FUZZ_TARGETS ${target})
  if(TESSEL_LIBFUZZER)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    # libFuzzer writes what it finds into its first corpus folder: give it one in the build tree, so the
    # committed seeds stay as they are.
    set(work_corpus ${CMAKE_CURRENT_BINARY_DIR}/${target}-corpus)
    file(MAKE_DIRECTORY ${work_corpus})
    set(run_args -runs=${ARG_RUNS} -max_len=${TESSEL_FUZZ_MAX_LEN} ${work_corpus})
  else()
    target_link_libraries(${target} PRIVATE tessel_fuzz_driver)
    set(run_args --runs ${driver_runs})
  endif()
  if(ARG_CORPUS)
    list(APPEND run_args ${ARG_CORPUS})
    add_test(NAME ${target}_seeds
             COMMAND ${CMAKE_COMMAND} -DCORPUS=${ARG_CORPUS} -DMAX_LEN=${TESSEL_FUZZ_MAX_LEN}
                     -P ${CMAKE_SOURCE_DIR}/tests/support/FuzzSeedsCheck.cmake)
    set_tests_properties(${target}_seeds PROPERTIES LABELS unit TIMEOUT 60)
  endif()
  add_test(NAME ${target} COMMAND ${target} ${run_args} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(${target} PROPERTIES LABELS fuzz-smoke TIMEOUT 300)
endfunction()
