#pragma once

#include <QObject>
#include <filesystem>
#include <vector>

class QMimeData;

namespace velqora {

class MainWindowView;

// Takes Scala files dropped anywhere on the main window: one .scl, optionally with its .kbm,
// is imported; other sets of .scl/.kbm files are refused with a message. Drags holding
// anything else, and drags while a sheet is shown, are not taken at all.
class ScalaDropTarget : public QObject {
  public:
    explicit ScalaDropTarget(MainWindowView& window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The local .scl and .kbm files of a drag, or nothing when it holds anything else.
    std::vector<std::filesystem::path> scalaFiles(const QMimeData* data) const;

    MainWindowView& window_;
};

}  // namespace velqora
