/*
 * Gives widgets an accessible role that their class alone would not suggest. presentAs() stores
 * the role as a dynamic property on the widget and installs one factory for the process. When Qt
 * later asks for an interface, the factory reads that property and builds a RoleAccessible from
 * it. Expandable also changes the reported state and the actions; the other roles change just the
 * role. withoutBidiMarks() stands apart and works on text alone.
 */
#include "ui/kit/AccessibleRoles.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace velqora::kit {

namespace {

constexpr const char* roleProperty = "velqoraAccessibleRole";

class RoleAccessible : public QAccessibleWidget {
  public:
    RoleAccessible(QWidget* widget, AccessibleRole role)
        : QAccessibleWidget(widget, qtRole(role)), kind_(role) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (kind_ == AccessibleRole::Expandable) {
            const auto* button = qobject_cast<const QAbstractButton*>(widget());
            // A widget that is not a button reports itself as collapsed.
            const bool expanded = button != nullptr && button->isChecked();
            state.expandable = true;
            state.expanded = expanded;
            state.collapsed = !expanded;
            // The checked state is already told as expanded or collapsed, so it is cleared here to
            // keep it from being announced twice.
            state.checkable = false;
            state.checked = false;
        }
        return state;
    }

    QStringList actionNames() const override {
        if (kind_ == AccessibleRole::Expandable) {
            return {pressAction()};
        }
        return QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (kind_ == AccessibleRole::Expandable && action == pressAction()) {
            if (auto* button = qobject_cast<QAbstractButton*>(widget()); button && button->isEnabled()) {
                // click() runs the same toggle and signals as a mouse click, so the state above
                // follows.
                button->click();
            }
            return;
        }
        QAccessibleWidget::doAction(action);
    }

  private:
    static QAccessible::Role qtRole(AccessibleRole role) {
        switch (role) {
            case AccessibleRole::Dialog:
                return QAccessible::Dialog;
            case AccessibleRole::Label:
                return QAccessible::StaticText;
            case AccessibleRole::StatusLine:
                // Qt's nearest to a live status region.
                return QAccessible::StatusBar;
            case AccessibleRole::Expandable:
                return QAccessible::Button;
        }
        return QAccessible::Client;
    }

    AccessibleRole kind_;
};

QAccessibleInterface* roleFactory(const QString& /*className*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    const QVariant role = widget->property(roleProperty);
    if (!role.isValid()) {
        // Null makes Qt go on to its other factories, so widgets without a role keep their usual
        // interface.
        return nullptr;
    }
    return new RoleAccessible(widget, static_cast<AccessibleRole>(role.toInt()));
}

}  // namespace

void presentAs(QWidget* widget, AccessibleRole role) {
    // A static local is initialised once, so repeated calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    (void)installed;
    widget->setProperty(roleProperty, static_cast<int>(role));
}

QString withoutBidiMarks(QString text) {
    text.removeIf([](QChar c) {
        const char16_t u = c.unicode();
        // Isolates and embeddings go, the plain direction marks U+200E and U+200F stay: U+2068 "G"
        // U+2069 becomes "G".
        return (u >= 0x2066 && u <= 0x2069) || (u >= 0x202A && u <= 0x202E);
    });
    return text;
}

}  // namespace velqora::kit
