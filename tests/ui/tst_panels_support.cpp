// The about and support sheets, the hand-over between them, the clipboard and the donation
// link, and the animated "SUPPORT / DONATE" button.
#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include "tst_panels_harness.h"
#include "ui/panels/SupportButton.h"
#include "ui/sheets/SupportSettings.h"

using namespace velqora;
using namespace velqora::test;
using Field = ContentView::Field;
using namespace std::chrono_literals;

// Receives what QDesktopServices would hand to the browser.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> opened;
  public slots:
    void open(const QUrl& url) { opened << url; }
};

class PanelsSupportTest : public QObject {
    Q_OBJECT

    QTemporaryDir dataDir;

  private slots:
    void aboutHandsOverToSupportAfterAQuarterSecond() {
        auto time = std::make_shared<ManualTime>();
        auto editor = makeEditor(dataDir, time);
        SheetHost about(
            *editor, Field::ShowAbout, [&] { return editor->showAbout(); },
            [&](QWidget* parent) { return aboutSheet(*editor, parent); });
        SheetHost donate(
            *editor, Field::ShowDonate, [&] { return editor->showDonate(); },
            [&](QWidget* parent) { return donateSheet(*editor, parent); });
        editor->setShowAbout(true);
        QVERIFY(about.dialog() != nullptr);
        QVERIFY(findByText<QLabel>(about.dialog(), QStringLiteral("VELQORA 3.1 • Universal")) != nullptr);
        QVERIFY(findByText<QLabel>(about.dialog(), QStringLiteral("by ") + support::authorName()) != nullptr);

        click(findByText(about.dialog(), QStringLiteral("Support / Donate \u2764\uFE0F")));
        QVERIFY(!editor->showAbout());
        QVERIFY(about.dialog() == nullptr);
        QVERIFY(!editor->showDonate());
        time->advance(249ms);
        QVERIFY(!editor->showDonate());
        time->advance(1ms);
        QVERIFY(editor->showDonate());
        QVERIFY(donate.dialog() != nullptr);

        click(findByText(donate.dialog(), QStringLiteral("Close")));
        QVERIFY(!editor->showDonate());
        QVERIFY(!editor->showAbout());
        QVERIFY(donate.dialog() == nullptr);
        QVERIFY(about.dialog() == nullptr);
    }

    void copyReplacesTheClipboardWithTheDigits() {
        auto editor = makeEditor(dataDir);
        std::unique_ptr<QWidget> sheet(donateSheet(*editor, nullptr));
        sheet->show();
        QVERIFY(QTest::qWaitForWindowExposed(sheet.get()));

        auto* number = findByName<QLabel>(sheet.get(), QStringLiteral("payeeNumber"));
        QCOMPARE(number->text(), support::payeeNumberDisplay());
        QVERIFY(number->textInteractionFlags() & Qt::TextSelectableByMouse);

        // Something that is not text at all is on the clipboard first.
        auto* before = new QMimeData;
        before->setData(QStringLiteral("application/x-velqora-test"), QByteArray("\x01\x02", 2));
        before->setImageData(QImage(4, 4, QImage::Format_ARGB32));
        QGuiApplication::clipboard()->setMimeData(before);

        click(findByText(sheet.get(), QStringLiteral("Copy IRIS mobile number")));
        const QMimeData* after = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(after->text(), support::payeeNumberCopy());
        QVERIFY(!after->hasImage());
        QVERIFY(!after->hasFormat(QStringLiteral("application/x-velqora-test")));
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9]+$")).match(after->text()).hasMatch());
        QVERIFY(sheet->isVisible());
    }

    void donateOpensOnlyAnHttpsAddress_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opens");
        QTest::newRow("donation page") << "https://www.paypal.com/donate/?hosted_button_id=ABC123" << true;
        QTest::newRow("upper-case scheme") << "HTTPS://www.paypal.com/donate" << true;
        QTest::newRow("plain http") << "http://www.paypal.com/donate" << false;
        QTest::newRow("no host") << "https:///donate" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("not an address") << "paypal donate page" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("space in host") << "https://www.pay pal.com/" << false;
    }
    void donateOpensOnlyAnHttpsAddress() {
        QFETCH(QString, link);
        QFETCH(bool, opens);
        const auto url = support::donationUrl(link);
        QCOMPARE(url.has_value(), opens);
        if (opens) {
            QCOMPARE(url->scheme(), QStringLiteral("https"));
            QVERIFY(!url->host().isEmpty());
        }
    }

    void donateButtonHandsTheBuildsLinkToTheBrowser() {
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        auto editor = makeEditor(dataDir);
        std::unique_ptr<QWidget> sheet(donateSheet(*editor, nullptr));
        sheet->show();
        QVERIFY(QTest::qWaitForWindowExposed(sheet.get()));
        click(findByText(sheet.get(), QStringLiteral("Donate via PayPal")));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.opened.size(), 1);
        QCOMPARE(catcher.opened.first(), *support::donationUrl(support::donationLink()));
        QVERIFY(sheet->isVisible());
    }

    void supportButtonAnimatesOnlyWhileSeen() {
        auto editor = makeEditor(dataDir);
        PanelsHost host(*editor);
        auto* button = findByName<SupportButton>(&host, QStringLiteral("supportButton"));
        QVERIFY(button != nullptr);
        QCOMPARE(button->toolTip(), QStringLiteral("Optional support — VELQORA is always free"));
        QVERIFY(1000.0 / SupportButton::frameIntervalMs <= 30.0);
        QVERIFY(!button->isAnimating());

        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(button->isAnimating());
        host.showMinimized();
        QVERIFY(!button->isAnimating());
        host.showNormal();
        QVERIFY(button->isAnimating());
        button->hide();
        QVERIFY(!button->isAnimating());
        button->show();
        QVERIFY(button->isAnimating());
        host.hide();
        QVERIFY(!button->isAnimating());
        host.show();
        QVERIFY(button->isAnimating());

        // The highlights drift: two frames apart the picture differs.
        const QImage first = button->grab().toImage();
        QTest::qWait(300);
        QVERIFY(button->grab().toImage() != first);

        click(button);
        QVERIFY(editor->showDonate());
    }
};

QTEST_MAIN(PanelsSupportTest)
#include "tst_panels_support.moc"
