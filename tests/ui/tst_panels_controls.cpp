// The studio controls, the tuning panel, the actions row and the preset and memory sheets,
// driven through their real widgets, with the files they write read back from disk.
#include <QAccessible>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSlider>
#include <QStyleOptionComboBox>
#include <QTextLayout>
#include <QtTest>

#include "model/MaqamLibrary.h"
#include "model/PresetJson.h"
#include "model/TuningFiles.h"
#include "tst_panels_harness.h"
#include "ui/keyboard/LivePianoKeyboard.h"
#include "ui/kit/ElidedLabel.h"
#include "ui/panels/DisclosureGroup.h"
#include "ui/panels/MemoryCell.h"
#include "ui/panels/PresetPicker.h"
#include "ui/sheets/SheetCard.h"
#include "ui/sheets/SheetLayer.h"
#include "ui/sheets/SheetPresenter.h"

using namespace velqora;
using namespace velqora::test;
using Field = ContentView::Field;

namespace {

QStringList itemsOf(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) {
        items << combo->itemText(i);
    }
    return items;
}

// Whether the last character of `text` (the ellipsis of an elided name) is drawn to the right
// of every other character when the line is laid out left to right, as the labels draw it.
bool lastCharacterDrawnRightmost(const QString& text) {
    QTextLayout layout(text, QFont());
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    const int last = int(text.size()) - 1;
    const qreal lastLeft = std::min(line.cursorToX(last), line.cursorToX(last + 1));
    for (int i = 0; i < last; ++i) {
        if (std::max(line.cursorToX(i), line.cursorToX(i + 1)) > lastLeft + 0.5) {
            return false;
        }
    }
    return true;
}

}  // namespace

class PanelsControlsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dataDir;
    std::unique_ptr<ContentView> editor;
    std::unique_ptr<PanelsHost> host;

    std::filesystem::path dataFolder() const { return dataDir.path().toStdString(); }
    QComboBox* picker(const QString& name) const { return pickerNamed(host.get(), name); }
    QAbstractButton* button(const QString& text) const { return findByText(host.get(), text); }
    MemoryCell* cell(int index) const {
        return findByName<MemoryCell>(host.get(), QStringLiteral("memoryCell%1").arg(index));
    }
    QString presetState() const {
        return findByName<QLabel>(host.get(), QStringLiteral("presetStateText"))->text();
    }
    QString presetName() const {
        return findByName<ElidedLabel>(host.get(), QStringLiteral("presetName"))->text();
    }

  private slots:
    void init() {
        QVERIFY(dataDir.isValid());
        std::filesystem::remove_all(dataFolder());
        std::filesystem::create_directories(dataFolder());
        editor = makeEditor(dataDir);
        host = std::make_unique<PanelsHost>(*editor);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    }
    void cleanup() {
        host.reset();
        editor.reset();
    }

    void everyControlHasAnAccessibleName() {
        SheetHost save(
            *editor, Field::ShowSave, [this] { return editor->showSave(); },
            [this](QWidget* parent) { return saveSheet(*editor, parent); });
        SheetHost rename(
            *editor, Field::ShowRenameMemory, [this] { return editor->showRenameMemory(); },
            [this](QWidget* parent) { return renameMemorySheet(*editor, parent); });
        editor->setShowSave(true);
        editor->requestRenameMemory();
        editor->setShowAdvanced(true);
        for (QWidget* root : {static_cast<QWidget*>(host.get()), static_cast<QWidget*>(save.dialog()),
                              static_cast<QWidget*>(rename.dialog())}) {
            for (QWidget* control : root->findChildren<QWidget*>()) {
                const bool isControl = qobject_cast<QAbstractButton*>(control) ||
                                       qobject_cast<QComboBox*>(control) || qobject_cast<QSlider*>(control) ||
                                       qobject_cast<QLineEdit*>(control);
                if (!isControl || control->parent()->inherits("QComboBox")) {
                    continue;
                }
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
                QVERIFY(accessible != nullptr);
                QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(),
                         qPrintable(QStringLiteral("%1 %2").arg(control->metaObject()->className(),
                                                                control->objectName())));
            }
        }
        QCOMPARE(button(QStringLiteral("RESET SCALE"))->accessibleName(),
                 QStringLiteral("Reset Scale to 12-tone equal temperament"));
        QCOMPARE(button(QStringLiteral("RESET SCALE"))->toolTip(),
                 QStringLiteral(
                     "Reset all 12 notes to 0 cents; send to Kronos 2, Kronos 3, Nautilus or MTS when Live "
                     "MIDI is enabled"));
    }

    void pickersListTheirEntries() {
        QCOMPARE(itemsOf(picker(QStringLiteral("Instrument"))),
                 (QStringList{"Kronos", "Kronos 2", "Kronos 3", "Nautilus", "MIDI Tuning Standard"}));
        QCOMPARE(picker(QStringLiteral("Instrument"))->currentText(), QStringLiteral("Kronos 3"));
        QCOMPARE(itemsOf(picker(QStringLiteral("Root"))),
                 (QStringList{"C", "C♯", "D", "D♯", "E", "F", "F♯", "G", "G♯", "A", "A♯", "B"}));
        QStringList transpositions;
        for (int t = -12; t <= 12; ++t) {
            transpositions << (t == 0 ? QStringLiteral("0") : QString::asprintf("%+d", t));
        }
        QCOMPARE(itemsOf(picker(QStringLiteral("Transpose"))), transpositions);
        QCOMPARE(transpositions.first(), QStringLiteral("-12"));
        QCOMPARE(transpositions[13], QStringLiteral("+1"));
        QCOMPARE(picker(QStringLiteral("Transpose"))->currentText(), QStringLiteral("0"));
        // The built-ins, then the library by tradition, each group under its heading.
        const QStringList presetRows = itemsOf(picker(QStringLiteral("Preset")));
        QCOMPARE(presetRows.size(), static_cast<int>(editor->presets().size() + maqamLibrary().size()) + 4);
        QCOMPARE(presetRows.indexOf(QStringLiteral("Built-in presets")), 0);
        QCOMPARE(presetRows[1], QStringLiteral("Equal Temperament"));
        QCOMPARE(presetRows[9], QStringLiteral("Arabic"));
        QCOMPARE(presetRows[10], QStringLiteral("Rast (Arabic, quarter tones)"));
        QVERIFY(presetRows.indexOf(QStringLiteral("Turkish")) <
                presetRows.indexOf(QStringLiteral("Persian")));
        QCOMPARE(presetRows.last(), QStringLiteral("Mahur (Persian, quarter tones)"));
        // No JACK server here: no destinations, and the orange dot says so.
        QCOMPARE(picker(QStringLiteral("MIDI OUT"))->count(), 0);
        QCOMPARE(findByName<QLabel>(host.get(), QStringLiteral("midiOutIcon"))->accessibleName(),
                 QStringLiteral("No MIDI destinations"));
    }

    void applyTransposeIsEnabledOnlyAwayFromZero() {
        auto* apply = button(QStringLiteral("Apply Transpose"));
        QVERIFY(!apply->isEnabled());
        choose(picker(QStringLiteral("Transpose")), 12 + 3);
        QCOMPARE(editor->transpose(), 3);
        QVERIFY(apply->isEnabled());
        click(apply);
        QCOMPARE(editor->transpose(), 0);
        QCOMPARE(picker(QStringLiteral("Transpose"))->currentText(), QStringLiteral("0"));
        QVERIFY(!apply->isEnabled());
        QCOMPARE(editor->root(), 3);
        QCOMPARE(picker(QStringLiteral("Root"))->currentText(), QStringLiteral("D♯"));
    }

    void sendFullTuningFollowsTheInstrument_data() {
        QTest::addColumn<int>("instrument");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("Kronos") << 0 << false;
        QTest::newRow("Kronos 2") << 1 << true;
        QTest::newRow("Kronos 3") << 2 << true;
        QTest::newRow("Nautilus") << 3 << true;
        QTest::newRow("MIDI Tuning Standard") << 4 << true;
    }
    void sendFullTuningFollowsTheInstrument() {
        QFETCH(int, instrument);
        QFETCH(bool, enabled);
        choose(picker(QStringLiteral("Instrument")), instrument);
        QCOMPARE(editor->selectedInstrument(),
                 std::string(instrumentNames[static_cast<std::size_t>(instrument)]));
        bool shownEnabled = !enabled;
        withOpenMenu(
            findByName<QToolButton>(host.get(), QStringLiteral("advancedMidiMenu")), [&](QMenu* menu) {
                // The send, then the controls bound to stepping through memories and comparing.
                QStringList texts;
                for (const QAction* action : menu->actions()) {
                    texts << action->text();
                }
                QCOMPARE(texts, (QStringList{QStringLiteral("SEND FULL TUNING"), QString(),
                                             QStringLiteral("Next Memory"), QStringLiteral("Previous Memory"),
                                             QStringLiteral("Compare")}));
                shownEnabled = menu->actions().first()->isEnabled();
            });
        QCOMPARE(shownEnabled, enabled);
    }

    void channelPickerAppliesToTheKorgInstrumentsOnly() {
        QComboBox* channel = picker(QStringLiteral("Channel"));
        QCOMPARE(channel->count(), 16);
        QCOMPARE(channel->itemText(0), QStringLiteral("1"));
        QCOMPARE(channel->itemText(15), QStringLiteral("16"));
        QCOMPARE(channel->currentText(), QStringLiteral("1"));
        QCOMPARE(editor->channel(), 1);
        choose(channel, 9);
        QCOMPARE(editor->channel(), 10);
        QCOMPARE(channel->currentText(), QStringLiteral("10"));
        const QString korgTip = channel->toolTip();
        QVERIFY(korgTip.contains(QStringLiteral("Global MIDI Channel")));

        for (int instrument = 0; instrument < static_cast<int>(instrumentNames.size()); ++instrument) {
            choose(picker(QStringLiteral("Instrument")), instrument);
            const bool korg = instrument != 4;
            QCOMPARE(channel->isEnabled(), korg);
            QVERIFY(korg ? channel->toolTip() == korgTip : channel->toolTip() != korgTip);
            QVERIFY(!channel->toolTip().isEmpty());
        }
        // Off, the picker keeps the channel for when a KORG instrument is chosen again.
        QCOMPARE(editor->channel(), 10);
        choose(picker(QStringLiteral("Instrument")), 3);
        QCOMPARE(channel->currentText(), QStringLiteral("10"));
    }

    // The MIDI Tuning Standard's options take the user scale's place, and each shows only
    // while it applies to the chosen form.
    void mtsOptionsFollowTheInstrumentAndTheForm() {
        QComboBox* format = picker(QStringLiteral("Format"));
        QComboBox* device = picker(QStringLiteral("Device"));
        QComboBox* program = picker(QStringLiteral("Program"));
        auto* a4 = findByName<QDoubleSpinBox>(host.get(), QStringLiteral("mtsA4"));
        auto* liveBox = findByName<QCheckBox>(host.get(), QStringLiteral("mtsLiveAsSingleNote"));
        QComboBox* select = picker(QStringLiteral("Select the tuning program on channel"));
        auto* userScale = findByName<QToolButton>(host.get(), QStringLiteral("userScaleMenu"));
        QVERIFY(format && device && program && a4 && liveBox && select && userScale);
        QVERIFY(!format->isVisible() && !device->isVisible() && userScale->isVisible());

        choose(picker(QStringLiteral("Instrument")), 4);
        QVERIFY(format->isVisible() && device->isVisible() && !userScale->isVisible());
        QCOMPARE(itemsOf(format), (QStringList{"2-byte", "1-byte", "Note", "Bulk"}));
        QCOMPARE(format->currentText(), QStringLiteral("2-byte"));
        QCOMPARE(device->currentText(), QStringLiteral("All"));
        QCOMPARE(device->count(), 128);
        QVERIFY(!program->isVisible() && !a4->isVisible() && !liveBox->isVisible());

        struct Step {
            int format;
            bool absolute;
            bool bulk;
        };
        for (const Step step : {Step{1, false, false}, Step{3, true, true}, Step{2, true, false}}) {
            choose(format, step.format);
            QCOMPARE(static_cast<int>(editor->mtsSettings().format), step.format);
            QCOMPARE(program->isVisible(), step.absolute);
            QCOMPARE(a4->isVisible(), step.absolute);
            QCOMPARE(select->isVisible(), step.absolute);
            QCOMPARE(liveBox->isVisible(), step.bulk);
        }
        choose(format, 3);
        choose(device, 17);
        choose(program, 5);
        a4->setFocus();
        a4->selectAll();
        QTest::keyClicks(a4, QStringLiteral("442.5"));
        QCOMPARE(editor->mtsSettings().a4, 440.0);  // taken once typing is done
        QTest::keyClick(a4, Qt::Key_Return);
        click(liveBox);
        QCOMPARE(select->currentText(), QStringLiteral("Off"));
        QCOMPARE(select->count(), 17);
        choose(select, 10);
        const MtsSettings expected{MtsFormat::bulkDump, 16, 5, 442.5, false, 10};
        QCOMPARE(editor->mtsSettings(), expected);

        // Values from elsewhere are brought into range and shown.
        editor->setMtsSettings({MtsFormat::singleNote, 300, -4, 1000.0, true});
        QCOMPARE(device->currentText(), QStringLiteral("All"));
        QCOMPARE(program->currentText(), QStringLiteral("0"));
        QCOMPARE(a4->value(), 480.0);
        QVERIFY(!liveBox->isVisible());

        choose(picker(QStringLiteral("Instrument")), 3);
        QVERIFY(!format->isVisible() && !program->isVisible() && userScale->isVisible());
    }

    // The longest instrument name is shown whole in the picker, not cut.
    void instrumentPickerShowsTheWholeName() {
        QComboBox* combo = picker(QStringLiteral("Instrument"));
        choose(combo, 4);
        QCOMPARE(combo->currentText(), QStringLiteral("MIDI Tuning Standard"));
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.currentText = combo->currentText();
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        QVERIFY2(combo->fontMetrics().horizontalAdvance(combo->currentText()) <= field.width(),
                 qPrintable(QStringLiteral("%1 px of text in a %2 px field")
                                .arg(combo->fontMetrics().horizontalAdvance(combo->currentText()))
                                .arg(field.width())));
    }

    void presetStateFollowsThePickerAndTheTuning() {
        QCOMPARE(presetState(), QStringLiteral("Preset loaded"));
        QCOMPARE(presetName(), QStringLiteral("Equal Temperament"));

        // Picking Bayati only selects it: the tuning is still equal temperament.
        choose(picker(QStringLiteral("Preset")), 1);
        QCOMPARE(editor->selectedPreset(), 1);
        QCOMPARE(editor->values(), std::vector<int>(12, 0));
        QCOMPARE(presetState(), QStringLiteral("Unsaved tuning changes"));
        // Equal temperament is not Bayati: no preset's name beside the changes.
        QCOMPARE(presetName(), QString());

        click(button(QStringLiteral("Load")));
        QCOMPARE(editor->values(), editor->presets()[1].cents);
        QCOMPARE(presetState(), QStringLiteral("Preset loaded"));
        QCOMPARE(picker(QStringLiteral("Root"))->currentText(), QStringLiteral("D"));
        QCOMPARE(findByName<QLabel>(host.get(), QStringLiteral("tuningValue1"))->text(),
                 QStringLiteral("-50"));

        // The root alone makes it modified, and back again.
        choose(picker(QStringLiteral("Root")), 5);
        QCOMPARE(editor->root(), 5);
        QCOMPARE(presetState(), QStringLiteral("Unsaved tuning changes"));
        choose(picker(QStringLiteral("Root")), 2);
        QCOMPARE(presetState(), QStringLiteral("Preset loaded"));

        // A selection outside the list names no preset and reports nothing modified.
        editor->setSelectedPreset(99);
        QCOMPARE(presetName(), QStringLiteral("—"));
        QCOMPARE(presetState(), QStringLiteral("Preset loaded"));
        QCOMPARE(picker(QStringLiteral("Preset"))->currentIndex(), -1);
    }

    // Typing in the open picker filters it; Return chooses the first match, "Load" loads it
    // with its root; keys name the maqam's notes and the other keys are dimmed.
    void pickerFiltersAndLoadsALibraryTuning() {
        auto* presets = qobject_cast<PresetPicker*>(picker(QStringLiteral("Preset")));
        QVERIFY(presets != nullptr);
        const std::unique_ptr<QWidget> card(keyboardCard(*editor, nullptr));
        auto* keys = card->findChild<LivePianoKeyboard*>();
        QVERIFY(keys != nullptr);
        presets->showPopup();
        QTRY_VERIFY(presets->isPopupShown());
        QTest::keyClicks(presets->filterField(), QStringLiteral("bayati (arabic, q"));
        QCOMPARE(presets->popupList()->model()->rowCount(), 1);
        QTest::keyClick(presets->filterField(), Qt::Key_Return);
        QVERIFY(!presets->isPopupShown());
        QCOMPARE(presets->currentText(), QStringLiteral("Bayati (Arabic, quarter tones)"));
        // Chosen, not yet loaded: the tuning is not Bayati's, and is not named so.
        QCOMPARE(presetName(), QString());
        QCOMPARE(editor->values(), std::vector<int>(12, 0));
        click(button(QStringLiteral("Load")));
        QCOMPARE(editor->root(), 2);
        QCOMPARE(editor->values()[4], -50);
        QCOMPARE(presetState(), QStringLiteral("Preset loaded"));
        QCOMPARE(presetName(), QStringLiteral("Bayati (Arabic, quarter tones)"));
        QCOMPARE(keys->keyName(4), QStringLiteral("E\u00BD\u266D"));
        QCOMPARE(keys->keyName(10), QStringLiteral("B\u266D"));
        QCOMPARE(keys->keyName(2), QStringLiteral("D"));
        QVERIFY(keys->isDimmed(1));
        QVERIFY(!keys->isDimmed(4));
        // Another preset: plain names, nothing dimmed.
        editor->loadPreset(0);
        QCOMPARE(keys->keyName(10), QStringLiteral("A\u266F"));
        QVERIFY(!keys->isDimmed(1));
        // Typing on the closed picker opens it, filtered by what was typed.
        presets->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(presets, QStringLiteral("Huz"));
        QTRY_VERIFY(presets->isPopupShown());
        QTRY_COMPARE(presets->filterField()->text(), QStringLiteral("Huz"));
        QCOMPARE(presets->popupList()->model()->rowCount(), 2);  // quarter tones and maqamworld
        QTest::keyClick(presets->filterField(), Qt::Key_Escape);
        // A filter that matches nothing leaves the choice alone.
        presets->showPopup();
        QTest::keyClicks(presets->filterField(), QStringLiteral("no such maqam"));
        QCOMPARE(presets->popupList()->model()->rowCount(), 0);
        QTest::keyClick(presets->filterField(), Qt::Key_Escape);
        QVERIFY(!presets->isPopupShown());
        QCOMPARE(presets->currentText(), QStringLiteral("Equal Temperament"));
    }

    void userScaleMenuSetsTheSlot() {
        auto* number = findByName<QLabel>(host.get(), QStringLiteral("userScaleNumber"));
        QCOMPARE(number->text(), QStringLiteral("00"));
        QCOMPARE(number->accessibleName(), QStringLiteral("Selected User Scale 0"));
        withOpenMenu(findByName<QToolButton>(host.get(), QStringLiteral("userScaleMenu")), [](QMenu* menu) {
            QCOMPARE(menu->actions().size(), 16);
            QCOMPARE(menu->actions().first()->text(), QStringLiteral("00"));
            clickMenuItem(menu, QStringLiteral("15"));
        });
        QCOMPARE(editor->slot(), 15);
        QCOMPARE(number->text(), QStringLiteral("15"));
        QCOMPARE(number->accessibleName(), QStringLiteral("Selected User Scale 15"));
    }

    void tuningPanelAndNoteEditorShowEachOthersValues() {
        auto* section = findByName<DisclosureGroup>(host.get(), QStringLiteral("advancedSection"));
        QVERIFY(!section->content()->isVisible());
        click(section->header());
        QVERIFY(editor->showAdvanced());
        QVERIFY(section->content()->isVisible());

        // Twelve cells, four to a row, in pitch-class order, all +0 at first.
        std::vector<QSlider*> sliders;
        for (int i = 0; i < 12; ++i) {
            sliders.push_back(findByName<QSlider>(host.get(), QStringLiteral("tuningSlider%1").arg(i)));
            QVERIFY(sliders.back()->isVisible());
            QCOMPARE(findByName<QLabel>(host.get(), QStringLiteral("tuningValue%1").arg(i))->text(),
                     QStringLiteral("+0"));
        }
        auto top = [&](int i) {
            return sliders[static_cast<std::size_t>(i)]->mapTo(host.get(), QPoint()).y();
        };
        auto left = [&](int i) {
            return sliders[static_cast<std::size_t>(i)]->mapTo(host.get(), QPoint()).x();
        };
        QCOMPARE(top(0), top(3));
        QVERIFY(top(4) > top(3));
        QVERIFY(top(8) > top(7));
        QCOMPARE(left(0), left(4));
        QVERIFY(left(1) > left(0));

        // Keyboard on A's slider: the tuning and the label follow.
        sliders[9]->setFocus();
        QTest::keyClick(sliders[9], Qt::Key_PageUp);
        QCOMPARE(editor->values()[9], 10);
        QCOMPARE(findByName<QLabel>(host.get(), QStringLiteral("tuningValue9"))->text(),
                 QStringLiteral("+10"));
        QCOMPARE(presetState(), QStringLiteral("Unsaved tuning changes"));

        // The note editor writes G; the panel's slider and label show it at once.
        editor->onHold(7);
        editor->noteEditorSliderMoved(-42);
        QCOMPARE(sliders[7]->value(), -42);
        QCOMPARE(findByName<QLabel>(host.get(), QStringLiteral("tuningValue7"))->text(),
                 QStringLiteral("-42"));

        click(section->header());
        QVERIFY(!editor->showAdvanced());
        QVERIFY(!section->content()->isVisible());
    }

    void savePresetWithAnEmptyNameAddsMyMaqam() {
        SheetHost sheet(
            *editor, Field::ShowSave, [this] { return editor->showSave(); },
            [this](QWidget* parent) { return saveSheet(*editor, parent); });
        const std::size_t before = editor->presets().size();

        // A name typed and then cancelled comes back on the next opening.
        click(button(QStringLiteral("Save Preset")));
        QVERIFY(sheet.dialog() != nullptr);
        auto* field = findByName<QLineEdit>(sheet.dialog(), QStringLiteral("presetNameField"));
        QCOMPARE(field->placeholderText(), QStringLiteral("Preset name"));
        QTest::keyClicks(field, QStringLiteral("Draft"));
        click(findByText(sheet.dialog(), QStringLiteral("Cancel")));
        QVERIFY(sheet.dialog() == nullptr);
        QCOMPARE(editor->presets().size(), before);
        click(button(QStringLiteral("Save Preset")));
        field = findByName<QLineEdit>(sheet.dialog(), QStringLiteral("presetNameField"));
        QCOMPARE(field->text(), QStringLiteral("Draft"));

        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(editor->customName(), std::string());
        click(findByText(sheet.dialog(), QStringLiteral("Save")));
        QVERIFY(sheet.dialog() == nullptr);

        auto* presets = picker(QStringLiteral("Preset"));
        // The user's own come last, under their heading.
        QCOMPARE(presets->itemText(presets->count() - 2), QStringLiteral("Your presets"));
        QCOMPARE(presets->itemText(presets->count() - 1), QStringLiteral("My Maqam"));
        QCOMPARE(presets->currentIndex(), presets->count() - 1);
        QCOMPARE(presetState(), QStringLiteral("Preset loaded"));

        const auto stored = decodeLibrary(readFile(libraryFilePath(dataFolder())));
        QVERIFY(stored.has_value());
        QCOMPARE(stored->size(), before + 1);
        QCOMPARE(stored->back().name, std::string("My Maqam"));
        QCOMPARE(stored->back().maqam, std::string("Custom"));
        QCOMPARE(stored->front().name, std::string("Equal Temperament"));
    }

    void saveToSlotWritesEightEntriesAndEnablesDelete() {
        auto* remove = button(QStringLiteral("Delete Slot"));
        QVERIFY(!remove->isEnabled());
        QCOMPARE(cell(0)->name(), QStringLiteral("Empty"));
        QVERIFY(cell(0)->isSelected());

        choose(picker(QStringLiteral("Preset")), 3);
        click(button(QStringLiteral("Load")));
        click(button(QStringLiteral("Save to Slot")));
        QCOMPARE(cell(0)->name(), QStringLiteral("Memory 01"));
        QVERIFY(remove->isEnabled());
        QCOMPARE(findByName<ElidedLabel>(host.get(), QStringLiteral("memoryMessage"))->text(),
                 QStringLiteral("Saved slot 01"));

        const auto stored = decodeMemories(readFile(memoriesFilePath(dataFolder())));
        QVERIFY(stored.has_value());
        QCOMPARE(stored->size(), memorySlotCount);
        QVERIFY((*stored)[0].has_value());
        QCOMPARE((*stored)[0]->cents, editor->presets()[3].cents);
        for (std::size_t i = 1; i < memorySlotCount; ++i) {
            QVERIFY(!(*stored)[i].has_value());
        }

        // The warning shows while the tuning differs from the slot, and goes when it matches again.
        auto* warning = findByName<QWidget>(host.get(), QStringLiteral("memoryModifiedWarning"));
        QVERIFY(!warning->isVisible());
        choose(picker(QStringLiteral("Root")), 0);
        QVERIFY(warning->isVisible());
        choose(picker(QStringLiteral("Root")), 2);
        QVERIFY(!warning->isVisible());

        // An empty cell selects without loading and disables "Delete Slot".
        click(cell(4));
        QVERIFY(cell(4)->isSelected());
        QVERIFY(!cell(0)->isSelected());
        QVERIFY(!remove->isEnabled());
        QCOMPARE(findByName<ElidedLabel>(host.get(), QStringLiteral("memoryMessage"))->text(),
                 QStringLiteral("Slot 05 is empty"));
        QCOMPARE(editor->values(), editor->presets()[3].cents);
    }

    void renameKeepsThirtyTwoCharactersOnOneLine() {
        SheetHost sheet(
            *editor, Field::ShowRenameMemory, [this] { return editor->showRenameMemory(); },
            [this](QWidget* parent) { return renameMemorySheet(*editor, parent); });
        click(cell(5));
        click(button(QStringLiteral("Rename Slot")));
        QVERIFY(sheet.dialog() != nullptr);
        QCOMPARE(findByName<QLabel>(sheet.dialog(), QStringLiteral("renameTitle"))->text(),
                 QStringLiteral("Rename Memory 06"));
        auto* field = findByName<QLineEdit>(sheet.dialog(), QStringLiteral("memoryNameField"));
        QCOMPARE(field->text(), QStringLiteral("Memory 06"));

        // Blanks only: nothing changes and the sheet stays open.
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("   "));
        click(findByText(sheet.dialog(), QStringLiteral("Save Name")));
        QVERIFY(sheet.dialog() != nullptr);
        QVERIFY(!editor->memorySlots()[5].has_value());

        // Return in the field presses Save Name.
        field->selectAll();
        const QString forty = QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
        QTest::keyClicks(field, forty);
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(sheet.dialog() == nullptr);
        const QString stored = forty.left(32);
        QCOMPARE(cell(5)->name(), stored);
        QVERIFY(cell(5)->displayedName().endsWith(QStringLiteral("…")));
        QVERIFY(cell(5)->width() < cell(5)->fontMetrics().horizontalAdvance(stored));
        QCOMPARE(findByName<ElidedLabel>(host.get(), QStringLiteral("memoryMessage"))->text(),
                 QStringLiteral("Named \u2068") + stored + QChar(0x2069));
        const auto onDisk = decodeMemories(readFile(memoriesFilePath(dataFolder())));
        QVERIFY(onDisk.has_value() && (*onDisk)[5].has_value());
        QCOMPARE((*onDisk)[5]->name, stored.toStdString());
        // The cells still share the row equally (to the pixel the layout rounds to).
        QVERIFY(qAbs(cell(5)->width() - cell(0)->width()) <= 1);
    }

    void namesFromFilesStayOnOneLine() {
        TuningPreset preset{newPresetId(), "Two\nLines", "Custom", 0, std::vector<int>(12, 0)};
        MemorySlots memories;
        memories[0] = preset;
        std::ofstream(libraryFilePath(dataFolder())) << encodeLibrary({preset});
        std::ofstream(memoriesFilePath(dataFolder())) << encodeMemories(memories);
        editor->loadLibrary();
        editor->restoreMemories();
        QCOMPARE(presetName(), QStringLiteral("Two Lines"));
        QCOMPARE(cell(0)->displayedName(), QStringLiteral("\u2068Two Lines\u2069"));
    }

    void namesWithDirectionOverridesCannotReorderTheTextAroundThem() {
        // "evil" after a right-to-left override reads "live"; that stays inside the name.
        const std::string evil = "\u202Eevil";
        const std::string longEvil = "\u202E" + std::string(40, 'W');
        TuningPreset preset{newPresetId(), evil, "Custom", 0, std::vector<int>(12, 0)};
        MemorySlots memories;
        memories[0] = preset;
        memories[1] = TuningPreset{newPresetId(), longEvil, "User", 0, std::vector<int>(12, 0)};
        std::ofstream(libraryFilePath(dataFolder())) << encodeLibrary({preset});
        std::ofstream(memoriesFilePath(dataFolder())) << encodeMemories(memories);
        editor->loadLibrary();
        editor->restoreMemories();

        const QString shown = QStringLiteral("\u2068\u202Eevil\u2069");
        QCOMPARE(presetName(), QString::fromStdString(evil));
        QCOMPARE(findByName<ElidedLabel>(host.get(), QStringLiteral("presetName"))->displayedText(), shown);
        QCOMPARE(cell(0)->name(), QString::fromStdString(evil));
        QCOMPARE(cell(0)->displayedName(), shown);

        // Cut to fit its cell, the name is closed before the ellipsis, which is drawn last.
        const QString cut = cell(1)->displayedName();
        QVERIFY2(cut.startsWith(QChar(0x2068)) && cut.endsWith(QStringLiteral("\u2069…")), qPrintable(cut));
        QVERIFY(lastCharacterDrawnRightmost(cut));
        QVERIFY(
            !lastCharacterDrawnRightmost(QString::fromStdString(longEvil).left(10) + QStringLiteral("…")));

        // Messages quote the name isolated; the slot keeps the name as stored.
        editor->loadMemory(0);
        QCOMPARE(findByName<ElidedLabel>(host.get(), QStringLiteral("memoryMessage"))->text(),
                 QStringLiteral("Loaded ") + shown);
        const auto onDisk = decodeMemories(readFile(memoriesFilePath(dataFolder())));
        QVERIFY(onDisk.has_value() && (*onDisk)[0].has_value());
        QCOMPARE((*onDisk)[0]->name, evil);
        QCOMPARE(editor->memorySlots()[0]->name, evil);
    }

    void deleteGoesThroughTheConfirmation_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("delete") << QStringLiteral("Delete Saved Memory") << true;
        QTest::newRow("cancel") << QStringLiteral("Cancel") << false;
        QTest::newRow("escape") << QStringLiteral("Escape") << false;
        QTest::newRow("return never deletes") << QStringLiteral("Return") << false;
    }
    void deleteGoesThroughTheConfirmation() {
        QFETCH(QString, answer);
        QFETCH(bool, deleted);
        click(cell(1));
        click(button(QStringLiteral("Save to Slot")));
        QVERIFY(editor->memorySlots()[1].has_value());

        // Presented inside the host window the way the main window presents it.
        SheetPresenter presenter(
            *editor, SheetPresenter::deleteMemoryFlag(),
            [this](QWidget* parent) { return deleteMemoryConfirmation(*editor, parent); }, host.get());
        click(button(QStringLiteral("Delete Slot")));
        QVERIFY(editor->showDeleteMemory());
        QVERIFY(presenter.sheet() != nullptr);
        QWidget* box = presenter.sheet()->card()->content();
        QCOMPARE(findByName<QLabel>(box, QStringLiteral("confirmationTitle"))->text(),
                 QStringLiteral("Delete selected memory?"));
        QCOMPARE(
            findByName<QLabel>(box, QStringLiteral("confirmationMessage"))->text(),
            QStringLiteral("The saved name and tuning will be removed from this slot. The current keyboard "
                           "tuning will not change."));
        QVERIFY(box->isVisible());
        if (answer == QLatin1String("Escape")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        } else if (answer == QLatin1String("Return")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else {
            click(findByText(box, answer));
        }
        QVERIFY(presenter.sheet() == nullptr);
        QVERIFY(!editor->showDeleteMemory());

        QCOMPARE(editor->memorySlots()[1].has_value(), !deleted);
        QCOMPARE(cell(1)->name(), deleted ? QStringLiteral("Empty") : QStringLiteral("Memory 02"));
        QCOMPARE(button(QStringLiteral("Delete Slot"))->isEnabled(), !deleted);
        const auto onDisk = decodeMemories(readFile(memoriesFilePath(dataFolder())));
        QVERIFY(onDisk.has_value());
        QCOMPARE((*onDisk)[1].has_value(), !deleted);
        if (deleted) {
            QCOMPARE(findByName<ElidedLabel>(host.get(), QStringLiteral("memoryMessage"))->text(),
                     QStringLiteral("Deleted slot 02"));
        }
    }
};

QTEST_MAIN(PanelsControlsTest)
#include "tst_panels_controls.moc"
