#include "ui/kit/WindowLanguage.h"

#include <QApplication>

#include "editor/SessionKeeper.h"

namespace velqora {

namespace {

WindowLanguage current;
bool applied = false;

}  // namespace

WindowLanguage windowLanguage() { return current; }

LanguageNotifier& languageNotifier() {
    static LanguageNotifier notifier;
    return notifier;
}

void applyWindowLanguage(const WindowLanguage& choice) {
    if (applied && choice == current) {
        return;
    }
    applied = true;
    current = choice;
    const QString code = useLanguage(choice.language);
    setDisplayNoteNaming(resolvedNoteNaming(choice.noteNames, code));
    const Qt::LayoutDirection direction = isRightToLeft(code) ? Qt::RightToLeft : Qt::LeftToRight;
    if (QApplication::layoutDirection() != direction) {
        QApplication::setLayoutDirection(direction);
    }
    emit languageNotifier().changed();
}

WindowLanguage windowLanguageFrom(const nlohmann::json& session, WindowLanguage fallback) {
    if (!session.is_object()) {
        return fallback;
    }
    if (const auto language = session.find("language"); language != session.end() && language->is_string()) {
        if (const auto choice = languageFromKey(language->get<std::string>())) {
            fallback.language = *choice;
        }
    }
    if (const auto names = session.find("noteNames"); names != session.end() && names->is_string()) {
        if (const auto choice = noteNamingFromKey(names->get<std::string>())) {
            fallback.noteNames = *choice;
        }
    }
    return fallback;
}

void keepLanguageInSession(SessionKeeper& session) {
    session.addKey({"language", [] { return nlohmann::json(std::string(languageKey(current.language))); },
                    [](const nlohmann::json& value) {
                        applyWindowLanguage(windowLanguageFrom(nlohmann::json{{"language", value}}, current));
                    }});
    session.addKey(
        {"noteNames", [] { return nlohmann::json(std::string(noteNamingKey(current.noteNames))); },
         [](const nlohmann::json& value) {
             applyWindowLanguage(windowLanguageFrom(nlohmann::json{{"noteNames", value}}, current));
         }});
    QObject::connect(&languageNotifier(), &LanguageNotifier::changed, &session,
                     [&session] { session.noteChange(); });
}

}  // namespace velqora
