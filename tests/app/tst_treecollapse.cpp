// A branch of the plant tree closed by a click on its arrow, through the real window, once per
// program. Closing a node above the page shown makes that node current: it is highlighted and its
// own page is shown (its CPU's page for a CPU). Closing any other node leaves the current node, its
// highlight and its page as they were. The tree built anew for another plant type leaves the node
// of the page shown current and highlighted, its branch open; a node the type takes away gives its
// place to the nearest node above it, with its page. A plant opened or made shows no page and no
// node, also once nodes are opened and closed above the list's current row. No page is ever shown
// without its node highlighted. Plant types and CPUs changed write no QML warning. On a plant
// whose tree is longer than the window, whatever makes a node current (a search, a CPU's picture, a
// branch closed above it, the tree built anew for another plant type) scrolls the tree so that its
// row is in sight.
#include <QtTest>

#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <optional>

#include "configuration.h"
#include "cpudevice.h"
#include "largestplant.h"
#include "plant.h"
#include "programloop.h"
#include "programwindow.h"
#include "quickitems.h"
#include "scriptedfiledialogs.h"
#include "scriptedprompt.h"
#include "warningcollector.h"
#include "zdparametersreference.h"
#include "zdplantmodel.h"
#include "zdqkapp.h"

using testutil::app;
using testutil::childOfType;
using testutil::clickOn;
using testutil::findItem;
using testutil::nextFrame;
using testutil::plantTreeRow;
using testutil::plantTreeRowItem;
using testutil::plantTreeView;
using testutil::published;
using testutil::searchWindow;
using testutil::shownItem;
using testutil::typeInto;
using testutil::window;
using testutil::ScriptedFileDialogs;
using testutil::ScriptedPrompt;

namespace {

// The nodes of the tree the cases name: the plant's and the CPUs' top nodes, a page of each, and
// CPU 1 ("Main panel") and CPU 2 ("Panel west") with their first loops.
enum class Node { Plant, GenParameters, Cpus, Cpu1, Cpu1Annunciators, Cpu1Loop1, Cpu2, Cpu2Loop1 };

ZDPlantModel *tree()
{
    return qobject_cast<ZDPlantModel *>(published("elementTreeViewModel"));
}

const TreeItem *nodeItem(Node node)
{
    ZDPlantModel *model = tree();
    const Plant *plant = app()->plant();
    if (!model || !plant)
        return nullptr;
    const CPUDevice *cpu1 = plant->cpuSystem.cpu(0);
    const CPUDevice *cpu2 = plant->cpuSystem.cpu(1);
    switch (node) {
    case Node::Plant: return model->plantItem();
    case Node::GenParameters: return childOfType(model->plantItem(), ZDModelItem::GEN_PARAMETERS);
    case Node::Cpus: return model->cpusItem();
    case Node::Cpu1: return cpu1 ? model->findCPUItem(*cpu1) : nullptr;
    case Node::Cpu1Annunciators:
        return cpu1 ? childOfType(model->findCPUItem(*cpu1), ZDModelItem::ANNUNCIATORS) : nullptr;
    case Node::Cpu1Loop1: return model->findLoopItem(1, 1);
    case Node::Cpu2: return cpu2 ? model->findCPUItem(*cpu2) : nullptr;
    case Node::Cpu2Loop1: return model->findLoopItem(2, 1);
    }
    return nullptr;
}

QModelIndex nodeIndex(Node node)
{
    const TreeItem *item = nodeItem(node);
    return item ? tree()->indexFromItem(item) : QModelIndex();
}

// The tree scrolled, as its scroll bar would, so that the node's row is in sight.
void scrollTo(const QModelIndex &index)
{
    QQmlExpression(qmlContext(plantTreeView()), plantTreeView(),
                   QStringLiteral("__listView.positionViewAtIndex(%1, ListView.Contain)").arg(plantTreeRow(index)))
        .evaluate();
    nextFrame();
}

// The node's branch opened in the view, with every node above it.
void expandTo(const QModelIndex &index)
{
    testutil::expandPlantTreeTo(index);
    nextFrame();
}

// The node whose row the view highlights (the row's selected look, which draws its highlight): ""
// for none, "several: ..." for more than one.
QString highlighted(const QMap<QString, QModelIndex> &names)
{
    auto *list = plantTreeView()->property("__listView").value<QQuickItem *>();
    const int rows = list ? list->property("count").toInt() : 0;
    QStringList found;
    for (int row = 0; row < rows; ++row) {
        QQuickItem *container = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, container), Q_ARG(int, row));
        QObject *rowItem = container ? container->property("rowItem").value<QObject *>() : nullptr;
        if (!rowItem || !rowItem->property("itemSelected").toBool())
            continue;
        QString name = QStringLiteral("row %1").arg(row);
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            if (plantTreeRowItem(it.value()) == container)
                name = it.key();
        found << name;
    }
    return found.size() > 1 ? QStringLiteral("several: ") + found.join(QLatin1String(", ")) : found.join(QString());
}

