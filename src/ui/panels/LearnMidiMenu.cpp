#include "ui/panels/LearnMidiMenu.h"

#include <QCoreApplication>
#include <QMenu>

#include "editor/StageControls.h"
#include "ui/kit/PanelKit.h"

namespace velqora {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::LearnMidiMenu)
};

}  // namespace

void addLearnMidiItems(QMenu* menu, ContentView& editor, int action, const QString& what) {
    MidiBindings& bindings = stageControls(editor).bindings();
    QAction* shown = menu->addAction(QString());
    shown->setEnabled(false);
    QAction* learn = menu->addAction(Texts::tr("Learn MIDI"));
    learn->setObjectName(QStringLiteral("learnMidi%1").arg(action));
    learn->setCheckable(true);
    QAction* forget = menu->addAction(Texts::tr("Forget MIDI"));
    forget->setObjectName(QStringLiteral("forgetMidi%1").arg(action));
    const auto follow = [&bindings, action, what, shown, learn, forget] {
        const auto control = bindings.binding(action);
        const bool learning = bindings.learning() == action;
        shown->setText(learning  ? Texts::tr("%1: move a pedal, pad or key\u2026").arg(what)
                       : control ? Texts::tr("%1: %2").arg(what, panel::fromStd(control->text()))
                                 : Texts::tr("%1: not bound").arg(what));
        learn->setChecked(learning);
        forget->setEnabled(control.has_value());
    };
    QObject::connect(&bindings, &MidiBindings::changed, menu, follow);
    follow();
    QObject::connect(learn, &QAction::triggered, menu, [&bindings, action](bool on) {
        if (on) {
            bindings.learn(action);
        } else {
            bindings.stopLearning();
        }
    });
    QObject::connect(forget, &QAction::triggered, menu, [&bindings, action] { bindings.forget(action); });
}

}  // namespace velqora
