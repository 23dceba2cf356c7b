# The live piano keyboard: the widget, its hold clock, painter, geometry, shapes, shadow, blur and
# accessibility.
target_sources(velqora_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HoldClock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HoldClock.h
  ${CMAKE_CURRENT_LIST_DIR}/LivePianoKeyboard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LivePianoKeyboard.h
  ${CMAKE_CURRENT_LIST_DIR}/LivePianoKeyboardAccessible.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LivePianoKeyboardAccessible.h
  ${CMAKE_CURRENT_LIST_DIR}/LivePianoKeyboardAppearance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LivePianoKeyboardAppearance.h
  ${CMAKE_CURRENT_LIST_DIR}/LivePianoKeyboardBlur.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LivePianoKeyboardBlur.h
  ${CMAKE_CURRENT_LIST_DIR}/LivePianoKeyboardEaseFrames.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LivePianoKeyboardEaseFrames.h
  ${CMAKE_CURRENT_LIST_DIR}/LivePianoKeyboardGeometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LivePianoKeyboardGeometry.h
  ${CMAKE_CURRENT_LIST_DIR}/LivePianoKeyboardPainter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LivePianoKeyboardPainter.h
  ${CMAKE_CURRENT_LIST_DIR}/LivePianoKeyboardShadow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LivePianoKeyboardShadow.h
  ${CMAKE_CURRENT_LIST_DIR}/LivePianoKeyboardShapes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LivePianoKeyboardShapes.h
)
