// The live keyboard as a user meets it: real mouse and key events on a shown widget, the
// paint regions it asks for, and what assistive technology reads from it.
#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QHelpEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "support/ManualHoldClock.h"
#include "ui/keyboard/LivePianoKeyboard.h"
#include "ui/keyboard/LivePianoKeyboardAppearance.h"
#include "ui/keyboard/LivePianoKeyboardEaseFrames.h"
#include "ui/keyboard/LivePianoKeyboardPainter.h"
#include "ui/kit/Theme.h"

using velqora::LivePianoKeyboard;
using velqora::keyboard::keyAppearance;

namespace {

constexpr int keyboardWidth = 718;  // slot width 100: easy numbers

// A shown keyboard, 718 points wide, in a plain parent, recording what it reports.
// Its holds are timed by a clock the test moves, so a click stays a click however slowly
// the machine runs the test.
struct Rig {
    QWidget window;
    LivePianoKeyboard* keys = nullptr;
    velqora::test::ManualHoldClock* clock = nullptr;
    std::vector<int> taps;
    std::vector<int> holds;

    Rig() {
        window.resize(keyboardWidth + 40, 300);
        keys = new LivePianoKeyboard(&window);
        clock = velqora::test::ManualHoldClock::installOn(*keys);
        keys->setGeometry(20, 20, keyboardWidth, 240);
        keys->setOnTap([this](int note) { taps.push_back(note); });
        keys->setOnHold([this](int note) { holds.push_back(note); });
        window.show();
    }
    bool exposed() { return QTest::qWaitForWindowExposed(&window); }
    QPoint centreOf(int note) const { return keys->keyRect(note).center().toPoint(); }
};

// Records the region of every paint event the keyboard gets.
class PaintRecorder : public QObject {
  public:
    std::vector<QRegion> regions;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        }
        return QObject::eventFilter(watched, event);
    }
};

// Delivers every repaint already asked for (updates are posted events), so a recorder then
// holds all that a change repainted, without waiting for any length of time.
void deliverPending() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

bool sameColour(const QColor& a, const QColor& b) { return a.rgba() == b.rgba(); }

}  // namespace

class TestLivePianoKeyboard : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void geometryAtWidth718_data();
    void geometryAtWidth718();
    void clickReachesTheKeyUnderThePointer_data();
    void clickReachesTheKeyUnderThePointer();
    void gestureTiming_data();
    void gestureTiming();
    void repeatedClicksKeepFocus();
    void keyAppearanceFollowsRootTunedFocused_data();
    void keyAppearanceFollowsRootTunedFocused();
    void paintedBorderFollowsRoot();
    void changesRepaintOnlyTheirKeys();
    void partialRepaintMatchesFullPaint();
    void focusAnimatesThenStops();
    void easeFramesMatchLayeredDrawing_data();
    void easeFramesMatchLayeredDrawing();
    void easeFramesOnlyWhereOneKeyEases();
    void oddInputsAreHarmless();
    void keyboardOperation();
    void accessibleKeysAndToolTips();
    void shadowFollowsTheKeyboard();
};

void TestLivePianoKeyboard::init() {
    // The program prints nothing: no painter or image complaint may come from the keyboard.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QPainter|QImage|QPaint")));
}

void TestLivePianoKeyboard::geometryAtWidth718_data() {
    QTest::addColumn<int>("note");
    QTest::addColumn<QRectF>("expected");
    const qreal white = (keyboardWidth - 30) / 7.0;  // 98.2857…
    QTest::newRow("C") << 0 << QRectF(9, 15, white, 218);
    QTest::newRow("D") << 2 << QRectF(9 + 1 * (white + 2), 15, white, 218);
    QTest::newRow("B") << 11 << QRectF(9 + 6 * (white + 2), 15, white, 218);
    QTest::newRow("C#") << 1 << QRectF(109 - 29.5, 15, 59, 136);
    QTest::newRow("D#") << 3 << QRectF(209 - 29.5, 15, 59, 136);
    QTest::newRow("F#") << 6 << QRectF(409 - 29.5, 15, 59, 136);
    QTest::newRow("A#") << 10 << QRectF(609 - 29.5, 15, 59, 136);
}

