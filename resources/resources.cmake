# Everything the program embeds: pictures, translation catalogues, construction scripts.
# Included from src/CMakeLists.txt; adds the resources to orvanta_core.
set(res_dir ${PROJECT_SOURCE_DIR}/resources)

# Pictures keep their resource paths as folders under resources/:
# tools/Icons/tools/*.png, programmicons/Icons/*.png, about/images/*.png.
file(GLOB_RECURSE picture_files CONFIGURE_DEPENDS RELATIVE ${res_dir}
     ${res_dir}/tools/*.png ${res_dir}/programmicons/*.png ${res_dir}/about/*.png)
if(picture_files)
  qt_add_resources(orvanta_core "pictures" PREFIX "/" BASE ${res_dir}
                   FILES ${picture_files})
endif()

# Pictures drawn as SVG (same folders) are rendered at build time by a small tool, at the
# SVG's own size, and embedded under the PNG name: tools/Icons/tools/skirt_sun.svg is
# ":/tools/Icons/tools/skirt_sun.png".
add_executable(orvanta_svg2png ${res_dir}/svg2png.cpp)
target_link_libraries(orvanta_svg2png PRIVATE Qt6::Gui Qt6::Svg)
set(svg_out ${CMAKE_CURRENT_BINARY_DIR}/pictures)
file(GLOB_RECURSE svg_pictures CONFIGURE_DEPENDS RELATIVE ${res_dir}
     ${res_dir}/tools/*.svg ${res_dir}/programmicons/*.svg ${res_dir}/about/*.svg)
set(rendered_pictures)
foreach(rel IN LISTS svg_pictures)
  string(REGEX REPLACE "\\.svg$" ".png" png ${svg_out}/${rel})
  get_filename_component(png_dir ${png} DIRECTORY)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
    COMMAND orvanta_svg2png ${res_dir}/${rel} ${png}
    DEPENDS ${res_dir}/${rel} orvanta_svg2png
    COMMENT "Rendering ${rel}"
    VERBATIM)
  list(APPEND rendered_pictures ${png})
endforeach()
if(rendered_pictures)
  set_source_files_properties(${rendered_pictures} PROPERTIES GENERATED TRUE)
  qt_add_resources(orvanta_core "drawn_pictures" PREFIX "/" BASE ${svg_out}
                   FILES ${rendered_pictures})
endif()

# Translation catalogues: each subsystem keeps its own sources
# (translations/<subsystem>_ru.ts, _en.ts); lrelease merges them into one catalogue per language.
find_program(LRELEASE lrelease HINTS /usr/lib/qt6/bin ${Qt6_DIR}/../../../bin REQUIRED)
set(qm_dir ${CMAKE_CURRENT_BINARY_DIR}/translations)
set(qm_files)
foreach(lang ru en)
  file(GLOB ts_files CONFIGURE_DEPENDS ${res_dir}/translations/*_${lang}.ts)
  set(qm ${qm_dir}/velmora_${lang}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${qm_dir}
    COMMAND ${LRELEASE} -silent ${ts_files} -qm ${qm}
    DEPENDS ${ts_files}
    COMMENT "Compiling the ${lang} catalogue"
    VERBATIM)
  list(APPEND qm_files ${qm})
endforeach()

# Qt's own Russian catalogues: qt_ru.qm in Debian is only a pointer to qtbase_ru.qm,
# so the real catalogue is embedded under the name the program loads.
set(qt_translations_dir /usr/share/qt6/translations)
if(EXISTS ${Qt6_DIR}/../../../../share/qt6/translations/qtbase_ru.qm)
  set(qt_translations_dir ${Qt6_DIR}/../../../../share/qt6/translations)
endif()
foreach(pair "qtbase_ru.qm:qt_ru.qm" "qt_help_ru.qm:qt_help_ru.qm")
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 from)
  list(GET pair 1 to)
  if(EXISTS ${qt_translations_dir}/${from})
    configure_file(${qt_translations_dir}/${from} ${qm_dir}/${to} COPYONLY)
    list(APPEND qm_files ${qm_dir}/${to})
  else()
    message(WARNING "Qt translation ${from} not found; install qt6-translations-l10n")
  endif()
endforeach()
set_source_files_properties(${qm_files} PROPERTIES GENERATED TRUE)
qt_add_resources(orvanta_core "translations" PREFIX "/translations" BASE ${qm_dir}
                 FILES ${qm_files})

# Construction scripts are compiled to Lua bytecode at build time (bytecode depends on the
# machine's word size and byte order, so it is never committed) and embedded under :/LUALekals.
set(lua_out ${CMAKE_CURRENT_BINARY_DIR}/LUALekals)
file(GLOB lua_sources CONFIGURE_DEPENDS ${res_dir}/LUALekals/*.lua)
set(lua_chunks)
foreach(src IN LISTS lua_sources)
  get_filename_component(fname ${src} NAME)
  set(out ${lua_out}/${fname})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${lua_out}
    COMMAND ${LUAC51} -s -o ${out} ${src}
    DEPENDS ${src}
    COMMENT "Compiling construction script ${fname}"
    VERBATIM)
  list(APPEND lua_chunks ${out})
endforeach()
if(lua_chunks)
  set_source_files_properties(${lua_chunks} PROPERTIES GENERATED TRUE)
  qt_add_resources(orvanta_core "scripts" PREFIX "/LUALekals" BASE ${lua_out}
                   FILES ${lua_chunks})
endif()
