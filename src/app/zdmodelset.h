// The open plant and the models that show it: creates and publishes every model of the window,
// hands the plant to each model that reads it, and keeps the relays that order several steps
// between the plant and the models. Owns the plant and, after the engine is gone, takes the models
// down before it.
#pragma once

#include <QList>
#include <QObject>
#include <QVector>

#include <functional>
#include <memory>

#include "cbeaccess.h"
#include "zdannunciator.h"
#include "zdgenericpoint.h"

class ActiveItemsModel;
class CPUDevice;
namespace ZDQ7 {
class ZDCBEEditor;
}
class Plant;
class PlantLink;
class SensorAllarmLevelModel;
class WalkTestModel;
class ZDAnnunciatorsModel;
class ZDAreaListModel;
class ZDAreaModel;
class ZDCPUModel;
class ZDEventFilterModel;
class ZDGroupsModel;
class ZDLanguageModel;
class ZDLibModel;
class ZDLoop;
class ZDPlantModel;
class ZDPlantTypeModel;
class ZDPointModel;
class ZDRecentFilesModel;
class ZDRepeaterModel;
class ZDThemeMdl;
class cpuTypeModel;

class ZDModelSet : public QObject
{
    Q_OBJECT

public:
    // Publishes an object under a name in the window's context.
    using Publish = std::function<void(const QString &name, QObject *object)>;

    // owner is the parent of every model; publish puts a model where QML finds it. Sets the
    // preset's brand as what the CBE editor checks against.
    ZDModelSet(QObject *owner, Publish publish);
    // The models, then what the CBE editor checks against, then the plant.
    ~ZDModelSet() override;

    // The open plant, or null before the first new, open or brand change.
    Plant *plant() const { return m_plant; }
    // Creates the plant (no parent, owned here) and attaches it; nothing once it exists. Does not
    // publish it: refreshModels does.
    void ensurePlant();
    // Stores plant and hands it to the parts that follow it, then to every model that reads it; a
    // plant attached before is disconnected first. Nothing for the plant already attached.
    void attachPlant(Plant *plant);
    // The parts handed each plant before the models, in this order.
    void setFollowers(const QList<PlantLink *> &followers) { m_followers = followers; }
    // Publishes the plant as "activePlant" after it changed as a whole and rebuilds the models
    // that show it.
    void refreshModels();
    // The CPU model rebuilt from the plant, or created when missing.
    void updateCpuModel();
    // The zone table and the zone choice list rebuilt from the open plant.
    void updateAreaModels();

    // The models the window needs while it is built: theme, plant types, LIB counts, CPU types
    // and zones.
    void createEarlyModels();
    // Publishes the early models; null for those created with the rest.
    void publishEarlyModels();
    // Creates and publishes the remaining models and hands them the plant; each model once.
    void createModels();
    // Each model that speaks the language, in the program's order.
    void retranslate();

    ZDPlantModel *plantModel() const { return m_plantModel; }
    ZDCPUModel *cpuModel() const { return m_cpuModel; }
    ZDPointModel *sensorModel() const { return m_sensorModel; }
    ZDPointModel *moduleModel() const { return m_moduleModel; }
    ZDPointModel *mixedModel() const { return m_mixedModel; }
    // The three point models, those that exist.
    QList<ZDPointModel *> pointModels() const;
    // The annunciator and viewer trees, those that exist.
    QList<ZDAnnunciatorsModel *> unitModels() const;
    ZDQ7::ZDCBEEditor *cbeEditor() const { return m_cbeEditor; }
    ZDLanguageModel *languageModel() const { return m_languageModel; }
    ZDRecentFilesModel *recentFilesModel() const { return m_recentFilesModel; }
    ZDThemeMdl *themeModel() const { return m_themeModel; }
    // One loop to the three point models.
    void setPointModelsLoop(const ZDLoop &loop);
    void rebuildGroupsModel();
    // The plant back to its defaults in place; nothing without a plant.
    void resetPlant();

