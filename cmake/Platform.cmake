# Settings of the program's executable that differ between systems. Neither the macOS nor the
# Windows build can be tried on the Linux machines this project is built on.
#
# macOS: an application bundle "VELQORA" with its Info.plist and an icon. The .icns is made
# from the SVG during the macOS build with iconutil (part of every macOS), so no binary icon
# is kept in the repository. MIDI goes through CoreMIDI, inside RtMidi.
# Windows: a GUI-subsystem executable (no console window). MIDI goes through WinMM, inside RtMidi.
if(APPLE)
  set_target_properties(velqora PROPERTIES
    MACOSX_BUNDLE ON
    MACOSX_BUNDLE_INFO_PLIST ${PROJECT_SOURCE_DIR}/packaging/macos/Info.plist.in
    MACOSX_BUNDLE_BUNDLE_NAME VELQORA
    MACOSX_BUNDLE_GUI_IDENTIFIER ${VELQORA_APP_ID}
    MACOSX_BUNDLE_BUNDLE_VERSION ${PROJECT_VERSION}
    MACOSX_BUNDLE_SHORT_VERSION_STRING ${PROJECT_VERSION}
    MACOSX_BUNDLE_COPYRIGHT "Copyright (c) 2026 VELQORA developers"
    MACOSX_BUNDLE_ICON_FILE velqora.icns)

  find_program(VELQORA_ICONUTIL iconutil REQUIRED)
  set(iconset ${CMAKE_BINARY_DIR}/packaging/velqora.iconset)
  set(render_args)
  foreach(size 16 32 128 256 512)
    math(EXPR double "${size} * 2")
    list(APPEND render_args ${size} ${iconset}/icon_${size}x${size}.png
                            ${double} ${iconset}/icon_${size}x${size}@2x.png)
  endforeach()
  velqora_render_icon_pngs(iconset_pngs ${render_args})

  set(icns ${CMAKE_BINARY_DIR}/packaging/velqora.icns)
  add_custom_command(
    OUTPUT ${icns}
    COMMAND ${VELQORA_ICONUTIL} -c icns -o ${icns} ${iconset}
    DEPENDS ${iconset_pngs}
    VERBATIM)
  add_custom_target(velqora_icns DEPENDS ${icns})
  add_dependencies(velqora velqora_icns)
  target_sources(velqora PRIVATE ${icns})
  set_source_files_properties(${icns} TARGET_DIRECTORY velqora PROPERTIES
    GENERATED TRUE
    MACOSX_PACKAGE_LOCATION Resources)
elseif(WIN32)
  set_target_properties(velqora PROPERTIES WIN32_EXECUTABLE ON)
  # A static RtMidi (vcpkg's *-windows-static triplets) leaves WinMM to the program's link.
  target_link_libraries(velqora PRIVATE winmm)
endif()
