#pragma once

#include <QAbstractListModel>
#include <QString>
#include <vector>

namespace velqora {

class ContentView;

// The rows of the Preset picker: the built-in presets, the maqam library tradition by
// tradition, then the presets the user saved, each group under a heading that cannot be
// chosen. Rebuilt whole when the list of presets changes.
class PresetPickerModel : public QAbstractListModel {
    Q_OBJECT
  public:
    enum class Kind { Heading, Preset, Library };
    struct Row {
        Kind kind;
        int index;  // into the editor's presets or the library; -1 for a heading
        QString text;
    };

    explicit PresetPickerModel(const ContentView& editor, QObject* parent = nullptr);

    void rebuild();
    const Row* row(int at) const;
    // The row of what the editor has chosen, or -1.
    int chosenRow() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    const ContentView& editor_;
    std::vector<Row> rows_;
    std::vector<int> presetRows_;   // by preset index
    std::vector<int> libraryRows_;  // by library index
};

}  // namespace velqora
