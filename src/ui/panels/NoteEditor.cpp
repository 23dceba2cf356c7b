// The note editor: the cents of one pitch class, set with a slider or five quick values.
// The main window shows it in a popover while a note is being edited.
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <array>
#include <cmath>

#include "editor/ContentView.h"
#include "model/NoteNaming.h"
#include "model/NoteSpelling.h"
#include "ui/keyboard/LivePianoKeyboardAppearance.h"
#include "ui/kit/AccessibleRoles.h"
#include "ui/kit/CachedLabel.h"
#include "ui/kit/CachedSlider.h"
#include "ui/kit/Fonts.h"
#include "ui/kit/LabelSlot.h"
#include "ui/kit/PanelKit.h"
#include "ui/kit/Theme.h"
#include "ui/kit/TypedCents.h"
#include "ui/kit/WheelGuard.h"
#include "ui/kit/WindowLabels.h"
#include "ui/panels/Panels.h"

namespace velqora {

namespace {

// The texts of this part, in the language spoken.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::NoteEditor)
};

constexpr std::array<int, 5> quickValues = {-50, -25, 0, 25, 50};

QColor editorBackground() { return theme::rgb(0.12, 0.13, 0.15); }

class NoteEditorView : public QWidget {
  public:
    explicit NoteEditorView(QWidget* parent) : QWidget(parent) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(editorBackground());
        painter.drawRoundedRect(rect(), 12, 12);
    }
};

// The slider and the value change while a note is dragged. They lie inside the editor's
// solid background, so they fill it themselves: Qt then takes them for opaque and repaints
// each step of a drag in them alone instead of in the popover, its shadow and the keyboard
// and card under it.
void fillsEditorBackground(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, editorBackground());
    widget->setPalette(palette);
    widget->setBackgroundRole(QPalette::Window);
    widget->setAutoFillBackground(true);
}

// Named as the tuning's maqam spells the note, when it does.
QString titleFor(const ContentView& editor) {
    const std::optional<int> note = editor.editingNote();
    QString name;
    if (note && *note >= 0 && *note < 12) {
        const std::optional<NoteSpelling> spelled =
            keySpellings(editor.degrees())[static_cast<std::size_t>(*note)];
        name = spelled ? displayNoteSpelling(QString::fromStdString(spelledName(*spelled)))
                       : keyboard::noteName(*note);
    }
    return name.isEmpty() ? Texts::tr("TUNE") : Texts::tr("TUNE %1").arg(name);
}

// The editor's value as the slider shows it: whole cents, halves away from zero.
int wholeCents(double cents) { return static_cast<int>(std::lround(cents)); }

// Written as the keyboard writes a key's cents.
QString centsText(double cents) { return keyboard::centsLabel(wholeCents(cents)); }

QSlider* centsSlider(ContentView& editor, QWidget* parent) {
    // Beneath it the editor's solid background, which its automatic fill paints (see
    // fillsEditorBackground); the palette is part of the look's key already.
    auto* slider = new kit::CachedSlider(Qt::Horizontal, parent, [](QWidget& self, QPainter* painter) {
        if (painter != nullptr) {
            painter->fillRect(self.rect(), self.palette().brush(self.backgroundRole()));
        }
        return std::optional<qint64>(0);
    });
    slider->setObjectName(QStringLiteral("noteEditorSlider"));
    // Minus on the left, plus on the right in every language, as the instrument shows cents.
    slider->setLayoutDirection(Qt::LeftToRight);
    slider->setRange(-99, 99);
    slider->setSingleStep(1);
    slider->setPageStep(10);
    slider->setFixedWidth(290);
    slider->setFocusPolicy(Qt::StrongFocus);
    kit::guardWheel(slider);
    // Its ring shows when the keyboard put the focus there, not when the editor opened.
    panel::markKeyboardFocus(slider);
    slider->setValue(wholeCents(editor.editCents()));
    slider->setStyleSheet(QStringLiteral(
        "QSlider::groove:horizontal { height: 4px; border-radius: 2px; background: rgba(255, 255, 255, "
        "0.16); }"
        "QSlider::sub-page:horizontal { height: 4px; border-radius: 2px; background: rgb(100, 209, 255); }"
        "QSlider::handle:horizontal { width: 18px; height: 18px; margin: -7px 0; border-radius: 9px;"
        " background: rgb(236, 240, 245); border: 1px solid rgba(0, 0, 0, 0.35); }"
        "QSlider[keyboardFocus=\"true\"]::handle:horizontal:focus { border: 2px solid rgb(51, 212, 245); }"
        "QSlider { min-height: 24px; }"));
    // Every value the slider reports goes to the editor, which stores and may send it;
    // the release sends the final value once more.
    QObject::connect(slider, &QSlider::valueChanged, &editor, [&editor](int value) {
        if (value != wholeCents(editor.editCents())) {
            editor.noteEditorSliderMoved(value);
        }
    });
    QObject::connect(slider, &QSlider::sliderReleased, &editor, [&editor] { editor.noteEditorDragEnded(); });
    return slider;
}

}  // namespace

