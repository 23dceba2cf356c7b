#pragma once

// What the window tests share: the main window on a temporary data folder with MIDI through
// the test JACK server, and the message a note sends.

#include <QTemporaryDir>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "editor/ContentView.h"
#include "editor/EditorEnvironment.h"
#include "midi/MidiService.h"
#include "midi/TuningMessage.h"
#include "support/JackReceiver.h"
#include "support/TestMidiService.h"
#include "ui/keyboard/LivePianoKeyboard.h"
#include "ui/kit/Popover.h"
#include "ui/window/MainWindowView.h"

namespace velqora::test {

inline JackReceiver::Message expected(int note, int cents) {
    const TuningMessage message = buildTuningMessage("Kronos 3", 0, note, cents);
    return JackReceiver::Message(message.bytes, message.bytes + message.size);
}

// The window on a temporary data folder, MIDI through the test's JACK server, and a clock
// the test moves by hand, so the throttle sees exactly the time the test says has passed.
struct Window {
    QTemporaryDir data;
    EditorEnvironment::Clock::time_point now = EditorEnvironment::Clock::now();
    std::unique_ptr<MainWindowView> view;

    explicit Window(std::function<std::unique_ptr<MidiService>()> makeMidiService = [] {
        return makeTestMidiService();
    }) {
        EditorEnvironment environment = EditorEnvironment::platformDefault();
        environment.dataFolder = data.path().toStdString();
        environment.makeMidiService = std::move(makeMidiService);
        environment.now = [this] { return now; };
        view = std::make_unique<MainWindowView>(std::move(environment));
        view->resize(1090, 755);
        view->show();
    }
    ContentView& editor() { return view->editor(); }
    LivePianoKeyboard* keyboard() { return view->findChild<LivePianoKeyboard*>(); }
    QPoint keyCentre(int note) { return keyboard()->keyRect(note).center().toPoint(); }
    Popover* popover() { return view->notePopover(); }
    template <typename T>
    T* inEditor(const char* name) {
        return popover()->findChild<T*>(QString::fromLatin1(name));
    }
    // Waits until everything the window's MIDI has sent so far reached `receiver` (at most
    // 10 s), then clears it: nothing sent before is still on its way into what the test looks
    // at next, however slowly the machine runs. For a receiver that gets all the window sends
    // and that nothing else clears.
    void drain(JackReceiver& receiver) {
        const std::uint64_t sent = editor().midi().messagesSent();
        receiver.waitForMessages(static_cast<std::size_t>(sent - drained));
        receiver.settle();
        receiver.clear();
        drained = sent;
    }
    std::uint64_t drained = 0;

    // Selects the receiver among the destinations. On a busy machine libjack now and then
    // refuses the window's client at first; a refresh asks again.
    bool selectReceiver(const JackReceiver& receiver) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            const auto& names = editor().midi().names();
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (names[i] == receiver.portName()) {
                    editor().midi().setSelected(static_cast<int>(i));
                    return true;
                }
            }
            editor().midi().refresh();
        }
        return false;
    }
};

}  // namespace velqora::test
