# The fuzz targets in the test build, without libFuzzer: each target as <name>_replay, its
# reader under the test build's compiler and sanitizers, driven by the replay main
# (replay.cpp). The ctest test fuzz.<name> runs the target's seeds and then three seconds of
# mutations of them, so that no target can break unseen; scripts/fuzz does the real fuzzing.
set(HRX_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})

function(hrx_fuzz_target name)
  cmake_parse_arguments(F "" "SEEDS" "LIBS" ${ARGN})
  add_executable(${name}_replay ${HRX_FUZZ_DIR}/replay.cpp ${HRX_FUZZ_DIR}/${name}_fuzz.cpp)
  target_link_libraries(${name}_replay PRIVATE hrx_files ${F_LIBS})
  target_compile_definitions(${name}_replay PRIVATE HRX_FUZZ_DATA_DIR="${HRX_DATA_DIR}")
  # The replay main and the target are two programs' worth of file-local names: never one unit.
  set_target_properties(${name}_replay PROPERTIES UNITY_BUILD OFF RUNTIME_OUTPUT_DIRECTORY
                                                  ${PROJECT_BINARY_DIR}/fuzz)
  # An input that stops the run is left in the working folder as crash-<name>_replay.
  add_test(NAME fuzz.${name}
           COMMAND ${name}_replay --seconds=3 ${PROJECT_SOURCE_DIR}/${F_SEEDS}
           WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz)
  set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 300 ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endfunction()

include(${HRX_FUZZ_DIR}/targets.cmake)
