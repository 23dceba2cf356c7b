# The window itself: the startup view and the main window content.
target_sources(velqora_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MainWindowView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainWindowView.h
  ${CMAKE_CURRENT_LIST_DIR}/ScalaDropTarget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScalaDropTarget.h
  ${CMAKE_CURRENT_LIST_DIR}/SplashPicture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SplashPicture.h
  ${CMAKE_CURRENT_LIST_DIR}/StartupView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartupView.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowAccessible.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowAccessible.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowPlacement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowPlacement.h
)
