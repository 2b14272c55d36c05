// The page state of the application object over the real main window: the plant tree published
// before any plant, rows of the tree clicked in the view and followed by workingAreaStat and the
// page code, the page slots, selections made by the program, the search, and the plant's loop
// signals reaching the tree. The window over a plant of three CPUs is rendered into
// <build>/gallery/main_plant_tree.png.
#include <QtTest>

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QJSValue>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStyleHints>

#include <functional>

#include "configuration.h"
#include "modeltext.h"
#include "plant.h"
#include "plantbuilder.h"
#include "plantcontent.h"
#include "programloop.h"
#include "qmltestcontext.h"
#include "quickitems.h"
#include "scriptedprompt.h"
#include "zdcpumodel.h"
#include "zdgenericpoint.h"
#include "zdparametersreference.h"
#include "zdplantmodel.h"
#include "zdpointmodel.h"
#include "zdqkapp.h"

using AppCall = std::function<void(ZDQkApp &)>;
Q_DECLARE_METATYPE(AppCall)

using testutil::findItem;

namespace {

// Preset 10: networked, two loops per LIB, up to 64 CPUs.
constexpr int kPreset = 10;
constexpr int kRowHeight = 64;

ZDQkApp *app()
{
    return ZDQkApp::instance();
}

QString state()
{
    return app()->rootWindow()->property("workingAreaStat").toString();
}

void setState(const char *value)
{
    app()->rootWindow()->setProperty("workingAreaStat", QString::fromLatin1(value));
}

QString pageText()
{
    return QStringLiteral("%1 %2").arg(state()).arg(app()->pageCode());
}

QQuickItem *tree()
{
    return findItem(app()->rootWindow()->contentItem(), QStringLiteral("plantTree"));
}

// The point of a visible row of the tree, on its description.
QPoint rowPoint(int row)
{
    QQuickItem *view = tree();
    return view->mapToScene(QPointF(view->width() - 60, row * kRowHeight + kRowHeight / 2)).toPoint();
}

// The view's current index (a script value on the QML side).
QModelIndex currentIndex()
{
    QVariant v = tree()->property("currentIndex");
    if (v.userType() == qMetaTypeId<QJSValue>())
        v = v.value<QJSValue>().toVariant();
    return v.value<QModelIndex>();
}

void clickRow(int row)
{
    QTest::mouseClick(app()->rootWindow(), Qt::LeftButton, Qt::NoModifier, rowPoint(row));
    QTest::qWait(20);
}

// The warnings that concern the tree and the window.
QString ownWarnings(const QString &all)
{
    QStringList kept;
    for (const QString &line : all.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (line.contains(QLatin1String("ZDPlantElementsView")) || line.contains(QLatin1String("main.qml")))
            kept << line;
    return kept.join(QLatin1Char('\n'));
}

} // namespace

class TstPageState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void treePublishedBeforeAnyPlant();
    void pageSlots_data();
    void pageSlots();
    void treeSignalsSetPages();
    void clickRowsInTheView();
    void programSelectionFollowedByView();
    void errorOverlayFollowsUpdates();
    void search_data();
    void search();
    void checkShowsFirstError_data();
    void checkShowsFirstError();
    void plantLoopSignalsReachTree();
    void filtersAnnounced_data();
    void filtersAnnounced();
    void filtersOffInAnOpenedPlant();
    void deviceListDrop_data();
    void deviceListDrop();
    void pointModelsFollowTheLoopPage();
    void cpuOrderKeptOnReopen();
    void expandArrowKeepsThePage();
    void loopCountsFollowEachEdit();
    void loopRowsMadeAheadOfTheFirstLoop();
    void formulaRefusalsSaidInTheInformationBar();
    void pageWordLeavesWithItsPage();

private:
    ZDPlantModel *model() const { return app()->plantModel(); }
    // A networked plant with CPUs 1 (one LIB), 2 (three LIBs) and 3 (two LIBs), shown.
    void openThreeCpuPlant();
};

void TstPageState::initTestCase()
{
    QVERIFY(app()->rootWindow());
    QVERIFY(model());
}

void TstPageState::treePublishedBeforeAnyPlant()
{
    QVERIFY(!app()->plant());
    QCOMPARE(app()->engine()->rootContext()->contextProperty(QStringLiteral("elementTreeViewModel")).value<QObject *>(),
             model());
    QCOMPARE(model()->rowCount(), 0);
    QCOMPARE(pageText(), QStringLiteral("JUST_OPEN 0"));
    // No tree in the start state.
    QVERIFY(!tree());
}

