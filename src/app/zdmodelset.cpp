/*
 * Creates the window's models, publishes each to QML under a fixed name, and relays changes
 * between them and the open plant. Startup runs in two stages: createEarlyModels and
 * publishEarlyModels serve the pages while the window is built, with null under names whose models
 * come later, and createModels fills in the rest. A plant arrives through attachPlant, which
 * connects the relays before the models receive it. After that, an edit in a model is written to
 * the plant first and the tree's nodes or error marks follow, while refreshModels rebuilds what
 * shows the plant as a whole. Most methods test for null, because a model may not have been
 * created yet or may have been released.
 */
#include "zdmodelset.h"

#include <QCursor>
#include <QDebug>
#include <QGuiApplication>

#include "activeitemsmodel.h"
#include "cbeeditor/zdcbeeditor.h"
#include "choicelistmodels.h"
#include "configuration.h"
#include "cputypemodel.h"
#include "plant.h"
#include "walktestmodel.h"
#include "zdannunciatorsmodel.h"
#include "zdareamodel.h"
#include "zdcpumodel.h"
#include "zdgroupsmodel.h"
#include "zdlanguagemodel.h"
#include "zdplantmodel.h"
#include "zdpointmodel.h"
#include "zdrecentfilesmodel.h"
#include "zdrepeatermodel.h"
#include "zdthememdl.h"

// A failure is logged and the program goes on without that connection, so the signal name in the
// log is the only trace of it.
void checkConnection(bool ok, const char *signal)
{
    if (!ok)
        qCritical("Connecting SIGNAL %s: FAILED", signal);
}

// The brand access reads the Configuration singleton and needs no plant, so it is set here. Its
// counterpart for the plant has to wait for ensurePlant.
ZDModelSet::ZDModelSet(QObject *owner, Publish publish) : m_owner(owner), m_publish(std::move(publish))
{
    m_brandCBE = std::make_unique<ConfigurationCBEAccess>(*Configuration::instance());
    ZDQ7::setBrandAccess(m_brandCBE.get());
}

// Deletes through raw pointers, although the models are also children of the owner. This object
// must therefore go while the owner still has its children; otherwise the owner would have deleted
// them first and these pointers would dangle. Published names are not cleared here, unlike in
// releaseModels.
ZDModelSet::~ZDModelSet()
{
    // The models point into the plant: they go before it.
    const QList<QObject *> models = {m_plantModel, m_sensorModel, m_moduleModel, m_mixedModel, m_cpuModel,
                                     m_alarmLevelModel, m_eventFilterModel, m_groupsModel, m_areaModel,
                                     m_repeaterModel, m_annunciatorsModel, m_viewersModel, m_walkTestModel,
                                     m_devicesModel, m_cbeEditor, m_recentFilesModel, m_languageModel,
                                     m_themeModel, m_plantTypeModel, m_libModel, m_cpuTypeModel, m_areaListModel};
    // Models that were never created are null in the list, and deleting null does nothing.
    qDeleteAll(models);
    // Both access objects are members and are destroyed only after this body, so they are
    // withdrawn from the CBE code before the plant behind one of them is deleted.
    ZDQ7::setOpenPlant(nullptr);
    ZDQ7::setBrandAccess(nullptr);
    delete m_plant;
}

// ---- creation ----

void ZDModelSet::createEarlyModels()
{
    // There is no null test before these creations, unlike in createModels, so a second call would
    // replace the pointers and leave the first set alive under the owner. Call it once.
    m_themeModel = new ZDThemeMdl(m_owner);
    m_plantTypeModel = new ZDPlantTypeModel(Configuration::instance(), m_owner);
    m_libModel = new ZDLibModel(m_owner);
    m_cpuTypeModel = new cpuTypeModel(nullptr, m_owner);
    // The CPU type model is the receiver, so Qt drops this connection by itself when the model is
    // deleted, even though the configuration lives on.
    checkConnection(connect(Configuration::instance(), &Configuration::cpuTypeListChanged, m_cpuTypeModel,
                            &cpuTypeModel::resetModel),
                    "cpuTypeListChanged");
    // The plant may still be null at this point; attachPlant hands it over later through
    // handPlantToModels.
    m_areaListModel = new ZDAreaListModel(m_plant, m_owner);
}

