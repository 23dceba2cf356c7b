#include "ui/window/ScalaDropTarget.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "editor/ScalaSelection.h"
#include "model/SystemNames.h"
#include "ui/panels/ScalaFileDialogs.h"
#include "ui/window/MainWindowView.h"

namespace velqora {

ScalaDropTarget::ScalaDropTarget(MainWindowView& window) : QObject(&window), window_(window) {
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

std::vector<std::filesystem::path> ScalaDropTarget::scalaFiles(const QMimeData* data) const {
    std::vector<std::filesystem::path> files;
    if (window_.shownSheet() != nullptr || data == nullptr || !data->hasUrls()) {
        return files;
    }
    for (const QUrl& url : data->urls()) {
        // The name's own bytes: toLocalFile() would replace those that are not UTF-8.
        const std::filesystem::path file = pathFromName(nameFromSystem(
            QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toUtf8()).toStdString()));
        if (!url.isLocalFile() || !(isSclFile(file) || isKbmFile(file))) {
            return {};
        }
        files.push_back(file);
    }
    return files;
}

bool ScalaDropTarget::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) {
        return false;
    }
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDropEvent*>(event);
            if (scalaFiles(drag->mimeData()).empty()) {
                drag->ignore();
            } else {
                drag->acceptProposedAction();
            }
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const auto files = scalaFiles(drop->mimeData());
            if (files.empty()) {
                drop->ignore();
                return true;
            }
            drop->acceptProposedAction();
            window_.editor().importScalaSelection(files);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace velqora
