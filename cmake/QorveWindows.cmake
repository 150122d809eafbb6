# SPDX-License-Identifier: MIT
# The two shapes every program here takes: a window module (its form, sources, resources and
# icon, as a library that the program and its tests both link) and the program made from one.
include(${CMAKE_CURRENT_LIST_DIR}/QorveIcons.cmake)

# qorve_add_window_module(TARGET APP_ID ID ICON NAME.svg SOURCES ...)
# A static library whose resources (qt_add_resources on the target) reach every executable
# that links it, where a plain .qrc would be dropped by the linker as unreferenced. The window's
# icon is the SVG rendered at 64 x 64 pixels, at :/icons/NAME.png: a PNG needs no image plugin.
# Only the sources' folder is public; the generated ui_*.h stay the module's own.
function(qorve_add_window_module target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "APP_ID;ICON" "SOURCES")
  add_library(${target} STATIC ${arg_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC qorve_foundations Qt6::Widgets)

  qorve_render_icons(icons ${arg_ICON} ${arg_APP_ID})
  target_sources(${target} PRIVATE ${icons})
  get_filename_component(icon_name ${arg_ICON} NAME_WE)
  set(window_icon ${CMAKE_CURRENT_BINARY_DIR}/icons/64x64/${arg_APP_ID}.png)
  set_source_files_properties(${window_icon} PROPERTIES QT_RESOURCE_ALIAS ${icon_name}.png)
  qt_add_resources(${target} ${target}_icon PREFIX /icons FILES ${window_icon})

  set_target_properties(${target} PROPERTIES
    QORVE_APP_ID ${arg_APP_ID}
    QORVE_ICON_SVG ${CMAKE_CURRENT_SOURCE_DIR}/${arg_ICON}
    QORVE_ICON_PNGS "${icons}")
endfunction()

# qorve_add_program(NAME MODULE)
# The executable NAME from main.cpp and the window MODULE, built together with the engine it
# finds at run time (not linked), and installed with what a desktop and man need to show it:
# from beside its sources ID.desktop, ID.metainfo.xml.in and NAME.1.in; the module's icons as
# ID.svg and ID.png. ID is the module's application id, which the running program also gives
# as its desktop file name.
function(qorve_add_program name module)
  get_target_property(id ${module} QORVE_APP_ID)
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${module})
  target_compile_definitions(${name} PRIVATE QORVE_DESKTOP_ID="${id}")
  add_dependencies(${name} qorvevm)
  configure_file(${id}.metainfo.xml.in ${id}.metainfo.xml @ONLY)
  configure_file(${name}.1.in ${name}.1 @ONLY)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${id}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${name}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  qorve_install_icons(${module} ${id})
endfunction()

function(qorve_install_icons module id)
  set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  get_target_property(svg ${module} QORVE_ICON_SVG)
  install(FILES ${svg} DESTINATION ${icons}/scalable/apps RENAME ${id}.svg)
  get_target_property(pngs ${module} QORVE_ICON_PNGS)
  foreach(png IN LISTS pngs)
    get_filename_component(folder ${png} DIRECTORY)
    get_filename_component(size ${folder} NAME)
    install(FILES ${png} DESTINATION ${icons}/${size}/apps)
  endforeach()
endfunction()