void ZDModelSet::publishEarlyModels()
{
    // Publishes null when no plant exists yet. createModels and refreshModels publish the name
    // again with the plant of that moment.
    m_publish(QStringLiteral("activePlant"), m_plant);
    m_publish(QStringLiteral("theLanguageModel"), nullptr);
    qDebug();
    m_publish(QStringLiteral("theRecentFilesModel"), nullptr);
    qDebug();
    m_publish(QStringLiteral("theThemeModel"), m_themeModel);
    m_publish(QStringLiteral("thePlantTypeMdl"), m_plantTypeModel);
    m_publish(QStringLiteral("theLibMdl"), m_libModel);
    m_publish(QStringLiteral("theCpuTypeMdl"), m_cpuTypeModel);
    m_publish(QStringLiteral("theAreaListMdl"), m_areaListModel);
    // The pages name these before the window is wired: null until they are created.
    for (const char *name : {"cbeEditor", "elementTreeViewModel", "theSensorModel", "theModuleModel",
                             "theMixedModel", "cpusModelData", "sensorAllarmLevelModel", "zdEvtFilterModel",
                             "zdGroupModel", "zdAreaModel", "zdRepeatersMdl", "theAnnunciatorsMdl",
                             "theViewersMdl", "wtModel", "theDevicesMdl"})
        m_publish(QLatin1String(name), nullptr);
}

void ZDModelSet::createCBEEditor()
{
    // Creation is guarded but publishing is not, so calling this again keeps the same editor and
    // merely sets its name once more. The other create methods work the same way, except
    // createCpuModel.
    if (!m_cbeEditor)
        m_cbeEditor = new ZDQ7::ZDCBEEditor(m_owner);
    m_publish(QStringLiteral("cbeEditor"), m_cbeEditor);
}

// The page state wires the tree's page signals as it is created, before it is published.
void ZDModelSet::createPlantModel()
{
    qDebug(">>>");
    if (!m_plantModel) {
        m_plantModel = new ZDPlantModel(m_plant);
        m_plantModel->setParent(m_owner);
        // Handlers connected directly to treeCreated run inside this emit, so their connections to
        // the tree are in place when setPlant follows and they receive what it signals. Moving
        // setPlant up would lose those signals for them.
        emit treeCreated(m_plantModel);
        m_plantModel->setPlant(m_plant);
    }
    m_publish(QStringLiteral("elementTreeViewModel"), m_plantModel);
    qDebug("<<<");
}

void ZDModelSet::updatePlantModel()
{
    // A missing tree is created instead of skipped, so a refresh after disconnectPlantModel brings
    // it back, and treeCreated is emitted again for the new one.
    if (m_plantModel)
        m_plantModel->rebuildModel(m_plant);
    else
        createPlantModel();
}

void ZDModelSet::createPointModels()
{
    qDebug(">>>");
    // One test stands for all three models, as they are created together and nothing here deletes
    // them singly. The connections sit inside the same guard: connecting again on a second call
    // would run each relay twice per signal.
    if (!m_sensorModel) {
        m_sensorModel = new ZDPointModel(ZDPointModel::KIND_SENSORS, m_owner);
        m_moduleModel = new ZDPointModel(ZDPointModel::KIND_MODULES, m_owner);
        m_mixedModel = new ZDPointModel(ZDPointModel::KIND_MIXED, m_owner);
        for (ZDPointModel *model : pointModels()) {
            if (!connect(model, &ZDPointModel::pointsChanged, this, &ZDModelSet::onPointsChanged))
                qCritical("Connect SIGNAL pointsChanged false");
            if (!connect(model, &ZDPointModel::newPointActivated, this, &ZDModelSet::onNewPointActivated))
                qCritical("Connect SIGNAL newPointActivated false");
        }
    }
    m_publish(QStringLiteral("theSensorModel"), m_sensorModel);
    m_publish(QStringLiteral("theModuleModel"), m_moduleModel);
    m_publish(QStringLiteral("theMixedModel"), m_mixedModel);
    qDebug("<<<");
}

QList<ZDPointModel *> ZDModelSet::pointModels() const
{
    QList<ZDPointModel *> models;
    for (ZDPointModel *model : {m_sensorModel, m_moduleModel, m_mixedModel})
        if (model)
            models << model;
    return models;
}

