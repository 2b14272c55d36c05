// The application object's page state: the plant tree and its wiring, the page slots that write
// the window's workingAreaStat, the point filters and the search.
#include "zdqkapp.h"

#include <QDebug>
#include <QQmlProperty>
#include <QQuickWindow>

#include "plant.h"
#include "zdcpumodel.h"
#include "zdlib.h"
#include "zdannunciatorsmodel.h"
#include "zdplantmodel.h"
#include "zdpointmodel.h"

namespace {

// Page codes kept beside the window's state.
enum PageCode {
    PAGE_GEN_INFO = 1,
    PAGE_GEN_PARAMETER = 2,
    PAGE_PWD_MNG = 3,
    PAGE_AREAS = 4,
    PAGE_GROUPS = 5,
    PAGE_REPEATERS = 6,
    PAGE_CPU_GEN = 7,
    PAGE_CPU_DATA = 8,
    PAGE_LOOP = 9,
    PAGE_ANNUNCIATORS = 10,
};

// PAGE_CPU_DATA and PAGE_LOOP are both written to the window as this one state, so only the page
// code tells the two apart.
const char kCpuDataPage[] = "PLANT_ACTIVE_CPU_DATA_PAGE";

// doSearch receives these values as a plain int, so the numbers are part of its interface; a value
// outside 0 to 3 finds nothing.
enum SearchTarget { SEARCH_AREA = 0, SEARCH_GROUP = 1, SEARCH_SENSOR = 2, SEARCH_MODULE = 3 };

// The result of connect converts to false when the connection failed. A line is logged only then,
// so a start without failures leaves no wiring lines in the log.
void logWiring(bool ok, const char *signal)
{
    if (!ok)
        qCritical().noquote() << QStringLiteral("Connect SIGNAL ") + QLatin1String(signal) + QStringLiteral(" false");
}

} // namespace

// ---- the plant tree ----

void ZDQkApp::createPlantModel()
{
    qDebug(">>>");
    // The wiring is made once, together with the model. These connections do not use
    // Qt::UniqueConnection, so making them again would run each page slot twice for one selection.
    if (!m_plantModel) {
        m_plantModel = new ZDPlantModel(m_plant);
        // With the application as parent, the tree is deleted by Qt's ownership and needs no
        // delete of its own.
        m_plantModel->setParent(this);
        ZDPlantModel *tree = m_plantModel;
        logWiring(connect(tree, &ZDPlantModel::generalParametersPageSelected, this,
                          &ZDQkApp::onGeneralParametersPageSelected),
                  "generalParametersPageSelected()");
        logWiring(connect(tree, &ZDPlantModel::generalAreasPageSelected, this, &ZDQkApp::onGeneralAreasPageSelected),
                  "generalAreasPageSelected()");
        logWiring(connect(tree, &ZDPlantModel::generalGroupsPageSelected, this, &ZDQkApp::onGeneralGroupsPageSelected),
                  "generalGroupsPageSelected()");
        logWiring(connect(tree, &ZDPlantModel::generalCPUsPageSelected, this, &ZDQkApp::onGeneralCPUsPageSelected),
                  "generalCPUsPageSelected()");
        logWiring(connect(tree, &ZDPlantModel::cpuPageSelected, this, &ZDQkApp::onCpuPageSelected),
                  "cpuPageSelected(int)");
        logWiring(connect(tree, &ZDPlantModel::loopPageSelected, this, &ZDQkApp::onLoopPageSelected),
                  "loopPageSelected(int,int)");
        logWiring(connect(tree, &ZDPlantModel::plantInfoPageSelected, this, &ZDQkApp::onPlantInfoPageSelected),
                  "plantInfoPageSelected()");
        logWiring(connect(tree, &ZDPlantModel::pwdMngPageSelected, this, &ZDQkApp::onPwdMngPageSelected),
                  "pwdMngPageSelected()");
        logWiring(connect(tree, &ZDPlantModel::repeatersPageSelected, this, &ZDQkApp::onRepeatersPageSelected),
                  "repeatersPageSelected()");
        logWiring(connect(tree, &ZDPlantModel::pointPageSelected, this, &ZDQkApp::onPointPageSelected),
                  "pointPageSelected(const ZDGenericPoint*)");
        logWiring(connect(tree, &ZDPlantModel::annunciatorPageSelected, this, &ZDQkApp::onAnnunciatorPageSelected),
                  "annunciatorPageSelected(int)");
        // From here the direction is reversed: doSearch emits these four signals and the tree's
        // slots take them, with numbers that count from 1.
        logWiring(connect(this, &ZDQkApp::selectAreaIndex, tree, &ZDPlantModel::onSelectAreaIndex),
                  "selectAreaIndex(int)");
        logWiring(connect(this, &ZDQkApp::selectGroupIndex, tree, &ZDPlantModel::onSelectGroupIndex),
                  "selectGroupIndex(int)");
        logWiring(connect(this, &ZDQkApp::selectSensor, tree, &ZDPlantModel::onSelectSensor),
                  "selectSensor(int,int,int)");
        logWiring(connect(this, &ZDQkApp::selectModule, tree, &ZDPlantModel::onSelectModule),
                  "selectModule(int,int,int)");
        // Comes after the connections, so that a signal emitted during this call would already
        // reach its slot.
        tree->setPlant(m_plant);
    }
    // Stands outside the condition: publishing does nothing while there is no engine, so a tree
    // made earlier can still be published by a later call.
    setContextProperty(QStringLiteral("elementTreeViewModel"), m_plantModel);
    qDebug("<<<");
}

