// A press in the window readies the MIDI output before anything is sent: the JACK client,
// which leaves the server's process cycles while nothing is sent, joins them again and
// connects to the chosen destination, so that the send the press ends in leaves at once.
// The window sends through the test JACK server, with the client's linger made short.
#include <QtTest>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "midi/BoundedMidiService.h"
#include "midi/JackMidiService.h"
#include "midi/JackPatchbay.h"
#include "support/JackReceiver.h"
#include "support/TestJackServer.h"
#include "tst_window_harness.h"
#include "ui/keyboard/LivePianoKeyboard.h"
#include "ui/kit/WindowAppearance.h"

using namespace velqora;
using namespace std::chrono_literals;
using test::expected;
using test::Window;

class WindowSendAheadTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        test::useTestJackServer();
        applyWindowAppearance();
    }

    void aPressReadiesTheOutputWithoutSendingAndTheClickAfterItArrives() {
        test::JackReceiver receiver("velqora-ahead-receiver");
        QVERIFY(receiver.isOpen());
        const test::Patchbay patchbay;
        QVERIFY(patchbay.isOpen());
        Window window(
            [] { return std::make_unique<BoundedMidiService>(std::make_unique<JackMidiService>(150ms)); });
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        QVERIFY(window.selectReceiver(receiver));
        const auto connections = [&] { return patchbay.connectionsOf("VELQORA:MIDI OUT"); };
        const std::vector<std::string> toReceiver = {receiver.portName()};
        QTRY_VERIFY_WITH_TIMEOUT(connections() == toReceiver, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(connections().empty(), 5000);  // out of the process cycles

        // A press on the window itself, where nothing sends.
        QTest::mousePress(window.view.get(), Qt::LeftButton, {}, QPoint(4, 4));
        QTRY_VERIFY_WITH_TIMEOUT(connections() == toReceiver, 5000);
        QTest::mouseRelease(window.view.get(), Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(receiver.settle(100ms).empty());

        LivePianoKeyboard* keyboard = window.keyboard();
        QVERIFY(keyboard);
        QTest::mouseClick(keyboard, Qt::LeftButton, {}, window.keyCentre(4));
        QCOMPARE(receiver.waitForMessages(1),
                 std::vector<test::JackReceiver::Message>{expected(4, window.editor().values()[4])});
        QCOMPARE(receiver.settle().size(), std::size_t(1));
    }
};

QTEST_MAIN(WindowSendAheadTest)
#include "tst_window_send_ahead.moc"
