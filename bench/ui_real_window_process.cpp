// The window side of velqora_bench_real_window: the main window as the program shows it, in a
// process of its own so that its CPU time and memory are read from /proc like any other
// program's. It takes one command a line on stdin and answers one line on stdout; between
// commands it does nothing but what the window itself does.
#include "ui_real_window_process.h"

#include <unistd.h>

#include <QAbstractSlider>
#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QSlider>
#include <QSocketNotifier>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "BenchProcess.h"
#include "editor/EditorEnvironment.h"
#include "midi/MidiService.h"
#include "ui/keyboard/LivePianoKeyboard.h"
#include "ui/keyboard/LivePianoKeyboardPainter.h"
#include "ui/kit/Popover.h"
#include "ui/kit/WindowAppearance.h"
#include "ui/panels/DisclosureGroup.h"
#include "ui/panels/SupportButton.h"
#include "ui/window/MainWindowView.h"

namespace velqora::bench {

namespace {

// The JACK receiver in the benchmark's process stamps arrivals on the same clock, so a tap's time
// can be subtracted from an arrival's although the two come from different processes.
long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Writes straight to the descriptor: stdout is a pipe here, and stdio would hold the line back in
// its buffer while the other side waits for it.
void reply(const QString& line) {
    const QByteArray bytes = line.toUtf8() + '\n';
    (void)!::write(STDOUT_FILENO, bytes.constData(), static_cast<size_t>(bytes.size()));
}

QString rectLine(const QRect& global) {
    return QStringLiteral("%1 %2 %3 %4")
        .arg(global.x())
        .arg(global.y())
        .arg(global.width())
        .arg(global.height());
}

// Records when each release reaches the keyboard, before the keyboard acts on it.
class TapClock : public QObject {
  public:
    std::vector<long long> taps;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            taps.push_back(monotonicNs());
        }
        // The base class returns false, which lets the event go on to the keyboard; true would
        // swallow the release.
        return QObject::eventFilter(watched, event);
    }
};

// Counts paint events and painted pixels per widget class, to show what a gesture repaints,
// and the layout requests each widget receives ("layout@" before its class), to show what it
// lays out again.
class PaintTally : public QObject {
  public:
    struct Entry {
        int events = 0;
        long long pixels = 0;
    };
    std::map<QString, Entry> byClass;

  protected:
    // Sits on the application, so it also sees events for objects that are not widgets, hence the
    // isWidgetType checks. Entries are keyed by class and object name: unnamed widgets of one
    // class share an entry.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest && watched->isWidgetType()) {
            ++byClass[QStringLiteral("layout@") + QString::fromLatin1(watched->metaObject()->className()) +
                      QLatin1Char('#') + watched->objectName()]
                  .events;
        }
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            Entry& entry = byClass[QString::fromLatin1(watched->metaObject()->className()) +
                                   QLatin1Char('#') + watched->objectName()];
            ++entry.events;
            // The rectangles of a region don't overlap, so their areas add up to the pixels
            // painted: 10 × 20 and 5 × 4 make 220.
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region()) {
                entry.pixels += static_cast<long long>(rect.width()) * rect.height();
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// Lies over the keyboard showing a still picture of it, and paints by nothing but copying
// that picture into the rectangles Qt asks for: the cheapest frame Qt can put on the screen
// for an area, to hold the keyboard's own frames against.
class CopyOnlyKeyboard : public QWidget {
  public:
    // A sibling of the keyboard with the same geometry, so both use the same coordinates. The
    // opaque attribute promises Qt that the widget fills its whole area, which spares painting
    // what lies beneath. The picture has no alpha channel, so drawing it needs no blending.
    explicit CopyOnlyKeyboard(QWidget* keyboard) : QWidget(keyboard->parentWidget()) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(keyboard->geometry());
        picture_ = keyboard->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        for (const QRect& rect : event->region()) {
            painter.setClipRect(rect);
            painter.drawImage(QPointF(0, 0), picture_);
        }
    }

  private:
    QImage picture_;
};

