// The model set's operations that no command reaches: releasing the models and making them anew,
// the tree and the CPU table taken down, one loop to the point models, the groups rebuilt, the
// plant reset in place; and the task bodies for the thread pool run there.
#include <QtTest>

#include <QtConcurrent>

#include <memory>

#include "KRData/KRConf.h"
#include "configuration.h"
#include "cpudevice.h"
#include "plant.h"
#include "plantbuilder.h"
#include "plantcontent.h"
#include "zdcompile.h"
#include "zdcpumodel.h"
#include "zdgroupsmodel.h"
#include "zdmodelset.h"
#include "zdplantmodel.h"
#include "zdpointmodel.h"
#include "zdqkapp.h"

namespace {

// The names the window sees, as the model set last published them.
class Window
{
public:
    // The returned function captures this Window by pointer, so the Window must outlive each model
    // set that was given it. A null object is recorded like a made one: the name stays in the map
    // with a null value.
    ZDModelSet::Publish publish()
    {
        return [this](const QString &name, QObject *object) {
            m_names[name] = object;
            // By the time destroyed fires, a name that was republished as null or with another
            // object no longer matches, so only a name still holding the dying object is noted.
            // The pointer is compared and never dereferenced.
            if (object)
                QObject::connect(object, &QObject::destroyed, &m_guard, [this, name, object] {
                    if (m_names.value(name) == object)
                        m_dangling << name;
                });
        };
    }
    // Null both for a name published as null and for one never published; has() tells the two
    // apart.
    QObject *object(const QString &name) const { return m_names.value(name); }
    bool has(const QString &name) const { return m_names.contains(name); }
    // Names still published when their object went.
    QStringList dangling() const { return m_dangling; }

private:
    QMap<QString, QObject *> m_names;
    QStringList m_dangling;
    // Context of the destroyed connections: when it goes, they go. Declared last, it is destroyed
    // first, so no late signal can reach the map or the list after they are gone.
    QObject m_guard;
};

} // namespace

// One instance runs all the test functions. init() gives each of them a fresh window and a fresh
// model set holding a new plant, while m_owner and the configuration are shared by them all.
class TstModelSet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyNameExistsBeforeTheWindowLoads();
    void releaseLeavesNoNameOnADeletedModel_data();
    void releaseLeavesNoNameOnADeletedModel();
    void modelsMadeAnewAfterRelease();
    void cpuTableDeletedThenMadeAgainByAPlantChange();
    void treeDisconnectedAndDeleted();
    void oneLoopToThePointModels();
    void groupsModelRebuiltFromThePlant();
    void plantResetInPlace();
    void copyFromTaskOnThePool();
    void recheckTaskCountsZonesAndChecksFormulas();
    void resetImageTaskGivesDefaults();
    void nothingOfItsOwnInQmlProperty();

private:
    // Handed to every model set as its owner. Being the first member it is destroyed last, after
    // any set that is still held.
    QObject m_owner;
    std::unique_ptr<Window> m_window;
    // Declared after m_window so that it is destroyed before it: the set holds a function that
    // writes into the window.
    std::unique_ptr<ZDModelSet> m_models;
};

void TstModelSet::initTestCase()
{
    Configuration::instance()->loadDefaultConfig();
}

// The plant is reached only after ensurePlant(), and the models are refreshed last, once
// newPlant() has filled it.
void TstModelSet::init()
{
    m_window = std::make_unique<Window>();
    m_models = std::make_unique<ZDModelSet>(&m_owner, m_window->publish());
    m_models->createEarlyModels();
    m_models->createModels();
    m_models->ensurePlant();
    m_models->plant()->newPlant();
    m_models->refreshModels();
}

void TstModelSet::cleanup()
{
    // The set goes before the window, or the publishing function it holds would point at a deleted
    // Window.
    m_models.reset();
    m_window.reset();
}

