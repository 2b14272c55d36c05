/*
 * Builds one set of models and helper objects and publishes it under fixed names in the root
 * context of a QML engine. Creation is lazy: install() and the accessors go through create(), so a
 * test can prepare an object before an engine exists and the pages later see that same object. The
 * plant is only remembered by setPlant(); install() hands it to the models, so changing it takes
 * another install(). Two parallel lists, kPublished and the array in install(), pair names with
 * objects by position.
 */
#include "qmltestcontext.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QStringList>

#include "KRData/KRConf.h"
#include "activeitemsmodel.h"
#include "cbeeditor/zdcbeeditor.h"
#include "choicelistmodels.h"
#include "configuration.h"
#include "cputypemodel.h"
#include "generalparameters.h"
#include "plant.h"
#include "plantlink.h"
#include "walktestmodel.h"
#include "zdannunciatorsmodel.h"
#include "zdareamodel.h"
#include "zdcpumodel.h"
#include "zdgroupsmodel.h"
#include "zdpointmodel.h"
#include "zdrepeatermodel.h"
#include "zdplantmodel.h"
#include "zdlanguagemodel.h"
#include "zdparametersreference.h"
#include "zdrecentfilesmodel.h"
#include "zdthememdl.h"

namespace {

// The names the program publishes to QML, as install() publishes them (activePlant last).
const char *const kPublished[] = {
    "theThemeModel",
    "config",
    "theParameters",
    "theApp",
    "theLanguageModel",
    "theRecentFilesModel",
    "thePlantTypeMdl",
    "theLibMdl",
    "theCpuTypeMdl",
    "theAreaListMdl",
    "cpusModelData",
    "sensorAllarmLevelModel",
    "zdEvtFilterModel",
    "elementTreeViewModel",
    "cbeEditor",
    "theSensorModel",
    "theModuleModel",
    "theMixedModel",
    "zdGroupModel",
    "zdAreaModel",
    "zdRepeatersMdl",
    "theAnnunciatorsMdl",
    "theViewersMdl",
    "wtModel",
    "theDevicesMdl",
    "activePlant",
};

} // namespace

// Reads the table alone, so it needs no instance and creates nothing; "activePlant" is in the list
// even when no plant is set.
QStringList QmlTestContext::publishedNames()
{
    QStringList names;
    for (const char *name : kPublished)
        names << QLatin1String(name);
    return names;
}

QmlTestContext::QmlTestContext() = default;

// Defaulted here, not in the header, because unique_ptr needs the complete types to delete them
// and the header only declares them.
QmlTestContext::~QmlTestContext() = default;

void QmlTestContext::create()
{
    // The theme stands for the whole set: once it exists, later calls change nothing and pointers
    // already handed out stay valid.
    if (m_theme)
        return;
    m_image = std::make_unique<KRConf>();
    // Works on the image through a plain pointer; m_image is declared before m_config and so is
    // destroyed after it.
    m_config = std::make_unique<Configuration>(m_image.get());
    m_config->loadDefaultConfig();
    m_theme = std::make_unique<ZDThemeMdl>();
    m_parameters = std::make_unique<ZDParametersReference>();
    m_app = std::make_unique<AppStandIn>();
    m_languages = std::make_unique<ZDLanguageModel>();
    m_recentFiles = std::make_unique<ZDRecentFilesModel>();
    m_plantTypes = std::make_unique<ZDPlantTypeModel>(m_config.get());
    m_libs = std::make_unique<ZDLibModel>();
    m_libs->fill();
    m_cpuTypes = std::make_unique<cpuTypeModel>(m_config.get());
    m_areaList = std::make_unique<ZDAreaListModel>();
    // No plant yet: install() supplies it.
    m_cpus = std::make_unique<ZDCPUModel>(nullptr);
    m_alarmLevels = std::make_unique<SensorAllarmLevelModel>();
    m_eventFilters = std::make_unique<ZDEventFilterModel>();
    m_plantTree = std::make_unique<ZDPlantModel>();
    m_editor = std::make_unique<ZDQ7::ZDCBEEditor>();
    m_sensors = std::make_unique<ZDPointModel>(ZDPointModel::KIND_SENSORS);
    m_modules = std::make_unique<ZDPointModel>(ZDPointModel::KIND_MODULES);
    m_mixed = std::make_unique<ZDPointModel>(ZDPointModel::KIND_MIXED);
    m_groups = std::make_unique<ZDGroupsModel>();
    m_areas = std::make_unique<ZDAreaModel>();
    m_repeaters = std::make_unique<ZDRepeaterModel>();
    // One class serves both tables; the flag separates the annunciators (false) from the viewers
    // (true).
    m_annunciators = std::make_unique<ZDAnnunciatorsModel>(false);
    m_viewers = std::make_unique<ZDAnnunciatorsModel>(true);
    m_walkTest = std::make_unique<WalkTestModel>();
    m_devices = std::make_unique<ActiveItemsModel>();
    ConfigurationCommon::registerQmlType();
    GeneralParameterTable::registerQmlType();
}

