// The MIDI Tuning Standard's options in "STUDIO CONTROLS": where the user-scale slot sits for
// the KORG models, the form and the device; in a row below, for the forms with absolute
// pitches, the tuning program, A4 and the channel the program is chosen on, and for the bulk
// dump how live edits go out.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <array>

#include "editor/ContentView.h"
#include "midi/TuningMessage.h"
#include "ui/kit/PanelKit.h"
#include "ui/kit/WheelGuard.h"
#include "ui/panels/PanelParts.h"

namespace velqora {

namespace {

// The texts of this part, in the language spoken.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::ControlsMtsOptions)
};

using Field = ContentView::Field;

constexpr std::array<MtsFormat, 4> formats = {MtsFormat::octave2Byte, MtsFormat::octave1Byte,
                                              MtsFormat::singleNote, MtsFormat::bulkDump};

// Short, to fit where the user-scale slot is; each entry's tooltip says it in full.
QString formatText(MtsFormat format) {
    switch (format) {
        case MtsFormat::octave2Byte:
            return Texts::tr("2-byte");
        case MtsFormat::octave1Byte:
            return Texts::tr("1-byte");
        case MtsFormat::singleNote:
            return Texts::tr("Note");
        case MtsFormat::bulkDump:
            return Texts::tr("Bulk");
    }
    return {};
}

QString formatDescription(MtsFormat format) {
    switch (format) {
        case MtsFormat::octave2Byte:
            return Texts::tr("Real-time scale/octave tuning, 2-byte form");
        case MtsFormat::octave1Byte:
            return Texts::tr("Real-time scale/octave tuning, 1-byte form (−64…+63 cents)");
        case MtsFormat::singleNote:
            return Texts::tr("Real-time single-note tuning change");
        case MtsFormat::bulkDump:
            return Texts::tr("Non-real-time bulk tuning dump");
    }
    return {};
}

bool mtsInstrument(const ContentView& editor) { return tunesAllNotesAtOnce(editor.selectedInstrument()); }

bool absolutePitches(MtsFormat format) {
    return format == MtsFormat::singleNote || format == MtsFormat::bulkDump;
}

// Applies one change to the editor's settings.
template <typename Change>
void changeSettings(ContentView& editor, Change change) {
    MtsSettings settings = editor.mtsSettings();
    change(settings);
    editor.setMtsSettings(settings);
}

QWidget* formatPicker(ContentView& editor, QWidget* parent) {
    auto* combo = new QComboBox;
    combo->setObjectName(QStringLiteral("mtsFormat"));
    QStringList names;
    for (const MtsFormat format : formats) {
        names << formatText(format);
    }
    combo->addItems(names);
    for (std::size_t index = 0; index < formats.size(); ++index) {
        combo->setItemData(static_cast<int>(index), formatDescription(formats[index]), Qt::ToolTipRole);
    }
    auto* picker = panel::labelledPicker(Texts::tr("Format"), combo, 110, parent, 3);
    panel::bind(editor, combo, {Field::MtsSettings}, [&editor, combo, names] {
        const auto format = editor.mtsSettings().format;
        panel::syncItems(combo, names, static_cast<int>(format));
        combo->setToolTip(formatDescription(format));
    });
    QObject::connect(combo, &QComboBox::activated, &editor, [&editor](int index) {
        changeSettings(editor, [index](MtsSettings& settings) {
            settings.format = formats[static_cast<std::size_t>(index)];
        });
    });
    return picker;
}

QWidget* devicePicker(ContentView& editor, QWidget* parent) {
    auto* combo = new QComboBox;
    combo->setObjectName(QStringLiteral("mtsDevice"));
    QStringList names{Texts::tr("All")};
    for (int device = 0; device <= mtsLargestDevice; ++device) {
        names << QString::number(device);
    }
    combo->addItems(names);
    combo->setToolTip(Texts::tr("The device ID the messages are for: All (7F) or 0…126"));
    auto* picker = panel::labelledPicker(Texts::tr("Device"), combo, 105, parent, 3);
    panel::bind(editor, combo, {Field::MtsSettings}, [&editor, combo, names] {
        const int device = editor.mtsSettings().device;
        panel::syncItems(combo, names, device == mtsAllDevices ? 0 : device + 1);
    });
    QObject::connect(combo, &QComboBox::activated, &editor, [&editor](int index) {
        changeSettings(editor, [index](MtsSettings& settings) {
            settings.device = index == 0 ? mtsAllDevices : index - 1;
        });
    });
    return picker;
}

QWidget* programPicker(ContentView& editor, QWidget* parent) {
    auto* combo = new QComboBox;
    combo->setObjectName(QStringLiteral("mtsProgram"));
    QStringList names;
    for (int program = 0; program <= mtsLargestProgram; ++program) {
        names << QString::number(program);
    }
    combo->addItems(names);
    combo->setToolTip(Texts::tr("The tuning program the messages write, 0…127"));
    auto* picker = panel::labelledPicker(Texts::tr("Program"), combo, 120, parent, 3);
    panel::bind(editor, combo, {Field::MtsSettings},
                [&editor, combo, names] { panel::syncItems(combo, names, editor.mtsSettings().program); });
    QObject::connect(combo, &QComboBox::activated, &editor, [&editor](int index) {
        changeSettings(editor, [index](MtsSettings& settings) { settings.program = index; });
    });
    return picker;
}

// Off, or the MIDI channel on which the program written is chosen after each send.
QWidget* selectProgramPicker(ContentView& editor, QWidget* parent) {
    auto* combo = new QComboBox;
    combo->setObjectName(QStringLiteral("mtsSelectProgram"));
    QStringList names{Texts::tr("Off")};
    for (int channel = 1; channel <= 16; ++channel) {
        names << QString::number(channel);
    }
    combo->addItems(names);
    combo->setToolTip(
        Texts::tr("After each send, choose the tuning program written on this channel "
                  "(RPN 3), for synthesizers that play a program only once it is chosen"));
    auto* picker =
        panel::labelledPicker(Texts::tr("Select the tuning program on channel"), combo, 330, parent, 3);
    panel::bind(editor, combo, {Field::MtsSettings}, [&editor, combo, names] {
        panel::syncItems(combo, names, editor.mtsSettings().selectProgramChannel);
    });
    QObject::connect(combo, &QComboBox::activated, &editor, [&editor](int index) {
        changeSettings(editor, [index](MtsSettings& settings) { settings.selectProgramChannel = index; });
    });
    return picker;
}

QWidget* a4Field(ContentView& editor, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    auto* caption = new QLabel(QStringLiteral("A4"), box);
    auto* spin = new QDoubleSpinBox(box);
    spin->setObjectName(QStringLiteral("mtsA4"));
    spin->setAccessibleName(QStringLiteral("A4"));
    // The field inside the spin box is what a screen reader lands on.
    if (auto* field = spin->findChild<QLineEdit*>()) {
        field->setAccessibleName(spin->accessibleName());
    }
    spin->setToolTip(Texts::tr("The pitch of A4 the absolute pitches are reckoned from"));
    caption->setBuddy(spin);
    spin->setRange(mtsLowestA4, mtsHighestA4);
    spin->setDecimals(1);
    spin->setSingleStep(0.5);
    spin->setSuffix(QStringLiteral(" Hz"));
    // The value is taken once typing is done, not at every key typed on the way to it.
    spin->setKeyboardTracking(false);
    kit::guardWheel(spin);
    row->addWidget(caption);
    row->addWidget(spin);
    panel::bind(editor, spin, {Field::MtsSettings}, [&editor, spin] {
        const QSignalBlocker blocker(spin);
        spin->setValue(editor.mtsSettings().a4);
    });
    QObject::connect(spin, &QDoubleSpinBox::valueChanged, &editor, [&editor](double value) {
        changeSettings(editor, [value](MtsSettings& settings) { settings.a4 = value; });
    });
    return box;
}

QWidget* liveAsSingleNoteBox(ContentView& editor, QWidget* parent) {
    auto* box = new QCheckBox(Texts::tr("live edits as single-note changes"), parent);
    box->setObjectName(QStringLiteral("mtsLiveAsSingleNote"));
    panel::bind(editor, box, {Field::MtsSettings}, [&editor, box] {
        const QSignalBlocker blocker(box);
        box->setChecked(editor.mtsSettings().liveEditsAsSingleNote);
    });
    QObject::connect(box, &QCheckBox::toggled, &editor, [&editor](bool on) {
        changeSettings(editor, [on](MtsSettings& settings) { settings.liveEditsAsSingleNote = on; });
    });
    return box;
}

}  // namespace

