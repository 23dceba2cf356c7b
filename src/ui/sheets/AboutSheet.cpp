#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/ContentView.h"
#include "ui/kit/Fonts.h"
#include "ui/kit/PanelKit.h"
#include "ui/kit/Theme.h"
#include "ui/panels/Panels.h"
#include "ui/sheets/SplashSetting.h"
#include "ui/sheets/SupportSettings.h"

namespace velqora {

namespace {

// The texts of this part, in the language spoken.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::AboutSheet)
};

QFont bold(QFont font) {
    font.setBold(true);
    return font;
}

}  // namespace

QWidget* aboutSheet(ContentView& editor, QWidget* parent) {
    using fonts::TextStyle;
    auto* sheet = new QWidget(parent);
    sheet->setObjectName(QStringLiteral("aboutSheet"));
    sheet->setWindowTitle(Texts::tr("About VELQORA"));
    QVBoxLayout* column = panel::sheetColumn(sheet, 14, 32, 430);
    const QColor primary = theme::white(0.92);

    auto* icon = panel::symbol(QStringLiteral("pianokeys.inverse"), primary, 54, sheet);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    column->addWidget(
        panel::centredLabel(QStringLiteral("VELQORA"), bold(fonts::style(TextStyle::Title)), primary, sheet));
    column->addWidget(panel::centredLabel(
        Texts::tr("Professional microtonal tuning editor for KORG KRONOS, KRONOS 2, KRONOS 3 and NAUTILUS, "
                  "and for every instrument that takes MTS (MIDI Tuning Standard)"),
        fonts::style(TextStyle::Body), theme::secondaryText(), sheet));
    column->addWidget(panel::divider(Qt::Horizontal, 1.0, sheet));
    auto* credit = panel::centredLabel(Texts::tr("by %1").arg(support::authorName()),
                                       fonts::style(TextStyle::Headline), primary, sheet);
    credit->setObjectName(QStringLiteral("aboutCredit"));
    column->addWidget(credit);
    column->addWidget(panel::centredLabel(Texts::tr("Free for everyone \u2022 No license key required"),
                                          fonts::style(TextStyle::Subheadline), theme::secondaryText(),
                                          sheet));
    column->addWidget(panel::centredLabel(
        Texts::tr("Made for musicians, with love. Music should bring us together, not cost us more."),
        fonts::style(TextStyle::Caption), primary, sheet));

    // The heart is U+2764 with the emoji presentation selector U+FE0F.
    auto* support = panel::button(Texts::tr("Support / Donate \u2764\uFE0F"), sheet);
    support->setObjectName(QStringLiteral("aboutSupport"));
    panel::withoutDefaultAction(support);
    // Closes this sheet now; the editor opens the support sheet a quarter second later.
    QObject::connect(support, &QPushButton::clicked, &editor, [&editor] { editor.supportFromAbout(); });
    column->addWidget(support, 0, Qt::AlignHCenter);

    // Someone who opens the program many times a day may want the main content at once.
    SplashSetting& splash = splashSetting(editor);
    auto* showSplash =
        new QCheckBox(QCoreApplication::translate("AboutSheet", "Show the splash at start"), sheet);
    showSplash->setObjectName(QStringLiteral("aboutShowSplash"));
    showSplash->setChecked(splash.showAtStart());
    QObject::connect(showSplash, &QCheckBox::toggled, &splash, &SplashSetting::setShowAtStart);
    QObject::connect(&splash, &SplashSetting::changed, showSplash, [showSplash](bool on) {
        const QSignalBlocker blocker(showSplash);
        showSplash->setChecked(on);
    });
    column->addWidget(showSplash, 0, Qt::AlignHCenter);

    column->addWidget(panel::centredLabel(QStringLiteral("VELQORA 3.1 \u2022 Universal"),
                                          fonts::style(TextStyle::Caption), theme::secondaryText(), sheet));

    auto* close = panel::prominentButton(Texts::tr("Close"), panel::actionTint(), sheet);
    close->setObjectName(QStringLiteral("aboutClose"));
    // First focus and Return: closing is the safe answer, a donation is the user's choice.
    panel::makeSheetDefault(close);
    QObject::connect(close, &QPushButton::clicked, &editor, [&editor] { editor.setShowAbout(false); });
    column->addWidget(close, 0, Qt::AlignHCenter);
    return sheet;
}

}  // namespace velqora
