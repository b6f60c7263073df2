# Help pages beside the executable, and what `cmake --install` puts where a Linux desktop
# finds it: the program, its help pages, a desktop entry and its icon.

# The program opens <application dir>/help/<lang>/help-index.html; the build mirrors help/ there.
file(GLOB_RECURSE help_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/help
     ${PROJECT_SOURCE_DIR}/help/*)
set(help_copies)
foreach(rel IN LISTS help_files)
  set(out ${PROJECT_BINARY_DIR}/bin/help/${rel})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/help/${rel} ${out}
    DEPENDS ${PROJECT_SOURCE_DIR}/help/${rel}
    VERBATIM)
  list(APPEND help_copies ${out})
endforeach()
add_custom_target(orvanta_help ALL DEPENDS ${help_copies})
add_dependencies(orvanta orvanta_help)

# An installed program finds its help in the data folder, relative to its own folder.
set(help_install_dir ${CMAKE_INSTALL_DATADIR}/orvanta/help)
file(RELATIVE_PATH help_from_bin ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${help_install_dir})
target_compile_definitions(orvanta_core PRIVATE ORVANTA_INSTALLED_HELP="${help_from_bin}")

# Desktop icons: the program mark as a scalable picture and rendered at the usual sizes.
set(logo_svg ${PROJECT_SOURCE_DIR}/resources/programmicons/Icons/logo-proba-16-16.svg)
set(icon_pngs)
foreach(size 48 128 256)
  set(png ${PROJECT_BINARY_DIR}/icons/${size}/orvanta.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}
    COMMAND orvanta_svg2png ${logo_svg} ${png} ${size}
    DEPENDS ${logo_svg} orvanta_svg2png
    VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(orvanta_icons ALL DEPENDS ${icon_pngs})

install(TARGETS orvanta RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/help/ DESTINATION ${help_install_dir})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/orvanta.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${logo_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME orvanta.svg)
