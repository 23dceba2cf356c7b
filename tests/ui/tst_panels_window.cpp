// The panels inside the real main window: its presenters show the sheet contents and the
// delete confirmation, and the flows end in the files on disk.
#include <QLineEdit>
#include <QScrollArea>
#include <QtTest>

#include "model/PresetJson.h"
#include "model/TuningFiles.h"
#include "tst_panels_harness.h"
#include "ui/panels/MemoryCell.h"
#include "ui/panels/SupportButton.h"
#include "ui/sheets/SheetCard.h"
#include "ui/sheets/SheetLayer.h"
#include "ui/window/MainWindowView.h"

using namespace velqora;
using namespace velqora::test;

class PanelsWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir dataDir;
    std::unique_ptr<MainWindowView> view;

    std::filesystem::path dataFolder() const { return dataDir.path().toStdString(); }

    QWidget* shownSheet() const {
        SheetLayer* sheet = view->shownSheet();
        return sheet ? sheet->card()->content() : nullptr;
    }

    // Scrolls `widget` into view, then clicks it.
    void clickInView(QWidget* widget) {
        QVERIFY(widget != nullptr);
        view->scrollArea()->ensureWidgetVisible(widget);
        click(widget);
    }

  private slots:
    void init() {
        std::filesystem::remove_all(dataFolder());
        std::filesystem::create_directories(dataFolder());
        EditorEnvironment environment;
        environment.dataFolder = dataFolder();
        environment.makeMidiService = &test::makeOfflineMidiService;
        environment.now = [] { return EditorEnvironment::Clock::now(); };
        view = std::make_unique<MainWindowView>(std::move(environment));
        view->resize(1090, 755);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }
    void cleanup() { view.reset(); }

    void savePresetSheetWritesTheLibrary() {
        clickInView(findByText(view.get(), QStringLiteral("Save Preset")));
        QTRY_VERIFY(shownSheet() != nullptr);
        auto* field = findByName<QLineEdit>(shownSheet(), QStringLiteral("presetNameField"));
        QVERIFY(field != nullptr);
        QTest::keyClicks(field, QStringLiteral("Rast on D"));
        click(findByText(shownSheet(), QStringLiteral("Save")));
        QTRY_VERIFY(shownSheet() == nullptr);
        QVERIFY(!view->editor().showSave());

        const auto stored = decodeLibrary(readFile(libraryFilePath(dataFolder())));
        QVERIFY(stored.has_value());
        QCOMPARE(stored->back().name, std::string("Rast on D"));
        QCOMPARE(view->editor().selectedPreset(), static_cast<int>(stored->size()) - 1);
    }

    void deleteConfirmationEmptiesTheSlotOnDisk() {
        clickInView(findByName<MemoryCell>(view.get(), QStringLiteral("memoryCell3")));
        clickInView(findByText(view.get(), QStringLiteral("Save to Slot")));
        clickInView(findByText(view.get(), QStringLiteral("Delete Slot")));
        QTRY_VERIFY(shownSheet() != nullptr);
        click(findByText(shownSheet(), QStringLiteral("Delete Saved Memory")));
        QTRY_VERIFY(shownSheet() == nullptr);
        QVERIFY(!view->editor().showDeleteMemory());

        const auto stored = decodeMemories(readFile(memoriesFilePath(dataFolder())));
        QVERIFY(stored.has_value());
        QCOMPARE(stored->size(), memorySlotCount);
        QVERIFY(!(*stored)[3].has_value());
        QCOMPARE(findByName<MemoryCell>(view.get(), QStringLiteral("memoryCell3"))->name(),
                 QStringLiteral("Empty"));
    }

    void supportButtonOpensTheSupportSheetAndCloseReturns() {
        auto* support = findByName<SupportButton>(view.get(), QStringLiteral("supportButton"));
        clickInView(support);
        QTRY_VERIFY(shownSheet() != nullptr);
        // Whatever payees the build names, Close is the way out.
        QVERIFY(findByText(shownSheet(), QStringLiteral("Close")) != nullptr);
        click(findByText(shownSheet(), QStringLiteral("Close")));
        QTRY_VERIFY(shownSheet() == nullptr);
        QVERIFY(!view->editor().showDonate());
        QVERIFY(support->isAnimating());
    }
};

QTEST_MAIN(PanelsWindowTest)
#include "tst_panels_window.moc"
