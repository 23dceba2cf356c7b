// The first row of "STUDIO CONTROLS": what is sent (instrument, preset, root) and where
// (the instrument's user-scale slot), plus "RESET SCALE".
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "editor/ContentView.h"
#include "midi/TuningMessage.h"
#include "model/FactoryPresets.h"
#include "model/NoteNames.h"
#include "model/NoteNaming.h"
#include "ui/kit/Fonts.h"
#include "ui/kit/Icons.h"
#include "ui/kit/PanelKit.h"
#include "ui/kit/Theme.h"
#include "ui/kit/WheelGuard.h"
#include "ui/kit/WrapRow.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/PresetPicker.h"
#include "ui/sheets/QuestionSheet.h"

namespace velqora {

namespace {

// The texts of this part, in the language spoken.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::ControlsSourceRow)
};

using Field = ContentView::Field;

constexpr int userScaleCount = 16;

QWidget* instrumentPicker(ContentView& editor, QWidget* parent) {
    auto* combo = new QComboBox;
    QStringList names;
    for (const char* name : instrumentNames) {
        names << QString::fromUtf8(name);
    }
    combo->addItems(names);
    auto* picker = panel::labelledPicker(Texts::tr("Instrument"), combo, 190, parent);
    // Wider where needed for the longest name to show whole ("MIDI Tuning Standard").
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const int caption = picker->layout()->itemAt(0)->sizeHint().width();
    picker->setFixedWidth(
        std::max(picker->minimumWidth(), caption + picker->layout()->spacing() + combo->sizeHint().width()));
    panel::bind(editor, combo, {Field::SelectedInstrument}, [&editor, combo, names] {
        // A name outside the list (set from elsewhere) shows no entry rather than a wrong one.
        panel::syncItems(combo, names,
                         static_cast<int>(names.indexOf(panel::fromStd(editor.selectedInstrument()))));
    });
    QObject::connect(combo, &QComboBox::activated, &editor, [&editor, combo](int index) {
        editor.setSelectedInstrument(combo->itemText(index).toStdString());
    });
    return picker;
}

// Rename and delete for the chosen preset, when it is one the user saved.
QWidget* presetActions(ContentView& editor, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("presetActions"));
    button->setAccessibleName(Texts::tr("Preset actions"));
    button->setAutoRaise(true);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setFixedSize(22, 26);
    const int pixels = panel::iconPixels(fonts::system(13, QFont::Bold));
    button->setIcon(icons::icon(QStringLiteral("ellipsis.circle"), theme::gold(), pixels));
    button->setIconSize(QSize(pixels, pixels));
    button->setStyleSheet(
        QStringLiteral("QToolButton { border: none; padding: 0px; }"
                       "QToolButton::menu-indicator { image: none; width: 0px; }"));
    auto* menu = new QMenu(button);
    // Named as its button, for a screen reader that comes to it while it is open.
    menu->setObjectName(QStringLiteral("presetActionsMenu"));
    menu->setTitle(button->accessibleName());
    menu->setAccessibleName(button->accessibleName());
    QAction* rename = menu->addAction(Texts::tr("Rename Preset\u2026"));
    rename->setObjectName(QStringLiteral("renamePreset"));
    QAction* remove = menu->addAction(Texts::tr("Delete Preset\u2026"));
    remove->setObjectName(QStringLiteral("deletePreset"));
    button->setMenu(menu);
    kit::guardWheel(button);

    QObject::connect(rename, &QAction::triggered, &editor, [&editor, button] {
        const int index = editor.selectedPreset();
        if (editor.chosenLibraryTuning() != nullptr || !editor.isCustomPreset(index)) {
            return;
        }
        askForName(
            button->window(), QStringLiteral("renamePresetSheet"), Texts::tr("Rename Preset"),
            panel::fromStd(editor.presets()[static_cast<std::size_t>(index)].name), Texts::tr("Save Name"),
            [&editor, index](const QString& name) { return editor.renamePreset(index, name.toStdString()); });
    });
    QObject::connect(remove, &QAction::triggered, &editor, [&editor, button] {
        const int index = editor.selectedPreset();
        if (editor.chosenLibraryTuning() != nullptr || !editor.isCustomPreset(index)) {
            return;
        }
        const QString name = panel::fromStd(editor.presets()[static_cast<std::size_t>(index)].name);
        askInSheet(button->window(), QStringLiteral("deletePresetSheet"),
                   Texts::tr("Delete the preset %1?").arg(panel::isolated(panel::oneLine(name))),
                   Texts::tr("It leaves the Preset list and the saved library. The current tuning "
                             "does not change."),
                   Texts::tr("Delete Preset"), true, [&editor, index] { editor.deletePreset(index); });
    });
    panel::bind(editor, button, {Field::Presets, Field::SelectedPreset}, [&editor, button] {
        const bool custom =
            editor.chosenLibraryTuning() == nullptr && editor.isCustomPreset(editor.selectedPreset());
        button->setEnabled(custom);
        button->setToolTip(custom ? Texts::tr("Rename or delete this preset")
                                  : Texts::tr("Built-in presets cannot be renamed or deleted"));
    });
    return button;
}

