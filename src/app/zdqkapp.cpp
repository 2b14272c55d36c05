#include "zdqkapp.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QIcon>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTranslator>
#include <QUrl>

#include "KRData/interface.h"
#include "activeitemsmodel.h"
#include "appversion.h"
#include "cbeeditor/zdcbeeditor.h"
#include "choicelistmodels.h"
#include "configuration.h"
#include "cputypemodel.h"
#include "generalparameters.h"
#include "plant.h"
#include "zdannunciatorsmodel.h"
#include "zdareamodel.h"
#include "zdcpumodel.h"
#include "zdfilemng.h"
#include "zdplantmodel.h"
#include "zdpointmodel.h"
#include "zdgroupsmodel.h"
#include "zdlanguagemodel.h"
#include "zdlog.h"
#include "zdparametersreference.h"
#include "zdrecentfilesmodel.h"
#include "zdrepeatermodel.h"
#include "walktestmodel.h"
#include "zdthememdl.h"

namespace {

// Shown by the panel-data label: the record version the program writes.
const quint16 kPanelDataVersion = KRData::VERSION_2602;

const char kMainQml[] = "qrc:/qml/main.qml";

} // namespace

ZDQkApp::ZDQkApp(int &argc, char **argv)
    : QApplication(argc, argv),
      m_defaultFileName(qtTrId("NEW_PLANT_FILE")),
      m_versionMajor(kAppVersion.major),
      m_versionMinor(kAppVersion.minor),
      m_versionPatch(kAppVersion.patch)
{
    setAttribute(Qt::AA_DisableShaderDiskCache);

    // The settings live under the preset's names, so they are fixed before anything reads them.
    Configuration *config = Configuration::instance();
    config->loadDefaultConfig();
    checkConnection(connect(config, &Configuration::appNameChanged, this, &ZDQkApp::onAppNameChanged),
                    "appNameChanged");
    checkConnection(connect(config, &Configuration::cpuTypeListChanged, this, &ZDQkApp::updateCpuTypeMdl),
                    "cpuTypeListChanged");
    setOrganizationName(config->orgName());
    setOrganizationDomain(config->orgDomain());
    setApplicationName(config->appName());
    ZDParameters::setSettingsNames(config->orgName(), config->appName());

    checkConnection(connect(this, &ZDQkApp::fileNameChanged, this, &ZDQkApp::onPlantFileNameChanged),
                    "fileNameChanged");
    m_previousPrompt = ZDPrompt::install(&m_prompt);
    m_brandCBE = std::make_unique<ConfigurationCBEAccess>(*config);
    ZDQ7::setBrandAccess(m_brandCBE.get());
    m_previousFileDialogs = ZDFileDialogs::install(&m_fileDialogs);
    // Older plant files go to the tagged-format reader (only under presets 3 to 6).
    setLegacyPlantReaderFactory([](const QString &path) { return std::make_unique<ZDFileMng>(path, false); });

    initApplication();

    // argc and argv no longer hold the options the framework took.
    if (argc > 1) {
        qInfo().noquote() << QStringLiteral("Application argument: ") + QString::fromUtf8(argv[1]);
        m_plantFileName = joinArguments(argc, argv);
    }
}

ZDQkApp::~ZDQkApp()
{
    // The window goes first, while everything its bindings read is alive; then the engine, so that
    // no binding is left to see the models, the parameters or the plant go.
    delete m_rootWindow;
    m_rootWindow = nullptr;
    delete m_engine;
    m_engine = nullptr;
    // The models point into the plant: they go before it.
    const QList<QObject *> models = {m_plantModel, m_sensorModel, m_moduleModel, m_mixedModel, m_cpuModel,
                                     m_alarmLevelModel, m_eventFilterModel, m_groupsModel, m_areaModel,
                                     m_repeaterModel, m_annunciatorsModel, m_viewersModel, m_walkTestModel,
                                     m_devicesModel, m_cbeEditor, m_recentFilesModel, m_languageModel,
                                     m_themeModel, m_plantTypeModel, m_libModel, m_cpuTypeModel, m_areaListModel};
    qDeleteAll(models);
    ZDQ7::setOpenPlant(nullptr);
    ZDQ7::setBrandAccess(nullptr);
    delete m_plant;
    m_plant = nullptr;
    delete m_parameters;
    m_parameters = nullptr;
    ZDPrompt::install(m_previousPrompt);
    ZDFileDialogs::install(m_previousFileDialogs);
    closeLogFile();
}