// Each slot from a known page: the state written and the page code kept.
void TstPageState::pageSlots_data()
{
    QTest::addColumn<AppCall>("call");
    QTest::addColumn<QString>("page");
    auto row = [](const char *name, AppCall call, const char *page) { QTest::newRow(name) << call << QString::fromLatin1(page); };
    row("plant", [](ZDQkApp &a) { a.onPlantInfoPageSelected(); }, "PLANT_ACTIVE_GEN_INFO 1");
    row("parameters", [](ZDQkApp &a) { a.onGeneralParametersPageSelected(); }, "PLANT_GEN_PARAMETER 2");
    row("passwords", [](ZDQkApp &a) { a.onPwdMngPageSelected(); }, "PLANT_PWD_MNG 3");
    row("areas", [](ZDQkApp &a) { a.onGeneralAreasPageSelected(); }, "PLANT_ACTIVE_AREAS_DATA_PAGE_SELECTED 4");
    row("groups", [](ZDQkApp &a) { a.onGeneralGroupsPageSelected(); }, "PLANT_ACTIVE_GROUPS_DATA_PAGE_SELECTED 5");
    row("repeaters", [](ZDQkApp &a) { a.onRepeatersPageSelected(); }, "PLANT_REPEATERS_DATA_PAGE_SELECTED 6");
    row("CPUs", [](ZDQkApp &a) { a.onGeneralCPUsPageSelected(); }, "PLANT_ACTIVE_CPU_GEN_PAGE 7");
    row("CPU", [](ZDQkApp &a) { a.onCpuPageSelected(0); }, "PLANT_ACTIVE_CPU_DATA_PAGE 8");
    row("negative CPU: unchanged", [](ZDQkApp &a) { a.onCpuPageSelected(-1); }, "PLANT_PWD_MNG 3");
    row("loop", [](ZDQkApp &a) { a.onLoopPageSelected(0, 0); }, "PLANT_ACTIVE_CPU_DATA_PAGE 9");
    row("loop -1: the CPU", [](ZDQkApp &a) { a.onLoopPageSelected(2, -1); }, "PLANT_ACTIVE_CPU_DATA_PAGE 8");
    row("loop of a negative CPU: unchanged", [](ZDQkApp &a) { a.onLoopPageSelected(-1, 0); }, "PLANT_PWD_MNG 3");
    row("annunciators", [](ZDQkApp &a) { a.onAnnunciatorPageSelected(3); }, "PLANT_ANNUNCIATOR_DATA_PAGE_SELECTED 10");
    row("annunciators of a negative CPU", [](ZDQkApp &a) { a.onAnnunciatorPageSelected(-1); }, "PLANT_PWD_MNG 3");
    row("null point: unchanged", [](ZDQkApp &a) { a.onPointPageSelected(nullptr); }, "PLANT_PWD_MNG 3");
    row("point: the loop page", [](ZDQkApp &a) {
        const ZDGenericPoint p(ZD_FAMILY_SENSOR, 1, 1, 1);
        a.onPointPageSelected(&p);
    }, "PLANT_ACTIVE_CPU_DATA_PAGE 9");
    row("point on the loop page: the state is not written again", [](ZDQkApp &a) {
        a.onLoopPageSelected(0, 0);
        a.rootWindow()->setProperty("workingAreaStat", QStringLiteral("MARK"));
        const ZDGenericPoint p(ZD_FAMILY_MODULE, 1, 1, 1);
        a.onPointPageSelected(&p);
    }, "MARK 9");
}

void TstPageState::pageSlots()
{
    QFETCH(AppCall, call);
    QFETCH(QString, page);
    app()->onPwdMngPageSelected();
    call(*app());
    QCOMPARE(pageText(), page);
    setState("JUST_OPEN");
}

// The tree's page signals reach the slots by the application's connections.
void TstPageState::treeSignalsSetPages()
{
    emit model()->generalGroupsPageSelected();
    QCOMPARE(pageText(), QStringLiteral("PLANT_ACTIVE_GROUPS_DATA_PAGE_SELECTED 5"));
    emit model()->loopPageSelected(1, 3);
    QCOMPARE(pageText(), QStringLiteral("PLANT_ACTIVE_CPU_DATA_PAGE 9"));
    emit model()->annunciatorPageSelected(0);
    QCOMPARE(pageText(), QStringLiteral("PLANT_ANNUNCIATOR_DATA_PAGE_SELECTED 10"));
    setState("JUST_OPEN");
}

void TstPageState::openThreeCpuPlant()
{
    QVERIFY(Configuration::instance()->setConfig(kPreset, true));
    app()->ensurePlant();
    Plant *plant = app()->plant();
    plant->newPlant();
    plant->setPlantType(1, false);
    const int libs[] = {1, 3, 2};
    for (int i = 0; i < 3; ++i) {
        plant->cpuSystem.cpu(i)->setEnabled(true);
        plant->cpuSystem.cpu(i)->setLibCount(unsigned(libs[i]));
    }
    plant->cpuSystem.cpu(1)->setDescription(QStringLiteral("Warehouse"));
    plant->setDescription(QStringLiteral("Site A"));
    app()->refreshModels();
    // What a new or opened plant shows.
    setState("PLANT_ACTIVE");
    QTRY_VERIFY(tree());
    QTest::qWait(50);
}

// Rows: 0 plant, 1 CPUs; once the CPUs are expanded 2 CPU 1, 3 CPU 2, 4 CPU 3.
void TstPageState::clickRowsInTheView()
{
    WarningCollector warnings;
    openThreeCpuPlant();
    QCOMPARE(model()->rowCount(model()->index(1, 0)), 3);
    QSignalSpy requests(app()->rootWindow(), SIGNAL(onPlantElementsClicked(QVariant)));

    clickRow(1);
    QCOMPARE(pageText(), QStringLiteral("PLANT_ACTIVE_CPU_GEN_PAGE 7"));
    QTest::mouseDClick(app()->rootWindow(), Qt::LeftButton, Qt::NoModifier, rowPoint(1));
    QTRY_COMPARE(tree()->property("__listView").value<QObject *>()->property("count").toInt(), 5);
    // The next press is not part of the double click.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);

    clickRow(3);
    QCOMPARE(pageText(), QStringLiteral("PLANT_ACTIVE_CPU_DATA_PAGE 8"));
    // Clicking the current row again asks once more; the tree ignores it.
    const int before = requests.count();
    QSignalSpy cpuPages(model(), &ZDPlantModel::cpuPageSelected);
    clickRow(3);
    QVERIFY(requests.count() > before);
    QCOMPARE(cpuPages.count(), 0);

    clickRow(0);
    QCOMPARE(pageText(), QStringLiteral("PLANT_ACTIVE_GEN_INFO 1"));
    QCOMPARE(testutil::signalText(cpuPages), QStringLiteral("cpuPageSelected(-1)"));

    // The page file of the state is loaded when the program has it.
    QQuickItem *page = findItem(app()->rootWindow()->contentItem(), QStringLiteral("page_PLANT_ACTIVE_GEN_INFO"));
    QVERIFY(page);
    QVERIFY(page->isVisible());
    const bool hasInfoPage = QFile::exists(QStringLiteral(":/qml/pages/PlantGeneralInfoPage.qml"));
    QCOMPARE(page->property("item").value<QObject *>() != nullptr, hasInfoPage);
    QVERIFY(!findItem(app()->rootWindow()->contentItem(), QStringLiteral("page_PLANT_ACTIVE_CPU_DATA_PAGE"))->isVisible());

    clickRow(3);
    QTest::qWait(100);
    const QImage shot = testutil::grabImage(app()->rootWindow()->contentItem());
    QVERIFY(!shot.isNull());
    const QDir out(QStringLiteral(TESSIVO_GALLERY_DIR));
    QVERIFY(out.mkpath(QStringLiteral(".")));
    QVERIFY(shot.save(out.filePath(QStringLiteral("main_plant_tree.png"))));
    QVERIFY2(ownWarnings(warnings.text()).isEmpty(), qPrintable(ownWarnings(warnings.text())));
}

