// The application shell: the splash, its switch to the main window, the window's sizes,
// and quitting when the last window closes.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>

#include "app/VelqoraApp.h"
#include "editor/ContentView.h"
#include "midi/MidiService.h"
#include "model/PresetJson.h"
#include "model/SessionFile.h"
#include "model/TuningFiles.h"
#include "support/OfflineMidiService.h"
#include "ui/sheets/SplashSetting.h"
#include "ui/window/MainWindowView.h"
#include "ui/window/StartupView.h"

using namespace velqora;
using namespace std::chrono_literals;

class ShellTest : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir data_;

    // A real editor on a temporary folder, with a MIDI service that has no destinations.
    StartupOptions options(std::chrono::milliseconds splash,
                           QString image = QStringLiteral(":/no/such.png")) {
        StartupOptions result;
        result.splashDuration = splash;
        // The default path names no picture, which makes the splash draw its text; the tests that
        // need a picture pass their own path.
        result.splashImage = std::move(image);
        // The folder is copied into the lambda as a string, so the function can still be called
        // after options() has returned.
        result.environment = [folder = data_.path().toStdString()] {
            EditorEnvironment environment = EditorEnvironment::platformDefault();
            environment.dataFolder = folder;
            environment.makeMidiService = &test::makeOfflineMidiService;
            return environment;
        };
        return result;
    }

    static bool writeWhole(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        QFile file(QString::fromStdString(path.string()));
        // A short write counts as failure. The QFile closes when the function returns, so the text
        // is on disk before a caller opens a window on it.
        return file.open(QIODevice::WriteOnly) &&
               file.write(text.data(), qint64(text.size())) == qint64(text.size());
    }

  private slots:
    // A failure here makes Qt Test skip the tests that follow, which would have no folder to work
    // in.
    void initTestCase() { QVERIFY(data_.isValid()); }

    void splashShowsTheNameForThreeSecondsThenTheMainWindow() {
        VelqoraStartupView view(options(3000ms));
        view.resize(VelqoraStartupView::defaultWindowSize);
        QSignalSpy switched(&view, &VelqoraStartupView::showMainChanged);
        QElapsedTimer clock;
        clock.start();
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        // White serif text on black, centred.
        const QImage splash = view.grab().toImage();
        QCOMPARE(splash.pixelColor(5, 5), QColor(Qt::black));
        // Samples one row of pixels: y = 377 is the middle of a height of 755, and x from 345 to
        // 744 is 400 pixels around the centre at 545. Letters cover only part of the row, so a
        // little more than 10 bright pixels is enough.
        int white = 0;
        for (int x = 345; x < 745; ++x) {
            white += splash.pixelColor(x, 377).lightness() > 200 ? 1 : 0;
        }
        QVERIFY2(white > 10, "no text across the middle of the splash");
        QVERIFY(!view.showMain());

        QVERIFY(switched.wait(6000));
        // The clock starts before show(), so it can't read less than the splash lasted. The 10 ms
        // of slack allow for a timer that fires slightly early.
        QVERIFY(clock.elapsed() >= 2990);
        QVERIFY(view.showMain());
        QVERIFY(view.mainView()->isVisible());
        // The splash widget must be gone from the window, not just hidden behind the main view.
        QVERIFY(!view.findChild<QWidget*>(QStringLiteral("splash")));
    }

    void splashEndsAtAClickOrAKey_data() {
        QTest::addColumn<int>("key");  // 0: a click instead
        QTest::newRow("click") << 0;
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("a letter") << int(Qt::Key_A);
        // With the content ready beneath, Tab must not take the focus there.
        QTest::newRow("Tab") << int(Qt::Key_Tab);
    }
    void splashEndsAtAClickOrAKey() {
        QFETCH(int, key);
        // Far longer than any wait below: only the click or the key can end it.
        VelqoraStartupView view(options(1h));
        view.resize(VelqoraStartupView::defaultWindowSize);
        view.show();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        QVERIFY(!view.showMain());
        // Through the window, as the platform delivers them: to the widget that has the focus.
        // Once the content is ready beneath it, as it soon is.
        QTRY_VERIFY(view.findChild<MainWindowView*>());
        if (key == 0) {
            QTest::mouseClick(view.windowHandle(), Qt::LeftButton, {}, QPoint(300, 200));
        } else {
            QTest::keyClick(view.windowHandle(), Qt::Key(key));
        }
        QTRY_VERIFY(view.showMain());
        QVERIFY(view.isVisible());
        QVERIFY(view.mainView()->isVisible());
        QVERIFY(!view.findChild<QWidget*>(QStringLiteral("splash")));
    }

    // The expected rectangles use the smaller of the two scale factors and centre the result,
    // rounding down. For 1090 × 755 the factors are 2.725 and 7.55, so the picture becomes 1090 ×
    // 272 with its top at (755 − 272) / 2 = 241. For 1000 × 100 the height gives factor 1, so it
    // stays 400 × 100 with its left edge at 300.
    void splashPictureFitsTheWindowOnBlack_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("picture");  // where the picture must land
        // A 400 × 100 picture: wider than the window's shape, so it spans the width.
        QTest::newRow("default window") << QSize(1090, 755) << QRect(0, 241, 1090, 272);
        // The factor is 600 / 400 = 1.5, giving a height of 150 and a top of (755 − 150) / 2 =
        // 302.
        QTest::newRow("narrow window") << QSize(600, 755) << QRect(0, 302, 600, 150);
        // Taller than the picture's shape would allow: the height limits, black at the sides.
        QTest::newRow("flat window") << QSize(1000, 100) << QRect(300, 0, 400, 100);
    }
    void splashPictureFitsTheWindowOnBlack() {
        QFETCH(QSize, window);
        QFETCH(QRect, picture);
        QTemporaryDir folder;
        QImage source(400, 100, QImage::Format_RGB32);
        source.fill(QColor(200, 30, 30));
        const QString path = folder.filePath(QStringLiteral("SplashScreen.png"));
        QVERIFY(source.save(path));

        VelqoraStartupView view(options(60s, path));
        // Starts at the default size, so the two other rows have the picture scaled once before
        // the resize under test.
        view.resize(QSize(1090, 755));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Resizing during the splash rescales the picture.
        view.resize(window);
        QApplication::processEvents();

        const QImage shot = view.grab().toImage();
        // Also makes sure that one image pixel is one window pixel, since the points below are
        // given in window coordinates.
        QCOMPARE(shot.size(), window);
        // The source has red 200 and the bars have 0, so a limit of 150 tells them apart even with
        // some loss from scaling.
        auto isPicture = [&shot](QPoint p) { return shot.pixelColor(p).red() > 150; };
        QVERIFY(isPicture(picture.center()));
        // Points 2 pixels inside the corners keep clear of edges that rounding or smoothing may
        // have blended.
        QVERIFY(isPicture(picture.topLeft() + QPoint(2, 2)));
        QVERIFY(isPicture(picture.bottomRight() - QPoint(2, 2)));
        // A bar is checked only where there is one, 3 pixels outside the picture; in the default
        // window that is y = 238.
        if (picture.top() > 2) {
            QVERIFY(!isPicture(QPoint(picture.center().x(), picture.top() - 3)));
        }
        if (picture.left() > 2) {
            QVERIFY(!isPicture(QPoint(picture.left() - 3, picture.center().y())));
        }
        // The corner is black exactly when the picture doesn't start there, which holds for all
        // three rows.
        QCOMPARE(shot.pixelColor(0, 0) == QColor(Qt::black), picture.topLeft() != QPoint(0, 0));
    }

    void programCarriesItsSplashPicture() {
        const QImage picture(StartupOptions{}.splashImage);
        // Multiplying crosswise compares the two ratios in whole numbers, so no rounding can hide
        // a small difference: 2180 × 1510 would pass, as both products are 1645900.
        QVERIFY(!picture.isNull());
        // Shaped like the default window, so it fills the splash without bars.
        QCOMPARE(picture.width() * 755, picture.height() * 1090);
    }

    void mainContentIsReadyBeneathTheSplash() {
        QTemporaryDir folder;
        const std::filesystem::path data = folder.path().toStdString();
        TuningPreset mine{newPresetId(), "Bayati on D", "Bayati", 2, std::vector<int>(12, 0)};
        mine.cents[4] = -50;
        QVERIFY(writeWhole(libraryFilePath(data), encodeLibrary({mine})));
        StartupOptions startup = options(1h);
        startup.environment = [data] {
            EditorEnvironment environment = EditorEnvironment::platformDefault();
            environment.dataFolder = data;
            environment.makeMidiService = &test::makeOfflineMidiService;
            return environment;
        };
        VelqoraStartupView view(startup);
        view.resize(VelqoraStartupView::defaultWindowSize);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        // Once the splash is drawn the main content is made and has read the library, while
        // the splash still covers it and takes the clicks and keys.
        QTRY_VERIFY(view.findChild<MainWindowView*>());
        auto* ready = view.findChild<MainWindowView*>();
        QCOMPARE(ready->editor().presets().size(), std::size_t(1));
        QCOMPARE(ready->editor().presets()[0].name, std::string("Bayati on D"));
        QVERIFY(!view.showMain());
        QVERIFY(view.mainView() == nullptr);
        QCOMPARE(view.childAt(300, 200), view.findChild<QWidget*>(QStringLiteral("splash")));
        const QImage splash = view.grab().toImage();
        QCOMPARE(splash.pixelColor(5, 5), QColor(Qt::black));

        QSignalSpy switched(&view, &VelqoraStartupView::showMainChanged);
        QTest::mouseClick(view.windowHandle(), Qt::LeftButton, {}, QPoint(300, 200));
        QTRY_VERIFY(view.showMain());
        // The content shown is the one made beneath the splash, not a second one.
        QCOMPARE(view.mainView(), ready);
        QCOMPARE(view.findChildren<MainWindowView*>().size(), 1);
        QCOMPARE(switched.count(), 1);
        QCOMPARE(ready->geometry(), view.rect());
    }

    void withoutTheSplashTheWindowOpensOnTheMainContent() {
        StartupOptions startup = options(1h);
        startup.showSplash = false;
        VelqoraStartupView view(startup);
        QVERIFY(view.showMain());
        QVERIFY(!view.findChild<QWidget*>(QStringLiteral("splash")));
        view.resize(VelqoraStartupView::defaultWindowSize);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(view.mainView()->isVisible());
        QVERIFY(!view.mainView()->editor().presets().empty());
        // Nothing is left to end: a hand-over's request to end the splash changes nothing.
        MainWindowView* main = view.mainView();
        view.endSplash();
        QCOMPARE(view.mainView(), main);
    }

    void splashPictureOfTheWindowsSize_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("withDouble");  // whether name@2x.png exists beside name.png
        QTest::addColumn<int>("red");          // the picture drawn: 200 the 1x one, 30 the 2x one
        QTest::newRow("default window") << QSize(1090, 755) << true << 200;
        QTest::newRow("smaller window") << QSize(600, 415) << true << 200;
        QTest::newRow("window larger than the 1x picture") << QSize(1400, 970) << true << 30;
        QTest::newRow("larger window, no 2x picture") << QSize(1400, 970) << false << 200;
    }
    void splashPictureOfTheWindowsSize() {
        QFETCH(QSize, window);
        QFETCH(bool, withDouble);
        QFETCH(int, red);
        QTemporaryDir folder;
        QImage single(1090, 755, QImage::Format_RGB32);
        single.fill(QColor(200, 30, 30));
        const QString path = folder.filePath(QStringLiteral("Splash.png"));
        QVERIFY(single.save(path));
        if (withDouble) {
            QImage twice(2180, 1510, QImage::Format_RGB32);
            twice.fill(QColor(30, 30, 200));
            QVERIFY(twice.save(folder.filePath(QStringLiteral("Splash@2x.png"))));
        }
        VelqoraStartupView view(options(1h, path));
        view.resize(window);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QImage shot = view.grab().toImage();
        const QColor middle = shot.pixelColor(window.width() / 2, window.height() / 2);
        QCOMPARE(middle.red(), red);
        // Either way the picture fills the window, whose shape it has.
        QCOMPARE(shot.pixelColor(1, 1).red(), red);
        QCOMPARE(shot.pixelColor(window.width() - 2, window.height() - 2).red(), red);
    }

    void splashChoiceIsKeptForTheNextStart() {
        QTemporaryDir folder;
        const std::filesystem::path data = folder.path().toStdString();
        const std::filesystem::path sessionFile = data / "session.json";
        StartupOptions startup = options(1h);
        startup.environment = [data, sessionFile] {
            EditorEnvironment environment = EditorEnvironment::platformDefault();
            environment.dataFolder = data;
            environment.sessionFile = sessionFile;
            environment.makeMidiService = &test::makeOfflineMidiService;
            return environment;
        };
        {
            // A first start shows the splash; the about sheet turns it off.
            VelqoraApp app(*qApp, startup);
            QPointer<VelqoraStartupView> window = app.openWindow();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QVERIFY(!window->showMain());
            window->endSplash();
            QTRY_VERIFY(window->showMain());
            ContentView& editor = window->mainView()->editor();
            editor.setShowAbout(true);
            QCheckBox* box = nullptr;
            QTRY_VERIFY((box = window->findChild<QCheckBox*>(QStringLiteral("aboutShowSplash"))));
            QTRY_VERIFY(box->isVisible());
            QVERIFY(box->isChecked());
            QVERIFY(!box->text().isEmpty());
            box->click();
            QVERIFY(!splashSetting(editor).showAtStart());
            delete window.data();  // its session is written as it goes
        }
        const auto kept = readSessionFile(sessionFile);
        QCOMPARE(kept.state, FileState::Read);
        QVERIFY(!splashAtStart(kept.value));
        {
            // The next start opens on the main content, and the sheet shows the choice.
            VelqoraApp app(*qApp, startup);
            QPointer<VelqoraStartupView> window = app.openWindow();
            QVERIFY(window->showMain());
            QVERIFY(!window->findChild<QWidget*>(QStringLiteral("splash")));
            ContentView& editor = window->mainView()->editor();
            QVERIFY(!splashSetting(editor).showAtStart());
            editor.setShowAbout(true);
            QCheckBox* box = nullptr;
            QTRY_VERIFY((box = window->findChild<QCheckBox*>(QStringLiteral("aboutShowSplash"))));
            QVERIFY(!box->isChecked());
            delete window.data();
        }
    }

    // A session that cannot be written is said once when the window closes: it stays open that
    // time, and the second close quits without the session.
    void closingWithASessionThatCannotBeSavedSaysSoOnce() {
        QTemporaryDir folder;
        const std::filesystem::path data = folder.path().toStdString();
        // A file where the session's folder should be: no permission stops root, this does.
        QFile blocker(QString::fromStdString((data / "config").string()));
        QVERIFY(blocker.open(QIODevice::WriteOnly) && blocker.write("not a folder") > 0);
        blocker.close();
        StartupOptions startup = options(1h);
        startup.environment = [data] {
            EditorEnvironment environment = EditorEnvironment::platformDefault();
            environment.dataFolder = data;
            environment.sessionFile = data / "config" / "session.json";
            environment.makeMidiService = &test::makeOfflineMidiService;
            return environment;
        };
        VelqoraApp app(*qApp, startup);
        QPointer<VelqoraStartupView> window = app.openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->endSplash();
        QTRY_VERIFY(window->showMain());
        ContentView& editor = window->mainView()->editor();
        editor.setSlot(4);
        QVERIFY(!window->close());
        QVERIFY(window->isVisible());
        QVERIFY2(editor.memoryMessage().starts_with("The session could not be saved ("),
                 editor.memoryMessage().c_str());
        QVERIFY(editor.memoryMessage().ends_with("close the window again to quit without it"));
        QVERIFY(window->close());
        QTRY_VERIFY(window.isNull());
    }

    void splashChoiceReadFromTheSession_data() {
        QTest::addColumn<QString>("session");
        QTest::addColumn<bool>("splash");
        QTest::newRow("no member") << QStringLiteral("{}") << true;
        QTest::newRow("on") << QStringLiteral(R"({"splash": true})") << true;
        QTest::newRow("off") << QStringLiteral(R"({"splash": false})") << false;
        QTest::newRow("not a Boolean") << QStringLiteral(R"({"splash": "no"})") << true;
        QTest::newRow("not an object") << QStringLiteral("[false]") << true;
    }
    void splashChoiceReadFromTheSession() {
        QFETCH(QString, session);
        QFETCH(bool, splash);
        QCOMPARE(splashAtStart(nlohmann::json::parse(session.toStdString())), splash);
    }

    void mainWindowKeepsItsMinimumSize() {
        VelqoraStartupView view(options(1ms));
        view.resize(VelqoraStartupView::defaultWindowSize);
        view.show();
        QTRY_VERIFY(view.showMain());
        QCOMPARE(view.size(), QSize(1090, 755));
        view.resize(800, 300);
        // Both requested sides are below the minimum, so both are raised; the larger size after
        // this must be taken as it is.
        QCOMPARE(view.size(), QSize(1040, 485));
        view.resize(1400, 900);
        QCOMPARE(view.size(), QSize(1400, 900));
    }

    void mainWindowReadsTheLibraryThenTheMemoriesWhenFirstShown() {
        QTemporaryDir folder;
        const std::filesystem::path data = folder.path().toStdString();
        TuningPreset mine{newPresetId(), "Rast on G", "Rast", 7, std::vector<int>(12, 0)};
        mine.cents[4] = -14;
        MemorySlots memories;
        memories[2] = mine;
        memories[2]->name = "Gig set";
        // Both files must exist before the window is first shown, because that is when they are
        // read.
        QVERIFY(writeWhole(libraryFilePath(data), encodeLibrary({mine})));
        QVERIFY(writeWhole(memoriesFilePath(data), encodeMemories(memories)));

        EditorEnvironment environment = EditorEnvironment::platformDefault();
        environment.dataFolder = data;
        environment.makeMidiService = &test::makeOfflineMidiService;
        MainWindowView view(environment);
        // Constructing the window must not read the library yet, so the stored preset can't be in
        // the list at this point.
        QVERIFY(view.editor().presets().empty() || view.editor().presets().back().name != "Rast on G");
        std::vector<ContentView::Field> order;
        connect(&view.editor(), &ContentView::changed, this, [&order](ContentView::Field field) {
            // Other fields may change too while the window opens; only these two tell the reading
            // order.
            if (field == ContentView::Field::Presets || field == ContentView::Field::MemorySlots) {
                order.push_back(field);
            }
        });
        view.show();
        // Checked without waiting, so the reading has to be finished by the time show() returns.
        QCOMPARE(view.editor().presets().size(), std::size_t(1));
        QCOMPARE(view.editor().presets()[0].name, std::string("Rast on G"));
        QVERIFY(view.editor().memorySlots()[2].has_value());
        QCOMPARE(view.editor().memorySlots()[2]->name, std::string("Gig set"));
        // front() and back() need a non-empty vector, so this check must come first. Comparing
        // only the ends allows a field to be announced more than once.
        QVERIFY(!order.empty());
        QCOMPARE(order.front(), ContentView::Field::Presets);
        QCOMPARE(order.back(), ContentView::Field::MemorySlots);

        // Shown again (after being hidden), nothing is read a second time.
        view.hide();
        // Drops the signals of the first showing, so anything in the list afterwards comes from
        // the second.
        order.clear();
        view.show();
        QVERIFY(order.empty());
    }

    // Last: it ends the application's event loop.
    void closingTheWindowDuringTheSplashQuits() {
        VelqoraApp app(*qApp, options(60s));
        // A QPointer turns null when its window is deleted, which the last check relies on.
        QPointer<VelqoraStartupView> window = app.openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->size(), QSize(1090, 755));
        QCOMPARE(qApp->applicationName(), QStringLiteral("VELQORA"));
        QVERIFY(window->windowTitle().isEmpty());

        bool quitByItself = true;
        // Fires once app.run() is processing events, well inside the 60 s splash.
        QTimer::singleShot(50, window, [window] { window->close(); });
        // A way out if closing the window doesn't quit: the loop ends after 5 s and the flag makes
        // the test fail instead of hang.
        QTimer::singleShot(5000, qApp, [&quitByItself] {
            quitByItself = false;
            QCoreApplication::quit();
        });
        QCOMPARE(app.run(), 0);
        QVERIFY(quitByItself);
        QCoreApplication::processEvents();
        // processEvents() doesn't carry out deleteLater() requests made in an event loop that has
        // ended, so they are sent explicitly before the window is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
    }
};

QTEST_MAIN(ShellTest)
#include "tst_shell.moc"
