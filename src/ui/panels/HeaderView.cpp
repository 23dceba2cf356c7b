#include "ui/panels/HeaderView.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/ContentView.h"
#include "ui/kit/Fonts.h"
#include "ui/kit/Icons.h"
#include "ui/kit/PanelKit.h"
#include "ui/kit/Theme.h"
#include "ui/kit/WindowLabels.h"
#include "ui/panels/HeaderMidiPill.h"
#include "ui/panels/LanguagePickers.h"

namespace velqora {

namespace {

// The texts of this part, in the language spoken.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::HeaderView)
};

// The keyboard symbol on a faint tile with an accent edge.
class IconTile : public QWidget {
  public:
    explicit IconTile(QWidget* parent) : QWidget(parent) { setFixedSize(55, 55); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF tile = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme::white(0.065));
        painter.drawRoundedRect(tile, 12, 12);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(theme::gold(0.3), 1.0));
        painter.drawRoundedRect(tile, 12, 12);
        // A 31-point symbol is drawn about as tall as 31-point capitals plus their ascent.
        painter.setFont(icons::font(36));
        painter.setPen(theme::gold());
        painter.drawText(rect(), Qt::AlignCenter, icons::glyph(QStringLiteral("pianokeys")));
    }
};

// The about button: a plain symbol without bezel, its focus ring drawn only for keyboard focus.
class AboutButton : public QToolButton {
  public:
    explicit AboutButton(QWidget* parent) : QToolButton(parent) {
        panel::keyboardFocusOnly(this);
        setCursor(Qt::PointingHandCursor);
        setFixedSize(30, 30);
        setAttribute(Qt::WA_Hover);
        setAccessibleName(Texts::tr("About VELQORA"));
        setToolTip(Texts::tr("About VELQORA"));
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor color = isDown()       ? theme::white(0.55)
                             : underMouse() ? theme::white()
                                            : theme::white(0.85);
        painter.setFont(icons::font(20));
        painter.setPen(color);
        painter.drawText(rect(), Qt::AlignCenter, icons::glyph(QStringLiteral("info.circle")));
        if (panel::showsFocusRing(this)) {
            painter.setPen(QPen(theme::gold(0.7), 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 7, 7);
        }
    }
};

}  // namespace

HeaderView::HeaderView(ContentView& editor, QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(27, 18, 27, 18);
    row->setSpacing(16);

    row->addWidget(new IconTile(this), 0, Qt::AlignVCenter);

    auto* titleBlock = new QVBoxLayout;
    titleBlock->setSpacing(4);
    titleBlock->setContentsMargins(0, 0, 0, 0);
    titleBlock->addWidget(window::textLabel(QStringLiteral("VELQORA"),
                                            fonts::system(23, QFont::DemiBold, fonts::Design::Rounded, 1.5),
                                            theme::white(), this));
    QLabel* tagline = window::textLabel(Texts::tr("MODERN STUDIO PRO   /   LIVE MICROTONAL TUNING"),
                                        fonts::system(10, QFont::Medium, fonts::Design::Monospaced, 1.6),
                                        theme::gold(0.85), this);
    // At the narrowest window, beside the pickers, it goes on two lines rather than being cut.
    tagline->setWordWrap(true);
    titleBlock->addWidget(tagline);
    row->addLayout(titleBlock);
    row->addStretch(1);

    row->addWidget(languagePickers(this), 0, Qt::AlignVCenter);

    aboutButton_ = new AboutButton(this);
    aboutButton_->setObjectName(QStringLiteral("aboutButton"));
    connect(aboutButton_, &QToolButton::clicked, &editor, [&editor] { editor.setShowAbout(true); });
    panel::pressOnShortcut(aboutButton_, QKeySequence(Qt::Key_F1));
    row->addWidget(aboutButton_, 0, Qt::AlignVCenter);

    midiPill_ = new HeaderMidiPill(editor.midi(), this);
    row->addWidget(midiPill_, 0, Qt::AlignVCenter);
}

void HeaderView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), theme::black(0.25));
}

}  // namespace velqora