// A CPU chosen on the CPU page: the tree selects it, the view makes its row current without a
// second page request.
void TstPageState::programSelectionFollowedByView()
{
    openThreeCpuPlant();
    clickRow(0);
    auto *cpus = qobject_cast<ZDCPUModel *>(
        app()->engine()->rootContext()->contextProperty(QStringLiteral("cpusModelData")).value<QObject *>());
    QVERIFY(cpus);
    QSignalSpy requests(app()->rootWindow(), SIGNAL(onPlantElementsClicked(QVariant)));
    QSignalSpy cpuPages(model(), &ZDPlantModel::cpuPageSelected);
    cpus->selectCPU(1); // the second row: CPU 3
    QCOMPARE(testutil::signalText(cpuPages), QStringLiteral("cpuPageSelected(3)"));
    QCOMPARE(pageText(), QStringLiteral("PLANT_ACTIVE_CPU_DATA_PAGE 8"));
    QTRY_COMPARE(testutil::valueText(QVariant::fromValue(currentIndex())), QStringLiteral("2,0"));
    QCOMPARE(static_cast<ZDCPUItem *>(model()->getItem(currentIndex()))->cpu.number(), 3);
    QCOMPARE(requests.count(), 0);
}

// The visible error flags of the tree's rows, as "flag:count" pairs.
QString overlayText()
{
    QMap<int, int> counts;
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (item->objectName() == QLatin1String("errorFlag") && item->isVisible())
            ++counts[item->parentItem()->property("errorFlag").toInt()];
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(tree());
    QStringList parts;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        parts << QStringLiteral("%1:%2").arg(it.key()).arg(it.value());
    return parts.join(QLatin1Char(' '));
}

// Rows: 0 plant, 1 parameters, 2 areas, 3 groups, 4 repeaters, 5 CPUs. A group's formula error
// shows on the groups row once the tree announces new flags.
void TstPageState::errorOverlayFollowsUpdates()
{
    openThreeCpuPlant();
    QTest::mouseDClick(app()->rootWindow(), Qt::LeftButton, Qt::NoModifier, rowPoint(0));
    QTRY_COMPARE(tree()->property("__listView").value<QObject *>()->property("count").toInt(), 6);
    QTest::qWait(50);
    QCOMPARE(overlayText(), QString());
    app()->plant()->groups.group(0)->setCBEStatus(530);
    QTest::qWait(20);
    QCOMPARE(overlayText(), QString());
    model()->updateGroupsItem();
    QTRY_COMPARE(overlayText(), QStringLiteral("2:1"));
    app()->plant()->groups.group(0)->setCBEStatus(0);
    model()->updateErrors();
    QTRY_COMPARE(overlayText(), QString());
}

void TstPageState::search_data()
{
    QTest::addColumn<QVector<int>>("args");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("selected");
    QTest::newRow("last area") << QVector<int>{0, 0, 0, -1} << true << "PLANT_ACTIVE_AREAS_DATA_PAGE_SELECTED 4";
    QTest::newRow("area after the last") << QVector<int>{0, 0, 0, 0} << false << "";
    QTest::newRow("area 0") << QVector<int>{0, 0, 0, -2} << false << "";
    QTest::newRow("group 1") << QVector<int>{1, 0, 0, 1} << true << "PLANT_ACTIVE_GROUPS_DATA_PAGE_SELECTED 5";
    QTest::newRow("detector: CPU only") << QVector<int>{2, 3, 0, 0} << true << "PLANT_ACTIVE_CPU_DATA_PAGE 8";
    QTest::newRow("detector: CPU without an entry") << QVector<int>{2, 65, 0, 0} << false << "";
    QTest::newRow("loop 4 of a CPU with two LIBs") << QVector<int>{2, 3, 4, 0} << true << "PLANT_ACTIVE_CPU_DATA_PAGE 9";
    QTest::newRow("loop 3 of a CPU with one LIB") << QVector<int>{3, 1, 3, 0} << false << "";
    QTest::newRow("module at an address") << QVector<int>{3, 1, 2, 7} << true << "PLANT_ACTIVE_CPU_DATA_PAGE 9";
    QTest::newRow("unknown target") << QVector<int>{4, 1, 1, 1} << false << "";
}

// Areas are given relative to the plant's count: -1 the last, 0 the one after it, -2 area 0.
void TstPageState::search()
{
    QFETCH(QVector<int>, args);
    QFETCH(bool, found);
    QFETCH(QString, selected);
    openThreeCpuPlant();
    clickRow(0);
    const int areas = app()->plant()->areas.count();
    int address = args[3];
    if (args[0] == 0)
        address = address == -2 ? 0 : areas + 1 + address;
    const int lastType = app()->getLastSearchTargetType();
    QSignalSpy sensors(app(), &ZDQkApp::selectSensor);
    QSignalSpy modules(app(), &ZDQkApp::selectModule);
    QCOMPARE(app()->doSearch(args[0], args[1], args[2], address), found);
    QCOMPARE(app()->getLastSearchTargetType(), found ? args[0] : lastType);
    QCOMPARE(sensors.count() + modules.count(), found && args[0] >= 2 ? 1 : 0);
    QCOMPARE(pageText(), found ? selected : QStringLiteral("PLANT_ACTIVE_GEN_INFO 1"));
}

