/*
 * Supplies Qt's accessibility layer with a named window interface for the program's own top-level
 * views. Qt calls the registered factory with an object, and a null answer leaves that object to
 * Qt's other factories and defaults.
 */
#include "ui/window/WindowAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/window/MainWindowView.h"
#include "ui/window/StartupView.h"

namespace velqora {

namespace {

class WindowFrameAccessible : public QAccessibleWidget {
  public:
    explicit WindowFrameAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    // The name is a fallback: one found by the base class wins, and other kinds of text pass
    // through unchanged.
    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty()) {
            text = QStringLiteral("VELQORA");
        }
        return text;
    }
};

// The startup view is always the window; the main content is one only when shown on its own.
QAccessibleInterface* windowFactory(const QString& /*className*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    const bool ours = qobject_cast<VelqoraStartupView*>(object) || qobject_cast<MainWindowView*>(object);
    // A main view inside the startup view is not a window, so it gets no second frame. A null
    // object fails the first test before widget is used.
    if (ours && widget->isWindow()) {
        return new WindowFrameAccessible(widget);
    }
    return nullptr;
}

}  // namespace

void installWindowAccessibility() {
    // Both views call this from their constructors; the static's initializer runs once, at the
    // first call.
    static const bool installed = [] {
        QAccessible::installFactory(windowFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace velqora
