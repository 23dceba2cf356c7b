// Scala files through the window: the "Import…" and "Export…" buttons with their file
// dialogs, driven with real clicks and keys, and files dropped onto the window.
#define QTEST_QPA_MOUSE_HANDLING
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <fstream>
#include <memory>

#include "editor/ContentView.h"
#include "support/OfflineMidiService.h"
#include "support/ScalaSamples.h"
#include "ui/kit/ElidedLabel.h"
#include "ui/kit/WindowAppearance.h"
#include "ui/panels/ScalaFileDialogs.h"
#include "ui/sheets/SheetLayer.h"
#include "ui/window/MainWindowView.h"

using namespace velqora;

namespace {

using test::meantoneOnC;
using test::meantoneOnD;
const std::vector<int> equalTemperament(12, 0);

}  // namespace

class WindowScalaTest : public QObject {
    Q_OBJECT

    QTemporaryDir data;
    QTemporaryDir files;
    QTemporaryDir configHome;  // XDG_CONFIG_HOME: the program's settings and anything Qt would write
    std::unique_ptr<MainWindowView> view;

    ContentView& editor() { return view->editor(); }
    QString file(const char* name) const { return files.filePath(QString::fromUtf8(name)); }

    void clickButton(const char* name) {
        auto* button = view->findChild<QPushButton*>(QString::fromLatin1(name));
        QVERIFY(button != nullptr);
        view->scrollArea()->ensureWidgetVisible(button);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }

    // Types into the dialog's file name field and presses Return, as the user does.
    static void typeAndConfirm(QFileDialog* dialog, const QString& text) {
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(field != nullptr);
        field->setFocus(Qt::OtherFocusReason);
        field->clear();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    // A confirmed or cancelled dialog has closed and, once deferred deletions run, is gone.
    static void closeAndForget(const QPointer<QFileDialog>& dialog) {
        QVERIFY(dialog.isNull() || !dialog->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog.isNull());
    }

    // Drags `urls` onto the window at `at` (window coordinates) and drops them, through the
    // application's own delivery: to the widget under the point, then up to the one that
    // takes drops. Returns whether the window took the drag.
    bool dropOnWindow(const QList<QUrl>& urls, QPoint at) {
        QMimeData mime;
        mime.setUrls(urls);
        QWidget* target = view->childAt(at);
        if (target == nullptr) {
            target = view.get();
        }
        const QPointF local = target->mapFrom(view.get(), at);
        QDragEnterEvent enter(local.toPoint(), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted()) {
            return false;
        }
        QDragMoveEvent move(local.toPoint(), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton,
                            Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        if (!move.isAccepted()) {
            return false;
        }
        QDropEvent drop(local, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    }

  private slots:
    void initTestCase() {
        QVERIFY(configHome.isValid());
        qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
        applyWindowAppearance();
        QVERIFY(data.isValid() && files.isValid());
        std::ofstream(file("meanquar.scl").toStdString()) << test::meantoneScl;
        std::ofstream(file("meanquar.kbm").toStdString()) << test::mappingOnD;
        std::ofstream(file("other.scl").toStdString()) << test::meantoneScl;
        std::ofstream(file("meanquar.ascl").toStdString()) << test::meantoneAscl;
        std::ofstream(file("five.scl").toStdString()) << "Five\n5\n200.\n400.\n700.\n900.\n2/1\n";
        // Rast from C in seven notes, and a mapping that lays them on the white keys.
        std::ofstream(file("rast7.scl").toStdString())
            << "Rast\n7\n200.\n350.\n500.\n700.\n900.\n1050.\n2/1\n";
        std::ofstream(file("white7.kbm").toStdString())
            << "12\n0\n127\n60\n60\n261.625565\n7\n0\nx\n1\nx\n2\n3\nx\n4\nx\n5\nx\n6\n";
        // A name beyond ASCII, written through the toolkit as a file manager would name it.
        QFile named(file("Gr\u00E9try \u266F.scl"));
        QVERIFY(named.open(QIODevice::WriteOnly));
        named.write(test::meantoneScl);
    }

    void init() { openWindow(false); }
    // A window as the program opens it; with `keepingSession`, its session is kept in the
    // config folder, as the program's is.
    void openWindow(bool keepingSession) {
        EditorEnvironment environment = EditorEnvironment::platformDefault();
        if (keepingSession) {
            environment.sessionFile = EditorEnvironment::platformSessionFile();
        }
        environment.dataFolder = data.path().toStdString();
        environment.makeMidiService = &test::makeOfflineMidiService;
        view = std::make_unique<MainWindowView>(std::move(environment));
        view->resize(1090, 755);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }
    void cleanup() { view.reset(); }

    void importButton_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::vector<int>>("values");
        QTest::addColumn<int>("root");
        QTest::addColumn<QString>("message");
        QTest::newRow("a scale alone")
            << R"("meanquar.scl")" << meantoneOnC << 0 << "Imported \u2068meanquar.scl\u2069";
        QTest::newRow("a scale with its mapping")
            << R"("meanquar.kbm" "meanquar.scl")" << meantoneOnD << 2 << "Imported \u2068meanquar.scl\u2069";
        QTest::newRow("an .ascl scale naming its tonic")
            << R"("meanquar.ascl")" << meantoneOnD << 2 << "Imported \u2068meanquar.ascl\u2069";
        QTest::newRow("a mapping alone")
            << R"("meanquar.kbm")" << equalTemperament << 0
            << "Import failed: take one .scl file, and with it at most one .kbm file";
        QTest::newRow("two scales") << R"("meanquar.scl" "other.scl")" << equalTemperament << 0
                                    << "Import failed: take one .scl file, and with it at most one .kbm file";
        const std::vector<int> rast = {0, 0, 0, 0, -50, 0, 0, 0, 0, 0, 0, -50};
        const QString blackKeys =
            QStringLiteral("C\u266F, D\u266F, F\u266F, G\u266F and A\u266F are not mapped and keep 0 \u00A2");
        QTest::newRow("a scale of seven notes")
            << R"("rast7.scl")" << rast << 0
            << "Imported \u2068rast7.scl\u2069; its 7 notes lie on the white keys from C; " + blackKeys;
        QTest::newRow("seven notes with a mapping that leaves the black keys out")
            << R"("rast7.scl" "white7.kbm")" << rast << 0 << "Imported \u2068rast7.scl\u2069; " + blackKeys;
        QTest::newRow("a scale of five notes") << R"("five.scl")" << equalTemperament << 0
                                               << "Import failed: the scale has 5 notes; without a keyboard "
                                                  "mapping only scales of 12 notes, or of 7 on "
                                                  "the white keys, can be imported";
    }
    void importButton() {
        QFETCH(QString, typed);
        QFETCH(std::vector<int>, values);
        QFETCH(int, root);
        QFETCH(QString, message);

        clickButton("importScala");
        QPointer<QFileDialog> dialog = view->findChild<QFileDialog*>(QStringLiteral("scalaImportDialog"));
        QVERIFY(dialog != nullptr);
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFiles);
        QCOMPARE(dialog->nameFilters().front(),
                 QStringLiteral("Scala scale and keyboard mapping (*.scl *.ascl *.kbm)"));
        dialog->setDirectory(files.path());
        typeAndConfirm(dialog, typed);
        closeAndForget(dialog);

        QCOMPARE(editor().values(), values);
        QCOMPARE(editor().root(), root);
        QCOMPARE(QString::fromStdString(editor().memoryMessage()), message);
        const QString description = typed.contains(QStringLiteral("rast7"))
                                        ? QStringLiteral("Rast")
                                        : QString::fromUtf8(test::meantoneDescription);
        QCOMPARE(QString::fromStdString(editor().customName()),
                 message.startsWith(QStringLiteral("Imported")) ? description : QString());
        // The message shows in the memory area of the window.
        auto* shown = view->findChild<ElidedLabel*>(QStringLiteral("memoryMessage"));
        QVERIFY(shown != nullptr && shown->isVisible());
        QCOMPARE(shown->text(), message);
    }

    void cancellingTheImportChangesNothing() {
        editor().loadPreset(1);
        clickButton("importScala");
        QPointer<QFileDialog> dialog = view->findChild<QFileDialog*>(QStringLiteral("scalaImportDialog"));
        QVERIFY(dialog != nullptr);
        QTest::keyClick(dialog, Qt::Key_Escape);
        closeAndForget(dialog);
        QVERIFY(!editor().presetIsModified());
        QCOMPARE(QString::fromStdString(editor().memoryMessage()),
                 QStringLiteral("Choose a slot, then save your tuning."));
    }

    void exportButtonWritesBothFilesThatImportBack() {
        editor().loadPreset(1);  // Bayati, on D
        clickButton("exportScala");
        QPointer<QFileDialog> dialog = view->findChild<QFileDialog*>(QStringLiteral("scalaExportDialog"));
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(field != nullptr);
        QCOMPARE(field->text(), QStringLiteral("Bayati.scl"));  // the suggestion
        dialog->setDirectory(files.path());
        typeAndConfirm(dialog, QStringLiteral("bayati-out"));
        closeAndForget(dialog);
        QCOMPARE(QString::fromStdString(editor().memoryMessage()),
                 QStringLiteral("Exported \u2068bayati-out.scl\u2069 and \u2068bayati-out.kbm\u2069"));
        // Said beside the buttons too.
        QCOMPARE(view->findChild<ElidedLabel*>(QStringLiteral("scalaMessage"))->text(),
                 QStringLiteral("Exported \u2068bayati-out.scl\u2069 and \u2068bayati-out.kbm\u2069"));
        QVERIFY(QFileInfo::exists(file("bayati-out.scl")));
        QVERIFY(QFileInfo::exists(file("bayati-out.kbm")));

        const std::vector<int> bayati = editor().values();
        editor().loadPreset(0);
        editor().importScala(file("bayati-out.scl").toStdString(), file("bayati-out.kbm").toStdString());
        QCOMPARE(editor().values(), bayati);
        QCOMPARE(editor().root(), 2);
        QCOMPARE(editor().customName(), std::string("Bayati"));
    }

    // The name shown beside the preset state and suggested by Export is the tuning's own: a
    // recalled slot's, and none once the tuning is edited away from the preset.
    void theNameShownAndSuggestedIsTheTuningsOwn() {
        const auto suggested = [this] {
            clickButton("exportScala");
            QPointer<QFileDialog> dialog = view->findChild<QFileDialog*>(QStringLiteral("scalaExportDialog"));
            auto* field = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
            const QString name = field ? field->text() : QString();
            if (dialog) {
                dialog->reject();
                closeAndForget(dialog);
            }
            return name;
        };
        const auto shown = [this] {
            return view->findChild<ElidedLabel*>(QStringLiteral("presetName"))->text();
        };
        const auto state = [this] {
            return view->findChild<QLabel*>(QStringLiteral("presetStateText"))->text();
        };
        editor().setLiveEnabled(false);
        editor().loadPreset(1);  // Bayati
        editor().saveMemory();
        editor().setMemoryName("Evening");
        editor().renameSelectedMemory();
        editor().loadPreset(2);  // Rast
        QCOMPARE(shown(), QStringLiteral("Rast"));
        editor().loadMemory(editor().selectedMemory());
        QCOMPARE(state(), QStringLiteral("Unsaved tuning changes"));
        QCOMPARE(shown(), QStringLiteral("Evening"));
        QCOMPARE(suggested(), QStringLiteral("Evening.scl"));
        editor().loadPreset(2);
        editor().setTuningSlider(0, 17);
        QCOMPARE(state(), QStringLiteral("Unsaved tuning changes"));
        QCOMPARE(shown(), QString());
        QCOMPARE(suggested(), QStringLiteral("tuning.scl"));
    }

    void exportDialogWritesAnAnaMarkTuningWhenThatKindIsChosen() {
        editor().loadPreset(1);  // Bayati
        clickButton("exportScala");
        QPointer<QFileDialog> dialog = view->findChild<QFileDialog*>(QStringLiteral("scalaExportDialog"));
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->nameFilters(), (QStringList{QStringLiteral("Scala scale (*.scl)"),
                                                     QStringLiteral("AnaMark tuning (*.tun)")}));
        auto* kind = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(kind != nullptr && field != nullptr);
        dialog->setDirectory(files.path());
        kind->setFocus();
        QTest::keyClick(kind, Qt::Key_Down);
        QCOMPARE(kind->currentText(), QStringLiteral("AnaMark tuning (*.tun)"));
        QCOMPARE(field->text(), QStringLiteral("Bayati.tun"));  // the suggestion follows the kind
        typeAndConfirm(dialog, QStringLiteral("bayati-am"));
        closeAndForget(dialog);
        QCOMPARE(QString::fromStdString(editor().memoryMessage()),
                 QStringLiteral("Exported \u2068bayati-am.tun\u2069"));
        QFile written(file("bayati-am.tun"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray text = written.readAll();
        QVERIFY(text.startsWith("; Bayati\n"));
        QVERIFY(text.contains("[Tuning]\nnote 0=0\n"));
        QVERIFY(!QFileInfo::exists(file("bayati-am.scl")));
    }

    // Every file under the config home, relative to it.
    QStringList configFiles() const {
        QStringList found;
        QDirIterator it(configHome.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            found << QDir(configHome.path()).relativeFilePath(it.next());
        }
        return found;
    }

    // The member "scalaFolder" of the session file as it is on disk now, or null.
    QJsonValue keptFolder() const {
        QFile file(configHome.filePath(QStringLiteral("Quillarme/session.json")));
        if (!file.open(QIODevice::ReadOnly)) {
            return QJsonValue::Null;
        }
        return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("scalaFolder"));
    }

    QString dialogFolderAfterClicking(const char* button, const char* dialogName) {
        clickButton(button);
        QPointer<QFileDialog> dialog = view->findChild<QFileDialog*>(QString::fromLatin1(dialogName));
        if (!dialog) {
            return QStringLiteral("(no dialog)");
        }
        const QString folder = dialog->directory().absolutePath();
        QTest::keyClick(dialog, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return folder;
    }

    void dialogsOpenWhereTheLastWasLeftAndQtKeepsNothingOfItsOwn() {
        // A window of a run without a kept folder.
        view.reset();
        QFile::remove(configHome.filePath(QStringLiteral("Quillarme/session.json")));
        openWindow(true);
        QDir(files.path()).mkpath(QStringLiteral("elsewhere"));
        const QString here = QDir(files.path()).absolutePath();
        const QString elsewhere = QDir(files.filePath(QStringLiteral("elsewhere"))).absolutePath();

        // Nothing kept yet: the first dialog opens at home.
        clickButton("importScala");
        QPointer<QFileDialog> dialog = view->findChild<QFileDialog*>(QStringLiteral("scalaImportDialog"));
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->directory().absolutePath(), QDir::homePath());
        // An import from the files' folder keeps that folder, in the session on disk too.
        dialog->setDirectory(files.path());
        typeAndConfirm(dialog, QStringLiteral("\"meanquar.scl\""));
        closeAndForget(dialog);
        QCOMPARE(QString::fromStdString(editor().memoryMessage()),
                 QStringLiteral("Imported \u2068meanquar.scl\u2069"));
        QTRY_COMPARE_WITH_TIMEOUT(keptFolder().toString(), here, 10000);

        // The export opens there; cancelled in another folder, it keeps that one.
        clickButton("exportScala");
        dialog = view->findChild<QFileDialog*>(QStringLiteral("scalaExportDialog"));
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->directory().absolutePath(), here);
        dialog->setDirectory(elsewhere);
        QTest::keyClick(dialog, Qt::Key_Escape);
        closeAndForget(dialog);

        // A window of a later run opens where the last dialog was left.
        view.reset();
        QCOMPARE(keptFolder().toString(), elsewhere);
        openWindow(true);
        QCOMPARE(dialogFolderAfterClicking("importScala", "scalaImportDialog"), elsewhere);

        // A kept folder that has gone, or a value that is no folder, opens at home again.
        for (const QJsonValue& value :
             {QJsonValue(QStringLiteral("/no/such/folder")), QJsonValue(QStringLiteral("relative/path")),
              QJsonValue(42), QJsonValue(QJsonArray{here})}) {
            view.reset();
            QFile session(configHome.filePath(QStringLiteral("Quillarme/session.json")));
            QVERIFY(session.open(QIODevice::WriteOnly | QIODevice::Truncate));
            session.write(QJsonDocument(QJsonObject{{QStringLiteral("scalaFolder"), value}}).toJson());
            session.close();
            openWindow(true);
            QCOMPARE(dialogFolderAfterClicking("exportScala", "scalaExportDialog"), QDir::homePath());
        }

        // The program's own file only: Qt kept nothing of its own (no QtProject.conf).
        view.reset();
        QCOMPARE(configFiles(), QStringList{QStringLiteral("Quillarme/session.json")});
    }

