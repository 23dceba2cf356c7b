// The keyboard conventions of the window: Return presses the focused button, shortcuts press
// their buttons (and are named in the tooltips), and focus the program moves for a keyboard
// user shows its ring. Real widgets and key events on the shown main window; no MIDI.
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "support/OfflineMidiService.h"
#include "tst_window_harness.h"
#include "ui/kit/PanelKit.h"
#include "ui/kit/WindowAppearance.h"
#include "ui/panels/HeaderView.h"
#include "ui/sheets/SheetCard.h"
#include "ui/sheets/SheetLayer.h"

using namespace velqora;
using test::Window;

namespace {

QWidget* focused() { return QApplication::focusWidget(); }

// Gives `control` keyboard focus with a real Tab: from it to the next control and back.
void tabTo(QWidget* control) {
    control->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(control, Qt::Key_Tab);
    QVERIFY(focused() != control);
    QTest::keyClick(focused(), Qt::Key_Backtab);
    QCOMPARE(focused(), control);
}

QWidget* control(Window& window, const QString& name) {
    if (name == QStringLiteral("aboutButton")) {
        return window.view->header()->aboutButton();
    }
    return window.view->findChild<QWidget*>(name);
}

struct ShownWindow : Window {
    ShownWindow() : Window(&test::makeOfflineMidiService) {}
    bool ready() {
        if (!QTest::qWaitForWindowExposed(view.get())) {
            return false;
        }
        view->activateWindow();
        return QTest::qWaitForWindowActive(view.get());
    }
};

}  // namespace

class WindowKeysTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { applyWindowAppearance(); }

    // Return, and the keypad's Enter, press whichever button has the focus.
    void returnPressesTheFocusedButton_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QString>("flag");
        QTest::newRow("Save Preset") << "savePreset" << false << "save";
        QTest::newRow("the about button, keypad Enter") << "aboutButton" << true << "about";
        QTest::newRow("the ADVANCED header") << "advancedHeader" << false << "advanced";
    }
    void returnPressesTheFocusedButton() {
        QFETCH(QString, name);
        QFETCH(bool, keypad);
        QFETCH(QString, flag);
        ShownWindow window;
        QVERIFY(window.ready());
        QWidget* target = control(window, name);
        QVERIFY(target);
        tabTo(target);
        QTest::keyClick(target, keypad ? Qt::Key_Enter : Qt::Key_Return,
                        keypad ? Qt::KeypadModifier : Qt::NoModifier);
        ContentView& editor = window.editor();
        const bool raised = flag == QStringLiteral("save")    ? editor.showSave()
                            : flag == QStringLiteral("about") ? editor.showAbout()
                                                              : editor.showAdvanced();
        QVERIFY2(raised, qPrintable(flag));
    }

    // Each shortcut presses its button from anywhere in the window, and the button's tooltip
    // names it; Ctrl+Q closes the window.
    void shortcutsPressTheirButtons_data() {
        QTest::addColumn<QString>("name");  // the button; empty for Ctrl+Q
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("shown");  // the text the tooltip ends with
        QTest::newRow("Import") << "importScala" << QKeySequence(Qt::CTRL | Qt::Key_O) << "(Ctrl+O)";
        QTest::newRow("Export") << "exportScala" << QKeySequence(Qt::CTRL | Qt::Key_E) << "(Ctrl+E)";
        QTest::newRow("Save Preset") << "savePreset" << QKeySequence(Qt::CTRL | Qt::Key_S) << "(Ctrl+S)";
        QTest::newRow("SEND FULL TUNING")
            << "sendFullTuningButton" << QKeySequence(Qt::CTRL | Qt::Key_Return) << "(Ctrl+Return)";
        QTest::newRow("About") << "aboutButton" << QKeySequence(Qt::Key_F1) << "(F1)";
        QTest::newRow("Quit") << QString() << QKeySequence(Qt::CTRL | Qt::Key_Q) << QString();
    }
    void shortcutsPressTheirButtons() {
        QFETCH(QString, name);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, shown);
        ShownWindow window;
        QVERIFY(window.ready());
        int pressed = 0;
        if (!name.isEmpty()) {
            auto* button = qobject_cast<QAbstractButton*>(control(window, name));
            QVERIFY(button);
            QVERIFY2(button->toolTip().endsWith(shown), qPrintable(button->toolTip()));
            // Counted, and the dialogs and sheets they open left aside: only the press matters.
            QObject::connect(button, &QAbstractButton::clicked, [&pressed] { ++pressed; });
        }
        // From a control far from the button: the keyboard, which has its own keys.
        LivePianoKeyboard* piano = window.keyboard();
        tabTo(piano);
        QTest::keySequence(piano, keys);
        if (name.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(!window.view->isVisible(), 10000);
            return;
        }
        QCOMPARE(pressed, 1);
        QVERIFY(window.view->isVisible());
        for (auto* dialog : window.view->findChildren<QFileDialog*>()) {
            dialog->reject();
        }
    }

    // Focus the program moves for the user shows its ring when the user is on the keys: the
    // note editor opened from the keyboard, a sheet opened by its shortcut. Opened with the
    // pointer, neither shows one.
    void theRingFollowsTheKeyboard_data() {
        QTest::addColumn<bool>("fromKeys");
        QTest::newRow("from the keys") << true;
        QTest::newRow("with the pointer") << false;
    }
    void theRingFollowsTheKeyboard() {
        QFETCH(bool, fromKeys);
        ShownWindow window;
        QVERIFY(window.ready());
        LivePianoKeyboard* keys = window.keyboard();
        if (fromKeys) {
            tabTo(keys);
            QTest::keyClick(keys, Qt::Key_Return, Qt::ShiftModifier);  // a hold: the note editor
        } else {
            QTest::mousePress(keys, Qt::LeftButton, {}, window.keyCentre(7));
            QTRY_VERIFY_WITH_TIMEOUT(window.popover()->isVisible(), 10000);
            QTest::mouseRelease(keys, Qt::LeftButton, {}, window.keyCentre(7));
        }
        QTRY_VERIFY_WITH_TIMEOUT(window.popover()->isVisible(), 10000);
        auto* slider = window.inEditor<QSlider>("noteEditorSlider");
        QCOMPARE(focused(), slider);
        QCOMPARE(panel::showsFocusRing(slider), fromKeys);
        QTest::keyClick(slider, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!window.popover()->isVisible(), 10000);

        if (fromKeys) {
            QTest::keyClick(focused() ? focused() : window.view.get(), Qt::Key_F1);
        } else {
            QTest::mouseClick(window.view->header()->aboutButton(), Qt::LeftButton);
        }
        SheetLayer* sheet = window.view->shownSheet();
        QVERIFY(sheet);
        auto* close = qobject_cast<QPushButton*>(focused());
        QVERIFY(close && sheet->isAncestorOf(close));
        QCOMPARE(close->text(), QStringLiteral("Close"));
        QCOMPARE(panel::showsFocusRing(close), fromKeys);
    }
};

QTEST_MAIN(WindowKeysTest)
#include "tst_window_keys.moc"
