#pragma once

#include <QObject>
#include <QUndoStack>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/EditorEnvironment.h"
#include "editor/EditorTexts.h"
#include "midi/MIDIManager.h"
#include "midi/TuningMessage.h"
#include "model/MaqamLibrary.h"
#include "model/PresetJson.h"
#include "model/TuningPreset.h"
#include "model/TuningState.h"

namespace velqora {

// The editor state of the main window and every operation on it. No widgets: views bind
// to the getters, call the setters and operations, and redraw on `changed`.
// Every observable field emits `changed(field)` on each assignment.
class ContentView : public QObject {
    Q_OBJECT
  public:
    enum class Field {
        Presets,
        SelectedPreset,
        Values,
        Root,
        Slot,
        Transpose,
        CustomName,
        ShowSave,
        ShowAbout,
        ShowDonate,
        ShowAdvanced,
        SelectedInstrument,
        Channel,
        EditingNote,
        EditCents,
        LiveEnabled,
        LastLiveSend,
        MemorySlots,
        SelectedMemory,
        ShowRenameMemory,
        MemoryName,
        MemoryMessage,
        ShowDeleteMemory,
        LoadedMemorySnapshot,
        LoadedMemoryRoot,
        MtsSettings,
        ChosenDestination,  // the user picked a MIDI destination (not a refresh's selection rules)
        ScalaFolder,
        ScalaMessage,
        Degrees,
    };
    Q_ENUM(Field)

    using TimePoint = EditorEnvironment::Clock::time_point;

    explicit ContentView(EditorEnvironment environment = EditorEnvironment::platformDefault(),
                         QObject* parent = nullptr);
    ~ContentView() override;

    // ---- state (defaults as constructed) ----
    MIDIManager& midi() { return *midi_; }
    const MIDIManager& midi() const { return *midi_; }
    const std::vector<TuningPreset>& presets() const { return presets_; }
    // The tuning being edited, whole; the four getters below read its parts.
    const TuningState& tuning() const { return tuning_; }
    int selectedPreset() const { return tuning_.selectedPreset; }
    // The spelled degrees of the tuning (see TuningState::degrees).
    const std::vector<std::string>& degrees() const { return tuning_.degrees; }
    const std::vector<int>& values() const { return tuning_.values; }
    int root() const { return tuning_.root; }
    int slot() const { return slot_; }
    int transpose() const { return transpose_; }
    const std::string& customName() const { return tuning_.customName; }
    bool showSave() const { return showSave_; }
    bool showAbout() const { return showAbout_; }
    bool showDonate() const { return showDonate_; }
    bool showAdvanced() const { return showAdvanced_; }
    const std::string& selectedInstrument() const { return selectedInstrument_; }
    // The KORG instrument's Global MIDI Channel, 1...16, named in every message sent to it.
    int channel() const { return channel_; }
    std::optional<int> editingNote() const { return editingNote_; }
    double editCents() const { return editCents_; }
    bool liveEnabled() const { return liveEnabled_; }
    std::optional<TimePoint> lastLiveSend() const { return lastLiveSend_; }  // nullopt = distant past
    const MemorySlots& memorySlots() const { return memorySlots_; }
    int selectedMemory() const { return selectedMemory_; }
    bool showRenameMemory() const { return showRenameMemory_; }
    const std::string& memoryName() const { return memoryName_; }
    const std::string& memoryMessage() const { return memoryMessage_; }
    // The outcome of the last Scala import or export, shown beside their buttons: both files
    // named ("Imported a.scl with a.kbm", "Exported a.scl and a.kbm"), or what failed.
    const std::string& scalaMessage() const { return scalaMessage_; }
    bool showDeleteMemory() const { return showDeleteMemory_; }
    const std::optional<std::vector<int>>& loadedMemorySnapshot() const { return loadedMemorySnapshot_; }
    std::optional<int> loadedMemoryRoot() const { return loadedMemoryRoot_; }
    const std::optional<std::filesystem::path>& dataFolder() const { return dataFolder_; }
    // The folder the Import… and Export… dialogs were last left in (empty: none yet); the
    // next one opens there, also in a later run (the session keeps it).
    const std::filesystem::path& scalaFolder() const { return scalaFolder_; }
    // What the editor was made with, completed with the platform's pieces where left empty.
    const EditorEnvironment& environment() const { return env_; }

