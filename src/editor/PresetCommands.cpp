// Managing the presets the user saved: rename and delete. The built-in presets stay.
#include <algorithm>
#include <string>

#include "editor/ContentView.h"
#include "editor/PresetName.h"

namespace velqora {

namespace {

constexpr const char* customFamily = "Custom";

bool blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

bool ContentView::isCustomPreset(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < presets_.size() &&
           presets_[static_cast<std::size_t>(index)].maqam == customFamily;
}

bool ContentView::renamePreset(int index, const std::string& name) {
    if (!isCustomPreset(index) || blank(name)) {
        return false;
    }
    presets_[static_cast<std::size_t>(index)].name = presetNameFitting(name);
    emit changed(Field::Presets);
    saveLibrary();
    return true;
}

bool ContentView::deletePreset(int index) {
    if (!isCustomPreset(index)) {
        return false;
    }
    presets_.erase(presets_.begin() + index);
    emit changed(Field::Presets);
    const int selected = selectedPreset();
    // The choice that stood on the deleted preset goes to the one now in its place (or the
    // one before it, at the end of the list); undo and redo steps follow the same way.
    const int replacement = index < static_cast<int>(presets_.size()) ? index : index - 1;
    forgetPresetInHistory(index, replacement);
    if (selected > index || (selected == index && selected >= static_cast<int>(presets_.size()))) {
        setSelectedPreset(selected - 1);
    } else {
        setSelectedPreset(selected);
    }
    saveLibrary();
    return true;
}

}  // namespace velqora
