#pragma once

#include <QObject>
#include <nlohmann/json.hpp>

namespace velqora {

class ContentView;
class SessionKeeper;

// Whether the window opens on the splash picture ("Show the splash at start" in the about
// sheet). One per editor, on until the user turns it off; the session keeps it as "splash",
// and the program reads it back before the next window opens.
class SplashSetting : public QObject {
    Q_OBJECT
  public:
    explicit SplashSetting(QObject* parent) : QObject(parent) {}

    bool showAtStart() const { return showAtStart_; }
    void setShowAtStart(bool show);

  signals:
    void changed(bool showAtStart);

  private:
    bool showAtStart_ = true;
};

// The editor's splash setting, made the first time it is asked for.
SplashSetting& splashSetting(ContentView& editor);

// Keeps the setting in the session ("splash": a Boolean).
void keepSplashInSession(ContentView& editor, SessionKeeper& session);

// Whether a window opened on `session` (as read at start) shows the splash first: yes unless
// the session says "splash": false.
bool splashAtStart(const nlohmann::json& session);

}  // namespace velqora
