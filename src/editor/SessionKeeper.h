#pragma once

#include <QObject>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "editor/ContentView.h"
#include "model/LatestFileWriter.h"
#include "model/SessionFile.h"

namespace velqora {

// One choice the session keeps: its member in session.json, how its value is taken from the
// program, and how a value read back is put back. A restore ignores a value it cannot use,
// so a file from another version or edited by hand leaves that choice at its default.
struct SessionKey {
    std::string name;
    std::function<nlohmann::json()> save;
    std::function<void(const nlohmann::json&)> restore;
};

// Keeps the window's session in one file: reads it when made and puts every choice back,
// then writes it again within a second of each change (at most once a second while things
// change, so that a program killed loses at most the last second) and when it is flushed
// at quit. The writing happens on a thread of its own. Members it does not know are written
// back as they were read.
//
// The editor's choices are the keys of editorSessionKeys (SessionKeys.cpp): a choice that
// lives in the editor gets its key there. A view with a choice of its own adds a key with
// addKey and calls noteChange when it changes; the editor's changes are noticed here.
class SessionKeeper : public QObject {
    Q_OBJECT
  public:
    SessionKeeper(ContentView& editor, std::filesystem::path file, QObject* parent = nullptr);
    ~SessionKeeper() override;

    // Adds a key and, when the session read at start holds its member, restores it now.
    void addKey(SessionKey key);
    // Something a key saves may have changed: the session is written within a second.
    void noteChange();
    // Writes the session now when it differs from the last one written, and waits until it
    // is on disk. For the quit.
    void flush();
    // How many sessions were handed to the disk since the keeper was made.
    std::uint64_t writes() const { return writes_; }
    // Why the last write of the session failed, while it did (it is tried again every second
    // and the memory area says so); nullopt once a write succeeds.
    std::optional<std::string> unsavedReason() const;

  private:
    void writeIfChanged();
    void showWriteOutcome(const std::optional<std::string>& failure);
    nlohmann::json sessionNow() const;
    void rememberDestination(const nlohmann::json& value);
    void selectRememberedDestination();
    nlohmann::json destinationName() const;

    ContentView& editor_;
    std::vector<SessionKey> keys_;
    nlohmann::json read_ = nlohmann::json::object();  // as read at start, for the keys added later
    SessionMembersAsRead asRead_;                     // the same as text: unknown members stay so
    std::unique_ptr<LatestFileWriter> writer_;        // null when the file must not be written
    nlohmann::json lastWritten_;                      // the whole session as last handed to the disk
    std::optional<EditorEnvironment::Clock::time_point> lastWrite_;
    bool writeArmed_ = false;
    std::string failureShown_;  // the notice of a failed write the memory area was given
    std::uint64_t writes_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    // The destination remembered by name until a listing finds it or the user picks another.
    std::optional<std::string> wantedDestination_;
    // The name of the destination last selected, for a session written while none is.
    std::optional<std::string> lastDestination_;
};

// The keys of the choices the editor holds: the tuning, the instrument, its slot and
// channel, Live MIDI and the transpose choice. To keep another of the editor's choices,
// add its key to this list; nothing else needs to change.
std::vector<SessionKey> editorSessionKeys(ContentView& editor);

}  // namespace velqora
