#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/ContentView.h"
#include "ui/kit/Fonts.h"
#include "ui/kit/Icons.h"
#include "ui/kit/PanelKit.h"
#include "ui/kit/Theme.h"
#include "ui/panels/Panels.h"
#include "ui/sheets/SupportSettings.h"

namespace velqora {

namespace {

// The texts of this part, in the language spoken.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::DonateSheet)
};

// Sizes the icon from the button's font as it is now, so a font set later would leave the icon at
// its old size. Both the picture and the button's icon size are set, as Qt would otherwise draw it
// at the style's default size.
void setButtonSymbol(QPushButton* button, const QString& name, const QColor& color) {
    const int size = panel::iconPixels(button->font());
    button->setIcon(icons::icon(name, color, size));
    button->setIconSize(QSize(size, size));
}

}  // namespace

// Uses the payees of this build; the function below accepts any others, which makes both the
// set-up and the not-set-up sheet reachable by a caller.
QWidget* donateSheet(ContentView& editor, QWidget* parent) {
    return donateSheetPaying(support::buildPayees(), editor, parent);
}

QWidget* donateSheetPaying(const support::Payees& payees, ContentView& editor, QWidget* parent) {
    using fonts::TextStyle;
    auto* sheet = new QWidget(parent);
    sheet->setObjectName(QStringLiteral("donateSheet"));
    sheet->setWindowTitle(Texts::tr("Support VELQORA"));
    QVBoxLayout* column = panel::sheetColumn(sheet, 16, 28, 420);
    const QColor primary = theme::white(0.92);

    column->addWidget(panel::symbol(QStringLiteral("heart.circle"), theme::systemPink(), 42, sheet), 0,
                      Qt::AlignHCenter);
    QFont titleFont = fonts::style(TextStyle::Title2);
    titleFont.setBold(true);
    column->addWidget(panel::centredLabel(Texts::tr("Support VELQORA"), titleFont, primary, sheet));
    column->addWidget(panel::centredLabel(Texts::tr("VELQORA is 100% free. Donations are entirely optional."),
                                          fonts::style(TextStyle::Body), theme::secondaryText(), sheet));
    // A build that names no payee offers no payment: nothing may go to a stranger.
    if (!payees.payPalSetUp() && !payees.irisSetUp()) {
        auto* notSetUp = panel::centredLabel(Texts::tr("Donations are not set up in this build."),
                                             fonts::style(TextStyle::Body), primary, sheet);
        notSetUp->setObjectName(QStringLiteral("donationsNotSetUp"));
        column->addWidget(notSetUp);
    }
    column->addWidget(panel::divider(Qt::Horizontal, 1.0, sheet));

    // Only the payments this build names a payee for are shown, each with its instructions:
    // a button that could only be disabled, or a number to enter that is not there, is left out.
    if (payees.payPalSetUp()) {
        auto* paypal = panel::prominentButton(Texts::tr("Donate via PayPal"), panel::actionTint(), sheet);
        paypal->setObjectName(QStringLiteral("donatePayPal"));
        panel::withoutDefaultAction(paypal);
        setButtonSymbol(paypal, QStringLiteral("arrow.up.right.square"), Qt::white);
        // Only a well-formed https address reaches the browser; the sheet stays open either way.
        QObject::connect(paypal, &QPushButton::clicked, sheet, [link = payees.donationLink] {
            if (const auto url = support::donationUrl(link)) {
                QDesktopServices::openUrl(*url);
            }
        });
        column->addWidget(paypal);
    }

    if (payees.irisSetUp()) {
        column->addWidget(panel::centredLabel(Texts::tr("IRIS Payments"), fonts::style(TextStyle::Headline),
                                              primary, sheet));
        auto* number = panel::centredLabel(
            payees.numberDisplay, panel::inDesign(fonts::style(TextStyle::Title3), fonts::Design::Monospaced),
            primary, sheet);
        number->setObjectName(QStringLiteral("payeeNumber"));
        number->setWordWrap(false);
        number->setTextInteractionFlags(Qt::TextSelectableByMouse);
        number->setCursor(Qt::IBeamCursor);
        column->addWidget(number);

        auto* copy = panel::button(Texts::tr("Copy IRIS mobile number"), sheet);
        copy->setObjectName(QStringLiteral("copyPayeeNumber"));
        panel::withoutDefaultAction(copy);
        setButtonSymbol(copy, QStringLiteral("doc.on.doc"), theme::white(0.85));
        // Whatever was on the clipboard (text or not) gives way to the digits the banking app wants.
        QObject::connect(copy, &QPushButton::clicked, sheet, [digits = payees.numberCopy] {
            QClipboard* clipboard = QGuiApplication::clipboard();
            clipboard->clear();
            clipboard->setText(digits);
        });
        column->addWidget(copy, 0, Qt::AlignHCenter);

        auto* instructions = panel::centredLabel(
            Texts::tr("In your banking app, choose IRIS transfer and enter the mobile number above."),
            fonts::style(TextStyle::Caption), theme::secondaryText(), sheet);
        instructions->setObjectName(QStringLiteral("irisInstructions"));
        column->addWidget(instructions);
    }
    column->addWidget(panel::centredLabel(Texts::tr("Thank you for supporting independent music software!"),
                                          fonts::style(TextStyle::Caption), primary, sheet));

    auto* close = panel::button(Texts::tr("Close"), sheet);
    close->setObjectName(QStringLiteral("donateClose"));
    // First focus and Return: closing is the safe answer, a donation is the user's choice.
    panel::makeSheetDefault(close);
    QObject::connect(close, &QPushButton::clicked, &editor, [&editor] { editor.setShowDonate(false); });
    column->addWidget(close, 0, Qt::AlignHCenter);
    return sheet;
}

}  // namespace velqora
