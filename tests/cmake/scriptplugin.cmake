# Plug-in libraries for tst_scriptplugin: a complete one and one that exports initRes only.
# Each is named TestLekalo, as the program looks for it, in a folder of its own (never the
# tests' own folder, so that no test program finds them by accident).
foreach(kind IN ITEMS complete broken)
  set(target testlekalo_${kind})
  add_library(${target} SHARED ${CMAKE_CURRENT_LIST_DIR}/../plugin/testlekalo_${kind}.cpp)
  target_link_libraries(${target} PRIVATE Qt6::Core orvanta_flags)
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME TestLekalo
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/plugin-${kind}
    AUTOMOC OFF)
endforeach()

if(TARGET tst_scriptplugin)
  add_dependencies(tst_scriptplugin testlekalo_complete testlekalo_broken)
  target_compile_definitions(tst_scriptplugin PRIVATE
    COMPLETE_PLUGIN_DIR="${CMAKE_CURRENT_BINARY_DIR}/plugin-complete"
    BROKEN_PLUGIN_DIR="${CMAKE_CURRENT_BINARY_DIR}/plugin-broken")
endif()
