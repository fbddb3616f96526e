# Packs part of the fixture folder with tessel-bundle, lists the bundle, and checks that a damaged bundle
# and bad usage fail. Run by ctest with TOOL, FIXTURES and OUT set.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

function(run expected_status)
  execute_process(COMMAND ${TOOL} ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "tessel-bundle ${ARGN}: status ${status}, wanted ${expected_status}\n${out}${err}")
  endif()
  set(last_output "${out}" PARENT_SCOPE)
endfunction()

run(0 pack ${OUT}/patch.bundle -C ${FIXTURES} Prefabs Texts/hello.txt "Effects/Cookie Explosion (Blue).prefab.json")
run(0 list ${OUT}/patch.bundle)
foreach(expected
    "Template      Prefabs/Cookies/blue.prefab.json"
    "Texture2D     Prefabs/Cookies/blue.png"
    "TextAsset     Texts/hello.txt"
    "Template      Effects/Cookie Explosion \\(Blue\\).prefab.json")
  if(NOT last_output MATCHES "${expected}")
    message(FATAL_ERROR "list output lacks '${expected}':\n${last_output}")
  endif()
endforeach()
# Files come in name order, so the same input packs to the same bytes.
run(0 pack ${OUT}/again.bundle -C ${FIXTURES} Prefabs Texts/hello.txt "Effects/Cookie Explosion (Blue).prefab.json")
file(SHA256 ${OUT}/patch.bundle first)
file(SHA256 ${OUT}/again.bundle second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "packing the same files twice gave different bundles")
endif()

file(WRITE ${OUT}/cut.bundle "TSBN")
run(1 list ${OUT}/cut.bundle)
run(1 list ${OUT}/missing.bundle)
run(1 pack ${OUT}/x.bundle -C ${FIXTURES} NoSuchFolder)
run(2 pack)
run(2 frobnicate)