// The check button: every formula checked, the first in error shown on its page (the groups come
// before the points, as in the tree) and a box with the number of errors, or that there are none.
void TstPageState::checkShowsFirstError_data()
{
    QTest::addColumn<QString>("groupFormula");  // of the last group, a reverse one
    QTest::addColumn<QString>("moduleFormula"); // of module 7 on loop 2 of CPU 3
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("shown");         // the page, and the selection the search announced ("%1" the last group)

    const QString none = QStringLiteral("Information|Check programming errors|No programming errors||Ok|default Ok");
    const auto found = [](int n) {
        return QStringLiteral("Warning|Check programming errors|Programming errors found: %1. The first one is shown."
                              "||Ok|default Ok")
            .arg(n);
    };
    QTest::newRow("no formula") << "" << "" << none << "PLANT_ACTIVE_GEN_INFO 1 -";
    QTest::newRow("formulas that compile") << "OR(Z1)" << "OR(Z2)" << none << "PLANT_ACTIVE_GEN_INFO 1 -";
    QTest::newRow("a group") << "Z1" << "OR(Z2)" << found(1) << "PLANT_ACTIVE_GROUPS_DATA_PAGE_SELECTED 5 group %1";
    QTest::newRow("a module") << "" << "Z1" << found(1) << "PLANT_ACTIVE_CPU_DATA_PAGE 9 module 3 2 7";
    QTest::newRow("both: the group first") << "Z1" << "Z1" << found(2)
                                           << "PLANT_ACTIVE_GROUPS_DATA_PAGE_SELECTED 5 group %1";
}

void TstPageState::checkShowsFirstError()
{
    QFETCH(QString, groupFormula);
    QFETCH(QString, moduleFormula);
    QFETCH(QString, box);
    QFETCH(QString, shown);
    openThreeCpuPlant();
    Plant *plant = app()->plant();
    const int last = plant->groups.count();
    plant->groups.group(last - 1)->setCBE(groupFormula);
    testutil::putPoint(*plant, 2, 1, ZD_FAMILY_MODULE, 7, testutil::moduleType(ZD_PROTOCOL_ADV, 128, testutil::kCon),
                       [&](ZDGenericPoint &m) { m.setCBE(moduleFormula); });
    plant->setModified(Plant::MOD_CBE);
    clickRow(0);

    QSignalSpy groups(app(), &ZDQkApp::selectGroupIndex);
    QSignalSpy modules(app(), &ZDQkApp::selectModule);
    testutil::ScriptedPrompt prompt({PromptRequest::Ok});
    QVERIFY(QMetaObject::invokeMethod(app(), "checkProgrammingErrors"));

    QCOMPARE(prompt.asked, QStringList{box});
    QString selection = QStringLiteral("-");
    if (!groups.isEmpty())
        selection = QStringLiteral("group %1").arg(groups.first().at(0).toInt());
    else if (!modules.isEmpty())
        selection = QStringLiteral("module %1 %2 %3")
                        .arg(modules.first().at(0).toInt())
                        .arg(modules.first().at(1).toInt())
                        .arg(modules.first().at(2).toInt());
    QCOMPARE(pageText() + QLatin1Char(' ') + selection, shown.contains(QLatin1String("%1")) ? shown.arg(last) : shown);
    QCOMPARE(groups.count() + modules.count(), selection == QLatin1String("-") ? 0 : 1);
    // Checked: nothing left to check until the next formula edit.
    QVERIFY(!plant->isCBESystemModified());
}

void TstPageState::plantLoopSignalsReachTree()
{
    openThreeCpuPlant();
    QSignalSpy changes(model(), &QAbstractItemModel::dataChanged);
    // Loop 4 of CPU 3, on its added LIB, is open.
    app()->plant()->setCPULoopOpenFlag(2, 3, false);
    QCOMPARE(changes.count(), 1);
    const QModelIndex loop = changes.first().at(0).value<QModelIndex>();
    QCOMPARE(static_cast<ZDLoopItem *>(model()->getItem(loop))->loopNumber, 4);
    QCOMPARE(model()->data(loop, ZDPlantModel::itemIconImagePath).toString(), QStringLiteral("loopZefaClose.png"));
    // A plant attached later takes the tree's connections; the first one no longer reaches it.
    Plant other;
    Plant *own = app()->plant();
    app()->attachPlant(&other);
    own->setCPULoopOpenFlag(2, 3, true);
    QCOMPARE(changes.count(), 1);
    app()->attachPlant(own);
    own->setCPULoopOpenFlag(2, 3, false);
    QCOMPARE(changes.count(), 2);
}

// The menu command asks the loop page's check box to follow; the check boxes themselves do not.
void TstPageState::filtersAnnounced_data()
{
    QTest::addColumn<bool>("emitSignal");
    QTest::newRow("menu command") << true;
    QTest::newRow("check box") << false;
}

void TstPageState::filtersAnnounced()
{
    QFETCH(bool, emitSignal);
    QSignalSpy voids(app(), &ZDQkApp::voidAddressesFilterFlipped);
    QSignalSpy errors(app(), &ZDQkApp::filterOnPointErrorFlipped);
    app()->flipFilterOnVoidAddresses(emitSignal);
    QCOMPARE(voids.count(), emitSignal ? 1 : 0);
    QCOMPARE(errors.count(), 0);
    app()->flipFilterOnPointError(emitSignal);
    QCOMPARE(errors.count(), emitSignal ? 1 : 0);
}

