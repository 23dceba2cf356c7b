#pragma once

class QWidget;

namespace velqora {

class ContentView;

// "User Scales on <instrument>": the instrument's sixteen user scales as this program last wrote
// them, the tunings put into them for the next "Write All 16", and the bank files.
QWidget* userScalesSheet(ContentView& editor, QWidget* parent);
// Shows the sheet over `window` until it is closed (its "Done", or Escape).
void openUserScalesSheet(ContentView& editor, QWidget* window);

}  // namespace velqora
