// A row selected on a table page (zones, boosters), its editor open, ends with its plant: the plant
// opened next (Ctrl+O) and the plant File > New makes (Ctrl+N) show the page with no row selected,
// none current and no editor open, through the real window, once per program. (A groups tab's table
// takes its model anew each time it is shown, and its selection with it.) The zone chosen with Copy
// ends with its plant too: Paste in the plant opened next copies nothing.
#include <QtTest>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "configuration.h"
#include "plant.h"
#include "programloop.h"
#include "programwindow.h"
#include "quickitems.h"
#include "scriptedfiledialogs.h"
#include "scriptedprompt.h"
#include "zdparametersreference.h"
#include "zdqkapp.h"

using testutil::app;
using testutil::clickOn;
using testutil::nextFrame;
using testutil::ScriptedFileDialogs;
using testutil::ScriptedPrompt;
using testutil::shownItem;
using testutil::window;

namespace {

constexpr int kPreset = ConfigurationCommon::VTJ2_02;

enum class Page { Zones, Boosters };
enum class Command { Open, New };

// The shown item of that name, waited for; within the shown item `scope` when one is named.
QQuickItem *waitShown(const QString &name, const QString &scope = QString())
{
    QQuickItem *found = nullptr;
    return QTest::qWaitFor([&] {
        QQuickItem *within = scope.isEmpty() ? nullptr : shownItem(scope);
        found = scope.isEmpty() || within ? shownItem(name, within) : nullptr;
        return found != nullptr;
    }) ? found : nullptr;
}

// The page shown from the plant's page, as a click on its node shows it; its table.
QQuickItem *showPage(Page page)
{
    app()->onPlantInfoPageSelected();
    nextFrame();
    switch (page) {
    case Page::Zones:
        app()->onGeneralAreasPageSelected();
        return waitShown(QStringLiteral("areaTable"));
    case Page::Boosters:
        app()->onRepeatersPageSelected();
        return waitShown(QStringLiteral("repeaterTable"));
    }
    return nullptr;
}

// What the table shows of its selection: the rows selected, the current row and whether the first
// row's editor (a zone's or booster's description field) is shown.
QString selectionShown(QQuickItem *table)
{
    auto *selection = table ? table->property("selection").value<QObject *>() : nullptr;
    if (!selection)
        return QStringLiteral("no table");
    return QStringLiteral("selected %1 current %2 editor %3")
        .arg(selection->property("count").toInt())
        .arg(table->property("currentRow").toInt())
        .arg(shownItem(QStringLiteral("descriptionField0"), table) ? QStringLiteral("shown") : QStringLiteral("none"));
}

} // namespace

Q_DECLARE_METATYPE(Page)
Q_DECLARE_METATYPE(Command)

class TstPlantSelection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void selectionEndsWithItsPlant_data();
    void selectionEndsWithItsPlant();
    void copiedRowEndsWithItsPlant();

private:
    // A new plant saved under a name of its own, zone 1 named `zone1`; empty when it is not written.
    QString plantFile(const QString &zone1 = QString());

    QTemporaryDir m_dir;
    int m_files = 0;
};

void TstPlantSelection::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(testutil::readyWindow(kPreset));
    app()->onSelectLanguage(QStringLiteral("zdq7_en.qm"));
}

QString TstPlantSelection::plantFile(const QString &zone1)
{
    const QString path = m_dir.filePath(QStringLiteral("site%1%2").arg(++m_files).arg(ZDParametersReference().getDefaultFileExtensione()));
    Plant source;
    source.newPlant();
    // Booster 1 enabled: a disabled booster shows no description to edit.
    if (!source.repeaters.setEnabled(0, true, false))
        return QString();
    source.areas.area(0)->description = zone1;
    return source.saveToFile(path) == APP_ERR_NONE ? path : QString();
}

void TstPlantSelection::selectionEndsWithItsPlant_data()
{
    QTest::addColumn<Page>("page");
    QTest::addColumn<Command>("command");
    QTest::newRow("zone 1, Open") << Page::Zones << Command::Open;
    QTest::newRow("zone 1, New") << Page::Zones << Command::New;
    QTest::newRow("booster 1, Open") << Page::Boosters << Command::Open;
    QTest::newRow("booster 1, New") << Page::Boosters << Command::New;
}

