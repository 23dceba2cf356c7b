// The instrument's sixteen user scales: one row a slot, what was written there and what is put
// there for the next write, with the bank writer's progress and the bank files.
#include "ui/sheets/UserScalesSheet.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/ContentView.h"
#include "editor/StageControls.h"
#include "model/MaqamLibrary.h"
#include "model/NoteNames.h"
#include "ui/kit/Fonts.h"
#include "ui/kit/PanelKit.h"
#include "ui/kit/Theme.h"
#include "ui/sheets/SheetLayer.h"

namespace velqora {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::UserScalesSheet)
};

QString centsLine(const UserScale& scale) {
    QStringList values;
    for (const auto& cents : scale.cents) {
        values << (cents ? panel::formatSigned(*cents) : QStringLiteral("\u2014"));
    }
    return values.join(u' ');
}

QString rowText(const std::optional<UserScale>& written, const std::optional<UserScale>& planned) {
    if (planned && planned != written) {
        return Texts::tr("%1 \u2022 %2 \u2022 to be written")
            .arg(panel::isolated(panel::oneLine(panel::fromStd(planned->name))), centsLine(*planned));
    }
    if (!written) {
        return Texts::tr("Not written from here");
    }
    return QStringLiteral("%1 \u2022 %2")
        .arg(panel::isolated(panel::oneLine(panel::fromStd(written->name))), centsLine(*written));
}

std::filesystem::path pathOf(const QString& file) {
    return std::filesystem::path(QFile::encodeName(file).toStdString());
}

// "Put Here": the tuning being edited, a preset, or a memory slot.
QMenu* putHereMenu(ContentView& editor, BankPlan& plan, int slot, QWidget* parent) {
    auto* menu = new QMenu(parent);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [&editor, &plan, slot, menu] {
        menu->clear();
        QAction* current = menu->addAction(Texts::tr("Current Tuning"));
        QObject::connect(current, &QAction::triggered, menu, [&editor, &plan, slot] {
            plan.put(slot, UserScale::whole(editor.exportDescription(), editor.root(), editor.values()));
        });
        QMenu* presets = menu->addMenu(Texts::tr("Preset"));
        for (const TuningPreset& preset : editor.presets()) {
            if (preset.cents.size() != 12) {
                continue;
            }
            QAction* action = presets->addAction(panel::oneLine(panel::fromStd(preset.name)));
            QObject::connect(action, &QAction::triggered, menu, [&plan, slot, preset] {
                plan.put(slot, UserScale::whole(preset.name, preset.root, preset.cents));
            });
        }
        // The maqam library, by tradition as the Preset picker lists it.
        QMenu* library = menu->addMenu(Texts::tr("Maqam Library"));
        for (const std::string_view tradition : libraryTraditions) {
            // Headed as in the Preset picker, whose catalog entries they are.
            const std::string heading(tradition);
            QMenu* group = library->addMenu(QCoreApplication::translate("PresetPicker", heading.c_str()));
            for (const LibraryTuning& tuning : maqamLibrary()) {
                if (tuning.tradition != tradition || tuning.preset.cents.size() != 12) {
                    continue;
                }
                const TuningPreset preset = tuning.preset;
                QAction* action = group->addAction(panel::oneLine(panel::fromStd(preset.name)));
                QObject::connect(action, &QAction::triggered, menu, [&plan, slot, preset] {
                    plan.put(slot, UserScale::whole(preset.name, preset.root, preset.cents));
                });
            }
        }
        QMenu* memories = menu->addMenu(Texts::tr("Memory"));
        const auto& stored = editor.memorySlots();
        for (std::size_t i = 0; i < stored.size(); ++i) {
            QAction* action = memories->addAction(
                stored[i]
                    ? Texts::tr("Memory %1: %2")
                          .arg(panel::formatTwoDigits(static_cast<int>(i) + 1),
                               panel::oneLine(panel::fromStd(stored[i]->name)))
                    : Texts::tr("Memory %1: Empty").arg(panel::formatTwoDigits(static_cast<int>(i) + 1)));
            action->setEnabled(stored[i] && stored[i]->cents.size() == 12);
            QObject::connect(action, &QAction::triggered, menu, [&editor, &plan, slot, i] {
                if (const auto& memory = editor.memorySlots()[i]) {
                    plan.put(slot, UserScale::whole(memory->name, memory->root, memory->cents));
                }
            });
        }
        menu->addSeparator();
        QAction* clear = menu->addAction(Texts::tr("Leave Empty"));
        QObject::connect(clear, &QAction::triggered, menu, [&plan, slot] { plan.clear(slot); });
    });
    return menu;
}

}  // namespace

