# The main window's panels: header, keyboard card, studio controls, tuning panel, actions row, note editor.
target_sources(velqora_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ActionsRow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControlsCard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControlsMemoryBlock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControlsSourceRow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControlsStatusRow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DisclosureGroup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DisclosureGroup.h
  ${CMAKE_CURRENT_LIST_DIR}/HeaderMidiPill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeaderMidiPill.h
  ${CMAKE_CURRENT_LIST_DIR}/HeaderView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeaderView.h
  ${CMAKE_CURRENT_LIST_DIR}/KeyboardCard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LiveMidiSwitch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LiveMidiSwitch.h
  ${CMAKE_CURRENT_LIST_DIR}/MemoryCell.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MemoryCell.h
  ${CMAKE_CURRENT_LIST_DIR}/NoteEditor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PanelParts.h
  ${CMAKE_CURRENT_LIST_DIR}/Panels.h
  ${CMAKE_CURRENT_LIST_DIR}/ResetScaleButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScalaFileDialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScalaFileDialogs.h
  ${CMAKE_CURRENT_LIST_DIR}/SupportButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SupportButton.h
  ${CMAKE_CURRENT_LIST_DIR}/TuningPanel.cpp
)
