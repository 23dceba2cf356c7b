#pragma once

#include <QString>
#include <optional>
#include <string_view>

namespace velqora {

// The languages the program speaks. System follows the desktop's settings (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG, as Qt reads them); any language without a catalog, and the C
// locale, is English.
enum class LanguageChoice { System, English, Arabic, Persian, Turkish };

inline constexpr LanguageChoice languageChoices[] = {LanguageChoice::System, LanguageChoice::English,
                                                     LanguageChoice::Arabic, LanguageChoice::Persian,
                                                     LanguageChoice::Turkish};

// "system", "en", "ar", "fa", "tr": how the session keeps the choice.
std::string_view languageKey(LanguageChoice choice);
std::optional<LanguageChoice> languageFromKey(std::string_view key);

// The language the choice means now: "en", "ar", "fa" or "tr" (System resolved).
QString languageCode(LanguageChoice choice);
// The language a system of these settings speaks, from Qt's list of the user's languages
// (first match wins); "en" for the C locale and for languages the program has no catalog of.
QString systemLanguageCode();

// How the picker names each choice: the language in its own script ("العربية", "فارسی",
// "Türkçe", "English"); System in the language now spoken.
QString languageDisplayName(LanguageChoice choice);

// True for the languages written right to left (Arabic, Persian).
bool isRightToLeft(const QString& code);

// Installs the catalog of `choice` into the application (none for English), replacing the
// one installed before; Qt then sends every widget a LanguageChange. Returns the language
// now spoken.
QString useLanguage(LanguageChoice choice);
// The language useLanguage installed last ("en" before any call).
QString spokenLanguage();

}  // namespace velqora
