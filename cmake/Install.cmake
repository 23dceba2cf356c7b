# How VELQORA is installed: the program (an application bundle on macOS) and its documents,
# on Linux also the launcher, the icon in the hicolor theme and the AppStream metadata; and
# the Debian package that CPack builds from the same install tree (cpack -G DEB in the build
# folder). Included from the top-level CMakeLists.txt once the program target exists.
include(GNUInstallDirs)

set(VELQORA_APP_ID io.velqora.Velqora)
# Folders the install creates are 0755 whatever the umask of the machine that builds the package.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

add_subdirectory(${PROJECT_SOURCE_DIR}/packaging ${CMAKE_BINARY_DIR}/packaging)
include(${CMAKE_CURRENT_LIST_DIR}/Platform.cmake)

install(TARGETS velqora
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        BUNDLE DESTINATION .)
# The window program velqora starts in its place (private: not a command of its own).
if(TARGET velqora-window)
  install(TARGETS velqora-window RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/velqora)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
              ${PROJECT_SOURCE_DIR}/THIRD-PARTY-NOTICES.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME velqora)
set(CPACK_PACKAGE_VENDOR "VELQORA developers")
set(CPACK_PACKAGE_CONTACT "VELQORA developers <maintainer@velqora.example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://velqora.example.org/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "microtonal tuning editor for KORG workstations and MTS")
set(CPACK_PACKAGE_DESCRIPTION
    "VELQORA edits 12-note microtonal tunings, such as maqam scales, keeps them in
a preset library and eight memory slots, and writes them into the user scales
of a KORG KRONOS 2, KRONOS 3 or NAUTILUS workstation over MIDI (SysEx), or
tunes any other synthesizer with the MIDI Tuning Standard (MTS). It imports
and exports Scala scales (.scl) with their keyboard mappings (.kbm).")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

if(UNIX AND NOT APPLE)
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
  set(CPACK_DEBIAN_PACKAGE_SECTION sound)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # The libraries come from dpkg-shlibdeps; the platform plugins are loaded at run time, so
  # nothing links them and they are named here. The icon font is embedded in the program.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # The built-in sound plays the General MIDI soundfont of the default-GM.sf2 alternative.
  # fonts-noto-core draws the Arabic script of the Arabic and Persian window.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, timgm6mb-soundfont | sf2-soundfont-gm, fonts-noto-core")
endif()

include(CPack)
