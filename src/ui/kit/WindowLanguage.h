#pragma once

#include <QObject>
#include <nlohmann/json.hpp>

#include "editor/Language.h"
#include "model/NoteNaming.h"

namespace velqora {

class SessionKeeper;

// What the window speaks: the language and how notes are named, both the user's choice.
struct WindowLanguage {
    LanguageChoice language = LanguageChoice::System;
    NoteNamingChoice noteNames = NoteNamingChoice::Automatic;

    friend bool operator==(const WindowLanguage&, const WindowLanguage&) = default;
};

// The choice in force (System and Automatic before any).
WindowLanguage windowLanguage();

// Makes `choice` the window's at once: the catalog, the direction of the layout (right to
// left for Arabic and Persian) and the note names. Qt tells every widget of a new language
// (QEvent::LanguageChange); a change of the note names alone is told by languageNotifier().
void applyWindowLanguage(const WindowLanguage& choice);

// Emits changed() after every applyWindowLanguage that changed anything.
class LanguageNotifier : public QObject {
    Q_OBJECT
  signals:
    void changed();
};
LanguageNotifier& languageNotifier();

// The choice as the session keeps it, {"language": "ar", "noteNames": "auto"}; what is
// missing or unknown stays as in `fallback`.
WindowLanguage windowLanguageFrom(const nlohmann::json& session, WindowLanguage fallback = {});
// Adds the keys "language" and "noteNames" to the session.
void keepLanguageInSession(SessionKeeper& session);

}  // namespace velqora
