// The sheets inside the main window: each opens over the window's own content (no window
// of its own), dims and blocks what lies beneath, keeps keyboard focus to itself, answers
// Escape and Return, and is a modal dialog named by its title to assistive technology,
// whose window is a frame named "VELQORA".
// Mouse events go through the window system's path, so they land where a real click would.
#define QTEST_QPA_MOUSE_HANDLING
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "editor/ContentView.h"
#include "support/OfflineMidiService.h"
#include "tst_panels_harness.h"
#include "ui/kit/WindowAppearance.h"
#include "ui/panels/HeaderView.h"
#include "ui/panels/MemoryCell.h"
#include "ui/panels/SupportButton.h"
#include "ui/sheets/SheetCard.h"
#include "ui/sheets/SheetLayer.h"
#include "ui/window/MainWindowView.h"
#include "ui/window/StartupView.h"

using namespace velqora;

namespace {

enum Sheet { Save, About, Donate, Rename, Delete };

EditorEnvironment offlineEnvironment(const QTemporaryDir& data) {
    EditorEnvironment environment = EditorEnvironment::platformDefault();
    environment.dataFolder = data.path().toStdString();
    environment.makeMidiService = &test::makeOfflineMidiService;
    return environment;
}

QSet<QWidget*> topLevels() {
    const QWidgetList list = QApplication::topLevelWidgets();
    return QSet<QWidget*>(list.begin(), list.end());
}

}  // namespace

class WindowSheetsTest : public QObject {
    Q_OBJECT

    QTemporaryDir data;
    std::unique_ptr<MainWindowView> view;

    ContentView& editor() { return view->editor(); }

    // A real click on a control of the window, scrolled into view first.
    void clickControl(QWidget* control) {
        QVERIFY(control != nullptr);
        view->scrollArea()->ensureWidgetVisible(control);
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
    }

    // Opens a sheet the way the user does: with the control that opens it.
    void open(Sheet sheet) {
        switch (sheet) {
            case Save:
                clickControl(test::findByText(view.get(), QStringLiteral("Save Preset")));
                break;
            case About:
                clickControl(view->header()->aboutButton());
                break;
            case Donate:
                clickControl(view->findChild<SupportButton*>(QStringLiteral("supportButton")));
                break;
            case Rename:
                clickControl(test::findByText(view.get(), QStringLiteral("Rename Slot")));
                break;
            case Delete:
                clickControl(test::findByText(view.get(), QStringLiteral("Save to Slot")));
                clickControl(test::findByText(view.get(), QStringLiteral("Delete Slot")));
                break;
        }
    }

    QWidget* focused() const { return QApplication::focusWidget(); }

  private slots:
    void initTestCase() { applyWindowAppearance(); }

    void init() {
        view = std::make_unique<MainWindowView>(offlineEnvironment(data));
        view->resize(1090, 755);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
    }
    void cleanup() { view.reset(); }

    void sheetIsAModalDialogInsideTheWindow_data() {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("width");      // 0 = the content's own
        QTest::addColumn<QString>("field");  // the name field that takes focus, if any
        QTest::newRow("save") << int(Save) << QStringLiteral("Save Custom Preset") << 370
                              << QStringLiteral("presetNameField");
        QTest::newRow("about") << int(About) << QStringLiteral("About VELQORA") << 430 << QString();
        QTest::newRow("support") << int(Donate) << QStringLiteral("Support VELQORA") << 420 << QString();
        QTest::newRow("rename") << int(Rename) << QStringLiteral("Rename Memory 01") << 360
                                << QStringLiteral("memoryNameField");
        QTest::newRow("delete") << int(Delete) << QStringLiteral("Delete selected memory?") << 0 << QString();
    }
    void sheetIsAModalDialogInsideTheWindow() {
        QFETCH(int, sheet);
        QFETCH(QString, title);
        QFETCH(int, width);
        QFETCH(QString, field);
        const QSet<QWidget*> windowsBefore = topLevels();
        open(Sheet(sheet));

        SheetLayer* layer = view->shownSheet();
        QVERIFY(layer != nullptr);
        SheetCard* card = layer->card();
        QVERIFY(card->isVisible());
        // Drawn by the window itself: no window of its own, the whole content dimmed.
        QCOMPARE(card->window(), view.get());
        QCOMPARE(card->content()->window(), view.get());
        QCOMPARE(topLevels(), windowsBefore);
        QCOMPARE(layer->geometry(), view->rect());
        const QRect body = card->bodyRect().translated(card->mapTo(view.get(), QPoint(0, 0)));
        QVERIFY(qAbs(body.center().x() - view->width() / 2) <= 1);
        QCOMPARE(body.top(), SheetLayer::edgeGap);
        QVERIFY(body.bottom() < view->height());
        if (width) {
            QCOMPARE(card->content()->width(), width);
        }
        QWidget* hit = view->childAt(body.center());
        QVERIFY(hit == card || card->isAncestorOf(hit));

        // To assistive technology: a modal dialog named by the sheet's title.
        QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(card);
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->role(), QAccessible::Dialog);
        QCOMPARE(dialog->text(QAccessible::Name), title);
        QVERIFY(dialog->state().modal);

