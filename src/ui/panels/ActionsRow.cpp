// The actions area under the panels: preset and library saving, transposition, the MIDI
// status line with "SEND FULL TUNING", and the support button with the credit.
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include "editor/ContentView.h"
#include "editor/StageControls.h"
#include "ui/kit/AccessibleRoles.h"
#include "ui/kit/ElidedLabel.h"
#include "ui/kit/Fonts.h"
#include "ui/kit/Icons.h"
#include "ui/kit/LabelSlot.h"
#include "ui/kit/PanelKit.h"
#include "ui/kit/Theme.h"
#include "ui/kit/WrapRow.h"
#include "ui/panels/LearnMidiMenu.h"
#include "ui/panels/Panels.h"
#include "ui/panels/ScalaFileDialogs.h"
#include "ui/panels/SupportButton.h"
#include "ui/sheets/SupportSettings.h"

namespace velqora {

namespace {

// The texts of this part, in the language spoken.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::ActionsRow)
};

using Field = ContentView::Field;

constexpr int transposeLimit = 12;

QString transposeLabel(int semitones) {
    return semitones == 0 ? QStringLiteral("0") : panel::formatSigned(semitones);
}

QWidget* transposePicker(ContentView& editor, QWidget* parent) {
    auto* combo = new QComboBox;
    QStringList labels;
    for (int semitones = -transposeLimit; semitones <= transposeLimit; ++semitones) {
        labels << transposeLabel(semitones);
    }
    combo->addItems(labels);
    auto* picker = panel::labelledPicker(Texts::tr("Transpose"), combo, 115, parent, 3);
    panel::bind(editor, combo, {Field::Transpose}, [&editor, combo, labels] {
        const int transpose = editor.transpose();
        panel::syncItems(
            combo, labels,
            transpose >= -transposeLimit && transpose <= transposeLimit ? transpose + transposeLimit : -1);
    });
    QObject::connect(combo, &QComboBox::activated, &editor,
                     [&editor](int index) { editor.setTranspose(index - transposeLimit); });
    return picker;
}

// The MIDI status line, the "Advanced MIDI" menu and the models note, right-aligned.
QWidget* midiStatus(ContentView& editor, QWidget* parent) {
    auto* block = new QWidget(parent);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    auto* line = new QHBoxLayout;
    line->setSpacing(8);
    // The only place that reports sends and refusals: the whole text always shows, on a
    // second line when the row is too narrow for one.
    auto* status = new QLabel(block);
    status->setObjectName(QStringLiteral("midiStatus"));
    kit::presentAs(status, kit::AccessibleRole::StatusLine);
    status->setFont(fonts::style(fonts::TextStyle::Caption));
    status->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    status->setWordWrap(true);
    status->setTextFormat(Qt::PlainText);
    status->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    panel::setTextColor(status, theme::secondaryText());
    panel::bind(editor.midi(), status, {MIDIManager::Field::Status}, [&editor, status] {
        const QString text = panel::fromStd(editor.midi().status());
        status->setText(text);
        status->setAccessibleName(kit::withoutBidiMarks(text));
    });
    // Each live send reports here; the rows around are laid out again only when the new
    // text needs other room (another line, a different width), not on every send.
    line->addWidget(new kit::LabelSlot(status, block), 1);

    // In plain sight: loading or importing a tuning changes the window, not the instrument,
    // until this is pressed (or Live MIDI sends each change).
    auto* sendButton = panel::prominentButton(Texts::tr("SEND FULL TUNING"), panel::actionTint(), block);
    sendButton->setObjectName(QStringLiteral("sendFullTuningButton"));
    sendButton->setToolTip(Texts::tr("Send all 12 notes to the instrument"));
    panel::pressOnShortcut(sendButton, QKeySequence(Qt::CTRL | Qt::Key_Return));
    QObject::connect(sendButton, &QPushButton::clicked, &editor, [&editor] { editor.sendFullTuning(); });
    panel::bind(editor, sendButton, {Field::SelectedInstrument},
                [&editor, sendButton] { sendButton->setEnabled(editor.isInstrumentSupported()); });
    line->addWidget(sendButton);

    auto* menuButton = new QToolButton(block);
    menuButton->setObjectName(QStringLiteral("advancedMidiMenu"));
    menuButton->setText(Texts::tr("Advanced MIDI"));
    menuButton->setAccessibleName(menuButton->text());
    menuButton->setFont(fonts::style(fonts::TextStyle::Caption));
    menuButton->setAutoRaise(true);
    menuButton->setPopupMode(QToolButton::InstantPopup);
    menuButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const int iconSize = panel::iconPixels(menuButton->font());
    menuButton->setIcon(icons::icon(QStringLiteral("ellipsis.circle"), theme::white(0.85), iconSize));
    menuButton->setIconSize(QSize(iconSize, iconSize));
    auto* menu = new QMenu(menuButton);
    menu->setObjectName(QStringLiteral("advancedMidiPopup"));
    menu->setTitle(menuButton->text());
    menu->setAccessibleName(menuButton->text());
    QAction* sendFull = menu->addAction(Texts::tr("SEND FULL TUNING"));
    sendFull->setObjectName(QStringLiteral("sendFullTuning"));
    QObject::connect(sendFull, &QAction::triggered, &editor, [&editor] { editor.sendFullTuning(); });
    panel::bind(editor, menu, {Field::SelectedInstrument},
                [&editor, sendFull] { sendFull->setEnabled(editor.isInstrumentSupported()); });
    // The pedals, pads and keys that step through the memories or compare.
    menu->addSeparator();
    addLearnMidiItems(menu->addMenu(Texts::tr("Next Memory")), editor,
                      static_cast<int>(BoundAction::NextMemory), Texts::tr("Next Memory"));
    addLearnMidiItems(menu->addMenu(Texts::tr("Previous Memory")), editor,
                      static_cast<int>(BoundAction::PreviousMemory), Texts::tr("Previous Memory"));
    addLearnMidiItems(menu->addMenu(Texts::tr("Compare")), editor, static_cast<int>(BoundAction::Compare),
                      Texts::tr("Compare"));
    menuButton->setMenu(menu);
    line->addWidget(menuButton);
    column->addLayout(line);

    auto* note =
        panel::label(Texts::tr("Kronos 2, Kronos 3, Nautilus & MTS \u2022 Other models pending verification"),
                     fonts::style(fonts::TextStyle::Caption2), theme::secondaryText(), block);
    note->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    column->addWidget(note, 0, Qt::AlignRight);
    return block;
}

// A small button that undoes or redoes the step it names in its tooltip ("Undo Load Rast"),
// enabled only while there is one.
QPushButton* historyButton(ContentView& editor, bool undo, QWidget* parent) {
    const QString verb = undo ? Texts::tr("Undo") : Texts::tr("Redo");
    auto* button = panel::button(undo ? QStringLiteral("\u21B6") : QStringLiteral("\u21B7"), parent);
    button->setObjectName(undo ? QStringLiteral("undoStep") : QStringLiteral("redoStep"));
    button->setAccessibleName(verb);
    panel::withoutDefaultAction(button);
    QUndoStack& history = editor.history();
    const auto follow = [button, verb, undo, &history] {
        const bool available = undo ? history.canUndo() : history.canRedo();
        button->setEnabled(available);
        const QString step = undo ? history.undoText() : history.redoText();
        const QString tip =
            available ? Texts::tr("%1 %2", "undo or redo, then the step").arg(verb, step) : verb;
        // A step named after a file or preset shows its name as written, never as markup.
        button->setToolTip(Qt::mightBeRichText(tip) ? Qt::convertFromPlainText(tip) : tip);
    };
    QObject::connect(&history, &QUndoStack::indexChanged, button, follow);
    QObject::connect(&history, &QUndoStack::cleanChanged, button, follow);
    follow();
    QObject::connect(button, &QPushButton::clicked, &editor, [&editor, undo] {
        if (undo) {
            editor.undo();
        } else {
            editor.redo();
        }
    });
    return button;
}

QWidget* firstRow(ContentView& editor, QWidget* parent) {
    auto* rowWidget = new QWidget(parent);
    auto* row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(0, 0, 0, 0);

    auto* savePreset = panel::button(Texts::tr("Save Preset"), rowWidget);
    savePreset->setObjectName(QStringLiteral("savePreset"));
    savePreset->setToolTip(Texts::tr("Save the tuning as a custom preset"));
    panel::pressOnShortcut(savePreset, QKeySequence(Qt::CTRL | Qt::Key_S));
    QObject::connect(savePreset, &QPushButton::clicked, &editor, [&editor] { editor.setShowSave(true); });
    row->addWidget(savePreset);

    // Scala files in and out; the dialogs hang on the window, not on the buttons.
    auto* importScala = panel::button(Texts::tr("Import\u2026"), rowWidget);
    importScala->setObjectName(QStringLiteral("importScala"));
    importScala->setToolTip(
        Texts::tr("Import a 12-note Scala scale (.scl), with its keyboard mapping (.kbm)"));
    panel::pressOnShortcut(importScala, QKeySequence(Qt::CTRL | Qt::Key_O));
    QObject::connect(importScala, &QPushButton::clicked, &editor,
                     [&editor, importScala] { openScalaImportDialog(editor, importScala->window()); });
    row->addWidget(importScala);
    auto* exportScala = panel::button(Texts::tr("Export\u2026"), rowWidget);
    exportScala->setObjectName(QStringLiteral("exportScala"));
    exportScala->setToolTip(
        Texts::tr("Export the tuning as a Scala scale (.scl) and keyboard mapping (.kbm), or as an "
                  "AnaMark tuning file (.tun) of all 128 notes"));
    panel::pressOnShortcut(exportScala, QKeySequence(Qt::CTRL | Qt::Key_E));
    QObject::connect(exportScala, &QPushButton::clicked, &editor,
                     [&editor, exportScala] { openScalaExportDialog(editor, exportScala->window()); });
    row->addWidget(exportScala);
    // Where the files went or came from, beside the buttons that asked: both files named.
    auto* scalaMessage = new ElidedLabel(rowWidget);
    scalaMessage->setObjectName(QStringLiteral("scalaMessage"));
    scalaMessage->setFont(fonts::style(fonts::TextStyle::Caption));
    scalaMessage->setMaximumWidth(220);
    scalaMessage->setIsolated(false);
    panel::setTextColor(scalaMessage, theme::secondaryText());
    panel::bind(editor, scalaMessage, {Field::ScalaMessage}, [&editor, scalaMessage] {
        const QString text = panel::fromStd(editor.scalaMessage());
        scalaMessage->setText(text);
        scalaMessage->setToolTip(text);
    });
    row->addWidget(scalaMessage);

    auto* saveLibrary = panel::button(Texts::tr("Save Library"), rowWidget);
    QObject::connect(saveLibrary, &QPushButton::clicked, &editor, [&editor] { editor.saveLibrary(); });
    row->addWidget(saveLibrary);

    auto* line = panel::divider(Qt::Vertical, 1.0, rowWidget);
    line->setFixedHeight(25);
    row->addWidget(line);

    row->addWidget(transposePicker(editor, rowWidget));

    auto* apply = panel::button(Texts::tr("Apply Transpose"), rowWidget);
    QObject::connect(apply, &QPushButton::clicked, &editor, [&editor] { editor.applyTranspose(); });
    panel::bind(editor, apply, {Field::Transpose},
                [&editor, apply] { apply->setEnabled(editor.transpose() != 0); });
    row->addWidget(apply);

    // The status block takes all the room the buttons leave, its lines kept to the right; when
    // the window is too narrow for both, it goes under the buttons.
    return new kit::WrapRow(rowWidget, midiStatus(editor, parent), 12, parent, true);
}

QWidget* secondRow(ContentView& editor, QWidget* parent) {
    auto* rowWidget = new QWidget(parent);
    auto* row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);

