// Renders the whole main window offscreen with the tuning panel open and with the save
// sheet over it, for docs/screenshots/. The editor works on a temporary data folder.
//
//   velqora_panel_shots <folder>      writes tuning-panel.png and save-sheet.png
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include "editor/ContentView.h"
#include "midi/MidiService.h"
#include "ui/MainWindowView.h"
#include "ui/WindowAppearance.h"

using namespace velqora;

namespace {

void settle() {
    QEventLoop loop;
    QTimer::singleShot(150, &loop, &QEventLoop::quit);
    loop.exec();
}

int presetIndex(const ContentView& editor, const std::string& name) {
    const auto& presets = editor.presets();
    for (std::size_t i = 0; i < presets.size(); ++i) {
        if (presets[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

// The window with `sheet` (if any) drawn centred near its top, as a sheet hangs on it.
QImage compose(MainWindowView& view, QWidget* sheet) {
    QImage image = view.grab().toImage();
    if (sheet != nullptr) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), QColor(0, 0, 0, 110));
        const QImage content = sheet->grab().toImage();
        const QPoint at((image.width() - content.width()) / 2, 40);
        painter.fillRect(QRect(at, content.size()).adjusted(-1, -1, 1, 1), QColor(255, 255, 255, 40));
        painter.drawImage(at, content);
    }
    return image;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("JACK_NO_START_SERVER", "1");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication application(argc, argv);
    applyWindowAppearance();
    const QString folder = QString::fromLocal8Bit(argv[1]);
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
    settle();

    // A tuned preset in the panel, one slot filled, the advanced section open and in view.
    ContentView& editor = view.editor();
    editor.setSelectedPreset(presetIndex(editor, "Rast"));
    editor.loadPreset(editor.selectedPreset());
    editor.saveMemory();
    editor.loadMemory(2);
    editor.setShowAdvanced(true);
    settle();
    QScrollBar* scroll = view.scrollArea()->verticalScrollBar();
    scroll->setValue(scroll->maximum());
    settle();
    bool written = compose(view, nullptr).save(QDir(folder).filePath(QStringLiteral("tuning-panel.png")));

    scroll->setValue(0);
    editor.setShowAdvanced(false);
    editor.setCustomName("Rast on D");
    editor.setShowSave(true);
    settle();
    QDialog* sheet = nullptr;
    for (QDialog* dialog : view.findChildren<QDialog*>()) {
        if (dialog->isVisible()) {
            sheet = dialog;
        }
    }
    written = sheet != nullptr &&
              compose(view, sheet).save(QDir(folder).filePath(QStringLiteral("save-sheet.png"))) && written;
    return written ? 0 : 1;
}
