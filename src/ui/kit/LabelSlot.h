#pragma once

#include <QSizePolicy>
#include <QWidget>

class QLabel;

namespace velqora::kit {

class LabelSlotLayout;

// Stands in a layout for a label whose text changes often (a slider's value, the MIDI status
// line) and passes a change of the label on to the layouts around it only when it changes
// what the label asks of them. QLabel invalidates every layout from itself up to the window
// on each new text, even when the text takes the same room; while a slider is dragged, that
// laid out the whole column again on every step. The label fills the slot; the slot paints
// nothing and gives the layouts exactly the label's size hints, size constraints, size
// policy and heights for width, so the window is laid out as with the label in its place.
// A change of any of these (a second line of the status, a wider value) is passed on at
// once, as the label alone would have.
class LabelSlot : public QWidget {
  public:
    // Takes `label` as its child; its size constraints and policy are set before this.
    LabelSlot(QLabel* label, QWidget* parent);

    QLabel* label() const { return label_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    friend class LabelSlotLayout;
    void takeConstraints();

    QLabel* label_;
    LabelSlotLayout* layout_;
};

}  // namespace velqora::kit
