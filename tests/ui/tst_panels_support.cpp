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

Q_DECLARE_METATYPE(velqora::support::Payees)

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

    // Payees as a release build would set them (test values, reaching no one).
    static support::Payees setPayees() {
        return {QStringLiteral("https://www.paypal.com/donate/?hosted_button_id=TESTONLY"),
                QStringLiteral("+30 123 456 7890"), QStringLiteral("1234567890")};
    }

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
        std::unique_ptr<QWidget> sheet(donateSheetPaying(setPayees(), *editor, nullptr));
        sheet->show();
        QVERIFY(QTest::qWaitForWindowExposed(sheet.get()));
        QVERIFY(!sheet->findChild<QLabel*>(QStringLiteral("donationsNotSetUp")));

        auto* number = findByName<QLabel>(sheet.get(), QStringLiteral("payeeNumber"));
        QCOMPARE(number->text(), setPayees().numberDisplay);
        QVERIFY(number->textInteractionFlags() & Qt::TextSelectableByMouse);

        // Something that is not text at all is on the clipboard first.
        auto* before = new QMimeData;
        before->setData(QStringLiteral("application/x-velqora-test"), QByteArray("\x01\x02", 2));
        before->setImageData(QImage(4, 4, QImage::Format_ARGB32));
        QGuiApplication::clipboard()->setMimeData(before);

        click(findByText(sheet.get(), QStringLiteral("Copy IRIS mobile number")));
        const QMimeData* after = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(after->text(), setPayees().numberCopy);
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
        std::unique_ptr<QWidget> sheet(donateSheetPaying(setPayees(), *editor, nullptr));
        sheet->show();
        QVERIFY(QTest::qWaitForWindowExposed(sheet.get()));
        click(findByText(sheet.get(), QStringLiteral("Donate via PayPal")));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.opened.size(), 1);
        QCOMPARE(catcher.opened.first(), *support::donationUrl(setPayees().donationLink));
        QVERIFY(sheet->isVisible());
    }

    // A build given no payee must never offer a payment: the sheet says so and its payment
    // buttons neither open a page nor put anything on the clipboard.
    void withoutPayeesTheSheetSaysSoAndOffersNoPayment_data() {
        QTest::addColumn<support::Payees>("payees");
        QTest::addColumn<bool>("payPal");
        QTest::addColumn<bool>("iris");
        const support::Payees set = setPayees();
        QTest::newRow("none") << support::Payees{} << false << false;
        QTest::newRow("blank") << support::Payees{QStringLiteral(" "), QStringLiteral(" "), QString()}
                               << false << false;
        QTest::newRow("PayPal only") << support::Payees{set.donationLink, {}, {}} << true << false;
        QTest::newRow("IRIS only") << support::Payees{{}, set.numberDisplay, set.numberCopy} << false << true;
        QTest::newRow("a link that is no https address")
            << support::Payees{QStringLiteral("paypal.me"), {}, {}} << false << false;
    }
    void withoutPayeesTheSheetSaysSoAndOffersNoPayment() {
        QFETCH(support::Payees, payees);
        QFETCH(bool, payPal);
        QFETCH(bool, iris);
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        QGuiApplication::clipboard()->setText(QStringLiteral("what was there"));
        auto editor = makeEditor(dataDir);
        std::unique_ptr<QWidget> sheet(donateSheetPaying(payees, *editor, nullptr));
        sheet->show();
        QVERIFY(QTest::qWaitForWindowExposed(sheet.get()));

        auto* notice = sheet->findChild<QLabel*>(QStringLiteral("donationsNotSetUp"));
        QCOMPARE(notice != nullptr, !payPal && !iris);
        if (notice) {
            QCOMPARE(notice->text(), QStringLiteral("Donations are not set up in this build."));
            QVERIFY(notice->isVisible());
        }
        // A payment without its payee is not offered at all: no button, no number, no
        // instructions to enter one.
        auto* donate = sheet->findChild<QPushButton*>(QStringLiteral("donatePayPal"));
        auto* copy = sheet->findChild<QPushButton*>(QStringLiteral("copyPayeeNumber"));
        QCOMPARE(donate != nullptr, payPal);
        QCOMPARE(copy != nullptr, iris);
        QCOMPARE(sheet->findChild<QLabel*>(QStringLiteral("payeeNumber")) != nullptr, iris);
        QCOMPARE(sheet->findChild<QLabel*>(QStringLiteral("irisInstructions")) != nullptr, iris);
        QStringList texts;
        for (const QLabel* label : sheet->findChildren<QLabel*>()) {
            texts << label->text();
        }
        QCOMPARE(texts.join(u'\n').contains(QStringLiteral("IRIS")), iris);
        QCOMPARE(texts.join(u'\n').contains(QStringLiteral("mobile number")), iris);
        if (iris) {
            QCOMPARE(findByName<QLabel>(sheet.get(), QStringLiteral("payeeNumber"))->text(),
                     payees.numberDisplay);
            QTest::mouseClick(copy, Qt::LeftButton);
        }
        if (payPal) {
            QTest::mouseClick(donate, Qt::LeftButton);
        }
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.opened.size(), payPal ? 1 : 0);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 iris ? payees.numberCopy : QStringLiteral("what was there"));
        // Close stays the way out.
        QVERIFY(findByText(sheet.get(), QStringLiteral("Close"))->isEnabled());
    }

    // A build configured without payee options offers no payment at all.
    void aDefaultBuildOffersNoPayment() {
        const support::Payees payees = support::buildPayees();
        if (!payees.donationLink.isEmpty() || !payees.numberDisplay.isEmpty() ||
            !payees.numberCopy.isEmpty()) {
            QSKIP("skipped: this build was given its payees");
        }
        auto editor = makeEditor(dataDir);
        std::unique_ptr<QWidget> sheet(donateSheet(*editor, nullptr));
        QVERIFY(sheet->findChild<QLabel*>(QStringLiteral("donationsNotSetUp")) != nullptr);
        QVERIFY(sheet->findChild<QPushButton*>(QStringLiteral("donatePayPal")) == nullptr);
        QVERIFY(sheet->findChild<QPushButton*>(QStringLiteral("copyPayeeNumber")) == nullptr);
        QVERIFY(sheet->findChild<QLabel*>(QStringLiteral("irisInstructions")) == nullptr);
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

        // The highlights drift: a later frame differs from this one.
        const QImage first = button->grab().toImage();
        QTRY_VERIFY_WITH_TIMEOUT(button->grab().toImage() != first, 10000);

        click(button);
        QVERIFY(editor->showDonate());
    }
};

QTEST_MAIN(PanelsSupportTest)
#include "tst_panels_support.moc"