void TestLivePianoKeyboard::geometryAtWidth718() {
    QFETCH(int, note);
    QFETCH(QRectF, expected);
    LivePianoKeyboard keys;
    keys.resize(keyboardWidth, 240);
    QCOMPARE(keys.height(), 240);
    const QRectF rect = keys.keyRect(note);
    QCOMPARE(rect, expected);  // fuzzy compare of the four coordinates
    if (note == 0) {
        QVERIFY(qAbs(rect.width() - 98.29) < 0.005);
    }
}

void TestLivePianoKeyboard::clickReachesTheKeyUnderThePointer_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("expected");  // -1: no key
    // C spans x 9…107.3, D 109.3…207.6, C♯ 79.5…138.5 down to y 151.
    QTest::newRow("white key below the black keys") << QPoint(60, 200) << 0;
    QTest::newRow("black key over C") << QPoint(85, 100) << 1;
    QTest::newRow("black key over D") << QPoint(130, 140) << 1;
    QTest::newRow("just below the black key") << QPoint(130, 153) << 2;
    QTest::newRow("white key beside the black key") << QPoint(60, 100) << 0;
    QTest::newRow("black key's top-left corner") << QPoint(80, 15) << 1;
    QTest::newRow("white key's bottom-left corner") << QPoint(9, 233) << 0;
    QTest::newRow("gap between white keys") << QPoint(108, 200) << -1;
    QTest::newRow("frame margin") << QPoint(4, 100) << -1;
    QTest::newRow("above the keys") << QPoint(300, 8) << -1;
}

void TestLivePianoKeyboard::clickReachesTheKeyUnderThePointer() {
    QFETCH(QPoint, point);
    QFETCH(int, expected);
    Rig rig;
    QVERIFY(rig.exposed());
    QTest::mouseClick(rig.keys, Qt::LeftButton, {}, point);
    if (expected < 0) {
        QVERIFY(rig.taps.empty());
        QCOMPARE(rig.keys->focusedNote(), std::nullopt);
    } else {
        QCOMPARE(rig.taps, std::vector<int>{expected});
        QCOMPARE(rig.keys->focusedNote(), std::optional<int>(expected));
    }
    QVERIFY(rig.holds.empty());
}

void TestLivePianoKeyboard::gestureTiming_data() {
    QTest::addColumn<int>("moveAfterMs");  // -1: no move
    QTest::addColumn<int>("moveBy");       // points to the right
    QTest::addColumn<int>("releaseAtMs");
    QTest::addColumn<bool>("served");  // false: the hold's wake-up comes too late to matter
    QTest::addColumn<bool>("tap");
    QTest::addColumn<bool>("hold");
    QTest::newRow("released at 0.3 s is a click") << -1 << 0 << 300 << true << true << false;
    QTest::newRow("released just before 0.45 s is a click") << -1 << 0 << 449 << true << true << false;
    QTest::newRow("held 0.45 s is a hold") << -1 << 0 << 700 << true << false << true;
    QTest::newRow("released at 0.45 s is a hold") << -1 << 0 << 450 << true << false << true;
    QTest::newRow("released late, before the wake-up was served, is a hold")
        << -1 << 0 << 700 << false << false << true;
    QTest::newRow("a small wobble still clicks") << 100 << 8 << 300 << true << true << false;
    QTest::newRow("a small wobble still holds") << 100 << 8 << 700 << true << false << true;
    QTest::newRow("moving 11 points early cancels the click") << 100 << 11 << 300 << true << false << false;
    QTest::newRow("moving 11 points early cancels the hold") << 100 << 11 << 700 << true << false << false;
    QTest::newRow("moving 11 points early cancels a late hold")
        << 100 << 11 << 700 << false << false << false;
    QTest::newRow("moving after the hold keeps it") << 600 << 40 << 700 << true << false << true;
}

