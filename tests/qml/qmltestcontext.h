// The context the program gives its QML pages, for tests: the type "Config" and the context
// properties "theThemeModel", "config" (first allowed preset on an image of its own),
// "theParameters", "theLanguageModel", "theRecentFilesModel", "activePlant" (null unless a test
// sets a plant), "theApp" (a stand-in with the application signals the controls follow and the
// slots the main window calls) and the models of the pages: "cpusModelData" (over the plant
// set), "thePlantTypeMdl", "theLibMdl", "theCpuTypeMdl", "theAreaListMdl",
// "sensorAllarmLevelModel", "zdEvtFilterModel" and, empty as the program makes them before a
// plant, "cbeEditor", "theSensorModel", "theModuleModel", "theMixedModel", "zdGroupModel",
// "zdAreaModel", "zdRepeatersMdl", "theAnnunciatorsMdl", "theViewersMdl", "wtModel" and
// "theDevicesMdl".
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>

#include <memory>

#include "warningcollector.h"

class ActiveItemsModel;
class Configuration;
class KRConf;
class SensorAllarmLevelModel;
class WalkTestModel;
class ZDAnnunciatorsModel;
class ZDAreaListModel;
class ZDAreaModel;
class ZDGroupsModel;
class ZDPointModel;
class ZDRepeaterModel;
class ZDCPUModel;
class ZDPlantModel;
class ZDEventFilterModel;
class ZDLibModel;
class ZDPlantTypeModel;
class cpuTypeModel;
class QQmlEngine;
class QQuickItem;
class ZDLanguageModel;
class ZDParametersReference;
class ZDRecentFilesModel;
class ZDThemeMdl;
namespace ZDQ7 {
class ZDCBEEditor;
}

// Stands in for the application object: its signals and the slots the window and pages call. The
// window size and the quit answer are kept for the tests to read and set.
class AppStandIn : public QObject
{
    Q_OBJECT

public:
    int width = 960;
    int height = 720;
    bool maximized = false;
    bool mayQuit = true;
    int quitRequests = 0;
    bool editPending = false;
    int lastSearchTargetType = -1;
    bool searchFinds = false;
    QVector<QVector<int>> searches;

// The application object's signals, all of them.
signals:
    void applicationLanguageChanged();
    void plantFileSaved();
    void fileNameChanged();
    void newPlant();
    void fileDropped(QString fileUrl);
    void selectAreaIndex(int areaIndex);
    void selectGroupIndex(int groupIndex);
    void selectSensor(int cpuAddress, int lineIdx, int address);
    void selectModule(int cpuAddress, int lineIdx, int address);
    void voidAddressesFilterFlipped();
    void filterOnPointErrorFlipped();
    void urlsSelected(QUrl url);

public slots:
    int getWndWidth() const { return width; }
    int getWndHeight() const { return height; }
    void setWndWidth(int val) { width = val; }
    void setWndHeight(int val) { height = val; }
    void setWndMaximized(bool val) { maximized = val; }
    int getMouseXPosition() const { return 10; }
    int getMouseYPosition() const { return 10; }
    bool isDragValid(const QString &) const { return false; }
    // No loop to lend: the loop page makes no rows ahead.
    bool lendFirstLoop(bool) { return false; }
    bool onQuitRequest()
    {
        ++quitRequests;
        return mayQuit;
    }
    void setEditPending(bool pending) { editPending = pending; }
    QString getUpdatedTimeStr() const { return QStringLiteral("13/12/2026 19:04:05"); }
    QString getApplicationVersionLabel() const { return QStringLiteral("Version 2.7"); }
    QString getCopyRightInfo() const { return QStringLiteral("Copyright"); }
    int getLastSearchTargetType() const { return lastSearchTargetType; }
    bool doSearch(int targetType, int cpu, int loop, int address)
    {
        searches << QVector<int>{targetType, cpu, loop, address};
        return searchFinds;
    }
};

// Also the QtQuickTest setup: qmlEngineAvailable installs the context on each test's engine.
// The objects are created on first use, once the application object exists.
class QmlTestContext : public QObject
{
    Q_OBJECT

public:
    QmlTestContext();
    ~QmlTestContext() override;

    void install(QQmlEngine *engine);
    // The names install() publishes, those the program publishes to its QML.
    static QStringList publishedNames();

    ZDThemeMdl *themeModel();
    Configuration *config();
    AppStandIn *app();
    // Published as "activePlant" and handed to every model of the context by the next install;
    // null for none. Not owned.
    void setPlant(QObject *plant) { m_plant = plant; }
    // The CPU table of the pages; install rebuilds it over the plant set.
    ZDCPUModel *cpuModel();
    // The zone list ("theAreaListMdl"), over the plant set.
    ZDAreaListModel *areaList();

public slots:
    void qmlEngineAvailable(QQmlEngine *engine) { install(engine); }

private:
    void create();

    std::unique_ptr<KRConf> m_image;
    std::unique_ptr<Configuration> m_config;
    std::unique_ptr<ZDThemeMdl> m_theme;
    std::unique_ptr<ZDParametersReference> m_parameters;
    std::unique_ptr<AppStandIn> m_app;
    std::unique_ptr<ZDLanguageModel> m_languages;
    std::unique_ptr<ZDRecentFilesModel> m_recentFiles;
    std::unique_ptr<ZDPlantTypeModel> m_plantTypes;
    std::unique_ptr<ZDLibModel> m_libs;
    std::unique_ptr<cpuTypeModel> m_cpuTypes;
    std::unique_ptr<ZDAreaListModel> m_areaList;
    std::unique_ptr<ZDCPUModel> m_cpus;
    std::unique_ptr<SensorAllarmLevelModel> m_alarmLevels;
    std::unique_ptr<ZDEventFilterModel> m_eventFilters;
    // "elementTreeViewModel", the plant tree over the plant set.
    std::unique_ptr<ZDPlantModel> m_plantTree;
    std::unique_ptr<ZDQ7::ZDCBEEditor> m_editor;
    std::unique_ptr<ZDPointModel> m_sensors;
    std::unique_ptr<ZDPointModel> m_modules;
    std::unique_ptr<ZDPointModel> m_mixed;
    std::unique_ptr<ZDGroupsModel> m_groups;
    std::unique_ptr<ZDAreaModel> m_areas;
    std::unique_ptr<ZDRepeaterModel> m_repeaters;
    std::unique_ptr<ZDAnnunciatorsModel> m_annunciators;
    std::unique_ptr<ZDAnnunciatorsModel> m_viewers;
    std::unique_ptr<WalkTestModel> m_walkTest;
    std::unique_ptr<ActiveItemsModel> m_devices;
    QObject *m_plant = nullptr;
};