QWidget* mtsFormatGroup(ContentView& editor, QWidget* parent) {
    QWidget* picker = formatPicker(editor, parent);
    picker->setObjectName(QStringLiteral("mtsFormatGroup"));
    panel::bind(editor, picker, {Field::SelectedInstrument},
                [&editor, picker] { picker->setVisible(mtsInstrument(editor)); });
    return picker;
}

QWidget* mtsDetailsRow(ContentView& editor, QWidget* parent) {
    auto* rowWidget = new QWidget(parent);
    rowWidget->setObjectName(QStringLiteral("mtsDetailsRow"));
    auto* row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(devicePicker(editor, rowWidget));
    QWidget* program = programPicker(editor, rowWidget);
    row->addWidget(program);
    QWidget* a4 = a4Field(editor, rowWidget);
    row->addWidget(a4);
    QWidget* select = selectProgramPicker(editor, rowWidget);
    row->addWidget(select);
    QWidget* liveBox = liveAsSingleNoteBox(editor, rowWidget);
    row->addWidget(liveBox);
    row->addStretch(1);
    panel::bind(editor, rowWidget, {Field::SelectedInstrument, Field::MtsSettings},
                [&editor, rowWidget, program, a4, select, liveBox] {
                    const MtsFormat format = editor.mtsSettings().format;
                    rowWidget->setVisible(mtsInstrument(editor));
                    program->setVisible(absolutePitches(format));
                    a4->setVisible(absolutePitches(format));
                    select->setVisible(absolutePitches(format));
                    liveBox->setVisible(format == MtsFormat::bulkDump);
                });
    return rowWidget;
}

}  // namespace velqora