// An opened plant shows every point, as the loop page's switches say after it: no filter of the
// plant before stays in the point models.
void TstPageState::filtersOffInAnOpenedPlant()
{
    openThreeCpuPlant();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("site") + ZDParametersReference().getDefaultFileExtensione());
    QCOMPARE(app()->plant()->saveToFile(path), APP_ERR_NONE);
    app()->plant()->clearModified(~0u);
    app()->flipFilterOnVoidAddresses(false);
    app()->flipFilterOnPointError(false);
    QQmlContext *context = app()->engine()->rootContext();
    const auto filters = [context] {
        QStringList out;
        for (const char *name : {"theSensorModel", "theModuleModel", "theMixedModel"}) {
            auto *model = qobject_cast<ZDPointModel *>(context->contextProperty(QLatin1String(name)).value<QObject *>());
            out << (model ? QString::number(model->rowFilter()) : QStringLiteral("no model"));
        }
        return out.join(QLatin1Char(' '));
    };
    QVERIFY2(filters() != QLatin1String("0 0 0"), qPrintable(filters()));
    testutil::ScriptedPrompt prompt({PromptRequest::Ok});
    app()->openFile(path);
    QCOMPARE(app()->plantFileName(), path);
    QCOMPARE(filters(), QStringLiteral("0 0 0"));
}

// The tests run inside the application's event loop, once the window and the models exist.

// A device list (".MNT") may be dropped only on the loop page, onto an empty loop.
void TstPageState::deviceListDrop_data()
{
    QTest::addColumn<bool>("loopPage");
    QTest::addColumn<bool>("withPoint");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("valid");
    QTest::newRow("empty loop") << true << false << QStringLiteral("file:///plants/list.mnt") << true;
    QTest::newRow("loop with a detector") << true << true << QStringLiteral("file:///plants/list.MNT") << false;
    QTest::newRow("CPU page") << false << false << QStringLiteral("file:///plants/list.MNT") << false;
    QTest::newRow("other suffix on the loop page") << true << false << QStringLiteral("file:///plants/list.mnx") << false;
}

void TstPageState::deviceListDrop()
{
    QFETCH(bool, loopPage);
    QFETCH(bool, withPoint);
    QFETCH(QString, url);
    QFETCH(bool, valid);
    openThreeCpuPlant();
    if (withPoint)
        testutil::putPoint(*app()->plant(), 1, 0, ZD_FAMILY_SENSOR, 1, testutil::detectorType(ZD_PROTOCOL_ADV, 20));
    model()->selectLoopItem(2, loopPage ? 1 : 0);
    if (loopPage)
        app()->onLoopPageSelected(1, 0);
    else
        app()->onCpuPageSelected(1);
    QCOMPARE(app()->isDragValid(url), valid);
}

// The CPUs keep their order through save and reopen: the CPU page's boxes (the rows of the CPU
// table) and the tree's CPU nodes.
void TstPageState::cpuOrderKeptOnReopen()
{
    openThreeCpuPlant();
    Plant *plant = app()->plant();
    plant->cpuSystem.cpu(0)->setDescription(QStringLiteral("North"));
    plant->cpuSystem.cpu(2)->setDescription(QStringLiteral("South"));
    app()->refreshModels();
    const auto order = [this] {
        auto *cpus = qobject_cast<ZDCPUModel *>(
            app()->engine()->rootContext()->contextProperty(QStringLiteral("cpusModelData")).value<QObject *>());
        QStringList out;
        if (!cpus)
            return QStringLiteral("no CPU table");
        for (int r = 0; r < cpus->rowCount(); ++r) {
            const QModelIndex i = cpus->index(r, 0);
            out << cpus->data(i, ZDCPUModel::itemIndex).toString() + QLatin1Char(' ')
                    + cpus->data(i, ZDCPUModel::itemDescription).toString();
        }
        out << QStringLiteral("|");
        const int description = model()->roleNames().key("itemDescription");
        const QModelIndex panel = model()->index(1, 0);
        for (int r = 0; r < model()->rowCount(panel); ++r)
            out << model()->data(model()->index(r, 0, panel), description).toString();
        return out.join(QLatin1String(", "));
    };
    const QString before = order();
    QVERIFY2(before.contains(QLatin1String("North")) && before.contains(QLatin1String("South")), qPrintable(before));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("site") + ZDParametersReference().getDefaultFileExtensione());
    QCOMPARE(plant->saveToFile(path), APP_ERR_NONE);
    plant->clearModified(~0u);
    testutil::ScriptedPrompt prompt({PromptRequest::Ok});
    app()->openFile(path);
    QCOMPARE(prompt.asked, QStringList());
    QCOMPARE(app()->plantFileName(), path);
    QCOMPARE(order(), before);
}

