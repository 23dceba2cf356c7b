#pragma once

#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

#include "ui/window/StartupView.h"

class QApplication;

namespace velqora {

class SingleInstance;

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
    ~VelqoraApp();

    enum class Claim {
        Run,              // this process has the data folder (or there is none to guard)
        Forwarded,        // the window already open on it came forward and opened the files: end now
        ForwardedFailed,  // it came forward but did not open them (handOverMessage says why): end now
        Unreachable,      // another process holds the folder but did not answer (handOverMessage): end now
    };
    // Takes the windows' data folder for this process. When another process holds it, that
    // one is asked to come to the front and open `files`, and this one must not open a window.
    Claim claimDataFolder(const QStringList& files = {});
    // After ForwardedFailed or Unreachable: why, in a line.
    const QString& handOverMessage() const { return handOverMessage_; }

    // Opens one window of the default size; it is destroyed (with its editor state and
    // MIDI manager) when it closes.
    VelqoraStartupView* openWindow();
    // Called once the window has tried the files: whether it took them, and its message.
    using FilesOpened = std::function<void(bool opened, const QString& message)>;
    // Imports FILE.scl [FILE.kbm] (either order) into the open window once its main content
    // shows; the outcome is the window's memory message, also handed to `done`. Nothing
    // happens without a window.
    void openFiles(const QStringList& files, FilesOpened done = {});
    // Runs the event loop until the application quits.
    int run();

  private:
    void bringWindowForward();

    QApplication& application_;
    StartupOptions windowOptions_;
    VelqoraApplicationDelegate appDelegate_;
    std::unique_ptr<SingleInstance> instance_;
    QPointer<VelqoraStartupView> window_;
    QString handOverMessage_;
};

}  // namespace velqora