QString nodeName(Node node)
{
    switch (node) {
    case Node::Plant: return QStringLiteral("plant");
    case Node::GenParameters: return QStringLiteral("general parameters");
    case Node::Cpus: return QStringLiteral("CPUs");
    case Node::Cpu1: return QStringLiteral("CPU 1");
    case Node::Cpu1Annunciators: return QStringLiteral("annunciators of CPU 1");
    case Node::Cpu1Loop1: return QStringLiteral("loop 1 of CPU 1");
    case Node::Cpu2: return QStringLiteral("CPU 2");
    case Node::Cpu2Loop1: return QStringLiteral("loop 1 of CPU 2");
    }
    return QString();
}

QMap<QString, QModelIndex> namedNodes()
{
    QMap<QString, QModelIndex> names;
    for (Node node : {Node::Plant, Node::GenParameters, Node::Cpus, Node::Cpu1, Node::Cpu1Annunciators, Node::Cpu1Loop1,
                      Node::Cpu2, Node::Cpu2Loop1})
        names.insert(nodeName(node), nodeIndex(node));
    return names;
}

// The name of the node that index is; "none" for an invalid one.
QString nameOf(const QModelIndex &index)
{
    if (!index.isValid())
        return QStringLiteral("none");
    const QMap<QString, QModelIndex> names = namedNodes();
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        if (it.value() == index)
            return it.key();
    return QStringLiteral("a node of no name");
}

// What the window shows, in one line: the model's current node, the view's selected node and its
// highlighted row, the page state and, on the CPU data page, the CPU and loop (1-based) it
// shows with the CPU page's header and description or the loop page's table.
QString shownState()
{
    ZDPlantModel *model = tree();
    const ZDModelItem *current = model->currentItem();
    const QString currentName = current ? nameOf(model->indexFromItem(current)) : QStringLiteral("none");
    auto *selection = plantTreeView()->property("selection").value<QItemSelectionModel *>();
    const QString selected = selection ? nameOf(selection->currentIndex()) : QStringLiteral("no selection model");
    const QString state = window()->property("workingAreaStat").toString();
    QString page = state;
    if (state == QLatin1String("PLANT_ACTIVE_CPU_DATA_PAGE")) {
        QQuickItem *dataPage = shownItem(QStringLiteral("cpuDataPage"));
        const int cpu = dataPage ? dataPage->property("cpuIndex").toInt() + 1 : 0;
        const int loop = dataPage ? dataPage->property("loopIndex").toInt() + 1 : 0;
        page += QStringLiteral(" cpu=%1 loop=%2").arg(cpu).arg(loop);
        if (loop > 0) {
            page += shownItem(QStringLiteral("loopPage"), dataPage) ? QStringLiteral(" loop page") : QStringLiteral(" no loop page");
        } else {
            QQuickItem *header = shownItem(QStringLiteral("cpuHeader"), dataPage);
            QQuickItem *box = shownItem(QStringLiteral("cpuBox"), dataPage);
            QQuickItem *name = box ? shownItem(QStringLiteral("cpuDescription"), box) : nullptr;
            int loops = 0;
            while (shownItem(QStringLiteral("loopBox%1").arg(loops), dataPage))
                ++loops;
            page += QStringLiteral(" header \"%1\" name \"%2\" loops %3")
                        .arg(header ? header->property("text").toString() : QStringLiteral("none"),
                             name ? name->property("text").toString() : QStringLiteral("none"))
                        .arg(loops);
        }
    }
    return QStringLiteral("current %1, selected %2, highlighted %3, page %4")
        .arg(currentName, selected, highlighted(namedNodes()), page);
}

// The loops of CPU cpuIndex (0-based), as many as its node has loop nodes.
int loopsOf(int cpuIndex)
{
    const CPUDevice *cpu = app()->plant()->cpuSystem.cpu(cpuIndex);
    return cpu ? ZDPlantModel::loopCount(*cpu) : -1;
}

