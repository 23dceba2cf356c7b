#include <QCoreApplication>
#include <QGroupBox>
#include <QVBoxLayout>

#include "ui/kit/PanelKit.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/Panels.h"

namespace velqora {

namespace {

// The texts of this part, in the language spoken.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velqora::ControlsCard)
};

}  // namespace

QWidget* controlsCard(ContentView& editor, QWidget* parent) {
    auto* box = new QGroupBox(Texts::tr("STUDIO CONTROLS"), parent);
    box->setObjectName(QStringLiteral("controlsCard"));
    box->setAccessibleName(box->title());
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(10);
    column->addWidget(sourceRow(editor, box));
    column->addWidget(mtsDetailsRow(editor, box));
    column->addWidget(panel::divider(Qt::Horizontal, 0.35, box));
    column->addWidget(memoryBlock(editor, box));
    column->addWidget(statusRow(editor, box));
    return box;
}

}  // namespace velqora
