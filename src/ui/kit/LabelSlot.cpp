#include "ui/kit/LabelSlot.h"

#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <utility>
#include <vector>

namespace velqora::kit {

namespace {

// What a label's size hints and heights depend on besides its text. While it stays the
// same, a text measured once measures the same again.
struct Setting {
    QFont font;
    Qt::Alignment alignment;
    bool wordWrap = false;
    int margin = 0;
    int indent = 0;
    Qt::TextFormat format = Qt::AutoText;
    Qt::TextInteractionFlags interaction;
    bool hasBuddy = false;
    QMargins contents;
    QSize minimum;
    QSize maximum;
    QSizePolicy policy;
    const QStyle* style = nullptr;
    qreal dpi = 0;

    bool operator==(const Setting&) const = default;
};

Setting settingOf(const QLabel& label) {
    const QScreen* screen = label.screen();
    return {label.font(),
            label.alignment(),
            label.wordWrap(),
            label.margin(),
            label.indent(),
            label.textFormat(),
            label.textInteractionFlags(),
            label.buddy() != nullptr,
            label.contentsMargins(),
            label.minimumSize(),
            label.maximumSize(),
            label.sizePolicy(),
            label.style(),
            screen != nullptr ? screen->logicalDotsPerInch() : 0.0};
}

using Heights = std::vector<std::pair<int, int>>;

// A text's size hints and the heights asked for it so far, as the label measured them.
struct Measure {
    QSize hint;
    QSize minimumHint;
    Heights heights;
};

// Values, status texts: a few hundred at most; past that the oldest are not worth keeping.
constexpr qsizetype measuresKept = 512;

}  // namespace

// The slot's layout exists for one reason: a label calls its parent's layout when its size
// may have changed (QWidget::updateGeometry), synchronously and whether or not it is shown.
// This layout compares what the label now asks with what the layouts around were last told,
// and only on a difference tells them (the slot's own updateGeometry), in the same call, so
// a real change reaches the window's layout exactly as soon as before. Measuring a text is
// itself a text layout, so each text's measures are kept while the label's setting holds.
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
        asked_.clear();
    }

    void invalidate() override {
        if (slot_->label_ == nullptr) {
            QLayout::invalidate();
            return;
        }
        if (unchanged()) {
            return;
        }
        remember();
        slot_->takeConstraints();
        slot_->updateGeometry();
    }

    QSize labelHint() const { return measure().hint; }
    QSize labelMinimumHint() const { return measure().minimumHint; }

    int heightForWidth(int width) const override {
        const int height = heightOf(measure(), width);
        // The layouts around keep this answer (each item caches a few widths) until the slot's
        // geometry is invalidated, so every width asked is checked again on a change.
        if (std::none_of(asked_.begin(), asked_.end(),
                         [width](const std::pair<int, int>& entry) { return entry.first == width; })) {
            asked_.emplace_back(width, height);
        }
        return height;
    }

    bool hasHeightForWidth() const override { return slot_->label_->hasHeightForWidth(); }
    QSize sizeHint() const override { return labelHint(); }
    QSize minimumSize() const override { return labelMinimumHint(); }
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

    Measure& measure() const {
        const QLabel* label = slot_->label_;
        Setting now = settingOf(*label);
        if (!(now == setting_)) {
            setting_ = std::move(now);
            measures_.clear();
        }
        const QString text = label->text();
        auto found = measures_.find(text);
        if (found == measures_.end()) {
            if (measures_.size() >= measuresKept) {
                measures_.clear();
            }
            found = measures_.insert(text, {label->sizeHint(), label->minimumSizeHint(), {}});
        }
        return *found;
    }

    int heightOf(Measure& measured, int width) const {
        for (const auto& [known, height] : measured.heights) {
            if (known == width) {
                return height;
            }
        }
        const int height = slot_->label_->heightForWidth(width);
        measured.heights.emplace_back(width, height);
        return height;
    }

    Asks asks() const {
        const Measure& measured = measure();
        const QLabel* label = slot_->label_;
        return {measured.hint, measured.minimumHint, label->minimumSize(), label->maximumSize(),
                label->sizePolicy()};
    }

    bool unchanged() const {
        if (!(asks() == told_)) {
            return false;
        }
        if (!slot_->label_->hasHeightForWidth()) {
            return true;
        }
        Measure& measured = measure();
        return std::all_of(asked_.begin(), asked_.end(), [this, &measured](const std::pair<int, int>& entry) {
            return heightOf(measured, entry.first) == entry.second;
        });
    }

    LabelSlot* slot_;
    Asks told_;
    // Each width the layouts around asked a height for since they were last told, with the answer.
    mutable Heights asked_;
    mutable Setting setting_;
    mutable QHash<QString, Measure> measures_;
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

QSize LabelSlot::sizeHint() const { return layout_->labelHint(); }
QSize LabelSlot::minimumSizeHint() const { return layout_->labelMinimumHint(); }
bool LabelSlot::hasHeightForWidth() const { return label_->hasHeightForWidth(); }
int LabelSlot::heightForWidth(int width) const { return layout_->heightForWidth(width); }

void LabelSlot::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    label_->setGeometry(rect());
}

}  // namespace velqora::kit