QList<ZDAnnunciatorsModel *> ZDModelSet::unitModels() const
{
    QList<ZDAnnunciatorsModel *> models;
    for (ZDAnnunciatorsModel *model : {m_annunciatorsModel, m_viewersModel})
        if (model)
            models << model;
    return models;
}

// A CPU edited in the table goes to the plant; QML follows the table before this relay.
void ZDModelSet::createCpuModel()
{
    // Returns without publishing when the table exists. After deleteCpuModel the pointer is null,
    // so the next call creates, publishes and connects a new table.
    if (m_cpuModel)
        return;
    m_cpuModel = new ZDCPUModel(m_plant, m_owner);
    m_cpuModel->setPlant(m_plant);
    m_publish(QStringLiteral("cpusModelData"), m_cpuModel);
    checkConnection(connect(m_cpuModel, &ZDCPUModel::cpuDeviceModified, this, &ZDModelSet::onCPUDataChangedFromCPUModel),
                    "cpuDeviceModified");
}

void ZDModelSet::createModels()
{
    createCBEEditor();
    createPlantModel();
    createPointModels();
    createCpuModel();
    if (!m_alarmLevelModel)
        m_alarmLevelModel = new SensorAllarmLevelModel(m_owner);
    m_publish(QStringLiteral("sensorAllarmLevelModel"), m_alarmLevelModel);
    if (!m_eventFilterModel)
        m_eventFilterModel = new ZDEventFilterModel(m_owner);
    m_publish(QStringLiteral("zdEvtFilterModel"), m_eventFilterModel);
    if (!m_groupsModel)
        m_groupsModel = new ZDGroupsModel(m_owner);
    m_publish(QStringLiteral("zdGroupModel"), m_groupsModel);
    // Normally exists since createEarlyModels. It must be there before the area model below, which
    // connects to it.
    if (!m_areaListModel)
        m_areaListModel = new ZDAreaListModel(m_plant, m_owner);
    m_publish(QStringLiteral("theAreaListMdl"), m_areaListModel);
    if (!m_areaModel) {
        m_areaModel = new ZDAreaModel(m_owner);
        // Belongs to the area model's creation. When releaseModels deletes that model the
        // connection goes with it, while the list model stays, so a new area model has to be
        // connected again here.
        checkConnection(connect(m_areaModel, &ZDAreaModel::descritionModified, m_areaListModel,
                                &ZDAreaListModel::onAreaDescriptionChanged),
                        "descritionModified");
    }
    m_publish(QStringLiteral("zdAreaModel"), m_areaModel);
    if (!m_repeaterModel)
        m_repeaterModel = new ZDRepeaterModel(m_owner);
    m_publish(QStringLiteral("zdRepeatersMdl"), m_repeaterModel);
    if (!m_annunciatorsModel) {
        m_annunciatorsModel = new ZDAnnunciatorsModel(false, m_owner);
        if (!connect(m_annunciatorsModel, &ZDAnnunciatorsModel::devicesChanged, this,
                     &ZDModelSet::onAnnunciatorsChanged))
            qCritical("Connect SIGNAL devicesChanged false");
        if (!connect(m_annunciatorsModel, &ZDAnnunciatorsModel::devicesRemove, this,
                     &ZDModelSet::onAnnunciatorsRemoved))
            qCritical("Connect SIGNAL devicesRemove false");
    }
    m_publish(QStringLiteral("theAnnunciatorsMdl"), m_annunciatorsModel);
    if (!m_viewersModel) {
        // The same class as the annunciators model, told apart by the constructor flag. Its
        // signals go to the viewers' relays, so the two kinds of unit are merged into the plant by
        // different calls.
        m_viewersModel = new ZDAnnunciatorsModel(true, m_owner);
        if (!connect(m_viewersModel, &ZDAnnunciatorsModel::devicesChanged, this, &ZDModelSet::onViewersChanged))
            qCritical("Connect SIGNAL devicesChanged false");
        if (!connect(m_viewersModel, &ZDAnnunciatorsModel::devicesRemove, this, &ZDModelSet::onViewersRemoved))
            qCritical("Connect SIGNAL devicesRemove false");
    }
    m_publish(QStringLiteral("theViewersMdl"), m_viewersModel);
    if (!m_walkTestModel)
        m_walkTestModel = new WalkTestModel(m_plant, m_owner);
    m_publish(QStringLiteral("wtModel"), m_walkTestModel);
    if (!m_devicesModel)
        m_devicesModel = new ActiveItemsModel(m_owner);
    m_publish(QStringLiteral("theDevicesMdl"), m_devicesModel);

    if (!m_recentFilesModel)
        m_recentFilesModel = new ZDRecentFilesModel(m_owner);
    m_publish(QStringLiteral("theRecentFilesModel"), m_recentFilesModel);
    if (!m_languageModel)
        m_languageModel = new ZDLanguageModel(m_owner);
    m_publish(QStringLiteral("theLanguageModel"), m_languageModel);

    m_publish(QStringLiteral("activePlant"), m_plant);
    // Models created above without a plant, such as the groups and repeater models, get it here.
    // The tree and the CPU table receive the same plant a second time, so setPlant has to cope
    // with being repeated.
    handPlantToModels();
}