// Runs the command loop inside Qt's own event loop: the notifier wakes readCommands(), which cuts
// the input into lines, run() acts on each and reply() answers. Many commands wait in settle(),
// which keeps handling events, input among them. A sender must therefore wait for an answer before
// its next command, or that one would run in the middle of the current one.
class WindowProcess {
  public:
    WindowProcess(MainWindowView& view, const std::string& destination)
        : view_(view), destination_(destination) {
        keys_ = view.findChild<LivePianoKeyboard*>();
        support_ = view.findChild<SupportButton*>();
        // Both lookups are used unchecked; runWindowProcess() makes sure beforehand that the
        // window has these two widgets.
        keys_->installEventFilter(&taps_);
        QApplication::instance()->installEventFilter(&paints_);
        input_ = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &view);
        QObject::connect(input_, &QSocketNotifier::activated, &view, [this] { readCommands(); });
    }

  private:
    void readCommands() {
        char buffer[4096];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // The other side closed the pipe, as ChildProcess::stop() does, and this ends the
        // application with exit code 0.
        if (count <= 0) {
            QApplication::exit(0);
            return;
        }
        pending_.append(buffer, static_cast<int>(count));
        int end = 0;
        while ((end = pending_.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending_.left(end)).trimmed();
            // The line is taken out before it is run, because a command that settles can lead back
            // into this method, which must not find the same line again. A part of a line stays:
            // "key 0\nsli" runs "key 0" and keeps "sli".
            pending_.remove(0, end + 1);
            run(line.split(' ', Qt::SkipEmptyParts));
        }
    }

    // Finds a slider and brings it to where it can be used, or returns null if there is none of
    // that name. It may open the note editor, unfold a section and scroll, and it waits after
    // each, so that positions read afterwards are those the user would see.
    QSlider* slider(const QString& name) {
        if (name == QLatin1String("noteEditorSlider")) {
            // This slider belongs to the note editor, so a note is put under edit first, unless
            // one already is.
            if (!view_.editor().editingNote()) {
                view_.editor().onHold(4);
                settle(300);
            }
            return view_.findChild<QSlider*>(name);
        }
        auto* found = view_.findChild<QSlider*>(name);
        if (found == nullptr) {
            return nullptr;
        }
        // Unfolding comes before scrolling, since it can move the slider. The 400 ms let the
        // section reach its full height, so that the scroll aims at the final place.
        if (auto* group = view_.findChild<DisclosureGroup*>(QStringLiteral("advancedSection"));
            group && !group->isExpanded()) {
            group->setExpanded(true);
            settle(400);
        }
        view_.scrollArea()->ensureWidgetVisible(found, 50, 80);
        settle(200);
        return found;
    }

    // QSlider's own initStyleOption is protected, so the option is filled by hand from the public
    // getters. The style then works out the handle from range and position, and the result is in
    // global coordinates, as a click from outside the process needs it.
    static QRect handleRect(QSlider* slider) {
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.subControls = QStyle::SC_All;
        option.orientation = slider->orientation();
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = slider->sliderPosition();
        option.sliderValue = slider->value();
        option.singleStep = slider->singleStep();
        option.pageStep = slider->pageStep();
        option.upsideDown = slider->invertedAppearance();
        const QRect local =
            slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
        return QRect(slider->mapToGlobal(local.topLeft()), local.size());
    }

    // Waits while events are still handled, so animations, layouts and repaints go on; a plain
    // sleep would freeze them.
    static void settle(int milliseconds) { QTest::qWait(milliseconds); }

    // Every command gets exactly one line in answer, an unknown one too, because the other side
    // blocks until a line comes. Blank input gets none. Missing words read as empty strings, and
    // as 0 where a number is wanted.
    void run(const QStringList& words) {
        if (words.isEmpty()) {
            return;
        }
        const QString& command = words.first();
        const QString argument = words.value(1);
        if (command == QLatin1String("select")) {
            // The destination the clicks go to, chosen as the MIDI OUT picker chooses one.
            MIDIManager& midi = view_.editor().midi();
            midi.refresh();
            const auto& names = midi.names();
            const auto found = std::find(names.begin(), names.end(), destination_);
            // When the destination isn't listed the selection stays as it was and the answer is
            // "missing".
            if (found != names.end()) {
                midi.setSelected(static_cast<int>(found - names.begin()));
            }
            reply(found != names.end() ? QStringLiteral("ok") : QStringLiteral("missing"));
        } else if (command == QLatin1String("key")) {
            const QRectF rect = keys_->keyRect(argument.toInt());
            // Centre of the key, 20 pixels above its lower edge: a key whose rectangle ends at y =
            // 160 is hit at y = 140. selfClick() aims the same way, so clicks from outside and
            // inside land on the same spot.
            const QPoint bottom(static_cast<int>(rect.center().x()), static_cast<int>(rect.bottom() - 20));
            const QPoint global = keys_->mapToGlobal(bottom);
            reply(QStringLiteral("%1 %2").arg(global.x()).arg(global.y()));
        } else if (command == QLatin1String("slider")) {
            QSlider* found = slider(argument);
            // Eight numbers, all global: x, y, width and height of the handle, then the same of
            // the whole slider. The first four tell where to grab, the last four how far there is
            // room to drag.
            reply(found ? rectLine(handleRect(found)) + QLatin1Char(' ') +
                              rectLine(QRect(found->mapToGlobal(QPoint(0, 0)), found->size()))
                        : QStringLiteral("missing"));
        } else if (command == QLatin1String("close-editor")) {
            // Answers "ok" whether or not an editor was open, so it can be sent to be sure that
            // none is.
            if (view_.editor().editingNote()) {
                view_.editor().noteEditorDone();
            }
            settle(300);
            reply(QStringLiteral("ok"));
        } else if (command == QLatin1String("support")) {
            // "in" scrolls the support button into view, and any other word scrolls to the top.
            // The answer, given after the wait, is 1 if the button is animating then.
            if (argument == QLatin1String("in")) {
                view_.scrollArea()->ensureWidgetVisible(support_);
            } else {
                view_.scrollArea()->ensureVisible(0, 0);
            }
            settle(300);
            reply(QString::number(support_->isAnimating() ? 1 : 0));
        } else if (command == QLatin1String("state")) {
            setWindowState(argument);
            settle(500);
            reply(QString::number(support_->isAnimating() ? 1 : 0));
        } else if (command == QLatin1String("animating")) {
            reply(QStringLiteral("%1 %2")
                      .arg(support_->isAnimating() ? 1 : 0)
                      .arg(keys_->isAnimating() ? 1 : 0));
        } else if (command == QLatin1String("taps")) {
            QStringList out;
            for (long long tap : taps_.taps) {
                out << QString::number(tap);
            }
            // Emptied with each answer, so a reply holds the releases since the last "taps"; none
            // gives an empty line.
            taps_.taps.clear();
            reply(out.join(QLatin1Char(' ')));
        } else if (command == QLatin1String("paints")) {
            // Events and pixels painted, and layout requests, since the last "paints", per
            // widget class.
            QStringList out;
            long long total = 0;
            for (const auto& [name, entry] : paints_.byClass) {
                out << QStringLiteral("%1:%2:%3").arg(name).arg(entry.events).arg(entry.pixels);
                // Layout entries have no pixels and add nothing to the total. Two paints of 110
                // pixels each by a QLabel named "title" would answer "220 QLabel#title:2:220".
                total += entry.pixels;
            }
            paints_.byClass.clear();
            reply(QString::number(total) + QLatin1Char(' ') + out.join(QLatin1Char(' ')));
        } else if (command == QLatin1String("clicks")) {
            // Offscreen there is no X server to click through: the window clicks itself.
            selfClick(words.value(1).toInt(), words.value(2).toInt());
        } else if (command == QLatin1String("copy-frames")) {
            copyFrames(words.value(1).toInt(), words.value(2).toInt());
        } else if (command == QLatin1String("drag")) {
            selfDrag(words.value(1), words.value(2).toInt(), words.value(3).toInt());
        } else {
            reply(QStringLiteral("unknown"));
        }
    }

    void setWindowState(const QString& state) {
        if (state == QLatin1String("covered")) {
            // The cover is made at first use and kept for later ones. Without a parent it is a
            // top-level window of its own, so it hides the main window without being part of it.
            if (!cover_) {
                cover_ = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
                cover_->setAttribute(Qt::WA_OpaquePaintEvent);
            }
            // Measured anew each time, as the window may have moved. With 20 pixels more on each
            // side, a frame of 1090 × 785 gets a cover of 1130 × 825.
            cover_->setGeometry(view_.frameGeometry().adjusted(-20, -20, 20, 20));
            cover_->show();
            cover_->raise();
        } else if (state == QLatin1String("minimised")) {
            view_.showMinimized();
        } else if (state == QLatin1String("hidden")) {
            view_.hide();
        } else {
            // Any other word restores the window: the cover goes, and showNormal() undoes both the
            // minimised and the hidden state.
            if (cover_) {
                cover_->hide();
            }
            view_.showNormal();
            view_.raise();
        }
    }

    void selfClick(int count, int intervalMs) {
        for (int i = 0; i < count; ++i) {
            // Alternates between two keys, so no click repeats the key before it: three clicks go
            // to 0, 4 and 0. They pass through TapClock like real ones, so "taps" works
            // afterwards.
            const QRectF rect = keys_->keyRect(i % 2 == 0 ? 0 : 4);
            const QPoint point(static_cast<int>(rect.center().x()), static_cast<int>(rect.bottom() - 20));
            QTest::mouseClick(keys_, Qt::LeftButton, Qt::NoModifier, point);
            settle(intervalMs);
        }
        reply(QStringLiteral("ok"));
    }

    // `count` times, `intervalMs` apart: the frames of a click's focus change (two keys easing
    // for the keyboard's 0.12 s on Qt's animation timer) but drawn by CopyOnlyKeyboard, with no
    // input, no tuning and no MIDI. What is left is what Qt and the X server cost per frame.
    void copyFrames(int count, int intervalMs) {
        // Lives on the stack, so the real keyboard shows again when the method returns.
        CopyOnlyKeyboard copy(keys_);
        copy.show();
        copy.raise();
        // Lets the first full paint of the copy pass before the small repaints begin.
        settle(300);
        const QRect c = keyboard::KeyboardPainter::keyPaintBounds(0, keys_->width());
        const QRect e = keyboard::KeyboardPainter::keyPaintBounds(4, keys_->width());
        QVariantAnimation ease;
        ease.setDuration(120);
        ease.setStartValue(0.0);
        ease.setEndValue(1.0);
        // The eased value itself isn't used; each tick just asks for the two key areas. update()
        // gathers requests until the next paint, so both areas go into one frame.
        QObject::connect(&ease, &QVariantAnimation::valueChanged, &copy, [&copy, c, e] {
            copy.update(c);
            copy.update(e);
        });
        for (int i = 0; i < count; ++i) {
            // Each click eases anew, as the keyboard's do, though the last ease may still be
            // running (an ease outlasts a click's interval): start() alone leaves a running
            // animation as it is, and would draw every other click's frames only.
            ease.stop();
            ease.start();
            // Runs a full event loop until the timer ends it, so that the animation's ticks and
            // their repaints are handled as they fall due.
            QEventLoop wait;
            QTimer::singleShot(intervalMs, &wait, &QEventLoop::quit);
            wait.exec();
        }
        reply(QStringLiteral("ok"));
    }

    void selfDrag(const QString& name, int moves, int intervalMs) {
        QSlider* found = slider(name);
        if (found == nullptr) {
            reply(QStringLiteral("missing"));
            return;
        }
        // handleRect() answers in global coordinates while mouse events need the slider's own.
        // Starting at the middle of the handle makes the press take hold of it.
        const QPoint start = found->mapFromGlobal(handleRect(found).center());
        // A slider 300 pixels wide swings 100 pixels to either side of the start; at two pixels a
        // move, a full swing takes 200 moves.
        const int amplitude = found->width() / 3;
        QMouseEvent press(QEvent::MouseButtonPress, start, found->mapToGlobal(start), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(found, &press);
        for (int i = 1; i <= moves; ++i) {
            const QPoint point = start + QPoint(triangle(i, amplitude), 0);
            // A move has no button of its own, but the left one is reported as held, which marks
            // it as part of a drag.
            QMouseEvent move(QEvent::MouseMove, point, found->mapToGlobal(point), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(found, &move);
            // Gives the slider time to repaint between moves; sent back to back, several could end
            // up in one frame.
            settle(intervalMs);
        }
        QMouseEvent release(QEvent::MouseButtonRelease, start, found->mapToGlobal(start), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(found, &release);
        reply(QStringLiteral("ok"));
    }

    MainWindowView& view_;
    std::string destination_;
    LivePianoKeyboard* keys_ = nullptr;
    SupportButton* support_ = nullptr;
    QSocketNotifier* input_ = nullptr;
    QByteArray pending_;
    TapClock taps_;
    PaintTally paints_;
    std::unique_ptr<QWidget> cover_;
};

}  // namespace

int triangle(int step, int amplitude) {
    // 0 → +amplitude → −amplitude → 0, two points a move.
    const int period = 4 * amplitude;
    // With amplitude 100 the period is 400. Step 25 has phase 50 and gives 50; step 50 gives 200 −
    // 100 = 100; step 100 gives 0; step 150 gives 200 − 300 = −100; and step 200 starts over at 0.
    // The pieces meet at their borders, so there is no jump. The amplitude must be at least 1,
    // because the period divides here.
    const int phase = (2 * step) % period;
    if (phase < amplitude) {
        return phase;
    }
    if (phase < 3 * amplitude) {
        return 2 * amplitude - phase;
    }
    return phase - 4 * amplitude;
}

int runWindowProcess(int argc, char* argv[], const std::string& destination) {
    // Installed before the application object, so that messages from its start are dropped too.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication application(argc, argv);
    applyWindowAppearance();
    // Declared before the window and so destroyed after it: the folder the window keeps its data
    // in exists for as long as the window does.
    QTemporaryDir data;
    if (!data.isValid()) {
        return 1;
    }
    MainWindowView view(bench::windowEnvironmentIn(data));
    view.resize(1090, 755);
    view.move(40, 40);
    view.show();
    // Ends before "ready" is sent, so the other side sees its pipe close instead of waiting out
    // its time.
    if (view.findChild<LivePianoKeyboard*>() == nullptr || view.findChild<SupportButton*>() == nullptr) {
        return 1;
    }
    // Declared after the window, so it goes first and its event filters are detached while the
    // keyboard still exists.
    WindowProcess process(view, destination);
    // The one line sent without a command. It comes 800 ms in, to leave the start-up painting
    // behind before anything is measured.
    QTimer::singleShot(800, &view, [] { reply(QStringLiteral("ready")); });
    return QApplication::exec();
}

}  // namespace velqora::bench
