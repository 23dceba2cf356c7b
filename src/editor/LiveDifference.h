#pragma once

#include <optional>
#include <vector>

#include "model/UserScaleBank.h"

namespace velqora {

class ContentView;

// The pitch classes of `to` that differ from `from` (a pitch class `from` does not know, or a
// `from` of another length, counts as differing).
std::vector<int> differingNotes(const std::vector<int>& from, const std::vector<int>& to);
std::vector<int> differingNotes(const std::optional<UserScale>& from, const std::vector<int>& to);

// Sends the editor's tuning as Live MIDI does, but only `notes`: each into the current slot of a
// KORG instrument, or the whole tuning at once where the instrument takes it so. Nothing goes out
// while Live MIDI is off or the instrument cannot be sent to; nothing either when `notes` is empty.
void sendLiveNotes(ContentView& editor, const std::vector<int>& notes);

}  // namespace velqora
