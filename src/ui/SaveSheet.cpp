/*
 * Builds the sheet that names and saves a custom preset. The field and the editor's custom name
 * are kept equal in both directions, so saving needs no text from the sheet: the button just calls
 * the editor, which already has it.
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

QWidget* saveSheet(ContentView& editor, QWidget* parent) {
    using Field = ContentView::Field;
    auto* sheet = new QWidget(parent);
    sheet->setObjectName(QStringLiteral("saveSheet"));
    QVBoxLayout* column = panel::sheetColumn(sheet, 18, 30, 370);

    QFont titleFont = fonts::style(fonts::TextStyle::Title2);
    titleFont.setBold(true);
    auto* title = new QLabel(QStringLiteral("Save Custom Preset"), sheet);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);

    auto* name = new QLineEdit(sheet);
    name->setObjectName(QStringLiteral("presetNameField"));
    name->setPlaceholderText(QStringLiteral("Preset name"));
    name->setAccessibleName(QStringLiteral("Preset name"));
    // Cancel keeps what was typed, so the field always shows `customName`.
    panel::bind(editor, name, {Field::CustomName}, [&editor, name] {
        const QString text = panel::fromStd(editor.customName());
        // Typing returns here by way of the editor. Without this check setText would move the
        // cursor to the end after an edit in mid-word.
        if (name->text() != text) {
            name->setText(text);
        }
    });
    // Only the user's edits raise textEdited, so text set by the binding does not echo back.
    QObject::connect(name, &QLineEdit::textEdited, &editor,
                     [&editor](const QString& text) { editor.setCustomName(text.toStdString()); });
    panel::styleTextField(name);
    column->addWidget(name);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = panel::button(QStringLiteral("Cancel"), sheet);
    auto* save = panel::prominentButton(QStringLiteral("Save"), panel::actionTint(), sheet);
    panel::withoutDefaultAction(cancel);
    panel::withoutDefaultAction(save);
    // Both buttons leave the outcome to the editor; the sheet neither hides nor deletes itself.
    QObject::connect(cancel, &QPushButton::clicked, &editor, [&editor] { editor.cancelSave(); });
    QObject::connect(save, &QPushButton::clicked, &editor, [&editor] { editor.saveCustomPreset(); });
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    buttons->addStretch(1);
    column->addLayout(buttons);

    // Focusing the sheet puts the cursor in the name field.
    sheet->setFocusProxy(name);
    return sheet;
}

}  // namespace velqora