void TestLivePianoKeyboard::gestureTiming() {
    QFETCH(int, moveAfterMs);
    QFETCH(int, moveBy);
    QFETCH(int, releaseAtMs);
    QFETCH(bool, served);
    QFETCH(bool, tap);
    QFETCH(bool, hold);
    Rig rig;
    QVERIFY(rig.exposed());
    const int note = 4;  // E: wide enough for every move in the table
    const QPoint start(static_cast<int>(rig.keys->keyRect(note).center().x()) - 30,
                       200);  // below the black keys
    // Time moves one millisecond at a time, so the moment a hold is reported is known exactly.
    int elapsed = 0;
    int heldAt = -1;
    const auto advanceTo = [&](int ms) {
        for (; elapsed < ms; ++elapsed) {
            if (served) {
                rig.clock->advance(1);
            } else {
                rig.clock->advanceUnserved(1);
            }
            if (heldAt < 0 && !rig.holds.empty()) {
                heldAt = elapsed + 1;
            }
        }
    };
    QTest::mousePress(rig.keys, Qt::LeftButton, {}, start);
    if (moveAfterMs >= 0) {
        advanceTo(moveAfterMs);
        QTest::mouseMove(rig.keys, start + QPoint(moveBy, 0));
    }
    advanceTo(releaseAtMs);
    if (hold && served) {
        // Reported while the button is still down, at its time and not before.
        QCOMPARE(heldAt, LivePianoKeyboard::holdDelay);
        QCOMPARE(rig.holds, std::vector<int>{note});
        QCOMPARE(rig.keys->focusedNote(), std::optional<int>(note));
    } else {
        QVERIFY(rig.holds.empty());
    }
    QTest::mouseRelease(rig.keys, Qt::LeftButton, {}, start + QPoint(moveAfterMs >= 0 ? moveBy : 0, 0));
    QCOMPARE(rig.taps, tap ? std::vector<int>{note} : std::vector<int>{});
    QCOMPARE(rig.holds, hold ? std::vector<int>{note} : std::vector<int>{});
    if (!tap && !hold) {
        QCOMPARE(rig.keys->focusedNote(), std::nullopt);
    }
    // Nothing comes later from a press that has ended.
    rig.clock->advance(10 * LivePianoKeyboard::holdDelay);
    QCOMPARE(rig.holds, hold ? std::vector<int>{note} : std::vector<int>{});
}

void TestLivePianoKeyboard::repeatedClicksKeepFocus() {
    Rig rig;
    QVERIFY(rig.exposed());
    QTest::mouseClick(rig.keys, Qt::LeftButton, {}, rig.centreOf(7));
    QTest::mouseClick(rig.keys, Qt::LeftButton, {}, rig.centreOf(7));
    QCOMPARE(rig.taps, (std::vector<int>{7, 7}));
    QCOMPARE(rig.keys->focusedNote(), std::optional<int>(7));
    // A quick second click arrives as a double click; it still counts as a click.
    QTest::mouseDClick(rig.keys, Qt::LeftButton, {}, rig.centreOf(7));
    QTest::mouseRelease(rig.keys, Qt::LeftButton, {}, rig.centreOf(7));
    QCOMPARE(rig.taps, (std::vector<int>{7, 7, 7}));
    // Focus moves with the next key and never clears.
    QTest::mouseClick(rig.keys, Qt::LeftButton, {}, rig.centreOf(1));
    QTest::mouseClick(rig.keys, Qt::LeftButton, {}, QPoint(4, 100));
    QCOMPARE(rig.keys->focusedNote(), std::optional<int>(1));
    QVERIFY(rig.holds.empty());
}