// An existing tree is rebuilt in place rather than replaced, which keeps its connections and the
// context property valid. Only the first call creates it.
void ZDQkApp::updatePlantModel()
{
    if (m_plantModel)
        m_plantModel->rebuildModel(m_plant);
    else
        createPlantModel();
}

// Makes the links that depend on the window and the CPU model. Either may still be missing and is
// then skipped; the call can be repeated later, because Qt::UniqueConnection refuses a second
// identical link.
void ZDQkApp::connectPlantModel()
{
    if (!m_plantModel)
        return;
    if (m_rootWindow) {
        // The signal is looked up by name at run time, as the QQuickWindow class does not declare
        // it. A misspelt signature therefore still compiles and shows only as "false" in the log.
        // A repeated call also logs "false", since the link already exists.
        const bool ok = connect(m_rootWindow, SIGNAL(onPlantElementsClicked(QVariant)), m_plantModel,
                                SLOT(onTreeViewItemClicked(QVariant)), Qt::UniqueConnection);
        qDebug().noquote() << QStringLiteral("Connect onPlantElementsClicked: retVal = ") + (ok ? "true" : "false");
    }
    if (m_cpuModel)
        checkConnection(connect(m_cpuModel, &ZDCPUModel::selectCPURqst, m_plantModel, &ZDPlantModel::onSelectCPURqst,
                                Qt::UniqueConnection),
                        "selectCPURqst");
}

// The tree follows the same signals by itself, after the application.
void ZDQkApp::connectPlantLoops()
{
    // The connections belong to the plant object they were made on, so a different Plant object
    // needs this call again.
    if (!m_plant)
        return;
    checkConnection(connect(m_plant, &Plant::loopTypeChanged, this, &ZDQkApp::onLoopTypeChanged, Qt::UniqueConnection),
                    "loopTypeChanged");
    checkConnection(connect(m_plant, &Plant::loopOpenFlagChanged, this, &ZDQkApp::onLoopOpenFlagChanged,
                            Qt::UniqueConnection),
                    "loopOpenFlagChanged");
}

// ---- page slots ----

void ZDQkApp::setPageState(const char *state, int code)
{
    // The property is written by name, so the window must declare exactly "workingAreaStat" for
    // the page to change.
    if (m_rootWindow)
        QQmlProperty::write(m_rootWindow, QStringLiteral("workingAreaStat"), QString::fromLatin1(state));
    // Kept even without a window, because onPointPageSelected and onLoopTypeChanged decide by this
    // code and not by the window's state.
    m_pageCode = code;
}

