#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/CommandLine.h"
#include "app/QuitOnSignals.h"
#include "app/VelqoraApp.h"
#include "model/SystemNames.h"

namespace {

// The command line as given, for a start that ends before the application object exists.
int startArgc = 0;
char** startArgv = nullptr;
// True while the window's application object connects to the display.
bool connectingToDisplay = false;

// The arguments with every byte of a file name kept, also one that is not UTF-8 (Qt's own list
// replaces those, and the file could not be opened).
QStringList systemArguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << velqora::nameFromSystem(argv[i]);
    }
    return arguments;
}

QStringList startArguments() { return systemArguments(startArgc, startArgv); }

// The program writes nothing to the terminal of its own: Qt's warnings and notes stay quiet.
// A fatal message is printed before Qt ends the program, so that it does not end without a
// word. One raised while the window's application object connects to the display means
// there is none to open a window on: that start ends with its one line and exit code.
void messageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        return;
    }
    if (connectingToDisplay) {
        std::_Exit(velqora::startWithoutDisplay(startArguments()));
    }
    const QByteArray line = "velqora: " + message.toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    std::fflush(stderr);
}

}  // namespace

int main(int argc, char* argv[]) {
    startArgc = argc;
    startArgv = argv;
    qInstallMessageHandler(messageHandler);
    if (velqora::wantsTerminal(argc, argv)) {
        QCoreApplication application(argc, argv);
        QCoreApplication::setApplicationVersion(QStringLiteral(VELQORA_VERSION));
        return velqora::runTerminalRequest(systemArguments(argc, argv),
                                           velqora::EditorEnvironment::platformDefault());
    }

    connectingToDisplay = true;
    QApplication application(argc, argv);
    connectingToDisplay = false;
    QCoreApplication::setApplicationVersion(QStringLiteral(VELQORA_VERSION));
    const auto files = velqora::filesToOpen(systemArguments(argc, argv));
    if (!files) {
        return velqora::exit_code::badArguments;
    }
    QStringList absoluteFiles;
    for (const QString& file : *files) {
        std::error_code failed;
        const std::filesystem::path absolute = std::filesystem::absolute(velqora::pathFromName(file), failed);
        absoluteFiles << (failed ? file : velqora::nameFromSystem(absolute.lexically_normal().string()));
    }

    // Only the program's own window keeps a session; the tests' windows and a run on the
    // command line do not.
    velqora::StartupOptions options;
    options.environment = [] {
        velqora::EditorEnvironment environment = velqora::EditorEnvironment::platformDefault();
        environment.sessionFile = velqora::EditorEnvironment::platformSessionFile();
        return environment;
    };
    velqora::VelqoraApp app(application, options);
    const velqora::QuitOnSignals quitOnSignals;
    switch (app.claimDataFolder(absoluteFiles)) {
        case velqora::VelqoraApp::Claim::Run:
            break;
        case velqora::VelqoraApp::Claim::Forwarded:
            return velqora::exit_code::done;
        case velqora::VelqoraApp::Claim::ForwardedFailed:
        case velqora::VelqoraApp::Claim::Unreachable:
            return velqora::reportFailure(velqora::exit_code::failed, app.handOverMessage());
    }
    app.openWindow();
    app.openFiles(absoluteFiles);
    return app.run();
}