// The window loads after the early models are published and before the rest are made: every name
// a page uses is there from the start, null until its model exists.
void TstModelSet::everyNameExistsBeforeTheWindowLoads()
{
    // The set from init() already has all its models, so it is replaced, again before its window.
    // The new one stops short of createModels(), which leaves just the early models made.
    m_models.reset();
    m_window = std::make_unique<Window>();
    m_models = std::make_unique<ZDModelSet>(&m_owner, m_window->publish());
    m_models->createEarlyModels();
    m_models->publishEarlyModels();
    QStringList got;
    for (const char *name : {"theThemeModel", "thePlantTypeMdl", "theLibMdl", "theCpuTypeMdl", "theAreaListMdl",
                             "activePlant", "theLanguageModel", "theRecentFilesModel", "cbeEditor",
                             "elementTreeViewModel", "theSensorModel", "theModuleModel", "theMixedModel",
                             "cpusModelData", "sensorAllarmLevelModel", "zdEvtFilterModel", "zdGroupModel",
                             "zdAreaModel", "zdRepeatersMdl", "theAnnunciatorsMdl", "theViewersMdl", "wtModel",
                             "theDevicesMdl"}) {
        const QString n = QString::fromLatin1(name);
        // Three outcomes are told apart: missing was never published, null was published without
        // an object, made has one. Joining them into one text lets a single failure show the state
        // of every name.
        got << n + (!m_window->has(n) ? QStringLiteral(" missing") : m_window->object(n) ? QStringLiteral(" made") : QStringLiteral(" null"));
    }
    QCOMPARE(got.join(QLatin1Char('\n')),
             QStringLiteral("theThemeModel made\nthePlantTypeMdl made\ntheLibMdl made\ntheCpuTypeMdl made\n"
                            "theAreaListMdl made\nactivePlant null\ntheLanguageModel null\ntheRecentFilesModel null\n"
                            "cbeEditor null\nelementTreeViewModel null\ntheSensorModel null\ntheModuleModel null\n"
                            "theMixedModel null\ncpusModelData null\nsensorAllarmLevelModel null\nzdEvtFilterModel null\n"
                            "zdGroupModel null\nzdAreaModel null\nzdRepeatersMdl null\ntheAnnunciatorsMdl null\n"
                            "theViewersMdl null\nwtModel null\ntheDevicesMdl null"));
}

