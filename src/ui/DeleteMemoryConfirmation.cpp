/*
 * Builds the warning box asked before a saved memory is deleted and returns it without showing it.
 * The answer goes back through the editor: the destructive button starts the deletion, and both
 * the click and the closing handler clear the flag that says the box is showing.
 */
#include <QMessageBox>
#include <QPushButton>

#include "editor/ContentView.h"
#include "ui/PanelKit.h"
#include "ui/Panels.h"

namespace velqora {

QDialog* deleteMemoryConfirmation(ContentView& editor, QWidget* parent) {
    const QString title = QStringLiteral("Delete selected memory?");
    auto* box = new QMessageBox(parent);
    box->setObjectName(QStringLiteral("deleteMemoryConfirmation"));
    box->setIcon(QMessageBox::Warning);
    box->setWindowTitle(title);
    box->setText(title);
    box->setInformativeText(
        QStringLiteral("The saved name and tuning will be removed from this slot. The current keyboard "
                       "tuning will not change."));
    QPushButton* remove = box->addButton(QStringLiteral("Delete Saved Memory"), QMessageBox::DestructiveRole);
    remove->setObjectName(QStringLiteral("deleteSavedMemory"));
    remove->setAccessibleName(remove->text());
    panel::setTextColor(remove, panel::destructiveText());
    QPushButton* cancel = box->addButton(QMessageBox::Cancel);
    cancel->setText(QStringLiteral("Cancel"));
    cancel->setAccessibleName(cancel->text());
    // Deleting is never the default: Return cancels, as Escape does.
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);

    // Buttons are told apart by pointer, so Cancel only clears the flag. With the editor as
    // context object, the connection ends when the editor does and its captured reference is not
    // used afterwards.
    QObject::connect(box, &QMessageBox::buttonClicked, &editor, [&editor, remove](QAbstractButton* clicked) {
        if (clicked == remove) {
            editor.deleteSelectedMemory();
        }
        editor.setShowDeleteMemory(false);
    });
    // Closed by any other means (the window's own close, Escape): the flag still follows.
    QObject::connect(box, &QDialog::finished, &editor, [&editor] {
        // A button click has already cleared the flag before the box finishes; the check avoids
        // clearing it twice.
        if (editor.showDeleteMemory()) {
            editor.setShowDeleteMemory(false);
        }
    });
    return box;
}

}  // namespace velqora