QWidget* noteEditor(ContentView& editor, QWidget* parent) {
    auto* view = new NoteEditorView(parent);
    view->setObjectName(QStringLiteral("noteEditor"));
    kit::presentAs(view, kit::AccessibleRole::Dialog);
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(15);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(12);
    auto* title = window::textLabel(titleFor(editor), fonts::style(fonts::TextStyle::Headline),
                                    theme::white(0.92), view);
    title->setObjectName(QStringLiteral("noteEditorTitle"));
    // Drawn as window::textLabel draws it, each value's picture kept (see CachedLabel).
    auto* value = new kit::CachedLabel(view, [](QWidget& self, QPainter* painter) {
        if (painter != nullptr) {
            painter->fillRect(self.rect(), self.palette().brush(self.backgroundRole()));
        }
        return std::optional<qint64>(0);
    });
    value->setText(centsText(editor.editCents()));
    value->setFont(fonts::system(23, QFont::Bold, fonts::Design::Monospaced));
    value->setTextFormat(Qt::PlainText);
    window::setLabelColor(value, theme::systemCyan());
    value->setObjectName(QStringLiteral("noteEditorValue"));
    fillsEditorBackground(value);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Wide enough for "-99¢", so the title never shifts while the value changes.
    value->setMinimumWidth(QFontMetrics(value->font()).horizontalAdvance(QStringLiteral("-99\u00A2")));
    titleRow->addWidget(title, 0, Qt::AlignVCenter);
    titleRow->addStretch(1);
    // Every step of a drag sets a new value in the same room; the editor keeps its layout.
    titleRow->addWidget(new kit::LabelSlot(value, view), 0, Qt::AlignVCenter);
    column->addLayout(titleRow);

    auto* slider = centsSlider(editor, view);
    QObject::connect(slider, &QSlider::sliderReleased, value, [value] { value->forgetLooks(); });
    fillsEditorBackground(slider);
    slider->setAccessibleName(Texts::tr("%1 cents").arg(title->text()));
    view->setAccessibleName(title->text());
    column->addWidget(slider);
    // A typed value is taken as a quick value is: stored and sent at once.
    kit::typeIntoValue(slider, value, QStringLiteral("noteEditorEntry"),
                       [&editor](int cents) { editor.noteEditorQuickValue(cents); });

    auto* quickRow = new QHBoxLayout;
    quickRow->setSpacing(8);
    for (const int cents : quickValues) {
        // Bordered, as the panels' buttons are.
        auto* button = panel::button(panel::formatSigned(cents), view);
        // Said with its unit and a true minus sign: "−50 cents".
        button->setAccessibleName(cents < 0 ? Texts::tr("\u2212%1 cents").arg(-cents)
                                            : Texts::tr("%1 cents").arg(panel::formatSigned(cents)));
        panel::withoutDefaultAction(button);
        button->setMinimumWidth(50);
        QObject::connect(button, &QPushButton::clicked, &editor,
                         [&editor, cents] { editor.noteEditorQuickValue(cents); });
        quickRow->addWidget(button);
    }
    quickRow->addStretch(1);
    column->addLayout(quickRow);

    auto* footer = new QHBoxLayout;
    footer->setSpacing(12);
    footer->addWidget(
        window::textLabel(Texts::tr("Changes are applied live"), fonts::style(fonts::TextStyle::Caption),
                          theme::secondaryText(), view),
        0, Qt::AlignVCenter);
    footer->addStretch(1);
    // Prominent (filled), in the tint of the panels' main actions.
    auto* done = panel::prominentButton(Texts::tr("Done"), panel::actionTint(), view);
    done->setObjectName(QStringLiteral("noteEditorDone"));
    panel::withoutDefaultAction(done);
    QObject::connect(done, &QPushButton::clicked, &editor, [&editor] { editor.noteEditorDone(); });
    footer->addWidget(done, 0, Qt::AlignVCenter);
    column->addLayout(footer);

    QObject::connect(&editor, &ContentView::changed, view,
                     [&editor, view, title, value, slider](ContentView::Field field) {
                         if (field == ContentView::Field::EditingNote) {
                             title->setText(titleFor(editor));
                             slider->setAccessibleName(Texts::tr("%1 cents").arg(title->text()));
                             view->setAccessibleName(title->text());
                         } else if (field == ContentView::Field::EditCents) {
                             const QString text = centsText(editor.editCents());
                             if (value->text() != text) {
                                 value->setText(text);
                             }
                             if (slider->value() != wholeCents(editor.editCents())) {
                                 const QSignalBlocker quiet(slider);
                                 slider->setValue(wholeCents(editor.editCents()));
                             }
                         }
                     });
    return view;
}

}  // namespace velqora