// The loop page loads its loop into the three point models; a point page selects the point's loop,
// and a loop-type change reloads only while the loop page is shown.
void TstPageState::pointModelsFollowTheLoopPage()
{
    openThreeCpuPlant();
    testutil::putPoint(*app()->plant(), 1, 1, ZD_FAMILY_SENSOR, 3, testutil::detectorType(ZD_PROTOCOL_ADV, 20));
    QQmlContext *context = app()->engine()->rootContext();
    QList<ZDPointModel *> models;
    for (const char *name : {"theSensorModel", "theModuleModel", "theMixedModel"}) {
        auto *model = qobject_cast<ZDPointModel *>(context->contextProperty(QLatin1String(name)).value<QObject *>());
        QVERIFY2(model, name);
        models << model;
    }
    const auto shown = [&] {
        QStringList loops;
        for (const ZDPointModel *m : models)
            loops << QStringLiteral("%1.%2").arg(m->activeLoop().cpuIndex).arg(m->activeLoop().loopIndex);
        return loops.join(QLatin1Char(' '));
    };

    app()->onLoopPageSelected(2, 0);
    QCOMPARE(shown(), QStringLiteral("3.1 3.1 3.1"));
    QCOMPARE(pageText(), QStringLiteral("PLANT_ACTIVE_CPU_DATA_PAGE 9"));

    const ZDGenericPoint *point = app()->plant()->getPoint(1, 1, 2, ZD_FAMILY_SENSOR);
    QVERIFY(point && point->isValid());
    QSignalSpy selected(models.first(), &ZDPointModel::pointSelected);
    app()->onPointPageSelected(point);
    QCOMPARE(shown(), QStringLiteral("2.2 2.2 2.2"));
    QCOMPARE(selected.count(), 1);

    app()->onCpuPageSelected(0);
    QSignalSpy reloads(models.first(), &ZDPointModel::activeLoopChanged);
    emit app()->plant()->loopTypeChanged(0, 0, 1);
    QCOMPARE(reloads.count(), 0);
    app()->onLoopPageSelected(0, 0);
    reloads.clear();
    emit app()->plant()->loopTypeChanged(0, 0, 1);
    QCOMPARE(reloads.count(), 1);
}

// The arrow of a row: the branch mark of the view at that row.
QPoint arrowPoint(int row)
{
    QQuickItem *view = tree();
    for (QQuickItem *mark : testutil::findItems(view, QStringLiteral("branchMark"))) {
        if (!mark->isVisible())
            continue;
        const QPointF centre = mark->mapToScene(QPointF(mark->width() / 2, mark->height() / 2));
        const QPointF inView = view->mapFromScene(centre);
        if (int(inView.y()) / kRowHeight == row)
            return centre.toPoint();
    }
    return {};
}

// A click on the arrow of a node above the page shown opens it: the page, the highlighted row and
// the view's current row stay on the node shown.
void TstPageState::expandArrowKeepsThePage()
{
    openThreeCpuPlant();
    QTest::mouseDClick(app()->rootWindow(), Qt::LeftButton, Qt::NoModifier, rowPoint(1));
    QTRY_COMPARE(tree()->property("__listView").value<QObject *>()->property("count").toInt(), 5);
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    clickRow(4);
    const auto shown = [] {
        QObject *list = tree()->property("__listView").value<QObject *>();
        const int current = list->property("currentIndex").toInt();
        QStringList selected;
        for (int row = 0; row < list->property("count").toInt(); ++row) {
            const bool isSelected = QQmlExpression(qmlContext(tree()), tree(),
                                                   QStringLiteral("selection.isSelected(__model.mapRowToModelIndex(%1))").arg(row))
                                        .evaluate()
                                        .toBool();
            if (isSelected)
                selected << QString::number(row);
        }
        return QStringLiteral("%1 | current row %2 | selected %3").arg(pageText()).arg(current).arg(selected.join(','));
    };
    QCOMPARE(shown(), QStringLiteral("PLANT_ACTIVE_CPU_DATA_PAGE 8 | current row 4 | selected 4"));
    const QPoint arrow = arrowPoint(2);
    QVERIFY(!arrow.isNull());
    QSignalSpy requests(app()->rootWindow(), SIGNAL(onPlantElementsClicked(QVariant)));
    QTest::mouseClick(app()->rootWindow(), Qt::LeftButton, Qt::NoModifier, arrow);
    // CPU 1 opened with its annunciators and two loops: CPU 3 is now row 7.
    QTRY_COMPARE(tree()->property("__listView").value<QObject *>()->property("count").toInt(), 8);
    QTRY_COMPARE(shown(), QStringLiteral("PLANT_ACTIVE_CPU_DATA_PAGE 8 | current row 7 | selected 7"));
    QTest::qWait(50);
    QCOMPARE(requests.count(), 0);
    QCOMPARE(model()->currentItem(), model()->findCPUItem(*app()->plant()->cpuSystem.cpu(2)));
}

// The loop node counts the loop's detectors and modules after each edit on the loop page.
void TstPageState::loopCountsFollowEachEdit()
{
    openThreeCpuPlant();
    Plant *plant = app()->plant();
    for (int address : {1, 2, 3})
        testutil::putPoint(*plant, 0, 0, ZD_FAMILY_SENSOR, address, testutil::detectorType(ZD_PROTOCOL_ADV, 20));
    app()->refreshModels();
    QTRY_VERIFY(tree());
    model()->selectLoopItem(1, 1);
    app()->onLoopPageSelected(0, 0);
    const auto loopText = [] {
        QStringList texts;
        for (QQuickItem *t : testutil::findItems(tree(), QStringLiteral("nodeText")))
            if (t->isVisible() && t->property("text").toString().contains(QLatin1String("Detectors")))
                texts << t->property("text").toString().replace(QLatin1Char('\n'), QLatin1String(", "));
        return texts.join(QLatin1String(" / "));
    };
    QTRY_COMPARE(loopText(), QStringLiteral("Detectors: 3, Modules: 0"));

    QQuickItem *page = findItem(app()->rootWindow()->contentItem(), QStringLiteral("page_PLANT_ACTIVE_CPU_DATA_PAGE"));
    QVERIFY(page);
    // The detectors' tab of the loop page (an earlier case may have left the modules' shown).
    QQuickItem *bar = nullptr;
    QTRY_VERIFY((bar = findItem(page, QStringLiteral("tabBar"))) && bar->isVisible());
    QQuickItem *tab = findItem(bar, QStringLiteral("tab0"));
    QVERIFY(tab);
    QTest::mouseClick(app()->rootWindow(), Qt::LeftButton, Qt::NoModifier,
                      tab->mapToScene(QPointF(tab->width() / 2, tab->height() / 2)).toPoint());
    QQuickItem *table = nullptr;
    const auto sensorTable = [&] {
        for (QQuickItem *t : testutil::findItems(page, QStringLiteral("sensorTable")))
            if (t->isVisible())
                table = findItem(t, QStringLiteral("pointTable"));
        return table != nullptr;
    };
    QTRY_VERIFY(sensorTable());
    testutil::ScriptedPrompt prompt({PromptRequest::Ok, PromptRequest::Ok, PromptRequest::Yes, PromptRequest::Yes});
    // The detectors at addresses 1 and 2 removed with the Delete key, one after the other.
    const std::pair<int, const char *> removals[] = {{0, "Detectors: 2, Modules: 0"}, {1, "Detectors: 1, Modules: 0"}};
    for (const auto &[row, after] : removals) {
        QQuickItem *first = nullptr;
        QTRY_VERIFY((first = findItem(table, QStringLiteral("indexCell%1").arg(row))) && first->isVisible());
        QTest::mouseClick(app()->rootWindow(), Qt::LeftButton, Qt::NoModifier,
                          first->mapToScene(QPointF(first->width() / 2, first->height() / 2)).toPoint());
        // The row selected and the table holding the keys before Delete.
        const auto *selection = table->property("selection").value<QObject *>();
        QVERIFY(selection);
        QTRY_VERIFY(selection->property("hasSelection").toBool() && table->hasActiveFocus());
        QTest::keyClick(app()->rootWindow(), Qt::Key_Delete);
        QTRY_COMPARE(loopText(), QString::fromLatin1(after));
    }
}

