// One instance per data folder, with real processes of the program: a second start on the
// same folder hands over to the running window and ends, writing nothing; a lock left by a
// killed program is taken over; other folders are not affected.
#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>

#include "ProgramRun.h"
#include "app/SingleInstance.h"
#include "app/VelqoraApp.h"
#include "editor/ContentView.h"
#include "support/OfflineMidiService.h"
#include "ui/window/MainWindowView.h"

using namespace velqora;
using namespace std::chrono_literals;

class SingleInstanceTest : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir runtime_;  // the runtime folder of this test and of the programs it starts
    QTemporaryDir home_;     // XDG_DATA_HOME: the data folder is home_/Quillarme

    std::filesystem::path dataFolder() const {
        return std::filesystem::path(home_.path().toStdString()) / "Quillarme";
    }

    // The program's environment: this folder, and no MIDI server to join (the JACK tests
    // running beside this one keep theirs to themselves).
    QProcessEnvironment programEnvironment(const QString& dataHome) const {
        QProcessEnvironment environment = test::environmentWithDataHome(dataHome);
        environment.insert(QStringLiteral("JACK_DEFAULT_SERVER"), QStringLiteral("velqora-no-such-server"));
        environment.insert(QStringLiteral("JACK_NO_START_SERVER"), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return environment;
    }

    // A window of this process on the data folder, staying on its splash.
    StartupOptions windowOptions() const {
        StartupOptions options;
        options.splashDuration = 1h;
        options.splashImage = QStringLiteral(":/no/such.png");
        options.environment = [folder = dataFolder()] {
            EditorEnvironment environment = EditorEnvironment::platformDefault();
            environment.dataFolder = folder;
            environment.makeMidiService = &test::makeOfflineMidiService;
            return environment;
        };
        return options;
    }

    // Starts the program on `dataHome` and waits until it holds that data folder.
    bool startHolder(QProcess& process, const QString& dataHome) const {
        process.setProcessEnvironment(programEnvironment(dataHome));
        process.start(QStringLiteral(VELQORA_PROGRAM), {});
        const QString lock =
            SingleInstance::lockFilePath(std::filesystem::path(dataHome.toStdString()) / "Quillarme");
        return process.waitForStarted(10000) && QTest::qWaitFor([&] { return QFile::exists(lock); }, 20000);
    }

    static bool writeText(const QString& path, const char* text) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text) == qint64(qstrlen(text));
    }

    static void stop(QProcess& process) {
        process.terminate();
        if (!process.waitForFinished(20000)) {
            process.kill();
            process.waitForFinished(10000);
        }
    }

  private slots:
    void initTestCase() {
        QVERIFY(runtime_.isValid() && home_.isValid());
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
    }

    void secondProgramOnTheSameFolderEndsAndWritesNothing() {
        QProcess first;
        QVERIFY(startHolder(first, home_.path()));
        const test::ProgramRun second = test::runProgram({}, programEnvironment(home_.path()));
        QVERIFY(second.finished);
        QCOMPARE(second.exitCode, 0);
        QCOMPARE(second.out, QByteArray());
        QCOMPARE(second.err, QByteArray());
        QCOMPARE(first.state(), QProcess::Running);
        // Terminal requests write nothing and are answered while a window holds the folder.
        const test::ProgramRun send =
            test::runProgram({"--send", "Bayati", "--to", "nowhere"}, programEnvironment(home_.path()));
        QVERIFY(send.finished);
        QCOMPARE(send.exitCode, 1);
        // No destination of that name, or (here, without a MIDI server) no server at all.
        QVERIFY2(send.err.startsWith("velqora: no MIDI destination named \"nowhere\"") ||
                     send.err.startsWith("velqora: no MIDI server answers"),
                 send.err.constData());
        QCOMPARE(send.err.count('\n'), 1);
        const test::ProgramRun list = test::runProgram({"--list-presets"}, programEnvironment(home_.path()));
        QVERIFY(list.finished);
        QCOMPARE(list.exitCode, 0);
        QVERIFY2(list.out.startsWith("Equal Temperament\n"), list.out.constData());
        // Neither wrote anything: the data folder is made by the first save only.
        QVERIFY(!std::filesystem::exists(dataFolder()));
        stop(first);
        // The program without arguments prints nothing.
        QCOMPARE(first.readAllStandardOutput(), QByteArray());
        QCOMPARE(first.readAllStandardError(), QByteArray());
    }

    void lockOfAKilledProgramIsTakenOverAndLaterStartsRaiseTheWindow() {
        QProcess killed;
        QVERIFY(startHolder(killed, home_.path()));
        killed.kill();  // SIGKILL: the lock file and the socket stay behind
        QVERIFY(killed.waitForFinished(10000));
        QVERIFY(QFile::exists(SingleInstance::lockFilePath(dataFolder())));

        VelqoraApp app(*qApp, windowOptions());
        QCOMPARE(app.claimDataFolder(), VelqoraApp::Claim::Run);
        VelqoraStartupView* window = app.openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QWidget other;
        other.show();
        other.activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == &other);

        // The later start needs this process to answer: it runs while the event loop turns.
        QProcess second;
        second.setProcessEnvironment(programEnvironment(home_.path()));
        second.start(QStringLiteral(VELQORA_PROGRAM), {});
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 30000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(second.readAllStandardError(), QByteArray());
        QTRY_VERIFY(QApplication::activeWindow() == window);
        QVERIFY(!std::filesystem::exists(dataFolder()));
        delete window;
    }

    void filesNamedAtStartAreImportedOnceTheWindowShowsAndLaterOnesAreHandedOver() {
        QTemporaryDir scales;
        QVERIFY(scales.isValid());
        // Offsets 0, −10, 0, +10, −14 (5/4), −10, 0, 0, −10, 0, 0, +10 from the tonic.
        const QString scl = scales.filePath(QStringLiteral("studio.scl"));
        const QString kbm = scales.filePath(QStringLiteral("on-d.kbm"));
        const QString other = scales.filePath(QStringLiteral("other.scl"));
        QVERIFY(writeText(
            scl, "Studio\n12\n90.\n200.\n310.\n5/4\n490.\n600.\n700.\n790.\n900.\n1000.\n1110.\n2/1\n"));
        QVERIFY(writeText(kbm, "12\n0\n127\n62\n69\n440\n12\n0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n"));
        QVERIFY(writeText(
            other, "Other\n12\n100.\n200.\n300.\n400.\n500.\n600.\n700.\n800.\n900.\n1000.\n1150.\n2/1\n"));

        StartupOptions options = windowOptions();
        options.splashDuration = 1ms;
        VelqoraApp app(*qApp, options);
        QCOMPARE(app.claimDataFolder(), VelqoraApp::Claim::Run);
        VelqoraStartupView* window = app.openWindow();
        // Named before the window shows, in either order: imported once the main content is there.
        app.openFiles({kbm, scl});
        QTRY_VERIFY(window->showMain());
        ContentView& editor = window->mainView()->editor();
        QCOMPARE(editor.memoryMessage(), std::string("Imported \u2068studio.scl\u2069"));
        QCOMPARE(editor.values(), (std::vector<int>{0, 10, 0, -10, 0, 10, -14, -10, 0, 0, -10, 0}));
        QCOMPARE(editor.root(), 2);

        // A later start with a scale hands it to this window and ends.
        QProcess second;
        second.setProcessEnvironment(programEnvironment(home_.path()));
        second.start(QStringLiteral(VELQORA_PROGRAM), {other});
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 30000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QTRY_COMPARE(editor.memoryMessage(), std::string("Imported \u2068other.scl\u2069"));
        // Without a mapping the tonic is the window's root, D: its eleventh degree is C♯.
        QCOMPARE(editor.values(), (std::vector<int>{0, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        QVERIFY(!std::filesystem::exists(dataFolder()));
        delete window;
    }

    void aHandOverEndsWithTheOpenWindowsImport() {
        QTemporaryDir scales;
        QVERIFY(scales.isValid());
        const QString twelve = scales.filePath(QStringLiteral("twelve.scl"));
        const QString seven = scales.filePath(QStringLiteral("seven.scl"));
        const QString five = scales.filePath(QStringLiteral("five.scl"));
        QVERIFY(writeText(
            twelve, "Twelve\n12\n100.\n200.\n300.\n400.\n500.\n600.\n700.\n800.\n900.\n1000.\n1150.\n2/1\n"));
        QVERIFY(writeText(seven, "Seven\n7\n200.\n400.\n500.\n700.\n900.\n1100.\n2/1\n"));
        QVERIFY(writeText(five, "Five\n5\n200.\n400.\n700.\n900.\n2/1\n"));
        // A name may hold a line break; it still arrives as one file, and is shown as an escape.
        const QString broken = scales.filePath(QStringLiteral("line\nbreak.scl"));
        QVERIFY(QFile::copy(twelve, broken));

        // The open window stays on its splash until something ends it.
        VelqoraApp app(*qApp, windowOptions());
        QCOMPARE(app.claimDataFolder(), VelqoraApp::Claim::Run);
        VelqoraStartupView* window = app.openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(!window->showMain());

        struct Case {
            QString file;
            int exitCode;
            QByteArray err;  // the later start's whole standard error
            std::string memoryMessage;
        };
        const Case cases[] = {
            {twelve, 0, "", "Imported \u2068twelve.scl\u2069"},
            // The window shows the line break as an escape.
            {broken, 0, "", "Imported \u2068line\\x0abreak.scl\u2069"},
            // Seven notes alone lie on the white keys.
            {seven, 0, "", "Imported \u2068seven.scl\u2069; its 7 notes lie on the white keys from C"},
            {five, 1, "velqora: Import failed: ", "Import failed: "},
            {scales.filePath(QStringLiteral("gone.scl")), 1, "velqora: Import failed: ", "Import failed: "},
        };
        for (const Case& c : cases) {
            const std::vector<int> before =
                window->mainView() ? window->mainView()->editor().values() : std::vector<int>{};
            QProcess later;
            later.setProcessEnvironment(programEnvironment(home_.path()));
            later.start(QStringLiteral(VELQORA_PROGRAM), {c.file});
            // The later start needs this process to answer: it runs while the event loop turns.
            QTRY_VERIFY_WITH_TIMEOUT(later.state() == QProcess::NotRunning, 30000);
            QCOMPARE(later.exitStatus(), QProcess::NormalExit);
            QCOMPARE(later.exitCode(), c.exitCode);
            const QByteArray err = later.readAllStandardError();
            QVERIFY2(err.startsWith(c.err), err.constData());
            QCOMPARE(later.readAllStandardOutput(), QByteArray());
            // Files handed over end the splash; the window's own message is the one printed.
            QVERIFY(window->showMain());
            const std::string message = window->mainView()->editor().memoryMessage();
            QVERIFY2(message.rfind(c.memoryMessage, 0) == 0, message.c_str());
            if (c.exitCode != 0) {
                QCOMPARE(err.count('\n'), 1);
                QVERIFY(err.endsWith('\n'));
                const QString said =
                    QString::fromStdString(message).remove(QChar(0x2068)).remove(QChar(0x2069));
                QCOMPARE(QString::fromUtf8(err), QStringLiteral("velqora: ") + said + u'\n');
                // The window's direction marks stay in the window.
                QVERIFY(!err.contains("\u2068") && !err.contains("\u2069"));
                QCOMPARE(window->mainView()->editor().values(), before);
            } else {
                QCOMPARE(err, QByteArray());
            }
        }
        delete window;
    }

    // Another login, `sudo -u` or a container has a runtime folder of its own but reaches the
    // same files: the lock beside the data folder stops it all the same, and it hands over.
    void aStartWithAnotherRuntimeFolderHandsOverToo() {
        QProcess first;
        QVERIFY(startHolder(first, home_.path()));
        QVERIFY(QFile::exists(home_.path() + QStringLiteral("/.Quillarme.velqora-lock")));
        QTemporaryDir otherRuntime;
        QVERIFY(otherRuntime.isValid());
        QProcessEnvironment environment = programEnvironment(home_.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), otherRuntime.path());
        const test::ProgramRun second = test::runProgram({}, environment);
        QVERIFY(second.finished);
        QCOMPARE(second.exitCode, 0);
        QCOMPARE(second.err, QByteArray());
        QCOMPARE(first.state(), QProcess::Running);
        QVERIFY(!std::filesystem::exists(dataFolder()));
        stop(first);
    }

    void otherFoldersRunSideBySide() {
        QTemporaryDir otherHome;
        QVERIFY(otherHome.isValid());
        SingleInstance ours(dataFolder());
        QCOMPARE(ours.claim(), SingleInstance::Role::First);
        // A program on another data folder takes that one and keeps running.
        QProcess other;
        QVERIFY(startHolder(other, otherHome.path()));
        QCOMPARE(other.state(), QProcess::Running);
        stop(other);
    }

    void theSameFolderWrittenAnotherWayIsTheSameFolder_data() {
        QTest::addColumn<QString>("spelling");
        QTest::addColumn<bool>("same");
        QTest::newRow("as given") << QStringLiteral("%1/Quillarme") << true;
        QTest::newRow("trailing separator") << QStringLiteral("%1/Quillarme/") << true;
        QTest::newRow("dot and dot-dot") << QStringLiteral("%1/./x/../Quillarme") << true;
        QTest::newRow("through a symlink") << QStringLiteral("%1/link/Quillarme") << true;
        QTest::newRow("a sibling") << QStringLiteral("%1/Quillarme2") << false;
        QTest::newRow("a child") << QStringLiteral("%1/Quillarme/inner") << false;
    }
    void theSameFolderWrittenAnotherWayIsTheSameFolder() {
        QFETCH(QString, spelling);
        QFETCH(bool, same);
        QTemporaryDir base;
        QVERIFY(base.isValid());
        const std::filesystem::path root = base.path().toStdString();
        std::filesystem::create_directories(root / "x");
        std::filesystem::create_directory_symlink(root, root / "link");
        // Neither folder exists yet: the lock must hold before the first save makes it.
        SingleInstance holder(root / "Quillarme");
        QCOMPARE(holder.claim(), SingleInstance::Role::First);
        SingleInstance later(spelling.arg(base.path()).toStdString());
        QCOMPARE(later.claim(), same ? SingleInstance::Role::Other : SingleInstance::Role::First);
        QVERIFY(!std::filesystem::exists(root / "Quillarme"));
    }
};

QTEST_MAIN(SingleInstanceTest)
#include "tst_single_instance.moc"