// The line shownState() gives with `node` current, selected and highlighted and its page shown.
QString expectedState(Node node)
{
    const QString name = nodeName(node);
    QString page;
    switch (node) {
    case Node::Plant: page = QStringLiteral("PLANT_ACTIVE_GEN_INFO"); break;
    case Node::GenParameters: page = QStringLiteral("PLANT_GEN_PARAMETER"); break;
    case Node::Cpus: page = QStringLiteral("PLANT_ACTIVE_CPU_GEN_PAGE"); break;
    case Node::Cpu1:
        page = QStringLiteral("PLANT_ACTIVE_CPU_DATA_PAGE cpu=1 loop=0 header \"%1: 1\" name \"Main panel\" loops %2")
                   .arg(qtTrId("Indice Centrale"))
                   .arg(loopsOf(0));
        break;
    case Node::Cpu1Annunciators: page = QStringLiteral("PLANT_ANNUNCIATOR_DATA_PAGE_SELECTED"); break;
    case Node::Cpu1Loop1: page = QStringLiteral("PLANT_ACTIVE_CPU_DATA_PAGE cpu=1 loop=1 loop page"); break;
    case Node::Cpu2:
        page = QStringLiteral("PLANT_ACTIVE_CPU_DATA_PAGE cpu=2 loop=0 header \"%1: 2\" name \"Panel west\" loops %2")
                   .arg(qtTrId("Indice Centrale"))
                   .arg(loopsOf(1));
        break;
    case Node::Cpu2Loop1: page = QStringLiteral("PLANT_ACTIVE_CPU_DATA_PAGE cpu=2 loop=1 loop page"); break;
    }
    return QStringLiteral("current %1, selected %1, highlighted %1, page %2").arg(name, page);
}

// The line shownState() gives with no page shown and no node current, as after a plant is opened.
QString noPageState()
{
    return QStringLiteral("current none, selected none, highlighted , page PLANT_ACTIVE");
}

// The window's pending layouts, the tree's deferred calls and its page requests done.
void settle()
{
    nextFrame();
    QTest::qWait(100);
    nextFrame();
}

// The node's row clicked as the user clicks it (its branch opened and scrolled into sight first).
void clickNode(Node node)
{
    expandTo(nodeIndex(node));
    scrollTo(nodeIndex(node));
    QQuickItem *row = plantTreeRowItem(nodeIndex(node));
    QVERIFY2(row, qPrintable(nodeName(node) + QStringLiteral(" is not shown")));
    QQuickItem *title = findItem(row, QStringLiteral("nodeTitle"));
    QVERIFY(title);
    clickOn(title->isVisible() ? title : row);
    settle();
}

// Whether the view shows the node's branch open.
bool isOpen(const QModelIndex &index)
{
    QVariant open;
    QMetaObject::invokeMethod(plantTreeView(), "isExpanded", Q_RETURN_ARG(QVariant, open),
                              Q_ARG(QVariant, QVariant::fromValue(index)));
    return open.toBool();
}

// The arrow of the node's row clicked (its row scrolled into sight first): whether the node is open
// afterwards; none when its row shows no arrow.
std::optional<bool> clickArrow(Node node)
{
    scrollTo(nodeIndex(node));
    QQuickItem *row = plantTreeRowItem(nodeIndex(node));
    QQuickItem *arrow = row ? findItem(row, QStringLiteral("branchMark")) : nullptr;
    if (!arrow || !arrow->isVisible())
        return std::nullopt;
    clickOn(arrow);
    settle();
    return isOpen(nodeIndex(node));
}

// A plant file of CPU 1 "Main panel" and CPU 2 "Panel west", each with a loop board; a stand-alone
// one holds CPU 1 alone.
QString writeSite(const QString &path, bool networked)
{
    Plant source;
    source.newPlant();
    source.setPlantType(networked ? ZDPlantType::NETWORKED : ZDPlantType::STAND_ALONE, false);
    CPUDevice *main = testutil::mainCpuWithLoop(source);
    if (!main)
        return QStringLiteral("CPU 1 has no loop");
    main->setDescription(QStringLiteral("Main panel"));
    if (networked) {
        CPUDevice *west = source.cpuSystem.cpu(1);
        if (!west)
            return QStringLiteral("no CPU 2");
        west->setEnabled(true);
        west->setLibCount(1);
        west->setDescription(QStringLiteral("Panel west"));
        if (!west->loop(0))
            return QStringLiteral("CPU 2 has no loop");
    }
    return source.saveToFile(path) == APP_ERR_NONE ? QString() : QStringLiteral("not saved");
}

// The CPUs of the long site, whose tree is longer than the window.
constexpr int kLongSiteCpus = 16;

// A plant file of kLongSiteCpus networked CPUs, each with a loop board; CPU 1 with every board it
// takes, for a long branch of loops of its own.
QString writeLongSite(const QString &path)
{
    Plant source;
    source.newPlant();
    source.setPlantType(ZDPlantType::NETWORKED, false);
    for (int c = 0; c < kLongSiteCpus; ++c) {
        CPUDevice *cpu = source.cpuSystem.cpu(c);
        if (!cpu)
            return QStringLiteral("no CPU %1").arg(c + 1);
        cpu->setEnabled(true);
        if (c == 0)
            cpu->setBoardType(largest_plant::kBoardOf4Libs);
        cpu->setLibCount(c == 0 ? CPUDevice::kMaxLibs : 1);
        cpu->setDescription(QStringLiteral("CPU %1").arg(c + 1));
        if (!cpu->loop(0))
            return QStringLiteral("CPU %1 has no loop").arg(c + 1);
    }
    return source.saveToFile(path) == APP_ERR_NONE ? QString() : QStringLiteral("not saved");
}

