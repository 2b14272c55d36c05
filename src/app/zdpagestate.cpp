// The window's page state: the page slots that write the window's workingAreaStat, the point
// filters, the navigation wiring and the search.
#include "zdpagestate.h"

#include <QDebug>
#include <QQmlProperty>
#include <QQuickWindow>

#include "plant.h"
#include "zdcpumodel.h"
#include "zdlib.h"
#include "zdannunciatorsmodel.h"
#include "zdmodelset.h"
#include "zdplantmodel.h"
#include "zdpointmodel.h"

namespace {

// Page codes kept beside the window's state.
enum PageCode {
    // Codes start at 1; 0 is what m_pageCode holds until a first page is selected.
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

// Shared by the CPU page and the loop page: the window gets the same state for both, and only the
// page code (PAGE_CPU_DATA or PAGE_LOOP) tells them apart.
const char kCpuDataPage[] = "PLANT_ACTIVE_CPU_DATA_PAGE";

// The values are part of doSearch's interface: ZDQkApp::checkProgrammingErrors passes 1, 2 and 3
// as plain numbers, so renumbering here would misdirect its searches.
enum SearchTarget { SEARCH_AREA = 0, SEARCH_GROUP = 1, SEARCH_SENSOR = 2, SEARCH_MODULE = 3 };

void logWiring(bool ok, const char *signal)
{
    // A failed connection is only logged; the wiring goes on with the next signal.
    if (!ok)
        qCritical().noquote() << QStringLiteral("Connect SIGNAL ") + QLatin1String(signal) + QStringLiteral(" false");
}

} // namespace

ZDPageState::ZDPageState(ZDModelSet &models) : m_models(models)
{
}

void ZDPageState::setWindow(QQuickWindow *window)
{
    // Held in a QPointer, which turns null when the window is destroyed, so the tests of m_window
    // also cover a window that has gone.
    m_window = window;
}

// ---- wiring ----

void ZDPageState::connectTree(ZDPlantModel *tree)
{
    // None of these connections is unique: a second call with the same tree would run each page
    // slot twice per request. ZDQkApp calls this from its treeCreated handler.
    logWiring(connect(tree, &ZDPlantModel::generalParametersPageSelected, this,
                      &ZDPageState::onGeneralParametersPageSelected),
              "generalParametersPageSelected()");
    logWiring(connect(tree, &ZDPlantModel::generalAreasPageSelected, this, &ZDPageState::onGeneralAreasPageSelected),
              "generalAreasPageSelected()");
    logWiring(connect(tree, &ZDPlantModel::generalGroupsPageSelected, this, &ZDPageState::onGeneralGroupsPageSelected),
              "generalGroupsPageSelected()");
    logWiring(connect(tree, &ZDPlantModel::generalCPUsPageSelected, this, &ZDPageState::onGeneralCPUsPageSelected),
              "generalCPUsPageSelected()");
    logWiring(connect(tree, &ZDPlantModel::cpuPageSelected, this, &ZDPageState::onCpuPageSelected),
              "cpuPageSelected(int)");
    logWiring(connect(tree, &ZDPlantModel::loopPageSelected, this, &ZDPageState::onLoopPageSelected),
              "loopPageSelected(int,int)");
    logWiring(connect(tree, &ZDPlantModel::plantInfoPageSelected, this, &ZDPageState::onPlantInfoPageSelected),
              "plantInfoPageSelected()");
    logWiring(connect(tree, &ZDPlantModel::pwdMngPageSelected, this, &ZDPageState::onPwdMngPageSelected),
              "pwdMngPageSelected()");
    logWiring(connect(tree, &ZDPlantModel::repeatersPageSelected, this, &ZDPageState::onRepeatersPageSelected),
              "repeatersPageSelected()");
    logWiring(connect(tree, &ZDPlantModel::pointPageSelected, this, &ZDPageState::onPointPageSelected),
              "pointPageSelected(const ZDGenericPoint*)");
    logWiring(connect(tree, &ZDPlantModel::annunciatorPageSelected, this, &ZDPageState::onAnnunciatorPageSelected),
              "annunciatorPageSelected(int)");
}

void ZDPageState::connectNavigation()
{
    ZDPlantModel *tree = m_models.plantModel();
    if (!tree)
        return;
    if (m_window) {
        // The signal is declared in the window's QML, so it is connected by its text and resolved
        // at run time; a changed name or argument shows up only as "false" in the log. A repeated
        // call adds no second connection and logs "false" too.
        const bool ok = connect(m_window, SIGNAL(onPlantElementsClicked(QVariant)), tree,
                                SLOT(onTreeViewItemClicked(QVariant)), Qt::UniqueConnection);
        qDebug().noquote() << QStringLiteral("Connect onPlantElementsClicked: retVal = ") + (ok ? "true" : "false");
    }
    if (ZDCPUModel *cpus = m_models.cpuModel())
        checkConnection(connect(cpus, &ZDCPUModel::selectCPURqst, tree, &ZDPlantModel::onSelectCPURqst,
                                Qt::UniqueConnection),
                        "selectCPURqst");
}

void ZDPageState::connectPlant(Plant &plant)
{
    keep(connect(&plant, &Plant::loopTypeChanged, this, &ZDPageState::onLoopTypeChanged), "loopTypeChanged");
}

// ---- page slots ----

void ZDPageState::setPageState(const char *state, int code)
{
    // The property is written before the code is kept, so a handler run by this write still reads
    // the previous page from pageCode(). Without a window the code alone is kept.
    if (m_window)
        QQmlProperty::write(m_window, QStringLiteral("workingAreaStat"), QString::fromLatin1(state));
    m_pageCode = code;
}

ZDLoop ZDPageState::loopAt(int cpuIndex, int loopIndex) const
{
    // plant() is used unchecked, so callers test it first. When the CPU does not exist, the loop
    // comes from a default-constructed CPU instead.
    const CPUDevice *cpu = plant()->cpuSystem.cpu(cpuIndex);
    // The loop alone is copied, not the CPU with every loop of its boards.
    return cpu ? cpu->getLoop(loopIndex) : CPUDevice().getLoop(loopIndex);
}

void ZDPageState::loadLoop(ZDPointModel *model, int cpuIndex, int loopIndex)
{
    // Any load ends the lending, so that a later lendFirstLoop(false) does not empty a loop chosen
    // in the meantime.
    m_loopLent = false;
    if (plant())
        model->setLoop(loopAt(cpuIndex, loopIndex));
}

void ZDPageState::loadLoops(int cpuIndex, int loopIndex)
{
    m_loopLent = false;
    if (plant())
        m_models.setPointModelsLoop(loopAt(cpuIndex, loopIndex));
}

bool ZDPageState::lendFirstLoop(bool lend)
{
    if (!lend) {
        // The flag is still set only if neither loadLoop nor loadLoops ran since the lending; then
        // an empty loop replaces the lent one.
        if (m_loopLent)
            m_models.setPointModelsLoop(ZDLoop());
        m_loopLent = false;
        return false;
    }
    const ZDPointModel *sensors = m_models.sensorModel();
    if (!sensors || !plant())
        return false;
    // A loop's own cpuIndex counts from 1, so a value above 0 means a loop is already loaded and
    // must not be replaced. A repeated lend also ends here.
    if (sensors->activeLoop().cpuIndex > 0 || m_loopLent)
        return true;
    if (!plant()->cpuSystem.cpu(0))
        return false;
    // Set directly, not through loadLoops, which would mark the loop as chosen rather than lent.
    m_models.setPointModelsLoop(loopAt(0, 0));
    m_loopLent = true;
    return true;
}

void ZDPageState::onPlantInfoPageSelected()
{
    setPageState("PLANT_ACTIVE_GEN_INFO", PAGE_GEN_INFO);
}

void ZDPageState::onGeneralParametersPageSelected()
{
    setPageState("PLANT_GEN_PARAMETER", PAGE_GEN_PARAMETER);
}

void ZDPageState::onPwdMngPageSelected()
{
    setPageState("PLANT_PWD_MNG", PAGE_PWD_MNG);
}

void ZDPageState::onGeneralAreasPageSelected()
{
    setPageState("PLANT_ACTIVE_AREAS_DATA_PAGE_SELECTED", PAGE_AREAS);
}

void ZDPageState::onGeneralGroupsPageSelected()
{
    setPageState("PLANT_ACTIVE_GROUPS_DATA_PAGE_SELECTED", PAGE_GROUPS);
}

void ZDPageState::onRepeatersPageSelected()
{
    setPageState("PLANT_REPEATERS_DATA_PAGE_SELECTED", PAGE_REPEATERS);
}

void ZDPageState::onGeneralCPUsPageSelected()
{
    setPageState("PLANT_ACTIVE_CPU_GEN_PAGE", PAGE_CPU_GEN);
}

void ZDPageState::onCpuPageSelected(int cpuIndex)
{
    // Only the sign of the index matters here; no CPU is selected and no model is loaded.
    if (cpuIndex >= 0)
        setPageState(kCpuDataPage, PAGE_CPU_DATA);
}

// The loop page is the CPU data page with the loop's points.
void ZDPageState::onLoopPageSelected(int cpuIndex, int loopIndex)
{
    if (cpuIndex < 0)
        return;
    // A negative loop index falls back to the CPU page and leaves the point models alone. For
    // example, (0, 2) shows PAGE_LOOP with the third loop of the first CPU, while (0, -1) gives
    // PAGE_CPU_DATA.
    setPageState(kCpuDataPage, loopIndex < 0 ? PAGE_CPU_DATA : PAGE_LOOP);
    if (loopIndex < 0)
        return;
    loadLoops(cpuIndex, loopIndex);
}

// The point's loop is loaded where a model shows another one; the point is selected in its
// family's model, then in the mixed one.
void ZDPageState::onPointPageSelected(const ZDGenericPoint *pt)
{
    if (!pt)
        return;
    if (m_pageCode != PAGE_LOOP)
        setPageState(kCpuDataPage, PAGE_LOOP);
    // Points and loaded loops count from 1, loadLoop from 0: a point of CPU 2, loop 3 is loaded as
    // (1, 2). This comes before selectPoint, so that the models already hold the point's loop.
    for (ZDPointModel *model : m_models.pointModels()) {
        const ZDLoop &shown = model->activeLoop();
        if (shown.cpuIndex != pt->cpu || shown.loopIndex != pt->loop)
            loadLoop(model, pt->cpu - 1, pt->loop - 1);
    }
    // Every family other than the sensor one goes to the module model.
    ZDPointModel *own = pt->family == ZD_FAMILY_SENSOR ? m_models.sensorModel() : m_models.moduleModel();
    if (own)
        own->selectPoint(pt);
    if (ZDPointModel *mixed = m_models.mixedModel())
        mixed->selectPoint(pt);
}

void ZDPageState::onAnnunciatorPageSelected(int cpuIndex)
{
    if (cpuIndex < 0)
        return;
    // The models get their CPU before the page state is written, so the page does not appear with
    // the previous CPU.
    for (ZDAnnunciatorsModel *model : m_models.unitModels())
        model->setActiveCPU(cpuIndex);
    setPageState("PLANT_ANNUNCIATOR_DATA_PAGE_SELECTED", PAGE_ANNUNCIATORS);
}

// The loop already carries its new type: the loop page's point models read it again.
void ZDPageState::onLoopTypeChanged(uint cpuIndex, uint loopIndex, int)
{
    const QList<ZDPointModel *> models = m_models.pointModels();
    // Reloads only once all three point models exist, and only while the loop page is the current
    // one; other pages load the loop when it is next selected.
    if (m_pageCode != PAGE_LOOP || models.size() != 3 || !plant())
        return;
    loadLoops(int(cpuIndex), int(loopIndex));
}

void ZDPageState::flipFilterOnVoidAddresses(bool emitSignal)
{
    for (ZDPointModel *model : m_models.pointModels())
        model->flipFilterOnVoidAddresses();
    // Sent after the models have flipped, so receivers find them in their new state; ZDQkApp
    // passes the signal on under the same name.
    if (emitSignal)
        emit voidAddressesFilterFlipped();
}

void ZDPageState::clearFilters()
{
    for (ZDPointModel *model : m_models.pointModels())
        model->clearRowFilters();
}

void ZDPageState::flipFilterOnPointError(bool emitSignal)
{
    for (ZDPointModel *model : m_models.pointModels())
        model->flipFilterOnPointError();
    if (emitSignal)
        emit filterOnPointErrorFlipped();
}

bool ZDPageState::emptyLoopShown() const
{
    int cpu = 0;
    int loop = 0;
    ZDPlantModel *tree = m_models.plantModel();
    // The order matters: getSelectedLoop fills cpu and loop, and is called only once the tree is
    // known to exist.
    if (m_pageCode != PAGE_LOOP || !tree || !tree->getSelectedLoop(&cpu, &loop) || !plant())
        return false;
    return plant()->getActiveModuleCount(uint(cpu), uint(loop)) == 0
        && plant()->getActiveSensorCount(uint(cpu), uint(loop)) == 0;
}

// ---- search ----

bool ZDPageState::doSearch(int targetType, int cpuAddress, int loopIndex, int address)
{
    qInfo().noquote() << QStringLiteral("targetType = %1\tcpuAddress = %2\tloopIndex = %3\taddress = %4")
                             .arg(targetType)
                             .arg(cpuAddress)
                             .arg(loopIndex)
                             .arg(address);
    Plant *const plant = this->plant();
    bool found = false;
    switch (targetType) {
    case SEARCH_AREA:
        // Numbers run from 1 to the count: with 5 areas, 1 to 5 are found, 0 and 6 are not.
        found = plant && address > 0 && address <= plant->areas.count();
        if (found)
            emit selectAreaIndex(address);
        break;
    case SEARCH_GROUP:
        found = plant && address > 0 && address <= plant->groups.count();
        if (found)
            emit selectGroupIndex(address);
        break;
    case SEARCH_SENSOR:
    case SEARCH_MODULE: {
        // The search is as deep as the numbers given. Without a loop the CPU is enough; without an
        // address the loop must lie within the active boards, so 2 boards of 2 loops would accept
        // loops 1 to 4. With all three the point itself must exist: CPU 2, loop 3, address 10 asks
        // getPoint for (1, 2, 9).
        const CPUDevice *cpu = plant ? plant->cpuSystem.cpu(cpuAddress - 1) : nullptr;
        const int family = targetType == SEARCH_SENSOR ? ZD_FAMILY_SENSOR : ZD_FAMILY_MODULE;
        if (!cpu)
            found = false;
        else if (loopIndex <= 0)
            found = true;
        else if (address <= 0)
            found = loopIndex <= cpu->getActiveLibCount() * ZDLib::loopsPerBoard();
        else
            found = plant->getPoint(cpuAddress - 1, loopIndex - 1, address - 1, family) != nullptr;
        // The numbers go out as received, still 1-based, and a loop or address of 0 or less is
        // passed on too.
        if (found && targetType == SEARCH_SENSOR)
            emit selectSensor(cpuAddress, loopIndex, address);
        else if (found)
            emit selectModule(cpuAddress, loopIndex, address);
        break;
    }
    default: break;
    }
    // A search that finds nothing keeps the previous target type, which is -1 until the first
    // success.
    if (found)
        m_lastSearchTargetType = targetType;
    return found;
}
