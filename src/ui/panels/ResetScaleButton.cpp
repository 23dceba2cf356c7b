#include <QCoreApplication>
#include <QPushButton>

#include "editor/ContentView.h"
#include "ui/kit/Fonts.h"
#include "ui/kit/Icons.h"
#include "ui/kit/PanelKit.h"
#include "ui/panels/PanelParts.h"

namespace velqora {

namespace {

// The texts of this part, in the language spoken.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::ResetScaleButton)
};

}  // namespace

QPushButton* resetScaleButton(ContentView& editor, QWidget* parent) {
    auto* button = new QPushButton(Texts::tr("RESET SCALE"), parent);
    const QFont font = fonts::system(14, QFont::Bold);
    button->setFont(font);
    const int iconSize = panel::iconPixels(font);
    button->setIcon(icons::icon(QStringLiteral("arrow.counterclockwise"), Qt::white, iconSize));
    button->setIconSize(QSize(iconSize, iconSize));
    button->setMinimumHeight(39);
    panel::keyboardFocusOnly(button);
    button->setStyleSheet(QStringLiteral(
        "QPushButton { color: white; background-color: rgb(199, 31, 41);"
        " border: 1px solid rgba(255, 255, 255, 0.22); border-radius: 9px; padding: 0px 17px; }"
        "QPushButton:hover { background-color: rgb(214, 45, 55); }"
        "QPushButton:pressed { background-color: rgb(170, 24, 33); }"
        "QPushButton[keyboardFocus=\"true\"]:focus { border-color: rgba(255, 255, 255, 0.75); }"));
    button->setToolTip(
        Texts::tr("Reset all 12 notes to 0 cents; send to Kronos 2, Kronos 3, Nautilus or MTS when Live "
                  "MIDI is enabled"));
    button->setAccessibleName(Texts::tr("Reset Scale to 12-tone equal temperament"));
    QObject::connect(button, &QPushButton::clicked, &editor, [&editor] { editor.resetScale(); });
    return button;
}

}  // namespace velqora