// The node of CPU `cpu` (1-based), or of its loop `loop` (1-based) when not 0.
QModelIndex cpuNode(int cpu, int loop = 0)
{
    const CPUDevice *device = app()->plant()->cpuSystem.cpu(cpu - 1);
    const TreeItem *item = !device ? nullptr : loop > 0 ? static_cast<const TreeItem *>(tree()->findLoopItem(cpu, loop))
                                                        : tree()->findCPUItem(*device);
    return item ? tree()->indexFromItem(item) : QModelIndex();
}

// The model's current node.
QModelIndex currentNode()
{
    const ZDModelItem *current = tree()->currentItem();
    return current ? tree()->indexFromItem(current) : QModelIndex();
}

QQuickItem *rowList()
{
    return plantTreeView()->property("__listView").value<QQuickItem *>();
}

// Where the node's row lies in the tree's visible area: empty when the whole row is in sight, else
// what is seen of it.
QString outOfSight(const QModelIndex &index)
{
    QQuickItem *list = rowList();
    const int row = plantTreeRow(index);
    if (row < 0)
        return QStringLiteral("its branch is closed");
    QQuickItem *rowItem = plantTreeRowItem(index);
    if (!rowItem)
        return QStringLiteral("row %1 is not made: out of sight").arg(row);
    const QRectF at = list->mapRectFromItem(rowItem, QRectF(0, 0, rowItem->width(), rowItem->height()));
    if (at.top() < 0 || at.bottom() > list->height())
        return QStringLiteral("row %1 lies at %2 to %3 of a visible height of %4")
            .arg(row)
            .arg(at.top())
            .arg(at.bottom())
            .arg(list->height());
    return QString();
}

} // namespace

// What builds the tree anew under the page shown, as the user does it: a plant type chosen on the
// plant's page (stand-alone or networked, "Extended Panel Network"), File Open (Ctrl+O, the file
// chosen), New (Ctrl+N, a panel model chosen). StandAloneSet is the plant's own change of type
// under any other page (the type box is on the plant's page alone).
enum class Rebuild { Networked, StandAlone, StandAloneSet, Open, New };

// What makes a node current on the long site: a detector searched (Ctrl+F, its CPU, loop and
// address, Search), the CPU's picture clicked on the CPUs' page, the arrow of the node clicked
// while its row stands partly above the tree's top (a node below it current), the plant set
// stand-alone (the tree built anew, the node of the page shown kept).
enum class Jump { Search, Picture, Collapse, StandAlone };

Q_DECLARE_METATYPE(Node)
Q_DECLARE_METATYPE(std::optional<Node>)
Q_DECLARE_METATYPE(Rebuild)
Q_DECLARE_METATYPE(Jump)

class TstTreeCollapse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void collapseAboveThePage_data();
    void collapseAboveThePage();
    void rebuiltUnderThePage_data();
    void rebuiltUnderThePage();
    void arrowsAfterRebuild_data();
    void arrowsAfterRebuild();
    void typesAndCpusWithoutQmlWarning();
    void currentNodeInSight_data();
    void currentNodeInSight();

private:
    // The site written and opened through the application, as init opens it.
    void openSite(bool networked);
    // The tree built anew under the page shown, as the user does it.
    void buildAnew(Rebuild how);

    QTemporaryDir m_dir;
    int m_opened = 0;
};

void TstTreeCollapse::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(window());
    QVERIFY(testutil::activate(window()));
}

// A networked plant of CPU 1 "Main panel" and CPU 2 "Panel west", each with a loop board, saved and
// opened.
void TstTreeCollapse::init()
{
    openSite(true);
    QVERIFY2(nodeItem(Node::Cpu2Loop1), "CPU 2 has no loop node");
    QVERIFY(loopsOf(0) > 0 && loopsOf(1) > 0);
}

void TstTreeCollapse::openSite(bool networked)
{
    const QString path =
        m_dir.filePath(QStringLiteral("site%1%2").arg(++m_opened).arg(ZDParametersReference().getDefaultFileExtensione()));
    // The networked preset, whose plant holds more than one CPU.
    QVERIFY(Configuration::instance()->setConfig(ConfigurationCommon::VTJ2_02, true));
    const QString written = writeSite(path, networked);
    QVERIFY2(written.isEmpty(), qPrintable(written));
    ScriptedPrompt prompt({PromptRequest::Discard});
    app()->openFile(path);
    QCOMPARE(app()->plantFileName(), path);
    QTRY_VERIFY(shownItem(QStringLiteral("plantTree")));
    QVERIFY(tree());
    QCOMPARE(app()->plant()->getPlantType(), networked ? int(ZDPlantType::NETWORKED) : int(ZDPlantType::STAND_ALONE));
    QVERIFY(loopsOf(0) > 0);
}

