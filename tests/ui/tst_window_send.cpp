// Sending the whole tuning from the window, and what the window says about sends: the
// actions row's button and its shortcut, the status after a whole scale, failures in words
// with the header pill showing them. Real widgets and events, MIDI through the test JACK
// server to receivers that record the bytes that arrive.
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>
#include <string>
#include <vector>

#include "support/JackReceiver.h"
#include "support/TestJackServer.h"
#include "tst_window_harness.h"
#include "ui/kit/WindowAppearance.h"

using namespace velqora;
using test::expected;
using test::JackReceiver;
using test::Window;

namespace {

// The twelve messages of a whole scale into `slot`, note by note.
std::vector<JackReceiver::Message> wholeScale(const std::vector<int>& cents, int slot) {
    std::vector<JackReceiver::Message> messages;
    for (int note = 0; note < 12; ++note) {
        const TuningMessage message =
            buildTuningMessage("Kronos 3", slot, note, cents[static_cast<std::size_t>(note)]);
        messages.emplace_back(message.bytes, message.bytes + message.size);
    }
    return messages;
}

QString statusText(Window& window) {
    return window.view->findChild<QLabel*>(QStringLiteral("midiStatus"))->text();
}

}  // namespace

class WindowSendTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        test::useTestJackServer();
        applyWindowAppearance();
    }

    // SEND FULL TUNING is a button of the actions row; a click on it, or Ctrl+Return anywhere
    // in the window, writes all twelve notes into the chosen user scale, and the status says
    // so for the whole scale rather than naming its last note.
    void theSendButtonWritesTheWholeScale_data() {
        QTest::addColumn<bool>("byShortcut");
        QTest::newRow("a click") << false;
        QTest::newRow("Ctrl+Return") << true;
    }
    void theSendButtonWritesTheWholeScale() {
        QFETCH(bool, byShortcut);
        JackReceiver receiver("velqora-send-full");
        QVERIFY(receiver.isOpen());
        Window window;
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        window.view->activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(window.view->isActiveWindow(), 10000);
        ContentView& editor = window.editor();
        QVERIFY(window.selectReceiver(receiver));
        editor.setSelectedInstrument("Kronos 3");
        editor.setLiveEnabled(false);  // tuned without sending
        for (int note = 0; note < 12; ++note) {
            editor.setTuningSlider(note, note * 7 - 40);
        }
        editor.setSlot(15);
        receiver.settle();
        receiver.clear();

        auto* send = window.view->findChild<QPushButton*>(QStringLiteral("sendFullTuningButton"));
        QVERIFY(send);
        QCOMPARE(send->text(), QStringLiteral("SEND FULL TUNING"));
        QVERIFY2(send->toolTip().contains(QStringLiteral("Ctrl+Return")), qPrintable(send->toolTip()));
        if (byShortcut) {
            QTest::keyClick(window.view.get(), Qt::Key_Return, Qt::ControlModifier);
        } else {
            window.view->scrollArea()->ensureWidgetVisible(send);
            QTest::mouseClick(send, Qt::LeftButton);
        }
        const auto arrived = receiver.waitForMessages(12, std::chrono::seconds(10));
        QCOMPARE(arrived, wholeScale(editor.values(), 15));
        QCOMPARE(statusText(window), QStringLiteral("12 notes sent \u2022 Scale 15"));
        QVERIFY(receiver.settle().size() == 12);
    }
};

QTEST_MAIN(WindowSendTest)
#include "tst_window_send.moc"