    void exportSuggestsAFileNameEverySystemTakes_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("suggested");
        QTest::newRow("plain") << "Rast"
                               << "Rast.scl";
        QTest::newRow("a slash would make a folder") << "1/4-comma meantone: Aaron"
                                                     << "1-4-comma meantone- Aaron.scl";
        QTest::newRow("leading dots would hide it") << "..hidden"
                                                    << "hidden.scl";
        QTest::newRow("nothing usable") << "  "
                                        << "tuning.scl";
        QTest::newRow("letters of any script stay") << "Maq\u0101m \u0635\u0628\u0627"
                                                    << "Maq\u0101m \u0635\u0628\u0627.scl";
        QTest::newRow("at most 64 characters") << QString(70, u'x') << QString(64, u'x') + ".scl";
        QTest::newRow("Arabic with its vowel marks")
            << QString::fromUtf8("بَيَاتِي شُورَى") << QString::fromUtf8("بَيَاتِي شُورَى.scl");
        QTest::newRow("Persian with its joiner") << QString::fromUtf8("دستگاه‌های شور")
                                                 << QString::fromUtf8("دستگاه‌های شور.scl");
        QTest::newRow("Turkish letters")
            << QString::fromUtf8("Uşşak ğ ı İ") << QString::fromUtf8("Uşşak ğ ı İ.scl");
        QTest::newRow("emoji stay whole")
            << QString::fromUtf8("🎵 Hicaz 🇹🇷") << QString::fromUtf8("🎵 Hicaz 🇹🇷.scl");
        QTest::newRow("control characters and reversing marks are replaced")
            << QString::fromUtf8("a\tb\u202Ec\x7F") << QString::fromUtf8("a-b-c-.scl");
        QTest::newRow("64 characters as seen, none cut in half")
            << QString(63, u'x') + QString::fromUtf8("بَ") + "z"
            << QString(63, u'x') + QString::fromUtf8("بَ") + ".scl";
    }
    void exportSuggestsAFileNameEverySystemTakes() {
        QFETCH(QString, description);
        QFETCH(QString, suggested);
        QCOMPARE(suggestedScalaFileName(description), suggested);
    }

    void dropOntoTheWindow_data() {
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<std::vector<int>>("values");
        QTest::addColumn<QString>("message");
        QTest::newRow("one scale") << QStringList{"meanquar.scl"} << true << meantoneOnC
                                   << QStringLiteral("Imported \u2068meanquar.scl\u2069");
        QTest::newRow("a scale and its mapping") << QStringList{"meanquar.scl", "meanquar.kbm"} << true
                                                 << meantoneOnD << "Imported \u2068meanquar.scl\u2069";
        QTest::newRow("an .ascl scale") << QStringList{"meanquar.ascl"} << true << meantoneOnD
                                        << QStringLiteral("Imported \u2068meanquar.ascl\u2069");
        QTest::newRow("two scales") << QStringList{"meanquar.scl", "other.scl"} << true << equalTemperament
                                    << "Import failed: take one .scl file, and with it at most one .kbm file";
        QTest::newRow("a scale with a picture")
            << QStringList{"meanquar.scl", "photo.png"} << false << equalTemperament
            << "Import failed: only Scala files (.scl, .ascl, .kbm) can be dropped, not "
               "\u2068photo.png\u2069";
        QTest::newRow("a name beyond ASCII") << QStringList{"Gr\u00E9try \u266F.scl"} << true << meantoneOnC
                                             << "Imported \u2068Gr\u00E9try \u266F.scl\u2069";
        QTest::newRow("a refused scale") << QStringList{"five.scl"} << true << equalTemperament
                                         << "Import failed: the scale has 5 notes; without a keyboard "
                                            "mapping only scales of 12 notes, or of 7 on "
                                            "the white keys, can be imported";
    }
    void dropOntoTheWindow() {
        QFETCH(QStringList, dropped);
        QFETCH(bool, taken);
        QFETCH(std::vector<int>, values);
        QFETCH(QString, message);
        QList<QUrl> urls;
        for (const QString& name : dropped) {
            urls << QUrl::fromLocalFile(files.filePath(name));
        }
        // Anywhere on the window: over the keyboard, and over the header.
        for (const QPoint at : {QPoint(545, 200), QPoint(300, 20)}) {
            editor().loadPreset(0);
            QCOMPARE(dropOnWindow(urls, at), taken);
            QCOMPARE(editor().values(), values);
            QCOMPARE(QString::fromStdString(editor().memoryMessage()), message);
        }
        // Beside the Import and Export buttons, the message names the mapping too.
        const QString beside = view->findChild<ElidedLabel*>(QStringLiteral("scalaMessage"))->text();
        if (dropped == QStringList{"meanquar.scl", "meanquar.kbm"}) {
            QCOMPARE(beside,
                     QStringLiteral("Imported \u2068meanquar.scl\u2069 with \u2068meanquar.kbm\u2069"));
        } else if (message.startsWith(QStringLiteral("Imported "))) {
            QCOMPARE(beside, message + QStringLiteral(" without a .kbm (keys in order)"));
        } else {
            QCOMPARE(beside, message);
        }
    }

    // A name made under another encoding than UTF-8: the file is opened by its own bytes, and the
    // message shows the byte that is not UTF-8 as an escape.
    void dropOfANameThatIsNotUtf8() {
        const std::string folder = QFile::encodeName(files.path()).toStdString();
        const std::string name = "Gr\xE9try.scl";  // Latin-1
        std::ofstream(folder + "/" + name, std::ios::binary) << test::meantoneScl;
        const QUrl url = QUrl::fromEncoded(
            "file://" + QByteArray::fromStdString(folder + "/" + name).toPercentEncoding("/"));
        editor().loadPreset(0);
        QVERIFY(dropOnWindow({url}, QPoint(545, 200)));
        QCOMPARE(editor().values(), meantoneOnC);
        const bool shown = QString::fromStdString(editor().memoryMessage()) ==
                           QStringLiteral("Imported \u2068Gr\\xe9try.scl\u2069");
        // The toolkit's temporary folder cannot name it to remove it.
        std::filesystem::remove(folder + "/" + name);
        QVERIFY2(shown, editor().memoryMessage().c_str());
    }

    // While Scala files are dragged over it, the window shows that it takes them; other files
    // do not light it, and it goes dark again when the drag leaves.
    void aDragOfScalaFilesShowsTheWindowTakesThem_data() {
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<bool>("lit");
        QTest::newRow("a scale") << "meanquar.scl" << true;
        QTest::newRow("a mapping") << "meanquar.kbm" << true;
        QTest::newRow("a picture") << "photo.png" << false;
    }
    void aDragOfScalaFilesShowsTheWindowTakesThem() {
        QFETCH(QString, dragged);
        QFETCH(bool, lit);
        auto* highlight = view->findChild<QWidget*>(QStringLiteral("scalaDropHighlight"));
        QVERIFY(highlight);
        QVERIFY(!highlight->isVisible());
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(files.filePath(dragged))});
        QWidget* target = view->childAt(QPoint(545, 200));
        QVERIFY(target);
        QDragEnterEvent enter(target->mapFrom(view.get(), QPoint(545, 200)), Qt::CopyAction, &mime,
                              Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QCOMPARE(highlight->isVisible(), lit);
        if (lit) {
            QCOMPARE(highlight->geometry(), view->rect());
        }
        QDragLeaveEvent leave;
        QApplication::sendEvent(view.get(), &leave);
        QVERIFY(!highlight->isVisible());
    }

    // A link is refused with its reason too.
    void aDroppedLinkSaysWhyNothingIsImported() {
        QVERIFY(!dropOnWindow({QUrl(QStringLiteral("https://example.org/meanquar.scl"))}, QPoint(545, 200)));
        QCOMPARE(editor().values(), equalTemperament);
        QCOMPARE(QString::fromStdString(editor().memoryMessage()),
                 QStringLiteral("Import failed: only files on this computer can be dropped, not links"));
    }

    // An export over files that are there asks first, in a sheet of the window that names
    // both files; Cancel leaves them, Replace writes both.
    void exportOverExistingFilesAsksInTheWindow_data() {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("title");
        QTest::newRow("both there") << QStringList{"twice.scl", "twice.kbm"}
                                    << "Replace \u2068twice.scl\u2069 and \u2068twice.kbm\u2069?";
        QTest::newRow("only the mapping there")
            << QStringList{"twice.kbm"} << "Replace \u2068twice.kbm\u2069?";
    }
    void exportOverExistingFilesAsksInTheWindow() {
        QFETCH(QStringList, present);
        QFETCH(QString, title);
        QFile::remove(file("twice.scl"));
        QFile::remove(file("twice.kbm"));
        for (const QString& name : present) {
            QFile old(files.filePath(name));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old\n");
        }
        const auto oldContent = [this](const char* name) {
            QFile one(file(name));
            return one.open(QIODevice::ReadOnly) && one.readAll() == "old\n";
        };
        editor().loadPreset(1);
        for (const bool replace : {false, true}) {
            clickButton("exportScala");
            QPointer<QFileDialog> dialog = view->findChild<QFileDialog*>(QStringLiteral("scalaExportDialog"));
            QVERIFY(dialog != nullptr);
            dialog->setDirectory(files.path());
            typeAndConfirm(dialog, QStringLiteral("twice"));
            closeAndForget(dialog);
            SheetLayer* sheet = view->shownSheet();
            QVERIFY2(sheet, "no question in the window");
            QCOMPARE(sheet->findChild<QLabel*>(QStringLiteral("questionTitle"))->text(), title);
            QCOMPARE(sheet->findChild<QLabel*>(QStringLiteral("questionDetail"))->text(),
                     QStringLiteral(
                         "The export writes \u2068twice.scl\u2069 and \u2068twice.kbm\u2069 side by side."));
            view->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(view.get()));
            QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() != nullptr, 10000);
            if (replace) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
                QCOMPARE(qobject_cast<QPushButton*>(QApplication::focusWidget())->text(),
                         QStringLiteral("Replace"));
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(view->shownSheet() == nullptr, 10000);
            if (!replace) {
                for (const QString& name : present) {
                    QVERIFY2(oldContent(name.toUtf8().constData()), qPrintable(name));
                }
            }
        }
        QVERIFY(!oldContent("twice.scl") && QFileInfo::exists(file("twice.scl")));
        QVERIFY(!oldContent("twice.kbm") && QFileInfo::exists(file("twice.kbm")));
    }

    void noDropWhileASheetIsShown() {
        editor().setShowSave(true);
        QVERIFY(view->shownSheet() != nullptr);
        QVERIFY(!dropOnWindow({QUrl::fromLocalFile(file("meanquar.scl"))}, QPoint(545, 300)));
        QCOMPARE(editor().values(), equalTemperament);
        editor().setShowSave(false);
        QVERIFY(view->shownSheet() == nullptr);
        QVERIFY(dropOnWindow({QUrl::fromLocalFile(file("meanquar.scl"))}, QPoint(545, 300)));
        QCOMPARE(editor().values(), meantoneOnC);
    }
};

QTEST_MAIN(WindowScalaTest)
#include "tst_window_scala.moc"