void TestLivePianoKeyboard::keyAppearanceFollowsRootTunedFocused_data() {
    using namespace velqora::theme;
    QTest::addColumn<int>("note");
    QTest::addColumn<int>("cents");
    QTest::addColumn<int>("root");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<qreal>("borderWidth");
    QTest::addColumn<QColor>("borderColor");  // alpha 0: no border
    QTest::addColumn<QString>("centsText");
    QTest::addColumn<QColor>("centsColor");
    QTest::addColumn<bool>("rootDot");
    const QColor none = gold(0);
    const QColor whiteTuned = rgb(0.02, 0.43, 0.56);
    const QColor whiteUntuned = black(0.46);
    const QColor blackUntuned = white(0.7);
    const QString cent = QString(QChar(0x00A2));
    QTest::newRow("untuned root C") << 0 << 0 << 0 << false << 2.4 << gold() << "+0" + cent << whiteUntuned
                                    << true;
    QTest::newRow("untuned white key")
        << 2 << 0 << 0 << false << 1.3 << none << "+0" + cent << whiteUntuned << false;
    QTest::newRow("untuned black key")
        << 3 << 0 << 0 << false << 1.3 << none << "+0" + cent << blackUntuned << false;
    QTest::newRow("white key at -12")
        << 4 << -12 << 0 << false << 1.3 << gold(0.5) << "-12" + cent << whiteTuned << false;
    QTest::newRow("black key at +12")
        << 1 << 12 << 0 << false << 1.3 << gold(0.5) << "+12" + cent << gold() << false;
    QTest::newRow("tuned root keeps the root border")
        << 9 << 30 << 9 << false << 2.4 << gold() << "+30" + cent << whiteTuned << true;
    QTest::newRow("focused root shows the focus border")
        << 0 << 0 << 0 << true << 3.0 << gold() << "+0" + cent << whiteUntuned << true;
    QTest::newRow("focused untuned key")
        << 5 << 0 << 0 << true << 3.0 << gold() << "+0" + cent << whiteUntuned << false;
    QTest::newRow("focused tuned black key")
        << 6 << -99 << 0 << true << 3.0 << gold() << "-99" + cent << gold() << false;
}

void TestLivePianoKeyboard::keyAppearanceFollowsRootTunedFocused() {
    QFETCH(int, note);
    QFETCH(int, cents);
    QFETCH(int, root);
    QFETCH(bool, focused);
    QFETCH(qreal, borderWidth);
    QFETCH(QColor, borderColor);
    QFETCH(QString, centsText);
    QFETCH(QColor, centsColor);
    QFETCH(bool, rootDot);
    const auto look = keyAppearance(note, cents, root, focused);
    QCOMPARE(look.borderWidth, borderWidth);
    if (borderColor.alpha() == 0) {
        QCOMPARE(look.borderColor.alpha(), 0);
    } else {
        QVERIFY2(sameColour(look.borderColor, borderColor),
                 qPrintable(look.borderColor.name(QColor::HexArgb)));
    }
    QCOMPARE(look.centsText, centsText);
    QVERIFY2(sameColour(look.centsColor, centsColor), qPrintable(look.centsColor.name(QColor::HexArgb)));
    QCOMPARE(look.rootDot, rootDot);
    QCOMPARE(look.pressAmount, focused ? 1.0 : 0.0);
}