QWidget* presetPicker(ContentView& editor, QWidget* parent) {
    // Choosing only selects; "Load" makes it the tuning.
    auto* combo = new PresetPicker(editor);
    auto* picker = panel::labelledPicker(Texts::tr("Preset"), combo, 230, parent);

    auto* area = new QWidget(parent);
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(picker);
    row->addWidget(presetActions(editor, area));
    return area;
}

QWidget* rootPicker(ContentView& editor, QWidget* parent) {
    auto* combo = new QComboBox;
    QStringList names;
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass) {
        names << displayNoteName(pitchClass);
    }
    combo->addItems(names);
    auto* picker = panel::labelledPicker(Texts::tr("Root"), combo, 90, parent, 2);
    panel::bind(editor, combo, {Field::Root}, [&editor, combo, names] {
        // A root read from a file may lie outside 0...11; it names no entry then.
        const int root = editor.root();
        panel::syncItems(combo, names, root >= 0 && root < 12 ? root : -1);
    });
    QObject::connect(combo, &QComboBox::activated, &editor,
                     [&editor](int index) { editor.chooseRoot(index); });
    return picker;
}

QWidget* userScaleGroup(ContentView& editor, QWidget* parent) {
    auto* group = new QWidget(parent);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);

    row->addWidget(
        panel::label(Texts::tr("User Scale"), fonts::system(11, QFont::Medium), theme::white(0.82), group));

    auto* number = new QLabel(group);
    number->setObjectName(QStringLiteral("userScaleNumber"));
    number->setFont(fonts::system(16, QFont::Bold, fonts::Design::Monospaced));
    number->setAlignment(Qt::AlignCenter);
    number->setFixedWidth(32);
    number->setStyleSheet(
        QStringLiteral("QLabel { color: rgb(51, 212, 245); background-color: rgb(10, 23, 33);"
                       " border: 1px solid rgba(51, 212, 245, 0.5); border-radius: 5px;"
                       " padding: 4px 0px; }"));
    row->addWidget(number);

    auto* chevron = new QToolButton(group);
    chevron->setObjectName(QStringLiteral("userScaleMenu"));
    chevron->setAccessibleName(Texts::tr("User Scale"));
    chevron->setAutoRaise(true);
    chevron->setPopupMode(QToolButton::InstantPopup);
    chevron->setToolButtonStyle(Qt::ToolButtonIconOnly);
    chevron->setFixedSize(19, 26);
    const int chevronPixels = panel::iconPixels(fonts::system(11, QFont::Bold));
    chevron->setIcon(icons::icon(QStringLiteral("chevron.down"), theme::gold(), chevronPixels));
    chevron->setIconSize(QSize(chevronPixels, chevronPixels));
    // The arrow Qt adds to menu buttons would crowd the chevron out of its 19-point frame.
    chevron->setStyleSheet(
        QStringLiteral("QToolButton { border: none; padding: 0px; }"
                       "QToolButton::menu-indicator { image: none; width: 0px; }"));
    auto* menu = new QMenu(chevron);
    menu->setObjectName(QStringLiteral("userScaleMenu"));
    menu->setTitle(chevron->accessibleName());
    menu->setAccessibleName(chevron->accessibleName());
    for (int slot = 0; slot < userScaleCount; ++slot) {
        QAction* action = menu->addAction(panel::formatTwoDigits(slot));
        QObject::connect(action, &QAction::triggered, &editor, [&editor, slot] { editor.setSlot(slot); });
    }
    chevron->setMenu(menu);
    kit::guardWheel(chevron);
    row->addWidget(chevron);

    panel::bind(editor, number, {Field::Slot}, [&editor, number] {
        const int slot = editor.slot();
        number->setText(panel::formatTwoDigits(slot));
        number->setAccessibleName(Texts::tr("Selected User Scale %1").arg(slot));
    });
    // The MIDI Tuning Standard has no user scales: its form and device take this place.
    panel::bind(editor, group, {Field::SelectedInstrument},
                [&editor, group] { group->setVisible(!tunesAllNotesAtOnce(editor.selectedInstrument())); });
    return group;
}

}  // namespace

QWidget* sourceRow(ContentView& editor, QWidget* parent) {
    // What is chosen, then what is done with it: on one line, or on two when the window is
    // too narrow for both.
    auto* chosen = new QWidget(parent);
    auto* row = new QHBoxLayout(chosen);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);

    row->addWidget(instrumentPicker(editor, chosen));
    row->addWidget(presetPicker(editor, chosen));

    auto* load = panel::prominentButton(Texts::tr("Load"), panel::actionTint(), chosen);
    QObject::connect(load, &QPushButton::clicked, &editor, [&editor] { editor.loadChosen(); });
    row->addWidget(load);

    auto* line = panel::divider(Qt::Vertical, 1.0, chosen);
    line->setFixedHeight(25);
    row->addWidget(line);
    row->addStretch(1);  // on a line of their own, the choices keep to the left

    auto* applied = new QWidget(parent);
    auto* rest = new QHBoxLayout(applied);
    rest->setContentsMargins(0, 0, 0, 0);
    rest->setSpacing(12);
    rest->addWidget(rootPicker(editor, applied));
    rest->addWidget(userScaleGroup(editor, applied));
    rest->addWidget(mtsFormatGroup(editor, applied));
    rest->addWidget(resetScaleButton(editor, applied));
    rest->addStretch(1);
    return new kit::WrapRow(chosen, applied, 12, parent, true);
}

}  // namespace velqora
