// How the player's hands meet the window: the wheel and the touchpad over the controls, a hold
// that moves an open note editor to another key, where mouse clicks leave the focus, and the
// MIDI status line at the narrowest widths. Real widgets and events on the shown main window,
// MIDI through the test JACK server to receivers that record the bytes that arrive.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpontaneKeyEvent>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "editor/EditorTexts.h"
#include "model/NoteNames.h"
#include "support/JackReceiver.h"
#include "support/ManualHoldClock.h"
#include "support/TestJackServer.h"
#include "tst_window_harness.h"
#include "ui/kit/WheelGuard.h"
#include "ui/kit/WindowAppearance.h"

using namespace velqora;
using test::JackReceiver;
using test::Window;

namespace {

// QTest has no wheel for widgets. This hands the event to the window the way the window
// system does, spontaneous and at a point of the window, so the application finds the widget
// under the pointer and offers the event to its parents for as long as nobody accepts it.
// `timestamp` stands for the window system's clock, in milliseconds.
void wheelAt(QWidget* widget, QPoint local, QPoint angle, QPoint pixel, Qt::ScrollPhase phase,
             quint64 timestamp = 0) {
    QWidget* top = widget->window();
    QWheelEvent event(widget->mapTo(top, QPointF(local)), widget->mapToGlobal(QPointF(local)), pixel, angle,
                      Qt::NoButton, Qt::NoModifier, phase, false);
    event.setTimestamp(timestamp);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(top->windowHandle(), &event);
}

// Counts the layout requests that reach the widgets holding `labels`, up to their window: a
// label whose size may have changed asks its parent's layout again, and that request climbs.
class LayoutRequests : public QObject {
  public:
    explicit LayoutRequests(std::initializer_list<QWidget*> labels) {
        for (QWidget* label : labels) {
            for (QWidget* above = label->parentWidget(); above != nullptr; above = above->parentWidget()) {
                above->installEventFilter(this);
            }
        }
    }
    int count = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest) {
            ++count;
        }
        return QObject::eventFilter(watched, event);
    }
};

enum Gesture { Notch, Touchpad };

// One wheel notch, or a two-finger touchpad scroll (pixel deltas in begin/update/end phases),
// over the middle of `widget`; `down` scrolls towards the end of the page.
void scrollOver(QWidget* widget, Gesture gesture, bool down) {
    const QPoint at = widget->rect().center();
    const int sign = down ? -1 : 1;
    if (gesture == Notch) {
        wheelAt(widget, at, {0, sign * 120}, {}, Qt::NoScrollPhase);
        return;
    }
    wheelAt(widget, at, {}, {}, Qt::ScrollBegin);
    for (int step = 0; step < 3; ++step) {
        wheelAt(widget, at, {0, sign * 60}, {0, sign * 30}, Qt::ScrollUpdate);
    }
    wheelAt(widget, at, {}, {}, Qt::ScrollEnd);
}

// Everything a control of the window may store.
struct Settings {
    std::vector<int> values;
    std::string instrument;
    int preset = 0;
    int root = 0;
    int slot = 0;
    int transpose = 0;
    int destination = 0;
    bool operator==(const Settings&) const = default;
};

Settings settingsOf(ContentView& editor) {
    return {editor.values(), editor.selectedInstrument(), editor.selectedPreset(), editor.root(),
            editor.slot(),   editor.transpose(),          editor.midi().selected()};
}

QWidget* controlNamed(Window& window, const QString& name) {
    if (name.startsWith(QStringLiteral("slider "))) {
        return window.view->findChild<QSlider*>(QStringLiteral("tuningSlider") + name.mid(7));
    }
    if (name == QStringLiteral("note editor")) {
        return window.inEditor<QSlider>("noteEditorSlider");
    }
    if (name == QStringLiteral("User Scale")) {
        return window.view->findChild<QToolButton*>(QStringLiteral("userScaleMenu"));
    }
    for (auto* combo : window.view->findChildren<QComboBox*>()) {
        if (combo->accessibleName() == name) {
            return combo;
        }
    }
    return nullptr;
}

