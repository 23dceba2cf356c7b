#include "app/WindowMain.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "app/CommandLine.h"
#include "app/LibraryReadAhead.h"
#include "app/QuitOnSignals.h"
#include "app/VelqoraApp.h"
#include "model/SessionFile.h"
#include "model/SystemNames.h"
#include "ui/kit/WindowLanguage.h"

namespace velqora {

namespace {

// The command line as given, for a start that ends before the application object exists.
int startArgc = 0;
char** startArgv = nullptr;
// True while the window's application object connects to the display.
bool connectingToDisplay = false;

// The program writes nothing to the terminal of its own: Qt's warnings and notes stay quiet.
// A fatal message is printed before Qt ends the program, so that it does not end without a
// word. One raised while the window's application object connects to the display means
// there is none to open a window on: that start ends with its one line and exit code.
void messageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        return;
    }
    if (connectingToDisplay) {
        std::_Exit(startWithoutDisplay(systemArguments(startArgc, startArgv)));
    }
    printFatal(message);
}

}  // namespace

int runWindow(int argc, char* argv[]) {
    startArgc = argc;
    startArgv = argv;
    qInstallMessageHandler(messageHandler);
    // The library's parsing goes on while the toolkit connects to the display and the window
    // is built.
    const auto dataFolder = EditorEnvironment::platformDefault().dataFolder;
    auto readAhead = std::make_shared<LibraryReadAhead>(
        dataFolder ? std::optional(libraryFilePath(*dataFolder)) : std::nullopt);

    connectingToDisplay = true;
    QApplication application(argc, argv);
    connectingToDisplay = false;
    QCoreApplication::setApplicationVersion(QStringLiteral(VELQORA_VERSION));
    // The language first, so that the window is made in it and a refused command line says
    // why in it: the user's choice from the session, else the system's.
    if (const auto sessionFile = EditorEnvironment::platformSessionFile()) {
        const SessionRead session = readSessionFile(*sessionFile);
        applyWindowLanguage(
            windowLanguageFrom(session.state == FileState::Read ? session.value : nlohmann::json()));
    } else {
        applyWindowLanguage({});
    }
    const auto files = filesToOpen(systemArguments(argc, argv));
    if (!files) {
        return exit_code::badArguments;
    }
    QStringList absoluteFiles;
    for (const QString& file : *files) {
        std::error_code failed;
        const std::filesystem::path absolute = std::filesystem::absolute(pathFromName(file), failed);
        absoluteFiles << (failed ? file : nameFromSystem(absolute.lexically_normal().string()));
    }

    // Only the program's own window keeps a session; the tests' windows and a run on the
    // command line do not.
    StartupOptions options;
    options.environment = [readAhead] {
        EditorEnvironment environment = EditorEnvironment::platformDefault();
        environment.sessionFile = EditorEnvironment::platformSessionFile();
        environment.midiInBackground = true;
        environment.readLibrary = [readAhead](const std::filesystem::path& file) {
            return readAhead->read(file);
        };
        return environment;
    };
    VelqoraApp app(application, options);
    const QuitOnSignals quitOnSignals;
    switch (app.claimDataFolder(absoluteFiles)) {
        case VelqoraApp::Claim::Run:
            break;
        case VelqoraApp::Claim::Forwarded:
            return exit_code::done;
        case VelqoraApp::Claim::ForwardedFailed:
        case VelqoraApp::Claim::Unreachable:
            return reportFailure(exit_code::failed, app.handOverMessage());
    }
    app.openWindow();
    app.openFiles(absoluteFiles);
    return app.run();
}

}  // namespace velqora
