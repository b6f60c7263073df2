# Fuzz targets (tests/fuzz/fuzz_NAME.cpp, each defining LLVMFuzzerTestOneInput) and their
# corpora (tests/fuzz/corpus/NAME/: inputs that once found a fault, and seeds).
#
# Every build makes replay_NAME, which hands each corpus file to the target once, and runs it
# under CTest: a fault found once stays mended. With ORVANTA_FUZZ=ON (clang only; see
# scripts/fuzz.sh) the program is instrumented for coverage and fuzz_NAME is libFuzzer's
# program for the same target.
option(ORVANTA_FUZZ "Build the libFuzzer targets (needs clang)" OFF)

set(fuzz_dir ${CMAKE_CURRENT_LIST_DIR}/../fuzz)
add_library(orvanta_fuzzsupport STATIC ${fuzz_dir}/fuzzsupport.cpp ${fuzz_dir}/fuzzsupport.h)
target_link_libraries(orvanta_fuzzsupport PUBLIC orvanta_core PRIVATE orvanta_flags)
set_target_properties(orvanta_fuzzsupport PROPERTIES AUTOMOC OFF)

if(ORVANTA_FUZZ)
  target_compile_options(orvanta_flags INTERFACE -fsanitize=fuzzer-no-link)
endif()

file(GLOB fuzz_sources CONFIGURE_DEPENDS ${fuzz_dir}/fuzz_*.cpp)
foreach(src IN LISTS fuzz_sources)
  get_filename_component(name ${src} NAME_WE)
  string(REPLACE "fuzz_" "" target_name ${name})
  add_executable(replay_${target_name} ${src} ${fuzz_dir}/replay_main.cpp)
  target_link_libraries(replay_${target_name} PRIVATE orvanta_fuzzsupport orvanta_flags)
  set_target_properties(replay_${target_name} PROPERTIES AUTOMOC OFF)
  add_test(NAME fuzzreplay_${target_name} COMMAND replay_${target_name} ${fuzz_dir}/corpus/${target_name})
  orvanta_test_environment(fuzzreplay_${target_name})
  if(ORVANTA_FUZZ)
    add_executable(${name} ${src})
    target_link_libraries(${name} PRIVATE orvanta_fuzzsupport orvanta_flags)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  endif()
endforeach()