void TestLivePianoKeyboard::paintedBorderFollowsRoot() {
    const auto render = [](int root) {
        LivePianoKeyboard keys;
        keys.resize(keyboardWidth, 240);
        keys.setRoot(root);
        QImage image(keys.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        keys.render(&image);
        return image;
    };
    // One point inside C's left edge, half-way down where no label or stripe is.
    const QPoint border(10, 120);
    const QColor withRoot = render(0).pixelColor(border);
    const QColor withoutRoot = render(1).pixelColor(border);
    QVERIFY2(withRoot.blue() - withRoot.red() > 100, qPrintable(withRoot.name()));                // cyan
    QVERIFY2(qAbs(withoutRoot.blue() - withoutRoot.red()) < 40, qPrintable(withoutRoot.name()));  // key white
}

void TestLivePianoKeyboard::changesRepaintOnlyTheirKeys() {
    Rig rig;
    QVERIFY(rig.exposed());
    PaintRecorder recorder;
    rig.keys->installEventFilter(&recorder);
    const auto settle = [&] {
        recorder.regions.clear();
        deliverPending();
        return recorder.regions;
    };
    const auto withinKeys = [&](std::initializer_list<int> notes) {
        QRegion allowed;
        for (int note : notes) {
            allowed += rig.keys->keyUpdateRect(note);
        }
        QRegion painted;
        for (const QRegion& region : recorder.regions) {
            painted += region;
        }
        return !painted.isEmpty() && (painted - allowed).isEmpty();
    };
    settle();

    std::vector<int> cents(12, 0);
    cents[6] = 14;
    rig.keys->setCents(cents);
    QTRY_VERIFY(!recorder.regions.empty());
    QVERIFY(withinKeys({6}));
    QVERIFY(!rig.keys->keyUpdateRect(6).contains(rig.centreOf(4)));

    settle();
    rig.keys->setCents(cents);  // nothing changed
    QVERIFY(settle().empty());

    rig.keys->setRoot(9);
    QTRY_VERIFY(!recorder.regions.empty());
    deliverPending();
    QVERIFY(withinKeys({0, 9}));
}

void TestLivePianoKeyboard::partialRepaintMatchesFullPaint() {
    // Repainting only the changed key's area must leave the same pixels as painting everything:
    // nothing the change touches may lie outside that area, and nothing may be drawn twice.
    LivePianoKeyboard keys;  // hidden, so focus changes settle at once
    keys.resize(keyboardWidth, 240);
    const auto full = [&keys] {
        QImage image(keys.size() * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(Qt::transparent);
        keys.render(&image);
        return image;
    };
    struct Change {
        const char* what;
        std::vector<int> notes;  // the keys whose look it changes
        std::function<void()> apply;
    };
    std::vector<int> cents(12, 0);
    const std::vector<Change> changes = {
        {"cents of a black key", {6}, [&] { cents[6] = 14, keys.setCents(cents); }},
        {"cents of a white key", {0}, [&] { cents[0] = -12, keys.setCents(cents); }},
        {"root moving", {0, 4}, [&] { keys.setRoot(4); }},
        {"focus on the outermost key", {11}, [&] { keys.tapKey(11); }},
        {"focus moving to a black key", {11, 10}, [&] { keys.tapKey(10); }},
    };
    for (const Change& change : changes) {
        QImage image = full();
        change.apply();
        QRegion area;
        for (int note : change.notes) {
            area += keys.keyUpdateRect(note);
        }
        keys.render(&image, area.boundingRect().topLeft(), area);  // the region lands where it lies
        QVERIFY2(image == full(), change.what);
    }
}

void TestLivePianoKeyboard::focusAnimatesThenStops() {
    Rig rig;
    QVERIFY(rig.exposed());
    QVERIFY(!rig.keys->isAnimating());
    PaintRecorder recorder;
    rig.keys->installEventFilter(&recorder);
    QTest::mouseClick(rig.keys, Qt::LeftButton, {}, rig.centreOf(2));
    QVERIFY(rig.keys->isAnimating());
    QTRY_VERIFY(!recorder.regions.empty());                             // D's first step shows
    QTest::mouseClick(rig.keys, Qt::LeftButton, {}, rig.centreOf(11));  // and D turns back part way
    QTRY_VERIFY_WITH_TIMEOUT(!rig.keys->isAnimating(), 10000);
    deliverPending();
    const auto frames = recorder.regions.size();
    QVERIFY(frames >= 2);  // it moved in steps, not in one jump
    QRegion painted;
    for (const QRegion& region : recorder.regions) {
        painted += region;
    }
    QVERIFY((painted - (QRegion(rig.keys->keyUpdateRect(2)) + rig.keys->keyUpdateRect(11))).isEmpty());
    // Nothing runs or repaints while nothing changes: no timer of the keyboard's is left.
    QVERIFY(!rig.keys->isAnimating());
    QVERIFY(QAbstractEventDispatcher::instance()->registeredTimers(rig.keys).isEmpty());
    deliverPending();
    QCOMPARE(recorder.regions.size(), frames);
}

namespace {

using velqora::keyboard::EaseFrames;
using velqora::keyboard::KeyboardPainter;
using velqora::keyboard::KeyboardScene;

// The keyboard drawn layer by layer over a plain backdrop, as the widget draws it.
struct LayeredKeyboard {
    KeyboardPainter painter;
    EaseFrames::PaintLayers layers = [this](QPainter& target, const KeyboardScene& scene, const QRect& rect) {
        target.setClipRect(rect);
        target.fillRect(rect, QColor(31, 38, 48));
        painter.paint(target, scene, QRegion(rect));
    };

    QImage draw(const KeyboardScene& scene, qreal ratio, EaseFrames* frames = nullptr, int note = -1) {
        QImage image((QSizeF(keyboardWidth, 240) * ratio).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        QPainter target(&image);
        layers(target, scene, QRect(0, 0, keyboardWidth, 240));
        if (frames != nullptr) {
            frames->draw(target, scene, note, KeyboardPainter::keyPaintBounds(note, keyboardWidth), ratio,
                         layers);
        }
        return image;
    }
};

// The largest difference of any colour channel between two images of one size.
int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* left = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* right = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            largest = std::max({largest, std::abs(qRed(left[x]) - qRed(right[x])),
                                std::abs(qGreen(left[x]) - qGreen(right[x])),
                                std::abs(qBlue(left[x]) - qBlue(right[x]))});
        }
    }
    return largest;
}

}  // namespace

