#include "ui/sheets/SplashSetting.h"

#include "editor/ContentView.h"
#include "editor/SessionKeeper.h"

namespace velqora {

namespace {

constexpr const char* sessionKey = "splash";

}  // namespace

void SplashSetting::setShowAtStart(bool show) {
    if (show == showAtStart_) {
        return;
    }
    showAtStart_ = show;
    emit changed(show);
}

SplashSetting& splashSetting(ContentView& editor) {
    auto* setting = editor.findChild<SplashSetting*>(QString(), Qt::FindDirectChildrenOnly);
    if (setting == nullptr) {
        setting = new SplashSetting(&editor);
    }
    return *setting;
}

void keepSplashInSession(ContentView& editor, SessionKeeper& session) {
    SplashSetting* setting = &splashSetting(editor);
    session.addKey({sessionKey, [setting] { return nlohmann::json(setting->showAtStart()); },
                    [setting](const nlohmann::json& value) {
                        if (value.is_boolean()) {
                            setting->setShowAtStart(value.get<bool>());
                        }
                    }});
    QObject::connect(setting, &SplashSetting::changed, &session, [&session] { session.noteChange(); });
}

bool splashAtStart(const nlohmann::json& session) {
    if (!session.is_object()) {
        return true;
    }
    const auto it = session.find(sessionKey);
    return it == session.end() || !it->is_boolean() || it->get<bool>();
}

}  // namespace velqora
