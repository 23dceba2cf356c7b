// The main window end to end: real widgets, real mouse events, and MIDI through a real
// JACK server to a receiver that records the bytes that arrive.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <vector>

#include "editor/ContentView.h"
#include "midi/MidiService.h"
#include "midi/TuningMessage.h"
#include "support/JackReceiver.h"
#include "support/ManualHoldClock.h"
#include "support/TestJackServer.h"
#include "tst_window_harness.h"
#include "ui/keyboard/LivePianoKeyboard.h"
#include "ui/kit/Popover.h"
#include "ui/kit/WindowAppearance.h"
#include "ui/panels/HeaderMidiPill.h"
#include "ui/panels/HeaderView.h"
#include "ui/sheets/SheetCard.h"
#include "ui/sheets/SheetLayer.h"
#include "ui/window/MainWindowView.h"

using namespace velqora;
using Message = test::JackReceiver::Message;
using test::expected;
using test::Window;

namespace {

// Everything painted inside `window`, in its coordinates.
struct PaintRecorder : QObject {
    // Not owned. It has to outlive the recorder, because the filter dereferences it for paint
    // events on any widget in the application.
    QWidget* window;
    // Grows with each paint and is not reset between changes, so a test that wants to judge one
    // change makes a new recorder just before it.
    QRegion region;
    // A filter on the application object sees events before their receivers do, whichever widget
    // they are for. That spares the recorder a filter on each child, including children created
    // later. Paints delivered before construction are not counted.
    explicit PaintRecorder(QWidget* w) : window(w) { qApp->installEventFilter(this); }
    ~PaintRecorder() override { qApp->removeEventFilter(this); }
    // The type check comes first because the cast to QPaintEvent below is only valid for a paint.
    // The window is compared separately since isAncestorOf() is false for the widget itself.
    // Returning false lets the event go on to its widget, so the painting being recorded still
    // happens.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && (widget == window || window->isAncestorOf(widget))) {
            // A paint event gives its region in the painted widget's own coordinates. With a child
            // at (50, 20), a repaint of its rectangle (0, 0, 10, 10) is therefore added as (50,
            // 20, 10, 10), which can be compared with geometry anywhere in the window.
            region +=
                static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(window, QPoint(0, 0)));
        }
        return false;
    }
};

// Delivers every repaint already asked for (updates are posted events), so a recorder then
// holds all that a change repainted, without waiting for any length of time.
void deliverPending() {
    // Handling a posted event can post another one. The first call empties the queue as it stands;
    // processEvents() then takes events that have come in since, from the window system as well.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The width of a shown sheet's content: the width the sheet's column was given.
int sheetWidth(const SheetLayer* sheet) { return sheet->card()->content()->width(); }

// Renders the pill afresh on each call and reads one pixel, 18 from the left and halfway down,
// where the dot is drawn. The image is addressed in device pixels, so the point belongs to a pixel
// ratio of 1.
QColor pillDot(HeaderMidiPill* pill) { return pill->grab().toImage().pixelColor(14 + 4, pill->height() / 2); }

}  // namespace

