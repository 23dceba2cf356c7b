#include "ui/kit/WindowAppearance.h"

#include <QApplication>
#include <QIcon>
#include <QPalette>
#include <QStyleFactory>

#include "ui/kit/PopupAccessible.h"
#include "ui/kit/Theme.h"

namespace velqora {

namespace {

QPalette darkPalette() {
    QPalette palette;
    const QColor window = theme::rgb(0.11, 0.13, 0.16);
    const QColor base = theme::rgb(0.07, 0.085, 0.11);
    const QColor button = theme::rgb(0.17, 0.2, 0.24);
    const QColor text = theme::white(0.92);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, theme::rgb(0.1, 0.12, 0.15));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::PlaceholderText, theme::white(0.35));
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, theme::systemPink());
    palette.setColor(QPalette::Light, theme::rgb(0.26, 0.3, 0.35));
    palette.setColor(QPalette::Midlight, theme::rgb(0.21, 0.25, 0.29));
    palette.setColor(QPalette::Mid, theme::rgb(0.13, 0.155, 0.19));
    palette.setColor(QPalette::Dark, theme::rgb(0.05, 0.06, 0.08));
    palette.setColor(QPalette::Shadow, theme::black());
    palette.setColor(QPalette::Highlight, theme::rgb(0.08, 0.44, 0.58));
    palette.setColor(QPalette::HighlightedText, theme::white());
    palette.setColor(QPalette::Link, theme::gold());
    palette.setColor(QPalette::LinkVisited, theme::gold(0.8));
    palette.setColor(QPalette::ToolTipBase, theme::rgb(0.16, 0.18, 0.21));
    palette.setColor(QPalette::ToolTipText, text);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, theme::white(0.32));
    }
    palette.setColor(QPalette::Disabled, QPalette::Button, theme::rgb(0.13, 0.15, 0.18));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, theme::rgb(0.2, 0.24, 0.28));
    return palette;
}

}  // namespace

void applyWindowAppearance() {
    QApplication::setApplicationName(QStringLiteral("VELQORA"));
    kit::exposePopupsToAssistiveTechnology();
    // The launcher's id, so Wayland compositors match the window to its launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.velqora.Velqora"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/velqora/AppIcon.png")));
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(fusion);
    }
    QApplication::setPalette(darkPalette());
}

}  // namespace velqora