ZDQkApp *ZDQkApp::instance()
{
    return qobject_cast<ZDQkApp *>(QCoreApplication::instance());
}

void ZDQkApp::initApplication()
{
    addLibraryPath(applicationDirPath() + QStringLiteral("/plugins"));
    m_mouseX = -1;
    m_mouseY = -1;
    openLogFile(versionText());
    m_parameters = new ZDParametersReference;
    m_geometry.load();
    loadLanguage();
    qDebug("<<<");
}

QString ZDQkApp::joinArguments(int argc, const char *const *argv)
{
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words << QString::fromUtf8(argv[i]);
    return words.join(QLatin1Char(' '));
}

QString ZDQkApp::versionToString(int major, int minor)
{
    return QStringLiteral("%1.%2").arg(major).arg(minor);
}

QString ZDQkApp::versionText() const
{
    return versionToString(m_versionMajor, m_versionMinor);
}

void ZDQkApp::setPlantFileName(const QString &name)
{
    m_plantFileName = name;
    emit fileNameChanged();
}

void ZDQkApp::checkConnection(bool ok, const char *signal)
{
    if (!ok)
        qCritical("Connecting SIGNAL %s: FAILED", signal);
}

// ---- start-up ----

int ZDQkApp::run()
{
    qDebug(">>>");
    m_rootWindow = createGUI();
    if (!m_rootWindow) {
        qCritical("Filed to create GUI components.");
        closeLogFile();
        return 1;
    }
    qDebug("GUI components created.");
    updateWindowIcon();
    setWindowTitle(getApplicationFileName());
    connectSignals();
    if (!m_plantFileName.isEmpty())
        openFile(m_plantFileName);
    qInfo("Start Main Loop.");
    return exec();
}

QQuickWindow *ZDQkApp::createGUI()
{
    if (m_engine)
        return nullptr;
    m_themeModel = new ZDThemeMdl(this);
    m_plantTypeModel = new ZDPlantTypeModel(Configuration::instance(), this);
    m_libModel = new ZDLibModel(this);
    m_cpuTypeModel = new cpuTypeModel(nullptr, this);
    m_areaListModel = new ZDAreaListModel(m_plant, this);

    qDebug();
    m_engine = new QQmlApplicationEngine;
    setContextProperty(QStringLiteral("activePlant"), m_plant);
    setContextProperty(QStringLiteral("theApp"), this);
    setContextProperty(QStringLiteral("theParameters"), m_parameters);
    setContextProperty(QStringLiteral("theLanguageModel"), nullptr);
    qDebug();
    setContextProperty(QStringLiteral("theRecentFilesModel"), nullptr);
    qDebug();
    setContextProperty(QStringLiteral("theThemeModel"), m_themeModel);
    setContextProperty(QStringLiteral("thePlantTypeMdl"), m_plantTypeModel);
    setContextProperty(QStringLiteral("theLibMdl"), m_libModel);
    setContextProperty(QStringLiteral("theCpuTypeMdl"), m_cpuTypeModel);
    setContextProperty(QStringLiteral("theAreaListMdl"), m_areaListModel);
    m_engine->rootContext()->setContextProperty(QStringLiteral("isQt57"), false);
    ConfigurationCommon::registerQmlType();
    GeneralParameterTable::registerQmlType();
    setContextProperty(QStringLiteral("config"), Configuration::instance());
    m_engine->rootContext()->setContextProperty(QStringLiteral("debugMode"), false);

    QQmlComponent component(m_engine, QUrl(QLatin1String(kMainQml)));
    QObject *root = component.create();
    QStringList errors;
    for (const QQmlError &e : component.errors())
        errors << e.toString();
    qDebug();
    qDebug().noquote() << QLatin1Char('(') + errors.join(QStringLiteral(", ")) + QLatin1Char(')');

    auto *window = qobject_cast<QQuickWindow *>(root);
    if (!window)
        delete root;
    return window;
}

