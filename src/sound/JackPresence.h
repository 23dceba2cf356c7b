#pragma once

#include <string>

namespace velqora {

// Whether a JACK server would take a client now, found without joining it: jackd's socket for
// the server name libjack uses, or, when the libjack this process runs on is PipeWire's (a
// desktop's usual JACK), PipeWire's own socket found by its library's rules. Touches only the
// file system: safe on any thread, though it belongs on the sound's.
bool jackServerVisible();

// The libjack this process runs on belongs to PipeWire (its file lies in PipeWire's folder).
bool jackLibraryIsPipeWires();

// The socket PipeWire's clients connect to: $PIPEWIRE_REMOTE (else "pipewire-0"), in
// $PIPEWIRE_RUNTIME_DIR, else $XDG_RUNTIME_DIR, else $USERPROFILE, unless the name is a path
// itself. Empty when no folder is known.
std::string pipewireSocketPath();

// Whether a server listens on the Unix socket at `path` (a connection is made and closed).
bool socketAccepts(const std::string& path);

}  // namespace velqora
