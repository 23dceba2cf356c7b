# The live piano keyboard widget and its helpers.
target_sources(velqora_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LivePianoKeyboard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LivePianoKeyboard.h
  ${CMAKE_CURRENT_LIST_DIR}/LivePianoKeyboardAccessible.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LivePianoKeyboardAppearance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LivePianoKeyboardBlur.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LivePianoKeyboardGeometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LivePianoKeyboardPainter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LivePianoKeyboardShadow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LivePianoKeyboardShadow.h
  ${CMAKE_CURRENT_LIST_DIR}/LivePianoKeyboardShapes.cpp
)
