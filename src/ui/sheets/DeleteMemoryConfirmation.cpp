#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/ContentView.h"
#include "ui/kit/Fonts.h"
#include "ui/kit/PanelKit.h"
#include "ui/panels/Panels.h"
#include "ui/kit/Theme.h"

namespace velqora {

QDialog* deleteMemoryConfirmation(ContentView& editor, QWidget* parent) {
    const QString title = QStringLiteral("Delete selected memory?");
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("deleteMemoryConfirmation"));
    dialog->setWindowTitle(title);
    dialog->setAccessibleName(title);

    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(22, 20, 22, 18);
    column->setSpacing(10);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(12);
    heading->addWidget(panel::symbol(QStringLiteral("circle.fill"), theme::systemOrange(), 12, dialog), 0,
                       Qt::AlignVCenter);
    QFont titleFont = fonts::style(fonts::TextStyle::Headline);
    auto* titleLabel = panel::label(title, titleFont, theme::white(0.92), dialog);
    titleLabel->setObjectName(QStringLiteral("confirmationTitle"));
    heading->addWidget(titleLabel, 1);
    column->addLayout(heading);

    auto* message =
        panel::label(QStringLiteral("The saved name and tuning will be removed from this slot. The "
                                    "current keyboard tuning will not change."),
                     fonts::style(fonts::TextStyle::Body), theme::secondaryText(), dialog);
    message->setObjectName(QStringLiteral("confirmationMessage"));
    message->setWordWrap(true);
    message->setFixedWidth(340);
    column->addWidget(message);
    column->addSpacing(6);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* remove = panel::button(QStringLiteral("Delete Saved Memory"), dialog, panel::destructiveText());
    auto* cancel = panel::button(QStringLiteral("Cancel"), dialog);
    // Deleting is never the default: Return cancels, as Escape does.
    remove->setAutoDefault(false);
    cancel->setDefault(true);
    buttons->addWidget(remove);
    buttons->addWidget(cancel);
    column->addLayout(buttons);

    // Either button closes the dialog; the flag follows however it closes (Escape included).
    QObject::connect(remove, &QPushButton::clicked, dialog, [&editor, dialog] {
        editor.deleteSelectedMemory();
        dialog->accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(dialog, &QDialog::finished, &editor, [&editor] {
        if (editor.showDeleteMemory()) {
            editor.setShowDeleteMemory(false);
        }
    });
    cancel->setFocus();
    return dialog;
}

}  // namespace velqora
