// The advanced section: a collapsible grid of twelve sliders, one per pitch class, that
// edits the same `values` as the keyboard's note editor.
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <optional>
#include <utility>

#include "editor/ContentView.h"
#include "model/NoteNames.h"
#include "model/NoteNaming.h"
#include "ui/kit/AccessibleRoles.h"
#include "ui/kit/AncestorBackdrop.h"
#include "ui/kit/CachedLabel.h"
#include "ui/kit/CachedSlider.h"
#include "ui/kit/Fonts.h"
#include "ui/kit/LabelSlot.h"
#include "ui/kit/PanelKit.h"
#include "ui/kit/Theme.h"
#include "ui/kit/TypedCents.h"
#include "ui/kit/WheelGuard.h"
#include "ui/panels/DisclosureGroup.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/Panels.h"
#include "ui/panels/SoundControls.h"

namespace velqora {

namespace {

// The texts of this part, in the language spoken.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::TuningPanel)
};

using Field = ContentView::Field;

constexpr int centsLimit = 99;
constexpr int columns = 4;

// A cell's slider and value change on every step of a drag. They lie on the cell's faint
// tile, so Qt would repaint the tile, the card, the group and the column beneath them each
// time; they paint what lies beneath them from an image of their ancestors instead, and Qt
// takes them for opaque and repaints them alone. The looks of a drag are kept as images.
std::optional<qint64> backdropUnder(const kit::AncestorBackdrop& backdrop, QPainter* painter) {
    if (!backdrop.isCurrent()) {
        return std::nullopt;
    }
    if (painter != nullptr) {
        backdrop.paint(*painter);
    }
    return backdrop.cacheKey();
}

class TuningSlider : public kit::CachedSlider {
  public:
    explicit TuningSlider(QWidget* parent)
        : kit::CachedSlider(
              Qt::Horizontal, parent,
              [this](QWidget&, QPainter* painter) { return backdropUnder(*backdrop_, painter); }),
          backdrop_(new kit::AncestorBackdrop(this)) {}

  private:
    kit::AncestorBackdrop* backdrop_;
};

class TuningValue : public kit::CachedLabel {
  public:
    explicit TuningValue(QWidget* parent)
        : kit::CachedLabel(
              parent, [this](QWidget&, QPainter* painter) { return backdropUnder(*backdrop_, painter); }),
          backdrop_(new kit::AncestorBackdrop(this)) {}

  private:
    kit::AncestorBackdrop* backdrop_;
};

// One pitch class: name, slider, signed value, on a faint rounded tile.
class TuningCell : public QWidget {
  public:
    TuningCell(int pitchClass, QWidget* parent) : QWidget(parent) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(8, 8, 8, 8);
        row->setSpacing(8);
        const QString name = displayNoteName(pitchClass);

        auto* nameLabel = new QLabel(name, this);
        nameLabel->setFont(fonts::style(fonts::TextStyle::Headline));
        // One width for all twelve, the widest name's ("F♯", or "Sol♯" in solfège).
        const QFontMetrics metrics(nameLabel->font());
        int widest = 35;
        for (int each = 0; each < 12; ++each) {
            widest = std::max(widest, metrics.horizontalAdvance(displayNoteName(each)));
        }
        nameLabel->setFixedWidth(widest);
        row->addWidget(nameLabel);

        slider = new TuningSlider(this);
        slider->setObjectName(QStringLiteral("tuningSlider%1").arg(pitchClass));
        slider->setRange(-centsLimit, centsLimit);
        slider->setSingleStep(1);
        slider->setPageStep(10);
        slider->setMinimumWidth(10);
        slider->setAccessibleName(Texts::tr("%1 cents").arg(name));
        // Scrolling the page over the grid must not retune (and send) the notes under it.
        kit::guardWheel(slider);
        row->addWidget(slider, 1);

        auto* shown = new TuningValue(this);
        value = shown;
        QObject::connect(slider, &QSlider::sliderReleased, shown, [shown] { shown->forgetLooks(); });
        value->setObjectName(QStringLiteral("tuningValue%1").arg(pitchClass));
        value->setFont(panel::inDesign(fonts::style(fonts::TextStyle::Body), fonts::Design::Monospaced));
        value->setFixedWidth(45);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A new value takes the same room: the cell and the column keep their layout.
        row->addWidget(new kit::LabelSlot(value, this));
    }

