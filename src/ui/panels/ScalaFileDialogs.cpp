#include "ui/panels/ScalaFileDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <filesystem>
#include <vector>

#include "editor/ContentView.h"
#include "ui/kit/PanelKit.h"

namespace velqora {

namespace {

// Where the last dialog was left, for this run only: nothing is stored between runs.
QString& lastFolder() {
    static QString folder = QDir::homePath();
    return folder;
}

QFileDialog* scalaDialog(QWidget* parent, const QString& title, QFileDialog::AcceptMode mode) {
    auto* dialog = new QFileDialog(parent, title, lastFolder());
    dialog->setObjectName(mode == QFileDialog::AcceptOpen ? QStringLiteral("scalaImportDialog")
                                                          : QStringLiteral("scalaExportDialog"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    QObject::connect(dialog, &QFileDialog::directoryEntered, dialog,
                     [](const QString& folder) { lastFolder() = folder; });
    return dialog;
}

}  // namespace

std::filesystem::path localPath(const QString& file) {
#if defined(_WIN32)
    return std::filesystem::path(file.toStdWString());
#else
    // The bytes the system gave for the name, whatever their encoding.
    return std::filesystem::path(QFile::encodeName(file).toStdString());
#endif
}

QString suggestedScalaFileName(const QString& description) {
    constexpr qsizetype longest = 64;
    QString name;
    for (const QChar c : description) {
        if (name.size() == longest) {
            break;
        }
        const bool safe = c.isLetterOrNumber() || QStringLiteral(" -_.,()'&+").contains(c);
        name += safe && !c.isSurrogate() ? c : QChar(u'-');
    }
    name = name.trimmed();
    while (name.startsWith(u'.')) {
        name.remove(0, 1);
    }
    return (name.isEmpty() ? QStringLiteral("tuning") : name) + QStringLiteral(".scl");
}

QFileDialog* openScalaImportDialog(ContentView& editor, QWidget* parent) {
    QFileDialog* dialog =
        scalaDialog(parent, QStringLiteral("Import a Scala Scale"), QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setNameFilters({QStringLiteral("Scala scale and keyboard mapping (*.scl *.ascl *.kbm)"),
                            QStringLiteral("Scala scale (*.scl *.ascl)"),
                            QStringLiteral("Scala keyboard mapping (*.kbm)")});
    QObject::connect(dialog, &QFileDialog::filesSelected, &editor, [&editor](const QStringList& files) {
        std::vector<std::filesystem::path> paths;
        for (const QString& file : files) {
            paths.push_back(localPath(file));
        }
        if (!files.isEmpty()) {
            lastFolder() = QFileInfo(files.front()).absolutePath();
        }
        editor.importScalaSelection(paths);
    });
    dialog->open();
    return dialog;
}

QFileDialog* openScalaExportDialog(ContentView& editor, QWidget* parent) {
    QFileDialog* dialog =
        scalaDialog(parent, QStringLiteral("Export as a Scala Scale"), QFileDialog::AcceptSave);
    dialog->setNameFilter(QStringLiteral("Scala scale (*.scl)"));
    dialog->setDefaultSuffix(QStringLiteral("scl"));
    dialog->selectFile(suggestedScalaFileName(panel::fromStd(editor.exportDescription())));
    dialog->setLabelText(QFileDialog::Accept, QStringLiteral("Export"));
    QObject::connect(dialog, &QFileDialog::fileSelected, &editor, [&editor](const QString& file) {
        lastFolder() = QFileInfo(file).absolutePath();
        editor.exportScala(localPath(file));
    });
    dialog->open();
    return dialog;
}

}  // namespace velqora