// A widget by its object name, or else a button by its text.
QWidget* controlIn(QWidget* root, const QString& nameOrText) {
    if (auto* named = root->findChild<QWidget*>(nameOrText)) {
        return named;
    }
    for (auto* button : root->findChildren<QAbstractButton*>()) {
        if (button->text() == nameOrText) {
            return button;
        }
    }
    return nullptr;
}

// Gives `control` keyboard focus with a real Tab: from it to the next control and back.
void tabTo(QWidget* control) {
    control->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(control, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != control);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), control);
}

}  // namespace

class WindowInputTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        test::useTestJackServer();
        applyWindowAppearance();
    }

    // Scrolling the page over a slider, a picker or the user-scale menu leaves them alone:
    // nothing stored, nothing sent, and the page moves as if the control were not there.
    // Once the user has chosen the control (Tab or a click on it), the wheel sets it.
    void wheelSetsOnlyAChosenControl_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("gesture");
        QTest::addColumn<QString>("focus");  // none, program, tab, click
        QStringList controls;
        for (int note = 0; note < 12; ++note) {
            controls << QStringLiteral("slider %1").arg(note);
        }
        controls << "note editor"
                 << "Instrument"
                 << "Preset"
                 << "Root"
                 << "User Scale"
                 << "MIDI OUT"
                 << "Transpose";
        for (const QString& control : controls) {
            QTest::addRow("%s, notch", qPrintable(control)) << control << int(Notch) << "none";
            QTest::addRow("%s, touchpad, focus set by the program", qPrintable(control))
                << control << int(Touchpad) << "program";
        }
        for (const char* control :
             {"slider 2", "note editor", "Instrument", "Preset", "Root", "MIDI OUT", "Transpose"}) {
            QTest::addRow("%s, notch, chosen by Tab", control)
                << QString::fromLatin1(control) << int(Notch) << "tab";
        }
        QTest::newRow("slider 9, touchpad, chosen by Tab") << "slider 9" << int(Touchpad) << "tab";
        QTest::newRow("slider 5, notch, chosen by a click") << "slider 5" << int(Notch) << "click";
        QTest::newRow("note editor, touchpad, chosen by a click")
            << "note editor" << int(Touchpad) << "click";
    }
    void wheelSetsOnlyAChosenControl() {
        QFETCH(QString, control);
        QFETCH(int, gesture);
        QFETCH(QString, focus);

        // Three destinations, the middle one selected, so the MIDI OUT picker could move
        // either way; every other picker also sits where the wheel could move it. They stay
        // for every row: the server is spared a stream of clients coming and going.
        if (destinations_.empty()) {
            for (const char* name : {"velqora-wheel-a", "velqora-wheel-b", "velqora-wheel-c"}) {
                destinations_.push_back(std::make_unique<JackReceiver>(name));
            }
        }
        for (const auto& destination : destinations_) {
            QVERIFY(destination->isOpen());
        }
        JackReceiver& selected = *destinations_[1];
        Window window;
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        window.view->activateWindow();
        ContentView& editor = window.editor();
        QVERIFY(window.selectReceiver(selected));
        QVERIFY(editor.midi().selected() > 0 &&
                editor.midi().selected() + 1 < int(editor.midi().names().size()));
        QVERIFY(editor.presets().size() >= 3);
        editor.setSelectedPreset(1);
        editor.setRoot(5);
        editor.setSlot(5);
        editor.setShowAdvanced(true);
        QVERIFY(editor.liveEnabled());
        const bool inEditor = control == QStringLiteral("note editor");
        if (inEditor) {
            editor.onHold(7);
            QVERIFY(window.popover()->isVisible());
        }

        QWidget* target = controlNamed(window, control);
        QVERIFY(target);
        QScrollBar* page = window.view->scrollArea()->verticalScrollBar();
        if (!inEditor) {
            window.view->scrollArea()->ensureWidgetVisible(target, 0, 40);
        }
        QVERIFY2(page->maximum() > 0, "the page does not scroll");
        const bool down = page->value() < page->maximum();

        const bool chosen = focus == QStringLiteral("tab") || focus == QStringLiteral("click");
        if (focus == QStringLiteral("program")) {
            target->setFocus(Qt::OtherFocusReason);
            QVERIFY(target->hasFocus());
        } else if (focus == QStringLiteral("tab")) {
            tabTo(target);
        } else if (focus == QStringLiteral("click")) {
            // On the handle (every value starts at 0, the middle), which moves nothing.
            QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
            QVERIFY(target->hasFocus());
        } else if (!inEditor) {
            QVERIFY(!target->hasFocus());
        }
        window.drain(selected);  // a click's release on the editor's slider sends its value
        window.now += std::chrono::milliseconds(100);  // past the live-send throttle

        const Settings stored = settingsOf(editor);
        const int scrolled = page->value();
        scrollOver(target, Gesture(gesture), down);

        if (chosen) {
            QVERIFY2(!(settingsOf(editor) == stored), "the wheel did not set the chosen control");
            QCOMPARE(page->value(), scrolled);
            if (qobject_cast<QSlider*>(target)) {
                QVERIFY(!selected.waitForMessages(1).empty());
            }
            return;
        }
        QVERIFY2(settingsOf(editor) == stored, "the wheel changed a setting");
        QVERIFY(selected.settle().empty());
        if (inEditor) {
            QCOMPARE(page->value(), scrolled);  // over the editor there is no page to move
        } else if (down) {
            QVERIFY2(page->value() > scrolled, "the page did not scroll");
        } else {
            QVERIFY2(page->value() < scrolled, "the page did not scroll");
        }
    }

    // The wheel scrolls the page to its end, which brings a chosen slider under the pointer:
    // the further notches of that gesture still go to the page, and nothing is sent. Once
    // the wheel has rested, a notch sets the slider if Tab chose it; one chosen by a click
    // stopped being chosen when the pointer left it.
    void aWheelGestureStaysWithThePage_data() {
        QTest::addColumn<bool>("byTab");
        QTest::newRow("chosen by a click") << false;
        QTest::newRow("chosen by Tab") << true;
    }
    void aWheelGestureStaysWithThePage() {
        QFETCH(bool, byTab);
        JackReceiver receiver("velqora-wheel-latch");
        QVERIFY(receiver.isOpen());
        Window window;
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        window.view->activateWindow();
        ContentView& editor = window.editor();
        QVERIFY(window.selectReceiver(receiver));
        editor.setShowAdvanced(true);
        QVERIFY(editor.liveEnabled());
        // The advanced section laid out, so that the page has its final length.
        for (int pass = 0; pass < 3; ++pass) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
        QWidget* top = window.view.get();
        QScrollBar* page = window.view->scrollArea()->verticalScrollBar();
        QVERIFY2(page->maximum() > 0, "the page does not scroll");

        // Where the slider lies in the window once the page has reached its end.
        auto* slider = window.view->findChild<QSlider*>(QStringLiteral("tuningSlider4"));
        QVERIFY(slider);
        page->setValue(page->maximum());
        const QPoint pointer = slider->mapTo(top, slider->rect().center());
        QVERIFY(top->rect().contains(pointer));
        const auto underPointer = [&] { return top->childAt(pointer) == slider; };
        QVERIFY(underPointer());
        // A little above the end, the slider still in view, lower than the pointer.
        page->setValue(page->maximum() - std::min(page->maximum(), 90));
        QVERIFY(slider->visibleRegion().contains(slider->rect().center()));
        if (byTab) {
            tabTo(slider);
        } else {
            // Through the window, as the pointer goes: onto the slider, then a click there.
            const QPoint onSlider = slider->mapTo(top, slider->rect().center());
            QTest::mouseMove(top->windowHandle(), onSlider);
            QTRY_VERIFY_WITH_TIMEOUT(slider->underMouse(), 10000);
            QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, onSlider);
        }
        QVERIFY(slider->hasFocus());
        QTest::mouseMove(top->windowHandle(), pointer);
        QTRY_VERIFY_WITH_TIMEOUT(!slider->underMouse(), 10000);
        window.drain(receiver);
        window.now += std::chrono::milliseconds(100);  // past the live-send throttle
        const std::vector<int> tuned = editor.values();

        // Notches a tenth of a second apart, towards the end and three more once there.
        quint64 clock = 1000;
        const auto notch = [&] {
            clock += 100;
            wheelAt(top, pointer, {0, -120}, {}, Qt::NoScrollPhase, clock);
            window.now += std::chrono::milliseconds(100);
        };
        for (int notches = 0; page->value() < page->maximum() && notches < 50; ++notches) {
            notch();
        }
        QCOMPARE(page->value(), page->maximum());
        QVERIFY(underPointer());
        for (int more = 0; more < 3; ++more) {
            notch();
        }
        QVERIFY(editor.values() == tuned);
        QVERIFY(receiver.settle().empty());

        // The wheel rests, then one notch more.
        clock += kit::wheelRestMilliseconds + 100;
        wheelAt(top, pointer, {0, -120}, {}, Qt::NoScrollPhase, clock);
        if (byTab) {
            QVERIFY2(editor.values() != tuned, "the rested wheel did not set the slider Tab chose");
            QVERIFY(!receiver.waitForMessages(1).empty());
        } else {
            QVERIFY2(editor.values() == tuned, "the slider stayed chosen after the pointer left it");
            QVERIFY(receiver.settle().empty());
        }
    }

    // With the note editor open, a hold on a key moves the editor to that key (its value
    // loaded, nothing sent, the key marked as held); a click on a key still only closes it.
    void aHoldMovesTheOpenEditorAClickClosesIt_data() {
        QTest::addColumn<int>("next");
        QTest::newRow("G, then D") << 2;
        QTest::newRow("G, then the black key C sharp") << 1;
        QTest::newRow("G, then G again") << 7;
    }
    void aHoldMovesTheOpenEditorAClickClosesIt() {
        QFETCH(int, next);
        JackReceiver receiver("velqora-hold-moves");
        QVERIFY(receiver.isOpen());
        Window window;
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        ContentView& editor = window.editor();
        QVERIFY(window.selectReceiver(receiver));
        editor.setLiveEnabled(false);  // tuned without sending
        editor.setTuningSlider(1, 41);
        editor.setTuningSlider(2, -23);
        editor.setTuningSlider(7, 12);
        editor.setLiveEnabled(true);
        LivePianoKeyboard* keys = window.keyboard();
        // The test says how long each press lasts: a click stays a click on a slow machine.
        test::ManualHoldClock* clock = test::ManualHoldClock::installOn(*keys);
        auto* slider = window.inEditor<QSlider>("noteEditorSlider");
        auto* title = window.inEditor<QLabel>("noteEditorTitle");

        QTest::mousePress(keys, Qt::LeftButton, {}, window.keyCentre(7));
        clock->advance(LivePianoKeyboard::holdDelay);
        QTRY_VERIFY_WITH_TIMEOUT(window.popover()->isVisible(), 10000);
        QTest::mouseRelease(keys, Qt::LeftButton, {}, window.keyCentre(7));
        QCOMPARE(title->text(), QStringLiteral("TUNE G"));
        QCOMPARE(slider->value(), 12);

        // A point of the next key that the editor does not cover.
        const QRectF key = keys->keyRect(next);
        QPoint at;
        for (qreal y = key.bottom() - 6; y > key.top(); y -= 8) {
            const QPoint candidate(qRound(key.center().x()), qRound(y));
            if (!window.popover()->geometry().contains(keys->mapTo(window.view.get(), candidate))) {
                at = candidate;
                break;
            }
        }
        QVERIFY2(!at.isNull(), "the editor covers the whole key");

        // The same editor follows the hold while the button is still down.
        editor.setEditCents(0);  // a hold on the same key must reload its value too
        QTest::mousePress(keys, Qt::LeftButton, {}, at);
        clock->advance(LivePianoKeyboard::holdDelay - 1);
        QCOMPARE(editor.editCents(), 0.0);  // not a hold yet
        clock->advance(1);
        QTRY_COMPARE_WITH_TIMEOUT(editor.editCents(), double(editor.values()[next]), 10000);
        QCOMPARE(editor.editingNote(), std::optional<int>(next));
        QVERIFY(window.popover()->isVisible());
        const std::string_view name = noteNames[std::size_t(next)];
        QCOMPARE(title->text(),
                 QStringLiteral("TUNE ") + QString::fromUtf8(name.data(), qsizetype(name.size())));
        QCOMPARE(slider->value(), editor.values()[next]);
        QCOMPARE(keys->focusedNote(), std::optional<int>(next));
        QTest::mouseRelease(keys, Qt::LeftButton, {}, at);
        QVERIFY(window.popover()->isVisible());
        QCOMPARE(editor.editingNote(), std::optional<int>(next));
        QVERIFY(receiver.settle().empty());

        // A click on a key closes the editor and is nothing else: nothing sent, the held key
        // keeps its mark, and no hold comes later from the press.
        QTest::mouseClick(keys, Qt::LeftButton, {}, window.keyCentre(0));
        QVERIFY(!window.popover()->isVisible());
        QVERIFY(!editor.editingNote());
        QCOMPARE(keys->focusedNote(), std::optional<int>(next));
        clock->advance(2 * LivePianoKeyboard::holdDelay);
        QVERIFY(!editor.editingNote());
        QVERIFY(receiver.settle().empty());
        QCOMPARE(editor.values()[next], next == 7 ? 12 : next == 2 ? -23 : 41);

        // The keyboard plays on: a click now sends its key.
        QTest::mouseClick(keys, Qt::LeftButton, {}, window.keyCentre(4));
        const auto arrived = receiver.waitForMessages(1);
        QCOMPARE(arrived.size(), std::size_t(1));
        QCOMPARE(arrived[0], test::expected(4, 0));
    }

    // The actions row's MIDI status line shows its whole text, on a second line if need be,
    // at the narrowest window and at the default width.
    void theStatusLineShowsItsWholeText_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        const QStringList texts = {
            QString::fromStdString(liveMidiUnsupportedText()),
            QString::fromStdString(sendRefusedText()),
            QStringLiteral("Select a MIDI destination first."),
            QStringLiteral("MIDI send failed (-2147483648)"),
            QStringLiteral("MIDI send failed: the MIDI server stopped (-6)"),
            QStringLiteral("C\u266F +12\u00A2 sent \u2022 Scale 03"),
            QStringLiteral("12 notes sent \u2022 MTS"),
            QString::fromStdString(liveMidiOffText()),
            QStringLiteral("Unsupported instrument"),
            QStringLiteral("Invalid scale"),
            QStringLiteral("Ready"),
        };
        for (const int width : {1040, 1090}) {
            for (const QString& text : texts) {
                QTest::addRow("%d, %s", width, qPrintable(text)) << width << text;
            }
        }
    }
    void theStatusLineShowsItsWholeText() {
        QFETCH(int, width);
        QFETCH(QString, text);
        Window window;
        window.view->resize(width, 755);
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        QCOMPARE(window.view->width(), width);
        window.editor().midi().setStatus(text.toStdString());
        auto* status = window.view->findChild<QLabel*>(QStringLiteral("midiStatus"));
        QVERIFY(status);
        QCOMPARE(status->text(), text);
        for (int round = 0; round < 3; ++round) {  // the row, then the column around it
            QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
        window.view->scrollArea()->ensureWidgetVisible(status, 0, 0);

        // Its lines, as wrapped at its width, fit inside it...
        const QRect inside = status->contentsRect();
        const QRect needed = QFontMetrics(status->font())
                                 .boundingRect(QRect(0, 0, inside.width(), 10000),
                                               Qt::TextWordWrap | int(status->alignment()), text);
        QVERIFY2(needed.width() <= inside.width() && needed.height() <= inside.height(),
                 qPrintable(QStringLiteral("needs %1x%2, has %3x%4")
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(inside.width())
                                .arg(inside.height())));
        // ...and nothing covers or cuts it: not the window's edge, nor its neighbours.
        QCOMPARE(status->visibleRegion().boundingRect(), status->rect());
        const QRect onWindow(status->mapTo(window.view.get(), QPoint(0, 0)), status->size());
        QVERIFY(window.view->scrollArea()->viewport()->geometry().contains(
            window.view->scrollArea()->viewport()->mapFrom(window.view.get(), onWindow.topLeft())));
        QVERIFY(onWindow.right() < window.view->width());
        for (const QString& neighbour :
             {QStringLiteral("Apply Transpose"), QStringLiteral("Advanced MIDI")}) {
            QAbstractButton* button = nullptr;
            for (auto* candidate : window.view->findChildren<QAbstractButton*>()) {
                if (candidate->text() == neighbour) {
                    button = candidate;
                }
            }
            QVERIFY(button);
            const QRect buttonOnWindow(button->mapTo(window.view.get(), QPoint(0, 0)), button->size());
            QVERIFY2(!buttonOnWindow.intersects(onWindow), qPrintable(neighbour));
        }
    }

    // A drag changes a value label on every step and a status text on every send. A new text
    // that takes the same room leaves the window's layout alone; one that needs another line
    // still lays the row out again at once, so the whole text shows.
    void aNewTextLaysOutTheWindowOnlyWhenItNeedsOtherRoom() {
        Window window;
        window.view->resize(1040, 755);
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        window.editor().setShowAdvanced(true);
        auto* slider = window.view->findChild<QSlider*>(QStringLiteral("tuningSlider4"));
        auto* value = window.view->findChild<QLabel*>(QStringLiteral("tuningValue4"));
        auto* status = window.view->findChild<QLabel*>(QStringLiteral("midiStatus"));
        QVERIFY(slider && value && status);
        QTRY_VERIFY(slider->isVisible());
        const auto settle = [] {
            for (int round = 0; round < 8; ++round) {
                QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            }
        };
        // The first step marks the preset modified, which changes the state text's room.
        slider->setValue(1);
        settle();

        LayoutRequests requests({value, status});
        slider->setValue(2);
        settle();
        QCOMPARE(value->text(), QStringLiteral("+2"));
        QCOMPARE(requests.count, 0);

        // Two sends of the same width (the digits swap places), then one that needs a second line.
        const QString first = QStringLiteral("C\u266F +12\u00A2 sent \u2022 Scale 03");
        const QString second = QStringLiteral("C\u266F +21\u00A2 sent \u2022 Scale 03");
        const QFontMetrics metrics(status->font());
        QCOMPARE(metrics.boundingRect(second), metrics.boundingRect(first));
        window.editor().midi().setStatus(first.toStdString());
        settle();
        const int oneLine = status->height();
        requests.count = 0;
        window.editor().midi().setStatus(second.toStdString());
        settle();
        QCOMPARE(status->text(), second);
        QCOMPARE(requests.count, 0);

        QString longer = second;
        // Longer than two lines: the row is as tall as two (its SEND FULL TUNING button).
        while (metrics.horizontalAdvance(longer) < status->width() * 5 / 2) {
            longer += QStringLiteral(" \u2022 ") + second;
        }
        window.editor().midi().setStatus(longer.toStdString());
        settle();
        QVERIFY(requests.count > 0);
        const QRect inside = status->contentsRect();
        const QRect needed = metrics.boundingRect(QRect(0, 0, inside.width(), 10000),
                                                  Qt::TextWordWrap | int(status->alignment()), longer);
        QVERIFY2(needed.height() > metrics.lineSpacing() && needed.height() <= inside.height(),
                 qPrintable(QStringLiteral("needs %1 px, has %2").arg(needed.height()).arg(inside.height())));
        QVERIFY(status->height() > oneLine);

        window.editor().midi().setStatus(first.toStdString());
        settle();
        QCOMPARE(status->height(), oneLine);
    }

    // Buttons, cells and headers act on a click without taking the focus (so no ring stays
    // behind); Tab still reaches each of them.
    void aClickLeavesNoFocusTabDoes_data() {
        QTest::addColumn<QString>("control");  // a button's text or a widget's object name
        for (const char* control :
             {"Save Preset", "Save Library", "Apply Transpose", "Load", "RESET SCALE", "Save to Slot",
              "Rename Slot", "Delete Slot", "Refresh", "memoryCell3", "advancedHeader", "liveMidiSwitch",
              "supportButton", "aboutButton", "+25", "Done"}) {
            QTest::newRow(control) << QString::fromUtf8(control);
        }
    }
    void aClickLeavesNoFocusTabDoes() {
        QFETCH(QString, control);
        Window window;
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        window.view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.view.get()));
        ContentView& editor = window.editor();
        editor.setTranspose(2);  // "Apply Transpose" enabled
        editor.saveMemory();     // "Delete Slot" enabled
        const bool inEditor = control == QStringLiteral("+25") || control == QStringLiteral("Done");
        if (inEditor) {
            editor.onHold(7);
        }
        QWidget* target = controlIn(window.view.get(), control);
        QVERIFY(target && target->isVisible() && target->isEnabled());

        tabTo(target);

        // Focus somewhere else (where a click outside an open editor would not close it), then
        // the click.
        QWidget* elsewhere = inEditor ? static_cast<QWidget*>(window.inEditor<QSlider>("noteEditorSlider"))
                                      : window.keyboard();
        elsewhere->setFocus(Qt::OtherFocusReason);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        QVERIFY2(!target->hasFocus(), "the click left the focus on it");
        const bool opened =
            window.view->shownSheet() != nullptr || (inEditor && !window.popover()->isVisible());
        if (!opened) {
            QCOMPARE(QApplication::focusWidget(), elsewhere);
        } else if (window.view->shownSheet()) {
            // The sheet hands the focus back when it closes: not to the button either.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!window.view->shownSheet());
            QVERIFY2(!target->hasFocus(), "the click gave it the focus the sheet handed back");
        }
    }

    // A focus ring shows for focus from the keyboard only, not for focus the program puts on
    // a control (a sheet or the note editor placing it on its first control as it opens).
    // (The support button is left out: its drifting light changes every picture of it.)
    void aRingOnlyForKeyboardFocus_data() {
        QTest::addColumn<QString>("control");
        for (const char* control : {"Save to Slot", "RESET SCALE", "memoryCell3", "liveMidiSwitch",
                                    "advancedHeader", "aboutButton", "noteEditorSlider"}) {
            QTest::newRow(control) << QString::fromUtf8(control);
        }
    }
    void aRingOnlyForKeyboardFocus() {
        QFETCH(QString, control);
        Window window;
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        window.view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.view.get()));
        const bool inEditor = control == QStringLiteral("noteEditorSlider");
        if (inEditor) {
            window.editor().onHold(7);
        }
        QWidget* target = controlIn(window.view.get(), control);
        QVERIFY(target && target->isVisible());
        QWidget* elsewhere =
            inEditor ? static_cast<QWidget*>(window.inEditor<QWidget>("noteEditorDone")) : window.keyboard();
        const auto looks = [target] { return target->grab().toImage(); };

        elsewhere->setFocus(Qt::OtherFocusReason);
        const QImage unfocused = looks();
        target->setFocus(Qt::OtherFocusReason);
        QVERIFY(target->hasFocus());
        QVERIFY2(looks() == unfocused, "a ring for focus the program gave");
        tabTo(target);
        QVERIFY2(looks() != unfocused, "no ring for focus from Tab");
        elsewhere->setFocus(Qt::OtherFocusReason);
        QVERIFY2(looks() == unfocused, "the ring stayed after the focus left");
    }

  private:
    std::vector<std::unique_ptr<JackReceiver>> destinations_;
};

QTEST_MAIN(WindowInputTest)
#include "tst_window_input.moc"
