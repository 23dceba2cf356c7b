#include "ui/kit/LabelSlot.h"

#include <QLabel>
#include <QLayout>
#include <QResizeEvent>
#include <algorithm>
#include <utility>
#include <vector>

namespace velqora::kit {

// The slot's layout exists for one reason: a label calls its parent's layout when its size
// may have changed (QWidget::updateGeometry), synchronously and whether or not it is shown.
// This layout compares what the label now asks with what the layouts around were last told,
// and only on a difference tells them (the slot's own updateGeometry), in the same call, so
// a real change reaches the window's layout exactly as soon as before.
class LabelSlotLayout : public QLayout {
  public:
    explicit LabelSlotLayout(LabelSlot* slot) : QLayout(slot), slot_(slot) {
        setContentsMargins(0, 0, 0, 0);
        // The slot's size constraints are the label's, copied; activating must not reset them.
        setSizeConstraint(QLayout::SetNoConstraint);
    }

    // Records what the layouts around have been told so far.
    void remember() {
        told_ = asks();
        heights_.clear();
    }

    void invalidate() override {
        if (slot_->label_ == nullptr) {
            QLayout::invalidate();
            return;
        }
        if (unchanged()) {
            return;
        }
        told_ = asks();
        heights_.clear();
        slot_->takeConstraints();
        slot_->updateGeometry();
    }

    int heightForWidth(int width) const override {
        const int height = slot_->label_->heightForWidth(width);
        // The layouts around keep this answer (each item caches a few widths) until the slot's
        // geometry is invalidated, so every width asked is checked again on a change.
        const auto known =
            std::find_if(heights_.begin(), heights_.end(),
                         [width](const std::pair<int, int>& entry) { return entry.first == width; });
        if (known == heights_.end()) {
            heights_.emplace_back(width, height);
        }
        return height;
    }

    bool hasHeightForWidth() const override { return slot_->label_->hasHeightForWidth(); }
    QSize sizeHint() const override { return slot_->label_->sizeHint(); }
    QSize minimumSize() const override { return slot_->label_->minimumSizeHint(); }
    QSize maximumSize() const override { return slot_->label_->maximumSize(); }
    // The slot's size policy alone says where it grows, as the label's did.
    Qt::Orientations expandingDirections() const override { return {}; }

    void setGeometry(const QRect& rect) override {
        QLayout::setGeometry(rect);
        slot_->label_->setGeometry(rect);
    }

    // The label is managed directly, not as an item.
    void addItem(QLayoutItem* item) override { delete item; }
    QLayoutItem* itemAt(int) const override { return nullptr; }
    QLayoutItem* takeAt(int) override { return nullptr; }
    int count() const override { return 0; }

  private:
    struct Asks {
        QSize hint;
        QSize minimumHint;
        QSize minimum;
        QSize maximum;
        QSizePolicy policy;
        bool operator==(const Asks&) const = default;
    };

    Asks asks() const {
        const QLabel* label = slot_->label_;
        return {label->sizeHint(), label->minimumSizeHint(), label->minimumSize(), label->maximumSize(),
                label->sizePolicy()};
    }

    bool unchanged() const {
        if (!(asks() == told_)) {
            return false;
        }
        if (!slot_->label_->hasHeightForWidth()) {
            return true;
        }
        return std::all_of(heights_.begin(), heights_.end(), [this](const std::pair<int, int>& entry) {
            return slot_->label_->heightForWidth(entry.first) == entry.second;
        });
    }

    LabelSlot* slot_;
    Asks told_;
    // Each width the layouts around asked a height for since they were last told, with the answer.
    mutable std::vector<std::pair<int, int>> heights_;
};

LabelSlot::LabelSlot(QLabel* label, QWidget* parent) : QWidget(parent), label_(nullptr) {
    layout_ = new LabelSlotLayout(this);
    label->setParent(this);
    label->move(0, 0);
    label_ = label;
    takeConstraints();
    layout_->remember();
}

void LabelSlot::takeConstraints() {
    setSizePolicy(label_->sizePolicy());
    setMinimumSize(label_->minimumSize());
    setMaximumSize(label_->maximumSize());
}

QSize LabelSlot::sizeHint() const { return label_->sizeHint(); }
QSize LabelSlot::minimumSizeHint() const { return label_->minimumSizeHint(); }
bool LabelSlot::hasHeightForWidth() const { return label_->hasHeightForWidth(); }
int LabelSlot::heightForWidth(int width) const { return layout_->heightForWidth(width); }

void LabelSlot::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    label_->setGeometry(rect());
}

}  // namespace velqora::kit
