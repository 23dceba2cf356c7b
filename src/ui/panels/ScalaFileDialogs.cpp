#include "ui/panels/ScalaFileDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QTextBoundaryFinder>
#include <filesystem>
#include <system_error>
#include <vector>

#include "editor/ContentView.h"
#include "model/SystemNames.h"
#include "ui/kit/PanelKit.h"
#include "ui/sheets/QuestionSheet.h"

namespace velqora {

namespace {

// The texts of this part, in the language spoken.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::ScalaFileDialogs)
};

// Where a dialog opens: the folder the last one was left in (which the session keeps for
// the next run) while it is still there, or the home folder.
QString startFolder(const ContentView& editor) {
    std::error_code error;
    if (!editor.scalaFolder().empty() && std::filesystem::is_directory(editor.scalaFolder(), error)) {
        return nameFromSystem(editor.scalaFolder().string());
    }
    return QDir::homePath();
}

void keepFolder(ContentView& editor, const QString& folder) {
    if (!folder.isEmpty()) {
        editor.setScalaFolder(localPath(QDir(folder).absolutePath()));
    }
}

// Qt's own dialog keeps a memory of its own (last folder, history, column widths) in the
// QtProject.conf that every Qt program of the user shares. The folder is kept above
// instead; Qt's store is pointed at a place where nothing can be made, so that it neither
// writes that file nor opens where another program left it.
void detachQtDialogMemory() {
#if !defined(_WIN32) && !defined(__APPLE__)
    static const bool detached = [] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStringLiteral("/dev/null/velqora-keeps-no-qt-settings"));
        return true;
    }();
    static_cast<void>(detached);
#endif
}

