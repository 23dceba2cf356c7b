// The desktop entry and the AppStream summary carry, beside their English, each catalog's
// translation of it: the files a desktop reads say what the window says.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include "app/DesktopEntryTexts.h"
#include "editor/Language.h"

using namespace velqora;

namespace {

QString fileText(const char* name) {
    QFile file(QStringLiteral(VELQORA_SOURCE_DIR "/packaging/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

}  // namespace

TEST(DesktopEntry, EveryLanguageCarriesTheCatalogsTranslation) {
    int argc = 1;
    char name[] = "desktop_entry_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    const QStringList desktop = fileText("io.velqora.Velqora.desktop").split(u'\n');
    const QString metainfo = fileText("io.velqora.Velqora.metainfo.xml");
    for (const DesktopEntryText& text : desktopEntryTexts) {
        EXPECT_TRUE(
            desktop.contains(QStringLiteral("%1=%2").arg(QLatin1String(text.key), QLatin1String(text.text))))
            << text.key;
    }
    EXPECT_TRUE(
        metainfo.contains(QStringLiteral("<summary>%1</summary>").arg(QLatin1String(appStreamSummary))));
    for (const auto& [choice, code] :
         {std::pair{LanguageChoice::Arabic, "ar"}, std::pair{LanguageChoice::Persian, "fa"},
          std::pair{LanguageChoice::Turkish, "tr"}}) {
        SCOPED_TRACE(code);
        ASSERT_EQ(useLanguage(choice), QLatin1String(code));
        for (const DesktopEntryText& text : desktopEntryTexts) {
            const QString translated = QCoreApplication::translate("DesktopEntry", text.text);
            EXPECT_NE(translated, QLatin1String(text.text));
            EXPECT_TRUE(desktop.contains(
                QStringLiteral("%1[%2]=%3").arg(QLatin1String(text.key), QLatin1String(code), translated)))
                << text.key << " " << translated.toStdString();
        }
        const QString summary = QCoreApplication::translate("DesktopEntry", appStreamSummary);
        EXPECT_TRUE(metainfo.contains(
            QStringLiteral("<summary xml:lang=\"%1\">%2</summary>").arg(QLatin1String(code), summary)))
            << summary.toStdString();
    }
    useLanguage(LanguageChoice::English);
}