void TestLivePianoKeyboard::easeFramesMatchLayeredDrawing_data() {
    QTest::addColumn<int>("note");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("white key") << 0 << 1.0;
    QTest::newRow("black key") << 1 << 1.0;
    QTest::newRow("outermost key, device pixel ratio 2") << 11 << 2.0;
}

void TestLivePianoKeyboard::easeFramesMatchLayeredDrawing() {
    // A key easing is drawn from pictures of its rectangle. Settled frames must match the
    // layered drawing exactly; a frame part way through is the resting look faded into the
    // focused one, both sunk as far as the key is at that moment. A stale picture (a neighbour
    // changed since) or a wrongly sunk one would be off by far more than rounding.
    QFETCH(int, note);
    QFETCH(qreal, ratio);
    LayeredKeyboard keyboard;
    EaseFrames frames;
    KeyboardScene scene;
    scene.width = keyboardWidth;
    scene.root = 4;
    const auto index = static_cast<size_t>(note);
    const auto expected = [&] {
        const qreal amount = scene.focusAmount[index];
        if (amount == 0 || amount == 1) {
            return keyboard.draw(scene, ratio);
        }
        KeyboardScene held = scene;
        held.heldKey = note;
        held.heldSink = KeyboardPainter::sinkOf(amount, ratio);
        held.focusAmount[index] = 0;
        QImage faded = keyboard.draw(held, ratio);
        held.focusAmount[index] = 1;
        const QImage focused = keyboard.draw(held, ratio);
        QPainter painter(&faded);
        painter.setOpacity(amount);
        painter.drawImage(QPointF(0, 0), focused);
        return faded;
    };
    const auto checkFrame = [&](const char* what) {
        const int tolerance = scene.focusAmount[index] == 0 || scene.focusAmount[index] == 1 ? 0 : 2;
        QVERIFY2(
            largestDifference(expected(), keyboard.draw(scene, ratio, &frames, note)) <= tolerance,
            qPrintable(
                QStringLiteral("%1 at focus %2").arg(QLatin1String(what)).arg(scene.focusAmount[index])));
    };
    for (const qreal amount : {0.2, 0.5, 0.9, 1.0, 0.6, 0.0}) {
        scene.focusAmount[index] = amount;
        checkFrame("easing");
    }
    // The neighbours' cents and focus, the root and the marker are in the pictures too.
    const int neighbour = note == 11 ? 10 : note + 1;
    scene.cents[static_cast<size_t>(neighbour)] = 14;
    scene.focusAmount[index] = 0.5;
    checkFrame("after a neighbour's cents changed");
    scene.focusAmount[static_cast<size_t>(neighbour)] = 1;
    checkFrame("after a neighbour took the focus");
    scene.root = note;
    scene.markedKey = note;
    checkFrame("after the root and the marker moved");
}

