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
#include "support/OfflineMidiService.h"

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
