#pragma once

#include <QComboBox>

class QLineEdit;
class QListView;
class QSortFilterProxyModel;

namespace velqora {

class ContentView;
class PresetPickerModel;

// The Preset picker. Its list opens with a field that filters it as one types, and it opens
// as fast with a hundred thousand presets as with eight: the rows all have one height, no
// row is measured for its width, and the list is as wide as the picker (at least
// `popupWidth`), whatever the names. Choosing only selects; "Load" loads.
class PresetPicker : public QComboBox {
    Q_OBJECT
  public:
    static constexpr int popupWidth = 320;
    static constexpr int visibleRows = 16;

    explicit PresetPicker(ContentView& editor, QWidget* parent = nullptr);

    void showPopup() override;
    void hidePopup() override;
    bool isPopupShown() const;
    // The filter field and the list of the open popup (for tests and benchmarks).
    QLineEdit* filterField() const { return filter_; }
    QListView* popupList() const { return list_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Typing on the closed picker opens it with what was typed in the filter.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void choose(int row);
    void chooseFromList(const QModelIndex& shown);
    void makePopup();
    void showChosen();

    ContentView& editor_;
    PresetPickerModel* model_ = nullptr;
    QWidget* popup_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QListView* list_ = nullptr;
    QSortFilterProxyModel* filtered_ = nullptr;
};

}  // namespace velqora
