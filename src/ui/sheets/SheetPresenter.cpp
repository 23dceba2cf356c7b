/*
 * Keeps a sheet in step with one boolean flag of the editor. The flag is the only authority:
 * Escape just clears it, and the editor's change signal then leads through `sync` to `discard`.
 * `sync` compares the flag with `sheet_` and acts only when they differ, so repeated signals are
 * harmless.
 */
#include "ui/sheets/SheetPresenter.h"

#include <QWidget>

#include "ui/sheets/SheetLayer.h"

namespace velqora {

SheetPresenter::SheetPresenter(ContentView& editor, Flag flag, Builder builder, QWidget* window, int width)
    : QObject(window),
      editor_(editor),
      flag_(std::move(flag)),
      builder_(std::move(builder)),
      window_(window),
      width_(width) {
    connect(&editor_, &ContentView::changed, this, [this](ContentView::Field field) {
        if (field == flag_.field) {
            sync();
        }
    });
    // The flag may already be true at construction, when no change signal would follow.
    sync();
}

SheetPresenter::~SheetPresenter() { discard(); }

void SheetPresenter::sync() {
    const bool shown = flag_.isShown(editor_);
    if (shown && !sheet_) {
        QWidget* content = builder_(window_);
        // `sheet_` stays null, so the next change signal for this field tries the builder again if
        // the flag is still true.
        if (!content) {
            return;
        }
        if (width_ > 0) {
            content->setFixedWidth(width_);
        }
        sheet_ = new SheetLayer(content, window_);
        // Escape: the flag follows, which discards the sheet.
        connect(sheet_, &SheetLayer::cancelled, this, [this] { flag_.setShown(editor_, false); });
        sheet_->present();
    } else if (!shown && sheet_) {
        discard();
    }
}

void SheetPresenter::discard() {
    if (!sheet_) {
        return;
    }
    SheetLayer* closing = sheet_;
    // Cleared before withdraw, which moves focus and can run other code; a nested `sync` then
    // finds no sheet to close twice.
    sheet_ = nullptr;
    disconnect(closing, nullptr, this, nullptr);
    closing->withdraw();
    // Later: the flag may have been cleared from inside one of the sheet's own buttons.
    closing->deleteLater();
}

// The field must be the one the setter announces, or `sync` would miss the change.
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
