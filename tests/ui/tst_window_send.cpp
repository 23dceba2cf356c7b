// Sending the whole tuning from the window, and what the window says about sends: the
// actions row's button and its shortcut, the status after a whole scale, failures in words
// with the header pill showing them. Real widgets and events, MIDI through the test JACK
// server to receivers that record the bytes that arrive.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "editor/EditorTexts.h"
#include "support/JackReceiver.h"
#include "support/OfflineMidiService.h"
#include "support/TestJackServer.h"
#include "tst_window_harness.h"
#include "ui/kit/WindowAppearance.h"
#include "ui/panels/HeaderMidiPill.h"
#include "ui/panels/HeaderView.h"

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

QPushButton* buttonNamed(Window& window, const QString& text) {
    for (auto* button : window.view->findChildren<QPushButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

void press(Window& window, QPushButton* button) {
    window.view->scrollArea()->ensureWidgetVisible(button);
    QTest::mouseClick(button, Qt::LeftButton);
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
        window.drain(receiver);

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

    // The instrument that left: the send fails, the status says so in words with the code,
    // and the header shows the failure until a refresh reads the list again.
    void aFailedSendIsToldInWordsAndInTheHeader() {
        auto receiver = std::make_unique<JackReceiver>("velqora-send-gone");
        QVERIFY(receiver->isOpen());
        Window window;
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        QVERIFY(window.selectReceiver(*receiver));
        HeaderMidiPill* pill = window.view->header()->midiPill();
        QCOMPARE(pill->text(), QStringLiteral("MIDI READY"));

        receiver->close();
        press(window, window.view->findChild<QPushButton*>(QStringLiteral("sendFullTuningButton")));
        QCOMPARE(statusText(window), QStringLiteral("MIDI send failed: the destination is gone (-3)"));
        QCOMPARE(pill->text(), QStringLiteral("MIDI SEND FAILED"));
        QCOMPARE(pill->accessibleName(), QStringLiteral("MIDI SEND FAILED"));
        QVERIFY(pill->toolTip().contains(QStringLiteral("the destination is gone")));

        press(window, buttonNamed(window, QStringLiteral("Refresh")));
        QVERIFY(!pill->showsFailure());
        QVERIFY(pill->text() != QStringLiteral("MIDI SEND FAILED"));
    }

    // A send without a destination asks for one; once a Refresh has found it, or it has been
    // chosen in the picker, the request is gone from the status line.
    void theRequestForADestinationGoesOnceOneIsThere_data() {
        QTest::addColumn<bool>("byPicker");
        QTest::newRow("Refresh") << false;
        QTest::newRow("the MIDI OUT picker") << true;
    }
    void theRequestForADestinationGoesOnceOneIsThere() {
        QFETCH(bool, byPicker);
        Window window;
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        ContentView& editor = window.editor();
        editor.midi().setSelected(-1);  // nothing chosen (or nothing there)
        press(window, window.view->findChild<QPushButton*>(QStringLiteral("sendFullTuningButton")));
        QCOMPARE(statusText(window), QStringLiteral("Select a MIDI destination first."));

        JackReceiver receiver("velqora-send-found");
        QVERIFY(receiver.isOpen());
        press(window, buttonNamed(window, QStringLiteral("Refresh")));
        if (byPicker) {
            auto* picker = window.view->findChild<QComboBox*>(QStringLiteral("midiOutPicker"));
            QVERIFY(picker);
            const int index = picker->findText(QString::fromStdString(receiver.portName()));
            QVERIFY(index >= 0);
            window.view->scrollArea()->ensureWidgetVisible(picker);
            picker->setFocus(Qt::TabFocusReason);
            // The arrow keys step through the list and choose each entry they reach.
            for (int step = 0; step < 20 && picker->currentIndex() != index; ++step) {
                QTest::keyClick(picker, picker->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
            }
            QCOMPARE(picker->currentIndex(), index);
        } else {
            editor.midi().setSelected(0);
            press(window, buttonNamed(window, QStringLiteral("Refresh")));
        }
        QVERIFY(editor.midi().hasValidSelection());
        QVERIFY2(statusText(window) != QStringLiteral("Select a MIDI destination first."),
                 qPrintable(statusText(window)));
    }

    // Nothing to choose from: the MIDI OUT picker says what to do.
    void anEmptyPickerSaysWhatToDo() {
        Window window(&test::makeOfflineMidiService);
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        auto* picker = window.view->findChild<QComboBox*>(QStringLiteral("midiOutPicker"));
        QVERIFY(picker);
        QCOMPARE(picker->count(), 0);
        const QString hint =
            QStringLiteral("No MIDI destinations \u2014 connect the instrument, then Refresh");
        QCOMPARE(picker->placeholderText(), hint);
        QCOMPARE(picker->toolTip(), hint);
    }

    // Where the window lists the instruments it can send to, MTS is among them.
    void theInstrumentListsNameMts() {
        Window window(&test::makeOfflineMidiService);
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        ContentView& editor = window.editor();
        editor.setSelectedInstrument("Kronos");
        press(window, window.view->findChild<QPushButton*>(QStringLiteral("sendFullTuningButton")));
        QTest::mouseClick(window.keyboard(), Qt::LeftButton, {}, window.keyCentre(2));
        QCOMPARE(statusText(window), QString::fromStdString(liveMidiUnsupportedText()));
        QVERIFY(statusText(window).contains(QStringLiteral("MTS")));
        bool noted = false;
        for (auto* label : window.view->findChildren<QLabel*>()) {
            noted = noted || label->text().startsWith(QStringLiteral("Kronos 2, Kronos 3, Nautilus & MTS"));
        }
        QVERIFY(noted);
    }
};

QTEST_MAIN(WindowSendTest)
#include "tst_window_send.moc"
