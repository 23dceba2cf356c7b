// Undo and redo through the window: a slider dragged with the mouse, the buttons and their
// tooltips, the keys, a text field that keeps its own undo, and what Live MIDI sends.
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QUndoStack>
#include <QtTest>

#include "support/SliderHandle.h"
#include "support/TestJackServer.h"
#include "tst_window_harness.h"

using namespace velqora;
using namespace velqora::test;
using namespace std::chrono_literals;

namespace {

QPushButton* named(QWidget* root, const char* name) {
    return root->findChild<QPushButton*>(QString::fromLatin1(name));
}

}  // namespace

class WindowHistoryTest : public QObject {
    Q_OBJECT
  private slots:
    // The checkout's test server, not whichever server JACK_DEFAULT_SERVER happens to name.
    void initTestCase() { test::useTestJackServer(); }

    void aDragIsOneStepThatTheButtonsAndKeysUndoAndRedo() {
        JackReceiver receiver("history-window");
        QVERIFY2(receiver.isOpen(), "no JACK test server");
        Window window;
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        QVERIFY(window.selectReceiver(receiver));
        QPushButton* undo = named(window.view.get(), "undoStep");
        QPushButton* redo = named(window.view.get(), "redoStep");
        QVERIFY(undo && redo);
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());

        auto* slider = window.view->findChild<QSlider*>(QStringLiteral("tuningSlider3"));
        QVERIFY(slider);
        slider->window()->activateWindow();
        const QPoint start = sliderHandleCentre(slider);
        const QPoint step = slider->orientation() == Qt::Horizontal ? QPoint(6, 0) : QPoint(0, -6);
        QTest::mousePress(slider, Qt::LeftButton, {}, start);
        for (int i = 1; i <= 5; ++i) {
            window.now += 100ms;
            QTest::mouseMove(slider, start + i * step);
        }
        QTest::mouseRelease(slider, Qt::LeftButton, {}, start + 5 * step);
        const int dragged = window.editor().values()[3];
        QVERIFY(dragged != 0);
        QCOMPARE(window.editor().history().count(), 1);
        QVERIFY(undo->isEnabled());
        QCOMPARE(undo->toolTip(), QStringLiteral("Undo Edit D\u266F"));
        // The last value of the drag goes out once the live interval is over.
        window.now += 100ms;
        QTRY_VERIFY_WITH_TIMEOUT(receiver.settle().back() == expected(3, dragged), 10000);
        const std::size_t afterDrag = receiver.settle().size();

        // The button undoes it and Live MIDI sends the restored note.
        window.now += 100ms;
        QTest::mouseClick(undo, Qt::LeftButton);
        QCOMPARE(window.editor().values()[3], 0);
        QCOMPARE(slider->value(), 0);
        QCOMPARE(receiver.waitForMessages(afterDrag + 1).back(), expected(3, 0));
        QVERIFY(!undo->isEnabled());
        QCOMPARE(redo->toolTip(), QStringLiteral("Redo Edit D\u266F"));

        // Ctrl+Y and Ctrl+Shift+Z redo, Ctrl+Z undoes, wherever the focus is outside a text field.
        window.now += 100ms;
        QTest::keyClick(slider, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(window.editor().values()[3], dragged);
        QCOMPARE(receiver.waitForMessages(afterDrag + 2).back(), expected(3, dragged));
        window.now += 100ms;
        QTest::keyClick(window.view.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window.editor().values()[3], 0);
        window.now += 100ms;
        QTest::keyClick(window.view.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(window.editor().values()[3], dragged);
        QCOMPARE(receiver.waitForMessages(afterDrag + 4).size(), afterDrag + 4);

        // A preset load is a step named after the preset; its undo sends nothing.
        window.editor().setSelectedPreset(2);
        QPushButton* load = nullptr;
        for (auto* button : window.view->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("Load")) {
                load = button;
            }
        }
        QVERIFY(load);
        QTest::mouseClick(load, Qt::LeftButton);
        QCOMPARE(undo->toolTip(), QStringLiteral("Undo Load Rast"));
        QTest::mouseClick(undo, Qt::LeftButton);
        QCOMPARE(window.editor().values()[3], dragged);
        QCOMPARE(receiver.settle().size(), afterDrag + 4);
    }

    void aTextFieldKeepsItsOwnUndo() {
        Window window([] { return std::unique_ptr<MidiService>(); });
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        window.editor().loadPreset(2);
        QVERIFY(window.editor().history().canUndo());
        window.editor().setShowSave(true);
        QLineEdit* field = nullptr;
        QTRY_VERIFY((field = window.view->findChild<QLineEdit*>(QStringLiteral("presetNameField"))) !=
                        nullptr &&
                    field->isVisible());
        field->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
        QTest::keyClicks(field, QStringLiteral("Mine"));
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(field->text() != QStringLiteral("Mine"));
        QCOMPARE(window.editor().values(), window.editor().presets()[2].cents);  // the tuning stays
        QVERIFY(window.editor().history().canUndo());
    }
};

QTEST_MAIN(WindowHistoryTest)
#include "tst_window_history.moc"