    // Takes down the CBE editor, the tree, the CPU table and the groups, zones, alarm-level,
    // language and repeater models, and clears their names in the window; createModels makes
    // them anew. No command calls it.
    void releaseModels();
    // The tree's connections undone (each result logged), its name cleared, the tree deleted.
    void disconnectPlantModel();
    // "cpusModelData" cleared and the CPU table deleted.
    void deleteCpuModel();

    // Reread from the preset: the CPU types and the LIB counts.
    void resetPresetLists();
    // Reread from the stored recent files.
    void resetRecentFiles();
    void resetCpuTypes();

signals:
    // The plant tree was just created, before it is handed the plant and published.
    void treeCreated(ZDPlantModel *tree);

public slots:
    // A changed CPU: its tree node, then the CPU table rebuilt from the plant.
    void onCPUDataChangedFromPlantData(const CPUDevice &dev);
    // Writes dev into the plant; roles says which values the CPU model changed.
    void onCPUDataChangedFromCPUModel(const CPUDevice &dev, const QVector<int> &roles);
    // The board-count list rebuilt (it follows the plant's LIB counts by itself).
    void onCPULibCountChanged(const CPUDevice &dev);
    void onPlantTypeChanged();
    // Points edited in a point model go to the plant; the tree's error marks follow.
    void onPointsChanged(QList<const ZDGenericPoint *> pts);
    void onNewPointActivated(QList<const ZDGenericPoint *> pts);
    void onSensorChanged(const ZDGenericPoint &pt);
    // Units edited in the annunciator and viewer trees go to the plant; annunciators also refresh
    // the tree's error marks.
    void onAnnunciatorsChanged(const ZDAnnunciatorsSystem &sys);
    void onAnnunciatorsRemoved(const ZDAnnunciatorsSystem &sys);
    void onViewersChanged(const ZDAnnunciatorsSystem &sys);
    void onViewersRemoved(const ZDAnnunciatorsSystem &sys);
    // Compiles every formula of the plant under a wait cursor; the group icons follow.
    void checkCBE();

private:
    void createCBEEditor();
    void createPlantModel();
    void updatePlantModel();
    void createPointModels();
    void createCpuModel();
    // The plant (or none) to every model that reads it.
    void handPlantToModels();

    QObject *m_owner;
    Publish m_publish;
    QList<PlantLink *> m_followers;
    Plant *m_plant = nullptr;
    ZDLanguageModel *m_languageModel = nullptr;
    ZDRecentFilesModel *m_recentFilesModel = nullptr;
    ZDThemeMdl *m_themeModel = nullptr;
    cpuTypeModel *m_cpuTypeModel = nullptr;
    ZDPlantTypeModel *m_plantTypeModel = nullptr;
    ZDLibModel *m_libModel = nullptr;
    ZDAreaListModel *m_areaListModel = nullptr;
    ZDCPUModel *m_cpuModel = nullptr;
    SensorAllarmLevelModel *m_alarmLevelModel = nullptr;
    ZDEventFilterModel *m_eventFilterModel = nullptr;
    ZDRepeaterModel *m_repeaterModel = nullptr;
    ZDGroupsModel *m_groupsModel = nullptr;
    ZDAreaModel *m_areaModel = nullptr;
    ZDPlantModel *m_plantModel = nullptr;
    ZDQ7::ZDCBEEditor *m_cbeEditor = nullptr;
    // What the CBE editor checks against: the plant once it exists, the preset's brand.
    std::unique_ptr<PlantCBEAccess> m_plantCBE;
    std::unique_ptr<ConfigurationCBEAccess> m_brandCBE;
    WalkTestModel *m_walkTestModel = nullptr;
    ActiveItemsModel *m_devicesModel = nullptr;
    ZDPointModel *m_sensorModel = nullptr;
    ZDPointModel *m_moduleModel = nullptr;
    ZDPointModel *m_mixedModel = nullptr;
    ZDAnnunciatorsModel *m_annunciatorsModel = nullptr;
    ZDAnnunciatorsModel *m_viewersModel = nullptr;
};

// Logs a failed connection the way the shell's wiring does.
void checkConnection(bool ok, const char *signal);
