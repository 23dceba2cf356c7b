#pragma once

#include <QImage>
#include <QWidget>
#include <chrono>
#include <functional>

#include "editor/EditorEnvironment.h"

namespace velqora {

class MainWindowView;

struct StartupOptions {
    // The longest the splash shows; a click or a key ends it sooner.
    std::chrono::milliseconds splashDuration{3000};
    // Where the splash picture is looked up; a missing or unreadable file shows the
    // product name instead.
    QString splashImage = QStringLiteral(":/velqora/SplashScreen.png");
    // The main content's environment, made when the splash gives way.
    std::function<EditorEnvironment()> environment = &EditorEnvironment::platformDefault;
};

// The content of a new window: the splash on black, then the main window content in its
// place with no transition, at a click or a key on the splash, or at the latest the splash
// duration after it was first shown.
class VelqoraStartupView : public QWidget {
    Q_OBJECT
  public:
    explicit VelqoraStartupView(StartupOptions options = {}, QWidget* parent = nullptr);
    ~VelqoraStartupView() override;

    bool showMain() const { return main_ != nullptr; }
    // Ends the splash now, as a click on it does.
    void endSplash() { switchToMain(); }
    // The main content once it is shown, else nullptr.
    MainWindowView* mainView() const { return main_; }

    static constexpr QSize defaultWindowSize{1090, 755};

  signals:
    void showMainChanged(bool showMain);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void switchToMain();

    StartupOptions options_;
    QWidget* splash_ = nullptr;
    MainWindowView* main_ = nullptr;
    bool splashScheduled_ = false;
};

}  // namespace velqora
