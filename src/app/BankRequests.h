#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/EditorEnvironment.h"

namespace velqora {

class MIDIManager;

// The command line's use of the instrument's user scales: writing a bank file into them, and
// sending a tuning into one slot as only the notes the remembered bank says differ. Each
// records what it wrote in the remembered bank, as the window does.
struct BankTarget {
    std::string instrument;
    int channel = 1;
};

// The outcome of a request: empty `failure` when it was carried out; `written` says what went.
struct BankOutcome {
    QString failure;
    QString written;
};

// Writes every filled slot of the bank `file` to `midi`'s chosen destination, twelve messages a
// slot, spaced by the wire time of a 5-pin cable. `target` empty instrument: the bank's own.
BankOutcome writeBankFile(const QString& file, BankTarget target, bool targetGiven, MIDIManager& midi,
                          const EditorEnvironment& environment);
// Sends into `slot` the notes of `cents` that the remembered bank does not hold already (all
// twelve when it does not know the slot; the whole tuning for the MIDI Tuning Standard).
BankOutcome sendOnlyChanges(const std::vector<int>& cents, const std::string& name, int slot,
                            const BankTarget& target, MIDIManager& midi,
                            const EditorEnvironment& environment);

}  // namespace velqora
