#include "ui/sheets/SheetPresenter.h"

#include <QVBoxLayout>

namespace velqora {

SheetPresenter::SheetPresenter(ContentView& editor, Flag flag, Factory factory, QWidget* window)
    : QObject(window),
      editor_(editor),
      flag_(std::move(flag)),
      factory_(std::move(factory)),
      window_(window) {
    connect(&editor_, &ContentView::changed, this, [this](ContentView::Field field) {
        if (field == flag_.field) {
            sync();
        }
    });
    sync();
}

SheetPresenter::~SheetPresenter() { discard(); }

void SheetPresenter::sync() {
    const bool shown = flag_.isShown(editor_);
    if (shown && !dialog_) {
        QDialog* built = factory_(window_);
        if (!built) {
            return;
        }
        dialog_ = built;
        dialog_->setWindowModality(Qt::WindowModal);
        connect(dialog_, &QDialog::finished, this, [this] {
            // Closed by the user's means: the flag follows, which discards the dialog.
            if (flag_.isShown(editor_)) {
                flag_.setShown(editor_, false);
            } else {
                discard();
            }
        });
        dialog_->open();
    } else if (!shown && dialog_) {
        discard();
    }
}

void SheetPresenter::discard() {
    if (!dialog_) {
        return;
    }
    QDialog* closing = dialog_;
    dialog_ = nullptr;
    disconnect(closing, nullptr, this, nullptr);
    closing->hide();
    // Later: the flag may have been cleared from inside one of the dialog's own buttons.
    closing->deleteLater();
}

SheetPresenter::Factory SheetPresenter::sheet(ContentView& editor,
                                              std::function<QWidget*(ContentView&, QWidget*)> builder,
                                              int width) {
    return [&editor, builder = std::move(builder), width](QWidget* window) -> QDialog* {
        auto* dialog = new QDialog(window);
        QWidget* content = builder(editor, dialog);
        if (!content) {
            delete dialog;
            return nullptr;
        }
        auto* layout = new QVBoxLayout(dialog);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        content->setFixedWidth(width);
        layout->addWidget(content);
        return dialog;
    };
}

SheetPresenter::Flag SheetPresenter::saveFlag() {
    return {ContentView::Field::ShowSave, [](const ContentView& e) { return e.showSave(); },
            [](ContentView& e, bool shown) { e.setShowSave(shown); }};
}

SheetPresenter::Flag SheetPresenter::aboutFlag() {
    return {ContentView::Field::ShowAbout, [](const ContentView& e) { return e.showAbout(); },
            [](ContentView& e, bool shown) { e.setShowAbout(shown); }};
}

SheetPresenter::Flag SheetPresenter::donateFlag() {
    return {ContentView::Field::ShowDonate, [](const ContentView& e) { return e.showDonate(); },
            [](ContentView& e, bool shown) { e.setShowDonate(shown); }};
}

SheetPresenter::Flag SheetPresenter::renameMemoryFlag() {
    return {ContentView::Field::ShowRenameMemory, [](const ContentView& e) { return e.showRenameMemory(); },
            [](ContentView& e, bool shown) { e.setShowRenameMemory(shown); }};
}

SheetPresenter::Flag SheetPresenter::deleteMemoryFlag() {
    return {ContentView::Field::ShowDeleteMemory, [](const ContentView& e) { return e.showDeleteMemory(); },
            [](ContentView& e, bool shown) { e.setShowDeleteMemory(shown); }};
}

}  // namespace velqora