void ZDQkApp::onPlantInfoPageSelected()
{
    setPageState("PLANT_ACTIVE_GEN_INFO", PAGE_GEN_INFO);
}

void ZDQkApp::onGeneralParametersPageSelected()
{
    setPageState("PLANT_GEN_PARAMETER", PAGE_GEN_PARAMETER);
}

void ZDQkApp::onPwdMngPageSelected()
{
    setPageState("PLANT_PWD_MNG", PAGE_PWD_MNG);
}

void ZDQkApp::onGeneralAreasPageSelected()
{
    setPageState("PLANT_ACTIVE_AREAS_DATA_PAGE_SELECTED", PAGE_AREAS);
}

void ZDQkApp::onGeneralGroupsPageSelected()
{
    setPageState("PLANT_ACTIVE_GROUPS_DATA_PAGE_SELECTED", PAGE_GROUPS);
}

void ZDQkApp::onRepeatersPageSelected()
{
    setPageState("PLANT_REPEATERS_DATA_PAGE_SELECTED", PAGE_REPEATERS);
}

void ZDQkApp::onGeneralCPUsPageSelected()
{
    setPageState("PLANT_ACTIVE_CPU_GEN_PAGE", PAGE_CPU_GEN);
}

void ZDQkApp::onCpuPageSelected(int cpuIndex)
{
    // A negative index leaves the present page and its code as they are.
    if (cpuIndex >= 0)
        setPageState(kCpuDataPage, PAGE_CPU_DATA);
}

// The loop page is the CPU data page with the loop's points.
void ZDQkApp::onLoopPageSelected(int cpuIndex, int loopIndex)
{
    if (cpuIndex < 0)
        return;
    // Both indices count from 0. With (2, -1) the CPU data page is shown and the point models keep
    // their loop; with (2, 0) the loop page is shown and each point model loads the first loop of
    // the third CPU.
    setPageState(kCpuDataPage, loopIndex < 0 ? PAGE_CPU_DATA : PAGE_LOOP);
    if (loopIndex < 0)
        return;
    for (ZDPointModel *model : pointModels())
        loadLoop(model, cpuIndex, loopIndex);
}

// The point's loop is loaded where a model shows another one; the point is selected in its
// family's model, then in the mixed one.
void ZDQkApp::onPointPageSelected(const ZDGenericPoint *pt)
{
    if (!pt)
        return;
    // On the loop page already, going from point to point does not write the window's state again.
    if (m_pageCode != PAGE_LOOP)
        setPageState(kCpuDataPage, PAGE_LOOP);
    // The point and activeLoop count from 1 while loadLoop counts from 0: a point with cpu 2 and
    // loop 3 is loaded as (1, 2). A model that shows this loop already is not loaded again.
    for (ZDPointModel *model : pointModels()) {
        const ZDLoop &shown = model->activeLoop();
        if (shown.cpuIndex != pt->cpu || shown.loopIndex != pt->loop)
            loadLoop(model, pt->cpu - 1, pt->loop - 1);
    }
    // Selecting follows the loading above, so that the model already holds the point's loop. Every
    // family other than the sensors goes to the module model.
    ZDPointModel *own = pt->family == ZD_FAMILY_SENSOR ? m_sensorModel : m_moduleModel;
    if (own)
        own->selectPoint(pt);
    if (m_mixedModel)
        m_mixedModel->selectPoint(pt);
}

void ZDQkApp::onAnnunciatorPageSelected(int cpuIndex)
{
    if (cpuIndex < 0)
        return;
    // The models move to the CPU before the page state changes, so the page does not open on the
    // previous CPU's data. Either model may be null.
    for (ZDAnnunciatorsModel *model : {m_annunciatorsModel, m_viewersModel})
        if (model)
            model->setActiveCPU(cpuIndex);
    setPageState("PLANT_ANNUNCIATOR_DATA_PAGE_SELECTED", PAGE_ANNUNCIATORS);
}