QFileDialog* scalaDialog(ContentView& editor, QWidget* parent, const QString& title,
                         QFileDialog::AcceptMode mode) {
    detachQtDialogMemory();
    auto* dialog = new QFileDialog(parent, title, startFolder(editor));
    dialog->setObjectName(mode == QFileDialog::AcceptOpen ? QStringLiteral("scalaImportDialog")
                                                          : QStringLiteral("scalaExportDialog"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    // The next dialog opens where this one was left: in the chosen file's folder (below),
    // or, when cancelled, in the folder it showed.
    QObject::connect(dialog, &QDialog::rejected, dialog,
                     [&editor, dialog] { keepFolder(editor, dialog->directory().absolutePath()); });
    return dialog;
}

}  // namespace

std::filesystem::path localPath(const QString& file) {
#if defined(_WIN32)
    return std::filesystem::path(file.toStdWString());
#else
    // The bytes the system gave for the name, whatever their encoding.
    return pathFromName(file);
#endif
}

QString suggestedScalaFileName(const QString& description) {
    constexpr int longest = 64;  // characters as the user sees them
    // What a file system refuses somewhere (a folder separator, the reserved characters of
    // Windows' names, NUL and the other control characters), and the marks that would turn the
    // name's visible order around. Every letter of every script stays, with its vowel marks,
    // joiners and emoji.
    const auto refused = [](char32_t c) {
        return c < 0x20 || (c >= 0x7F && c < 0xA0) || QStringView(u"/\\:*?\"<>|").contains(QChar(c)) ||
               (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
    };
    QString name;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, description);
    qsizetype start = 0;
    int count = 0;
    while (count < longest) {
        const qsizetype end = graphemes.toNextBoundary();
        if (end < 0) {
            break;
        }
        const QString cluster = description.mid(start, end - start);
        start = end;
        ++count;
        bool usable = true;
        for (const char32_t c : cluster.toUcs4()) {
            usable = usable && !refused(c);
        }
        name += usable ? cluster : QStringLiteral("-");
    }
    name = name.trimmed();
    while (name.startsWith(u'.')) {
        name.remove(0, 1);
    }
    return (name.isEmpty() ? QStringLiteral("tuning") : name) + QStringLiteral(".scl");
}

QFileDialog* openScalaImportDialog(ContentView& editor, QWidget* parent) {
    QFileDialog* dialog =
        scalaDialog(editor, parent, Texts::tr("Import a Scala Scale"), QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setNameFilters({Texts::tr("Scala scale and keyboard mapping (*.scl *.ascl *.kbm)"),
                            Texts::tr("Scala scale (*.scl *.ascl)"),
                            Texts::tr("Scala keyboard mapping (*.kbm)")});
    QObject::connect(dialog, &QFileDialog::filesSelected, &editor, [&editor](const QStringList& files) {
        std::vector<std::filesystem::path> paths;
        for (const QString& file : files) {
            paths.push_back(localPath(file));
        }
        if (!files.isEmpty()) {
            keepFolder(editor, QFileInfo(files.front()).absolutePath());
        }
        editor.importScalaSelection(paths);
    });
    dialog->open();
    return dialog;
}

QFileDialog* openScalaExportDialog(ContentView& editor, QWidget* parent) {
    QFileDialog* dialog =
        scalaDialog(editor, parent, Texts::tr("Export as a Scala Scale"), QFileDialog::AcceptSave);
    // Scala's pair of files, or the AnaMark tuning file that other soft synthesizers read.
    const QString scala = Texts::tr("Scala scale (*.scl)");
    const QString anaMark = Texts::tr("AnaMark tuning (*.tun)");
    dialog->setNameFilters({scala, anaMark});
    dialog->setDefaultSuffix(QStringLiteral("scl"));
    dialog->selectFile(suggestedScalaFileName(panel::fromStd(editor.exportDescription())));
    dialog->setLabelText(QFileDialog::Accept, Texts::tr("Export"));
    // The name typed so far follows the kind chosen.
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog, anaMark](const QString& filter) {
        const QString suffix = filter == anaMark ? QStringLiteral("tun") : QStringLiteral("scl");
        dialog->setDefaultSuffix(suffix);
        if (auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            QString name = field->text();
            if (name.endsWith(QStringLiteral(".scl"), Qt::CaseInsensitive) ||
                name.endsWith(QStringLiteral(".tun"), Qt::CaseInsensitive)) {
                name.chop(4);
                field->setText(name + u'.' + suffix);
            }
        }
    });
    // A Scala export writes two files; the question about replacing them is the window's own
    // sheet, which names both, instead of the dialog's, which knows only the one chosen.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    QObject::connect(
        dialog, &QFileDialog::fileSelected, &editor, [&editor, dialog, anaMark, parent](const QString& file) {
            keepFolder(editor, QFileInfo(file).absolutePath());
            if (dialog->selectedNameFilter() == anaMark ||
                file.endsWith(QStringLiteral(".tun"), Qt::CaseInsensitive)) {
                const auto write = [&editor, file] { editor.exportTun(localPath(file)); };
                if (QFileInfo::exists(file)) {
                    askInSheet(parent, QStringLiteral("replaceFilesSheet"),
                               Texts::tr("Replace %1?").arg(panel::isolated(QFileInfo(file).fileName())),
                               Texts::tr("A file of that name is already in the folder."),
                               Texts::tr("Replace"), true, write);
                } else {
                    write();
                }
                return;
            }
            QString scl = file;
            if (!scl.endsWith(QStringLiteral(".scl"), Qt::CaseInsensitive)) {
                scl += QStringLiteral(".scl");
            }
            const QString kbm = scl.left(scl.size() - 4) + QStringLiteral(".kbm");
            const auto write = [&editor, scl] { editor.exportScala(localPath(scl)); };
            QStringList present;
            for (const QString& one : {scl, kbm}) {
                if (QFileInfo::exists(one)) {
                    present << panel::isolated(QFileInfo(one).fileName());
                }
            }
            if (present.isEmpty()) {
                write();
                return;
            }
            askInSheet(parent, QStringLiteral("replaceFilesSheet"),
                       Texts::tr("Replace %1?").arg(present.join(Texts::tr(" and "))),
                       Texts::tr("The export writes %1 and %2 side by side.")
                           .arg(panel::isolated(QFileInfo(scl).fileName()),
                                panel::isolated(QFileInfo(kbm).fileName())),
                       Texts::tr("Replace"), true, write);
        });
    dialog->open();
    return dialog;
}

}  // namespace velqora
