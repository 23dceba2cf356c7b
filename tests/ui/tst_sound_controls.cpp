// The keyboard card's Sound switch, picker and Play Scale button, and the keys that sound:
// pressed with the mouse and the letter keys, heard through the test JACK server.

#include <QComboBox>
#include <QFile>
#include <QSignalSpy>
#include <QSlider>
#include <algorithm>
#include <cmath>

#include "sound/SoundKeys.h"
#include "sound/SoundPrograms.h"
#include "sound/SoundService.h"
#include "support/JackAudioCapture.h"
#include "support/JackController.h"
#include "support/PitchMeter.h"
#include "support/SliderHandle.h"
#include "support/TestJackServer.h"
#include "support/TestSoundFonts.h"
#include "tst_panels_harness.h"
#include "ui/keyboard/LivePianoKeyboard.h"
#include "ui/kit/ElidedLabel.h"
#include "ui/panels/BuiltInSound.h"
#include "ui/panels/LiveMidiSwitch.h"

using namespace velqora;
using namespace velqora::test;

namespace {

const std::string soundLeft = std::string(soundJackLeftPort);
constexpr float audible = 0.01f;

// Returns an index counted from the start of `sound`, even when `from` is given, and sound.size()
// if nothing is loud. `from` is limited to the size so the iterator stays in range.
std::size_t firstLoud(const std::vector<float>& sound, std::size_t from = 0) {
    const auto start = sound.begin() + static_cast<std::ptrdiff_t>(std::min(from, sound.size()));
    return static_cast<std::size_t>(
        std::find_if(start, sound.end(), [](float s) { return std::abs(s) > audible; }) - sound.begin());
}

// How long the sound stays audible from `onset` on, allowing gaps shorter than 20 ms between peaks.
std::size_t audibleFrames(const std::vector<float>& sound, std::size_t onset, double rate) {
    // At 48000 frames per second this is 960 frames. A waveform passes through zero many times a
    // second, so a few quiet samples alone must not end the count.
    const auto gap = static_cast<std::size_t>(rate * 0.02);
    std::size_t last = onset;
    for (std::size_t i = onset; i < sound.size() && i - last < gap; ++i) {
        if (std::abs(sound[i]) > audible) {
            last = i;
        }
    }
    // Measures to the last loud sample, so the silence that ended the loop isn't counted.
    return last - onset;
}

}  // namespace

class SoundControlsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dataDir;
    std::unique_ptr<JackAudioCapture> capture;
    std::unique_ptr<ContentView> editor;
    std::unique_ptr<QWidget> card;
    bool skipped = false;

    LiveMidiSwitch* soundSwitch() const {
        return card->findChild<LiveMidiSwitch*>(QStringLiteral("soundSwitch"));
    }
    LivePianoKeyboard* keyboard() const {
        return card->findChild<LivePianoKeyboard*>(QStringLiteral("livePianoKeyboard"));
    }
    SoundService& service() const { return builtInSound(*editor).service; }

    // Records what the sound client plays while `play` runs and until `seconds` of sound came.
    std::vector<float> record(const std::function<void()>& play, double seconds) {
        capture->restart();
        // QVERIFY contains a plain return, which a function returning a vector can't have, so the
        // check sits in a lambda of its own.
        [&] {
            // Waits until less than 0.1 s is recorded, which shows that the old recording is gone;
            // otherwise an earlier note could be taken for the new onset.
            QVERIFY(QTest::qWaitFor([&] { return capture->framesRecorded() < capture->sampleRate() * 0.1; }));
        }();
        play();
        const double rate = capture->sampleRate();
        [&] {
            QVERIFY(QTest::qWaitFor(
                [&] {
                    const std::vector<float> heard = capture->recording();
                    // In silence firstLoud() equals the size, so this can't become true before a
                    // sound arrives. After that, `seconds` counts from the onset: 0.5 s at 48000
                    // frames per second means more than 24000 frames beyond it.
                    return heard.size() > firstLoud(heard) + static_cast<std::size_t>(rate * seconds);
                },
                10000));
        }();
        return capture->recording();
    }

    // The pitch of the tone a note settles on, from half a second after its onset: many programs
    // bend their pitch in the attack, and the sound is tuned to the steady tone.
    double pitchAfterOnset(const std::vector<float>& heard, double expectedHz) const {
        const double rate = capture->sampleRate();
        const std::size_t onset = firstLoud(heard);
        if (onset + static_cast<std::size_t>(rate * 0.9) > heard.size()) {
            return 0.0;
        }
        const auto steady = std::span<const float>(heard).subspan(
            onset + static_cast<std::size_t>(rate * 0.5), static_cast<std::size_t>(rate * 0.4));
        return measurePitch(steady, rate, expectedHz);
    }

    void turnOn() {
        QVERIFY(!soundSwitch()->isChecked());
        click(soundSwitch());
        QVERIFY(QTest::qWaitFor([&] { return service().state() == SoundService::State::On; }, 10000));
        // The pitch is what the tests listen to: the program's detune is measured first.
        QVERIFY(QTest::qWaitFor([&] { return service().isInTune(); }, 60000));
        QVERIFY(QTest::qWaitFor([&] { return capture->portExists(soundLeft); }, 10000));
        QVERIFY(capture->connectFrom(soundLeft));
    }

  private slots:
    void initTestCase() {
        // Comes before the capture client is made, so that the client opens on the test server.
        useTestJackServer();
        capture = std::make_unique<JackAudioCapture>("velqora-sound-capture");
        if (!capture->isOpen()) {
            skipped = true;
            // Skipping in initTestCase() skips the whole class, so no test runs without a capture
            // client.
            QSKIP("skipped: the private JACK test server is not running (jackd2)");
        }
    }

    void init() {
        // MIDI through the test server, so that the controller test finds "VELQORA:MIDI IN".
        editor = makeEditor(dataDir, nullptr, Midi::Jack);
        // A tuning whose every pitch class is off equal temperament, some sharp, some flat.
        // F is at the middle of its semitone, where the sound plays F sharp's recording.
        editor->setTuning(TuningState{.values = {0, 14, -31, 45, -12, 50, -50, 22, -3, 33, -18, 9},
                                      .root = 2,
                                      .customName = {},
                                      .selectedPreset = -1});
        card.reset(keyboardCard(*editor, nullptr));
        card->resize(1060, 330);
        card->show();
        QVERIFY(QTest::qWaitForWindowExposed(card.get()));
        QVERIFY(QTest::qWaitFor([&] { return service().state() == SoundService::State::Off; }, 10000));
        // A program with one steady plucked tone, whose pitch can be measured to a cent.
        auto* picker = pickerNamed(card.get(), QStringLiteral("Sound program"));
        QVERIFY(picker);
        choose(picker, soundProgramIndex("Sitar"));
        QCOMPARE(service().programIndex(), soundProgramIndex("Sitar"));
    }

    void cleanup() {
        // The card goes before the editor it works on. Waiting for the port to vanish afterwards
        // matters to the next test, which may check that no port exists.
        card.reset();
        editor.reset();
        // The driver's client leaves with the window.
        QVERIFY(QTest::qWaitFor([&] { return !capture->portExists(soundLeft); }, 10000));
    }

    void theSwitchIsOffAtFirstAndOpensNoOutput() {
        QVERIFY(!soundSwitch()->isChecked());
        QVERIFY(soundSwitch()->isEnabled());
        QVERIFY(!capture->portExists(soundLeft));
        // Neither the port nor the synth may exist before the switch is first turned on.
        QVERIFY(service().synth() == nullptr);
        QVERIFY(!soundSwitch()->toolTip().isEmpty());
        QVERIFY(!findByText(card.get(), QStringLiteral("Play Scale"))->isEnabled());
    }

    void onItNamesTheOutputAndOffItClosesIt() {
        turnOn();
        QVERIFY(soundSwitch()->toolTip().contains(QStringLiteral("JACK")));
        QVERIFY(findByText(card.get(), QStringLiteral("Play Scale"))->isEnabled());
        click(soundSwitch());
        // The state and the port are awaited separately, since the service could report Off while
        // the port is still there.
        QVERIFY(QTest::qWaitFor([&] { return service().state() == SoundService::State::Off; }, 10000));
        QVERIFY(QTest::qWaitFor([&] { return !capture->portExists(soundLeft); }, 10000));
    }

    void aPressedKeySoundsAtItsTunedPitchForThePress() {
        turnOn();
        LivePianoKeyboard* keys = keyboard();
        const QPoint a = keys->keyRect(9).center().toPoint();
        const std::vector<float> heard = record([&] { QTest::mousePress(keys, Qt::LeftButton, {}, a); }, 1.0);
        QTest::mouseRelease(keys, Qt::LeftButton, {}, a);
        const double expected = tunedFrequency(69, 33);
        QVERIFY2(std::abs(centsBetween(pitchAfterOnset(heard, expected), expected)) <= 1.0, "A at +33 ¢");
    }

    void aQuickClickSoundsAtLeastThreeTenthsOfASecond() {
        turnOn();
        LivePianoKeyboard* keys = keyboard();
        const QPoint e = keys->keyRect(4).center().toPoint();
        const double rate = capture->sampleRate();
        // The mouse is released at once, so all but the first moment of sound comes from the
        // minimum length. Recording 0.6 s leaves room to see a full 0.3 s.
        const std::vector<float> heard = record([&] { QTest::mouseClick(keys, Qt::LeftButton, {}, e); }, 0.6);
        const std::size_t onset = firstLoud(heard);
        // At 48000 frames per second the note has to stay audible for 14400 frames.
        QVERIFY(audibleFrames(heard, onset, rate) >= static_cast<std::size_t>(rate * 0.3));
        QVERIFY(QTest::qWaitFor([&] { return !builtInSound(*editor).keys.isSounding(64); }, 10000));
    }

    void letterKeysSoundWhileHeldAndSendNothing() {
        turnOn();
        LivePianoKeyboard* keys = keyboard();
        keys->setFocus(Qt::TabFocusReason);
        QVERIFY(QTest::qWaitFor([&] { return keys->hasFocus(); }));
        const int marked = keys->markedNote();
        const std::uint64_t sentBefore = editor->midi().messagesSent();
        // J is B, K is the C above.
        const std::vector<float> heard = record([&] { QTest::keyPress(keys, Qt::Key_J); }, 1.0);
        QVERIFY(builtInSound(*editor).keys.isSounding(71));
        QTest::keyRelease(keys, Qt::Key_J);
        const double expected = tunedFrequency(71, 9);
        QVERIFY2(std::abs(centsBetween(pitchAfterOnset(heard, expected), expected)) <= 1.0, "B at +9 ¢");
        const std::vector<float> octave = record([&] { QTest::keyPress(keys, Qt::Key_K); }, 1.0);
        QTest::keyRelease(keys, Qt::Key_K);
        const double high = tunedFrequency(72, 0);
        QVERIFY2(std::abs(centsBetween(pitchAfterOnset(octave, high), high)) <= 1.0, "C′");
        QCOMPARE(keys->markedNote(), marked);
        QCOMPARE(editor->midi().messagesSent(), sentBefore);
        QVERIFY(QTest::qWaitFor([&] { return !builtInSound(*editor).keys.isSounding(72); }, 10000));
    }

    void aHeldKeyKeepsSoundingInTheNoteEditorAndFollowsItsSlider() {
        turnOn();
        LivePianoKeyboard* keys = keyboard();
        const QPoint g = keys->keyRect(7).center().toPoint();
        QTest::mousePress(keys, Qt::LeftButton, {}, g);
        QVERIFY(QTest::qWaitFor([&] { return editor->editingNote() == 7; }, 10000));
        QTest::mouseRelease(keys, Qt::LeftButton, {}, g);
        SoundKeys& sounding = builtInSound(*editor).keys;
        QVERIFY(sounding.isSounding(67));
        // The editor's slider moves; the note follows it.
        editor->noteEditorSliderMoved(-40);
        const std::vector<float> later = record([] {}, 1.0);
        const double rate = capture->sampleRate();
        const auto steady =
            std::span<const float>(later).subspan(later.size() - static_cast<std::size_t>(rate * 0.4));
        const double expected = tunedFrequency(67, -40);
        QVERIFY2(std::abs(centsBetween(measurePitch(steady, rate, expected), expected)) <= 1.0, "G at −40 ¢");
        QVERIFY(sounding.isSounding(67));
        editor->noteEditorDone();
        QVERIFY(QTest::qWaitFor([&] { return !sounding.isSounding(67); }, 10000));
    }

    void aControllerOnMidiInSoundsTunedInEveryOctaveAndLightsItsKey() {
        JackController controller;
        turnOn();
        // "MIDI IN" takes connections once the sound listens.
        QVERIFY(QTest::qWaitFor([&] { return controller.connectTo("VELQORA:MIDI IN"); }, 10000));
        QVERIFY(QTest::qWaitFor([&] { return controller.connected(); }, 10000));
        // E two octaves apart, both at −12 ¢, and F4 at +50 ¢.
        for (const auto& [key, cents] : {std::pair<std::uint8_t, int>{52, -12}, {88, -12}, {65, 50}}) {
            const std::vector<float> heard = record([&] { controller.play({{0x90, key, 90}}); }, 1.0);
            controller.play({{0x80, key, 0}});
            QVERIFY(QTest::qWaitFor([&] { return controller.sent(); }));
            const double expected = tunedFrequency(key, cents);
            QVERIFY2(std::abs(centsBetween(pitchAfterOnset(heard, expected), expected)) <= 1.0,
                     qPrintable(QStringLiteral("key %1").arg(key)));
            QVERIFY(QTest::qWaitFor([&] { return keyboard()->focusedNote() == key % 12; }, 10000));
        }
        // Nothing a controller plays is sent on.
        QCOMPARE(editor->midi().messagesSent(), std::uint64_t{0});
    }

    void aTuningSliderDragSoundsItsNoteAndFollowsTheDrag() {
        turnOn();
        editor->setShowAdvanced(true);
        std::unique_ptr<QWidget> panel(advancedSection(*editor, nullptr));
        panel->resize(1060, 600);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
        QList<QSlider*> sliders = panel->findChildren<QSlider*>();
        QCOMPARE(sliders.size(), 12);
        QSlider* d = sliders.at(2);  // the cells are made C … B
        const QPoint handle = sliderHandleCentre(d);
        SoundKeys& sounding = builtInSound(*editor).keys;
        QTest::mousePress(d, Qt::LeftButton, {}, handle);
        QVERIFY(sounding.isSounding(62));
        // Dragged to −20 ¢: the sounding note follows.
        d->setSliderPosition(-20);
        QCOMPARE(editor->values()[2], -20);
        const std::vector<float> later = record([] {}, 1.0);
        const double rate = capture->sampleRate();
        const auto steady =
            std::span<const float>(later).subspan(later.size() - static_cast<std::size_t>(rate * 0.4));
        const double expected = tunedFrequency(62, -20);
        QVERIFY2(std::abs(centsBetween(measurePitch(steady, rate, expected), expected)) <= 1.0, "D at −20 ¢");
        QTest::mouseRelease(d, Qt::LeftButton, {}, handle);
        QVERIFY(QTest::qWaitFor([&] { return !sounding.isSounding(62); }, 10000));
    }

    void theSoundFontPickerOffersTheInstalledOnesAndABrokenChoiceSaysWhyAndKeepsTheSound() {
        auto* fonts = card->findChild<QComboBox*>(QStringLiteral("soundFontPicker"));
        QVERIFY(fonts);
        QVERIFY(fonts->itemText(0).startsWith(QStringLiteral("Default (")));
        QCOMPARE(fonts->itemText(fonts->count() - 1), QStringLiteral("Other…"));
        const QString small = QString::fromUtf8(testSoundFonts.front().path);
        const int smallIndex = fonts->findData(small);
        if (!isInstalled(testSoundFonts.front())) {
            QSKIP(notInstalledLine(testSoundFonts.front()).c_str());
        }
        QVERIFY(smallIndex > 0);
        turnOn();
        auto* status = card->findChild<ElidedLabel*>(QStringLiteral("soundStatus"));
        QVERIFY(status);
        // An empty file: refused with its reason on screen, and the sound plays on.
        const QString empty = dataDir.filePath(QStringLiteral("empty.sf2"));
        QFile(empty).open(QIODevice::WriteOnly);
        service().setSoundFont(empty);
        QVERIFY(QTest::qWaitFor([&] { return status->text().contains(QStringLiteral("empty.sf2")); }, 10000));
        QVERIFY(status->text().contains(QStringLiteral("empty")));
        QCOMPARE(service().state(), SoundService::State::On);
        QCOMPARE(fonts->currentIndex(), 0);
        // An installed one, chosen in the picker: loaded, and the sound comes back on with it.
        choose(fonts, smallIndex);
        QCOMPARE(service().soundFont(), small);
        // "Loading sound…" while it loads, then nothing to say.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return !service().isLoading() && service().state() == SoundService::State::On &&
                       status->text().isEmpty();
            },
            20000));
        QCOMPARE(fonts->currentData().toString(), small);
        QVERIFY(QTest::qWaitFor([&] { return capture->portExists(soundLeft); }, 10000));
    }

    void playScaleSoundsThirteenNotesUpFromTheRoot() {
        turnOn();
        SoundKeys& sounding = builtInSound(*editor).keys;
        // Set up before the click so that the first note isn't missed.
        QSignalSpy notes(&sounding, &SoundKeys::scaleNote);
        click(findByText(card.get(), QStringLiteral("Play Scale")));
        // A note of −1 marks the end of the scale. last() needs a non-empty list, so that is
        // tested first.
        QVERIFY(QTest::qWaitFor([&] { return !notes.isEmpty() && notes.last().at(0).toInt() == -1; }, 10000));
        QList<int> played;
        for (const QList<QVariant>& note : notes) {
            played << note.at(0).toInt();
        }
        QList<int> expected;
        // The root is 2, so the scale starts at 60 + 2 = 62 and ends an octave higher at 74, which
        // makes 13 notes.
        for (int key = 62; key <= 74; ++key) {
            expected << key;
        }
        expected << -1;
        // Comparing whole lists also catches a note that is repeated, left out or out of order.
        QCOMPARE(played, expected);
    }

    // With a maqam loaded: its degrees from the tonic up to the octave and back down.
    void playScaleSoundsTheMaqamUpAndDown() {
        turnOn();
        QVERIFY(editor->loadLibraryTuning("Hijaz (Arabic, quarter tones)"));
        SoundKeys& sounding = builtInSound(*editor).keys;
        QSignalSpy notes(&sounding, &SoundKeys::scaleNote);
        click(findByText(card.get(), QStringLiteral("Play Scale")));
        QVERIFY(QTest::qWaitFor([&] { return !notes.isEmpty() && notes.last().at(0).toInt() == -1; }, 20000));
        QList<int> played;
        for (const QList<QVariant>& note : notes) {
            played << note.at(0).toInt();
        }
        // D E♭ F♯ G A B♭ C, the D above, and down again.
        const QList<int> expected = {62, 63, 66, 67, 69, 70, 72, 74, 72, 70, 69, 67, 66, 63, 62, -1};
        QCOMPARE(played, expected);
    }
};

QTEST_MAIN(SoundControlsTest)
#include "tst_sound_controls.moc"
