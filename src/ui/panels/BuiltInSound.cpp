#include "ui/panels/BuiltInSound.h"

#include <QMetaObject>
#include <array>
#include <memory>
#include <mutex>

#include "editor/ContentView.h"
#include "editor/SessionKeeper.h"
#include "editor/StageControls.h"
#include "sound/SoundKeys.h"
#include "sound/SoundPrograms.h"
#include "sound/SoundService.h"

namespace velqora {

namespace {

// Where the notes of "MIDI IN" go, on the MIDI service's thread: the sound, and the keys to
// light on the UI thread. Emptied under its lock when the sound goes, so that a note arriving
// then finds nobody.
struct ControllerRelay {
    std::mutex mutex;
    SoundService* service = nullptr;
    SoundKeys* keys = nullptr;

    void play(MidiNoteEvent note) {
        const std::lock_guard lock(mutex);
        if (service == nullptr) {
            return;
        }
        if (note.status == midiInputGone) {
            // Its note-offs will never come, nor the pedal's release.
            service->releaseAll();
            return;
        }
        if ((note.status & 0xF0) == 0xC0) {
            chooseProgram(note.key);
            return;
        }
        const std::array<std::uint8_t, 3> message{note.status, note.key, note.velocity};
        service->controllerMessage(message);
        if ((note.status & 0xF0) == 0x90 && note.velocity > 0) {
            const int key = note.key;
            QMetaObject::invokeMethod(
                keys, [k = keys, key] { emit k->controllerNote(key); }, Qt::QueuedConnection);
        }
    }

  private:
    // A program change picks the sound of that General MIDI program, when the picker has it.
    void chooseProgram(int program) {
        const auto programs = soundPrograms();
        for (std::size_t i = 0; i < programs.size(); ++i) {
            if (programs[i].program == program) {
                QMetaObject::invokeMethod(
                    service, [s = service, index = static_cast<int>(i)] { s->setProgram(index); },
                    Qt::QueuedConnection);
                return;
            }
        }
    }
};

// Owns the two with the editor, so that the sound lives exactly as long as the window's state.
class SoundHolder : public QObject {
  public:
    explicit SoundHolder(ContentView& editor) : QObject(&editor), service_(this), keys_(service_, this) {
        setObjectName(QStringLiteral("builtInSound"));
        service_.setTuning(editor.values());
        connect(&editor, &ContentView::changed, this, [this, &editor](ContentView::Field field) {
            if (field == ContentView::Field::Values) {
                service_.setTuning(editor.values());
            }
        });
        // A pedal or pad bound to a memory retunes; it does not play.
        service_.setBoundControls(stageControls(editor).bindings().boundControls());
        relay_->service = &service_;
        relay_->keys = &keys_;
        editor.midi().setNoteHandler([relay = relay_](MidiNoteEvent note) { relay->play(note); });
        // The controller is listened to while the sound plays, and only then.
        MIDIManager* midi = &editor.midi();
        connect(&service_, &SoundService::stateChanged, this, [this, midi] {
            const bool on = service_.state() == SoundService::State::On;
            if (on != listening_) {
                listening_ = on;
                midi->setInputListening(on);
            }
        });
    }
    ~SoundHolder() override {
        const std::lock_guard lock(relay_->mutex);
        relay_->service = nullptr;
        relay_->keys = nullptr;
    }
    SoundService service_;
    SoundKeys keys_;

  private:
    std::shared_ptr<ControllerRelay> relay_ = std::make_shared<ControllerRelay>();
    bool listening_ = false;
};

}  // namespace

BuiltInSound builtInSound(ContentView& editor) {
    auto* holder = dynamic_cast<SoundHolder*>(
        editor.findChild<QObject*>(QStringLiteral("builtInSound"), Qt::FindDirectChildrenOnly));
    if (holder == nullptr) {
        holder = new SoundHolder(editor);
    }
    return {holder->service_, holder->keys_};
}

void keepSoundInSession(ContentView& editor, SessionKeeper& session) {
    SoundService* service = &builtInSound(editor).service;
    // Before the switch, so that a sound that comes back on loads the soundfont it played.
    session.addKey({"soundFont", [service] { return nlohmann::json(service->soundFont().toStdString()); },
                    [service](const nlohmann::json& value) {
                        if (value.is_string()) {
                            service->setSoundFont(QString::fromStdString(value.get<std::string>()));
                        }
                    }});
    session.addKey({"sound", [service] { return nlohmann::json(service->isEnabled()); },
                    [service](const nlohmann::json& value) {
                        if (value.is_boolean()) {
                            service->setEnabled(value.get<bool>());
                        }
                    }});
    session.addKey({"soundProgram",
                    [service] {
                        const std::string_view name =
                            soundPrograms()[static_cast<std::size_t>(service->programIndex())].name;
                        return nlohmann::json(std::string(name));
                    },
                    [service](const nlohmann::json& value) {
                        if (value.is_string()) {
                            if (const int index = soundProgramIndex(value.get<std::string>()); index >= 0) {
                                service->setProgram(index);
                            }
                        }
                    }});
    QObject::connect(service, &SoundService::stateChanged, &session, [&session] { session.noteChange(); });
    QObject::connect(service, &SoundService::programChanged, &session, [&session] { session.noteChange(); });
    QObject::connect(service, &SoundService::soundFontChanged, &session,
                     [&session] { session.noteChange(); });
}

}  // namespace velqora
