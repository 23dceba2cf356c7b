#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <functional>

#include "editor/ContentView.h"

namespace velqora {

// Shows a window-modal dialog exactly while one presentation flag of the editor is true.
// The dialog is built when the flag turns true and destroyed when it turns false; any way
// the user closes it (Escape, a button that accepts or rejects) sets the flag false, so the
// next request opens it again.
class SheetPresenter : public QObject {
    Q_OBJECT
  public:
    using Factory = std::function<QDialog*(QWidget* window)>;

    struct Flag {
        ContentView::Field field;
        std::function<bool(const ContentView&)> isShown;
        std::function<void(ContentView&, bool)> setShown;
    };

    // A factory returning nullptr (nothing to show yet) leaves the flag as it is.
    SheetPresenter(ContentView& editor, Flag flag, Factory factory, QWidget* window);
    ~SheetPresenter() override;

    // The dialog while it is shown, else nullptr.
    QDialog* dialog() const { return dialog_; }

    // A sheet: the builder's content in a window-modal dialog `width` wide whose height
    // follows the content. nullptr when the builder returns nullptr.
    static Factory sheet(ContentView& editor, std::function<QWidget*(ContentView&, QWidget*)> builder,
                         int width);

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
    Factory factory_;
    QWidget* window_;
    QPointer<QDialog> dialog_;
};

}  // namespace velqora
