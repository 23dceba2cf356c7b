#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "editor/ContentView.h"
#include "editor/PresetName.h"
#include "ui/kit/PanelKit.h"
#include "ui/panels/Panels.h"

namespace velqora {

namespace {

// The texts of this part, in the language spoken.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::SaveSheet)
};

}  // namespace

QWidget* saveSheet(ContentView& editor, QWidget* parent) {
    auto* sheet = new QWidget(parent);
    sheet->setObjectName(QStringLiteral("saveSheet"));
    QVBoxLayout* column = panel::sheetColumn(sheet, 18, 30, 370);

    const QString title = Texts::tr("Save Custom Preset");
    sheet->setWindowTitle(title);
    column->addWidget(panel::sheetTitle(title, sheet));

    // Cancel keeps what was typed, so the field always shows `customName`.
    QLineEdit* name = panel::boundNameField(
        editor, ContentView::Field::CustomName, [&editor] { return editor.customName(); },
        [&editor](const std::string& text) { editor.setCustomName(text); }, Texts::tr("Preset name"), sheet);
    name->setObjectName(QStringLiteral("presetNameField"));
    // An imported scale's description is cut to this too, so the field shows it whole.
    name->setMaxLength(maxPresetNameLength);
    column->addWidget(name);

    column->addLayout(panel::cancelAndConfirmRow(
        Texts::tr("Save"), [&editor] { editor.cancelSave(); }, [&editor] { editor.saveCustomPreset(); },
        &editor, sheet));

    sheet->setFocusProxy(name);
    return sheet;
}

}  // namespace velqora
