#include "ui/window/ScalaDropTarget.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

#include "editor/EditorTexts.h"
#include "editor/ScalaSelection.h"
#include "model/SystemNames.h"
#include "ui/kit/Fonts.h"
#include "ui/kit/Theme.h"
#include "ui/panels/ScalaFileDialogs.h"
#include "ui/window/MainWindowView.h"

namespace velqora {

namespace {

// The texts of this part, in the language spoken.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::ScalaDropTarget)
};

// An accent frame over the whole window with a word in the middle; it takes no input.
class DropHighlight : public QWidget {
  public:
    explicit DropHighlight(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("scalaDropHighlight"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), theme::black(0.35));
        painter.setPen(QPen(theme::gold(0.9), 3));
        painter.drawRoundedRect(QRectF(rect()).adjusted(6, 6, -6, -6), 12, 12);
        QFont font = fonts::style(fonts::TextStyle::Title2);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(theme::white(0.95));
        painter.drawText(rect(), Qt::AlignCenter, Texts::tr("Drop to import the Scala scale"));
    }
};

}  // namespace

ScalaDropTarget::ScalaDropTarget(MainWindowView& window)
    : QObject(&window), window_(window), highlight_(new DropHighlight(&window)) {
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

void ScalaDropTarget::showHighlight(bool shown) {
    if (shown) {
        highlight_->setGeometry(window_.rect());
        highlight_->raise();
    }
    highlight_->setVisible(shown);
}

QString ScalaDropTarget::refusal(const QMimeData* data) const {
    if (data == nullptr || !data->hasUrls() || data->urls().isEmpty()) {
        return Texts::tr("only Scala files (.scl, .ascl, .kbm) can be dropped");
    }
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) {
            return Texts::tr("only files on this computer can be dropped, not links");
        }
        const std::filesystem::path file = pathFromName(nameFromSystem(
            QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toUtf8()).toStdString()));
        if (!(isSclFile(file) || isKbmFile(file))) {
            return Texts::tr("only Scala files (.scl, .ascl, .kbm) can be dropped, not %1")
                .arg(QString::fromStdString(isolatedName(file.filename().string())));
        }
    }
    return QString();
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
            // Files of another kind are let in too, so that their drop can be told why it
            // does nothing; only Scala files light the window up.
            const bool scala = !scalaFiles(drag->mimeData()).empty();
            if (window_.shownSheet() != nullptr || !drag->mimeData()->hasUrls()) {
                drag->ignore();
            } else {
                drag->acceptProposedAction();
            }
            showHighlight(scala && window_.shownSheet() == nullptr);
            return true;
        }
        case QEvent::DragLeave:
            showHighlight(false);
            return true;
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            showHighlight(false);
            const auto files = scalaFiles(drop->mimeData());
            if (files.empty()) {
                drop->ignore();
                if (window_.shownSheet() == nullptr) {
                    window_.editor().refuseImport(refusal(drop->mimeData()).toStdString());
                }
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
