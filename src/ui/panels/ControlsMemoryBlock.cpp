// The memory block of "STUDIO CONTROLS": the eight user memory cells and the buttons and
// messages that act on the selected one.
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/ContentView.h"
#include "editor/StageControls.h"
#include "ui/kit/ElidedLabel.h"
#include "ui/kit/Fonts.h"
#include "ui/kit/PanelKit.h"
#include "ui/kit/Theme.h"
#include "ui/panels/LearnMidiMenu.h"
#include "ui/panels/MemoryCell.h"
#include "ui/panels/PanelParts.h"

namespace velqora {

namespace {

// The texts of this part, in the language spoken.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::ControlsMemoryBlock)
};

using Field = ContentView::Field;

QWidget* headerLine(QWidget* parent) {
    auto* line = new QWidget(parent);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(panel::label(Texts::tr("USER MEMORY SLOTS"),
                                fonts::system(10, QFont::Bold, fonts::Design::Monospaced),
                                theme::secondaryText(), line));
    row->addStretch(1);
    row->addWidget(panel::label(Texts::tr("%n CUSTOM TUNINGS", nullptr, static_cast<int>(memorySlotCount)),
                                fonts::system(10, QFont::Medium, fonts::Design::Monospaced),
                                theme::secondaryText(), line));
    return line;
}

QWidget* slotGrid(ContentView& editor, QWidget* parent) {
    auto* grid = new QWidget(parent);
    auto* row = new QHBoxLayout(grid);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    std::vector<MemoryCell*> cells;
    for (int index = 0; index < static_cast<int>(memorySlotCount); ++index) {
        auto* cell = new MemoryCell(index, grid);
        cell->setObjectName(QStringLiteral("memoryCell%1").arg(index));
        // A click selects the slot and, when it is filled, loads (and live-sends) it.
        QObject::connect(cell, &MemoryCell::clicked, &editor, [&editor, index] { editor.loadMemory(index); });
        // The cell's menu binds a pedal, pad or key that recalls it on stage.
        cell->setContextMenuPolicy(Qt::CustomContextMenu);
        auto* menu = new QMenu(cell);
        addLearnMidiItems(menu, editor, memoryAction(index),
                          Texts::tr("Memory %1").arg(panel::formatTwoDigits(index + 1)));
        QObject::connect(cell, &QWidget::customContextMenuRequested, menu,
                         [cell, menu](const QPoint& at) { menu->popup(cell->mapToGlobal(at)); });
        row->addWidget(cell, 1);
        cells.push_back(cell);
    }
    panel::bind(editor, grid, {Field::MemorySlots, Field::SelectedMemory}, [&editor, cells] {
        for (MemoryCell* cell : cells) {
            const auto& slot = editor.memorySlots()[static_cast<std::size_t>(cell->index())];
            cell->setSlot(slot ? panel::fromStd(slot->name) : QString(), slot.has_value());
            cell->setSelected(cell->index() == editor.selectedMemory());
        }
    });
    return grid;
}

QWidget* modifiedWarning(ContentView& editor, QWidget* parent) {
    auto* warning = new QWidget(parent);
    warning->setObjectName(QStringLiteral("memoryModifiedWarning"));
    auto* row = new QHBoxLayout(warning);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(panel::symbol(QStringLiteral("circle.fill"), theme::systemOrange(), 8, warning));
    row->addWidget(panel::label(Texts::tr("Unsaved changes in selected memory"),
                                fonts::system(10, QFont::DemiBold), theme::systemOrange(), warning));
    panel::bind(editor, warning,
                {Field::Values, Field::Root, Field::LoadedMemorySnapshot, Field::LoadedMemoryRoot},
                [&editor, warning] { warning->setVisible(editor.memoryIsModified()); });
    return warning;
}

QWidget* actionRow(ContentView& editor, QWidget* parent) {
    auto* rowWidget = new QWidget(parent);
    auto* row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(9);

    auto* save = panel::prominentButton(Texts::tr("Save to Slot"), panel::actionTint(), rowWidget);
    QObject::connect(save, &QPushButton::clicked, &editor, [&editor] { editor.saveMemory(); });
    row->addWidget(save);

    auto* rename = panel::button(Texts::tr("Rename Slot"), rowWidget);
    QObject::connect(rename, &QPushButton::clicked, &editor, [&editor] { editor.requestRenameMemory(); });
    row->addWidget(rename);

    auto* remove = panel::button(Texts::tr("Delete Slot"), rowWidget, panel::destructiveText());
    QObject::connect(remove, &QPushButton::clicked, &editor, [&editor] { editor.requestDeleteMemory(); });
    panel::bind(editor, remove, {Field::MemorySlots, Field::SelectedMemory}, [&editor, remove] {
        const int selected = editor.selectedMemory();
        remove->setEnabled(selected >= 0 && selected < static_cast<int>(memorySlotCount) &&
                           editor.memorySlots()[static_cast<std::size_t>(selected)].has_value());
    });
    row->addWidget(remove);

    row->addWidget(modifiedWarning(editor, rowWidget));

    auto* message = new ElidedLabel(rowWidget);
    message->setObjectName(QStringLiteral("memoryMessage"));
    message->setFont(fonts::system(10));
    panel::setTextColor(message, theme::secondaryText());
    panel::bind(editor, message, {Field::MemoryMessage},
                [&editor, message] { message->setText(panel::fromStd(editor.memoryMessage())); });
    row->addWidget(message, 1);
    return rowWidget;
}

}  // namespace

QWidget* memoryBlock(ContentView& editor, QWidget* parent) {
    auto* block = new QWidget(parent);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(9);
    column->addWidget(headerLine(block));
    column->addWidget(slotGrid(editor, block));
    column->addWidget(actionRow(editor, block));
    return block;
}

}  // namespace velqora