// Each row clicks the node `shown` (its branch opened first), then the arrow of `collapsed`: the
// node `current` is then current, selected and highlighted, and its page shown.
void TstTreeCollapse::collapseAboveThePage_data()
{
    QTest::addColumn<Node>("shown");
    QTest::addColumn<Node>("collapsed");
    QTest::addColumn<Node>("current");
    QTest::newRow("loop 1 of CPU 1, CPU 1 closed") << Node::Cpu1Loop1 << Node::Cpu1 << Node::Cpu1;
    QTest::newRow("annunciators of CPU 1, CPU 1 closed") << Node::Cpu1Annunciators << Node::Cpu1 << Node::Cpu1;
    QTest::newRow("loop 1 of CPU 1, CPUs closed") << Node::Cpu1Loop1 << Node::Cpus << Node::Cpus;
    QTest::newRow("CPU 1, CPUs closed") << Node::Cpu1 << Node::Cpus << Node::Cpus;
    QTest::newRow("general parameters, plant closed") << Node::GenParameters << Node::Plant << Node::Plant;
    // Not above the page: nothing changes, also where the rows below move up.
    QTest::newRow("CPU 1 itself closed") << Node::Cpu1 << Node::Cpu1 << Node::Cpu1;
    QTest::newRow("loop 1 of CPU 2, CPU 1 closed") << Node::Cpu2Loop1 << Node::Cpu1 << Node::Cpu2Loop1;
    QTest::newRow("CPU 2, CPU 1 closed") << Node::Cpu2 << Node::Cpu1 << Node::Cpu2;
    QTest::newRow("loop 1 of CPU 1, plant closed") << Node::Cpu1Loop1 << Node::Plant << Node::Cpu1Loop1;
}

void TstTreeCollapse::collapseAboveThePage()
{
    QFETCH(Node, shown);
    QFETCH(Node, collapsed);
    QFETCH(Node, current);

    // Every branch the case needs open, then the page's node clicked.
    expandTo(nodeIndex(Node::Cpu1Loop1));
    expandTo(nodeIndex(Node::Cpu2Loop1));
    expandTo(nodeIndex(Node::GenParameters));
    scrollTo(nodeIndex(shown));
    QQuickItem *row = plantTreeRowItem(nodeIndex(shown));
    QVERIFY2(row, "the node is not shown");
    QQuickItem *title = findItem(row, QStringLiteral("nodeTitle"));
    QVERIFY(title);
    clickOn(title->isVisible() ? title : row);
    settle();
    QCOMPARE(shownState(), expectedState(shown));

    const std::optional<bool> open = clickArrow(collapsed);
    QVERIFY2(open, "the node to close shows no arrow");
    QVERIFY2(!*open, "the arrow's node is still open");
    QCOMPARE(shownState(), expectedState(current));
}

// Each row opens the plant of its type (networked or stand-alone), clicks the node `shown` and
// builds the tree anew as the user does it: the node `current` is then current, selected and
// highlighted, its ancestors open, and its page shown; without one no page is shown and no node is
// current (an opened or new plant starts so).
void TstTreeCollapse::rebuiltUnderThePage_data()
{
    QTest::addColumn<bool>("networked");
    QTest::addColumn<Node>("shown");
    QTest::addColumn<Rebuild>("rebuild");
    QTest::addColumn<std::optional<Node>>("current");
    const std::optional<Node> noPage;
    QTest::newRow("networked chosen on the plant's page")
        << false << Node::Plant << Rebuild::Networked << std::make_optional(Node::Plant);
    QTest::newRow("stand-alone chosen on the plant's page")
        << true << Node::Plant << Rebuild::StandAlone << std::make_optional(Node::Plant);
    // A node the new type keeps stays current with its page; one it takes away (CPU 2 of a
    // stand-alone plant) gives its place to the nearest node above it, whose page is shown.
    QTest::newRow("stand-alone set on loop 1 of CPU 1")
        << true << Node::Cpu1Loop1 << Rebuild::StandAloneSet << std::make_optional(Node::Cpu1Loop1);
    QTest::newRow("stand-alone set on the annunciators of CPU 1")
        << true << Node::Cpu1Annunciators << Rebuild::StandAloneSet << std::make_optional(Node::Cpu1Annunciators);
    QTest::newRow("stand-alone set on loop 1 of CPU 2")
        << true << Node::Cpu2Loop1 << Rebuild::StandAloneSet << std::make_optional(Node::Cpus);
    QTest::newRow("stand-alone set on CPU 2")
        << true << Node::Cpu2 << Rebuild::StandAloneSet << std::make_optional(Node::Cpus);
    QTest::newRow("plant opened on loop 1 of CPU 2") << true << Node::Cpu2Loop1 << Rebuild::Open << noPage;
    QTest::newRow("plant opened on loop 1 of CPU 1") << true << Node::Cpu1Loop1 << Rebuild::Open << noPage;
    QTest::newRow("plant opened on the plant's page") << true << Node::Plant << Rebuild::Open << noPage;
    QTest::newRow("new plant on loop 1 of CPU 2") << true << Node::Cpu2Loop1 << Rebuild::New << noPage;
    QTest::newRow("new plant on the CPUs' page") << true << Node::Cpus << Rebuild::New << noPage;
}

