// The stage buttons with real widgets and events, MIDI through the test JACK server to a
// receiver that records the bytes that arrive: USER SCALES and its sheet ("Put Here", "Write All
// 16"), ALL NOTES OFF by its shortcut, and COMPARE by its button.
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QtTest>

#include "editor/StageControls.h"
#include "support/JackReceiver.h"
#include "support/TestJackServer.h"
#include "tst_window_harness.h"
#include "ui/kit/WindowAppearance.h"
#include "ui/sheets/SheetLayer.h"

using namespace velqora;
using test::JackReceiver;
using test::Window;

namespace {

template <typename T>
T* named(QWidget* root, const char* name) {
    return root->findChild<T*>(QString::fromLatin1(name));
}

void press(Window& window, QPushButton* button) {
    window.view->scrollArea()->ensureWidgetVisible(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace

class WindowStageTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        test::useTestJackServer();
        applyWindowAppearance();
    }

    void userScalesSheetPutsTheTuningInASlotAndWritesIt() {
        JackReceiver receiver("stage-receiver");
        QVERIFY(receiver.isOpen());
        Window window;
        QVERIFY(window.selectReceiver(receiver));
        auto* button = named<QPushButton>(window.view.get(), "userScalesButton");
        QVERIFY(button != nullptr);
        QCOMPARE(button->text(), QStringLiteral("USER SCALES"));
        press(window, button);
        SheetLayer* sheet = window.view->shownSheet();
        QVERIFY(sheet != nullptr);
        auto* row = named<QLabel>(sheet, "userScaleRow7");
        QVERIFY(row != nullptr);
        QCOMPARE(row->text(), QStringLiteral("Not written from here"));

        // "Put Here" on Scale 07, "Current Tuning".
        auto* put = named<QToolButton>(sheet, "putHere7");
        QVERIFY(put != nullptr);
        put->menu()->popup(put->mapToGlobal(QPoint(0, put->height())));
        QTRY_VERIFY(put->menu()->isVisible());
        QAction* current = put->menu()->actions().first();
        QCOMPARE(current->text(), QStringLiteral("Current Tuning"));
        current->trigger();
        put->menu()->hide();
        QVERIFY(row->text().endsWith(QStringLiteral("to be written")));

        QTest::mouseClick(named<QPushButton>(sheet, "writeAll16"), Qt::LeftButton);
        std::vector<JackReceiver::Message> expected;
        const auto& values = window.editor().values();
        for (int note = 0; note < 12; ++note) {
            const TuningMessage message =
                buildTuningMessage("Kronos 3", 7, note, values[static_cast<std::size_t>(note)]);
            expected.emplace_back(message.bytes, message.bytes + message.size);
        }
        QTRY_COMPARE_WITH_TIMEOUT(receiver.waitForMessages(0, std::chrono::milliseconds(0)).size(),
                                  std::size_t{12}, 10000);
        QCOMPARE(receiver.settle(), expected);
        QTRY_VERIFY(!row->text().endsWith(QStringLiteral("to be written")));
        QVERIFY(row->text().contains(QStringLiteral("+0")));
        QCOMPARE(QString::fromStdString(window.editor().midi().status()), QStringLiteral("Wrote Scale 07"));

        QTest::mouseClick(named<QPushButton>(sheet, "userScalesDone"), Qt::LeftButton);
        QTRY_VERIFY(window.view->shownSheet() == nullptr);
    }

    void allNotesOffByItsShortcutSendsThirtyTwoMessages() {
        JackReceiver receiver("stage-receiver");
        QVERIFY(receiver.isOpen());
        Window window;
        QVERIFY(window.selectReceiver(receiver));
        auto* button = named<QPushButton>(window.view.get(), "allNotesOffButton");
        QVERIFY(button != nullptr);
        QVERIFY(button->toolTip().endsWith(
            QKeySequence(Qt::CTRL | Qt::Key_Period).toString(QKeySequence::NativeText) +
            QStringLiteral(")")));
        window.view->activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(window.view->isActiveWindow(), 10000);
        QTest::keyClick(window.view.get(), Qt::Key_Period, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(receiver.waitForMessages(0, std::chrono::milliseconds(0)).size(),
                                  std::size_t{32}, 10000);
        const auto arrived = receiver.settle();
        QCOMPARE(arrived.size(), std::size_t{32});
        for (int channel = 0; channel < 16; ++channel) {
            const auto status = static_cast<std::uint8_t>(0xB0 | channel);
            QCOMPARE(arrived[static_cast<std::size_t>(2 * channel)], (JackReceiver::Message{status, 123, 0}));
            QCOMPARE(arrived[static_cast<std::size_t>(2 * channel + 1)],
                     (JackReceiver::Message{status, 120, 0}));
        }
    }

    void compareButtonFollowsTheToggleAndEditingLeavesIt() {
        Window window;
        ContentView& editor = window.editor();
        editor.loadPreset(0);
        editor.setTuningSlider(4, -30);
        auto* compare = named<QPushButton>(window.view.get(), "compareButton");
        QVERIFY(compare != nullptr);
        QVERIFY(compare->isCheckable());
        press(window, compare);
        QVERIFY(compare->isChecked());
        QCOMPARE(editor.values()[4], editor.presets()[0].cents[4]);
        // An edit while comparing: the edited tuning comes back first, then takes the edit.
        editor.setTuningSlider(7, 12);
        QVERIFY(!compare->isChecked());
        QCOMPARE(editor.values()[4], -30);
        QCOMPARE(editor.values()[7], 12);
    }
};

QTEST_MAIN(WindowStageTest)
#include "tst_window_stage.moc"
