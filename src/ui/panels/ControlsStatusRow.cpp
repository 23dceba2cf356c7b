// The last row of "STUDIO CONTROLS": whether the tuning still matches the chosen preset,
// and the MIDI output chooser with the channel the instrument listens on.
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "editor/ContentView.h"
#include "midi/TuningMessage.h"
#include "model/FactoryPresets.h"
#include "ui/kit/ElidedLabel.h"
#include "ui/kit/Fonts.h"
#include "ui/kit/Icons.h"
#include "ui/kit/PanelKit.h"
#include "ui/kit/Theme.h"
#include "ui/panels/PanelParts.h"

namespace velqora {

namespace {

// The texts of this part, in the language spoken.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::ControlsStatusRow)
};

using Field = ContentView::Field;
using MidiField = MIDIManager::Field;

void addPresetState(ContentView& editor, QWidget* rowWidget, QHBoxLayout* row) {
    auto* icon = new QLabel(rowWidget);
    icon->setObjectName(QStringLiteral("presetStateIcon"));
    auto* text = panel::label(QString(), fonts::system(11, QFont::Medium), theme::secondaryText(), rowWidget);
    text->setObjectName(QStringLiteral("presetStateText"));
    auto* name = new ElidedLabel(rowWidget);
    name->setObjectName(QStringLiteral("presetName"));
    name->setFont(fonts::system(11, QFont::DemiBold));
    name->setIsolated(true);
    row->addWidget(icon);
    row->addWidget(text);
    row->addWidget(name, 1);

    // The state follows the entry chosen in the Preset picker, not the last one loaded.
    panel::bind(
        editor, rowWidget,
        {Field::Values, Field::Root, Field::Presets, Field::SelectedPreset, Field::CustomName},
        [&editor, icon, text, name] {
            const bool modified = editor.presetIsModified();
            // Every step of a drag comes here; a new pixmap would repaint the row
            // and the card under it each time, so the icon is set only when it changes.
            const QVariant shown = icon->property("modified");
            if (!shown.isValid() || shown.toBool() != modified) {
                icon->setProperty("modified", modified);
                if (modified) {
                    panel::setSymbol(icon, QStringLiteral("circle.dotted"), theme::systemOrange(), 11);
                } else {
                    panel::setSymbol(icon, QStringLiteral("checkmark.circle.fill"), theme::systemGreen(), 11);
                }
            }
            text->setText(modified ? Texts::tr("Unsaved tuning changes") : Texts::tr("Preset loaded"));
            icon->setAccessibleName(text->text());
            // The name of the tuning itself: a preset chosen but not (or no longer) loaded
            // is not named beside its changes.
            const std::string own = editor.exportDescription();
            const TuningPreset* chosen = editor.chosenPreset();
            // A preset the program ships is named in the language spoken.
            name->setText(own.empty() && chosen == nullptr           ? QStringLiteral("\u2014")
                          : chosen != nullptr && own == chosen->name ? presetDisplayName(*chosen)
                                                                     : panel::fromStd(own));
        });
}

void addMidiOutput(ContentView& editor, QWidget* rowWidget, QHBoxLayout* row) {
    MIDIManager& midi = editor.midi();

    auto* icon = new QLabel(rowWidget);
    icon->setObjectName(QStringLiteral("midiOutIcon"));
    row->addWidget(icon);

    auto* combo = new QComboBox;
    combo->setObjectName(QStringLiteral("midiOutPicker"));
    // Shown while the list is empty, with what to do about it.
    const QString noneText = Texts::tr("No MIDI destinations \u2014 connect the instrument, then Refresh");
    combo->setPlaceholderText(noneText);
    row->addWidget(panel::labelledPicker(Texts::tr("MIDI OUT"), combo, 300, rowWidget));
    panel::bind(midi, combo, {MidiField::Names, MidiField::Selected}, [&midi, combo, icon, noneText] {
        QStringList names;
        for (const std::string& name : midi.names()) {
            names << panel::fromStd(name);
        }
        panel::syncItems(combo, names, midi.selected());
        // The picker may be too narrow for the whole hint; its tooltip has it all.
        combo->setToolTip(names.isEmpty() ? noneText : QString());
        if (names.isEmpty()) {
            panel::setSymbol(icon, QStringLiteral("circle.fill"), theme::systemOrange(), 10);
            icon->setAccessibleName(Texts::tr("No MIDI destinations"));
        } else {
            panel::setSymbol(icon, QStringLiteral("cable.connector"), theme::systemCyan(), 10);
            icon->setAccessibleName(Texts::tr("MIDI destinations available"));
        }
    });
    QObject::connect(combo, &QComboBox::activated, &editor,
                     [&editor](int index) { editor.chooseDestination(index); });

    auto* refresh = panel::button(Texts::tr("Refresh"), rowWidget);
    const int iconSize = panel::iconPixels(refresh->font());
    refresh->setIcon(icons::icon(QStringLiteral("arrow.clockwise"), theme::white(0.85), iconSize));
    refresh->setIconSize(QSize(iconSize, iconSize));
    QObject::connect(refresh, &QPushButton::clicked, &midi, [&midi] { midi.refresh(); });
    row->addWidget(refresh);
}

// The Global MIDI Channel the KORG instruments answer exclusive messages on, beside the
// destination it is sent to (the first row has no room left at the narrowest window). The
// MIDI Tuning Standard message goes to every channel, so there the picker is off and says why.
void addChannelPicker(ContentView& editor, QWidget* rowWidget, QHBoxLayout* row) {
    auto* combo = new QComboBox;
    combo->setObjectName(QStringLiteral("channelPicker"));
    QStringList names;
    for (int channel = firstGlobalChannel; channel <= lastGlobalChannel; ++channel) {
        names << QString::number(channel);
    }
    combo->addItems(names);
    auto* picker = panel::labelledPicker(Texts::tr("Channel"), combo, 0, rowWidget, 2);
    row->addWidget(picker);
    panel::bind(editor, combo, {Field::Channel}, [&editor, combo, names] {
        const int channel = editor.channel();
        const bool listed = channel >= firstGlobalChannel && channel <= lastGlobalChannel;
        panel::syncItems(combo, names, listed ? channel - firstGlobalChannel : -1);
    });
    panel::bind(editor, picker, {Field::SelectedInstrument}, [&editor, combo, picker] {
        const bool applies = hasGlobalChannel(editor.selectedInstrument());
        combo->setEnabled(applies);
        const QString tip = applies ? Texts::tr("The Global MIDI Channel set on the instrument")
                                    : Texts::tr(
                                          "Only the KORG instruments have a Global MIDI "
                                          "Channel; this message reaches every channel");
        // On the caption as well as on the box, which shows it even while it is off.
        picker->setToolTip(tip);
        combo->setToolTip(tip);
    });
    QObject::connect(combo, &QComboBox::activated, &editor,
                     [&editor](int index) { editor.setChannel(index + firstGlobalChannel); });
}

}  // namespace

QWidget* statusRow(ContentView& editor, QWidget* parent) {
    auto* rowWidget = new QWidget(parent);
    auto* row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    addPresetState(editor, rowWidget, row);
    addMidiOutput(editor, rowWidget, row);
    addChannelPicker(editor, rowWidget, row);
    return rowWidget;
}

}  // namespace velqora
