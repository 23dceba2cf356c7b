#include "ui/panels/PresetPickerModel.h"

#include <QCoreApplication>
#include <QFont>

#include "editor/ContentView.h"
#include "model/FactoryPresets.h"
#include "model/MaqamLibrary.h"
#include "model/MaqamNames.h"

namespace velqora {

namespace {

QString headingFor(std::string_view tradition) {
    if (tradition == "Arabic") {
        return QCoreApplication::translate("PresetPicker", "Arabic");
    }
    if (tradition == "Turkish") {
        return QCoreApplication::translate("PresetPicker", "Turkish");
    }
    return QCoreApplication::translate("PresetPicker", "Persian");
}

}  // namespace

PresetPickerModel::PresetPickerModel(const ContentView& editor, QObject* parent)
    : QAbstractListModel(parent), editor_(editor) {
    rebuild();
}

void PresetPickerModel::rebuild() {
    beginResetModel();
    rows_.clear();
    const auto& presets = editor_.presets();
    const auto& library = maqamLibrary();
    rows_.reserve(presets.size() + library.size() + 5);
    presetRows_.assign(presets.size(), -1);
    libraryRows_.assign(library.size(), -1);
    const auto addPresets = [this, &presets](bool custom, const QString& heading) {
        bool headed = false;
        for (std::size_t i = 0; i < presets.size(); ++i) {
            if (editor_.isCustomPreset(static_cast<int>(i)) != custom) {
                continue;
            }
            if (!headed) {
                rows_.push_back({Kind::Heading, -1, heading});
                headed = true;
            }
            presetRows_[i] = static_cast<int>(rows_.size());
            rows_.push_back({Kind::Preset, static_cast<int>(i), presetDisplayName(presets[i])});
        }
    };
    addPresets(false, QCoreApplication::translate("PresetPicker", "Built-in presets"));
    std::string_view tradition;
    for (std::size_t i = 0; i < library.size(); ++i) {
        if (library[i].tradition != tradition) {
            tradition = library[i].tradition;
            rows_.push_back({Kind::Heading, -1, headingFor(tradition)});
        }
        libraryRows_[i] = static_cast<int>(rows_.size());
        rows_.push_back({Kind::Library, static_cast<int>(i), libraryTuningDisplayName(library[i])});
    }
    addPresets(true, QCoreApplication::translate("PresetPicker", "Your presets"));
    endResetModel();
}

const PresetPickerModel::Row* PresetPickerModel::row(int at) const {
    return at >= 0 && static_cast<std::size_t>(at) < rows_.size() ? &rows_[static_cast<std::size_t>(at)]
                                                                  : nullptr;
}

int PresetPickerModel::chosenRow() const {
    if (const LibraryTuning* tuning = editor_.chosenLibraryTuning()) {
        const std::size_t index = static_cast<std::size_t>(tuning - maqamLibrary().data());
        return index < libraryRows_.size() ? libraryRows_[index] : -1;
    }
    const int selected = editor_.selectedPreset();
    return selected >= 0 && static_cast<std::size_t>(selected) < presetRows_.size()
               ? presetRows_[static_cast<std::size_t>(selected)]
               : -1;
}

int PresetPickerModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant PresetPickerModel::data(const QModelIndex& index, int role) const {
    const Row* shown = row(index.row());
    if (shown == nullptr) {
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::AccessibleTextRole) {
        return shown->text;
    }
    if (role == Qt::FontRole && shown->kind == Kind::Heading) {
        QFont font;
        font.setBold(true);
        return font;
    }
    return {};
}

Qt::ItemFlags PresetPickerModel::flags(const QModelIndex& index) const {
    const Row* shown = row(index.row());
    if (shown == nullptr || shown->kind == Kind::Heading) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace velqora
