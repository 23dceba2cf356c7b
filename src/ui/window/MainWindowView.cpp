#include "ui/window/MainWindowView.h"

#include <QApplication>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "editor/SessionKeeper.h"
#include "editor/StageControls.h"
#include "ui/keyboard/LivePianoKeyboard.h"
#include "ui/kit/InputSource.h"
#include "ui/kit/Popover.h"
#include "ui/kit/Theme.h"
#include "ui/kit/WheelGuard.h"
#include "ui/kit/WindowLanguage.h"
#include "ui/panels/BuiltInSound.h"
#include "ui/panels/HeaderView.h"
#include "ui/panels/Panels.h"
#include "ui/sheets/SheetLayer.h"
#include "ui/sheets/SheetPresenter.h"
#include "ui/sheets/SplashSetting.h"
#include "ui/window/ScalaDropTarget.h"
#include "ui/window/WindowAccessible.h"
#include "ui/window/WindowPlacement.h"

namespace velqora {

namespace {

// A hairline across the window between the header and the scrolling column.
class Divider : public QWidget {
  public:
    explicit Divider(QWidget* parent) : QWidget(parent) {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter(this).fillRect(event->rect(), theme::white(0.1));
    }
};

}  // namespace

MainWindowView::MainWindowView(EditorEnvironment environment, QWidget* parent)
    : QWidget(parent), editor_(std::make_unique<ContentView>(std::move(environment))) {
    setObjectName(QStringLiteral("mainWindowView"));
    installWindowAccessibility();
    // Sheets and the note editor opened from the keys show their focus ring.
    kit::followInputSource();
    setMinimumSize(minimumContentSize);
    // The background gradient covers every pixel, so Qt need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    header_ = new HeaderView(*editor_, this);
    stack->addWidget(header_);
    stack->addWidget(new Divider(this));

    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("panelScrollArea"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    // Rows that need more width than the window has (larger fonts, longer words) are never
    // squeezed under the vertical bar: the page scrolls sideways instead.
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea_->setWidgetResizable(true);
    // Not a Tab stop of its own: focus moving to a panel's control scrolls it into view.
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    // The window's gradient shows through the scroll area.
    scrollArea_->setAutoFillBackground(false);
    scrollArea_->viewport()->setAutoFillBackground(false);
    // Slim indicators that sit on the gradient rather than a grey trough.
    scrollArea_->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: transparent; width: 10px; margin: 2px 2px 2px 0; }"
        "QScrollBar::handle:vertical { background: rgba(255, 255, 255, 0.22); border-radius: 4px;"
        " min-height: 40px; }"
        "QScrollBar::handle:vertical:hover { background: rgba(255, 255, 255, 0.36); }"
        "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }"
        "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }"));
    scrollArea_->horizontalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:horizontal { background: transparent; height: 10px; margin: 0 2px 2px 2px; }"
        "QScrollBar::handle:horizontal { background: rgba(255, 255, 255, 0.22); border-radius: 4px;"
        " min-width: 40px; }"
        "QScrollBar::handle:horizontal:hover { background: rgba(255, 255, 255, 0.36); }"
        "QScrollBar::add-line, QScrollBar::sub-line { width: 0; }"
        "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }"));
    scrollArea_->setWidget(buildColumn());
    // A wheel gesture that moves the page keeps moving it, whatever slider comes under the pointer.
    kit::latchWheelToPage(scrollArea_);
    stack->addWidget(scrollArea_, 1);

    presentSheets();
    // Quits as closing the window does, from anywhere in it.
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    quit->setObjectName(QStringLiteral("quitShortcut"));
    connect(quit, &QShortcut::activated, this, [this] { window()->close(); });
    new ScalaDropTarget(*this);

    addHistoryShortcuts();
    makeNotePopover();
    connect(editor_.get(), &ContentView::changed, this, [this](ContentView::Field field) {
        if (field == ContentView::Field::EditingNote) {
            followEditingNote();
        }
    });
    connect(&languageNotifier(), &LanguageNotifier::changed, this, &MainWindowView::rebuildLater);
}

void MainWindowView::makeNotePopover() {
    notePopover_ = new Popover(noteEditor(*editor_, nullptr), this);
    connect(notePopover_, &Popover::dismissed, editor_.get(), [this] { editor_->noteEditorClosed(); });
    // While a note is edited, holding another key moves the editor to it; a click there
    // still only closes the editor.
    if (auto* keys = findChild<LivePianoKeyboard*>()) {
        notePopover_->letHoldsThrough(
            keys, [keys] { return keys->pressIsHold(); }, [keys] { keys->dropPress(); });
    }
}

void MainWindowView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        rebuildLater();
    }
    QWidget::changeEvent(event);
}

void MainWindowView::rebuildLater() {
    // Qt sends LanguageChange to every widget, and a picker's choice arrives from inside the
    // picker: the content is made again once, after the events.
    if (rebuildPending_) {
        return;
    }
    rebuildPending_ = true;
    QTimer::singleShot(0, this, [this] {
        rebuildPending_ = false;
        rebuildContent();
    });
}

