// The window in Arabic, Persian and Turkish: every text fits where the English one fits, at the
// smallest and the default size; Arabic and Persian mirror the layout while the keyboard and
// the cents sliders keep low and minus on the left; names for assistive technology are in the
// language and carry no bidi marks; the open pop-up menus are within a screen reader's reach
// and named; a key click sends the same bytes in every language. Real widgets, real events,
// the Noto fonts of the suite; the sends go through the test JACK server.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "editor/SessionKeeper.h"
#include "model/NoteNaming.h"
#include "model/SessionFile.h"
#include "support/JackReceiver.h"
#include "support/OfflineMidiService.h"
#include "support/TestJackServer.h"
#include "tst_window_harness.h"
#include "ui/kit/ElidedLabel.h"
#include "ui/kit/WindowAppearance.h"
#include "ui/kit/WindowLanguage.h"
#include "ui/panels/HeaderView.h"
#include "ui/sheets/SheetLayer.h"

using namespace velqora;
using test::JackReceiver;
using test::Window;

namespace {

struct OfflineWindow : Window {
    OfflineWindow() : Window(&test::makeOfflineMidiService) {}
};

bool hasBidiMarks(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x2066 && u <= 0x2069) || (u >= 0x202A && u <= 0x202E) || u == 0x200E || u == 0x200F;
    });
}

// Whether a widget shows less of its text than the text needs: a label or button narrower than
// its text, an elided line that had to elide.
bool cutsItsText(const QWidget* widget) {
    if (const auto* line = qobject_cast<const ElidedLabel*>(widget)) {
        // The sound's state line says what it is when it is known, a moment after the window
        // shows: nothing to compare with from one window to the next.
        if (line->objectName() == u"soundStatus") {
            return false;
        }
        const QString text = line->text();
        return !text.isEmpty() && line->fontMetrics().horizontalAdvance(text) > line->contentsRect().width();
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return !label->wordWrap() && !label->text().isEmpty() && label->pixmap().isNull() &&
               label->width() < label->minimumSizeHint().width();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return !button->text().isEmpty() && button->width() < button->minimumSizeHint().width();
    }
    return false;
}

// The texts shown cut, each by the widget's place in the window (the same in every language:
// the window is built the same way) and what it shows.
QMap<int, QString> cutTexts(QWidget& view, int* examined = nullptr) {
    QMap<int, QString> cut;
    const QList<QWidget*> widgets = view.findChildren<QWidget*>();
    for (int i = 0; i < widgets.size(); ++i) {
        QWidget* widget = widgets[i];
        if (examined != nullptr && widget->isVisible() &&
            (qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget))) {
            ++*examined;
        }
        if (widget->isVisible() && cutsItsText(widget)) {
            const auto* label = qobject_cast<const QLabel*>(widget);
            const auto* button = qobject_cast<const QAbstractButton*>(widget);
            cut.insert(i,
                       QStringLiteral("%1 %2 \"%3\"")
                           .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
                                label    ? label->text()
                                : button ? button->text()
                                         : QString()));
        }
    }
    return cut;
}

void speak(LanguageChoice language, NoteNamingChoice names = NoteNamingChoice::Automatic) {
    applyWindowLanguage({language, names});
    // The window makes its content again once the events are through.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

QAccessibleInterface* accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

void addLanguages() {
    QTest::addColumn<LanguageChoice>("language");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("Arabic") << LanguageChoice::Arabic << true;
    QTest::newRow("Persian") << LanguageChoice::Persian << true;
    QTest::newRow("Turkish") << LanguageChoice::Turkish << false;
}

}  // namespace

Q_DECLARE_METATYPE(velqora::LanguageChoice)

class WindowLanguagesTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        test::useTestJackServer();
        applyWindowAppearance();
    }
    void cleanup() { speak(LanguageChoice::English); }

    void everyTextFitsWhereTheEnglishOneFits_data() {
        QTest::addColumn<LanguageChoice>("language");
        QTest::addColumn<QSize>("size");
        for (const auto& [name, language] :
             {std::pair{"Arabic", LanguageChoice::Arabic}, std::pair{"Persian", LanguageChoice::Persian},
              std::pair{"Turkish", LanguageChoice::Turkish}}) {
            QTest::addRow("%s, smallest", name) << language << MainWindowView::minimumContentSize;
            QTest::addRow("%s, default", name) << language << QSize(1090, 755);
        }
    }
    void everyTextFitsWhereTheEnglishOneFits() {
        QFETCH(LanguageChoice, language);
        QFETCH(QSize, size);
        OfflineWindow window;
        window.view->resize(size);
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        const QMap<int, QString> english = cutTexts(*window.view);
        QSet<int> englishEmptyLines;
        const QList<QWidget*> englishWidgets = window.view->findChildren<QWidget*>();
        for (int i = 0; i < englishWidgets.size(); ++i) {
            if (const auto* line = qobject_cast<const ElidedLabel*>(englishWidgets[i]);
                line && line->text().isEmpty()) {
                englishEmptyLines.insert(i);
            }
        }
        const int englishPage = window.view->scrollArea()->widget()->minimumSizeHint().width();

        auto* oldSave = window.view->findChild<QPushButton*>(QStringLiteral("savePreset"));
        speak(language);
        // The content was made again in the language.
        QTRY_VERIFY(window.view->findChild<QPushButton*>(QStringLiteral("savePreset")) != oldSave);
        QVERIFY(window.view->findChild<QPushButton*>(QStringLiteral("savePreset"))->text() != u"Save Preset");
        QCoreApplication::processEvents();
        int examined = 0;
        const QMap<int, QString> translated = cutTexts(*window.view, &examined);
        QVERIFY(examined > 40);
        QStringList newlyCut;
        for (auto it = translated.cbegin(); it != translated.cend(); ++it) {
            // A message line that had no text in English (the sound's state, told when it is
            // known) has nothing to compare with.
            if (!english.contains(it.key()) &&
                !(it.value().startsWith(u"velqora::ElidedLabel") && englishEmptyLines.contains(it.key()))) {
                newlyCut << it.value();
            }
        }
        // A row that grew wider than the window would push the page sideways.
        QScrollArea* area = window.view->scrollArea();
        const int page = area->widget()->minimumSizeHint().width();
        if (page > area->viewport()->width() && page > englishPage) {
            newlyCut << QStringLiteral("the page, %1 wide (%2 in English) in a %3 wide window")
                            .arg(page)
                            .arg(englishPage)
                            .arg(area->viewport()->width());
        }
        QVERIFY2(newlyCut.isEmpty(), qPrintable(newlyCut.join(QStringLiteral("; "))));
    }

    void rightToLeftMirrorsTheWindowButNotTheKeyboard_data() { addLanguages(); }
    void rightToLeftMirrorsTheWindowButNotTheKeyboard() {
        QFETCH(LanguageChoice, language);
        QFETCH(bool, rightToLeft);
        speak(language);
        OfflineWindow window;
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        QCOMPARE(window.view->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

        // The header's first control, the icon tile, starts the row: on the right in Arabic.
        HeaderView* header = window.view->header();
        QWidget* first = header->layout()->itemAt(0)->widget();
        QVERIFY(first);
        QCOMPARE(first->geometry().center().x() > header->width() / 2, rightToLeft);

        // C at the left end of the keyboard, B at the right, in every language.
        LivePianoKeyboard* keys = window.keyboard();
        QCOMPARE(keys->layoutDirection(), Qt::LeftToRight);
        QVERIFY(keys->keyRect(0).left() < keys->width() / 8.0);
        QVERIFY(keys->keyRect(11).right() > keys->width() * 7.0 / 8.0);
        // So do the twelve cents sliders: C's left of B's, minus on the left of each.
        auto* sliderC = window.view->findChild<QSlider*>(QStringLiteral("tuningSlider0"));
        auto* sliderB = window.view->findChild<QSlider*>(QStringLiteral("tuningSlider11"));
        QVERIFY(sliderC && sliderB);
        QVERIFY(sliderC->mapTo(window.view.get(), QPoint()).x() <
                sliderB->mapTo(window.view.get(), QPoint()).x());
        QCOMPARE(sliderC->layoutDirection(), Qt::LeftToRight);
        QVERIFY(!sliderC->invertedAppearance());
        window.editor().onHold(4);
        QTRY_VERIFY(window.popover()->isVisible());
        auto* noteSlider = window.inEditor<QSlider>("noteEditorSlider");
        QVERIFY(noteSlider);
        QCOMPARE(noteSlider->layoutDirection(), Qt::LeftToRight);
        window.editor().noteEditorClosed();

        // The sheet's buttons in the language's order: the main one at the end of the row.
        window.editor().setShowSave(true);
        QTRY_VERIFY(window.view->shownSheet() != nullptr);
        QList<QPushButton*> buttons = window.view->shownSheet()->findChildren<QPushButton*>();
        buttons.removeIf([](QPushButton* button) { return !button->isVisible(); });
        QCOMPARE(buttons.size(), 2);
        std::sort(buttons.begin(), buttons.end(), [&window](QPushButton* a, QPushButton* b) {
            return a->mapTo(window.view.get(), QPoint()).x() < b->mapTo(window.view.get(), QPoint()).x();
        });
        const QString save = QCoreApplication::translate("velqora::SaveSheet", "Save");
        QCOMPARE(buttons[rightToLeft ? 0 : 1]->text(), save);
    }

    void namesForAssistiveTechnologyAreInTheLanguage_data() { addLanguages(); }
    void namesForAssistiveTechnologyAreInTheLanguage() {
        QFETCH(LanguageChoice, language);
        speak(language);
        OfflineWindow window;
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        int named = 0;
        for (QWidget* widget : window.view->findChildren<QWidget*>()) {
            if (!widget->isVisible() || !(widget->focusPolicy() & Qt::TabFocus)) {
                continue;
            }
            const QString name = accessible(widget)->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty() && !hasBidiMarks(name), qPrintable(widget->objectName() + u' ' + name));
            ++named;
        }
        QVERIFY(named > 10);
        auto* save = window.view->findChild<QPushButton*>(QStringLiteral("savePreset"));
        QCOMPARE(accessible(save)->text(QAccessible::Name),
                 QCoreApplication::translate("velqora::ActionsRow", "Save Preset"));
        QVERIFY(accessible(save)->text(QAccessible::Name) != u"Save Preset");
        // The keys by the syllables the language says.
        QAccessibleInterface* keyE = accessible(window.keyboard())->child(4);
        QVERIFY(keyE);
        QVERIFY2(
            keyE->text(QAccessible::Name).startsWith(QCoreApplication::translate("velqora::NoteNames", "Mi")),
            qPrintable(keyE->text(QAccessible::Name)));
    }

    // While a pop-up menu is open, the application lists it among its windows, named as its
    // button, with its items named: AT-SPI walks down from the application.
    void openMenusAreWithinReachAndNamed_data() {
        QTest::addColumn<LanguageChoice>("language");
        QTest::addColumn<QString>("menuName");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("title");  // the English of its name
        for (const auto& [name, language] :
             {std::pair{"English", LanguageChoice::English}, std::pair{"Arabic", LanguageChoice::Arabic}}) {
            QTest::addRow("%s, preset actions", name)
                << language << QStringLiteral("presetActionsMenu")
                << QStringLiteral("velqora::ControlsSourceRow") << QStringLiteral("Preset actions");
            QTest::addRow("%s, user scale", name)
                << language << QStringLiteral("userScaleMenu") << QStringLiteral("velqora::ControlsSourceRow")
                << QStringLiteral("User Scale");
            QTest::addRow("%s, advanced MIDI", name)
                << language << QStringLiteral("advancedMidiPopup") << QStringLiteral("velqora::ActionsRow")
                << QStringLiteral("Advanced MIDI");
        }
    }
    void openMenusAreWithinReachAndNamed() {
        QFETCH(LanguageChoice, language);
        QFETCH(QString, menuName);
        QFETCH(QString, context);
        QFETCH(QString, title);
        speak(language);
        OfflineWindow window;
        QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
        auto* menu = window.view->findChild<QMenu*>(menuName);
        QVERIFY(menu);
        QAccessibleInterface* application = accessible(qApp);
        QVERIFY(application);
        const auto listed = [application, menu] {
            for (int i = 0; i < application->childCount(); ++i) {
                if (application->child(i) && application->child(i)->object() == menu) {
                    return application->child(i);
                }
            }
            return static_cast<QAccessibleInterface*>(nullptr);
        };
        QVERIFY(listed() == nullptr);
        menu->popup(window.view->mapToGlobal(QPoint(100, 100)));
        QTRY_VERIFY(menu->isVisible());
        QAccessibleInterface* shown = listed();
        QVERIFY2(shown != nullptr, "the open menu is not among the application's children");
        QCOMPARE(shown->role(), QAccessible::PopupMenu);
        QCOMPARE(application->indexOfChild(shown) >= 0, true);
        QVERIFY(shown->parent() == application);
        const QString name = shown->text(QAccessible::Name);
        QCOMPARE(name, QCoreApplication::translate(context.toUtf8().constData(), title.toUtf8().constData()));
        QVERIFY(!hasBidiMarks(name));
        QCOMPARE(name == title, language == LanguageChoice::English);
        QVERIFY(shown->childCount() > 0);
        for (int i = 0; i < shown->childCount(); ++i) {
            QAccessibleInterface* item = shown->child(i);
            QVERIFY(item->role() == QAccessible::Separator || !item->text(QAccessible::Name).isEmpty());
        }
        menu->close();
        QTRY_VERIFY(listed() == nullptr);
    }

    // The bytes of a key click are the instrument's, whatever the language says around them;
    // only the status line speaks the language.
    void aKeyClickSendsTheSameBytesInEveryLanguage() {
        JackReceiver receiver("velqora-languages");
        QVERIFY(receiver.isOpen());
        std::vector<JackReceiver::Message> english;
        for (const LanguageChoice language : {LanguageChoice::English, LanguageChoice::Arabic,
                                              LanguageChoice::Persian, LanguageChoice::Turkish}) {
            speak(language);
            Window window;
            QVERIFY(QTest::qWaitForWindowExposed(window.view.get()));
            ContentView& editor = window.editor();
            QVERIFY(window.selectReceiver(receiver));
            editor.setSelectedInstrument("Kronos 3");
            editor.setSlot(3);
            editor.setTuningSlider(4, -50);
            editor.setLiveEnabled(true);
            window.drain(receiver);
            QTest::mouseClick(window.keyboard(), Qt::LeftButton, {}, window.keyCentre(4));
            const auto arrived = receiver.waitForMessages(1, std::chrono::seconds(10));
            QCOMPARE(arrived.size(), 1u);
            if (language == LanguageChoice::English) {
                english = arrived;
                QCOMPARE(QString::fromStdString(editor.midi().status()),
                         QStringLiteral("E -50\u00A2 sent \u2022 Scale 03"));
            } else {
                QVERIFY(arrived == english);
                const QString status = QString::fromStdString(editor.midi().status());
                QVERIFY2(status.contains(QCoreApplication::translate("velqora::NoteNames", "Mi")),
                         qPrintable(status));
                QVERIFY2(status.contains(u"-50\u00A2") && status.contains(u"03"), qPrintable(status));
            }
            receiver.clear();
        }
    }

    // The choice of language and of note names is kept in the session and comes back from it;
    // a value the program does not know leaves the choice as it was.
    void theChoiceIsKeptInTheSession() {
        OfflineWindow window;
        QTemporaryDir folder;
        const std::filesystem::path file = folder.filePath(QStringLiteral("session.json")).toStdString();
        {
            SessionKeeper session(window.editor(), file);
            keepLanguageInSession(session);
            speak(LanguageChoice::Persian, NoteNamingChoice::Letters);
            session.flush();
        }
        const SessionRead written = readSessionFile(file);
        QVERIFY(written.state == FileState::Read);
        QCOMPARE(QString::fromStdString(written.value.at("language").get<std::string>()),
                 QStringLiteral("fa"));
        QCOMPARE(QString::fromStdString(written.value.at("noteNames").get<std::string>()),
                 QStringLiteral("letters"));

        speak(LanguageChoice::English);
        std::ofstream(file) << R"({"language": "tr", "noteNames": "solfege"})";
        {
            SessionKeeper session(window.editor(), file);
            keepLanguageInSession(session);
        }
        QCOMPARE(windowLanguage(), (WindowLanguage{LanguageChoice::Turkish, NoteNamingChoice::Solfege}));
        QCOMPARE(displayNoteName(0), QStringLiteral("Do"));
        std::ofstream(file) << R"({"language": "xx", "noteNames": 3})";
        {
            SessionKeeper session(window.editor(), file);
            keepLanguageInSession(session);
        }
        QCOMPARE(windowLanguage(), (WindowLanguage{LanguageChoice::Turkish, NoteNamingChoice::Solfege}));
    }

    // The note names follow the language until the user chooses; the choice holds in any.
    void noteNamesFollowTheLanguageOrTheChoice() {
        speak(LanguageChoice::Arabic);
        QCOMPARE(displayNoteName(7), QStringLiteral("صول"));
        QCOMPARE(displayNoteName(1), QStringLiteral("دو♯"));
        QCOMPARE(displayNoteSpelling(QStringLiteral("E½♭")), QStringLiteral("مي½♭"));
        speak(LanguageChoice::Persian);
        QCOMPARE(displayNoteName(2), QStringLiteral("ر"));
        speak(LanguageChoice::Turkish);
        QCOMPARE(displayNoteName(7), QStringLiteral("Sol"));
        QCOMPARE(displayNoteSpelling(QStringLiteral("B♭¹")), QStringLiteral("Si♭¹"));
        speak(LanguageChoice::Turkish, NoteNamingChoice::Letters);
        QCOMPARE(displayNoteName(7), QStringLiteral("G"));
        speak(LanguageChoice::English);
        QCOMPARE(displayNoteName(1), QStringLiteral("C♯"));
        speak(LanguageChoice::English, NoteNamingChoice::Solfege);
        QCOMPARE(displayNoteName(1), QStringLiteral("Do♯"));
    }
};

QTEST_MAIN(WindowLanguagesTest)
#include "tst_window_languages.moc"