void TstTreeCollapse::rebuiltUnderThePage()
{
    QFETCH(bool, networked);
    QFETCH(Node, shown);
    QFETCH(Rebuild, rebuild);
    QFETCH(std::optional<Node>, current);

    if (!networked)
        openSite(false);
    clickNode(shown);
    QCOMPARE(shownState(), expectedState(shown));

    buildAnew(rebuild);
    if (QTest::currentTestFailed())
        return;

    if (!current) {
        QCOMPARE(shownState(), noPageState());
        return;
    }
    QCOMPARE(shownState(), expectedState(*current));
    for (QModelIndex at = nodeIndex(*current).parent(); at.isValid(); at = at.parent())
        QVERIFY2(isOpen(at), qPrintable(nameOf(at) + QStringLiteral(" is closed")));
}

void TstTreeCollapse::buildAnew(Rebuild how)
{
    switch (how) {
    case Rebuild::Networked:
    case Rebuild::StandAlone: {
        const int type = how == Rebuild::Networked ? ZDPlantType::NETWORKED : ZDPlantType::STAND_ALONE;
        QQuickItem *page = shownItem(QStringLiteral("plantGeneralInfoPage"));
        QVERIFY(page);
        QQuickItem *box = shownItem(QStringLiteral("plantTypeBox"), page);
        QVERIFY2(box && box->isEnabled(), "the program offers no plant type");
        QQuickItem *cell = shownItem(QStringLiteral("plantType%1").arg(type), box);
        QVERIFY(cell);
        // Stand-alone asks to confirm, as it may drop CPUs.
        ScriptedPrompt prompt({PromptRequest::Ok});
        clickOn(cell);
        settle();
        QCOMPARE(app()->plant()->getPlantType(), type);
        QCOMPARE(prompt.asked.size(), how == Rebuild::StandAlone ? 1 : 0);
        break;
    }
    case Rebuild::StandAloneSet:
        QVERIFY(app()->plant()->setPlantType(ZDPlantType::STAND_ALONE, true));
        settle();
        QVERIFY2(!nodeItem(Node::Cpu2), "a stand-alone plant with CPU 2");
        break;
    case Rebuild::Open: {
        const QString path = m_dir.filePath(
            QStringLiteral("other%1%2").arg(++m_opened).arg(ZDParametersReference().getDefaultFileExtensione()));
        const QString written = writeSite(path, true);
        QVERIFY2(written.isEmpty(), qPrintable(written));
        // The plant holds no change: no question, the file chosen.
        ScriptedPrompt prompt;
        ScriptedFileDialogs dialogs({path});
        QTest::keyClick(window(), Qt::Key_O, Qt::ControlModifier);
        QTRY_COMPARE(app()->plantFileName(), path);
        settle();
        QCOMPARE(prompt.asked, QStringList());
        break;
    }
    case Rebuild::New: {
        // The plant holds no change: the one question is the panel model, the second chosen (that of
        // the plant shown).
        ScriptedPrompt prompt({PromptChoice + 1});
        const QString before = app()->plantFileName();
        QTest::keyClick(window(), Qt::Key_N, Qt::ControlModifier);
        QTRY_VERIFY(app()->plantFileName() != before);
        settle();
        QCOMPARE(prompt.asked.size(), 1);
        QCOMPARE(Configuration::instance()->configNumber(), int(ConfigurationCommon::VTJ2_02));
        break;
    }
    }
}

// Each row clicks the node `shown`, opens or makes a plant (which shows no page and no node), then
// clicks the arrows of `arrows` in turn, each opening or closing its node. The list keeps its
// current row on the row it had, and the rows that come or go above it move it: no such move reads
// as a click on the node it lands on, and no page is shown.
void TstTreeCollapse::arrowsAfterRebuild_data()
{
    QTest::addColumn<Node>("shown");
    QTest::addColumn<Rebuild>("rebuild");
    QTest::addColumn<QVector<Node>>("arrows");
    // The list's current row stays that of the CPUs' node: the plant's pages open above it and
    // close again.
    QTest::newRow("plant opened on the CPUs' page, the plant's node opened and closed")
        << Node::Cpus << Rebuild::Open << QVector<Node>{Node::Plant, Node::Plant};
    QTest::newRow("new plant on the CPUs' page, the plant's node opened and closed")
        << Node::Cpus << Rebuild::New << QVector<Node>{Node::Plant, Node::Plant};
}

