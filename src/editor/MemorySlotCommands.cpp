// The eight user memory slots: save, load, name and delete, each written to disk at once.
#include "editor/ContentView.h"
#include "editor/EditorTexts.h"
#include "editor/MemoryName.h"

namespace velqora {

namespace {

bool isMemoryIndex(int index) { return index >= 0 && static_cast<std::size_t>(index) < memorySlotCount; }

}  // namespace

void ContentView::saveMemory() {
    const int i = selectedMemory_;
    if (!isMemoryIndex(i)) {
        return;
    }
    const auto& old = memorySlots_[static_cast<std::size_t>(i)];
    TuningPreset record{
        .id = old ? old->id : newPresetId(),
        .name = old ? old->name : withTwoDigits("Memory ", i + 1),
        .maqam = "User",
        .root = tuning_.root,
        .cents = tuning_.values,
        .degrees = tuning_.degrees,
    };
    setMemorySlot(i, std::move(record));
    setLoadedMemory(tuning_.values, tuning_.root);
    setMemoryMessage(utf8(tr("Saved slot %1").arg(twoDigits(i + 1))));
    storeMemories();
}

void ContentView::loadMemory(int index) { loadMemory(index, {}); }

void ContentView::loadMemory(int index, const std::function<void()>& liveSend) {
    if (!isMemoryIndex(index)) {
        return;
    }
    selectedMemory_ = index;
    emit changed(Field::SelectedMemory);
    const auto& stored = memorySlots_[static_cast<std::size_t>(index)];
    if (!stored || stored->cents.size() != 12) {
        setLoadedMemory(std::nullopt, std::nullopt);
        setMemoryMessage(utf8(tr("Slot %1 is empty").arg(twoDigits(index + 1))));
        return;
    }
    const TuningPreset slot = *stored;  // a copy: views notified below may touch the slots
    recordStep(utf8(tr("Load %1").arg(fromUtf8(slot.name))), StepSends::WholeScale, [&] {
        setValues(slot.cents);
        setRoot(slot.root);
        setDegrees(slot.degrees);
        setCustomName(slot.name);  // sent with the tuning below, and shown
        setTranspose(0);
        setLoadedMemory(slot.cents, slot.root);
        setMemoryMessage(utf8(tr("Loaded %1").arg(fromUtf8(isolatedName(slot.name)))));
        if (liveEnabled_ && isInstrumentSupported()) {
            if (liveSend) {
                liveSend();
            } else {
                sendScaleToInstrument();
            }
        }
    });
    emit tuningLoaded();
}

void ContentView::selectMemory(int index) {
    if (!isMemoryIndex(index)) {
        return;
    }
    selectedMemory_ = index;
    emit changed(Field::SelectedMemory);
}

void ContentView::requestRenameMemory() {
    const int i = selectedMemory_;
    if (!isMemoryIndex(i)) {
        return;
    }
    const auto& stored = memorySlots_[static_cast<std::size_t>(i)];
    setMemoryName(stored ? stored->name : withTwoDigits("Memory ", i + 1));
    setShowRenameMemory(true);
}

void ContentView::renameSelectedMemory() {
    const int i = selectedMemory_;
    if (!isMemoryIndex(i)) {
        return;
    }
    const std::string name = memoryNameFromTyped(memoryName_);
    if (name.empty()) {
        return;  // the sheet stays open for another try
    }
    const auto& stored = memorySlots_[static_cast<std::size_t>(i)];
    TuningPreset record = stored ? *stored
                                 : TuningPreset{.id = newPresetId(),
                                                .name = {},
                                                .maqam = "User",
                                                .root = tuning_.root,
                                                .cents = tuning_.values,
                                                .degrees = tuning_.degrees};
    record.name = name;
    // The snapshot is the slot as stored, not the editor's tuning: naming a slot that differs
    // from the keyboard keeps the warning.
    std::vector<int> cents = record.cents;
    const int root = record.root;
    setMemorySlot(i, std::move(record));
    setLoadedMemory(std::move(cents), root);
    setMemoryMessage(utf8(tr("Named %1").arg(fromUtf8(isolatedName(name)))));
    setShowRenameMemory(false);
    storeMemories();
}

void ContentView::requestDeleteMemory() { setShowDeleteMemory(true); }

void ContentView::deleteSelectedMemory() {
    const int i = selectedMemory_;
    if (!isMemoryIndex(i)) {
        return;
    }
    setMemorySlot(i, std::nullopt);
    setLoadedMemory(std::nullopt, std::nullopt);
    setMemoryMessage(utf8(tr("Deleted slot %1").arg(twoDigits(i + 1))));
    storeMemories();
}

bool ContentView::memoryIsModified() const {
    if (!loadedMemorySnapshot_ || !loadedMemoryRoot_) {
        return false;
    }
    return tuning_.values != *loadedMemorySnapshot_ || tuning_.root != *loadedMemoryRoot_;
}

}  // namespace velqora
