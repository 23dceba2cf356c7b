// Places of the panels that are not built yet. Each builder moves to its own file when it is.
#include "ui/Panels.h"

namespace velqora {

QWidget* controlsCard(ContentView&, QWidget*) { return nullptr; }
QWidget* advancedSection(ContentView&, QWidget*) { return nullptr; }
QWidget* actions(ContentView&, QWidget*) { return nullptr; }
QWidget* saveSheet(ContentView&, QWidget*) { return nullptr; }
QWidget* renameMemorySheet(ContentView&, QWidget*) { return nullptr; }
QWidget* aboutSheet(ContentView&, QWidget*) { return nullptr; }
QWidget* donateSheet(ContentView&, QWidget*) { return nullptr; }
QDialog* deleteMemoryConfirmation(ContentView&, QWidget*) { return nullptr; }

}  // namespace velqora
