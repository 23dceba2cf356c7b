#include "ui/keyboard/LivePianoKeyboardAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QWindow>
#include <array>

#include "ui/keyboard/LivePianoKeyboard.h"
#include "ui/keyboard/LivePianoKeyboardAppearance.h"

namespace velqora::keyboard {

namespace {

const QString holdAction = QStringLiteral("Hold");

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::LivePianoKeyboard)
};

// One key: it has no QObject of its own, so it answers everything through the keyboard.
class KeyAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    KeyAccessible(LivePianoKeyboard* keyboard, int note) : keyboard_(keyboard), note_(note) {}

    bool isValid() const override { return !keyboard_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return keyboard_ ? keyboard_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(keyboard_); }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        if (!keyboard_) {
            return {};
        }
        switch (t) {
            case QAccessible::Name:
                return accessibleKeyName(keyboard_->keyName(note_), keyboard_->cents(note_));
            case QAccessible::Description:
                return keyToolTip(keyboard_->keyName(note_));
            default:
                return {};
        }
    }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}

    QRect rect() const override {
        if (!keyboard_) {
            return {};
        }
        const QRect local = keyboard_->keyRect(note_).toAlignedRect();
        return {keyboard_->mapToGlobal(local.topLeft()), local.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!keyboard_) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.focused = keyboard_->hasFocus() && keyboard_->markedNote() == note_;
        state.invisible = !keyboard_->isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), holdAction}; }
    QString localizedActionDescription(const QString& name) const override {
        if (name == holdAction) {
            return Texts::tr("Tune cents");
        }
        return QAccessibleActionInterface::localizedActionDescription(name);
    }
    void doAction(const QString& name) override {
        if (!keyboard_) {
            return;
        }
        if (name == pressAction()) {
            keyboard_->tapKey(note_);
        } else if (name == holdAction) {
            keyboard_->holdKey(note_);
        }
    }
    QStringList keyBindingsForAction(const QString& /*name*/) const override { return {}; }

  private:
    QPointer<LivePianoKeyboard> keyboard_;
    int note_;
};

// The keyboard: its twelve keys are its children, in pitch-class order.
class KeyboardAccessible : public QAccessibleWidget {
  public:
    explicit KeyboardAccessible(LivePianoKeyboard* keyboard)
        : QAccessibleWidget(keyboard, QAccessible::Grouping) {}
    ~KeyboardAccessible() override {
        for (QAccessible::Id id : ids_) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }

    int childCount() const override { return static_cast<int>(ids_.size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        QAccessible::Id& id = ids_[static_cast<size_t>(index)];
        if (id == 0) {
            id = QAccessible::registerAccessibleInterface(new KeyAccessible(keyboard(), index));
        }
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (size_t i = 0; i < ids_.size(); ++i) {
            if (ids_[i] != 0 && QAccessible::accessibleInterface(ids_[i]) == child) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const auto note = keyboard()->noteAt(keyboard()->mapFromGlobal(QPoint(x, y)));
        return note ? child(*note) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return keyboard()->hasFocus() ? child(keyboard()->markedNote()) : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty()) {
            text = Texts::tr("Piano keyboard");
        }
        return text;
    }

  private:
    LivePianoKeyboard* keyboard() const { return static_cast<LivePianoKeyboard*>(widget()); }

    mutable std::array<QAccessible::Id, 12> ids_{};
};

QAccessibleInterface* keyboardFactory(const QString& /*className*/, QObject* object) {
    if (auto* keyboard = qobject_cast<LivePianoKeyboard*>(object)) {
        return new KeyboardAccessible(keyboard);
    }
    return nullptr;
}

}  // namespace

void installKeyboardAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(keyboardFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace velqora::keyboard
