#pragma once

#include "ui/window/StartupView.h"

class QApplication;

namespace velqora {

// Receives the application's platform questions. It answers exactly one: the program
// ends when its last window has closed.
class VelqoraApplicationDelegate {
  public:
    bool applicationShouldTerminateAfterLastWindowClosed() const { return true; }
};

// The application object: gives the running QApplication the program's look and its
// delegate's answers, and opens windows whose content is a new startup view.
class VelqoraApp {
  public:
    explicit VelqoraApp(QApplication& application, StartupOptions windowOptions = {});

    // Opens one window of the default size; it is destroyed (with its editor state and
    // MIDI manager) when it closes.
    VelqoraStartupView* openWindow();
    // Runs the event loop until the application quits.
    int run();

  private:
    QApplication& application_;
    StartupOptions windowOptions_;
    VelqoraApplicationDelegate appDelegate_;
};

}  // namespace velqora