void ZDQkApp::createCBEEditor()
{
    if (!m_cbeEditor) {
        m_cbeEditor = new ZDQ7::ZDCBEEditor(this);
        checkConnection(connect(this, &ZDQkApp::applicationLanguageChanged, m_cbeEditor,
                                &ZDQ7::ZDCBEEditor::onApplicationLanguageChanged),
                        "applicationLanguageChanged");
    }
    setContextProperty(QStringLiteral("cbeEditor"), m_cbeEditor);
}

void ZDQkApp::createPointModels()
{
    qDebug(">>>");
    if (!m_sensorModel) {
        m_sensorModel = new ZDPointModel(ZDPointModel::KIND_SENSORS, this);
        m_moduleModel = new ZDPointModel(ZDPointModel::KIND_MODULES, this);
        m_mixedModel = new ZDPointModel(ZDPointModel::KIND_MIXED, this);
        for (ZDPointModel *model : pointModels()) {
            if (!connect(model, &ZDPointModel::pointsChanged, this, &ZDQkApp::onPointsChanged))
                qCritical("Connect SIGNAL pointsChanged false");
            if (!connect(model, &ZDPointModel::newPointActivated, this, &ZDQkApp::onNewPointActivated))
                qCritical("Connect SIGNAL newPointActivated false");
        }
    }
    setContextProperty(QStringLiteral("theSensorModel"), m_sensorModel);
    setContextProperty(QStringLiteral("theModuleModel"), m_moduleModel);
    setContextProperty(QStringLiteral("theMixedModel"), m_mixedModel);
    qDebug("<<<");
}

QList<ZDPointModel *> ZDQkApp::pointModels() const
{
    QList<ZDPointModel *> models;
    for (ZDPointModel *model : {m_sensorModel, m_moduleModel, m_mixedModel})
        if (model)
            models << model;
    return models;
}

void ZDQkApp::loadLoop(ZDPointModel *model, int cpuIndex, int loopIndex)
{
    if (!m_plant)
        return;
    const CPUDevice *cpu = m_plant->cpuSystem.cpu(cpuIndex);
    model->setLoop((cpu ? *cpu : CPUDevice()).getLoop(loopIndex));
}