// Each test builds its own Window, so values, flags and focus do not carry over from one to the
// next; the JACK server and the application's appearance are what they share. Qt Test runs
// initTestCase() once before the others and calls a slot named with _data to fill the rows of the
// test it is named after.
class WindowMainTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // Has to come before the first Window or JackReceiver is made, since those are what
        // connect to a server.
        test::useTestJackServer();
        applyWindowAppearance();
    }

    // At the narrowest window the first row of the studio controls still fits, with the
    // longest instrument name shown whole.
    void studioControlsFitTheNarrowestWindowWithTheLongestInstrument() {
        Window window;
        window.view->resize(1040, 755);
        window.editor().setSelectedInstrument("MIDI Tuning Standard");
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        // Qt does not let resize() go below a widget's minimum size. If the contents came to need
        // more than 1040 pixels, the width would come out larger and this line would fail before
        // the finer checks below.
        QCOMPARE(window.view->width(), 1040);
        QComboBox* instrument = nullptr;
        for (auto* combo : window.view->findChildren<QComboBox*>()) {
            if (combo->accessibleName() == QStringLiteral("Instrument")) {
                instrument = combo;
            }
        }
        QVERIFY(instrument != nullptr);
        QCOMPARE(instrument->currentText(), QStringLiteral("MIDI Tuning Standard"));
        QStyleOptionComboBox option;
        option.initFrom(instrument);
        // The style works out the edit field from the option's rectangle, leaving out the frame
        // and the arrow. That is the room the text really has, which is less than the width of the
        // combo box.
        const QRect field = instrument->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                                QStyle::SC_ComboBoxEditField, instrument);
        QVERIFY(instrument->fontMetrics().horizontalAdvance(instrument->currentText()) <= field.width());
        QAbstractButton* reset = nullptr;
        for (auto* button : window.view->findChildren<QAbstractButton*>()) {
            if (button->text() == QStringLiteral("RESET SCALE")) {
                reset = button;
            }
        }
        QVERIFY(reset != nullptr);
        const QRect shown = window.view->scrollArea()->viewport()->rect();
        // Mapped into the viewport, because the button sits in scrolled content and its own
        // position is relative to its parent. QRect::right() is left + width - 1: in a viewport
        // 1000 wide the limit is 999, so a button 100 wide must start at 899 or less to pass the
        // strict comparison.
        const QRect resetArea(reset->mapTo(window.view->scrollArea()->viewport(), QPoint(0, 0)),
                              reset->size());
        QVERIFY2(
            resetArea.right() < shown.right(),
            qPrintable(
                QStringLiteral("RESET SCALE ends at %1 of %2").arg(resetArea.right()).arg(shown.right())));
    }

    void midiPillFollowsTheDestinationList() {
        Window window;
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        HeaderMidiPill* pill = window.view->header()->midiPill();
        QCOMPARE(pill->text(), QStringLiteral("SELECT MIDI OUT"));
        QCOMPARE(pill->accessibleName(), QStringLiteral("SELECT MIDI OUT"));
        // The colours are tested as wide bands rather than exact values, so a change of shade
        // passes while a swap of orange and green does not: orange needs much red and little blue,
        // green much green and little red.
        QVERIFY(pillDot(pill).red() > 200 && pillDot(pill).blue() < 80);  // orange

        test::JackReceiver receiver("velqora-window-pill");
        QVERIFY(receiver.isOpen());
        // The text is compared directly after this call, with no event loop in between, so the
        // refresh has to update the list and the pill before it returns.
        window.editor().midi().refresh();
        QCOMPARE(pill->text(), QStringLiteral("MIDI READY"));
        QVERIFY(pillDot(pill).green() > 150 && pillDot(pill).red() < 120);  // green

        // Closed before the second refresh, so that the refresh finds the destination gone and the
        // pill has to fall back to its first text.
        receiver.close();
        window.editor().midi().refresh();
        QCOMPARE(pill->text(), QStringLiteral("SELECT MIDI OUT"));
    }

    void keyboardAndNoteEditorPlayTheInstrument() {
        test::JackReceiver receiver("velqora-window-e2e");
        QVERIFY(receiver.isOpen());
        Window window;
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        QVERIFY(window.selectReceiver(receiver));
        LivePianoKeyboard* keyboard = window.keyboard();
        QVERIFY(keyboard);
        // The test says how long each press lasts: a click stays a click on a slow machine.
        test::ManualHoldClock* clock = test::ManualHoldClock::installOn(*keyboard);

        // A click on E sends note 4 with its cents.
        QTest::mouseClick(keyboard, Qt::LeftButton, {}, window.keyCentre(4));
        auto arrived = receiver.waitForMessages(1);
        QCOMPARE(arrived.size(), std::size_t(1));
        QCOMPARE(arrived[0], expected(4, window.editor().values()[4]));
        window.drain(receiver);

        // A hold on G opens the editor for G while the button is still down; nothing is sent.
        QTest::mousePress(keyboard, Qt::LeftButton, {}, window.keyCentre(7));
        // The button must still be down here. Releasing before the clock has moved by holdDelay
        // would make the press a click, which sends the note instead of opening the editor.
        clock->advance(LivePianoKeyboard::holdDelay);
        QTRY_VERIFY_WITH_TIMEOUT(window.popover()->isVisible(), 10000);
        QCOMPARE(window.inEditor<QLabel>("noteEditorTitle")->text(), QStringLiteral("TUNE G"));
        QCOMPARE(window.inEditor<QLabel>("noteEditorValue")->text(), QStringLiteral("+0\u00A2"));
        QTest::mouseRelease(keyboard, Qt::LeftButton, {}, window.keyCentre(7));
        QVERIFY(receiver.settle().empty());

        // Dragging the slider's handle: throttled sends while it moves, the final value at release.
        auto* slider = window.inEditor<QSlider>("noteEditorSlider");
        QVERIFY(slider && slider->isVisible());
        QCOMPARE(slider->value(), 0);
        QCOMPARE(slider->width(), 290);
        // At value 0 the handle is expected in the middle of the track, 145 pixels along the 290
        // checked above. A press elsewhere would not pick up the handle.
        QPoint handle(slider->width() / 2, slider->height() / 2);
        QTest::mousePress(slider, Qt::LeftButton, {}, handle);
        const int moves = 24;
        for (int i = 0; i < moves; ++i) {
            // The test sets the time between moves itself, so the number of throttled sends does
            // not depend on the machine's speed. The 24 moves cover 360 ms and 72 pixels to the
            // right.
            window.now += std::chrono::milliseconds(15);
            handle.rx() += 3;
            QTest::mouseMove(slider, handle);
        }
        // Everything the drag sent so far, arrived.
        const auto duringDrag =
            receiver.waitForMessages(std::size_t(window.editor().midi().messagesSent() - window.drained))
                .size();
        window.now += std::chrono::milliseconds(15);
        QTest::mouseRelease(slider, Qt::LeftButton, {}, handle);
        arrived = receiver.waitForMessages(duringDrag + 1);

        const int final = window.editor().values()[7];
        QVERIFY2(final > 20, qPrintable(QString::number(final)));
        QCOMPARE(slider->value(), final);
        QCOMPARE(window.inEditor<QLabel>("noteEditorValue")->text(), QString::asprintf("%+d\u00A2", final));
        // With 24 moves this accepts 2 to 11 messages. Fewer would mean that the note is not heard
        // changing during the drag, more that the moves are hardly being throttled.
        QVERIFY2(duringDrag >= 2 && duringDrag < std::size_t(moves) / 2,
                 qPrintable(QString::number(duringDrag)));
        QCOMPARE(arrived.size(), duringDrag + 1);
        QCOMPARE(arrived.back(), expected(7, final));
        receiver.clear();

        // "Done" sends the value once more and closes the editor.
        QTest::mouseClick(window.inEditor<QPushButton>("noteEditorDone"), Qt::LeftButton);
        QVERIFY(!window.popover()->isVisible());
        QVERIFY(!window.editor().editingNote());
        arrived = receiver.waitForMessages(1);
        QCOMPARE(arrived.size(), std::size_t(1));
        QCOMPARE(arrived[0], expected(7, final));
        receiver.clear();

        // A click outside closes the editor and is nothing else: landing on the C key, it
        // sends nothing.
        window.editor().onHold(7);
        QVERIFY(window.popover()->isVisible());
        // Guards the step that follows: if the popover covered the C key, the click would not be
        // one outside it. Both sides are in the window's coordinates.
        QVERIFY(
            !window.popover()->geometry().contains(keyboard->mapTo(window.view.get(), window.keyCentre(0))));
        QTest::mouseClick(keyboard, Qt::LeftButton, {}, window.keyCentre(0));
        QVERIFY(!window.popover()->isVisible());
        QVERIFY(!window.editor().editingNote());
        // That nothing was sent can only be shown by waiting a while, so this allows 300 ms for a
        // stray message to arrive.
        QVERIFY(receiver.settle(std::chrono::milliseconds(300)).empty());
        QCOMPARE(window.editor().values()[7], final);
    }

    void escapeAndTabStayWithTheNoteEditor() {
        Window window;
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        window.view->activateWindow();
        window.editor().onHold(3);
        QVERIFY(window.popover()->isVisible());
        QCOMPARE(window.inEditor<QLabel>("noteEditorTitle")->text(), QStringLiteral("TUNE D\u266F"));
        // It hangs centred under the header, its arrow on its top edge, and follows a resize.
        const auto isCentredUnderHeader = [&window] {
            // The content's geometry is relative to the popover; adding the popover's position
            // puts it in the window's coordinates, like the header's.
            const QRect body = window.popover()->content()->geometry().translated(window.popover()->pos());
            // Centring may be off by one pixel because halves are rounded. QRect::bottom() is the
            // last row inside, hence the + 1: under a header 60 high, bottom() is 59, the arrow
            // starts at row 60 and the body at 60 + arrowHeight.
            return qAbs(body.center().x() - window.view->width() / 2) <= 1 &&
                   body.top() - Popover::arrowHeight == window.view->header()->geometry().bottom() + 1;
        };
        QVERIFY(isCentredUnderHeader());
        window.view->resize(1400, 800);
        QVERIFY(isCentredUnderHeader());

        // Tab walks through the slider, the five quick buttons and "Done", then wraps.
        auto* slider = window.inEditor<QSlider>("noteEditorSlider");
        QTRY_COMPARE(QApplication::focusWidget(), slider);
        QStringList visited;
        // Seven presses from the slider: six buttons, and one more to show that focus returns to
        // the slider instead of leaving the editor.
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            visited << (button ? button->text() : QStringLiteral("slider"));
        }
        QCOMPARE(visited, QStringList({"-50", "-25", "+0", "+25", "+50", "Done", "slider"}));

        // The keyboard moves the slider too; a quick button sets its value.
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(window.editor().values()[3], 1);
        // Index 3 is the fourth button in the order just walked, "+25". findChildren() follows the
        // order of the child objects, so adding or reordering buttons in the editor changes which
        // one is clicked.
        QTest::mouseClick(window.popover()->findChildren<QPushButton*>().at(3), Qt::LeftButton);
        QCOMPARE(window.editor().values()[3], 25);
        QCOMPARE(slider->value(), 25);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!window.popover()->isVisible());
        QVERIFY(!window.editor().editingNote());
    }

    void aSliderStepRepaintsOnlyWhatChanged() {
        Window window;
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        window.editor().onHold(7);
        auto* slider = window.inEditor<QSlider>("noteEditorSlider");
        QTRY_COMPARE(QApplication::focusWidget(), slider);
        // Animation frames still to come would be recorded as if the key press had caused them.
        // The keyboard has to be at rest and its last frame delivered before the recorder exists.
        QTRY_VERIFY_WITH_TIMEOUT(!window.keyboard()->isAnimating(), 10000);
        deliverPending();  // the focus animation's last frame

        PaintRecorder painted(window.view.get());
        QTest::keyClick(slider, Qt::Key_Right);

        // The value, the slider and the G key repaint; the header, the other keys and the
        // rest of the window do not.
        auto* value = window.inEditor<QLabel>("noteEditorValue");
        const auto onWindow = [&](int note) {
            return window.keyboard()->mapTo(window.view.get(), window.keyCentre(note));
        };
        // The G key may lie behind the popover, where its repaint need not show up in the region,
        // so either case is accepted.
        QTRY_VERIFY_WITH_TIMEOUT(
            painted.region.intersects(QRect(value->mapTo(window.view.get(), QPoint(0, 0)), value->size())) &&
                (painted.region.contains(onWindow(7)) || window.popover()->geometry().contains(onWindow(7))),
            10000);
        deliverPending();  // whatever else the step asked to repaint
        for (const int other : {0, 2, 4, 9, 11}) {
            QVERIFY2(!painted.region.contains(onWindow(other)), "a key repainted");
        }
        QVERIFY(!painted.region.intersects(window.view->header()->geometry()));
        qint64 area = 0;
        // The rectangles of a QRegion do not overlap, so their areas add up without counting a
        // pixel twice, even if it was painted several times.
        for (const QRect& rect : painted.region) {
            area += qint64(rect.width()) * rect.height();
        }
        // An eighth of the window is the limit: in one of 1040 by 755 that is 98,150 of 785,200
        // pixels.
        QVERIFY2(area < qint64(window.view->width()) * window.view->height() / 8,
                 "much of the window repainted");
    }

    void liveMidiSwitchAndAboutButtonSetTheirFlags() {
        Window window;
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        auto* live = window.view->findChild<QAbstractButton*>(QStringLiteral("liveMidiSwitch"));
        QVERIFY(live);
        QCOMPARE(live->accessibleName(), QStringLiteral("LIVE MIDI"));
        QCOMPARE(live->isChecked(), window.editor().liveEnabled());
        QTest::mouseClick(live, Qt::LeftButton);
        QVERIFY(!window.editor().liveEnabled());
        live->setFocus();
        QTest::keyClick(live, Qt::Key_Space);
        QVERIFY(window.editor().liveEnabled());
        // The other direction: changed in the editor, the flag has to reach the switch as well,
        // not just follow it.
        window.editor().setLiveEnabled(false);
        QVERIFY(!live->isChecked());

        QToolButton* about = window.view->header()->aboutButton();
        QCOMPARE(about->accessibleName(), QStringLiteral("About VELQORA"));
        for (int round = 0; round < 2; ++round) {  // after Escape, the next click opens it again
            QTest::mouseClick(about, Qt::LeftButton);
            QVERIFY(window.editor().showAbout());
            SheetLayer* sheet = window.view->shownSheet();
            QVERIFY(sheet);
            QCOMPARE(sheet->geometry(), window.view->rect());  // the whole window is covered
            QCOMPARE(sheetWidth(sheet), 430);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(!window.editor().showAbout());
            // The flag clears at once but the sheet may take a moment to go. Without the wait, the
            // second round could find the old sheet and pass without a new one having opened.
            QTRY_VERIFY(!window.view->shownSheet());
        }
    }

    void tabReachesEveryControlAndEachHasAName() {
        Window window;
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        window.view->activateWindow();
        window.view->header()->aboutButton()->setFocus(Qt::TabFocusReason);
        QWidget* first = QApplication::focusWidget();
        QVERIFY(first);
        QSet<QWidget*> reached;
        QStringList unnamed;
        // Focus is on the first control at step 0 too, so the return only counts after a step. The
        // limit of 200 ends the loop if Tab gets caught in a ring that leaves the first control
        // out; the comparison after the loop then fails.
        for (int step = 0; step < 200 && !(step > 0 && QApplication::focusWidget() == first); ++step) {
            QWidget* focused = QApplication::focusWidget();
            reached.insert(focused);
            const auto* button = qobject_cast<QAbstractButton*>(focused);
            // A button with text needs no accessible name of its own, because Qt offers the text
            // to assistive tools. An icon button or a slider has to be given one.
            if (focused->accessibleName().isEmpty() && !(button && !button->text().isEmpty())) {
                unnamed << focused->metaObject()->className() + QStringLiteral(" ") + focused->objectName();
            }
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), first);  // the chain comes round
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        QVERIFY(reached.contains(window.view->header()->aboutButton()));
        QVERIFY(reached.contains(window.view->findChild<QWidget*>(QStringLiteral("liveMidiSwitch"))));
        QVERIFY(reached.contains(window.keyboard()));
    }

    void everySheetFollowsItsFlag_data() {
        // An index into both arrays of the test below. A new sheet needs a row here and an entry
        // at the same place in each array.
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("width");  // 0 = the content's own
        QTest::newRow("save") << 0 << 370;
        QTest::newRow("about") << 1 << 430;
        QTest::newRow("donate") << 2 << 420;
        QTest::newRow("rename memory") << 3 << 360;
        QTest::newRow("delete memory") << 4 << 0;
    }
    void everySheetFollowsItsFlag() {
        QFETCH(int, sheet);
        QFETCH(int, width);
        Window window;
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        ContentView& editor = window.editor();
        const std::function<void(bool)> set[] = {
            [&](bool on) { editor.setShowSave(on); }, [&](bool on) { editor.setShowAbout(on); },
            [&](bool on) { editor.setShowDonate(on); }, [&](bool on) { editor.setShowRenameMemory(on); },
            [&](bool on) { editor.setShowDeleteMemory(on); }};
        const std::function<bool()> get[] = {
            [&] { return editor.showSave(); }, [&] { return editor.showAbout(); },
            [&] { return editor.showDonate(); }, [&] { return editor.showRenameMemory(); },
            [&] { return editor.showDeleteMemory(); }};

        set[sheet](true);
        SheetLayer* shown = window.view->shownSheet();
        QVERIFY(shown);
        QCOMPARE(shown->geometry(), window.view->rect());
        if (width) {
            QCOMPARE(sheetWidth(shown), width);
        }
        // Cleared from the program's side, the sheet goes away.
        set[sheet](false);
        // Waits until the layer is gone, so that the sheet found after the next opening is a new
        // one.
        QTRY_VERIFY(!window.view->shownSheet());
        // Escape closes it and clears the flag.
        set[sheet](true);
        QVERIFY(window.view->shownSheet());
        // Sent to whatever has the focus rather than to the sheet, so it also shows that opening
        // the sheet brought the focus to where Escape closes it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!get[sheet]());
        QTRY_VERIFY(!window.view->shownSheet());
    }
};

QTEST_MAIN(WindowMainTest)
#include "tst_window_main.moc"
