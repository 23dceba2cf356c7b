#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

namespace velqora {

// The one-octave keyboard: draws the twelve keys with their names and cents, marks the root
// and the last touched key, and reports clicks and holds. It changes no tuning data.
class LivePianoKeyboard : public QWidget {
    Q_OBJECT
public:
    explicit LivePianoKeyboard(QWidget* parent = nullptr);
    ~LivePianoKeyboard() override;

    // Inputs; each repaints only the keys whose look changed.
    void setCents(const std::vector<int>& cents);  // twelve entries, index = pitch class
    void setRoot(int root);
    void setOnTap(std::function<void(int note)> onTap);
    void setOnHold(std::function<void(int note)> onHold);

    std::optional<int> focusedNote() const;

    // Geometry, in widget coordinates, for the current width (also used by tests).
    QRectF keyRect(int note) const;
    // The key under `point` (black keys win over white keys), or nullopt.
    std::optional<int> noteAt(QPointF point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // ... implementation details are the widget's own
};

}  // namespace velqora
