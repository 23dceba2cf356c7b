// The stage buttons of the actions row: the instrument's user scales, COMPARE and ALL NOTES OFF.
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "editor/ContentView.h"
#include "editor/StageControls.h"
#include "sound/SoundService.h"
#include "ui/kit/PanelKit.h"
#include "ui/panels/BuiltInSound.h"
#include "ui/panels/LearnMidiMenu.h"
#include "ui/panels/Panels.h"
#include "ui/sheets/UserScalesSheet.h"

namespace velqora {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::StageButtons)
};

// How long the notes COMPARE changed sound, so that the difference is heard.
constexpr auto comparedNotesLength = std::chrono::milliseconds(600);

void soundChangedNotes(ContentView& editor, const std::vector<int>& notes) {
    SoundService& sound = builtInSound(editor).service;
    if (notes.empty() || !sound.isEnabled()) {
        return;
    }
    for (const int note : notes) {
        sound.noteOn(soundKeyOf(note), 90);
    }
    QTimer::singleShot(comparedNotesLength, &sound, [&sound, notes] {
        for (const int note : notes) {
            sound.noteOff(soundKeyOf(note));
        }
    });
}

}  // namespace

QWidget* stageButtons(ContentView& editor, QWidget* parent) {
    StageControls& stage = stageControls(editor);
    auto* block = new QWidget(parent);
    auto* row = new QHBoxLayout(block);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);

    auto* scales = panel::button(Texts::tr("USER SCALES"), block);
    scales->setObjectName(QStringLiteral("userScalesButton"));
    scales->setToolTip(
        Texts::tr("The instrument's 16 user scales: what was written there, and writing them all"));
    panel::withoutDefaultAction(scales);
    QObject::connect(scales, &QPushButton::clicked, block,
                     [&editor, scales] { openUserScalesSheet(editor, scales->window()); });
    row->addWidget(scales);

    auto* compare = panel::button(Texts::tr("COMPARE"), block);
    compare->setObjectName(QStringLiteral("compareButton"));
    compare->setCheckable(true);
    compare->setToolTip(Texts::tr("Switch between the edited tuning and the one the edit started from"));
    panel::withoutDefaultAction(compare);
    panel::pressOnShortcut(compare, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    CompareState& comparing = stage.compare();
    QObject::connect(compare, &QPushButton::clicked, block, [&comparing] { comparing.toggle(); });
    QObject::connect(&comparing, &CompareState::switched, compare,
                     [&editor, &comparing, compare](const std::vector<int>& changed) {
                         compare->setChecked(comparing.isComparing());
                         soundChangedNotes(editor, changed);
                     });
    compare->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* compareMenu = new QMenu(compare);
    addLearnMidiItems(compareMenu, editor, static_cast<int>(BoundAction::Compare), Texts::tr("Compare"));
    QObject::connect(
        compare, &QWidget::customContextMenuRequested, compareMenu,
        [compare, compareMenu](const QPoint& at) { compareMenu->popup(compare->mapToGlobal(at)); });
    row->addWidget(compare);

    auto* silence = panel::button(Texts::tr("ALL NOTES OFF"), block);
    silence->setObjectName(QStringLiteral("allNotesOffButton"));
    silence->setToolTip(
        Texts::tr("Send All Notes Off and All Sound Off on all 16 channels, and silence the sound"));
    panel::withoutDefaultAction(silence);
    panel::pressOnShortcut(silence, QKeySequence(Qt::CTRL | Qt::Key_Period));
    QObject::connect(silence, &QPushButton::clicked, block, [&editor] {
        editor.midi().sendAllNotesOff();
        builtInSound(editor).service.allSoundsOff();
    });
    row->addWidget(silence);
    return block;
}

}  // namespace velqora