    // Shows `cents` without reporting it back as a user change. Every step of a drag comes
    // here for all twelve cells; those whose value stayed are left as they are.
    void showCents(int cents) {
        if (slider->value() != cents) {
            const QSignalBlocker blocker(slider);
            slider->setValue(cents);
        }
        if (cents == shownCents_) {
            return;
        }
        shownCents_ = cents;
        const QString text = panel::formatSigned(cents);
        if (value->text() != text) {
            value->setText(text);
            slider->setAccessibleDescription(text);
        }
    }

    QSlider* slider = nullptr;
    QLabel* value = nullptr;

  private:
    std::optional<int> shownCents_;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 8, 8);
        painter.fillPath(shape, theme::white(0.035));
    }
};

}  // namespace

QWidget* tuningCard(ContentView& editor, QWidget* parent) {
    auto* card = new QWidget(parent);
    card->setObjectName(QStringLiteral("tuningCard"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(5, 5, 5, 5);
    column->setSpacing(12);

    auto* header = new QHBoxLayout;
    header->addWidget(new QLabel(Texts::tr("Microtonal Tuning"), card));
    header->itemAt(0)->widget()->setFont(fonts::style(fonts::TextStyle::Headline));
    header->addStretch(1);
    auto* range = panel::label(Texts::tr("−99 … +99 cents"), fonts::style(fonts::TextStyle::Caption),
                               theme::secondaryText(), card);
    // Its translation may keep the numbers left to right with isolates; they are not read out.
    range->setAccessibleName(kit::withoutBidiMarks(range->text()));
    header->addWidget(range);
    column->addLayout(header);

    // The twelve notes run from C, low to high, left to right in every language, as the
    // keyboard does; so does each cell's slider, minus on the left.
    auto* gridArea = new QWidget(card);
    gridArea->setLayoutDirection(Qt::LeftToRight);
    auto* grid = new QGridLayout(gridArea);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    std::vector<TuningCell*> cells;
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass) {
        auto* cell = new TuningCell(pitchClass, gridArea);
        grid->addWidget(cell, pitchClass / columns, pitchClass % columns);
        // Every reported position goes to the editor, which stores it and sends it live
        // under the shared throttle; the label follows through `changed(Values)`.
        QObject::connect(cell->slider, &QSlider::valueChanged, &editor,
                         [&editor, pitchClass](int value) { editor.setTuningSlider(pitchClass, value); });
        // A drag from press to release is one step of the history.
        QObject::connect(cell->slider, &QSlider::sliderPressed, &editor,
                         [&editor, pitchClass] { editor.beginTuningGesture(pitchClass); });
        QObject::connect(cell->slider, &QSlider::sliderReleased, &editor,
                         [&editor] { editor.endTuningGesture(); });
        // A typed value goes the slider's way, as if dragged there.
        kit::typeIntoValue(cell->slider, cell->value, QStringLiteral("tuningEntry%1").arg(pitchClass),
                           [slider = cell->slider](int cents) { slider->setValue(cents); });
        soundFromSlider(editor, cell->slider, pitchClass);
        cells.push_back(cell);
    }
    for (int column = 0; column < columns; ++column) {
        grid->setColumnStretch(column, 1);
        grid->setColumnMinimumWidth(column, 10);
    }
    column->addWidget(gridArea);

    panel::bind(editor, card, {Field::Values}, [&editor, cells] {
        const std::vector<int>& values = editor.values();
        for (std::size_t i = 0; i < cells.size() && i < values.size(); ++i) {
            cells[i]->showCents(values[i]);
        }
    });
    return card;
}

QWidget* advancedSection(ContentView& editor, QWidget* parent) {
    auto* frame = new QGroupBox;
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(6, 6, 6, 6);
    frameLayout->addWidget(tuningCard(editor, frame));

    auto* header = new DisclosureHeader(
        QStringLiteral("slider.horizontal.3"), Texts::tr("ADVANCED \u2022 12-NOTE CENTS EDITOR"),
        fonts::system(12, QFont::Bold, fonts::Design::Rounded, 1.2), theme::warmAccent());
    header->setObjectName(QStringLiteral("advancedHeader"));
    auto* group = new DisclosureGroup(header, frame, parent);
    group->setObjectName(QStringLiteral("advancedSection"));

    QObject::connect(header, &DisclosureHeader::clicked, &editor,
                     [&editor](bool expanded) { editor.setShowAdvanced(expanded); });
    panel::bind(editor, group, {Field::ShowAdvanced},
                [&editor, group] { group->setExpanded(editor.showAdvanced()); });
    return group;
}

}  // namespace velqora
