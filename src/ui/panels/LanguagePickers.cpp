#include "ui/panels/LanguagePickers.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QTimer>
#include <iterator>

#include "model/NoteNaming.h"
#include "ui/kit/PanelKit.h"
#include "ui/kit/WindowLanguage.h"

namespace velqora {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::LanguagePickers)
};

constexpr NoteNamingChoice namingChoices[] = {NoteNamingChoice::Automatic, NoteNamingChoice::Letters,
                                              NoteNamingChoice::Solfege};

QString namingName(NoteNamingChoice choice) {
    switch (choice) {
        case NoteNamingChoice::Automatic:
            return Texts::tr("Automatic", "note names that follow the language");
        case NoteNamingChoice::Letters:
            return Texts::tr("C D E", "note names by letter");
        case NoteNamingChoice::Solfege:
            return Texts::tr("Do Re Mi", "note names by solfege syllable");
    }
    return {};
}

// Applied once the picker's own signal has returned: the window rebuilds its content, this
// picker included.
void applyLater(QObject* context, WindowLanguage choice) {
    QTimer::singleShot(0, context, [choice] { applyWindowLanguage(choice); });
}

}  // namespace

QWidget* languagePickers(QWidget* parent) {
    auto* area = new QWidget(parent);
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);

    auto* language = new QComboBox;
    language->setObjectName(QStringLiteral("languagePicker"));
    for (const LanguageChoice choice : languageChoices) {
        language->addItem(languageDisplayName(choice));
    }
    const WindowLanguage now = windowLanguage();
    language->setCurrentIndex(static_cast<int>(
        std::distance(std::begin(languageChoices),
                      std::find(std::begin(languageChoices), std::end(languageChoices), now.language))));
    language->setToolTip(Texts::tr("The language of the window; System follows the desktop's"));
    QObject::connect(language, &QComboBox::activated, area, [area](int index) {
        WindowLanguage choice = windowLanguage();
        choice.language = languageChoices[index];
        applyLater(area, choice);
    });
    row->addWidget(panel::labelledPicker(Texts::tr("Language"), language, 0, area, 6));

    auto* names = new QComboBox;
    names->setObjectName(QStringLiteral("noteNamesPicker"));
    for (const NoteNamingChoice choice : namingChoices) {
        names->addItem(namingName(choice));
    }
    names->setCurrentIndex(static_cast<int>(
        std::distance(std::begin(namingChoices),
                      std::find(std::begin(namingChoices), std::end(namingChoices), now.noteNames))));
    names->setToolTip(
        Texts::tr("How notes are named: by letter or by solfège syllable; Automatic follows the "
                  "language. Files and MIDI are the same either way."));
    QObject::connect(names, &QComboBox::activated, area, [area](int index) {
        WindowLanguage choice = windowLanguage();
        choice.noteNames = namingChoices[index];
        applyLater(area, choice);
    });
    row->addWidget(panel::labelledPicker(Texts::tr("Note names"), names, 0, area, 6));
    return area;
}

}  // namespace velqora