    // ---- plain setters for two-way bindings (store + notify, nothing else) ----
    // Takes `tuning` whole; notifies each of its parts that differs from before.
    void setTuning(TuningState tuning);
    void setSelectedPreset(int index);
    void setRoot(int root);
    void setSlot(int slot);
    void setTranspose(int semitones);
    void setCustomName(const std::string& name);
    void setShowSave(bool shown);
    void setShowAbout(bool shown);
    void setShowDonate(bool shown);
    void setShowAdvanced(bool shown);
    void setSelectedInstrument(const std::string& instrument);
    // The form, device, program and A4 of MIDI Tuning Standard sends (values out of range are
    // brought into range, so that what is stored is what is sent).
    const MtsSettings& mtsSettings() const { return midi_->mtsSettings(); }
    void setMtsSettings(const MtsSettings& settings);
    void setChannel(int channel);
    void setEditingNote(std::optional<int> note);
    void setEditCents(double cents);
    // Turning Live MIDI off also drops a held-back trailing send: nothing goes out once it is off.
    void setLiveEnabled(bool enabled);
    void setMemoryName(const std::string& name);
    void setShowRenameMemory(bool shown);
    void setShowDeleteMemory(bool shown);
    void setScalaFolder(const std::filesystem::path& folder);

    // The user's choice of a MIDI destination, as the destination picker makes it: selects it
    // and notifies ChosenDestination, so that a destination remembered from an earlier run
    // no longer takes its place when it turns up.
    void chooseDestination(int index);
    // Shows `text` in the memory area, where the notices about the program's files appear.
    void showFileNotice(const std::string& text);

    // ---- history of the tuning ----
    // Every change of the tuning made through an operation below is one step (a gesture, from
    // press to release, is one); undoing or redoing a step sends what the step sent, if Live
    // MIDI is on and the instrument can be sent to. Saves and deletes of files are no steps.
    QUndoStack& history() { return history_; }
    void undo();
    void redo();
    // The root chosen in the picker, as one step.
    void chooseRoot(int root);
    // A slider of the tuning panel pressed and released: the changes between are one step.
    void beginTuningGesture(int pitchClass);
    void endTuningGesture();

    // ---- preset selection ----
    bool isInstrumentSupported() const;
    void loadPreset(int index);
    bool presetIsModified() const;
    // What the Preset picker has chosen: the library tuning when one is, else the preset at
    // selectedPreset; null when that index is outside the list.
    const TuningPreset* chosenPreset() const;
    // The library tuning chosen in the picker, or null while a preset is.
    const LibraryTuning* chosenLibraryTuning() const;
    // Chooses a library tuning in the picker by its name (as setSelectedPreset chooses a
    // preset); a name the library does not have changes nothing.
    void chooseLibraryTuning(const std::string& name);
    // Makes a library tuning the current tuning, as loadPreset does a preset (root and
    // spelling included). False when the library has no tuning of that name.
    bool loadLibraryTuning(const std::string& name);
    // "Load": the chosen library tuning or preset.
    void loadChosen();

    // ---- files ----
    std::optional<std::filesystem::path> libraryURL() const;
    void loadLibrary();
    // The library file is there but could not be read: the built-in presets stand in for it.
    bool libraryUnread() const { return libraryUnread_; }
    void restoreMemories();
    void saveLibrary();
    void storeMemories();

    // ---- live note editing ----
    void onTap(int note);
    void onHold(int note);
    void updateLiveNote(int note, bool forceSend);
    void noteEditorSliderMoved(double value);
    void noteEditorDragEnded();
    void noteEditorQuickValue(int cents);
    void noteEditorDone();
    void noteEditorClosed();

    // ---- scale commands ----
    void resetScale();
    void applyTranspose();
    void sendFullTuning();
    void saveCustomPreset();
    void cancelSave();
    // A preset the user saved ("Save Preset"), as opposed to a built-in one: only these can
    // be renamed or deleted. False for an index outside the list.
    bool isCustomPreset(int index) const;
    // Renames or deletes a custom preset and saves the library (atomically, as every save);
    // built-in presets, indexes outside the list and a blank name are refused (false). The
    // selection stays on the same preset, or, for the deleted one, moves to its neighbour.
    bool renamePreset(int index, const std::string& name);
    bool deletePreset(int index);