void TstPlantSelection::selectionEndsWithItsPlant()
{
    QFETCH(Page, page);
    QFETCH(Command, command);

    const QString first = plantFile();
    QVERIFY(!first.isEmpty());
    QVERIFY(testutil::openPlantFile(first));
    QQuickItem *table = showPage(page);
    QVERIFY2(table, "the page shows no table");
    // Row 1 selected as the user selects it: a click on its number.
    QQuickItem *number = waitShown(QStringLiteral("indexCell0"), table->objectName());
    QVERIFY2(number, "row 1 shows no number");
    clickOn(number);
    QTRY_COMPARE(selectionShown(table), QStringLiteral("selected 1 current 0 editor shown"));

    // The command from the window's keys; the plant holds no change, so nothing asks to save it.
    if (command == Command::Open) {
        const QString next = plantFile();
        QVERIFY(!next.isEmpty());
        ScriptedPrompt prompt;
        ScriptedFileDialogs dialogs({next});
        QVERIFY(testutil::activate(window()));
        QTest::keyClick(window(), Qt::Key_O, Qt::ControlModifier);
        QTRY_COMPARE(app()->plantFileName(), next);
        QCOMPARE(prompt.asked, QStringList());
    } else {
        // New asks for the panel model where the program offers several: the preset's (the second).
        ScriptedPrompt prompt({PromptChoice + 1});
        const QString before = app()->plantFileName();
        QVERIFY(testutil::activate(window()));
        QTest::keyClick(window(), Qt::Key_N, Qt::ControlModifier);
        QTRY_VERIFY(app()->plantFileName() != before);
        QCOMPARE(Configuration::instance()->configNumber(), int(kPreset));
    }
    nextFrame();

    table = showPage(page);
    QVERIFY2(table, "the page shows no table");
    nextFrame();
    QCOMPARE(selectionShown(table), QStringLiteral("selected 0 current -1 editor none"));
}

// Zone 1 copied (Ctrl+C), another plant opened, its zone 2 selected and Ctrl+V: zone 2 stays as
// the file holds it.
void TstPlantSelection::copiedRowEndsWithItsPlant()
{
    const QString first = plantFile(QStringLiteral("Lobby"));
    QVERIFY(!first.isEmpty());
    QVERIFY(testutil::openPlantFile(first));
    QQuickItem *table = showPage(Page::Zones);
    QVERIFY2(table, "the page shows no table");
    QQuickItem *number = waitShown(QStringLiteral("indexCell0"), table->objectName());
    QVERIFY2(number, "zone 1 shows no number");
    clickOn(number);
    QTRY_COMPARE(selectionShown(table), QStringLiteral("selected 1 current 0 editor shown"));
    QTest::keyClick(window(), Qt::Key_C, Qt::ControlModifier);

    const QString next = plantFile(QStringLiteral("Hall"));
    QVERIFY(!next.isEmpty());
    {
        ScriptedPrompt prompt;
        ScriptedFileDialogs dialogs({next});
        QVERIFY(testutil::activate(window()));
        QTest::keyClick(window(), Qt::Key_O, Qt::ControlModifier);
        QTRY_COMPARE(app()->plantFileName(), next);
    }
    table = showPage(Page::Zones);
    QVERIFY2(table, "the page shows no table");
    number = waitShown(QStringLiteral("indexCell1"), table->objectName());
    QVERIFY2(number, "zone 2 shows no number");
    clickOn(number);
    QTRY_COMPARE(table->property("currentRow").toInt(), 1);
    QTest::keyClick(window(), Qt::Key_V, Qt::ControlModifier);
    nextFrame();
    QCOMPARE(app()->plant()->areas.area(1)->description, QString());
    QVERIFY(!app()->plant()->isModified());
}

int main(int argc, char **argv)
{
    char *appArgv[] = {argv[0], nullptr};
    int appArgc = 1;
    ZDQkApp application(appArgc, appArgv);
    TstPlantSelection tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return testutil::execInProgramLoop(application, tc, argc, argv);
}

#include "tst_plantselection.moc"
