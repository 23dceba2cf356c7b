#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace velqora {

// Sheets the window raises for one question, with no flag of the editor behind them: each
// shows over `window` at once and goes (and is deleted) when answered or on Escape.

// A question with Cancel and one action. Cancel is the default and has the first focus, so
// Return alone never carries out the action; `destructive` draws the action in red.
// Returns the sheet's content, named `name`.
QWidget* askInSheet(QWidget* window, const QString& name, const QString& title, const QString& detail,
                    const QString& actionText, bool destructive, std::function<void()> onAction);

// A name to enter, prefilled with `current` (selected, so that typing replaces it), with
// Cancel and `actionText`, the default. `onName` gets the text and answers whether it was
// taken; a refused name leaves the sheet open.
QWidget* askForName(QWidget* window, const QString& name, const QString& title, const QString& current,
                    const QString& actionText, std::function<bool(const QString&)> onName);

}  // namespace velqora