void ZDModelSet::retranslate()
{
    if (m_plantModel)
        m_plantModel->retranslateLoopItems();
    if (m_plantTypeModel)
        m_plantTypeModel->onApplicationLanguageChanged();
    if (m_areaListModel)
        m_areaListModel->onApplicationLanguageChanged();
    if (m_alarmLevelModel)
        m_alarmLevelModel->onApplicationLanguageChanged();
    for (ZDPointModel *model : pointModels())
        model->onApplicationLanguageChanged();
    if (m_groupsModel)
        m_groupsModel->onApplicationLanguageChanged();
    if (m_eventFilterModel)
        m_eventFilterModel->onApplicationLanguageChanged();
    // The LIB and CPU type lists get no language call of their own; they are rebuilt whole.
    if (m_libModel)
        m_libModel->rebuildModel();
    if (m_cpuTypeModel)
        m_cpuTypeModel->resetModel();
}

void ZDModelSet::setPointModelsLoop(const ZDLoop &loop)
{
    for (ZDPointModel *model : pointModels())
        model->setLoop(loop);
}

void ZDModelSet::rebuildGroupsModel()
{
    if (m_groupsModel)
        m_groupsModel->rebuildModel();
}

void ZDModelSet::resetPlant()
{
    // The plant object stays the same, so the followers, relays and models remain attached to it.
    // Nothing is rebuilt from here.
    if (m_plant)
        m_plant->reset();
}

// Takes down only part of the set: the point, unit, walk test, device, recent files, event filter
// and early models stay alive.
void ZDModelSet::releaseModels()
{
    // Every model that goes loses its name first: the window never sees a deleted object.
    for (const char *name : {"cbeEditor", "sensorTypeList", "sensorAllarmLevelModel", "activePlant", "theApp",
                             "theNetworkItemsMdl", "zdGroupModel", "zdAreaModel", "theLanguageModel", "zdRepeatersMdl"})
        m_publish(QLatin1String(name), nullptr);
    disconnectPlantModel();
    deleteCpuModel();
    // Takes the pointer by reference so that the member itself becomes null. The null tests in
    // createModels depend on this to create the model again.
    const auto drop = [](auto *&model) {
        delete model;
        model = nullptr;
    };
    drop(m_groupsModel);
    drop(m_areaModel);
    drop(m_alarmLevelModel);
    drop(m_languageModel);
    drop(m_repeaterModel);
    drop(m_cbeEditor);
}

void ZDModelSet::disconnectPlantModel()
{
    if (!m_plantModel)
        return;
    // The window lets go of the tree before its signals are cut.
    m_publish(QStringLiteral("elementTreeViewModel"), nullptr);
    const bool pages = disconnect(m_plantModel, nullptr, nullptr, nullptr);
    qDebug().noquote() << QStringLiteral("Disconnect tree signals: ") << pages;
    // The first disconnect covers signals sent by the tree; this one covers the opposite
    // direction, from the owner to the tree.
    const bool requests = disconnect(m_owner, nullptr, m_plantModel, nullptr);
    qDebug().noquote() << QStringLiteral("Disconnect requests to the tree: ") << requests;
    delete m_plantModel;
    m_plantModel = nullptr;
}

void ZDModelSet::deleteCpuModel()
{
    m_publish(QStringLiteral("cpusModelData"), nullptr);
    delete m_cpuModel;
    m_cpuModel = nullptr;
}

void ZDModelSet::resetPresetLists()
{
    resetCpuTypes();
    if (m_libModel)
        m_libModel->rebuildModel();
}

