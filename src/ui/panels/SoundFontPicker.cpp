#include "ui/panels/SoundFontPicker.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

#include "sound/SoundFontFile.h"
#include "sound/SoundService.h"
#include "ui/kit/ElidedLabel.h"
#include "ui/kit/Fonts.h"
#include "ui/kit/PanelKit.h"
#include "ui/kit/Theme.h"

namespace velqora {

namespace {

// The texts of this part, in the language spoken.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::SoundFontPicker)
};

// The item data of "Other…": no file has this path.
const QString otherItem = QStringLiteral("\n");

// Fills `combo` with the choices, `current` (a path, empty for the default) among them, and
// selects it.
void fill(QComboBox* combo, const QString& current) {
    const QSignalBlocker quiet(combo);
    combo->clear();
    const QString standard = SoundService::defaultSoundFont();
    // The default is a link the system points at one of the installed files: named after that file.
    const QString standardName = standard.isEmpty()
                                     ? Texts::tr("none installed")
                                     : QFileInfo(QFileInfo(standard).canonicalFilePath()).completeBaseName();
    combo->addItem(Texts::tr("Default (%1)").arg(standardName), QString());
    QStringList paths;
    for (const std::string& file : installedSoundFonts()) {
        paths << QFile::decodeName(file.c_str());
    }
    if (!current.isEmpty() && !paths.contains(current)) {
        paths << current;
    }
    for (const QString& path : paths) {
        combo->addItem(QFileInfo(path).completeBaseName(), path);
        combo->setItemData(combo->count() - 1, path, Qt::ToolTipRole);
    }
    combo->addItem(Texts::tr("Other…"), otherItem);
    combo->setCurrentIndex(std::max(0, combo->findData(current)));
}

}  // namespace

QWidget* soundFontPicker(SoundService& service, QWidget* parent) {
    auto* combo = new QComboBox;
    combo->setObjectName(QStringLiteral("soundFontPicker"));
    fill(combo, service.soundFont());
    auto* picker = panel::labelledPicker(Texts::tr("Soundfont"), combo, 200, parent, 12);
    SoundService* sound = &service;
    QObject::connect(combo, &QComboBox::activated, combo, [sound, combo](int index) {
        QString path = combo->itemData(index).toString();
        if (path == otherItem) {
            path = QFileDialog::getOpenFileName(combo->window(), Texts::tr("Choose a Soundfont"), QString(),
                                                Texts::tr("SoundFont files (*.sf2 *.sf3);;All files (*)"));
            if (path.isEmpty()) {
                fill(combo, sound->soundFont());
                return;
            }
            fill(combo, path);
        }
        sound->setSoundFont(path);
    });
    // Back on the soundfont that plays when a choice could not be loaded, and on the one the
    // session put back.
    QObject::connect(sound, &SoundService::soundFontChanged, combo,
                     [sound, combo] { fill(combo, sound->soundFont()); });
    return picker;
}

ElidedLabel* soundStatusLine(SoundService& service, QWidget* parent) {
    auto* line = new ElidedLabel(parent);
    line->setObjectName(QStringLiteral("soundStatus"));
    line->setFont(fonts::system(11, QFont::Medium));
    panel::setTextColor(line, theme::secondaryText());
    SoundService* sound = &service;
    const auto refresh = [sound, line] {
        QString text;
        if (sound->isLoading() || sound->state() == SoundService::State::Starting) {
            text = Texts::tr("Loading sound…");
        } else if (!sound->soundFontProblem().isEmpty()) {
            text = sound->soundFontProblem();
        } else if (sound->state() == SoundService::State::Unavailable) {
            text = sound->unavailableReason();
        }
        line->setText(text);
        line->setToolTip(text);
    };
    refresh();
    QObject::connect(sound, &SoundService::stateChanged, line, refresh);
    QObject::connect(sound, &SoundService::soundFontChanged, line, refresh);
    return line;
}

}  // namespace velqora
