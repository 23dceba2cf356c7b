#include "app/VelqoraApp.h"

#include <QApplication>

#include "app/SingleInstance.h"
#include "ui/kit/WindowAppearance.h"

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
                             [this](const QStringList&) { bringWindowForward(); });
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