void ZDModelSet::resetCpuTypes()
{
    if (m_cpuTypeModel)
        m_cpuTypeModel->resetModel();
}

void ZDModelSet::resetRecentFiles()
{
    if (m_recentFilesModel)
        m_recentFilesModel->resetModel();
}

// ---- the plant ----

void ZDModelSet::ensurePlant()
{
    if (m_plant)
        return;
    // Attaching comes first because it sets m_plant, which the access object on the next line is
    // built from.
    attachPlant(new Plant);
    m_plantCBE = std::make_unique<PlantCBEAccess>(*m_plant);
    ZDQ7::setOpenPlant(m_plantCBE.get());
}

void ZDModelSet::attachPlant(Plant *plant)
{
    // Without this test, attaching the same plant again would run the whole handover to followers
    // and models for nothing.
    if (plant == m_plant)
        return;
    // Cuts only the old plant's connections to this object. The followers and models learn of the
    // change through setPlant. The old plant is not deleted here.
    if (m_plant)
        disconnect(m_plant, nullptr, this, nullptr);
    m_plant = plant;
    for (PlantLink *follower : qAsConst(m_followers))
        follower->setPlant(m_plant);
    // Null is a valid argument: the relays are left out, and the followers and models are still
    // handed null so that they let go of the previous plant.
    if (m_plant) {
        // Plant has more than one cpuDataChanged signal, and qOverload picks the one that carries
        // the device.
        checkConnection(connect(m_plant, qOverload<CPUDevice>(&Plant::cpuDataChanged), this,
                                &ZDModelSet::onCPUDataChangedFromPlantData),
                        "cpuDataChanged");
        checkConnection(connect(m_plant, &Plant::plantTypeChanged, this, &ZDModelSet::onPlantTypeChanged),
                        "plantTypeChanged");
    }
    // The models connect after the relays, so these run before the models' own reactions.
    handPlantToModels();
}

// The board-count list first, then the tree: where the tree and another model follow the same
// plant signal, the tree reacts before the other.
void ZDModelSet::handPlantToModels()
{
    // The list holds the pointers as PlantLink, so one loop serves unrelated model classes. Models
    // not created yet are null and skipped; createModels calls this again once they exist.
    for (PlantLink *model : std::initializer_list<PlantLink *>{
             m_libModel, m_plantModel, m_sensorModel, m_moduleModel, m_mixedModel, m_cpuModel, m_groupsModel,
             m_areaListModel, m_areaModel, m_repeaterModel, m_annunciatorsModel, m_viewersModel, m_walkTestModel,
             m_devicesModel})
        if (model)
            model->setPlant(m_plant);
}

void ZDModelSet::refreshModels()
{
    m_publish(QStringLiteral("activePlant"), m_plant);
    qDebug().noquote() << QStringLiteral("UPDATE AREA MODEL ") + QString::number(m_plant ? m_plant->areas.count() : 0);
    // The tree and the CPU table are created if missing, whereas the models below are only rebuilt
    // if they exist.
    updatePlantModel();
    updateCpuModel();
    rebuildGroupsModel();
    updateAreaModels();
    if (m_repeaterModel)
        m_repeaterModel->rebuildModel();
    if (m_walkTestModel)
        m_walkTestModel->rebuildModel();
    for (ZDAnnunciatorsModel *model : unitModels())
        model->rebuildForCPU(-1);
}

void ZDModelSet::updateCpuModel()
{
    if (m_cpuModel)
        m_cpuModel->rebuildModel(m_plant);
    else
        createCpuModel();
}

void ZDModelSet::updateAreaModels()
{
    if (m_areaModel)
        m_areaModel->rebuildModel();
    if (m_areaListModel)
        m_areaListModel->rebuildModel();
}

// ---- relays between the plant and the models ----

void ZDModelSet::onCPUDataChangedFromPlantData(const CPUDevice &dev)
{
    qDebug("ZDModelSet::onCPUDataChangedFromPlantData");
    dev.dump();
    if (m_plantModel) {
        m_plantModel->updateCPUItem(dev);
        m_plantModel->updateErrors();
    }
    // Rebuilds the whole table, not just the row of dev, and creates the table if it is missing.
    updateCpuModel();
}

