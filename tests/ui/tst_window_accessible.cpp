// What assistive technology finds in the window: the note editor as a dialog named by its
// title, the status and memory lines and the MIDI pill as text, ADVANCED as an expandable
// item, quick buttons named with their unit, names without bidi marks, and nothing beneath
// an open sheet within reach. Real widgets on the shown window; no MIDI.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QtTest>

#include "support/OfflineMidiService.h"
#include "tst_window_harness.h"
#include "ui/kit/ElidedLabel.h"
#include "ui/kit/WindowAppearance.h"
#include "ui/panels/HeaderMidiPill.h"
#include "ui/panels/HeaderView.h"
#include "ui/sheets/SheetLayer.h"

using namespace velqora;
using test::Window;

namespace {

QAccessibleInterface* accessible(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }

bool hasBidiMarks(const QString& text) {
    for (const QChar c : text) {
        if ((c.unicode() >= 0x2066 && c.unicode() <= 0x2069) ||
            (c.unicode() >= 0x202A && c.unicode() <= 0x202E)) {
            return true;
        }
    }
    return false;
}

struct ShownWindow : Window {
    ShownWindow() : Window(&test::makeOfflineMidiService) {}
};

}  // namespace

class WindowAccessibleTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { applyWindowAppearance(); }

    // Each control a user can reach is told apart by its name alone: a screen reader's list
    // of controls, or a voice command, never meets two of the same name.
    void everyControlHasANameOfItsOwn() {
        ShownWindow window;
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        QMultiHash<QString, QString> controls;  // name -> object name
        for (QWidget* widget : window.view->findChildren<QWidget*>()) {
            if (!widget->isVisible() || !(widget->focusPolicy() & Qt::TabFocus)) {
                continue;
            }
            QAccessibleInterface* control = accessible(widget);
            QVERIFY(control != nullptr);
            const QString name = control->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty(), qPrintable(widget->objectName()));
            controls.insert(name, widget->objectName());
        }
        QVERIFY(controls.size() > 10);
        for (const QString& name : controls.uniqueKeys()) {
            QVERIFY2(controls.count(name) == 1,
                     qPrintable(name + QStringLiteral(": ") + QStringList(controls.values(name)).join(u' ')));
        }
    }

    void theNoteEditorIsADialogNamedByItsTitle() {
        ShownWindow window;
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        window.editor().onHold(7);
        QTRY_VERIFY_WITH_TIMEOUT(window.popover()->isVisible(), 10000);
        QWidget* editor = window.popover()->findChild<QWidget*>(QStringLiteral("noteEditor"));
        QVERIFY(editor);
        QCOMPARE(accessible(editor)->role(), QAccessible::Dialog);
        QCOMPARE(accessible(editor)->text(QAccessible::Name), QStringLiteral("TUNE G"));
        QStringList quick;
        for (auto* button : editor->findChildren<QPushButton*>()) {
            quick << accessible(button)->text(QAccessible::Name);
        }
        for (const char* name : {"\u221250 cents", "\u221225 cents", "+0 cents", "+25 cents", "+50 cents"}) {
            QVERIFY2(quick.contains(QString::fromUtf8(name)), qPrintable(quick.join(u'|')));
        }
    }

    void linesAndPillAreText() {
        ShownWindow window;
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        auto* status = window.view->findChild<QLabel*>(QStringLiteral("midiStatus"));
        auto* memory = window.view->findChild<ElidedLabel*>(QStringLiteral("memoryMessage"));
        QVERIFY(status && memory);
        QCOMPARE(accessible(status)->role(), QAccessible::StatusBar);
        QCOMPARE(accessible(memory)->role(), QAccessible::StaticText);
        QCOMPARE(accessible(window.view->header()->midiPill())->role(), QAccessible::StaticText);
        QCOMPARE(accessible(window.view->header()->midiPill())->text(QAccessible::Name),
                 QStringLiteral("SELECT MIDI OUT"));

        // A message that quotes a name: the text keeps its isolates, the name has none.
        window.editor().midi().setStatus("Imported \u2068meanquar.scl\u2069");
        window.editor().refuseImport(
            "only Scala files (.scl, .ascl, .kbm) can be dropped, not \u2068a.png\u2069");
        QVERIFY(hasBidiMarks(status->text()));
        QCOMPARE(accessible(status)->text(QAccessible::Name), QStringLiteral("Imported meanquar.scl"));
        QVERIFY(!hasBidiMarks(accessible(memory)->text(QAccessible::Name)));
        QVERIFY(accessible(memory)->text(QAccessible::Name).endsWith(QStringLiteral("not a.png")));
    }

    void advancedIsAnExpandableItem() {
        ShownWindow window;
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        auto* header = window.view->findChild<QWidget*>(QStringLiteral("advancedHeader"));
        QVERIFY(header);
        QAccessibleInterface* item = accessible(header);
        QCOMPARE(item->role(), QAccessible::Button);
        QVERIFY(item->state().expandable && item->state().collapsed && !item->state().expanded);
        QVERIFY(!item->state().checkable);
        window.view->scrollArea()->ensureWidgetVisible(header);
        QTest::mouseClick(header, Qt::LeftButton);
        QVERIFY(window.editor().showAdvanced());
        QVERIFY(item->state().expanded && !item->state().collapsed);
    }

    void nothingBeneathAnOpenSheetIsWithinReach() {
        ShownWindow window;
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        auto* savePreset = window.view->findChild<QPushButton*>(QStringLiteral("savePreset"));
        QVERIFY(savePreset);
        QVERIFY(!accessible(savePreset)->state().disabled);
        window.editor().setShowAbout(true);
        SheetLayer* sheet = window.view->shownSheet();
        QVERIFY(sheet);
        QVERIFY(accessible(savePreset)->state().disabled);
        QVERIFY(accessible(window.view->header()->aboutButton())->state().disabled);
        // Nor do the shortcuts of what lies beneath act.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!window.editor().showSave());
        window.editor().setShowAbout(false);
        QVERIFY(window.view->shownSheet() == nullptr);
        QVERIFY(!accessible(savePreset)->state().disabled);
    }
};

QTEST_MAIN(WindowAccessibleTest)
#include "tst_window_accessible.moc"