// Every model the release deletes loses its name first; what it keeps stays published.
void TstModelSet::releaseLeavesNoNameOnADeletedModel_data()
{
    // The rows with kept false must read null after the release, those with kept true must still
    // have an object.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("kept");
    for (const char *name : {"cbeEditor", "elementTreeViewModel", "cpusModelData", "zdGroupModel", "zdAreaModel",
                             "sensorAllarmLevelModel", "theLanguageModel", "zdRepeatersMdl", "activePlant"})
        QTest::newRow(name) << QString::fromLatin1(name) << false;
    for (const char *name : {"theSensorModel", "theAreaListMdl", "theViewersMdl", "theRecentFilesModel"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
}

void TstModelSet::releaseLeavesNoNameOnADeletedModel()
{
    QFETCH(QString, name);
    QFETCH(bool, kept);
    // Without an object to begin with, a row with kept false would pass even if the release did
    // nothing.
    QVERIFY(m_window->object(name));
    m_models->releaseModels();
    QCOMPARE(m_window->object(name) != nullptr, kept);
    // This covers every published name, not just the row's: one cleared only after its model was
    // deleted would be listed here.
    QCOMPARE(m_window->dangling(), QStringList());
    // has() is needed as well, since object() alone would also be null if the release had never
    // published the name.
    QVERIFY(m_window->has(QStringLiteral("theApp")) && !m_window->object(QStringLiteral("theApp")));
}

// After a release, createModels makes each model again, hands it the plant and wires it: an edit
// in the new CPU table reaches the plant, and the new tree is announced and shows the plant.
void TstModelSet::modelsMadeAnewAfterRelease()
{
    // The spy starts before the release, so the count of one below also shows that the release
    // itself announces no tree.
    QSignalSpy trees(m_models.get(), &ZDModelSet::treeCreated);
    m_models->releaseModels();
    QVERIFY(!m_models->plantModel() && !m_models->cpuModel() && !m_models->cbeEditor() && !m_models->languageModel());
    m_models->createModels();
    QCOMPARE(trees.count(), 1);
    QCOMPARE(m_window->object(QStringLiteral("elementTreeViewModel")), m_models->plantModel());
    QCOMPARE(m_window->object(QStringLiteral("cpusModelData")), m_models->cpuModel());
    QCOMPARE(m_window->object(QStringLiteral("activePlant")), m_models->plant());
    QVERIFY(m_models->cbeEditor() && m_models->languageModel());
    QVERIFY(m_models->plantModel()->cpusItem());

    Plant *plant = m_models->plant();
    // The edit is made on a copy, so the plant keeps its old description until the signal carries
    // the new one to it.
    CPUDevice main = *plant->cpuSystem.cpu(0);
    main.setDescription(QStringLiteral("Annex"));
    QSignalSpy announced(m_models->plantModel(), &QAbstractItemModel::dataChanged);
    // The table's signal is emitted by hand in place of an edit in a cell. The change must arrive
    // in the plant and then in the tree, which announces it once.
    emit m_models->cpuModel()->cpuDeviceModified(main, {ZDCPUModel::itemDescription});
    QCOMPARE(plant->cpuSystem.cpu(0)->description(), QStringLiteral("Annex"));
    QCOMPARE(announced.count(), 1);
    QCOMPARE(m_models->plantModel()->getCPUItem(main)->cpu.description(), QStringLiteral("Annex"));
}

void TstModelSet::cpuTableDeletedThenMadeAgainByAPlantChange()
{
    // A QPointer turns null when its object is deleted, so the check right after the call shows
    // that the table is deleted at once and not at a later turn of the event loop.
    QPointer<ZDCPUModel> old = m_models->cpuModel();
    m_models->deleteCpuModel();
    QVERIFY(!old);
    QVERIFY(!m_models->cpuModel());
    QVERIFY(m_window->has(QStringLiteral("cpusModelData")) && !m_window->object(QStringLiteral("cpusModelData")));
    // A CPU the plant changed rebuilds the table, or makes it when there is none.
    Plant *plant = m_models->plant();
    emit plant->cpuDataChanged(CPUDevice(*plant->cpuSystem.cpu(0)));
    QVERIFY(m_models->cpuModel());
    QCOMPARE(m_window->object(QStringLiteral("cpusModelData")), m_models->cpuModel());
}

// The tree goes with its connections: the plant's later changes reach no deleted tree, and the
// requests of the owner find no receiver.
void TstModelSet::treeDisconnectedAndDeleted()
{
    QPointer<ZDPlantModel> tree = m_models->plantModel();
    // Stands for a request the owner sends to the tree, so that there is a connection from outside
    // the set to lose.
    QVERIFY(connect(&m_owner, &QObject::objectNameChanged, tree.data(), &ZDPlantModel::updateErrors));
    m_models->disconnectPlantModel();
    QVERIFY(!tree);
    QVERIFY(!m_models->plantModel());
    QCOMPARE(m_window->object(QStringLiteral("elementTreeViewModel")), nullptr);
    // setObjectName() signals only when the name differs. m_owner is shared by the test functions,
    // but no other one renames it, so the signal is sent here.
    m_owner.setObjectName(QStringLiteral("changed"));
    Plant *plant = m_models->plant();
    // There is no value to compare from here on: the function passes if neither this signal nor
    // the calls after it touch the deleted tree.
    emit plant->cpuDataChanged(CPUDevice(*plant->cpuSystem.cpu(0)));
    m_models->checkCBE();
    // A second call has nothing to do.
    m_models->disconnectPlantModel();
}

void TstModelSet::oneLoopToThePointModels()
{
    Plant *plant = m_models->plant();
    plant->cpuSystem.cpu(0)->setLoopType(0, ZD_LOOP_ADV);
    testutil::putPoint(*plant, 0, 0, ZD_FAMILY_SENSOR, 5, testutil::detectorType(ZD_PROTOCOL_ADV, 20));
    // No model is on CPU 1 beforehand, so the 1.1 read below can only come from
    // setPointModelsLoop().
    for (ZDPointModel *model : m_models->pointModels())
        QVERIFY(model->activeLoop().cpuIndex != 1);
    // cpu() and getLoop() count from 0, while cpuIndex and loopIndex count from 1: CPU 0 and loop
    // 0 are shown as 1.1 by each of the three models.
    m_models->setPointModelsLoop(plant->cpuSystem.cpu(0)->getLoop(0));
    QStringList shown;
    for (ZDPointModel *model : m_models->pointModels())
        shown << QStringLiteral("%1.%2").arg(model->activeLoop().cpuIndex).arg(model->activeLoop().loopIndex);
    QCOMPARE(shown.join(QLatin1Char(' ')), QStringLiteral("1.1 1.1 1.1"));
    const auto &sensors = m_models->sensorModel()->activeLoop().sensors();
    QVERIFY(sensors.size() >= 5);
    // Addresses start at 1 and the list at 0, so the detector put at address 5 is entry 4, with
    // its type 20.
    QCOMPARE(sensors[4]->hwType, quint16(20));
}

void TstModelSet::groupsModelRebuiltFromThePlant()
{
    Plant *plant = m_models->plant();
    auto *groups = qobject_cast<ZDGroupsModel *>(m_window->object(QStringLiteral("zdGroupModel")));
    QVERIFY(groups);
    plant->groups.group(0)->setDescription(QStringLiteral("Stairs"));
    // The model works on its own copy of the groups: the plant's new description does not show in
    // it until the rebuild.
    QCOMPARE(groups->groups().group(0)->description(), QString());
    QSignalSpy resets(groups, &QAbstractItemModel::modelReset);
    m_models->rebuildGroupsModel();
    QCOMPARE(resets.count(), 1);
    QCOMPARE(groups->groups().group(0)->description(), QStringLiteral("Stairs"));
}

void TstModelSet::plantResetInPlace()
{
    Plant *plant = m_models->plant();
    plant->setDescription(QStringLiteral("Old plant"));
    plant->groups.group(0)->setDescription(QStringLiteral("Stairs"));
    m_models->resetPlant();
    // The same Plant object must remain, so that pointers to it stay valid; only its contents go
    // back to the defaults.
    QCOMPARE(m_models->plant(), plant);
    QCOMPARE(plant->getDescription(), QString());
    QCOMPARE(plant->groups.group(0)->description(), QString());
}

// Run on the thread pool as the compile runs its work.
void TstModelSet::copyFromTaskOnThePool()
{
    Plant source;
    source.newPlant();
    source.setDescription(QStringLiteral("From the image"));
    // copyTo() fills the image, which the task then reads into the other plant; the two plants
    // share nothing else.
    QVERIFY(source.copyTo());
    Plant target;
    target.newPlant();
    // result() waits for the task to end, so target is still alive while the pool thread writes to
    // it.
    QCOMPARE(QtConcurrent::run(copyFromTask, &target).result(), AppErrorCode(0));
    QCOMPARE(target.getDescription(), QStringLiteral("From the image"));
}

void TstModelSet::recheckTaskCountsZonesAndChecksFormulas()
{
    Plant plant;
    plant.newPlant();
    plant.cpuSystem.cpu(0)->setLoopType(0, ZD_LOOP_ADV);
    testutil::putPoint(plant, 0, 0, ZD_FAMILY_SENSOR, 1, testutil::detectorType(ZD_PROTOCOL_ADV, 20),
                       [](ZDGenericPoint &p) { p.zone = 3; });
    // Cleared after the point is placed, so the count of 1 must come from the task. Zones are
    // numbered from 1 and areas from 0: zone 3 is area 2.
    plant.areas.area(2)->sensorCount = 0;
    // The count of direct groups serves as the index of the first group after them.
    const int reverse = plant.groups.directGroupsCount();
    // The bare Z1 is the formula that must be refused, and the same zone inside OR() the one that
    // must be accepted with status 0.
    plant.groups.group(reverse)->setCBE(QStringLiteral("Z1"));
    plant.groups.group(reverse + 1)->setCBE(QStringLiteral("OR(Z1)"));
    // Must be set before the task runs. It also acts as a check: Qt Test fails the function if the
    // expected message never comes.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^CBE ERROR: .*Z1"));
    QtConcurrent::run(recheckTask, &plant).waitForFinished();
    QCOMPARE(plant.areas.area(2)->sensorCount, 1u);
    QVERIFY(plant.groups.group(reverse)->cbeStatus() != 0);
    // Together the two checks rule out both the status of an accepted formula and that of one the
    // task never looked at.
    QVERIFY(plant.groups.group(reverse)->cbeStatus() != int(ZDGroup::kCBEUnchecked));
    QCOMPARE(plant.groups.group(reverse + 1)->cbeStatus(), 0);
}

// The image's blocks back at their defaults: a plant read from it is a new plant.
void TstModelSet::resetImageTaskGivesDefaults()
{
    Plant source;
    source.newPlant();
    source.setDescription(QStringLiteral("Before the reset"));
    source.cpuSystem.cpu(0)->setDescription(QStringLiteral("Main"));
    // The image first gets descriptions that are not defaults, otherwise a task that did nothing
    // could pass.
    QVERIFY(source.copyTo());
    QCOMPARE(QtConcurrent::run(resetImageTask).result(), 0);
    Plant read;
    read.newPlant();
    // This text must be gone after copyFrom(), which shows that the description was really read
    // from the image.
    read.setDescription(QStringLiteral("stale"));
    QCOMPARE(read.copyFrom(), AppErrorCode(0));
    Plant fresh;
    fresh.newPlant();
    QCOMPARE(read.getDescription(), fresh.getDescription());
    QCOMPARE(read.cpuSystem.cpu(0)->description(), fresh.cpuSystem.cpu(0)->description());
}

// No signal, slot or property of its own.
void TstModelSet::nothingOfItsOwnInQmlProperty()
{
    // The counts of a meta-object include what it inherits, so equal counts with QObject as the
    // direct base mean that the class adds nothing.
    const QMetaObject &meta = QmlProperty::staticMetaObject;
    QCOMPARE(meta.superClass(), &QObject::staticMetaObject);
    QCOMPARE(meta.methodCount(), QObject::staticMetaObject.methodCount());
    QCOMPARE(meta.propertyCount(), QObject::staticMetaObject.propertyCount());
}

QTEST_MAIN(TstModelSet)
#include "tst_modelset.moc"
