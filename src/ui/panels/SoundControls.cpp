#include "ui/panels/SoundControls.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSlider>
#include <memory>

#include "editor/ContentView.h"
#include "model/NoteSpelling.h"
#include "sound/SoundKeys.h"
#include "sound/SoundPrograms.h"
#include "sound/SoundService.h"
#include "ui/keyboard/LivePianoKeyboard.h"
#include "ui/kit/ElidedLabel.h"
#include "ui/kit/PanelKit.h"
#include "ui/panels/BuiltInSound.h"
#include "ui/panels/LiveMidiSwitch.h"
#include "ui/panels/SoundFontPicker.h"

namespace velqora {

namespace {

// The texts of this part, in the language spoken.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::SoundControls)
};

QString switchToolTip(const SoundService& service) {
    switch (service.state()) {
        case SoundService::State::Unavailable:
            return service.unavailableReason();
        case SoundService::State::On:
            return Texts::tr(
                       "Sound on: every key plays at its tuned pitch through %1. Sending is unaffected.")
                .arg(service.outputLabel());
        case SoundService::State::Stopped:
            return Texts::tr("Sound stopped: the JACK server went away");
        case SoundService::State::Starting:
            return Texts::tr("Sound: starting the audio output\u2026");
        case SoundService::State::Checking:
        case SoundService::State::Off:
            break;
    }
    return Texts::tr("Sound off: turn on to hear every key at its tuned pitch here (sending is unaffected).");
}

}  // namespace

QWidget* soundControls(ContentView& editor, QWidget* parent) {
    const BuiltInSound sound = builtInSound(editor);
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("soundControls"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    auto* onOff = new LiveMidiSwitch(Texts::tr("Sound"), row);
    onOff->setObjectName(QStringLiteral("soundSwitch"));
    onOff->setAccessibleName(Texts::tr("Sound"));
    onOff->setChecked(sound.service.isEnabled());

    auto* combo = new QComboBox;
    combo->setObjectName(QStringLiteral("soundPicker"));
    for (const SoundProgram& program : soundPrograms()) {
        combo->addItem(
            QCoreApplication::translate("velqora::SoundPrograms", std::string(program.name).c_str()));
    }
    combo->setCurrentIndex(sound.service.programIndex());
    auto* picker = panel::labelledPicker(Texts::tr("Sound"), combo, 180, row, 11);
    // The switch beside it is "Sound" too: named by what it chooses, the picker is a control
    // of its own to a screen reader, its visible caption still the start of its name.
    combo->setAccessibleName(Texts::tr("Sound program"));

    auto* scale = panel::button(Texts::tr("Play Scale"), row);
    scale->setObjectName(QStringLiteral("playScaleButton"));
    // With a maqam loaded it plays the maqam's degrees.
    panel::bind(editor, scale, {ContentView::Field::Degrees}, [&editor, scale] {
        scale->setToolTip(
            editor.degrees().empty()
                ? Texts::tr("Plays the twelve notes upwards from the root and the root an octave "
                            "above, 0.3 s each")
                : Texts::tr("Plays the maqam's degrees from its tonic up to the octave and back "
                            "down, 0.3 s each"));
    });

    SoundService* service = &sound.service;
    SoundKeys* keys = &sound.keys;
    const auto refresh = [service, onOff, scale] {
        const SoundService::State state = service->state();
        const bool unavailable = state == SoundService::State::Unavailable;
        onOff->setEnabled(!unavailable);
        if (onOff->isChecked() != service->isEnabled()) {
            const QSignalBlocker quiet(onOff);
            onOff->setChecked(service->isEnabled());
        }
        onOff->setToolTip(switchToolTip(*service));
        scale->setEnabled(state == SoundService::State::On);
    };
    refresh();
    QObject::connect(service, &SoundService::stateChanged, row, refresh);
    QObject::connect(onOff, &LiveMidiSwitch::toggled, row, [service, keys, refresh](bool on) {
        if (!on) {
            keys->stopScale();
        }
        service->setEnabled(on);
        refresh();
    });
    QObject::connect(combo, &QComboBox::currentIndexChanged, row,
                     [service](int index) { service->setProgram(index); });
    // A program chosen elsewhere (the session put back) shows in the picker.
    QObject::connect(service, &SoundService::programChanged, combo, [service, combo] {
        if (combo->currentIndex() != service->programIndex()) {
            const QSignalBlocker quiet(combo);
            combo->setCurrentIndex(service->programIndex());
        }
    });
    QObject::connect(scale, &QPushButton::clicked, row, [&editor, keys] {
        std::vector<int> degrees;
        for (const std::string& degree : editor.degrees()) {
            if (const auto spelling = parseNoteSpelling(degree)) {
                degrees.push_back(spelledKey(*spelling));
            }
        }
        if (degrees.empty()) {
            keys->playScale(editor.root());
        } else {
            keys->playMaqam(degrees);
        }
    });

    layout->addWidget(onOff, 0, Qt::AlignVCenter);
    layout->addWidget(picker, 0, Qt::AlignVCenter);
    layout->addWidget(soundFontPicker(*service, row), 0, Qt::AlignVCenter);
    layout->addWidget(scale, 0, Qt::AlignVCenter);
    layout->addWidget(soundStatusLine(*service, row), 1, Qt::AlignVCenter);
    return row;
}

void soundFromKeyboard(ContentView& editor, LivePianoKeyboard* keyboard) {
    SoundKeys* keys = &builtInSound(editor).keys;
    // The pitch class whose note a hold handed on to the note editor, or -1.
    auto keptForEditor = std::make_shared<int>(-1);
    auto pressed = std::make_shared<int>(-1);
    // A controller's note lights the key of its pitch class.
    QObject::connect(keys, &SoundKeys::controllerNote, keyboard,
                     [keyboard](int key) { keyboard->showPlayedNote(((key % 12) + 12) % 12); });
    keyboard->setOnSound([&editor, keys, keptForEditor, pressed](int note, bool down) {
        if (down) {
            *pressed = note;
            keys->press(soundKeyOf(note));
            return;
        }
        if (*pressed == note) {
            *pressed = -1;
        }
        if (editor.editingNote() == note && note < 12) {
            *keptForEditor = note;
            return;
        }
        keys->release(soundKeyOf(note));
    });
    QObject::connect(&editor, &ContentView::changed, keyboard,
                     [&editor, keys, keptForEditor, pressed](ContentView::Field field) {
                         if (field != ContentView::Field::EditingNote) {
                             return;
                         }
                         const std::optional<int> editing = editor.editingNote();
                         if (editing && *editing == *pressed) {
                             *keptForEditor = *pressed;  // the hold opened the editor while still down
                         }
                         if (*keptForEditor >= 0 && editing != *keptForEditor) {
                             keys->release(soundKeyOf(std::exchange(*keptForEditor, -1)));
                         }
                     });
}

void soundFromSlider(ContentView& editor, QSlider* slider, int note) {
    SoundKeys* keys = &builtInSound(editor).keys;
    QObject::connect(slider, &QSlider::sliderPressed, slider,
                     [keys, note] { keys->press(soundKeyOf(note)); });
    QObject::connect(slider, &QSlider::sliderReleased, slider,
                     [keys, note] { keys->release(soundKeyOf(note)); });
}

}  // namespace velqora