namespace {

// The rows of a point table of the loop page: those shown and those its view keeps for reuse.
struct TableRows
{
    int shown = 0;
    int kept = 0;
};

TableRows tableRows(const char *table)
{
    TableRows rows;
    QQuickItem *t = findItem(app()->rootWindow()->contentItem(), QLatin1String(table));
    QQuickItem *view = t ? findItem(t, QStringLiteral("pointTable")) : nullptr;
    auto *list = view ? view->property("__listView").value<QQuickItem *>() : nullptr;
    if (!list)
        return rows;
    rows.kept = list->property("rowItemStack").value<QJSValue>().property(QStringLiteral("length")).toInt();
    for (QQuickItem *row : list->property("contentItem").value<QQuickItem *>()->childItems())
        rows.shown += row->property("rowItem").value<QQuickItem *>() != nullptr;
    return rows;
}

} // namespace

// A freshly opened plant's loop page makes the rows of both point tables out of sight before any
// loop is chosen, a few at a time: the window answers a click meanwhile, the plant stays
// unmodified, the point models hold no loop afterwards, and the first loop shown takes the rows
// made ahead instead of making its own.
void TstPageState::loopRowsMadeAheadOfTheFirstLoop()
{
    setState("JUST_OPEN");
    // The point models hold no loop, as in a program just started.
    QQmlContext *context = app()->engine()->rootContext();
    for (const char *name : {"theSensorModel", "theModuleModel", "theMixedModel"})
        qobject_cast<ZDPointModel *>(context->contextProperty(QLatin1String(name)).value<QObject *>())->setLoop(ZDLoop());
    openThreeCpuPlant();
    QQuickItem *page = findItem(app()->rootWindow()->contentItem(), QStringLiteral("loopPage"));
    QVERIFY(page);
    QVERIFY(!page->isVisible());
    QCOMPARE(page->property("aheadStage").toInt(), 0);
    const auto models = [context] {
        QStringList loops;
        for (const char *name : {"theSensorModel", "theModuleModel", "theMixedModel"}) {
            const auto *m = qobject_cast<ZDPointModel *>(context->contextProperty(QLatin1String(name)).value<QObject *>());
            loops << (m ? QStringLiteral("%1.%2:%3").arg(m->activeLoop().cpuIndex).arg(m->activeLoop().loopIndex).arg(m->rowCount())
                        : QStringLiteral("none"));
        }
        return loops.join(QLatin1Char(' '));
    };
    QCOMPARE(models(), QStringLiteral("0.0:0 0.0:0 0.0:0"));
    const bool modified = app()->plant()->isPlantDataModified();
    QSignalSpy changes(app()->plant(), &Plant::plantDataChanged);

    // While the detector table makes its rows, a click on the tree changes the page at once.
    QTRY_COMPARE_WITH_TIMEOUT(page->property("aheadStage").toInt(), 1, 20000);
    clickRow(0);
    QCOMPARE(pageText(), QStringLiteral("PLANT_ACTIVE_GEN_INFO 1"));
    QVERIFY(page->property("aheadStage").toInt() < 3);

    QTRY_COMPARE_WITH_TIMEOUT(page->property("aheadStage").toInt(), 3, 60000);
    const TableRows sensors = tableRows("sensorTable");
    const TableRows modules = tableRows("moduleTable");
    // A loop's table height holds at least a few rows; none shown while the page is hidden.
    QCOMPARE(sensors.shown, 0);
    QCOMPARE(modules.shown, 0);
    QVERIFY2(sensors.kept >= 5, qPrintable(QString::number(sensors.kept)));
    QVERIFY2(modules.kept >= 5, qPrintable(QString::number(modules.kept)));
    QCOMPARE(models(), QStringLiteral("0.0:0 0.0:0 0.0:0"));
    QCOMPARE(app()->plant()->isPlantDataModified(), modified);
    QCOMPARE(changes.count(), 0);

    emit model()->loopPageSelected(0, 0);
    QCOMPARE(pageText(), QStringLiteral("PLANT_ACTIVE_CPU_DATA_PAGE 9"));
    QTRY_VERIFY(page->isVisible());
    QTRY_VERIFY(tableRows("sensorTable").shown > 0);
    const TableRows shown = tableRows("sensorTable");
    QCOMPARE(shown.shown + shown.kept, sensors.kept);
    QCOMPARE(models().left(4), QStringLiteral("1.1:"));
}

