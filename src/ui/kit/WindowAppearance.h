#pragma once

namespace velqora {

// The program's look on every platform: Fusion with a dark palette (the window is always
// dark) and the application name "VELQORA", which the platform shows as the window title.
// Call once the QApplication exists, before the first window is built.
void applyWindowAppearance();

}  // namespace velqora