    auto* support = new SupportButton(rowWidget);
    support->setObjectName(QStringLiteral("supportButton"));
    QObject::connect(support, &SupportButton::clicked, &editor, [&editor] { editor.setShowDonate(true); });
    row->addWidget(support);
    // The first row has no room left for them at the narrowest window.
    row->addWidget(historyButton(editor, true, rowWidget));
    row->addWidget(historyButton(editor, false, rowWidget));
    row->addStretch(1);

    auto* credit = new QHBoxLayout;
    credit->setSpacing(7);
    QFont creditFont = fonts::system(16, QFont::Medium, fonts::Design::Serif);
    creditFont.setItalic(true);
    auto* author = panel::label(Texts::tr("BY %1").arg(support::authorName().toUpper()), creditFont,
                                theme::rgb(0.94, 0.75, 0.36), rowWidget);
    author->setObjectName(QStringLiteral("authorCredit"));
    credit->addWidget(author);
    credit->addWidget(panel::label(Texts::tr("\u2022 FREE EDITION"), fonts::system(11, QFont::Medium),
                                   theme::secondaryText(), rowWidget));
    row->addLayout(credit);
    return rowWidget;
}

}  // namespace

QWidget* actions(ContentView& editor, QWidget* parent) {
    auto* area = new QWidget(parent);
    area->setObjectName(QStringLiteral("actions"));
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 2, 0, 0);
    column->setSpacing(8);
    column->addWidget(firstRow(editor, area));
    column->addWidget(secondRow(editor, area));
    // The stage's own row: the narrowest window has no room for it beside the others.
    column->addWidget(stageButtons(editor, area), 0, Qt::AlignLeft);
    return area;
}

}  // namespace velqora
