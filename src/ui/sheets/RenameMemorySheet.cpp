#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "editor/ContentView.h"
#include "ui/kit/PanelKit.h"
#include "ui/panels/Panels.h"

namespace velqora {

namespace {

// The texts of this part, in the language spoken.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::RenameMemorySheet)
};

}  // namespace

QWidget* renameMemorySheet(ContentView& editor, QWidget* parent) {
    using Field = ContentView::Field;
    auto* sheet = new QWidget(parent);
    sheet->setObjectName(QStringLiteral("renameMemorySheet"));
    QVBoxLayout* column = panel::sheetColumn(sheet, 16, 28, 360);

    QLabel* title = panel::sheetTitle(QString(), sheet);
    title->setObjectName(QStringLiteral("renameTitle"));
    panel::bind(editor, title, {Field::SelectedMemory}, [&editor, sheet, title] {
        title->setText(
            Texts::tr("Rename Memory %1").arg(panel::formatTwoDigits(editor.selectedMemory() + 1)));
        sheet->setWindowTitle(title->text());
    });
    column->addWidget(title);

    QLineEdit* name = panel::boundNameField(
        editor, Field::MemoryName, [&editor] { return editor.memoryName(); },
        [&editor](const std::string& text) { editor.setMemoryName(text); }, Texts::tr("Memory name"), sheet);
    name->setObjectName(QStringLiteral("memoryNameField"));
    column->addWidget(name);

    // Neither button has a keyboard shortcut, and Return in the field submits nothing.
    // An empty name leaves the sheet open: the editor keeps the flag set.
    column->addLayout(panel::cancelAndConfirmRow(
        Texts::tr("Save Name"), [&editor] { editor.setShowRenameMemory(false); },
        [&editor] { editor.renameSelectedMemory(); }, &editor, sheet));

    sheet->setFocusProxy(name);
    return sheet;
}

}  // namespace velqora
