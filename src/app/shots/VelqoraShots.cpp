// Renders the main window offscreen in a few typical states and writes each as a PNG into
// screenshots/ beside this program: the start, a tuned preset with a focused key, the note
// editor, the tuning panel open, and the save sheet over the window. The editor works on a
// temporary data folder, so no user file is read or written.
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <utility>

#include "editor/ContentView.h"
#include "editor/StageControls.h"
#include "midi/MidiService.h"
#include "ui/keyboard/LivePianoKeyboard.h"
#include "ui/kit/WindowAppearance.h"
#include "ui/kit/WindowLanguage.h"
#include "ui/sheets/UserScalesSheet.h"
#include "ui/window/MainWindowView.h"

using namespace velqora;

namespace {

// Long enough for the keyboard's focus easing (0.12 s) to come to rest.
void settle() {
    for (int i = 0; i < 30; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

bool save(QWidget& view, const QString& folder, const QString& name) {
    settle();
    return view.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

int presetIndex(const ContentView& editor, const std::string& name) {
    const auto& presets = editor.presets();
    for (std::size_t i = 0; i < presets.size(); ++i) {
        if (presets[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The same pictures on every machine: no MIDI server is joined, none is started.
    qputenv("JACK_DEFAULT_SERVER", "velqora-shots-no-server");
    qputenv("JACK_NO_START_SERVER", "1");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication application(argc, argv);
    applyWindowAppearance();

    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QTemporaryDir data;
    if (!data.isValid() || !QDir().mkpath(folder)) {
        return 1;
    }

    EditorEnvironment environment = EditorEnvironment::platformDefault();
    environment.dataFolder = data.path().toStdString();
    environment.makeMidiService = [] { return makeSystemMidiService(MidiBackend::Jack); };

    MainWindowView view(environment);
    view.resize(1090, 755);
    view.show();
    bool written = save(view, folder, QStringLiteral("main-window-start"));

    ContentView& editor = view.editor();
    const int bayati = presetIndex(editor, "Bayati");
    editor.setSelectedPreset(bayati >= 0 ? bayati : 0);
    editor.loadPreset(editor.selectedPreset());
    if (auto* keyboard = view.findChild<LivePianoKeyboard*>()) {
        const QPointF key = keyboard->keyRect(4).center();
        QTest::mouseClick(keyboard, Qt::LeftButton, {}, key.toPoint());
    }
    written = save(view, folder, QStringLiteral("main-window")) && written;
    // The keyboard card alone: the keys, the Sound switch, the Sound picker and Play Scale.
    if (auto* card = view.findChild<QWidget*>(QStringLiteral("keyboardCard"))) {
        written = save(*card, folder, QStringLiteral("keyboard-card")) && written;
    }

    editor.onHold(6);
    editor.noteEditorSliderMoved(14);
    written = save(view, folder, QStringLiteral("note-editor")) && written;
    editor.noteEditorClosed();

    // Another preset in the panel, one memory slot filled, the advanced section open in view.
    const int rast = presetIndex(editor, "Rast");
    editor.setSelectedPreset(rast >= 0 ? rast : 0);
    editor.loadPreset(editor.selectedPreset());
    editor.saveMemory();
    editor.loadMemory(2);
    editor.setShowAdvanced(true);
    settle();
    QScrollBar* scroll = view.scrollArea()->verticalScrollBar();
    scroll->setValue(scroll->maximum());
    written = save(view, folder, QStringLiteral("tuning-panel")) && written;

    scroll->setValue(0);
    editor.setShowAdvanced(false);
    // The MIDI Tuning Standard as the instrument, in its bulk dump form with all its options.
    editor.setSelectedInstrument("MIDI Tuning Standard");
    editor.setMtsSettings({MtsFormat::bulkDump, 16, 5, 442.0, true});
    view.resize(MainWindowView::minimumContentSize.width(), 755);
    written = save(view, folder, QStringLiteral("mts-options")) && written;
    // The actions rows at the narrowest window: every button whole.
    if (auto* actions = view.findChild<QWidget*>(QStringLiteral("actions"))) {
        scroll->setValue(scroll->maximum());
        written = save(*actions, folder, QStringLiteral("actions-narrowest")) && written;
        scroll->setValue(0);
    }
    view.resize(1090, 755);
    editor.setSelectedInstrument("Kronos 3");

    editor.setCustomName("Rast on D");
    editor.setShowSave(true);
    settle();
    // The sheet is drawn by the window itself, dimmed layer and all.
    written = view.shownSheet() != nullptr && save(view, folder, QStringLiteral("save-sheet")) && written;
    editor.cancelSave();

    // The window and the save sheet in each language the program speaks, with its note names.
    for (const auto& [language, code] :
         {std::pair{LanguageChoice::Arabic, "ar"}, std::pair{LanguageChoice::Persian, "fa"},
          std::pair{LanguageChoice::Turkish, "tr"}}) {
        applyWindowLanguage({language, NoteNamingChoice::Automatic});
        // A message of the new language beside the memory slots.
        editor.loadMemory(2);
        settle();
        if (auto* keyboard = view.findChild<LivePianoKeyboard*>()) {
            QTest::mouseClick(keyboard, Qt::LeftButton, {}, keyboard->keyRect(4).center().toPoint());
        }
        written = save(view, folder, QStringLiteral("main-window-%1").arg(QLatin1String(code))) && written;
        editor.setCustomName("Rast on D");
        editor.setShowSave(true);
        settle();
        written = view.shownSheet() != nullptr &&
                  save(view, folder, QStringLiteral("save-sheet-%1").arg(QLatin1String(code))) && written;
        editor.cancelSave();
    }
    applyWindowLanguage({LanguageChoice::English, NoteNamingChoice::Automatic});

    // The instrument's user scales, two of them written, one more put there for the next write.
    editor.setSlot(0);
    editor.sendFullTuning();
    editor.setSlot(7);
    editor.loadPreset(bayati >= 0 ? bayati : 0);
    editor.sendFullTuning();
    openUserScalesSheet(editor, &view);
    stageControls(editor).bankPlan().put(
        3, UserScale::whole("Hijaz", 2, {0, 0, 0, 14, -14, 0, 0, 0, 0, 0, 0, 0}));
    settle();
    written =
        view.shownSheet() != nullptr && save(view, folder, QStringLiteral("user-scales-sheet")) && written;
    return written ? 0 : 1;
}
