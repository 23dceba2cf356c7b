/*
 * Builds the sheet that renames the selected memory. The name being edited lives in the editor:
 * typing writes it there, and changes to it are bound back into the field. The buttons only call
 * the editor, and nothing here closes the sheet.
 */
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/ContentView.h"
#include "ui/Fonts.h"
#include "ui/PanelKit.h"
#include "ui/Panels.h"

namespace velqora {

QWidget* renameMemorySheet(ContentView& editor, QWidget* parent) {
    using Field = ContentView::Field;
    auto* sheet = new QWidget(parent);
    sheet->setObjectName(QStringLiteral("renameMemorySheet"));
    QVBoxLayout* column = panel::sheetColumn(sheet, 16, 28, 360);

    QFont titleFont = fonts::style(fonts::TextStyle::Title2);
    titleFont.setBold(true);
    auto* title = new QLabel(sheet);
    title->setObjectName(QStringLiteral("renameTitle"));
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    // Bound, not set once, so the title follows the selection. The selection counts from 0 and the
    // title from 1: index 4 is shown as memory 5.
    panel::bind(editor, title, {Field::SelectedMemory}, [&editor, title] {
        title->setText(
            QStringLiteral("Rename Memory %1").arg(panel::formatTwoDigits(editor.selectedMemory() + 1)));
    });
    column->addWidget(title);

    auto* name = new QLineEdit(sheet);
    name->setObjectName(QStringLiteral("memoryNameField"));
    name->setPlaceholderText(QStringLiteral("Memory name"));
    name->setAccessibleName(QStringLiteral("Memory name"));
    panel::bind(editor, name, {Field::MemoryName}, [&editor, name] {
        const QString text = panel::fromStd(editor.memoryName());
        // What the user types comes back here through the editor. Setting the same text again
        // would throw the cursor to the end in the middle of an edit.
        if (name->text() != text) {
            name->setText(text);
        }
    });
    // textEdited reports the user's edits but not setText, so the binding above does not write
    // back to the editor.
    QObject::connect(name, &QLineEdit::textEdited, &editor,
                     [&editor](const QString& text) { editor.setMemoryName(text.toStdString()); });
    panel::styleTextField(name);
    column->addWidget(name);

    // Neither button has a keyboard shortcut, and Return in the field submits nothing.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = panel::button(QStringLiteral("Cancel"), sheet);
    auto* save = panel::prominentButton(QStringLiteral("Save Name"), panel::actionTint(), sheet);
    panel::withoutDefaultAction(cancel);
    panel::withoutDefaultAction(save);
    QObject::connect(cancel, &QPushButton::clicked, &editor,
                     [&editor] { editor.setShowRenameMemory(false); });
    // An empty name leaves the sheet open: the editor keeps the flag set.
    QObject::connect(save, &QPushButton::clicked, &editor, [&editor] { editor.renameSelectedMemory(); });
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    buttons->addStretch(1);
    column->addLayout(buttons);

    // Focus given to the sheet goes to the name field, ready for typing.
    sheet->setFocusProxy(name);
    return sheet;
}

}  // namespace velqora
