# The window: shell, main window content, header, keyboard card, note editor, icons and fonts.
target_sources(velqora_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Icons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Fonts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowAppearance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowLabels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeaderMidiPill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeaderView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LiveMidiSwitch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyboardCard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NoteEditor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Popover.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SheetPresenter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainWindowView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartupView.cpp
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