void ZDQkApp::createModels()
{
    createCBEEditor();
    createPlantModel();
    createPointModels();
    createCpuModel();
    if (!m_alarmLevelModel)
        m_alarmLevelModel = new SensorAllarmLevelModel(this);
    setContextProperty(QStringLiteral("sensorAllarmLevelModel"), m_alarmLevelModel);
    if (!m_eventFilterModel)
        m_eventFilterModel = new ZDEventFilterModel(this);
    setContextProperty(QStringLiteral("zdEvtFilterModel"), m_eventFilterModel);
    if (!m_groupsModel)
        m_groupsModel = new ZDGroupsModel(this);
    setContextProperty(QStringLiteral("zdGroupModel"), m_groupsModel);
    if (!m_areaListModel)
        m_areaListModel = new ZDAreaListModel(m_plant, this);
    setContextProperty(QStringLiteral("theAreaListMdl"), m_areaListModel);
    if (!m_areaModel) {
        m_areaModel = new ZDAreaModel(this);
        checkConnection(connect(m_areaModel, &ZDAreaModel::descritionModified, m_areaListModel,
                                &ZDAreaListModel::onAreaDescriptionChanged),
                        "descritionModified");
    }
    setContextProperty(QStringLiteral("zdAreaModel"), m_areaModel);
    if (!m_repeaterModel)
        m_repeaterModel = new ZDRepeaterModel(this);
    setContextProperty(QStringLiteral("zdRepeatersMdl"), m_repeaterModel);
    if (!m_annunciatorsModel) {
        m_annunciatorsModel = new ZDAnnunciatorsModel(false, this);
        if (!connect(m_annunciatorsModel, &ZDAnnunciatorsModel::devicesChanged, this, &ZDQkApp::onAnnunciatorsChanged))
            qCritical("Connect SIGNAL devicesChanged false");
        if (!connect(m_annunciatorsModel, &ZDAnnunciatorsModel::devicesRemove, this, &ZDQkApp::onAnnunciatorsRemoved))
            qCritical("Connect SIGNAL devicesRemove false");
    }
    setContextProperty(QStringLiteral("theAnnunciatorsMdl"), m_annunciatorsModel);
    if (!m_viewersModel) {
        m_viewersModel = new ZDAnnunciatorsModel(true, this);
        if (!connect(m_viewersModel, &ZDAnnunciatorsModel::devicesChanged, this, &ZDQkApp::onViewersChanged))
            qCritical("Connect SIGNAL devicesChanged false");
        if (!connect(m_viewersModel, &ZDAnnunciatorsModel::devicesRemove, this, &ZDQkApp::onViewersRemoved))
            qCritical("Connect SIGNAL devicesRemove false");
    }
    setContextProperty(QStringLiteral("theViewersMdl"), m_viewersModel);
    if (!m_walkTestModel)
        m_walkTestModel = new WalkTestModel(m_plant, this);
    setContextProperty(QStringLiteral("wtModel"), m_walkTestModel);
    if (!m_devicesModel)
        m_devicesModel = new ActiveItemsModel(this);
    setContextProperty(QStringLiteral("theDevicesMdl"), m_devicesModel);

    if (!m_recentFilesModel)
        m_recentFilesModel = new ZDRecentFilesModel(this);
    setContextProperty(QStringLiteral("theRecentFilesModel"), m_recentFilesModel);

    if (!m_languageModel) {
        m_languageModel = new ZDLanguageModel(this);
        checkConnection(connect(m_languageModel, &ZDLanguageModel::selectLanguage, this, &ZDQkApp::onSelectLanguage),
                        "selectLanguage");
        checkConnection(connect(this, &ZDQkApp::applicationLanguageChanged, m_languageModel,
                                &ZDLanguageModel::onApplicationLanguageChanged),
                        "applicationLanguageChanged");
        checkConnection(connect(this, &ZDQkApp::applicationLanguageChanged, this, &ZDQkApp::onApplicationLanguageChanged),
                        "applicationLanguageChanged");
    }
    setContextProperty(QStringLiteral("theLanguageModel"), m_languageModel);

    setContextProperty(QStringLiteral("activePlant"), m_plant);
    setContextProperty(QStringLiteral("theApp"), this);
    handPlantToModels();
}

void ZDQkApp::createCpuModel()
{
    if (m_cpuModel)
        return;
    m_cpuModel = new ZDCPUModel(m_plant, this);
    m_cpuModel->setPlant(m_plant);
    setContextProperty(QStringLiteral("cpusModelData"), m_cpuModel);
}

bool ZDQkApp::connectSignals()
{
    if (!m_rootWindow)
        return false;
    createModels();
    connectPlantModel();
    connectFileCommands();
    checkConnection(connect(m_cpuModel, &ZDCPUModel::cpuDeviceModified, this, &ZDQkApp::onCPUDataChangedFromCPUModel),
                    "cpuDeviceModified");
    return true;
}

void ZDQkApp::setContextProperty(const QString &name, QObject *object)
{
    if (!m_engine)
        return;
    if (object)
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    m_engine->rootContext()->setContextProperty(name, object);
}

// ---- the plant ----

void ZDQkApp::ensurePlant()
{
    if (m_plant)
        return;
    attachPlant(new Plant);
    m_plantCBE = std::make_unique<PlantCBEAccess>(*m_plant);
    ZDQ7::setOpenPlant(m_plantCBE.get());
}

