#include "app/VelqoraApp.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <filesystem>
#include <vector>

#include "app/SingleInstance.h"
#include "editor/ContentView.h"
#include "model/SessionFile.h"
#include "model/SystemNames.h"
#include "ui/kit/WindowAppearance.h"
#include "ui/sheets/SplashSetting.h"
#include "ui/window/MainWindowView.h"
#include "ui/window/WindowPlacement.h"

namespace velqora {

namespace {

// The texts of this part, in the language spoken.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::VelqoraApp)
};

}  // namespace

VelqoraApp::VelqoraApp(QApplication& application, StartupOptions windowOptions)
    : application_(application), windowOptions_(std::move(windowOptions)) {
    applyWindowAppearance();
    QApplication::setQuitOnLastWindowClosed(appDelegate_.applicationShouldTerminateAfterLastWindowClosed());
}

VelqoraApp::~VelqoraApp() = default;

VelqoraApp::Claim VelqoraApp::claimDataFolder(const QStringList& files) {
    const auto folder = windowOptions_.environment().dataFolder;
    if (!folder) {
        return Claim::Run;  // no folder: nothing is ever written
    }
    // The session's folder is guarded with the data folder: both are this window's files.
    const auto session = windowOptions_.environment().sessionFile;
    auto instance =
        std::make_unique<SingleInstance>(*folder, session ? session->parent_path() : std::filesystem::path());
    const auto later = [this](const QStringList& handed, SingleInstance::Reply reply) {
        bringWindowForward();
        if (handed.isEmpty()) {
            reply({true, {}});
            return;
        }
        // Files handed over are what the user wants to work on: no splash stands before them.
        if (window_) {
            window_->endSplash();
        }
        openFiles(handed, [reply = std::move(reply)](bool opened, const QString& message) {
            reply({opened, message});
        });
    };
    switch (instance->claim(later)) {
        case SingleInstance::Role::First:
            instance_ = std::move(instance);
            return Claim::Run;
        case SingleInstance::Role::Unguarded:
            return Claim::Run;
        case SingleInstance::Role::Other:
            break;
    }
    const SingleInstance::Forwarded forwarded = instance->forward(files);
    switch (forwarded.delivery) {
        case SingleInstance::Delivery::Answered:
            handOverMessage_ = forwarded.answer.message;
            return forwarded.answer.opened ? Claim::Forwarded : Claim::ForwardedFailed;
        case SingleInstance::Delivery::Unanswered:
            handOverMessage_ = Texts::tr("the window open on this data folder did not answer");
            return Claim::Unreachable;
        case SingleInstance::Delivery::Unreachable:
            break;
    }
    handOverMessage_ = Texts::tr("another VELQORA holds this data folder but cannot be reached");
    return Claim::Unreachable;
}

VelqoraStartupView* VelqoraApp::openWindow() {
    // The window comes back where and as large as it was left, on the splash or not as the
    // user chose; the rest of the session is put back by the main content.
    StartupOptions options = windowOptions_;
    SessionRead session;
    if (const auto file = windowOptions_.environment().sessionFile) {
        session = readSessionFile(*file);
        options.showSplash =
            options.showSplash && (session.state != FileState::Read || splashAtStart(session.value));
    }
    auto* window = new VelqoraStartupView(std::move(options));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->resize(VelqoraStartupView::defaultWindowSize);
    if (const auto placement = session.value.find("window");
        session.state == FileState::Read && placement != session.value.end()) {
        restoreWindowPlacement(*window, *placement);
    }
    window->show();
    window_ = window;
    return window;
}

void VelqoraApp::openFiles(const QStringList& files, FilesOpened done) {
    if (files.isEmpty() || !window_) {
        if (done) {
            done(files.isEmpty(), files.isEmpty() ? QString() : Texts::tr("the window is closing"));
        }
        return;
    }
    std::vector<std::filesystem::path> paths;
    for (const QString& file : files) {
        paths.push_back(pathFromName(file));
    }
    const auto import = [window = window_, paths = std::move(paths), done = std::move(done)] {
        if (!window || !window->mainView()) {
            if (done) {
                done(false, Texts::tr("the window is closing"));
            }
            return;
        }
        ContentView& editor = window->mainView()->editor();
        const bool opened = editor.importScalaSelection(paths);
        if (done) {
            done(opened, QString::fromStdString(editor.memoryMessage()));
        }
    };
    if (window_->showMain()) {
        import();
        return;
    }
    // The main content loads the library when it first shows; the import comes after that.
    QObject::connect(window_, &VelqoraStartupView::showMainChanged, window_, import,
                     Qt::SingleShotConnection);
}

void VelqoraApp::bringWindowForward() {
    if (!window_) {
        return;
    }
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

int VelqoraApp::run() { return application_.exec(); }

}  // namespace velqora
