#include <QApplication>

#include "app/VelqoraApp.h"

namespace {

// The program writes nothing to the terminal, Qt's own diagnostics included.
void discardMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

int main(int argc, char* argv[]) {
    qInstallMessageHandler(discardMessage);
    QApplication application(argc, argv);
    velqora::VelqoraApp app(application);
    app.openWindow();
    return app.run();
}
