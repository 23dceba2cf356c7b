#pragma once

#include <QObject>
#include <QPointer>
#include <optional>
#include <vector>

#include "editor/ContentView.h"
#include "model/TuningState.h"

namespace velqora {

// COMPARE: the edited tuning against the one the edit started from (the preset, memory slot or
// file last loaded), as the instrument's own button does. Switching sends only the notes that
// differ; it is no step of the history, and any edit made while comparing first gives the edited
// tuning back.
class CompareState : public QObject {
    Q_OBJECT
  public:
    explicit CompareState(ContentView& editor, QObject* parent = nullptr);
    ~CompareState() override;

    bool isComparing() const { return edited_.has_value(); }
    // Switches to the tuning the edit started from, or back to the edited one.
    void toggle();
    // Back to the edited tuning, when comparing.
    void leave();

  signals:
    // After each switch, with the pitch classes that changed (for the built-in sound to play).
    void switched(const std::vector<int>& changedNotes);

  private:
    void show(const TuningState& tuning);
    TuningState startingPoint() const;

    ContentView& editor_;
    QPointer<ContentView> alive_;        // null once the editor is being destroyed
    std::optional<TuningState> loaded_;  // what the last load left; nullopt before any
    std::optional<TuningState> edited_;  // the edited tuning while comparing
};

}  // namespace velqora