void ZDQkApp::attachPlant(Plant *plant)
{
    if (plant == m_plant)
        return;
    if (m_plant)
        disconnect(m_plant, nullptr, this, nullptr);
    m_plant = plant;
    connectPlantLoops();
    if (!m_plant) {
        handPlantToModels();
        return;
    }
    checkConnection(connect(m_plant, qOverload<CPUDevice>(&Plant::cpuDataChanged), this,
                            &ZDQkApp::onCPUDataChangedFromPlantData),
                    "cpuDataChanged");
    checkConnection(connect(m_plant, &Plant::descriptionChanged, this, &ZDQkApp::onPlantDescriptionChange),
                    "descriptionChanged");
    checkConnection(connect(m_plant, &Plant::cpuLibCountChanged, this, &ZDQkApp::onCPULibCountChanged),
                    "cpuLibCountChanged");
    checkConnection(connect(m_plant, &Plant::plantTypeChanged, this, &ZDQkApp::onPlantTypeChanged),
                    "plantTypeChanged");
    // The models connect after the application, so its relays run before their own reactions.
    handPlantToModels();
}

// The tree first: where the tree and another model follow the same plant signal, the tree
// reacts first.
void ZDQkApp::handPlantToModels()
{
    for (PlantLink *model : std::initializer_list<PlantLink *>{
             m_plantModel, m_sensorModel, m_moduleModel, m_mixedModel, m_cpuModel, m_groupsModel, m_areaListModel,
             m_areaModel, m_repeaterModel, m_annunciatorsModel, m_viewersModel, m_walkTestModel, m_devicesModel})
        if (model)
            model->setPlant(m_plant);
}

void ZDQkApp::refreshModels()
{
    setContextProperty(QStringLiteral("activePlant"), m_plant);
    qDebug().noquote() << QStringLiteral("UPDATE AREA MODEL ") + QString::number(m_plant ? m_plant->areas.count() : 0);
    updatePlantModel();
    updateCpuModel();
    if (m_groupsModel)
        m_groupsModel->rebuildModel();
    updateAreaModels();
    if (m_repeaterModel)
        m_repeaterModel->rebuildModel();
    if (m_walkTestModel)
        m_walkTestModel->rebuildModel();
    for (ZDAnnunciatorsModel *model : {m_annunciatorsModel, m_viewersModel})
        if (model)
            model->rebuildForCPU(-1);
}

void ZDQkApp::updateCpuModel()
{
    if (m_cpuModel)
        m_cpuModel->rebuildModel(m_plant);
    else
        createCpuModel();
}

void ZDQkApp::updateAreaModels()
{
    if (m_areaModel)
        m_areaModel->rebuildModel();
    if (m_areaListModel)
        m_areaListModel->rebuildModel();
}

// ---- relays between the plant and the CPU models ----

void ZDQkApp::onCPUDataChangedFromPlantData(const CPUDevice &dev)
{
    qDebug("ZDQkApp::onCPUDataChangedFromPlantData");
    dev.dump();
    if (m_plantModel) {
        m_plantModel->updateCPUItem(dev);
        m_plantModel->updateErrors();
    }
    updateCpuModel();
}

void ZDQkApp::onCPUDataChangedFromCPUModel(const CPUDevice &dev, const QVector<int> &roles)
{
    qDebug("ZDQkApp::onCPUDataChangedFromCPUModel");
    dev.dump();
    if (m_plant)
        m_plant->updateCPU(dev);
    if (!m_plantModel)
        return;
    // Several roles, the installed flag or the LIB count change the CPU's node; a description
    // only its text.
    if (roles.size() > 1 || (roles.size() == 1
                             && (roles.first() == ZDCPUModel::itemEnableStat || roles.first() == ZDCPUModel::itemLibCount))) {
        m_plantModel->updateCPUItem(dev);
        m_plantModel->updateErrors();
    } else if (roles.size() == 1 && roles.first() == ZDCPUModel::itemDescription) {
        m_plantModel->updateCPUDescription(dev);
    }
}

