// The keyboard card: the first panel of the main window, with the live keyboard, its title
// the sound controls and the LIVE MIDI switch.
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/ContentView.h"
#include "model/NoteNaming.h"
#include "model/NoteSpelling.h"
#include "ui/keyboard/LivePianoKeyboard.h"
#include "ui/kit/Fonts.h"
#include "ui/kit/Theme.h"
#include "ui/kit/WindowLabels.h"
#include "ui/kit/WrapRow.h"
#include "ui/panels/LiveMidiSwitch.h"
#include "ui/panels/Panels.h"
#include "ui/panels/SoundControls.h"

namespace velqora {

namespace {

// The texts of this part, in the language spoken.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::KeyboardCard)
};

// Paints just the background; the rows that keyboardCard lays out are child widgets and appear on
// top of it.
class KeyboardCard : public QWidget {
  public:
    explicit KeyboardCard(QWidget* parent) : QWidget(parent) {}

  protected:
    // The card is drawn once per size into an image; a paint copies the part it needs, a
    // rectangle at a time, so that a key easing on the keyboard above costs a plain copy
    // here instead of an anti-aliased gradient fill (which the raster engine hands to its
    // worker threads).
    void paintEvent(QPaintEvent* event) override {
        const qreal ratio = devicePixelRatioF();
        // The size test uses the same rounded product that creates the image, so a fractional
        // ratio does not force a rebuild on each paint. The ratio is compared as well because
        // different cards can need equal images: 800 wide at 1.5 and 600 wide at 2 both make 1200
        // pixels.
        if (background_.size() != size() * ratio || background_.devicePixelRatio() != ratio) {
            background_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
            // Set before the painter opens, so the drawing below can use widget coordinates
            // although the image holds device pixels.
            background_.setDevicePixelRatio(ratio);
            // A new QImage has undefined contents, and the corners outside the rounded frame must
            // let the parent show through.
            background_.fill(Qt::transparent);
            QPainter painter(&background_);
            painter.setRenderHint(QPainter::Antialiasing);
            const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
            QLinearGradient fill(frame.topLeft(), frame.bottomLeft());
            fill.setColorAt(0, theme::rgb(0.15, 0.19, 0.24));
            fill.setColorAt(1, theme::rgb(0.07, 0.095, 0.13));
            painter.setPen(QPen(theme::gold(0.26), 1.0));
            painter.setBrush(fill);
            painter.drawRoundedRect(frame, 18, 18);
        }
        QPainter painter(this);
        for (const QRect& rect : event->region()) {
            // Each call replaces the previous clip, and the image is always placed at the origin,
            // so every part lands where it belongs on the card.
            painter.setClipRect(rect);
            painter.drawImage(QPointF(0, 0), background_);
        }
    }

