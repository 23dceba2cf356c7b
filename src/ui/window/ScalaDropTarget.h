#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <vector>

class QMimeData;
class QWidget;

namespace velqora {

class MainWindowView;

// Takes Scala files dropped anywhere on the main window: one .scl, optionally with its .kbm,
// is imported; other sets of .scl/.kbm files are refused with a message. While Scala files
// are dragged over it, the window shows that it takes them. Other files and links dropped
// are refused with a message that says why; drags while a sheet is shown are not taken.
class ScalaDropTarget : public QObject {
  public:
    explicit ScalaDropTarget(MainWindowView& window);

    // The frame shown over the window while Scala files are dragged over it.
    QWidget* highlight() const { return highlight_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The local .scl and .kbm files of a drag, or nothing when it holds anything else.
    std::vector<std::filesystem::path> scalaFiles(const QMimeData* data) const;

    // Why the drag's contents cannot be imported, or empty when they are Scala files.
    QString refusal(const QMimeData* data) const;
    void showHighlight(bool shown);

    MainWindowView& window_;
    QWidget* highlight_ = nullptr;
};

}  // namespace velqora
