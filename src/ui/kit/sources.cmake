# Shared pieces of every part: theme, fonts, icons, panel helpers, elided label, popover, window texts.
target_sources(velqora_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AccessibleRoles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AccessibleRoles.h
  ${CMAKE_CURRENT_LIST_DIR}/AncestorBackdrop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AncestorBackdrop.h
  ${CMAKE_CURRENT_LIST_DIR}/CachedLabel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CachedLabel.h
  ${CMAKE_CURRENT_LIST_DIR}/CachedSlider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CachedSlider.h
  ${CMAKE_CURRENT_LIST_DIR}/KeptLooks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeptLooks.h
  ${CMAKE_CURRENT_LIST_DIR}/ElidedLabel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ElidedLabel.h
  ${CMAKE_CURRENT_LIST_DIR}/Fonts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Fonts.h
  ${CMAKE_CURRENT_LIST_DIR}/Icons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Icons.h
  ${CMAKE_CURRENT_LIST_DIR}/InputSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputSource.h
  ${CMAKE_CURRENT_LIST_DIR}/LabelSlot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LabelSlot.h
  ${CMAKE_CURRENT_LIST_DIR}/PanelKit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PanelKit.h
  ${CMAKE_CURRENT_LIST_DIR}/Popover.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PopupAccessible.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PopupAccessible.h
  ${CMAKE_CURRENT_LIST_DIR}/Popover.h
  ${CMAKE_CURRENT_LIST_DIR}/SoftShadow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoftShadow.h
  ${CMAKE_CURRENT_LIST_DIR}/Theme.h
  ${CMAKE_CURRENT_LIST_DIR}/TypedCents.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TypedCents.h
  ${CMAKE_CURRENT_LIST_DIR}/WheelGuard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WrapRow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WheelGuard.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowAppearance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowAppearance.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowLabels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowLabels.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowLanguage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowLanguage.h
)

# The icon font is taken from the system's installed copy when the program is built and
# embedded into its resources; it is never kept in the repository.
set(VELQORA_ICON_FONT
    /usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf
    CACHE FILEPATH "Material Icons font embedded into the program (Debian: fonts-material-design-icons-iconfont)")
if(NOT EXISTS ${VELQORA_ICON_FONT})
  message(FATAL_ERROR "Icon font not found at ${VELQORA_ICON_FONT}; install fonts-material-design-icons-iconfont")
endif()
set_source_files_properties(${VELQORA_ICON_FONT} PROPERTIES QT_RESOURCE_ALIAS MaterialIcons-Regular.ttf)
qt_add_resources(velqora_ui velqora_icon_font
  PREFIX /velqora/fonts
  FILES ${VELQORA_ICON_FONT})

# The splash picture, drawn as an SVG of ours and rendered at build time at the window's
# default size (SplashScreen.png) and at twice that (SplashScreen@2x.png, for high-density
# screens and large windows), so that a window decodes a picture of its own size.
find_package(Qt6 REQUIRED COMPONENTS Svg)
add_executable(velqora_render_splash ${PROJECT_SOURCE_DIR}/resources/render-splash.cpp)
target_link_libraries(velqora_render_splash PRIVATE Qt6::Gui Qt6::Svg)
velqora_warnings(velqora_render_splash)
set(velqora_splash_pngs)
foreach(scale 1 2)
  math(EXPR velqora_splash_width "1090 * ${scale}")
  math(EXPR velqora_splash_height "755 * ${scale}")
  if(scale EQUAL 1)
    set(velqora_splash_name SplashScreen.png)
  else()
    set(velqora_splash_name SplashScreen@${scale}x.png)
  endif()
  set(velqora_splash_png ${CMAKE_CURRENT_BINARY_DIR}/${velqora_splash_name})
  add_custom_command(
    OUTPUT ${velqora_splash_png}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:velqora_render_splash> ${PROJECT_SOURCE_DIR}/resources/splash.svg
            ${velqora_splash_width} ${velqora_splash_height} ${velqora_splash_png}
    DEPENDS velqora_render_splash ${PROJECT_SOURCE_DIR}/resources/splash.svg
    COMMENT "Rendering the splash picture at ${velqora_splash_width} x ${velqora_splash_height}"
    VERBATIM)
  set_source_files_properties(${velqora_splash_png} PROPERTIES GENERATED TRUE
                              QT_RESOURCE_ALIAS ${velqora_splash_name})
  list(APPEND velqora_splash_pngs ${velqora_splash_png})
endforeach()
qt_add_resources(velqora_ui velqora_splash
  PREFIX /velqora
  FILES ${velqora_splash_pngs})

# The window's own icon: the application icon (packaging/velqora-icon.svg, rendered by the
# packaging's icon tool) at 256 pixels, so the title bar and task switcher show it too.
set(velqora_window_icon_png ${CMAKE_CURRENT_BINARY_DIR}/AppIcon.png)
add_custom_command(
  OUTPUT ${velqora_window_icon_png}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:velqora_render_icon> ${PROJECT_SOURCE_DIR}/packaging/velqora-icon.svg 256
          ${velqora_window_icon_png}
  DEPENDS velqora_render_icon ${PROJECT_SOURCE_DIR}/packaging/velqora-icon.svg
  COMMENT "Rendering the window icon"
  VERBATIM)
set_source_files_properties(${velqora_window_icon_png} PROPERTIES GENERATED TRUE QT_RESOURCE_ALIAS AppIcon.png)
qt_add_resources(velqora_ui velqora_window_icon
  PREFIX /velqora
  FILES ${velqora_window_icon_png})

# The symbols the icon font has no right picture for, drawn by us as small SVGs and rendered
# (tinted) at run time.
target_link_libraries(velqora_ui PRIVATE Qt6::Svg)
qt_add_resources(velqora_ui velqora_symbols
  PREFIX /velqora/symbols
  BASE ${CMAKE_CURRENT_LIST_DIR}/symbols
  FILES
    ${CMAKE_CURRENT_LIST_DIR}/symbols/circle.dotted.svg
    ${CMAKE_CURRENT_LIST_DIR}/symbols/ellipsis.circle.svg
    ${CMAKE_CURRENT_LIST_DIR}/symbols/heart.circle.svg
    ${CMAKE_CURRENT_LIST_DIR}/symbols/pianokeys.inverse.svg)