// The board-count list first; the tree and the CPU table follow the plant themselves after it.
void ZDQkApp::onCPULibCountChanged(const CPUDevice &)
{
    qDebug(">>>");
    if (m_libModel)
        m_libModel->rebuildModel();
    qDebug("<<<");
}

void ZDQkApp::onPointsChanged(QList<const ZDGenericPoint *> pts)
{
    if (m_plant)
        m_plant->applyPointsChange(pts);
    if (m_plantModel)
        m_plantModel->updateErrors();
}

void ZDQkApp::onNewPointActivated(QList<const ZDGenericPoint *> pts)
{
    if (!m_plantModel)
        return;
    m_plantModel->updateActiveLoopPoints(pts);
    m_plantModel->updateErrors();
}

void ZDQkApp::onSensorChanged(const ZDGenericPoint &pt)
{
    if (m_plant)
        m_plant->applyPointChange(&pt);
    if (m_plantModel)
        m_plantModel->updateErrors();
}

void ZDQkApp::onAnnunciatorsChanged(const ZDAnnunciatorsSystem &sys)
{
    if (m_plant)
        m_plant->mergeAnnunciators(sys);
    if (m_plantModel)
        m_plantModel->updateErrors();
}

void ZDQkApp::onAnnunciatorsRemoved(const ZDAnnunciatorsSystem &sys)
{
    if (m_plant)
        m_plant->removeAnnunciators(sys);
    if (m_plantModel)
        m_plantModel->updateErrors();
}

void ZDQkApp::onViewersChanged(const ZDAnnunciatorsSystem &sys)
{
    if (m_plant)
        m_plant->mergeViewers(sys);
}

void ZDQkApp::onViewersRemoved(const ZDAnnunciatorsSystem &sys)
{
    if (m_plant)
        m_plant->removeViewers(sys);
}

void ZDQkApp::checkCBE()
{
    setOverrideCursor(Qt::WaitCursor);
    if (m_plant) {
        m_plant->checkCBE();
        if (m_groupsModel)
            m_groupsModel->updateErrorFlags();
        for (ZDPointModel *model : pointModels())
            model->updateErrorFlags();
        if (m_plantModel)
            m_plantModel->updateGroupsItem();
    }
    restoreOverrideCursor();
}

void ZDQkApp::onPlantTypeChanged()
{
    if (m_cpuModel)
        m_cpuModel->rebuildModel(m_plant);
    if (m_groupsModel)
        m_groupsModel->rebuildModel();
    if (m_areaModel)
        m_areaModel->rebuildModel();
    if (m_plantModel) {
        m_plantModel->updatePlantType();
        m_plantModel->updateErrors();
    }
    refreshModels();
}

void setCppOwnership(QObject *object)
{
    ZDQkApp *app = ZDQkApp::instance();
    if (object && app && app->engine())
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
}

// ---- language, title and labels ----

void ZDQkApp::loadLanguage()
{
    if (ZDLanguageModel::loadStoredLanguage(m_translator, this))
        onApplicationLanguageChanged();
}

void ZDQkApp::onSelectLanguage(QString lang)
{
    if (ZDLanguageModel::switchTranslation(m_translator, lang, this))
        emit applicationLanguageChanged();
}

void ZDQkApp::onApplicationLanguageChanged()
{
    const bool defaultName = m_plantFileName == m_defaultFileName;
    m_defaultFileName = qtTrId("NEW_PLANT_FILE");
    if (defaultName)
        setPlantFileName(m_defaultFileName);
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
    if (m_libModel)
        m_libModel->rebuildModel();
    if (m_cpuTypeModel)
        m_cpuTypeModel->resetModel();
}

void ZDQkApp::onAppNameChanged()
{
    const Configuration *config = Configuration::instance();
    setWindowTitle(getApplicationFileName());
    setApplicationName(config->appName());
    qDebug().noquote() << QStringLiteral("NEW APPLICATION NAME ") + config->appName();
}

