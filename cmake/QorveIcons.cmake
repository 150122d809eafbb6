# SPDX-License-Identifier: MIT
# A program's icon as PNGs of the hicolor sizes, rendered from its SVG at build time, for the
# menus and docks that read no SVG and for the window icon. It installs nothing itself.
find_program(QORVE_RSVG_CONVERT rsvg-convert REQUIRED)

set(QORVE_ICON_SIZES 16 22 24 32 48 64 128 256)

# Renders SVG (beside the calling CMakeLists.txt) to icons/NxN/ID.png in its build folder and
# sets OUT to the PNG files, in the order of QORVE_ICON_SIZES.
function(qorve_render_icons out svg id)
  set(pngs)
  foreach(size IN LISTS QORVE_ICON_SIZES)
    set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/${id}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}
      COMMAND ${QORVE_RSVG_CONVERT} --width ${size} --height ${size}
        --output ${png} ${CMAKE_CURRENT_SOURCE_DIR}/${svg}
      DEPENDS ${svg}
      COMMENT "Rendering ${id}.png at ${size} x ${size}"
      VERBATIM)
    list(APPEND pngs ${png})
  endforeach()
  set(${out} ${pngs} PARENT_SCOPE)
endfunction()