    // ---- memory slots ----
    void saveMemory();
    void loadMemory(int index);
    // The same, with `liveSend` instead of the whole scale when Live MIDI sends the load.
    void loadMemory(int index, const std::function<void()>& liveSend);
    void requestRenameMemory();
    void renameSelectedMemory();
    // Selects a slot without loading it (a session brings back the slot that was selected);
    // an index outside the eight changes nothing.
    void selectMemory(int index);
    void requestDeleteMemory();
    void deleteSelectedMemory();
    bool memoryIsModified() const;

    // ---- Scala files ----
    // Takes a 12-note scale (and its keyboard mapping) as the current tuning, like a loaded
    // preset: nothing is sent, `customName` gets the description, `memoryMessage` the outcome.
    // True when the tuning was taken.
    bool importScala(const std::filesystem::path& scl, const std::optional<std::filesystem::path>& kbm);
    // The same for files chosen or dropped together: one .scl and at most one .kbm.
    bool importScalaSelection(const std::vector<std::filesystem::path>& files);
    // Something else than Scala files was dropped: the memory area says why nothing was
    // imported ("Import failed: " + `reason`).
    void refuseImport(const std::string& reason);
    // Writes the tuning as `scl` (".scl" added when missing) and the .kbm of the same name
    // beside it; `memoryMessage` tells the outcome.
    void exportScala(const std::filesystem::path& scl);
    // Writes the tuning as an AnaMark .tun file (".tun" added when missing), its pitches
    // reckoned from the MIDI Tuning Standard's A4; `memoryMessage` tells the outcome.
    void exportTun(const std::filesystem::path& tun);
    // The name of the tuning now in the editor, which the status shows, a bulk dump sends and
    // an export writes: the chosen preset's name while the tuning is that preset, otherwise
    // the name it came with (a recalled slot's, an import's), or "" when it has none.
    std::string exportDescription() const;

    // ---- tuning panel ----
    void setTuningSlider(int pitchClass, double value);

    // ---- about / support ----
    // Closes the about sheet, then opens the support sheet 0.25 s later.
    void supportFromAbout();

    // Runs before every change of the tuning an operation makes (an edit, a load, undo, redo),
    // so that a view of another tuning can give the edited one back first.
    void setBeforeEdit(std::function<void()> hook);

  signals:
    void changed(velqora::ContentView::Field field);
    // A preset, a memory slot or a file has just been loaded: what an edit starts from.
    void tuningLoaded();

  private:
    // implementation-private members are the editor's to add below
    friend class TuningStep;
    // What a step sent when it was made, and so what undoing or redoing it sends.
    enum class StepSends { Nothing, ChangedNotes, WholeScale };
    // Runs `operation`; a change of the tuning it makes becomes one step named `name`
    // ("Undo <name>"), or part of the open gesture.
    void recordStep(const std::string& name, StepSends sends, const std::function<void()>& operation);
    void openGesture(const std::string& name, StepSends sends);
    void closeGesture();
    static std::string editStepName(int pitchClass);  // "Edit C♯"
    void pushStep(const TuningState& before, const std::string& name, StepSends sends);
    // Undo and redo: the parts of the tuning that differ between `from` and `to` take their
    // value in `to` (others, changed since without a step, stay), then what the step sent
    // is sent again for the tuning now.
    void applyStep(const TuningState& from, const TuningState& to, StepSends sends);
    // The preset at `removed` left the list: every step's choice after it moves down one, and
    // a step that chose it chooses `replacement` (as the list's choice did).
    void forgetPresetInHistory(int removed, int replacement);
    StepSends liveSends(StepSends kind) const;
    struct OpenGesture {
        TuningState before;
        std::string name;
        StepSends sends;
    };
    std::optional<OpenGesture> gesture_;
    std::function<void()> beforeEdit_;
    void aboutToEdit();
    bool applyingStep_ = false;
    void runLater(std::chrono::milliseconds delay, std::function<void()> task);

    // Every live or whole-scale send goes through these two, so a held-back change is
    // forgotten as soon as a later send has written its note into the same slot of the same
    // instrument at the same destination (or, for an instrument tuned all at once, has sent
    // that instrument at that destination a whole tuning).
    void sendNoteToInstrument(int note);
    // True when a live send of one note to `instrument` sets all twelve.
    bool liveSendSetsAllNotes(const std::string& instrument) const;
    void sendScaleToInstrument();