void ZDQkApp::onPlantDescriptionChange()
{
    setWindowTitle(buildWindowTitle());
}

void ZDQkApp::onPlantFileNameChanged()
{
    setWindowTitle(buildWindowTitle());
}

void ZDQkApp::setWindowTitle(const QString &title)
{
    if (m_rootWindow)
        m_rootWindow->setTitle(title);
}

QString ZDQkApp::buildWindowTitle() const
{
    const QString description = m_plant ? m_plant->getDescription() : QString();
    QString filePart;
    if (!m_plantFileName.isEmpty())
        filePart = description.isEmpty() ? m_plantFileName + QStringLiteral(" - ")
                                         : m_plantFileName + QStringLiteral(": ") + description + QStringLiteral(" - ");
    qDebug().noquote() << QStringLiteral("TITLE = ") + filePart;
    return filePart + getApplicationFileName();
}

bool ZDQkApp::updateWindowIcon()
{
    if (!m_rootWindow)
        return false;
    setWindowIcon(QIcon(Configuration::instance()->windowIcon()));
    return true;
}

QString ZDQkApp::getApplicationFileName() const
{
    const Configuration *config = Configuration::instance();
    return config->appName() + QLatin1Char(' ') + config->orgName();
}

QString ZDQkApp::getApplicationVersionLabel() const
{
    return qtTrId("ID_ZD_VERSION_LBL") + QLatin1Char(' ') + versionText();
}

QString ZDQkApp::getPanelDataVersionLabel() const
{
    return qtTrId("PANEL_DATA_VERSION") + QStringLiteral(" 0x") + QString::number(kPanelDataVersion, 16).toUpper();
}

QString ZDQkApp::getCopyRightInfo() const
{
    return QStringLiteral("\u00A9 2026 ") + qtTrId("ID_ZD_INFO_COPYRIGHT_NAME") + QLatin1Char(' ')
        + qtTrId("ID_ZD_INFO_COPYRIGHT_SUFFIX");
}

QString ZDQkApp::getUpdatedTimeStr() const
{
    return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

void ZDQkApp::updateCpuTypeMdl()
{
    if (m_cpuTypeModel)
        m_cpuTypeModel->resetModel();
}

// ---- window ----

bool ZDQkApp::onQuitRequest()
{
    // The compile's worker still writes the image.
    if (m_compiling)
        return false;
    qDebug(">>>");
    const bool quit = askToSave(1);
    m_geometry.save();
    qDebug("<<<");
    return quit;
}

bool ZDQkApp::isDragValid(QString fileUrl) const
{
    if (fileUrl.isEmpty())
        return false;
    const QString suffix = QFileInfo(QUrl(fileUrl).toLocalFile()).suffix();
    const QString plantExtension = m_parameters ? m_parameters->parameters()->defaultFileExtension : QString();
    if (!plantExtension.isEmpty() && (QLatin1Char('.') + suffix).compare(plantExtension, Qt::CaseInsensitive) == 0)
        return true;
    if (suffix.compare(QLatin1String("bin"), Qt::CaseInsensitive) == 0
        || suffix.compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0)
        return true;
    // A device list only onto the empty loop shown on the loop page.
    int cpu = 0;
    int loop = 0;
    if (suffix.compare(QLatin1String("MNT"), Qt::CaseInsensitive) != 0 || m_pageCode != 9 || !m_plantModel
        || !m_plantModel->getSelectedLoop(&cpu, &loop) || !m_plant)
        return false;
    return m_plant->getActiveModuleCount(uint(cpu), uint(loop)) == 0
        && m_plant->getActiveSensorCount(uint(cpu), uint(loop)) == 0;
}

bool ZDQkApp::notify(QObject *receiver, QEvent *event)
{
    if (receiver && event && event->type() == QEvent::MouseMove) {
        const QPointF pos = static_cast<QMouseEvent *>(event)->localPos();
        m_mouseX = qRound(pos.x());
        m_mouseY = qRound(pos.y());
    }
    return QApplication::notify(receiver, event);
}
