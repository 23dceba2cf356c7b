#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "editor/ContentView.h"

class QWidget;

namespace velqora {

class SheetLayer;

// Shows a sheet inside the window exactly while one presentation flag of the editor is
// true. The sheet is built when the flag turns true and destroyed when it turns false;
// Escape sets the flag false, as the sheet's own buttons do, so the next request opens it
// again.
class SheetPresenter : public QObject {
    Q_OBJECT
  public:
    // Builds the sheet's content; nullptr (nothing to show yet) leaves the flag as it is.
    using Builder = std::function<QWidget*(QWidget* parent)>;

    struct Flag {
        ContentView::Field field;
        std::function<bool(const ContentView&)> isShown;
        std::function<void(ContentView&, bool)> setShown;
    };

    // `width` > 0 fixes the content's width; 0 leaves the content its own.
    SheetPresenter(ContentView& editor, Flag flag, Builder builder, QWidget* window, int width = 0);
    ~SheetPresenter() override;

    // The sheet while it is shown, else nullptr.
    SheetLayer* sheet() const { return sheet_; }

    // The presentation flags of the main window.
    static Flag saveFlag();
    static Flag aboutFlag();
    static Flag donateFlag();
    static Flag renameMemoryFlag();
    static Flag deleteMemoryFlag();

  private:
    void sync();
    void discard();

    ContentView& editor_;
    Flag flag_;
    Builder builder_;
    QWidget* window_;
    int width_;
    QPointer<SheetLayer> sheet_;
};

}  // namespace velqora