void TstTreeCollapse::arrowsAfterRebuild()
{
    QFETCH(Node, shown);
    QFETCH(Rebuild, rebuild);
    QFETCH(QVector<Node>, arrows);

    clickNode(shown);
    QCOMPARE(shownState(), expectedState(shown));
    buildAnew(rebuild);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(shownState(), noPageState());
    for (const Node node : arrows) {
        const bool wasOpen = isOpen(nodeIndex(node));
        QCOMPARE(clickArrow(node), std::make_optional(!wasOpen));
        QCOMPARE(shownState(), noPageState());
    }
}

// Plant types chosen on the plant's page (stand-alone, networked, stand-alone again) and a CPU
// enabled and disabled on the CPUs' page between them, each building the tree anew under rows
// already shown: the window writes no QML warning.
void TstTreeCollapse::typesAndCpusWithoutQmlWarning()
{
    WarningCollector warnings;
    // The enable box of CPU 3 (the CPU table's second row) clicked on the CPUs' page.
    const auto flipThirdCpu = [] {
        clickNode(Node::Cpus);
        QQuickItem *row = shownItem(QStringLiteral("cpuRow1"));
        QQuickItem *check = row ? shownItem(QStringLiteral("cpuEnable"), row) : nullptr;
        QVERIFY2(check, "CPU 3 has no enable box");
        testutil::scrollIntoView(check);
        clickOn(shownItem(QStringLiteral("tick"), check));
        settle();
    };

    for (const Rebuild type : {Rebuild::StandAlone, Rebuild::Networked}) {
        clickNode(Node::Plant);
        buildAnew(type);
    }
    QVERIFY(!app()->plant()->cpuSystem.cpu(2)->isEnabled());
    flipThirdCpu();
    QVERIFY(app()->plant()->cpuSystem.cpu(2)->isEnabled());
    flipThirdCpu();
    QVERIFY(!app()->plant()->cpuSystem.cpu(2)->isEnabled());
    clickNode(Node::Plant);
    buildAnew(Rebuild::StandAlone);
    QCOMPARE(app()->plant()->getPlantType(), int(ZDPlantType::STAND_ALONE));
    QCOMPARE(warnings.qmlWarnings().join(QLatin1Char('\n')), QString());
}

// Each row opens the long site in a window too low for its tree, every CPU's branch open, shows the
// page of loop `shownLoop` of CPU `shownCpu` (CPU 0: the CPUs' page) with the tree scrolled to its
// top or, `atEnd`, to its end, then makes the node of CPU `cpu` (its loop `loop` when not 0)
// current as `jump` says: that node, out of sight until then, is current and its whole row in the
// tree's sight. A loop -1 is the CPU's last.
void TstTreeCollapse::currentNodeInSight_data()
{
    QTest::addColumn<Jump>("jump");
    QTest::addColumn<int>("shownCpu");
    QTest::addColumn<int>("shownLoop");
    QTest::addColumn<bool>("atEnd");
    QTest::addColumn<int>("cpu");
    QTest::addColumn<int>("loop");
    const int last = kLongSiteCpus;
    QTest::newRow("search: detector 1 of loop 1 of the last CPU") << Jump::Search << 1 << 1 << false << last << 1;
    QTest::newRow("search: detector 1 of loop 1 of CPU 1, the tree at its end")
        << Jump::Search << last << 1 << true << 1 << 1;
    QTest::newRow("picture of the last CPU") << Jump::Picture << 0 << 0 << false << last << 0;
    QTest::newRow("picture of CPU 2, the tree at its end") << Jump::Picture << 0 << 0 << true << 2 << 0;
    QTest::newRow("CPU 8 closed over its loop") << Jump::Collapse << 8 << 1 << false << 8 << 0;
    QTest::newRow("stand-alone set on the last loop of CPU 1") << Jump::StandAlone << 1 << -1 << false << 1 << -1;
}