    // The throttled live send shared by the note editor and the tuning panel. Sends `note`'s
    // current value if the interval has passed, otherwise holds the change back for the
    // trailing send.
    void sendThrottled(int note);
    void holdBack(int note);
    void armTrailingSend();
    void runTrailingSend();
    void setLastLiveSend(TimePoint when);

    // Writes one of the two files; a file that was damaged at start is moved aside first and
    // never overwritten. Returns the failure text for memoryMessage, or nullopt on success.
    std::optional<std::string> writeDataFile(const std::filesystem::path& file, bool& damagedOnDisk,
                                             const std::string& bytes);
    void setValues(std::vector<int> values);
    void setDegrees(std::vector<std::string> degrees);
    // Tells the status texts the new names, then notifies Degrees.
    void degreesChanged();
    // A key the degrees do not spell was changed: the tuning is no longer the maqam's.
    void dropDegreesIfOutside(int key);
    void setMemoryMessage(const std::string& text);
    // Says `text` in the memory area and `besideButtons` (or `text`) beside the Scala buttons.
    void setScalaMessage(const std::string& text, const std::string& besideButtons = {});
    void setMemorySlot(int index, std::optional<TuningPreset> preset);
    void setLoadedMemory(std::optional<std::vector<int>> snapshot, std::optional<int> root);

    EditorEnvironment env_;
    std::optional<std::filesystem::path> dataFolder_;
    std::unique_ptr<MIDIManager> midi_;
    std::vector<TuningPreset> presets_;
    TuningState tuning_;
    QUndoStack history_;
    int slot_ = 0;
    int transpose_ = 0;
    std::filesystem::path scalaFolder_;
    bool showSave_ = false;
    bool showAbout_ = false;
    bool showDonate_ = false;
    bool showAdvanced_ = false;
    std::string selectedInstrument_ = "Kronos 3";
    int channel_ = 1;
    std::optional<int> editingNote_;
    double editCents_ = 0.0;
    bool liveEnabled_ = true;
    std::optional<TimePoint> lastLiveSend_;
    MemorySlots memorySlots_;
    int selectedMemory_ = 0;
    bool showRenameMemory_ = false;
    std::string memoryName_;
    std::string memoryMessage_ = memoryHintText();
    std::string scalaMessage_;
    bool showDeleteMemory_ = false;
    std::optional<std::vector<int>> loadedMemorySnapshot_;
    std::optional<int> loadedMemoryRoot_;

    // A file found at start that could not be taken over whole: moved aside before the first save.
    bool libraryDamagedOnDisk_ = false;
    bool memoriesDamagedOnDisk_ = false;

    // What reading a file at start left behind, so the user learns why the list looks empty.
    bool libraryUnread_ = false;
    bool memoriesUnread_ = false;
    // Why each was left unread, as the notice says it.
    std::string libraryUnreadReason_;
    std::string memoriesUnreadReason_;
    void reportIgnoredFiles();

    // Messages that a later successful save takes back: the failure of a library save, and
    // the notice about files left unread (which that save has set aside). Any other message
    // is the user's latest outcome and stays.
    enum class MessageKind { Other, LibraryFailure, FileNotice };
    MessageKind memoryMessageKind_ = MessageKind::Other;
    // A retry of a failed save of the library, of the memories, is waiting.
    bool librarySaveArmed_ = false;
    bool memoriesSaveArmed_ = false;
    void setLibraryFailure(const std::string& text);
    void saveAgainLater(bool& armed, void (ContentView::*save)());
    void savedFile(bool& unread);

    // A live change the throttle held back, with everything that decided where it goes at the
    // moment it was made: whatever happens later (another slot, instrument or destination, a
    // preset load) neither redirects nor rewrites it.
    struct HeldBackChange {
        int note;
        std::vector<int> values;  // the tuning as the change left it; values[note] is the value set
        int slot;
        std::string instrument;
        int channel;
        std::uint32_t destination;  // 0 when no destination was selected

        // True when a send of `ofNote` (every note when nullopt) with these settings writes
        // what this change would: it makes the change redundant.
        // `setsAllNotes`: the send sets every note whichever it is made for.
        bool isCarriedBy(std::uint32_t toDestination, const std::string& ofInstrument, int onChannel,
                         int intoSlot, std::optional<int> ofNote, bool setsAllNotes) const;
    };
    // Oldest first, at most one per note and target.
    std::vector<HeldBackChange> heldBack_;
    bool trailingSendArmed_ = false;
};

}  // namespace velqora