QWidget* userScalesSheet(ContentView& editor, QWidget* parent) {
    StageControls& stage = stageControls(editor);
    BankPlan& plan = stage.bankPlan();
    BankWriter& writer = stage.bankWriter();
    plan.reset(stage.currentBank());

    auto* sheet = new QWidget(parent);
    sheet->setObjectName(QStringLiteral("userScalesSheet"));
    QVBoxLayout* column = panel::sheetColumn(sheet, 10, 22, 620);
    const QString title = Texts::tr("User Scales on %1").arg(panel::fromStd(editor.selectedInstrument()));
    sheet->setWindowTitle(title);
    column->addWidget(panel::sheetTitle(title, sheet));
    auto* channel = panel::label(Texts::tr("Global MIDI Channel %1").arg(editor.channel()),
                                 fonts::style(fonts::TextStyle::Caption), theme::secondaryText(), sheet);
    channel->setAlignment(Qt::AlignHCenter);
    column->addWidget(channel);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(2);
    std::vector<QLabel*> texts;
    for (int slot = 0; slot < static_cast<int>(userScaleCount); ++slot) {
        grid->addWidget(panel::label(Texts::tr("Scale %1").arg(panel::formatTwoDigits(slot)),
                                     fonts::style(fonts::TextStyle::Caption), theme::white(0.92), sheet),
                        slot, 0);
        auto* text = new QLabel(sheet);
        text->setObjectName(QStringLiteral("userScaleRow%1").arg(slot));
        text->setTextFormat(Qt::PlainText);
        text->setFont(fonts::style(fonts::TextStyle::Caption));
        panel::setTextColor(text, theme::secondaryText());
        grid->addWidget(text, slot, 1);
        texts.push_back(text);
        auto* put = new QToolButton(sheet);
        put->setObjectName(QStringLiteral("putHere%1").arg(slot));
        put->setText(Texts::tr("Put Here"));
        put->setAccessibleName(Texts::tr("Put Here, Scale %1").arg(panel::formatTwoDigits(slot)));
        put->setPopupMode(QToolButton::InstantPopup);
        put->setMenu(putHereMenu(editor, plan, slot, put));
        grid->addWidget(put, slot, 2);
    }
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);

    const auto redraw = [&stage, &plan, texts] {
        const UserScaleBank& written = stage.currentBank();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            texts[i]->setText(rowText(written[i], plan.scales()[i]));
        }
    };
    QObject::connect(&plan, &BankPlan::changed, sheet, redraw);
    QObject::connect(&stage.bankStore(), &BankStore::changed, sheet, redraw);
    redraw();

    auto* progress =
        panel::label(QString(), fonts::style(fonts::TextStyle::Caption), theme::gold(0.9), sheet);
    progress->setObjectName(QStringLiteral("bankProgress"));
    progress->setAlignment(Qt::AlignHCenter);
    progress->setTextFormat(Qt::PlainText);
    column->addWidget(progress);
    auto* message =
        panel::label(QString(), fonts::style(fonts::TextStyle::Caption), theme::secondaryText(), sheet);
    message->setObjectName(QStringLiteral("bankMessage"));
    message->setAlignment(Qt::AlignHCenter);
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    column->addWidget(message);
    const auto showStatus = [&editor, &writer, progress, message] {
        progress->setText(panel::fromStd(writer.progress()));
        if (!writer.isWriting()) {
            message->setText(panel::fromStd(editor.midi().status()));
        }
    };

    auto* buttons = new QHBoxLayout;
    auto* open = panel::button(Texts::tr("Open Bank\u2026"), sheet);
    open->setObjectName(QStringLiteral("openBank"));
    auto* save = panel::button(Texts::tr("Save Bank\u2026"), sheet);
    save->setObjectName(QStringLiteral("saveBank"));
    auto* write = panel::prominentButton(Texts::tr("Write All 16"), theme::gold(0.9), sheet);
    write->setObjectName(QStringLiteral("writeAll16"));
    write->setToolTip(Texts::tr("Write every filled slot into the instrument, one message at a time"));
    auto* cancel = panel::button(Texts::tr("Cancel"), sheet);
    cancel->setObjectName(QStringLiteral("cancelBankWrite"));
    auto* done = panel::button(Texts::tr("Done"), sheet);
    done->setObjectName(QStringLiteral("userScalesDone"));
    for (QPushButton* button : {open, save, write, cancel, done}) {
        panel::withoutDefaultAction(button);
    }
    buttons->addWidget(open);
    buttons->addWidget(save);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(write);
    buttons->addWidget(done);
    column->addLayout(buttons);

    const auto followWriter = [&writer, write, cancel, open, showStatus] {
        write->setEnabled(!writer.isWriting());
        open->setEnabled(!writer.isWriting());
        cancel->setVisible(writer.isWriting());
        showStatus();
    };
    QObject::connect(&writer, &BankWriter::changed, sheet, followWriter);
    followWriter();
    message->clear();

    QObject::connect(write, &QPushButton::clicked, sheet, [&editor, &writer, &plan, message] {
        if (!writer.start(plan.scales(), editor.selectedInstrument(), editor.channel())) {
            message->setText(panel::fromStd(editor.midi().status()));
        }
    });
    QObject::connect(cancel, &QPushButton::clicked, sheet, [&writer] { writer.cancel(); });
    QObject::connect(save, &QPushButton::clicked, sheet, [&editor, &plan, sheet, message] {
        const QString file = QFileDialog::getSaveFileName(
            sheet->window(), Texts::tr("Save Bank"), QStringLiteral("bank.json"), Texts::tr("Bank (*.json)"),
            nullptr, QFileDialog::DontUseNativeDialog);
        if (file.isEmpty()) {
            return;
        }
        const std::string name = QFileInfo(file).completeBaseName().toStdString();
        if (auto failure = plan.save(pathOf(file), name, editor.selectedInstrument(), editor.channel())) {
            message->setText(Texts::tr("Save failed: %1").arg(panel::fromStd(*failure)));
        } else {
            message->setText(
                Texts::tr("Saved the bank as %1").arg(panel::isolated(QFileInfo(file).fileName())));
        }
    });
    QObject::connect(open, &QPushButton::clicked, sheet, [&plan, sheet, message] {
        const QString file = QFileDialog::getOpenFileName(sheet->window(), Texts::tr("Open Bank"), QString(),
                                                          Texts::tr("Bank (*.json)"), nullptr,
                                                          QFileDialog::DontUseNativeDialog);
        if (file.isEmpty()) {
            return;
        }
        if (auto failure = plan.open(pathOf(file))) {
            message->setText(Texts::tr("Open failed, nothing changed: %1").arg(panel::fromStd(*failure)));
        } else {
            message->setText(Texts::tr("Opened %1: write it with \u201CWrite All 16\u201D")
                                 .arg(panel::isolated(QFileInfo(file).fileName())));
        }
    });
    sheet->setProperty("doneButton", QVariant::fromValue<QObject*>(done));
    if (!stage.bankStore().notice().empty()) {
        message->setText(panel::fromStd(stage.bankStore().notice()));
    }
    return sheet;
}

void openUserScalesSheet(ContentView& editor, QWidget* window) {
    QWidget* content = userScalesSheet(editor, window);
    auto* layer = new SheetLayer(content, window);
    const auto close = [layer] {
        layer->withdraw();
        layer->deleteLater();
    };
    QObject::connect(layer, &SheetLayer::cancelled, layer, close);
    if (auto* done = qobject_cast<QPushButton*>(content->property("doneButton").value<QObject*>())) {
        QObject::connect(done, &QPushButton::clicked, layer, close);
    }
    layer->present();
}

}  // namespace velqora
