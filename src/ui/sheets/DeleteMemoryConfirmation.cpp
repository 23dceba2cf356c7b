#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/ContentView.h"
#include "ui/kit/Fonts.h"
#include "ui/kit/PanelKit.h"
#include "ui/kit/Theme.h"
#include "ui/panels/Panels.h"

namespace velqora {

namespace {

// The texts of this part, in the language spoken.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::DeleteMemoryConfirmation)
};

}  // namespace

QWidget* deleteMemoryConfirmation(ContentView& editor, QWidget* parent) {
    const QString title = Texts::tr("Delete selected memory?");
    auto* confirmation = new QWidget(parent);
    confirmation->setObjectName(QStringLiteral("deleteMemoryConfirmation"));
    confirmation->setWindowTitle(title);

    auto* column = new QVBoxLayout(confirmation);
    column->setContentsMargins(22, 20, 22, 18);
    column->setSpacing(10);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(12);
    heading->addWidget(panel::symbol(QStringLiteral("circle.fill"), theme::systemOrange(), 12, confirmation),
                       0, Qt::AlignVCenter);
    QFont titleFont = fonts::style(fonts::TextStyle::Headline);
    auto* titleLabel = panel::label(title, titleFont, theme::white(0.92), confirmation);
    titleLabel->setObjectName(QStringLiteral("confirmationTitle"));
    heading->addWidget(titleLabel, 1);
    column->addLayout(heading);

    auto* message = panel::label(Texts::tr("The saved name and tuning will be removed from this slot. The "
                                           "current keyboard tuning will not change."),
                                 fonts::style(fonts::TextStyle::Body), theme::secondaryText(), confirmation);
    message->setObjectName(QStringLiteral("confirmationMessage"));
    message->setWordWrap(true);
    message->setFixedWidth(340);
    column->addWidget(message);
    column->addSpacing(6);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* remove = panel::button(Texts::tr("Delete Saved Memory"), confirmation, panel::destructiveText());
    auto* cancel = panel::button(Texts::tr("Cancel"), confirmation);
    // Deleting is never the default: Return cancels, as Escape does.
    remove->setAutoDefault(false);
    cancel->setDefault(true);
    buttons->addWidget(remove);
    buttons->addWidget(cancel);
    column->addLayout(buttons);

    // Either button closes the confirmation; Escape does too, through the flag.
    QObject::connect(remove, &QPushButton::clicked, &editor, [&editor] {
        editor.deleteSelectedMemory();
        editor.setShowDeleteMemory(false);
    });
    QObject::connect(cancel, &QPushButton::clicked, &editor,
                     [&editor] { editor.setShowDeleteMemory(false); });
    return confirmation;
}

}  // namespace velqora
