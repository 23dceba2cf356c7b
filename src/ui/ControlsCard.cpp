/*
 * Builds the titled group box that stacks the source row, a thin divider, the memory block and the
 * status row. Each part works on the same editor and belongs to the box, which deletes them with
 * itself.
 */
#include <QGroupBox>
#include <QVBoxLayout>

#include "ui/PanelKit.h"
#include "ui/PanelParts.h"
#include "ui/Panels.h"

namespace velqora {

QWidget* controlsCard(ContentView& editor, QWidget* parent) {
    auto* box = new QGroupBox(QStringLiteral("STUDIO CONTROLS"), parent);
    box->setObjectName(QStringLiteral("controlsCard"));
    box->setAccessibleName(box->title());
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(10);
    column->addWidget(sourceRow(editor, box));
    column->addWidget(panel::divider(Qt::Horizontal, 0.35, box));
    column->addWidget(memoryBlock(editor, box));
    column->addWidget(statusRow(editor, box));
    return box;
}

}  // namespace velqora