        // Focus: the name field where there is one, some control of the sheet otherwise.
        QVERIFY(focused() != nullptr && card->isAncestorOf(focused()));
        if (!field.isEmpty()) {
            QCOMPARE(focused()->objectName(), field);
        }

        // Tab and Shift+Tab go round the sheet's controls and never leave it.
        QWidget* first = focused();
        QSet<QWidget*> reached{first};
        for (int step = 0; step < 12; ++step) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            QVERIFY(focused() != nullptr && card->isAncestorOf(focused()));
            reached.insert(focused());
        }
        // Every enabled Tab stop of the sheet is reached (a support sheet of a build without
        // payees has Close alone).
        int tabStops = 0;
        for (QWidget* control : card->findChildren<QWidget*>()) {
            tabStops +=
                control->isEnabled() && control->isVisibleTo(card) && (control->focusPolicy() & Qt::TabFocus)
                    ? 1
                    : 0;
        }
        QVERIFY(tabStops >= 1);
        QCOMPARE(reached.size(), qsizetype(std::min(tabStops, 12)));
        for (int step = 0; step < 12; ++step) {
            QTest::keyClick(focused(), Qt::Key_Backtab);
            QVERIFY(focused() != nullptr && card->isAncestorOf(focused()));
        }
        QCOMPARE(focused(), first);

        // Clicks on the dimmed layer reach nothing beneath.
        QToolButton* aboutButton = view->header()->aboutButton();
        auto* liveSwitch = view->findChild<QAbstractButton*>(QStringLiteral("liveMidiSwitch"));
        QVERIFY(liveSwitch != nullptr);
        const bool liveBefore = editor().liveEnabled();
        QSignalSpy aboutClicks(aboutButton, &QAbstractButton::clicked);
        for (QWidget* beneath : {static_cast<QWidget*>(aboutButton), static_cast<QWidget*>(liveSwitch)}) {
            // The page beneath may have scrolled to the control that opened the sheet, past
            // the one clicked here (how far depends on the height of the text): bring it back.
            view->scrollArea()->ensureWidgetVisible(beneath);
            // A point of the control that the card (its shadow included) leaves uncovered:
            // where the rows wrap, the switch may lie partly under the card.
            const QRect covered = card->geometry();
            QPoint at(-1, -1);
            for (int x = beneath->width() / 2; x >= 0 && x < beneath->width() && at.x() < 0;) {
                for (const int probe : {x, beneath->width() - 1 - x}) {
                    const QPoint point = beneath->mapTo(view.get(), QPoint(probe, beneath->height() / 2));
                    if (at.x() < 0 && !covered.contains(point) && view->rect().contains(point)) {
                        at = point;
                    }
                }
                --x;
            }
            QVERIFY2(at.x() >= 0,
                     qPrintable(beneath->objectName() + QStringLiteral(" lies wholly under the card")));
            QVERIFY(!body.contains(at));
            QCOMPARE(view->childAt(at), layer);
            QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(view.get(), Qt::LeftButton, Qt::NoModifier, at);
        }
        QCOMPARE(aboutClicks.count(), 0);
        QCOMPARE(editor().liveEnabled(), liveBefore);
        QVERIFY(view->shownSheet() == layer);
        QVERIFY(card->isAncestorOf(focused()));

        // Escape cancels: the flag falls and the sheet goes; the next request opens it again.
        QTest::keyClick(focused(), Qt::Key_Escape);
        QVERIFY(view->shownSheet() == nullptr);
        QVERIFY(!editor().showSave() && !editor().showAbout() && !editor().showDonate() &&
                !editor().showRenameMemory() && !editor().showDeleteMemory());
        if (sheet != Delete) {
            open(Sheet(sheet));
            QVERIFY(view->shownSheet() != nullptr);
        }
    }

    // Return (or the keypad's Enter) presses the focused button; in a name field it presses
    // the sheet's main action, a prefilled name selected so that typing replaces it. The
    // about and support sheets open on Close.
    void returnPressesTheFocusedButtonOrTheMainAction_data() {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QString>("focusOn");  // the control Return is pressed on
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QString>("outcome");  // saved, renamed, deleted, closed
        QTest::newRow("save: Return in the field saves")
            << int(Save) << QStringLiteral("presetNameField") << false << QStringLiteral("saved");
        QTest::newRow("save: Enter in the field saves")
            << int(Save) << QStringLiteral("presetNameField") << true << QStringLiteral("saved");
        QTest::newRow("save: Return on Cancel cancels")
            << int(Save) << QStringLiteral("Cancel") << false << QStringLiteral("closed");
        QTest::newRow("rename: Return in the field renames")
            << int(Rename) << QStringLiteral("memoryNameField") << false << QStringLiteral("renamed");
        QTest::newRow("about: Return on the first focus closes")
            << int(About) << QString() << false << QStringLiteral("closed");
        QTest::newRow("support: Enter on the first focus closes")
            << int(Donate) << QString() << true << QStringLiteral("closed");
        QTest::newRow("delete: Return on Delete deletes")
            << int(Delete) << QStringLiteral("Delete Saved Memory") << false << QStringLiteral("deleted");
        QTest::newRow("delete: Return on Cancel cancels")
            << int(Delete) << QStringLiteral("Cancel") << false << QStringLiteral("closed");
    }
    void returnPressesTheFocusedButtonOrTheMainAction() {
        QFETCH(int, sheet);
        QFETCH(QString, focusOn);
        QFETCH(bool, keypad);
        QFETCH(QString, outcome);
        if (sheet == Rename) {
            clickControl(test::findByText(view.get(), QStringLiteral("Save to Slot")));
        }
        if (sheet == Save) {
            editor().setCustomName("Memory 01");
        }
        open(Sheet(sheet));
        SheetLayer* layer = view->shownSheet();
        QVERIFY(layer != nullptr);
        const std::size_t presets = editor().presets().size();
        const auto memories = editor().memorySlots();

        if (focusOn.isEmpty()) {
            auto* first = qobject_cast<QAbstractButton*>(focused());
            QVERIFY(first);
            QCOMPARE(first->text(), QStringLiteral("Close"));
        }
        // Reach the control with Tab, as a keyboard user does.
        for (int step = 0; step < 12 && !focusOn.isEmpty(); ++step) {
            auto* button = qobject_cast<QAbstractButton*>(focused());
            if (focused()->objectName() == focusOn || (button && button->text() == focusOn)) {
                break;
            }
            QTest::keyClick(focused(), Qt::Key_Tab);
        }
        auto* button = qobject_cast<QAbstractButton*>(focused());
        QVERIFY2(
            focusOn.isEmpty() || focused()->objectName() == focusOn || (button && button->text() == focusOn),
            qPrintable(focusOn));
        if (auto* line = qobject_cast<QLineEdit*>(focused())) {
            // Typing replaces the prefilled name.
            QVERIFY(!line->text().isEmpty());
            QTest::keyClicks(line, QStringLiteral("Hijaz"));
            QCOMPARE(line->text(), QStringLiteral("Hijaz"));
        }
        if (keypad) {
            QTest::keyClick(focused(), Qt::Key_Enter, Qt::KeypadModifier);
        } else {
            QTest::keyClick(focused(), Qt::Key_Return);
        }

        QVERIFY(view->shownSheet() == nullptr);
        QCOMPARE(editor().presets().size(), presets + (outcome == QStringLiteral("saved") ? 1 : 0));
        if (outcome == QStringLiteral("saved")) {
            QCOMPARE(editor().presets().back().name, std::string("Hijaz"));
        }
        if (outcome == QStringLiteral("renamed")) {
            QVERIFY(editor().memorySlots()[0].has_value());
            QCOMPARE(editor().memorySlots()[0]->name, std::string("Hijaz"));
        } else if (outcome == QStringLiteral("deleted")) {
            QVERIFY(!editor().memorySlots()[0].has_value());
        } else {
            QVERIFY(editor().memorySlots() == memories);
        }
        QVERIFY(!editor().showDonate());
    }

    // A preset saved by mistake can be renamed and deleted from beside the Preset picker; the
    // deletion asks first, and each change is in the library file at once. Built-in presets
    // offer neither.
    void aSavedPresetCanBeRenamedAndDeleted() {
        auto* actions = view->findChild<QToolButton*>(QStringLiteral("presetActions"));
        QVERIFY(actions);
        const std::size_t builtIn = editor().presets().size();
        editor().setSelectedPreset(0);
        QVERIFY(!actions->isEnabled());
        QVERIFY(actions->toolTip().contains(QStringLiteral("cannot")));

        // Saved through the save sheet, as the user does.
        editor().setCustomName("Mistake");
        open(Save);
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(editor().presets().size(), builtIn + 1);
        QCOMPARE(editor().selectedPreset(), int(builtIn));
        QVERIFY(actions->isEnabled());

        // The menu beside the picker, opened with a click; its entry chosen with a click.
        const auto choose = [&](const char* entry) {
            QAction* action = actions->menu()->findChild<QAction*>(QString::fromLatin1(entry));
            QVERIFY(action);
            QTimer::singleShot(0, actions, [menu = actions->menu(), action] {
                if (QTest::qWaitFor([menu] { return menu->isVisible(); }, 10000)) {
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                }
            });
            clickControl(actions);
            // Offscreen, the menu's window keeps the activation once it has gone; a window
            // manager hands it back to the window.
            view->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(view.get()));
        };
        choose("renamePreset");
        QTRY_VERIFY_WITH_TIMEOUT(view->shownSheet() != nullptr, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QLineEdit*>(focused()) != nullptr, 10000);
        auto* field = qobject_cast<QLineEdit*>(focused());
        QCOMPARE(field->selectedText(), QStringLiteral("Mistake"));
        QTest::keyClicks(field, QStringLiteral("Kept"));
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(view->shownSheet() == nullptr, 10000);
        QCOMPARE(editor().presets().back().name, std::string("Kept"));
        const auto library = [this] {
            QFile file(QString::fromStdString(editor().libraryURL()->string()));
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        QVERIFY(library().contains(QStringLiteral("\"Kept\"")));
        QVERIFY(!library().contains(QStringLiteral("Mistake")));

        // Deleting asks first; Return alone answers Cancel.
        choose("deletePreset");
        QTRY_VERIFY_WITH_TIMEOUT(view->shownSheet() != nullptr, 10000);
        auto* title = view->shownSheet()->findChild<QLabel*>(QStringLiteral("questionTitle"));
        QVERIFY(title && title->text().contains(QStringLiteral("Kept")));
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QPushButton*>(focused()) != nullptr, 10000);
        QCOMPARE(qobject_cast<QPushButton*>(focused())->text(), QStringLiteral("Cancel"));
        QTest::keyClick(focused(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(view->shownSheet() == nullptr, 10000);
        QCOMPARE(editor().presets().size(), builtIn + 1);

        choose("deletePreset");
        QTRY_VERIFY_WITH_TIMEOUT(view->shownSheet() != nullptr, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QPushButton*>(focused()) != nullptr, 10000);
        QTest::keyClick(focused(), Qt::Key_Backtab);
        QCOMPARE(qobject_cast<QPushButton*>(focused())->text(), QStringLiteral("Delete Preset"));
        QTest::keyClick(focused(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(view->shownSheet() == nullptr, 10000);
        QCOMPARE(editor().presets().size(), builtIn);
        QVERIFY(!library().contains(QStringLiteral("\"Kept\"")));
        // The selection moved to the neighbour; the menu follows what that one is.
        QCOMPARE(editor().selectedPreset(), int(builtIn) - 1);
        QCOMPARE(actions->isEnabled(), editor().isCustomPreset(int(builtIn) - 1));
    }

    void aSheetTallerThanTheWindowScrollsInsideIt() {
        view->resize(MainWindowView::minimumContentSize);
        QTRY_COMPARE(view->size(), MainWindowView::minimumContentSize);
        open(About);
        SheetLayer* layer = view->shownSheet();
        QVERIFY(layer != nullptr);
        SheetCard* card = layer->card();
        const QRect body = card->bodyRect().translated(card->mapTo(view.get(), QPoint(0, 0)));
        QVERIFY(body.top() >= 0 && body.bottom() < view->height());
        // The last control is reachable and scrolled into sight when focused.
        QWidget* close = card->findChild<QWidget*>(QStringLiteral("aboutClose"));
        QVERIFY(close != nullptr);
        for (int step = 0; step < 6 && focused() != close; ++step) {
            QTest::keyClick(focused(), Qt::Key_Tab);
        }
        QCOMPARE(focused(), close);
        const QRect shown = QRect(close->mapTo(view.get(), QPoint(0, 0)), close->size());
        QVERIFY2(body.contains(shown), "the focused Close button lies outside the sheet's panel");
        // Growing the window back gives the whole sheet room again.
        view->resize(1090, 900);
        QTRY_COMPARE(view->height(), 900);
        QCOMPARE(card->content()->height(), card->bodyRect().height());
    }

    void aSheetOpenedOverAnotherTakesTheKeyboardUntilItGoes() {
        // The support sheet opens a moment after the about sheet's button, whatever the user
        // opened meanwhile; both sheets then stand, the later one on top.
        editor().setShowSave(true);
        SheetLayer* lower = view->shownSheet();
        QVERIFY(lower != nullptr);
        editor().setShowDonate(true);
        QCOMPARE(editor().showSave(), true);
        SheetLayer* upper = view->shownSheet();
        QVERIFY(upper != nullptr && upper != lower);
        QVERIFY(upper->card()->isAncestorOf(focused()));
        QTest::keyClick(focused(), Qt::Key_Tab);
        QVERIFY(upper->card()->isAncestorOf(focused()));

        QTest::keyClick(focused(), Qt::Key_Escape);
        QVERIFY(!editor().showDonate());
        QVERIFY(editor().showSave());
        QCOMPARE(view->shownSheet(), lower);
        QCOMPARE(focused()->objectName(), QStringLiteral("presetNameField"));
        QTest::keyClick(focused(), Qt::Key_Escape);
        QVERIFY(!editor().showSave());
        QVERIFY(view->shownSheet() == nullptr);
    }

    void windowIsAFrameNamedVelqora() {
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(view.get());
        QVERIFY(frame != nullptr);
        QCOMPARE(frame->role(), QAccessible::Window);
        QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("VELQORA"));

        // A sheet's dialog hangs in the frame's tree.
        editor().setShowSave(true);
        QVERIFY(view->shownSheet() != nullptr);
        QAccessibleInterface* up = QAccessible::queryAccessibleInterface(view->shownSheet()->card());
        while (up && up->role() != QAccessible::Window) {
            up = up->parent();
        }
        QVERIFY(up != nullptr);
        QCOMPARE(up->object(), view.get());

        // The program's own window: the startup view, and the main content in it is no frame.
        StartupOptions options;
        options.splashDuration = std::chrono::milliseconds(0);
        options.environment = [this] { return offlineEnvironment(data); };
        VelqoraStartupView startup(options);
        startup.resize(VelqoraStartupView::defaultWindowSize);
        startup.show();
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&startup);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("VELQORA"));
        QTRY_VERIFY(startup.showMain());
        QVERIFY(QAccessible::queryAccessibleInterface(startup.mainView())->role() != QAccessible::Window);
    }
};

QTEST_MAIN(WindowSheetsTest)
#include "tst_window_sheets.moc"
