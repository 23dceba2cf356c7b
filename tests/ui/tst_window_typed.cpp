// Typed cents: the note editor's value and each tuning-panel cell's value take a typed whole
// number from -99 to +99 with Return, sent live as a drag there would be; anything else is
// refused with a short tip and the value is kept. Real widgets, clicks and keys on the shown
// window; MIDI through the test JACK server to a receiver that records the bytes.
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSlider>
#include <QToolTip>
#include <QtTest>

#include "support/JackReceiver.h"
#include "support/TestJackServer.h"
#include "tst_window_harness.h"
#include "ui/kit/TypedCents.h"
#include "ui/kit/WindowAppearance.h"

using namespace velqora;
using test::expected;
using test::JackReceiver;
using test::Window;

namespace {

constexpr int cellNote = 4;    // E, in the tuning panel
constexpr int editorNote = 7;  // G, in the note editor

// Types `text` key by key; characters beyond ASCII come as the key events of an input method.
void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// Opens the field of the cell or of the note editor, by a click on the value or by a key.
QLineEdit* openField(Window& window, bool inEditor, bool byKey, const QString& firstKey) {
    QSlider* slider = nullptr;
    QLabel* value = nullptr;
    QString field;
    if (inEditor) {
        window.editor().onHold(editorNote);
        slider = window.inEditor<QSlider>("noteEditorSlider");
        value = window.inEditor<QLabel>("noteEditorValue");
        field = QStringLiteral("noteEditorEntry");
    } else {
        window.editor().setShowAdvanced(true);
        slider = window.view->findChild<QSlider*>(QStringLiteral("tuningSlider%1").arg(cellNote));
        value = window.view->findChild<QLabel*>(QStringLiteral("tuningValue%1").arg(cellNote));
        field = QStringLiteral("tuningEntry%1").arg(cellNote);
        window.view->scrollArea()->ensureWidgetVisible(value->parentWidget(), 0, 40);
    }
    if (!slider || !value) {
        return nullptr;
    }
    if (!QTest::qWaitFor([&] { return value->isVisible(); }, 10000)) {
        return nullptr;
    }
    if (byKey) {
        slider->setFocus(Qt::TabFocusReason);
        typeText(slider, firstKey);
    } else {
        QTest::mouseClick(value, Qt::LeftButton, {}, value->rect().center());
    }
    auto* entry = slider->parentWidget()->findChild<QLineEdit*>(field);
    return entry && entry->isVisible() && entry->hasFocus() ? entry : nullptr;
}

}  // namespace

class WindowTypedTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        test::useTestJackServer();
        applyWindowAppearance();
    }

    void aTypedValueIsTakenAndSent_data() {
        QTest::addColumn<bool>("inEditor");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QString>("typed");  // after the key that opened the field, if any
        QTest::addColumn<int>("cents");
        QTest::newRow("cell, a click, -14") << false << false << "-14" << -14;
        QTest::newRow("cell, a click, the minus sign") << false << false << "\u221299" << -99;
        QTest::newRow("cell, the key 3") << false << true << "3" << 3;
        QTest::newRow("note editor, a click, +99") << true << false << "+99" << 99;
        QTest::newRow("note editor, the key -, then 14") << true << true << "-14" << -14;
    }
    void aTypedValueIsTakenAndSent() {
        QFETCH(bool, inEditor);
        QFETCH(bool, byKey);
        QFETCH(QString, typed);
        QFETCH(int, cents);
        JackReceiver receiver("velqora-typed");
        QVERIFY(receiver.isOpen());
        Window window;
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        QVERIFY(window.selectReceiver(receiver));
        QVERIFY(window.editor().liveEnabled());
        window.drain(receiver);
        window.now += std::chrono::milliseconds(100);  // past the live-send throttle

        QLineEdit* field = openField(window, inEditor, byKey, typed.left(1));
        QVERIFY(field);
        typeText(field, byKey ? typed.mid(1) : typed);
        QCOMPARE(field->text(), typed);
        QTest::keyClick(field, Qt::Key_Return);

        const int note = inEditor ? editorNote : cellNote;
        QVERIFY(!field->isVisible());
        QCOMPARE(window.editor().values()[static_cast<std::size_t>(note)], cents);
        const auto arrived = receiver.waitForMessages(1, std::chrono::seconds(10));
        QVERIFY(!arrived.empty());
        QCOMPARE(arrived.back(), expected(note, cents));
        if (inEditor) {
            QCOMPARE(window.inEditor<QSlider>("noteEditorSlider")->value(), cents);
        }
    }

    void anythingElseIsRefused_data() {
        QTest::addColumn<bool>("inEditor");
        QTest::addColumn<QString>("typed");
        for (const bool inEditor : {false, true}) {
            const char* where = inEditor ? "note editor" : "cell";
            QTest::addRow("%s, 100", where) << inEditor << "100";
            QTest::addRow("%s, -100", where) << inEditor << "-100";
            QTest::addRow("%s, 1.5", where) << inEditor << "1.5";
            QTest::addRow("%s, nothing", where) << inEditor << "";
            QTest::addRow("%s, letters", where) << inEditor << "twelve";
            QTest::addRow("%s, two signs", where) << inEditor << "+-3";
            QTest::addRow("%s, a cents sign", where) << inEditor << "12\u00A2";
        }
    }
    void anythingElseIsRefused() {
        QFETCH(bool, inEditor);
        QFETCH(QString, typed);
        JackReceiver receiver("velqora-typed-refused");
        QVERIFY(receiver.isOpen());
        Window window;
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        QVERIFY(window.selectReceiver(receiver));
        window.editor().setLiveEnabled(false);
        window.editor().setTuningSlider(inEditor ? editorNote : cellNote, 21);
        window.editor().setLiveEnabled(true);
        window.drain(receiver);
        window.now += std::chrono::milliseconds(100);
        const std::vector<int> before = window.editor().values();

        QLineEdit* field = openField(window, inEditor, false, QString());
        QVERIFY(field);
        QCOMPARE(field->text(), QStringLiteral("+21"));
        field->selectAll();
        if (typed.isEmpty()) {
            QTest::keyClick(field, Qt::Key_Backspace);
        } else {
            typeText(field, typed);
        }
        QTest::keyClick(field, Qt::Key_Return);

        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 10000);
        QCOMPARE(QToolTip::text(), kit::typedCentsRefusal());
        QVERIFY(field->isVisible());  // still there to be corrected
        QVERIFY(window.editor().values() == before);
        QVERIFY(receiver.settle().empty());
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(!field->isVisible());
        QVERIFY(window.editor().values() == before);
        QToolTip::hideText();
    }
};

QTEST_MAIN(WindowTypedTest)
#include "tst_window_typed.moc"