void TestLivePianoKeyboard::easeFramesOnlyWhereOneKeyEases() {
    EaseFrames frames;
    KeyboardScene scene;
    scene.width = keyboardWidth;
    const QRect c = KeyboardPainter::keyPaintBounds(0, keyboardWidth);
    const QRect e = KeyboardPainter::keyPaintBounds(4, keyboardWidth);
    QCOMPARE(frames.keyFor(scene, c), std::nullopt);  // nothing eases
    scene.focusAmount[0] = 0.4;                       // C easing out while E eases in
    scene.focusAmount[4] = 0.6;
    QCOMPARE(frames.keyFor(scene, c), std::optional<int>(0));
    QCOMPARE(frames.keyFor(scene, e), std::optional<int>(4));
    QCOMPARE(frames.keyFor(scene, c.united(e)), std::nullopt);  // more than one key's rectangle
    scene.focusAmount[1] = 0.5;                                 // C♯ lies over C
    QCOMPARE(frames.keyFor(scene, c), std::nullopt);
}

void TestLivePianoKeyboard::oddInputsAreHarmless() {
    Rig rig;
    rig.keys->setCents({5, -5, 7});
    QCOMPARE(rig.keys->cents(2), 7);
    QCOMPARE(rig.keys->cents(11), 0);
    rig.keys->setCents(std::vector<int>(20, 3));
    QCOMPARE(rig.keys->cents(11), 3);
    rig.keys->setRoot(12);  // no key is the root then
    rig.keys->tapKey(-1);
    rig.keys->holdKey(12);
    QVERIFY(rig.taps.empty() && rig.holds.empty());
    QCOMPARE(rig.keys->keyRect(12), QRectF());
    // Squeezed or grown past any layout's use, it still paints without complaint.
    for (const int width : {0, 10, 99, 100, 4000}) {
        LivePianoKeyboard squeezed;
        squeezed.resize(width, 240);
        QImage image(std::max(width, 1), 240, QImage::Format_ARGB32_Premultiplied);
        squeezed.render(&image);
    }
    rig.keys->setOnTap(nullptr);
    QTest::mouseClick(rig.keys, Qt::LeftButton, {}, rig.centreOf(4));
    QCOMPARE(rig.keys->focusedNote(), std::optional<int>(4));
    // A callback may replace the callbacks while it runs.
    rig.keys->setOnTap([&rig](int note) {
        rig.keys->setOnTap(nullptr);
        rig.taps.push_back(note);
    });
    QTest::mouseClick(rig.keys, Qt::LeftButton, {}, rig.centreOf(5));
    QCOMPARE(rig.taps, std::vector<int>{5});
    // A press the widget stops seeing is forgotten.
    QTest::mousePress(rig.keys, Qt::LeftButton, {}, rig.centreOf(7));
    rig.keys->hide();
    QVERIFY(!rig.clock->waiting());
    rig.clock->advance(LivePianoKeyboard::holdDelay + 100);
    QVERIFY(rig.holds.empty());
}

void TestLivePianoKeyboard::keyboardOperation() {
    Rig rig;
    QVERIFY(rig.exposed());
    rig.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&rig.window));
    rig.keys->setFocus(Qt::TabFocusReason);
    QVERIFY(rig.keys->hasFocus());
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(rig.keys, Qt::Key_Right);
    }
    QCOMPARE(rig.keys->markedNote(), 6);
    QTest::keyClick(rig.keys, Qt::Key_Space);
    QTest::keyClick(rig.keys, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(rig.taps, std::vector<int>{6});
    QCOMPARE(rig.holds, std::vector<int>{6});
    QTest::keyClick(rig.keys, Qt::Key_End);
    QTest::keyClick(rig.keys, Qt::Key_Right);  // stays on B
    QTest::keyClick(rig.keys, Qt::Key_Enter);
    QTest::keyClick(rig.keys, Qt::Key_Home);
    QTest::keyClick(rig.keys, Qt::Key_Left);  // stays on C
    QTest::keyClick(rig.keys, Qt::Key_Space);
    QCOMPARE(rig.taps, (std::vector<int>{6, 11, 0}));
    QCOMPARE(rig.keys->focusedNote(), std::optional<int>(0));
}

