#pragma once

#include <QWidget>
#include <memory>
#include <nlohmann/json.hpp>

#include "editor/ContentView.h"
#include "editor/EditorEnvironment.h"

class QScrollArea;

namespace velqora {

class HeaderView;
class SessionKeeper;
class Popover;
class SheetLayer;

// The main window's content: it owns the editor state (and through it the MIDI manager),
// draws the background, stacks the header, a divider and the scrolling column of panels,
// and presents the sheets, the delete confirmation and the note editor popover.
class MainWindowView : public QWidget {
    Q_OBJECT
  public:
    explicit MainWindowView(EditorEnvironment environment = EditorEnvironment::platformDefault(),
                            QWidget* parent = nullptr);
    ~MainWindowView() override;

    ContentView& editor() { return *editor_; }
    HeaderView* header() const { return header_; }
    QScrollArea* scrollArea() const { return scrollArea_; }
    // The popover holding the note editor (hidden while no note is edited).
    Popover* notePopover() const { return notePopover_; }
    // The sheet shown over the content (the top one, should two stand), else nullptr.
    SheetLayer* shownSheet() const;

    static constexpr QSize minimumContentSize{1040, 485};

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* buildColumn();
    // With a session file in the environment: the session is restored now and kept from now on.
    void keepSession();
    // Ctrl+Z, and Ctrl+Shift+Z or Ctrl+Y, for the tuning's history.
    void addHistoryShortcuts();
    void presentSheets();
    void followEditingNote();
    QPoint popoverAnchor() const;
    // The note editor's popover, made again with the content.
    void makeNotePopover();
    // In a new language, or with other note names, the header, the panels and the note editor
    // are made again: every text is then in the language, whatever part of the window holds it.
    // The editor and its state stay; the scroll position and the focused control are kept.
    void rebuildLater();
    void rebuildContent();

    std::unique_ptr<ContentView> editor_;
    HeaderView* header_ = nullptr;
    QScrollArea* scrollArea_ = nullptr;
    Popover* notePopover_ = nullptr;
    bool filesLoaded_ = false;
    bool rebuildPending_ = false;
    std::unique_ptr<SessionKeeper> session_;
    // The window's placement as last seen, so that the session written at the very end
    // need not ask a window that is going away.
    nlohmann::json placement_;
    bool toldUnsaved_ = false;  // the close that found the session unsaved said so
};

}  // namespace velqora
