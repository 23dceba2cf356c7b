#pragma once

// What the panel tests share: an editor on a temporary data folder with a controllable
// clock, the panels built into one real widget, and gestures that go through real events.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "editor/ContentView.h"
#include "editor/EditorEnvironment.h"
#include "midi/MidiService.h"
#include "support/OfflineMidiService.h"
#include "support/TestMidiService.h"
#include "ui/panels/Panels.h"

namespace velqora::test {

// The editor's clock and delayed tasks, moved by hand so throttle tests are exact.
class ManualTime {
  public:
    using Clock = EditorEnvironment::Clock;

    Clock::time_point now() const { return now_; }

    void schedule(std::chrono::milliseconds delay, std::function<void()> task) {
        tasks_.push_back({now_ + delay, std::move(task)});
    }

    // Moves the clock on and runs every task that has come due, in due order.
    void advance(std::chrono::milliseconds step) {
        now_ += step;
        for (;;) {
            auto next = tasks_.end();
            for (auto it = tasks_.begin(); it != tasks_.end(); ++it) {
                if (it->due <= now_ && (next == tasks_.end() || it->due < next->due)) next = it;
            }
            if (next == tasks_.end()) return;
            auto task = std::move(next->run);
            tasks_.erase(next);
            task();
        }
    }

  private:
    struct Task {
        Clock::time_point due;
        std::function<void()> run;
    };
    Clock::time_point now_{std::chrono::hours(24)};
    std::vector<Task> tasks_;
};

// Where an editor's MIDI goes: nowhere (tests that run beside the JACK tests must not join
// the test server and see their receivers), or to the test JACK server.
enum class Midi { Offline, Jack };

// An editor whose files live in a fresh temporary folder. `time` null = the real clock and QTimer.
inline std::unique_ptr<ContentView> makeEditor(const QTemporaryDir& dataDir,
                                               std::shared_ptr<ManualTime> time = nullptr,
                                               Midi midi = Midi::Offline) {
    EditorEnvironment environment;
    environment.dataFolder = std::filesystem::path(dataDir.path().toStdString());
    if (midi == Midi::Jack) {
        environment.makeMidiService = [] { return makeTestMidiService(); };
    } else {
        environment.makeMidiService = &makeOfflineMidiService;
    }
    if (time) {
        environment.now = [time] { return time->now(); };
        environment.runLater = [time](std::chrono::milliseconds delay, std::function<void()> task) {
            time->schedule(delay, std::move(task));
        };
    } else {
        environment.now = [] { return EditorEnvironment::Clock::now(); };
    }
    return std::make_unique<ContentView>(std::move(environment));
}

// The three panels of the scroll column in one shown widget, as the window stacks them.
class PanelsHost : public QWidget {
  public:
    explicit PanelsHost(ContentView& editor) {
        auto* column = new QVBoxLayout(this);
        column->setSpacing(10);
        column->addWidget(velqora::controlsCard(editor, this));
        column->addWidget(velqora::advancedSection(editor, this));
        column->addWidget(velqora::actions(editor, this));  // not QWidget::actions
        column->addStretch(1);
        resize(1060, 700);
    }
};

// Shows a sheet's content in a dialog while `isShown()` holds, the way the window does.
class SheetHost : public QObject {
  public:
    SheetHost(ContentView& editor, ContentView::Field flag, std::function<bool()> isShown,
              std::function<QWidget*(QWidget*)> build)
        : isShown_(std::move(isShown)), build_(std::move(build)) {
        connect(&editor, &ContentView::changed, this, [this, flag](ContentView::Field field) {
            if (field == flag) sync();
        });
        sync();
    }
    QDialog* dialog() const { return dialog_.get(); }

  private:
    void sync() {
        if (isShown_() && !dialog_) {
            dialog_ = std::make_unique<QDialog>();
            auto* layout = new QVBoxLayout(dialog_.get());
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(build_(dialog_.get()));
            dialog_->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));
        } else if (!isShown_() && dialog_) {
            dialog_->hide();
            dialog_.release()->deleteLater();
        }
    }
    std::function<bool()> isShown_;
    std::function<QWidget*(QWidget*)> build_;
    std::unique_ptr<QDialog> dialog_;
};

inline std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A pop-up picker found by its label (labelledPicker makes the label its accessible name).
inline QComboBox* pickerNamed(QWidget* root, const QString& label) {
    for (auto* combo : root->findChildren<QComboBox*>()) {
        if (combo->accessibleName() == label) return combo;
    }
    return nullptr;
}

template <typename Widget = QAbstractButton>
Widget* findByText(QWidget* root, const QString& text) {
    for (Widget* widget : root->findChildren<Widget*>()) {
        if (widget->text() == text) return widget;
    }
    return nullptr;
}

template <typename Widget>
Widget* findByName(QWidget* root, const QString& name) {
    return root->findChild<Widget*>(name);
}

inline void click(QWidget* widget) {
    QVERIFY(widget != nullptr);
    QVERIFY(widget->isVisible());
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Picks an entry of a closed pop-up picker with the keyboard: Home, then Down.
inline void choose(QComboBox* combo, int index) {
    QVERIFY(combo != nullptr);
    combo->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i) QTest::keyClick(combo, Qt::Key_Down);
}

// Opens the menu of an instant-popup tool button with a click and hands the open menu to
// `act` (the menu runs its own event loop until it closes, so `act` must close it).
inline void withOpenMenu(QToolButton* button, std::function<void(QMenu*)> act) {
    QVERIFY(button != nullptr);
    bool acted = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        acted = menu != nullptr;
        if (menu) {
            act(menu);
            if (menu->isVisible()) menu->close();
        }
    });
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    QTRY_VERIFY(acted);
}

inline void clickMenuItem(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no menu item ") + text));
}

}  // namespace velqora::test
