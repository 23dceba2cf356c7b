#pragma once

#include <QWidget>

namespace velqora {

class ContentView;

// Builders of the main window's panels and sheet contents; the main window places and
// presents them. Each binds its controls to the editor state and redraws on its changes.
// A builder that returns nullptr leaves its place empty.

// The column of the scroll area, top to bottom.
QWidget* keyboardCard(ContentView& editor, QWidget* parent);     // keyboard card with the live keyboard
QWidget* controlsCard(ContentView& editor, QWidget* parent);     // "STUDIO CONTROLS" group box
QWidget* advancedSection(ContentView& editor, QWidget* parent);  // disclosure group with the tuning card
QWidget* actions(ContentView& editor, QWidget* parent);          // the two action rows
QWidget* stageButtons(ContentView& editor, QWidget* parent);     // USER SCALES, COMPARE, ALL NOTES OFF

// Contents of the popover and the sheets (the main window wraps them). A sheet's window
// title is its title for assistive technology.
QWidget* noteEditor(ContentView& editor, QWidget* parent);
QWidget* saveSheet(ContentView& editor, QWidget* parent);
QWidget* renameMemorySheet(ContentView& editor, QWidget* parent);
QWidget* aboutSheet(ContentView& editor, QWidget* parent);
QWidget* donateSheet(ContentView& editor, QWidget* parent);  // with this build's payees
namespace support {
struct Payees;
}
QWidget* donateSheetPaying(const support::Payees& payees, ContentView& editor, QWidget* parent);
// The delete confirmation; its buttons run the operation and close it, "Cancel" is the default.
QWidget* deleteMemoryConfirmation(ContentView& editor, QWidget* parent);

}  // namespace velqora
