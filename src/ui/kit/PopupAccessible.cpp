#include "ui/kit/PopupAccessible.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QWidget>

namespace velqora::kit {

namespace {

// The application as assistive technology sees it: its shown windows, the open pop-ups
// (menus) among them, in the order Qt keeps them.
class ApplicationAccessible : public QAccessibleObject {
  public:
    explicit ApplicationAccessible(QObject* application) : QAccessibleObject(application) {}

    QAccessibleInterface* parent() const override { return nullptr; }
    int childCount() const override { return static_cast<int>(shown().size()); }
    QAccessibleInterface* child(int index) const override {
        const QWidgetList windows = shown();
        return index >= 0 && index < windows.size() ? QAccessible::queryAccessibleInterface(windows.at(index))
                                                    : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr ? static_cast<int>(shown().indexOf(qobject_cast<QWidget*>(child->object())))
                                : -1;
    }
    QAccessibleInterface* focusChild() const override {
        QWidget* popup = QApplication::activePopupWidget();
        QWidget* window = popup != nullptr ? popup : QApplication::activeWindow();
        return window != nullptr ? QAccessible::queryAccessibleInterface(window) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QWidgetList windows = shown();
        for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
            if ((*it)->frameGeometry().contains(x, y)) {
                return QAccessible::queryAccessibleInterface(*it);
            }
        }
        return nullptr;
    }
    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                return QApplication::applicationName();
            case QAccessible::Description:
                return QApplication::applicationVersion();
            default:
                return {};
        }
    }
    QAccessible::Role role() const override { return QAccessible::Application; }
    QAccessible::State state() const override { return {}; }

  private:
    static QWidgetList shown() {
        QWidgetList windows;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            const Qt::WindowType type = widget->windowType();
            if (widget->isVisible() && type != Qt::Desktop && type != Qt::ToolTip) {
                windows << widget;
            }
        }
        return windows;
    }
};

QAccessibleInterface* applicationFactory(const QString& /*className*/, QObject* object) {
    return object != nullptr && object == qApp ? new ApplicationAccessible(object) : nullptr;
}

}  // namespace

void exposePopupsToAssistiveTechnology() {
    static const bool installed = [] {
        QAccessible::installFactory(applicationFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace velqora::kit
