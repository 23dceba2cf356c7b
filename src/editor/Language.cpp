#include "editor/Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace velqora {

namespace {

struct Known {
    LanguageChoice choice;
    std::string_view key;
};

constexpr Known known[] = {{LanguageChoice::System, "system"},
                           {LanguageChoice::English, "en"},
                           {LanguageChoice::Arabic, "ar"},
                           {LanguageChoice::Persian, "fa"},
                           {LanguageChoice::Turkish, "tr"}};

// The catalogs the program carries (embedded under :/i18n).
bool hasCatalog(const QString& code) { return code == u"ar" || code == u"fa" || code == u"tr"; }

QString spoken = QStringLiteral("en");

}  // namespace

std::string_view languageKey(LanguageChoice choice) {
    for (const Known& each : known) {
        if (each.choice == choice) {
            return each.key;
        }
    }
    return "system";
}

std::optional<LanguageChoice> languageFromKey(std::string_view key) {
    for (const Known& each : known) {
        if (each.key == key) {
            return each.choice;
        }
    }
    return std::nullopt;
}

QString systemLanguageCode() {
    const QLocale system = QLocale::system();
    // As gettext does: the C locale speaks English, whatever LANGUAGE lists.
    if (system.language() == QLocale::C) {
        return QStringLiteral("en");
    }
    for (const QString& language : system.uiLanguages()) {
        QString code = QLocale(language).name().section(u'_', 0, 0);
        if (hasCatalog(code) || code == u"en") {
            return code;
        }
    }
    return QStringLiteral("en");
}

QString languageCode(LanguageChoice choice) {
    switch (choice) {
        case LanguageChoice::System:
            return systemLanguageCode();
        case LanguageChoice::English:
            return QStringLiteral("en");
        case LanguageChoice::Arabic:
            return QStringLiteral("ar");
        case LanguageChoice::Persian:
            return QStringLiteral("fa");
        case LanguageChoice::Turkish:
            return QStringLiteral("tr");
    }
    return QStringLiteral("en");
}

QString languageDisplayName(LanguageChoice choice) {
    switch (choice) {
        case LanguageChoice::System:
            return QCoreApplication::translate("velqora::Language", "System");
        case LanguageChoice::English:
            return QStringLiteral("English");
        case LanguageChoice::Arabic:
            return QStringLiteral("\u0627\u0644\u0639\u0631\u0628\u064A\u0629");
        case LanguageChoice::Persian:
            return QStringLiteral("\u0641\u0627\u0631\u0633\u06CC");
        case LanguageChoice::Turkish:
            return QStringLiteral("T\u00FCrk\u00E7e");
    }
    return {};
}

bool isRightToLeft(const QString& code) { return code == u"ar" || code == u"fa"; }

QString useLanguage(LanguageChoice choice) {
    static std::unique_ptr<QTranslator> installed;
    const QString code = languageCode(choice);
    if (code == spoken) {
        return spoken;
    }
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    if (hasCatalog(code)) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QStringLiteral(":/i18n/velqora_%1.qm").arg(code))) {
            QCoreApplication::installTranslator(translator.get());
            installed = std::move(translator);
        }
    }
    spoken = installed || !hasCatalog(code) ? code : QStringLiteral("en");
    return spoken;
}

QString spokenLanguage() { return spoken; }

}  // namespace velqora