void MainWindowView::rebuildContent() {
    const int scrolled = scrollArea_->verticalScrollBar()->value();
    QWidget* focused = QApplication::focusWidget();
    const QString focusName = focused && isAncestorOf(focused) ? focused->objectName() : QString();

    auto* stack = static_cast<QVBoxLayout*>(layout());
    HeaderView* oldHeader = header_;
    header_ = new HeaderView(*editor_, this);
    delete stack->replaceWidget(oldHeader, header_);
    delete oldHeader;
    delete scrollArea_->takeWidget();
    scrollArea_->setWidget(buildColumn());

    const bool editing = notePopover_->isVisible();
    // Its dismissal must not end the editing: the new popover takes it over.
    notePopover_->disconnect(editor_.get());
    delete notePopover_;
    makeNotePopover();
    if (editing) {
        followEditingNote();
    }
    if (!focusName.isEmpty()) {
        if (auto* again = findChild<QWidget*>(focusName); again && again->isVisibleTo(this)) {
            again->setFocus(Qt::OtherFocusReason);
        }
    }
    // After the new column is laid out.
    QTimer::singleShot(0, this, [this, scrolled] { scrollArea_->verticalScrollBar()->setValue(scrolled); });
}

MainWindowView::~MainWindowView() {
    session_.reset();  // its last write still reads the editor
    // Everything bound to the editor goes first; the editor (and its MIDI manager) last.
    qDeleteAll(findChildren<QObject*>(Qt::FindDirectChildrenOnly));
}

QWidget* MainWindowView::buildColumn() {
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("panelColumn"));
    column->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);
    for (auto* build :
         {&velqora::keyboardCard, &velqora::controlsCard, &velqora::advancedSection, &velqora::actions}) {
        if (QWidget* panel = build(*editor_, column)) {
            layout->addWidget(panel);
        }
    }
    layout->addStretch(1);
    return column;
}

void MainWindowView::presentSheets() {
    ContentView& editor = *editor_;
    const auto present = [this, &editor](SheetPresenter::Flag flag, QWidget* (*build)(ContentView&, QWidget*),
                                         int width) {
        new SheetPresenter(
            editor, std::move(flag), [&editor, build](QWidget* parent) { return build(editor, parent); },
            this, width);
    };
    present(SheetPresenter::saveFlag(), &saveSheet, 370);
    present(SheetPresenter::aboutFlag(), &aboutSheet, 430);
    present(SheetPresenter::donateFlag(), &donateSheet, 420);
    present(SheetPresenter::renameMemoryFlag(), &renameMemorySheet, 360);
    present(SheetPresenter::deleteMemoryFlag(), &deleteMemoryConfirmation, 0);
}

SheetLayer* MainWindowView::shownSheet() const {
    // Children stack in their order: the last shown layer is the one on top.
    const QObjectList& stack = children();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (auto* sheet = qobject_cast<SheetLayer*>(*it); sheet && sheet->isVisible()) {
            return sheet;
        }
    }
    return nullptr;
}

QPoint MainWindowView::popoverAnchor() const {
    // The arrow points up at the window content, centred under the header.
    return {width() / 2, header_->geometry().bottom() + 1};
}

void MainWindowView::followEditingNote() {
    if (editor_->editingNote()) {
        notePopover_->present(popoverAnchor());
    } else {
        notePopover_->withdraw();
    }
}

void MainWindowView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    QLinearGradient background(QPointF(0, 0), QPointF(width(), height()));
    background.setColorAt(0, theme::rgb(0.12, 0.15, 0.19));
    background.setColorAt(1, theme::rgb(0.035, 0.047, 0.065));
    painter.fillRect(event->rect(), background);
}

void MainWindowView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!filesLoaded_) {
        filesLoaded_ = true;
        editor_->loadLibrary();
        editor_->restoreMemories();
        keepSession();
    }
}

void MainWindowView::addHistoryShortcuts() {
    // Anywhere in the window, except that a text field with the focus edits its own text.
    const auto inTextField = [] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); };
    auto* undo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this);
    connect(undo, &QShortcut::activated, this, [this, inTextField] {
        if (QLineEdit* field = inTextField()) {
            field->undo();
        } else {
            editor_->undo();
        }
    });
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
        auto* redo = new QShortcut(keys, this);
        connect(redo, &QShortcut::activated, this, [this, inTextField] {
            if (QLineEdit* field = inTextField()) {
                field->redo();
            } else {
                editor_->redo();
            }
        });
    }
}

void MainWindowView::keepSession() {
    const auto& file = editor_->environment().sessionFile;
    if (!file) {
        return;
    }
    // After the library and the memories: the session's tuning replaces the library's first.
    session_ = std::make_unique<SessionKeeper>(*editor_, *file);
    QWidget* top = window();
    placement_ = windowPlacement(*top);
    // The program put the placement back before the window showed (VelqoraApp::openWindow).
    session_->addKey({"window", [this] { return placement_; }, {}});
    keepSoundInSession(*editor_, *session_);
    keepSplashInSession(*editor_, *session_);
    keepLanguageInSession(*session_);
    keepBindingsInSession(*editor_, *session_);
    top->installEventFilter(this);
}

bool MainWindowView::eventFilter(QObject* watched, QEvent* event) {
    if (session_ && watched == window()) {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::WindowStateChange:
                placement_ = windowPlacement(*window());
                session_->noteChange();
                break;
            case QEvent::Close:
                session_->flush();
                // A session that cannot be written is said once before it is lost: the window
                // stays open this time, and a second close quits without it.
                if (const auto reason = session_->unsavedReason(); reason && !toldUnsaved_) {
                    toldUnsaved_ = true;
                    editor_->showFileNotice(
                        tr("The session could not be saved (%1); close the window again to quit without it")
                            .arg(QString::fromStdString(*reason))
                            .toStdString());
                    event->ignore();
                    return true;
                }
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindowView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    notePopover_->setAnchor(popoverAnchor());
}

}  // namespace velqora