void TstTreeCollapse::currentNodeInSight()
{
    QFETCH(Jump, jump);
    QFETCH(int, shownCpu);
    QFETCH(int, shownLoop);
    QFETCH(bool, atEnd);
    QFETCH(int, cpu);
    QFETCH(int, loop);

    const QSize size = window()->size();
    window()->resize(1280, 640);
    const auto back = qScopeGuard([size] { window()->resize(size); });
    const QString path =
        m_dir.filePath(QStringLiteral("long%1%2").arg(++m_opened).arg(ZDParametersReference().getDefaultFileExtensione()));
    const QString written = writeLongSite(path);
    QVERIFY2(written.isEmpty(), qPrintable(written));
    {
        ScriptedPrompt prompt({PromptRequest::Discard});
        app()->openFile(path);
    }
    QCOMPARE(app()->plantFileName(), path);
    settle();
    if (shownLoop < 0)
        shownLoop = loopsOf(shownCpu - 1);
    if (loop < 0)
        loop = loopsOf(cpu - 1);
    QVERIFY2(loopsOf(0) > 2, "CPU 1 has a short branch");

    // The page shown: its node clicked, every CPU's branch open, the tree scrolled as asked.
    const QModelIndex shown = shownCpu > 0 ? cpuNode(shownCpu, shownLoop) : nodeIndex(Node::Cpus);
    QVERIFY(shown.isValid());
    for (int c = 1; c <= kLongSiteCpus; ++c)
        expandTo(cpuNode(c, 1));
    expandTo(shown);
    scrollTo(shown);
    QQuickItem *row = plantTreeRowItem(shown);
    QVERIFY2(row, "the node shown is not in sight");
    clickOn(findItem(row, QStringLiteral("nodeTitle")));
    settle();
    QVERIFY2(currentNode() == shown, "the node clicked is not current");
    QQmlExpression(qmlContext(plantTreeView()), plantTreeView(),
                   atEnd ? QStringLiteral("__listView.positionViewAtEnd()") : QStringLiteral("__listView.positionViewAtBeginning()"))
        .evaluate();
    settle();

    QModelIndex target = cpuNode(cpu, loop);
    QVERIFY(target.isValid());
    QVERIFY2(!outOfSight(target).isEmpty(), "the node is in sight already");
    switch (jump) {
    case Jump::Search: {
        QTest::keyClick(window(), Qt::Key_F, Qt::ControlModifier);
        QQuickWindow *search = nullptr;
        QVERIFY2(QTest::qWaitFor([&] { return (search = searchWindow()) != nullptr; }), "Ctrl+F shows no search window");
        QVERIFY(testutil::activate(search));
        QQuickItem *detector = findItem(search->contentItem(), QStringLiteral("target2"));
        QVERIFY(detector);
        clickOn(detector, 8);
        QVERIFY(typeInto(search, QStringLiteral("cpuField"), QString::number(cpu)));
        QVERIFY(typeInto(search, QStringLiteral("loopField"), QString::number(loop)));
        QVERIFY(typeInto(search, QStringLiteral("numberField"), QStringLiteral("1")));
        clickOn(findItem(search->contentItem(), QStringLiteral("searchButton")));
        QTRY_VERIFY2(!searchWindow(), "the detector is not found");
        QVERIFY(testutil::activate(window()));
        break;
    }
    case Jump::Picture: {
        QQuickItem *page = shownItem(QStringLiteral("cpuGenInfo"));
        QVERIFY2(page, "the CPUs' page is not shown");
        // The main CPU has a box of its own; the others a row each, from CPU 2.
        QQuickItem *box = shownItem(cpu == 1 ? QStringLiteral("mainCpuBox") : QStringLiteral("cpuRow%1").arg(cpu - 2), page);
        QQuickItem *picture = box ? shownItem(QStringLiteral("cpuPicture"), box) : nullptr;
        QVERIFY2(picture, "the CPU shows no picture");
        testutil::scrollIntoView(picture);
        clickOn(picture);
        break;
    }
    case Jump::Collapse: {
        // The node's row a third above the tree's top, its arrow still in sight.
        scrollTo(target);
        QQuickItem *list = rowList();
        QQuickItem *targetRow = plantTreeRowItem(target);
        QVERIFY(targetRow);
        const qreal top = list->mapRectFromItem(targetRow, QRectF(0, 0, 1, 1)).top();
        list->setProperty("contentY", list->property("contentY").toReal() + top + targetRow->height() / 3);
        nextFrame();
        QVERIFY2(!outOfSight(target).isEmpty(), "the node's row is whole in sight");
        QQuickItem *arrow = findItem(plantTreeRowItem(target), QStringLiteral("branchMark"));
        QVERIFY2(arrow && arrow->isVisible(), "the node shows no arrow");
        clickOn(arrow);
        QVERIFY(!isOpen(target));
        break;
    }
    case Jump::StandAlone:
        QVERIFY(app()->plant()->setPlantType(ZDPlantType::STAND_ALONE, true));
        target = cpuNode(cpu, loop);
        break;
    }
    settle();

    QVERIFY(target.isValid());
    QVERIFY2(currentNode() == target, "the node is not current");
    const QString missed = outOfSight(target);
    QVERIFY2(missed.isEmpty(), qPrintable(missed));
}

int main(int argc, char **argv)
{
    char *appArgv[] = {argv[0], nullptr};
    int appArgc = 1;
    ZDQkApp application(appArgc, appArgv);
    TstTreeCollapse tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return testutil::execInProgramLoop(application, tc, argc, argv);
}

#include "tst_treecollapse.moc"