// The loop already carries its new type: the loop page's point models read it again.
void ZDQkApp::onLoopTypeChanged(uint cpuIndex, uint loopIndex, int)
{
    // The reload happens only with the loop page open, a plant present and three point models in
    // the list; otherwise the signal is ignored.
    if (m_pageCode != PAGE_LOOP || pointModels().size() != 3 || !m_plant)
        return;
    for (ZDPointModel *model : pointModels())
        loadLoop(model, int(cpuIndex), int(loopIndex));
}

// Stays as the target of the connection made in connectPlantLoops.
void ZDQkApp::onLoopOpenFlagChanged(uint, uint, bool)
{
}

void ZDQkApp::flipFilterOnVoidAddresses(bool emitSignal)
{
    // Each model flips a filter of its own, so all of them are flipped in the same call to stay in
    // step. With emitSignal false they change without the application's signal.
    for (ZDPointModel *model : pointModels())
        model->flipFilterOnVoidAddresses();
    if (emitSignal)
        emit voidAddressesFilterFlipped();
}

void ZDQkApp::flipFilterOnPointError(bool emitSignal)
{
    for (ZDPointModel *model : pointModels())
        model->flipFilterOnPointError();
    // Goes out after the loop, so a listener finds every model already flipped.
    if (emitSignal)
        emit filterOnPointErrorFlipped();
}

// ---- search ----

bool ZDQkApp::doSearch(int targetType, int cpuAddress, int loopIndex, int address)
{
    // Addresses count from 1 here, unlike the indices of the page slots. The search itself only
    // checks that the target exists and emits a signal; the tree connected in createPlantModel
    // receives it.
    qInfo().noquote() << QStringLiteral("targetType = %1\tcpuAddress = %2\tloopIndex = %3\taddress = %4")
                             .arg(targetType)
                             .arg(cpuAddress)
                             .arg(loopIndex)
                             .arg(address);
    bool found = false;
    switch (targetType) {
    case SEARCH_AREA:
        // With four areas, 1 to 4 are found, while 0 and 5 are not.
        found = m_plant && address > 0 && address <= m_plant->areas.count();
        if (found)
            emit selectAreaIndex(address);
        break;
    case SEARCH_GROUP:
        found = m_plant && address > 0 && address <= m_plant->groups.count();
        if (found)
            emit selectGroupIndex(address);
        break;
    case SEARCH_SENSOR:
    case SEARCH_MODULE: {
        // The checks go as deep as the numbers given. (2, 0, 0) needs only the second CPU; (2, 3,
        // 0) also needs at least three loops on its active boards; (2, 3, 5) needs a point of the
        // right family, looked up from 0 as (1, 2, 4).
        const CPUDevice *cpu = m_plant ? m_plant->cpuSystem.cpu(cpuAddress - 1) : nullptr;
        const int family = targetType == SEARCH_SENSOR ? ZD_FAMILY_SENSOR : ZD_FAMILY_MODULE;
        if (!cpu)
            found = false;
        else if (loopIndex <= 0)
            found = true;
        else if (address <= 0)
            found = loopIndex <= cpu->getActiveLibCount() * ZDLib::loopsPerBoard();
        else
            found = m_plant->getPoint(cpuAddress - 1, loopIndex - 1, address - 1, family) != nullptr;
        // The numbers go out as received, so the tree's slots must accept a loop or an address of
        // 0 or less, meaning that none was given.
        if (found && targetType == SEARCH_SENSOR)
            emit selectSensor(cpuAddress, loopIndex, address);
        else if (found)
            emit selectModule(cpuAddress, loopIndex, address);
        break;
    }
    default: break;
    }
    // A failed search keeps the target type of the last one that succeeded.
    if (found)
        m_lastSearchTargetType = targetType;
    return found;
}
