#include "editor/SessionKeeper.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "editor/EditorTexts.h"
#include "editor/SessionNotices.h"
#include "model/EscapedText.h"
#include "model/SessionFile.h"
#include "model/TuningFiles.h"

namespace velqora {

namespace {

// The longest a change waits to be written, and the shortest time between two writes.
constexpr auto writeInterval = std::chrono::milliseconds(1000);

}  // namespace

SessionKeeper::SessionKeeper(ContentView& editor, std::filesystem::path file, QObject* parent)
    : QObject(parent), editor_(editor) {
    SessionRead read = readSessionFile(file);
    bool writable = true;
    if (read.state == FileState::Read) {
        read_ = std::move(read.value);
        asRead_ = std::move(read.asRead);
        if (!read.faults.empty()) {
            editor_.showFileNotice(sessionFaultsText(read.faults));
        }
    } else if (read.state == FileState::Damaged) {
        // Set aside at once, like the library's files: what it held stays there to recover.
        const std::filesystem::path target = resolveFileLinks(file);
        if (const auto aside = moveDamagedFileAside(target)) {
            editor_.showFileNotice(sessionSetAsideText(aside->filename().string(), read.damage));
        } else {
            writable = false;
            editor_.showFileNotice(sessionNotSetAsideText(read.damage));
        }
    }
    lastWritten_ = read_;
    if (writable) {
        // Told on the writer's thread, shown on this one.
        writer_ = std::make_unique<LatestFileWriter>(
            std::move(file), [this](const std::optional<std::string>& failure) {
                QMetaObject::invokeMethod(
                    this, [this, failure] { showWriteOutcome(failure); }, Qt::QueuedConnection);
            });
    }

    for (SessionKey& key : editorSessionKeys(editor_)) {
        addKey(std::move(key));
    }
    addKey({"destination", [this] { return destinationName(); },
            [this](const nlohmann::json& value) { rememberDestination(value); }});

    MIDIManager& midi = editor_.midi();
    connect(&editor_, &ContentView::changed, this, [this](ContentView::Field field) {
        if (field == ContentView::Field::ChosenDestination) {
            wantedDestination_.reset();  // the user's choice stands from now on
        }
        noteChange();
    });
    connect(&midi, &MIDIManager::changed, this, [this, &midi](MIDIManager::Field field) {
        if (field == MIDIManager::Field::Names) {
            selectRememberedDestination();
        }
        if (midi.hasValidSelection()) {
            lastDestination_ = midi.names()[static_cast<std::size_t>(midi.selected())];
        }
        if (field != MIDIManager::Field::Status) {
            noteChange();
        }
    });
    if (QCoreApplication::instance() != nullptr) {
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &SessionKeeper::flush);
    }
}

SessionKeeper::~SessionKeeper() {
    *alive_ = false;
    // Out of memory at the end costs the last second's changes, as a crash would.
    try {
        flush();
    } catch (...) {
    }
}

void SessionKeeper::addKey(SessionKey key) {
    if (const auto it = read_.find(key.name); it != read_.end() && key.restore) {
        key.restore(*it);
    }
    keys_.push_back(std::move(key));
}

void SessionKeeper::noteChange() {
    if (writeArmed_ || !writer_) {
        return;
    }
    writeArmed_ = true;
    const EditorEnvironment& env = editor_.environment();
    auto delay = std::chrono::milliseconds(0);
    if (lastWrite_) {
        const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(env.now() - *lastWrite_);
        delay = std::max(std::chrono::milliseconds(0), writeInterval - since);
    }
    // Never inside the notification: an operation that changes several fields has finished
    // all of them by the time the task runs.
    auto task = [this, alive = std::weak_ptr<bool>(alive_)] {
        if (const auto living = alive.lock(); living && *living) {
            writeArmed_ = false;
            writeIfChanged();
        }
    };
    if (env.runLater) {
        env.runLater(delay, std::move(task));
    } else {
        QTimer::singleShot(delay, this, std::move(task));
    }
}

void SessionKeeper::flush() {
    if (!writer_) {
        return;
    }
    writeIfChanged();
    writer_->flush();
}

void SessionKeeper::showWriteOutcome(const std::optional<std::string>& failure) {
    if (failure) {
        const std::string text =
            QCoreApplication::translate(
                "SessionKeeper", "session.json could not be saved (%1); it is tried again every second")
                .arg(QString::fromStdString(*failure))
                .toStdString();
        // Said once for each reason, not at every try.
        if (text != failureShown_) {
            failureShown_ = text;
            editor_.showFileNotice(text);
        }
        return;
    }
    if (!failureShown_.empty()) {
        // Taken back if it still shows; any later message stands.
        if (editor_.memoryMessage() == escapedText(failureShown_)) {
            editor_.showFileNotice(memoryHintText());
        }
        failureShown_.clear();
    }
}

std::optional<std::string> SessionKeeper::unsavedReason() const {
    return writer_ ? writer_->lastFailure() : std::nullopt;
}

void SessionKeeper::writeIfChanged() {
    if (!writer_) {
        return;
    }
    const nlohmann::json known = sessionNow();
    // Compared as values with what the file held or was last given: a restore that puts
    // back what was read writes nothing.
    nlohmann::json whole = known;
    for (const auto& [name, value] : read_.items()) {
        if (!whole.contains(name)) {
            whole[name] = value;
        }
    }
    if (whole == lastWritten_) {
        return;
    }
    lastWritten_ = std::move(whole);
    std::string bytes = encodeSession(known, asRead_);
    lastWrite_ = editor_.environment().now();
    ++writes_;
    writer_->post(std::move(bytes));
}

nlohmann::json SessionKeeper::sessionNow() const {
    // Members no key knows are written back from asRead_, as they came.
    nlohmann::json session = nlohmann::json::object();
    for (const SessionKey& key : keys_) {
        if (key.save) {
            session[key.name] = key.save();
        }
    }
    return session;
}

void SessionKeeper::rememberDestination(const nlohmann::json& value) {
    if (!value.is_string()) {
        return;
    }
    wantedDestination_ = value.get<std::string>();
    lastDestination_ = wantedDestination_;
    selectRememberedDestination();
}

void SessionKeeper::selectRememberedDestination() {
    if (!wantedDestination_) {
        return;
    }
    MIDIManager& midi = editor_.midi();
    const auto& names = midi.names();
    const auto found = std::find(names.begin(), names.end(), *wantedDestination_);
    if (found == names.end()) {
        return;  // not listed yet: the usual selection stands until it is
    }
    wantedDestination_.reset();
    midi.setSelected(static_cast<int>(found - names.begin()));
}

nlohmann::json SessionKeeper::destinationName() const {
    // Still waited for: it stays remembered for the next run, whatever is selected meanwhile.
    if (wantedDestination_) {
        return *wantedDestination_;
    }
    const MIDIManager& midi = editor_.midi();
    if (midi.hasValidSelection()) {
        return midi.names()[static_cast<std::size_t>(midi.selected())];
    }
    return lastDestination_ ? nlohmann::json(*lastDestination_) : nlohmann::json(nullptr);
}

}  // namespace velqora
