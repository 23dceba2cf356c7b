// What the panels send, compared byte for byte with what arrives at a JACK MIDI input on the
// private test server: a memory cell, "SEND FULL TUNING" and a tuning-panel slider drag.
#include <QLabel>
#include <QSlider>
#include <QtTest>

#include "midi/TuningMessage.h"
#include "support/JackReceiver.h"
#include "support/SliderHandle.h"
#include "support/TestJackServer.h"
#include "tst_panels_harness.h"
#include "ui/panels/DisclosureGroup.h"
#include "ui/panels/MemoryCell.h"

using namespace velqora;
using namespace velqora::test;
using namespace std::chrono_literals;

namespace {

// Copies just the first `size` bytes of the built message, so comparing it with a received one
// checks the length as well as the content.
JackReceiver::Message expected(const std::string& instrument, int slot, int note, int cents) {
    const TuningMessage message = buildTuningMessage(instrument, slot, note, cents);
    return {message.bytes, message.bytes + message.size};
}

// Builds one message per note, 0 to 11 in ascending order. Comparing the vectors is therefore
// strict about order too: the right twelve messages in another sequence would fail. `cents` must
// hold at least twelve entries, because the index is not checked.
std::vector<JackReceiver::Message> expectedScale(const std::string& instrument, int slot,
                                                 const std::vector<int>& cents) {
    std::vector<JackReceiver::Message> messages;
    messages.reserve(12);
    for (int note = 0; note < 12; ++note) {
        messages.push_back(expected(instrument, slot, note, cents[static_cast<std::size_t>(note)]));
    }
    return messages;
}

}  // namespace

// Each test gets a new clock, editor and panel host from init(), while the receiver and the data
// folder live as long as the test object. Anything an editor writes to that folder is still there
// for the next test, and messages would carry over too if init() did not clear the receiver.
class PanelsMidiTest : public QObject {
    Q_OBJECT

    QTemporaryDir dataDir;
    std::shared_ptr<ManualTime> time;
    std::unique_ptr<JackReceiver> receiver;
    std::unique_ptr<ContentView> editor;
    std::unique_ptr<PanelsHost> host;

    QComboBox* picker(const QString& name) const { return pickerNamed(host.get(), name); }

  private slots:
    void initTestCase() {
        useTestJackServer();
        receiver = std::make_unique<JackReceiver>("velqora-panels-receiver");
        QVERIFY(receiver->isOpen());
    }