void ZDModelSet::onCPUDataChangedFromCPUModel(const CPUDevice &dev, const QVector<int> &roles)
{
    qDebug("ZDModelSet::onCPUDataChangedFromCPUModel");
    dev.dump();
    // The plant is written first, so the tree's error marks below are refreshed against the new
    // values.
    if (m_plant)
        m_plant->updateCPU(dev);
    if (!m_plantModel)
        return;
    // Several roles, the installed flag or the LIB count change the CPU's node; a description
    // only its text.
    if (roles.size() > 1 || (roles.size() == 1
                             && (roles.first() == ZDCPUModel::itemEnableStat || roles.first() == ZDCPUModel::itemLibCount))) {
        // For example, roles holding only itemLibCount bring the code here, as does a pair such as
        // itemDescription with itemLibCount, because the size is 2. Only itemDescription alone
        // takes the branch below. An empty list or another single role changes the plant but
        // leaves the tree as it is.
        m_plantModel->updateCPUItem(dev);
        m_plantModel->updateErrors();
    } else if (roles.size() == 1 && roles.first() == ZDCPUModel::itemDescription) {
        m_plantModel->updateCPUDescription(dev);
    }
}

void ZDModelSet::onCPULibCountChanged(const CPUDevice &)
{
    qDebug(">>>");
    if (m_libModel)
        m_libModel->rebuildModel();
    qDebug("<<<");
}

void ZDModelSet::onPointsChanged(QList<const ZDGenericPoint *> pts)
{
    if (m_plant)
        m_plant->applyPointsChange(pts);
    if (m_plantModel) {
        // The loop node counts the plant's points: it reads them again now that the plant holds
        // them (newPointActivated came before).
        m_plantModel->updateActiveLoopPoints(pts);
        m_plantModel->updateErrors();
    }
}

void ZDModelSet::onNewPointActivated(QList<const ZDGenericPoint *> pts)
{
    // Only the tree is touched. The plant is written by onPointsChanged, so at this moment it may
    // not hold these points yet.
    if (!m_plantModel)
        return;
    m_plantModel->updateActiveLoopPoints(pts);
    m_plantModel->updateErrors();
}

void ZDModelSet::onSensorChanged(const ZDGenericPoint &pt)
{
    if (m_plant)
        m_plant->applyPointChange(&pt);
    if (m_plantModel)
        m_plantModel->updateErrors();
}

void ZDModelSet::onAnnunciatorsChanged(const ZDAnnunciatorsSystem &sys)
{
    if (m_plant)
        m_plant->mergeAnnunciators(sys);
    if (m_plantModel)
        m_plantModel->updateErrors();
}

void ZDModelSet::onAnnunciatorsRemoved(const ZDAnnunciatorsSystem &sys)
{
    if (m_plant)
        m_plant->removeAnnunciators(sys);
    if (m_plantModel)
        m_plantModel->updateErrors();
}

void ZDModelSet::onViewersChanged(const ZDAnnunciatorsSystem &sys)
{
    // No error marks are refreshed for viewers, in contrast to the annunciators above.
    if (m_plant)
        m_plant->mergeViewers(sys);
}

void ZDModelSet::onViewersRemoved(const ZDAnnunciatorsSystem &sys)
{
    if (m_plant)
        m_plant->removeViewers(sys);
}

void ZDModelSet::checkCBE()
{
    // Override cursors form a stack in Qt, so this call needs exactly one restore. The plant test
    // is therefore a block and not an early return, which would leave the wait cursor on.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (m_plant) {
        // Must run before the updates below, which show the outcome of this check in the groups,
        // the points and the tree's groups node.
        m_plant->checkCBE();
        if (m_groupsModel)
            m_groupsModel->updateErrorFlags();
        for (ZDPointModel *model : pointModels())
            model->updateErrorFlags();
        if (m_plantModel)
            m_plantModel->updateGroupsItem();
    }
    QGuiApplication::restoreOverrideCursor();
}

void ZDModelSet::onPlantTypeChanged()
{
    if (m_cpuModel)
        m_cpuModel->rebuildModel(m_plant);
    rebuildGroupsModel();
    if (m_areaModel)
        m_areaModel->rebuildModel();
    if (m_plantModel) {
        m_plantModel->updatePlantType();
        m_plantModel->updateErrors();
    }
    // Repeats the rebuilds above and adds the rest: it publishes the plant again, creates a
    // missing tree or CPU table, and rebuilds the zone list, repeaters, walk test and unit trees.
    refreshModels();
}
