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
    // Where the splash picture is looked up (with its twice-as-large sibling name@2x.png);
    // a missing or unreadable file shows the product name instead.
    QString splashImage = QStringLiteral(":/velqora/SplashScreen.png");
    // Without the splash the window opens on the main content.
    bool showSplash = true;
    // The main content's environment, made when the splash gives way.
    std::function<EditorEnvironment()> environment = &EditorEnvironment::platformDefault;
};

// The content of a new window: the splash on black, then the main window content in its
// place with no transition, at a click or a key on the splash, or at the latest the splash
// duration after it was first shown. The main content is made, and reads its files, beneath
// the splash once the splash has been drawn, so that it is ready the moment the splash ends.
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

    void resizeEvent(QResizeEvent* event) override;

  private:
    // Makes the main content beneath the splash, shown but covered by it.
    void prepareMain();
    void switchToMain();

    StartupOptions options_;
    QWidget* splash_ = nullptr;
    MainWindowView* prepared_ = nullptr;  // beneath the splash until it ends
    MainWindowView* main_ = nullptr;
    bool splashScheduled_ = false;
};

}  // namespace velqora
