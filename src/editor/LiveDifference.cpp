#include "editor/LiveDifference.h"

#include <algorithm>

#include "editor/ContentView.h"
#include "midi/TuningMessage.h"

namespace velqora {

std::vector<int> differingNotes(const std::vector<int>& from, const std::vector<int>& to) {
    std::vector<int> notes;
    for (std::size_t i = 0; i < 12 && i < to.size(); ++i) {
        if (from.size() != to.size() || std::clamp(from[i], -99, 99) != std::clamp(to[i], -99, 99)) {
            notes.push_back(static_cast<int>(i));
        }
    }
    return notes;
}

std::vector<int> differingNotes(const std::optional<UserScale>& from, const std::vector<int>& to) {
    std::vector<int> notes;
    for (std::size_t i = 0; i < 12 && i < to.size(); ++i) {
        if (!from || from->cents[i] != std::clamp(to[i], -99, 99)) {
            notes.push_back(static_cast<int>(i));
        }
    }
    return notes;
}

void sendLiveNotes(ContentView& editor, const std::vector<int>& notes) {
    if (notes.empty() || !editor.liveEnabled() || !editor.isInstrumentSupported()) {
        return;
    }
    MIDIManager& midi = editor.midi();
    const std::string& instrument = editor.selectedInstrument();
    const std::string name = editor.exportDescription();
    if (tunesAllNotesAtOnce(instrument)) {
        midi.send(editor.values(), editor.slot(), instrument, editor.channel(), name);
        return;
    }
    const std::uint32_t destination = midi.selectedDestination();
    for (const int note : notes) {
        midi.sendNoteTo(destination, editor.values(), note, editor.slot(), instrument, editor.channel(),
                        name);
    }
}

}  // namespace velqora