namespace {

QQuickItem *windowItem(const QString &name)
{
    return findItem(app()->rootWindow()->contentItem(), name);
}

// What the window's information bar says.
QString infoBarText()
{
    QQuickItem *bar = windowItem(QStringLiteral("infoBar"));
    QQuickItem *message = bar ? findItem(bar, QStringLiteral("message")) : nullptr;
    return message ? message->property("text").toString() : QStringLiteral("no information bar");
}

// A click in the middle of the shown item of the window of that name.
bool clickItem(const QString &name)
{
    QQuickItem *item = nullptr;
    for (QQuickItem *found : testutil::findItems(app()->rootWindow()->contentItem(), name))
        if (found->isVisible())
            item = found;
    if (!item)
        return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(app()->rootWindow(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QTest::qWait(20);
    return true;
}

void typeKeys(const QList<Qt::Key> &keys)
{
    for (Qt::Key key : keys)
        QTest::keyClick(app()->rootWindow(), key);
}

// The window as wide as the tables for the life of the object.
struct WideWindow {
    WideWindow() : size(app()->rootWindow()->size()) { app()->rootWindow()->resize(1600, 800); }
    ~WideWindow() { app()->rootWindow()->resize(size); }
    const QSize size;
};

// Detector 1 of loop 1 of CPU 1 on its loop page, its formula box opened from its formula cell.
QQuickItem *openFormulaOfDetector1()
{
    testutil::putPoint(*app()->plant(), 0, 0, ZD_FAMILY_SENSOR, 1, testutil::detectorType(ZD_PROTOCOL_ADV, 20));
    emit app()->plantModel()->loopPageSelected(0, 0);
    if (!QTest::qWaitFor([] { return clickItem(QStringLiteral("indexCell0")); }))
        return nullptr;
    if (!clickItem(QStringLiteral("cbeCell0")))
        return nullptr;
    QQuickItem *box = findItem(windowItem(QStringLiteral("loopPage")), QStringLiteral("cbeEditBox"));
    return box && QTest::qWaitFor([box] { return box->isVisible(); }) ? box : nullptr;
}

} // namespace

// On a loop page of the window, Return on an unfinished formula and a key the formula cannot take
// leave the formula as it is and the information bar says why; the next edit takes the word away.
void TstPageState::formulaRefusalsSaidInTheInformationBar()
{
    openThreeCpuPlant();
    const WideWindow wide;
    QQuickItem *box = openFormulaOfDetector1();
    QVERIFY(box);
    QCOMPARE(pageText(), QStringLiteral("PLANT_ACTIVE_CPU_DATA_PAGE 9"));
    typeKeys({Qt::Key_G});
    QCOMPARE(infoBarText(), QString());
    typeKeys({Qt::Key_Return});
    QVERIFY(box->isVisible());
    QCOMPARE(infoBarText(), QStringLiteral("The formula is not complete: it cannot be stored yet."));
    typeKeys({Qt::Key_ParenLeft});
    QCOMPARE(infoBarText(), QStringLiteral("( is not allowed at this point of the formula."));
    typeKeys({Qt::Key_4});
    QCOMPARE(infoBarText(), QString());
    typeKeys({Qt::Key_Return});
    QVERIFY(!box->isVisible());
    QCOMPARE(app()->plant()->getPoint(0, 0, 0, ZD_FAMILY_SENSOR)->cbeFormula, QStringLiteral("(G4)"));
}

// A word a page put in the information bar goes when another page is shown: the starting zone
// refused on the annunciator page, the unfinished formula of a loop page.
void TstPageState::pageWordLeavesWithItsPage()
{
    openThreeCpuPlant();
    const WideWindow wide;
    emit model()->annunciatorPageSelected(0);
    QCOMPARE(pageText(), QStringLiteral("PLANT_ANNUNCIATOR_DATA_PAGE_SELECTED 10"));
    QVERIFY(QTest::qWaitFor([] { return clickItem(QStringLiteral("enable_0")); }));
    QQuickItem *type = windowItem(QStringLiteral("viewerType_0"));
    QTRY_VERIFY(type && type->isVisible());
    type->forceActiveFocus();
    {
        // The mimic panel's box: the plant file keeps no viewer type.
        testutil::ScriptedPrompt prompt({PromptRequest::Ok});
        typeKeys({Qt::Key_Down});
        QCOMPARE(prompt.asked.size(), 1);
    }
    QVERIFY(QTest::qWaitFor([] { return clickItem(QStringLiteral("startingZone_0")); }));
    typeKeys({Qt::Key_Backspace, Qt::Key_9, Qt::Key_9, Qt::Key_9, Qt::Key_9, Qt::Key_Return});
    QCOMPARE(infoBarText(), QStringLiteral("Starting zone 9999 refused: the plant has zones 1 to 2000."));
    app()->onGeneralAreasPageSelected();
    QCOMPARE(infoBarText(), QString());
    emit model()->annunciatorPageSelected(0);
    QCOMPARE(infoBarText(), QString());

    QVERIFY(openFormulaOfDetector1());
    typeKeys({Qt::Key_G, Qt::Key_Return});
    QCOMPARE(infoBarText(), QStringLiteral("The formula is not complete: it cannot be stored yet."));
    app()->onRepeatersPageSelected();
    QCOMPARE(infoBarText(), QString());
}

int main(int argc, char **argv)
{
    char *appArgv[] = {argv[0], nullptr};
    int appArgc = 1;
    ZDQkApp application(appArgc, appArgv);
    TstPageState tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return testutil::execInProgramLoop(application, tc, argc, argv);
}

#include "tst_pagestate.moc"

