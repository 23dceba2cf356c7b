// Renders the main window offscreen in a few typical states and writes each as a PNG into
// screenshots/ beside this program. The editor works on a temporary data folder, so no
// user file is read or written.
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "editor/ContentView.h"
#include "midi/MidiService.h"
#include "ui/LivePianoKeyboard.h"
#include "ui/MainWindowView.h"
#include "ui/WindowAppearance.h"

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

    editor.onHold(6);
    editor.noteEditorSliderMoved(14);
    written = save(view, folder, QStringLiteral("note-editor")) && written;
    return written ? 0 : 1;
}