  private:
    // Null until the first paint, when the size test fails and the image is built. The colours are
    // baked in, so a change that leaves size and ratio alone would also have to reset this image
    // to become visible.
    QImage background_;
};

QWidget* headerRow(ContentView& editor, QWidget* card) {
    auto* titleBlock = new QWidget(card);
    auto* titles = new QVBoxLayout(titleBlock);
    titles->setContentsMargins(0, 0, 0, 0);
    titles->setSpacing(6);
    titles->addWidget(window::textLabel(Texts::tr("STUDIO KEYBED"),
                                        fonts::system(13, QFont::DemiBold, fonts::Design::Rounded, 2.8),
                                        theme::gold(), titleBlock));
    titles->addWidget(window::textLabel(Texts::tr("12-NOTE MICROTONAL CONTROLLER  \u2022  REAL-TIME MIDI"),
                                        fonts::system(10, QFont::Medium, fonts::Design::Monospaced),
                                        theme::white(0.52), titleBlock));
    // The sound controls and the Live MIDI switch, to the right of the titles, or under them
    // when the window is too narrow for both on one line.
    auto* controls = new QWidget(card);
    auto* layout = new QHBoxLayout(controls);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    // The only control for Live MIDI: it changes the flag and nothing else.
    auto* live = new LiveMidiSwitch(Texts::tr("LIVE MIDI"), controls);
    live->setObjectName(QStringLiteral("liveMidiSwitch"));
    live->setChecked(editor.liveEnabled());
    QObject::connect(live, &LiveMidiSwitch::toggled, &editor, [&editor](bool on) {
        if (editor.liveEnabled() != on) {
            editor.setLiveEnabled(on);
        }
    });
    QObject::connect(&editor, &ContentView::changed, live, [&editor, live](ContentView::Field field) {
        if (field == ContentView::Field::LiveEnabled && live->isChecked() != editor.liveEnabled()) {
            live->setChecked(editor.liveEnabled());
        }
    });
    layout->addWidget(soundControls(editor, controls), 0, Qt::AlignVCenter);
    layout->addWidget(live, 0, Qt::AlignVCenter);
    return new kit::WrapRow(titleBlock, controls, 12, card);
}

LivePianoKeyboard* liveKeyboard(ContentView& editor, QWidget* card) {
    auto* keys = new LivePianoKeyboard(card);
    keys->setObjectName(QStringLiteral("livePianoKeyboard"));
    keys->setAccessibleName(Texts::tr("Live piano keyboard"));
    keys->setCents(editor.values());
    keys->setRoot(editor.root());
    // Named as the tuning's maqam spells them, the keys it leaves out dimmed.
    const auto showSpelling = [&editor, keys] {
        const KeySpellings spelled = keySpellings(editor.degrees());
        const bool spelling =
            std::any_of(spelled.begin(), spelled.end(), [](const auto& key) { return key.has_value(); });
        std::array<QString, 12> names;
        std::array<bool, 12> dimmed{};
        for (std::size_t key = 0; key < spelled.size(); ++key) {
            if (spelled[key]) {
                names[key] = displayNoteSpelling(QString::fromStdString(spelledName(*spelled[key])));
            }
            dimmed[key] = spelling && !spelled[key];
        }
        keys->setKeyNames(names, dimmed);
    };
    showSpelling();
    keys->setOnTap([&editor](int note) { editor.onTap(note); });
    keys->setOnHold([&editor](int note) { editor.onHold(note); });
    soundFromKeyboard(editor, keys);
    // The keyboard repaints only the keys whose look changed, so every change is passed on.
    QObject::connect(&editor, &ContentView::changed, keys,
                     [&editor, keys, showSpelling](ContentView::Field field) {
                         if (field == ContentView::Field::Values) {
                             keys->setCents(editor.values());
                         }
                         if (field == ContentView::Field::Root) {
                             keys->setRoot(editor.root());
                         }
                         if (field == ContentView::Field::Degrees) {
                             showSpelling();
                         }
                     });
    return keys;
}

QWidget* footerRow(QWidget* card) {
    auto* row = new QWidget(card);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const QFont font = fonts::system(10, QFont::Medium, fonts::Design::Monospaced);
    const QColor color = theme::white(0.58);
    layout->addWidget(
        window::iconLabel(QStringLiteral("cursorarrow.click"), Texts::tr("CLICK TO SEND"), font, color, row));
    layout->addStretch(1);
    layout->addWidget(
        window::iconLabel(QStringLiteral("hand.point.up.left"), Texts::tr("HOLD TO TUNE"), font, color, row));
    layout->addStretch(1);
    layout->addWidget(
        window::iconLabel(QStringLiteral("waveform.path"), Texts::tr("REAL-TIME SYSEx"), font, color, row));
    return row;
}

}  // namespace

QWidget* keyboardCard(ContentView& editor, QWidget* parent) {
    auto* card = new KeyboardCard(parent);
    card->setObjectName(QStringLiteral("keyboardCard"));
    auto* column = new QVBoxLayout(card);
    // With 19 pixels on each side the rows stay clear of the rounded corners, whose curves end
    // 18.5 pixels in.
    column->setContentsMargins(19, 19, 19, 19);
    column->setSpacing(17);
    column->addWidget(headerRow(editor, card));
    column->addWidget(liveKeyboard(editor, card));
    column->addWidget(footerRow(card));
    return card;
}

}  // namespace velqora
