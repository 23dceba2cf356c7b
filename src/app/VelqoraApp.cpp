#include "app/VelqoraApp.h"

#include <QApplication>

#include "ui/kit/WindowAppearance.h"

namespace velqora {

VelqoraApp::VelqoraApp(QApplication& application, StartupOptions windowOptions)
    : application_(application), windowOptions_(std::move(windowOptions)) {
    applyWindowAppearance();
    QApplication::setQuitOnLastWindowClosed(appDelegate_.applicationShouldTerminateAfterLastWindowClosed());
}

VelqoraStartupView* VelqoraApp::openWindow() {
    auto* window = new VelqoraStartupView(windowOptions_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->resize(VelqoraStartupView::defaultWindowSize);
    window->show();
    return window;
}

int VelqoraApp::run() { return application_.exec(); }

}  // namespace velqora