    void init() {
        // Made before the editor, whose clock and delayed-task hooks capture this pointer. From
        // here on, time moves for the editor only when a test calls advance().
        time = std::make_shared<ManualTime>();
        editor = makeEditor(dataDir, time, Midi::Jack);
        host = std::make_unique<PanelsHost>(*editor);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));

        // Pick the receiver as the MIDI OUT destination through the panel.
        click(findByText(host.get(), QStringLiteral("Refresh")));
        auto* midiOut = picker(QStringLiteral("MIDI OUT"));
        // The row is looked up by the receiver's port name because its position depends on which
        // destinations are present. The same index is then expected from selected(), so picker
        // rows and MIDI destinations have to stay in step.
        const int index = midiOut->findText(QString::fromStdString(receiver->portName()));
        QVERIFY2(index >= 0,
                 qPrintable(QStringLiteral("receiver not listed among %1 entries").arg(midiOut->count())));
        choose(midiOut, index);
        QCOMPARE(editor->midi().selected(), index);
        QCOMPARE(findByName<QLabel>(host.get(), QStringLiteral("midiOutIcon"))->accessibleName(),
                 QStringLiteral("MIDI destinations available"));
        // Drops whatever arrived while the destination was being picked, so the message counts in
        // the tests start from zero.
        receiver->clear();
    }

    void cleanup() {
        // The panels were built on a reference to the editor, so they have to go first.
        host.reset();
        editor.reset();
    }

    void clickingAFilledMemoryCellSendsTheScale() {
        // Store Rast in slot 03 with Live MIDI off, so nothing goes out yet.
        editor->setLiveEnabled(false);
        choose(picker(QStringLiteral("Preset")), 2);
        click(findByText(host.get(), QStringLiteral("Load")));
        // Cell names count from zero, so memoryCell2 is the slot shown as 03.
        auto* cell = findByName<MemoryCell>(host.get(), QStringLiteral("memoryCell2"));
        click(cell);
        click(findByText(host.get(), QStringLiteral("Save to Slot")));
        // Kept for comparison, because the reset that follows turns all twelve values to 0 and
        // makes the later recall visible.
        const std::vector<int> stored = editor->values();
        click(findByText(host.get(), QStringLiteral("RESET SCALE")));
        QCOMPARE(editor->values(), std::vector<int>(12, 0));
        QVERIFY(receiver->settle().empty());

        editor->setLiveEnabled(true);
        withOpenMenu(findByName<QToolButton>(host.get(), QStringLiteral("userScaleMenu")),
                     [](QMenu* menu) { clickMenuItem(menu, QStringLiteral("07")); });
        // With Live MIDI on, the same click that earlier only selected an empty cell now recalls
        // the stored scale and sends it. The 7 expected below is the user scale picked in the
        // menu, not the memory slot.
        click(cell);
        QCOMPARE(editor->values(), stored);
        QCOMPARE(receiver->waitForMessages(12), expectedScale("Kronos 3", 7, stored));
        // settle() still counts the twelve messages already waited for, so a size of 12 means that
        // no thirteenth followed.
        QCOMPARE(receiver->settle().size(), 12u);
    }

    void sendFullTuningIgnoresLiveMidi() {
        editor->setLiveEnabled(false);
        choose(picker(QStringLiteral("Instrument")), 3);
        // Picker row 6 must be the same preset as presets()[6], which supplies the expected cents
        // below.
        choose(picker(QStringLiteral("Preset")), 6);
        click(findByText(host.get(), QStringLiteral("Load")));
        QVERIFY(receiver->settle().empty());

        withOpenMenu(findByName<QToolButton>(host.get(), QStringLiteral("advancedMidiMenu")),
                     [](QMenu* menu) { clickMenuItem(menu, QStringLiteral("SEND FULL TUNING")); });
        const auto arrived = receiver->waitForMessages(12);
        QCOMPARE(arrived, expectedScale("Nautilus", 0, editor->presets()[6].cents));
        // Messages for this instrument are 16 bytes long, while the slider test expects 14 for
        // "Kronos 2", so the length depends on the instrument.
        QCOMPARE(arrived.front().size(), 16u);
        QCOMPARE(receiver->settle().size(), 12u);
        QCOMPARE(findByName<QLabel>(host.get(), QStringLiteral("midiStatus"))->text(),
                 QString::fromStdString(editor->midi().status()));
    }

    void sliderDragIsThrottledAndEndsOnTheShownValue() {
        choose(picker(QStringLiteral("Instrument")), 1);
        click(findByName<DisclosureHeader>(host.get(), QStringLiteral("advancedHeader")));
        auto* slider = findByName<QSlider>(host.get(), QStringLiteral("tuningSlider2"));
        auto* value = findByName<QLabel>(host.get(), QStringLiteral("tuningValue2"));
        QVERIFY(slider->isVisible());

        // Drag D's handle to the left in twenty quick steps, 10 ms apart.
        const QPoint start = sliderHandleCentre(slider);
        // The press lands on the handle itself, so the following moves drag it; a press on the
        // groove would be handled as a click there instead.
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, start);
        const auto dragTime = 200ms;
        for (int step = 1; step <= 20; ++step) {
            time->advance(10ms);
            QTest::mouseMove(slider, start - QPoint(step * 3, 0));
        }
        // Released where the last step ended (20 * 3 = 60 pixels), so letting go adds no movement
        // of its own.
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, start - QPoint(60, 0));
        const int shown = slider->value();
        // Guards against a drag that hardly moved, which would let the later comparisons pass on a
        // trivial value.
        QVERIFY(shown < -10);
        QCOMPARE(editor->values()[2], shown);
        QCOMPARE(value->text(), QString::asprintf("%+d", shown));

        // Once the interval has passed, the held-back last value goes out.
        time->advance(100ms);
        // A count of 0 with no timeout just reads what has arrived so far. The emptiness test must
        // come first, since back() on an empty list is undefined. Polling is needed because
        // delivery through JACK takes real time, which the manual clock does not control.
        QTRY_VERIFY_WITH_TIMEOUT(
            !receiver->waitForMessages(0, 0ms).empty() &&
                receiver->waitForMessages(0, 0ms).back() == expected("Kronos 2", 0, 2, shown),
            10000);
        const auto arrived = receiver->settle();
        QVERIFY2(arrived.size() >= 2, "a drag sends while it moves");
        // The ceiling for a 45 ms throttle: (200 + 45) / 45 is 5 in whole numbers, plus 1 gives 6
        // messages. Sending on each of the twenty moves would exceed it.
        QVERIFY(static_cast<long>(arrived.size()) <= 1 + (dragTime + 45ms).count() / 45);
        for (const auto& message : arrived) {
            QCOMPARE(message.size(), 14u);
            QCOMPARE(message[9], 2);  // note D
        }
        QCOMPARE(arrived.back(), expected("Kronos 2", 0, 2, shown));

        // Nothing more arrives later.
        time->advance(500ms);
        // Runs any task still waiting on the manual clock; an unchanged count shows that the final
        // value was not sent twice.
        QCOMPARE(receiver->settle().size(), arrived.size());
    }
};

QTEST_MAIN(PanelsMidiTest)
#include "tst_panels_midi.moc"