void TestLivePianoKeyboard::accessibleKeysAndToolTips() {
    Rig rig;
    QVERIFY(rig.exposed());
    std::vector<int> cents(12, 0);
    cents[6] = 14;
    cents[9] = -12;
    rig.keys->setCents(cents);
    QAccessibleInterface* keyboard = QAccessible::queryAccessibleInterface(rig.keys);
    QVERIFY(keyboard);
    QCOMPARE(keyboard->childCount(), 12);
    struct Case {
        int note;
        const char* name;
    };
    for (const Case& c : {Case{0, "C, +0 cents"}, Case{6, "F\u266F, +14 cents"}, Case{9, "A, -12 cents"}}) {
        QAccessibleInterface* key = keyboard->child(c.note);
        QVERIFY(key);
        QCOMPARE(key->role(), QAccessible::Button);
        QCOMPARE(key->text(QAccessible::Name), QString::fromUtf8(c.name));
        QCOMPARE(key->parent(), keyboard);
        QCOMPARE(keyboard->indexOfChild(key), c.note);
        QCOMPARE(key->rect(),
                 QRect(rig.keys->mapToGlobal(rig.keys->keyRect(c.note).toAlignedRect().topLeft()),
                       rig.keys->keyRect(c.note).toAlignedRect().size()));
    }
    // The name follows the cents.
    cents[6] = -3;
    rig.keys->setCents(cents);
    QCOMPARE(keyboard->child(6)->text(QAccessible::Name), QString::fromUtf8("F\u266F, -3 cents"));
    // Hit-testing in screen coordinates finds the black key over the white one.
    const QPoint overCSharp = rig.keys->mapToGlobal(QPoint(85, 100));
    QCOMPARE(keyboard->childAt(overCSharp.x(), overCSharp.y()), keyboard->child(1));

    QAccessibleActionInterface* actions = keyboard->child(3)->actionInterface();
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());
    actions->doAction(QStringLiteral("Hold"));
    QCOMPARE(rig.taps, std::vector<int>{3});
    QCOMPARE(rig.holds, std::vector<int>{3});

    // Tooltips name the key under the pointer.
    const QPoint overFSharp = rig.centreOf(6);
    QHelpEvent help(QEvent::ToolTip, overFSharp, rig.keys->mapToGlobal(overFSharp));
    QApplication::sendEvent(rig.keys, &help);
    QTRY_COMPARE(QToolTip::text().section(QLatin1Char('\n'), 0, 0),
                 QString::fromUtf8("Click: send F\u266F \u2022 Hold: tune cents"));
    QVERIFY(QToolTip::text().contains(QStringLiteral("A W S E D F T G Y H U J K")));
}

void TestLivePianoKeyboard::shadowFollowsTheKeyboard() {
    Rig rig;
    QVERIFY(rig.exposed());
    auto* shadow = rig.window.findChild<QWidget*>(QStringLiteral("keyboardShadow"));
    QVERIFY(shadow);
    QVERIFY(shadow->isVisible());
    QVERIFY(shadow->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(shadow->geometry().contains(rig.keys->geometry()));
    QVERIFY(shadow->geometry().bottom() > rig.keys->geometry().bottom() + 8);
    rig.keys->move(30, 10);
    QVERIFY(shadow->geometry().contains(rig.keys->geometry()));
    rig.keys->hide();
    QVERIFY(!shadow->isVisible());
    rig.keys->show();
    QVERIFY(shadow->isVisible());
    delete rig.keys;
    QVERIFY(!rig.window.findChild<QWidget*>(QStringLiteral("keyboardShadow")));
}

QTEST_MAIN(TestLivePianoKeyboard)
#include "tst_keyboard.moc"
