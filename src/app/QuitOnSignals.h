#pragma once

#include <QObject>

class QSocketNotifier;

namespace velqora {

// When the system asks the program to stop (SIGTERM at logout or from a service manager,
// SIGINT, SIGHUP), it closes its windows and quits as if the user had closed them, so that
// what a normal quit keeps (the session) is kept. Made once, after the application object.
class QuitOnSignals : public QObject {
    Q_OBJECT
  public:
    explicit QuitOnSignals(QObject* parent = nullptr);
    ~QuitOnSignals() override;

  private:
    void quit();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace velqora
