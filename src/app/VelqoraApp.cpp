#include "app/VelqoraApp.h"

#include <QApplication>
#include <QFile>
#include <filesystem>
#include <optional>

#include "app/SingleInstance.h"
#include "ui/kit/WindowAppearance.h"
#include "ui/window/MainWindowView.h"

namespace velqora {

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
    auto instance = std::make_unique<SingleInstance>(*folder);
    switch (instance->claim()) {
        case SingleInstance::Role::First:
            QObject::connect(instance.get(), &SingleInstance::activationRequested, &application_,
                             [this](const QStringList& handed) {
                                 bringWindowForward();
                                 openFiles(handed);
                             });
            instance_ = std::move(instance);
            return Claim::Run;
        case SingleInstance::Role::Unguarded:
            return Claim::Run;
        case SingleInstance::Role::Other:
            break;
    }
    return instance->forward(files) ? Claim::Forwarded : Claim::Unreachable;
}

VelqoraStartupView* VelqoraApp::openWindow() {
    auto* window = new VelqoraStartupView(windowOptions_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->resize(VelqoraStartupView::defaultWindowSize);
    window->show();
    window_ = window;
    return window;
}

void VelqoraApp::openFiles(const QStringList& files) {
    if (files.isEmpty() || !window_) {
        return;
    }
    QString scl = files.first();
    std::optional<QString> kbm;
    if (files.size() > 1) {
        kbm = files[1];
        if (scl.endsWith(QStringLiteral(".kbm"), Qt::CaseInsensitive)) {
            std::swap(scl, *kbm);
        }
    }
    const auto pathOf = [](const QString& file) {
        return std::filesystem::path(QFile::encodeName(file).toStdString());
    };
    const auto import = [window = window_, scl = pathOf(scl),
                         kbm = kbm ? std::optional(pathOf(*kbm)) : std::nullopt] {
        if (window && window->mainView()) {
            window->mainView()->editor().importScala(scl, kbm);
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