// Can run repeatedly, for several engines or after a plant change: the objects are reused, so all
// engines share their state.
void QmlTestContext::install(QQmlEngine *engine)
{
    create();
    QQmlContext *root = engine->rootContext();
    // In the order of kPublished.
    QObject *const objects[] = {
        m_theme.get(),
        m_config.get(),
        m_parameters.get(),
        m_app.get(),
        m_languages.get(),
        m_recentFiles.get(),
        m_plantTypes.get(),
        m_libs.get(),
        m_cpuTypes.get(),
        m_areaList.get(),
        m_cpus.get(),
        m_alarmLevels.get(),
        m_eventFilters.get(),
        m_plantTree.get(),
        m_editor.get(),
        m_sensors.get(),
        m_modules.get(),
        m_mixed.get(),
        m_groups.get(),
        m_areas.get(),
        m_repeaters.get(),
        m_annunciators.get(),
        m_viewers.get(),
        m_walkTest.get(),
        m_devices.get(),
    };
    // 25 objects plus the plant make 26 names. Only the count is checked: two entries swapped in
    // one list would still compile and publish objects under each other's names.
    static_assert(sizeof(objects) / sizeof(objects[0]) + 1 == sizeof(kPublished) / sizeof(kPublished[0]),
                  "every name but activePlant has its object");
    // Null when no plant is set or the object is not a Plant; the models then get null.
    Plant *plant = qobject_cast<Plant *>(m_plant);
    m_cpus->setPlant(plant);
    m_cpus->rebuildModel(plant);
    m_plantTree->setPlant(plant);
    m_plantTree->rebuildModel(plant);
    // Held as the program holds them; empty until a test fills its own.
    for (PlantLink *model : std::initializer_list<PlantLink *>{m_sensors.get(), m_modules.get(), m_mixed.get(),
                                                              m_groups.get(), m_areas.get(), m_repeaters.get(),
                                                              m_annunciators.get(), m_viewers.get(),
                                                              m_walkTest.get(), m_devices.get()})
        model->setPlant(plant);
    // A repeated install with the same plant leaves the zone list as it stands, while the CPU
    // table and the tree are rebuilt each time.
    if (m_areaList->plant() != plant) {
        m_areaList->setPlant(plant);
        m_areaList->rebuildModel();
    }
    for (size_t i = 0; i < sizeof(objects) / sizeof(objects[0]); ++i) {
        // The unique_ptr members delete these objects, so the engine's garbage collector must
        // never do so.
        QQmlEngine::setObjectOwnership(objects[i], QQmlEngine::CppOwnership);
        root->setContextProperty(QLatin1String(kPublished[i]), objects[i]);
    }
    if (m_plant)
        QQmlEngine::setObjectOwnership(m_plant, QQmlEngine::CppOwnership);
    // Set even when null, so that pages can test the name instead of failing with a
    // ReferenceError.
    root->setContextProperty(QStringLiteral("activePlant"), m_plant);
}

ZDThemeMdl *QmlTestContext::themeModel()
{
    create();
    return m_theme.get();
}

Configuration *QmlTestContext::config()
{
    create();
    return m_config.get();
}

// Holds no plant until the first install().
ZDCPUModel *QmlTestContext::cpuModel()
{
    create();
    return m_cpus.get();
}

ZDAreaListModel *QmlTestContext::areaList()
{
    create();
    return m_areaList.get();
}

AppStandIn *QmlTestContext::app()
{
    create();
    return m_app.get();
}
