// The point models of the active loop: rows per kind with claims and filters, role values, the
// helpers of the edits, the queries of the loop page and the cell edits with their signals.
#include <QtTest>

#include <QAbstractItemModelTester>

#include <functional>
#include <memory>

#include "apperrors.h"
#include "choicelistmodels.h"
#include "configuration.h"
#include "modeltext.h"
#include "plant.h"
#include "plantcontent.h"
#include "zdpointmodel.h"
#include "zdpointtypetreemodel.h"

#include "pointmodelfixture.h"

using namespace pointfixture;

namespace {

// An ADV loop: detectors at 3 (zone 1), 5 (no zone), 7; modules at 10 (two channels), 12.
ZDLoop advLoop()
{
    // Many tests count on these addresses. Without a filter the row is the address minus one, so
    // the detector at 7 is row 6 and the module at 10 is row 9. Changing an address, a zone or the
    // channel count here shifts the expected rows, spans and shape texts further down.
    ZDLoop loop = makeLoop(ZD_LOOP_ADV);
    put(loop, ZD_FAMILY_SENSOR, 3, detectorType(ZD_PROTOCOL_ADV, 20), [](ZDGenericPoint &p) { zone(p, 1); });
    put(loop, ZD_FAMILY_SENSOR, 5, detectorType(ZD_PROTOCOL_ADV, 20));
    put(loop, ZD_FAMILY_SENSOR, 7, detectorType(ZD_PROTOCOL_ADV, 30), [](ZDGenericPoint &p) { zone(p, 2); });
    put(loop, ZD_FAMILY_MODULE, 10, moduleType(ZD_PROTOCOL_ADV, 134, kMon, 2), [](ZDGenericPoint &p) { zone(p, 1); });
    put(loop, ZD_FAMILY_MODULE, 12, moduleType(ZD_PROTOCOL_ADV, 128, kCon), [](ZDGenericPoint &p) { zone(p, 1); });
    return loop;
}

} // namespace

// Drives the point model through a Fixture, which holds the model for one kind (0 detectors, 1
// modules, 2 mixed) and records its change signals. A test fills a ZDLoop with put(), loads it,
// then compares texts: shapeText() for the rows, indexText() for the role values, signalText() for
// the emitted signals. Addresses count from 1, while rows, loop.point() and the channels array
// count from 0. Tests that need a plant keep it in m_plant, which outlives the models local to the
// test.
class TstPointModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rows_data();
    void rows();
    void roleNames();
    void roleValues_data();
    void roleValues();
    void setLoopMasksSensorTree_data();
    void setLoopMasksSensorTree();
    void staleIndexes();
    void emitDataChangedSpans();
    void minAndMaxIndex();
    void findModuleItemUnderFilter();
    void rebuildSubRowsStopsAtAddress99();
    void checkMultiAddressType_data();
    void checkMultiAddressType();
    void selectPoint();
    void errorFlagsAndLanguage();

    void alarmLevelLists_data();
    void alarmLevelLists();
    void cbeModes_data();
    void cbeModes();
    void addressText_data();
    void addressText();
    void selectRow();
    void eraseAndEditMultiAddress();
    void copyRules_data();
    void copyRules();
    void capabilities();
    void fieldsOfferedByScopeAndCapability_data();
    void fieldsOfferedByScopeAndCapability();
    void fieldColumnsByKind();
    void rolesByName();
    void toolTipsAndZoneText();
    void moduleFilter_data();
    void moduleFilter();
    void rowDistance_data();
    void rowDistance();
    void selectAll();
    void currentIndexSignals();
    void subModels();

    void setterChangesOnlyDiffering();
    void setterSkipsRowsWithChannels();
    void setters_data();
    void setters();
    void setFieldByRole_data();
    void setFieldByRole();
    void fastInputDevices();
    void setTorvaFieldByRole_data();
    void setTorvaFieldByRole();
    void cbeWithoutAndWithPlant();
    void resetMultiAddressModule();
    void resetChannelKeepsType();

private:
    std::unique_ptr<Plant> m_plant;
};

// Runs before each test function and each of its data rows. When the preset can't be loaded the
// check fails here and QtTest skips the test body, so a test can rely on the type tables being
// there.
void TstPointModel::init()
{
    QVERIFY(testutil::usePreset(kModel));
}

// Runs after the test body has returned. The fixtures are locals of the body and are already gone,
// so no model is left with a pointer to the plant that is deleted here.
void TstPointModel::cleanup()
{
    m_plant.reset();
}

// ---- rows ----

void TstPointModel::rows_data()
{
    QTest::addColumn<int>("kind");
    // The filter is a bit mask read by rows(): 1 hides the empty addresses, 4 keeps the points in
    // error or without a zone. In the shape text a bare number or range is an empty address, S a
    // detector, M a module and [n] its number of channel rows.
    QTest::addColumn<int>("filter");
    QTest::addColumn<ZDLoop>("loop");
    QTest::addColumn<QString>("shape");

    QTest::newRow("detectors, every address") << 0 << 0 << advLoop() << "1-2 3S 4 5S 6 7S 8-159";
    QTest::newRow("detectors, configured only") << 0 << 1 << advLoop() << "3S 5S 7S";
    // The detectors at 3 and 7 have a zone and no error code, so 5, which has no zone, is the one
    // row left.
    QTest::newRow("detectors, errors or no zone") << 0 << 4 << advLoop() << "5S";
    // The module at 10 has two channels and still address 11 keeps a row of its own: channels of
    // series 1 are numbered inside the module and take no further address.
    QTest::newRow("modules, ADV series 1 claims nothing") << 1 << 0 << advLoop() << "1-9 10M[2] 11 12M 13-159";

    ZDLoop zefa = makeLoop(ZD_LOOP_ZEFA);
    put(zefa, ZD_FAMILY_MODULE, 20, moduleType(ZD_PROTOCOL_ZEFA, kZefaModule, kMon, 4));
    // Here the channels take addresses. Four channels from 20 use 20 to 23, so the next row is 24.
    // The list ends at 99 on this loop type and at 159 on ADV.
    QTest::newRow("modules, ZEFA channels claim") << 1 << 0 << zefa << "1-19 20M[4] 24-99";
    QTest::newRow("modules, configured only") << 1 << 1 << zefa << "20M[4]";

    ZDLoop adv2 = makeLoop(ZD_LOOP_ADV);
    put(adv2, ZD_FAMILY_MODULE, 20, moduleType(ZD_PROTOCOL_ADV, kZefaModule, kMon, 4));
    // The claim comes with the module type and not with the loop type: the same four channels take
    // 20 to 23 on an ADV loop, whose list still runs to 159.
    QTest::newRow("modules, series 2 on ADV claims") << 1 << 0 << adv2 << "1-19 20M[4] 24-159";

    // A claiming module in error; the claim still ends at 23 with the empty rows filtered out.
    ZDLoop mixed = makeLoop(ZD_LOOP_ADV);
    put(mixed, ZD_FAMILY_MODULE, 20, moduleType(ZD_PROTOCOL_ADV, kZefaModule, kMon, 4),
        [](ZDGenericPoint &p) { p.cbeStatusCode = 600; });
    // This module has no error code but also no zone, which is enough to pass the error filter
    // beside the module at 20.
    put(mixed, ZD_FAMILY_MODULE, 30, moduleType(ZD_PROTOCOL_ADV, 128, kCon));
    QTest::newRow("mixed, claim under the error filter") << 2 << 4 << mixed << "20M[4] 30M";
    // In the mixed list the addresses 21 to 23 keep their rows, unlike in the module list with the
    // same channels, where 24 follows 20 directly.
    QTest::newRow("mixed, claim, every address") << 2 << 0 << mixed << "1-19 20M[4] 21-29 30M 31-159";

    ZDLoop both = makeLoop(ZD_LOOP_ADV);
    put(both, ZD_FAMILY_SENSOR, 4, detectorType(ZD_PROTOCOL_ADV, 20), [](ZDGenericPoint &p) { zone(p, 1); });
    put(both, ZD_FAMILY_MODULE, 4, moduleType(ZD_PROTOCOL_ADV, 128, kCon));
    put(both, ZD_FAMILY_SENSOR, 6, detectorType(ZD_PROTOCOL_ADV, 20));
    put(both, ZD_FAMILY_MODULE, 6, moduleType(ZD_PROTOCOL_ADV, 128, kCon));
    put(both, ZD_FAMILY_MODULE, 8, moduleType(ZD_PROTOCOL_ADV, 128, kCon));
    // With the empty rows hidden, address 4 drops out as a whole because its detector has a zone.
    // At 6 the detector has none and stands for the address, without a row for its module. At 8
    // there is a module alone and it is shown.
    QTest::newRow("mixed, complete detector hides both") << 2 << 1 << both << "6S 8M";
}

void TstPointModel::rows()
{
    QFETCH(int, kind);
    QFETCH(int, filter);
    QFETCH(ZDLoop, loop);
    QFETCH(QString, shape);

    Fixture f(kind, loop);
    // The calls flip a filter and don't set it. A new model starts with both off, so one call per
    // bit turns the wanted filter on.
    if (filter & 1)
        f.model.flipFilterOnVoidAddresses();
    if (filter & 4)
        f.model.flipFilterOnPointError();
    QCOMPARE(shapeText(f.model), shape);
    QCOMPARE(f.model.columnCount(), 23);
}

void TstPointModel::roleNames()
{
    ZDPointModel model(0);
    const QHash<int, QByteArray> names = model.roleNames();
    QCOMPARE(names.value(280), QByteArray("isValid"));
    QCOMPARE(names.value(275), QByteArray("nullData"));
    QCOMPARE(names.value(257), QByteArray("iconName"));
    QCOMPARE(names.value(279), QByteArray("deviceIndex"));
    QCOMPARE(names.value(Qt::DisplayRole), QByteArray("display"));
    // Six names come from QAbstractItemModel itself, display among them. The other 24 are the
    // model's own roles, 257 to 280 without a gap. A new role has to raise this count.
    QCOMPARE(names.size(), 6 + 24);
    // No loop has been set yet, and the model must cope with that by having no rows.
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
}

void TstPointModel::roleValues_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<ZDLoop>("loop");
    QTest::addColumn<int>("address");
    // Channel 0 asks for the row of the address itself, 1 and up for a channel row below it. The
    // expected text lists 23 of the 24 own roles, leaving out nullData, so a changed default shows
    // up in it even where a case is about something else.
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("expected");

    ZDLoop adv = makeLoop(ZD_LOOP_ADV);
    put(adv, ZD_FAMILY_SENSOR, 7, detectorType(ZD_PROTOCOL_ADV, 20), [](ZDGenericPoint &p) {
        p.description = QStringLiteral("Hall");
        p.zone = 3;
        // The alarm level is stored from 1 and shown from 0, so 4 here appears as alertLevelOMNI=3
        // in the expected text.
        p.alarmLevel = 4;
        p.sensNormal = 2;
        p.sensLow = 1;
        p.sensHigh = 6;
        p.audit = false;
        p.tracking = true;
        p.omniRadio = true;
    });
    put(adv, ZD_FAMILY_MODULE, 20, moduleType(ZD_PROTOCOL_ADV, 134, kMon, 2), [](ZDGenericPoint &p) {
        // The channels array counts from 0 and the channel rows from 1, so channels[1] is read
        // back below as channel 2.
        p.channels[1].description = QStringLiteral("Door");
        p.channels[1].zone = 5;
        p.channels[1].silenceMod = true;
    });
    put(adv, ZD_FAMILY_MODULE, 30, moduleType(ZD_PROTOCOL_ADV, 182, kMon), [](ZDGenericPoint &p) {
        p.fastInput1 = 4;
        p.fastInput2 = 9;
        p.fastInputLogic = true;
        p.zone = 1;
    });
    const QString phot = pointTypeName(ZD_FAMILY_SENSOR, ZD_PROTOCOL_ADV, ZD_SERIES_ADV, 20, kPhot);
    QTest::newRow("configured detector")
        << 0 << adv << 7 << 0
        << "iconName=null.png hardwareType=" + phot
               + " description=Hall areaIndex=3 sensorType=1 checkAudit=false checkFlashing=false checkTracking=true"
                 " checkOmniSCtrlDisa=true checkTrackingMod=false checkFlashingMod=false checkAutoSilenceMod=false"
                 " checkSilenceMod=false sensNormal=2 sensLow=1 sensHigh=6 cbe= alertLevelOMNI=3 fastInputDev1=0"
                 " fastInputDev2=0 fastInputLogic=false deviceIndex=#  7 isValid=true";
    QTest::newRow("empty address")
        << 0 << adv << 8 << 0
        << "iconName=null.png hardwareType=ID_PT_NONE description= areaIndex=0 sensorType=0 checkAudit=false"
           " checkFlashing=false checkTracking=false checkOmniSCtrlDisa=false checkTrackingMod=false"
           " checkFlashingMod=false checkAutoSilenceMod=false checkSilenceMod=false sensNormal=0 sensLow=0 sensHigh=0"
           " cbe= alertLevelOMNI=0 fastInputDev1=0 fastInputDev2=0 fastInputLogic=false deviceIndex=#  8 isValid=false";
    const QString mon = subTypeRow(kMon).name;
    QTest::newRow("series 1 channel")
        << 1 << adv << 20 << 2
        << "iconName=ptTypeIn.png hardwareType=" + mon
               + " description=Door areaIndex=5 sensorType=2 checkAudit=true checkFlashing=false checkTracking=false"
                 " checkOmniSCtrlDisa=false checkTrackingMod=false checkFlashingMod=false checkAutoSilenceMod=false"
                 " checkSilenceMod=true sensNormal=1 sensLow=1 sensHigh=1 cbe= alertLevelOMNI=-1 fastInputDev1=0"
                 " fastInputDev2=0 fastInputLogic=false deviceIndex=. 2 isValid=true";
    // The row of a module with channels does not take over what its channels hold: channel 2 has
    // the text Door and zone 5, yet the description here is empty and areaIndex is -1.
    QTest::newRow("module with channels")
        << 1 << adv << 20 << 0
        << "iconName=warning.png hardwareType=" + hardwareTypeName(134)
               + " description= areaIndex=-1 sensorType=2 checkAudit=true checkFlashing=false checkTracking=false"
                 " checkOmniSCtrlDisa=false checkTrackingMod=false checkFlashingMod=false checkAutoSilenceMod=false"
                 " checkSilenceMod=false sensNormal=1 sensLow=1 sensHigh=1 cbe= alertLevelOMNI=-1 fastInputDev1=0"
                 " fastInputDev2=0 fastInputLogic=false deviceIndex=# 20 isValid=true";
    const QString fast = pointTypeName(ZD_FAMILY_MODULE, ZD_PROTOCOL_ADV, ZD_SERIES_ADV, 182, kMon);
    QTest::newRow("fast-input module")
        << 1 << adv << 30 << 0
        << "iconName=null.png hardwareType=" + fast
               + " description= areaIndex=1 sensorType=2 checkAudit=true checkFlashing=false checkTracking=false"
                 " checkOmniSCtrlDisa=false checkTrackingMod=false checkFlashingMod=false checkAutoSilenceMod=false"
                 " checkSilenceMod=false sensNormal=1 sensLow=1 sensHigh=1 cbe= alertLevelOMNI=-1 fastInputDev1=4"
                 " fastInputDev2=9 fastInputLogic=true deviceIndex=# 30 isValid=true";

    ZDLoop zefa = makeLoop(ZD_LOOP_ZEFA);
    put(zefa, ZD_FAMILY_MODULE, 20, moduleType(ZD_PROTOCOL_ZEFA, kZefaModule, kCon, 2), [](ZDGenericPoint &p) {
        p.channels[1].cbeStatusCode = 0;
        p.channels[1].zone = 2;
    });
    const QString con = subTypeRow(kCon).name;
    // A series 2 channel is shown by the address it takes, 20 + 2 - 1 = 21, where a series 1
    // channel shows its number in the module, as in \". 2\" above.
    QTest::newRow("series 2 channel shows its address")
        << 1 << zefa << 20 << 2
        << "iconName=ptTypeOut.png hardwareType=" + con
               + " description= areaIndex=2 sensorType=2 checkAudit=true checkFlashing=false checkTracking=false"
                 " checkOmniSCtrlDisa=false checkTrackingMod=false checkFlashingMod=false checkAutoSilenceMod=false"
                 " checkSilenceMod=false sensNormal=1 sensLow=1 sensHigh=1 cbe= alertLevelOMNI=-1 fastInputDev1=0"
                 " fastInputDev2=0 fastInputLogic=false deviceIndex= 21 isValid=true";
}

void TstPointModel::roleValues()
{
    QFETCH(int, kind);
    QFETCH(ZDLoop, loop);
    QFETCH(int, address);
    QFETCH(int, channel);
    QFETCH(QString, expected);

    Fixture f(kind, loop);
    const QModelIndex i = channel ? channelOf(f.model, address, channel) : rowOf(f.model, address);
    QVERIFY(i.isValid());
    QCOMPARE(indexText(f.model, i), expected);
    // Every column asks the same row.
    QCOMPARE(indexText(f.model, i.siblingAtColumn(22)), expected);
}

void TstPointModel::setLoopMasksSensorTree_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    // The two numbers are protocol codes: 1 for ADV, 2 for ZEFA, 4 for Apollo. The first is what
    // both trees hold after the first loop, the second what the sensor tree holds after the second
    // loop.
    QTest::addColumn<int>("created");
    QTest::addColumn<int>("masked");

    QTest::newRow("ADV to ZEFA") << int(ZD_LOOP_ADV) << int(ZD_LOOP_ZEFA) << 1 << 2;
    QTest::newRow("ZEFA to ADV") << int(ZD_LOOP_ZEFA) << int(ZD_LOOP_ADV) << 2 << 1;
    QTest::newRow("ADV to Apollo") << int(ZD_LOOP_ADV) << int(ZD_LOOP_APOLLO) << 1 << 4;
    QTest::newRow("same type keeps") << int(ZD_LOOP_APOLLO) << int(ZD_LOOP_APOLLO) << 4 << 4;
}

void TstPointModel::setLoopMasksSensorTree()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, created);
    QFETCH(int, masked);

    ZDPointModel model(0);
    model.setLoop(makeLoop(first));
    // The getter wraps the tree in a QVariant as a plain QObject, so it takes a cast to reach it.
    // Both trees are fetched before the loop changes, which makes the later checks look at how
    // existing trees are updated.
    auto *tree = qobject_cast<ZDPointTypeTreeModel *>(model.getSensorTypeTreeModel().value<QObject *>());
    QVERIFY(tree);
    QCOMPARE(tree->protocol(), created);
    QCOMPARE(tree->family(), 1);
    auto *modules = qobject_cast<ZDPointTypeTreeModel *>(model.getModuleTypeTreeModel().value<QObject *>());
    QCOMPARE(modules->protocol(), created);
    QCOMPARE(modules->family(), 2);

    QSignalSpy loopChanged(&model, &ZDPointModel::activeLoopChanged);
    model.setLoop(makeLoop(second));
    QCOMPARE(loopChanged.count(), 1);
    QCOMPARE(tree->protocol(), masked);
    // Only the sensor tree follows the new loop. From ADV to ZEFA it goes from 1 to 2 while the
    // module tree stays at 1.
    QCOMPARE(modules->protocol(), created);
    // The sub-models are kept.
    QCOMPARE(model.getSensorTypeTreeModel().value<QObject *>(), tree);
}

void TstPointModel::staleIndexes()
{
    Fixture f(0, advLoop());
    const QModelIndex old = rowOf(f.model, 3);
    QVERIFY(f.model.isValid(old));
    // Loading another loop replaces the items behind the rows, so the index taken before now
    // refers to an item that is gone. The model has to notice this and must not read through it.
    f.model.setLoop(makeLoop(ZD_LOOP_ZEFA));
    // The expected message has to be announced before the call that logs it. QtTest also fails the
    // test when the message does not come, so this line proves that the stale item was detected.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^item != item->pThis"));
    QCOMPARE(f.model.pointFromIndex(old), nullptr);
    QVERIFY(!f.model.data(old, ZDPointModel::deviceIndex).isValid());
    // The validity role answers a definite false for a stale index, while the other role above
    // gives an empty QVariant. Callers that test this role get a bool in both cases.
    QCOMPARE(f.model.data(old, ZDPointModel::isValidP), QVariant(false));
    // The caller's loop may go: the model holds its own copy.
    {
        ZDLoop temporary = advLoop();
        f.model.setLoop(&temporary);
    }
    QCOMPARE(f.model.data(rowOf(f.model, 7), ZDPointModel::areaIndex), QVariant(2));
}

void TstPointModel::emitDataChangedSpans()
{
    Fixture f(1, advLoop());
    QSignalSpy spy(&f.model, &QAbstractItemModel::dataChanged);
    // Row 9 and the first channel of address 10 have different parents. A dataChanged signal can
    // cover rows of one parent only, so such a span emits nothing.
    f.model.emitDataChanged(f.model.index(9, 0), channelOf(f.model, 10, 1), {259});
    QCOMPARE(spy.count(), 0);
    f.model.emitDataChanged(f.model.index(8, 0), f.model.index(10, 22), {259});
    // Rows 8 to 10 are the addresses 9 to 11, and the module at 10 has two channels in between.
    // Views would not refresh those child rows from the first signal, so a second one with the
    // module as parent covers channel rows 0 and 1.
    QCOMPARE(testutil::signalText(spy), "dataChanged(8,0 10,22 [259]) dataChanged(0,0 1,0 [259])");
}

void TstPointModel::minAndMaxIndex()
{
    Fixture f(1, advLoop());
    // Rows 8, 9 and 11 are the addresses 9, 10 and 12. The channel below belongs to row 9.
    const QModelIndex r8 = f.model.index(8, 0);
    const QModelIndex r9 = f.model.index(9, 0);
    const QModelIndex r9c2 = f.model.index(9, 2);
    const QModelIndex ch1 = channelOf(f.model, 10, 1);
    const QModelIndex r11 = f.model.index(11, 0);
    // An invalid index gives way to the valid one on either side. A caller can therefore start
    // from an empty index and widen the span entry by entry; with two invalid ones the answer
    // stays invalid.
    QCOMPARE(f.model.minIndex(QModelIndex(), r9), r9);
    QCOMPARE(f.model.maxIndex(r9, QModelIndex()), r9);
    QVERIFY(!f.model.minIndex(QModelIndex(), QModelIndex()).isValid());
    QCOMPARE(f.model.minIndex(r11, r8), r8);
    QCOMPARE(f.model.maxIndex(r8, r11), r11);
    // In the same row the column decides: column 0 is the smaller, column 2 the larger.
    QCOMPARE(f.model.minIndex(r9c2, r9), r9);
    QCOMPARE(f.model.maxIndex(r9c2, r9), r9c2);
    // A channel against its own row answers the row; against another row, the larger parent.
    QCOMPARE(f.model.minIndex(r9, ch1), r9);
    QCOMPARE(f.model.maxIndex(ch1, r9), r9);
    QCOMPARE(f.model.maxIndex(ch1, r8), r9);
    // The smaller of a channel and another row is again a top-level row: the channel counts as its
    // parent, row 9, which lies before row 11.
    QCOMPARE(f.model.minIndex(ch1, r11), r9);
}

void TstPointModel::findModuleItemUnderFilter()
{
    ZDLoop loop = makeLoop(ZD_LOOP_ADV);
    for (int a : {10, 11, 12})
        put(loop, ZD_FAMILY_MODULE, a, moduleType(ZD_PROTOCOL_ADV, 128, kCon));
    put(loop, ZD_FAMILY_MODULE, 13, moduleType(ZD_PROTOCOL_ADV, 134, kMon, 2));
    Fixture f(1, loop);
    // With the empty rows hidden the addresses 10 to 13 are the rows 0 to 3. Address and row no
    // longer differ by one, so the search has to go by the address stored in the item.
    f.model.flipFilterOnVoidAddresses();
    const ZDPointMdlItem *item = f.model.findModuleItem(12, 0);
    QVERIFY(item);
    QCOMPARE(item->row(), 2);
    // The item types seen here are 0 for the root, which has no point, and 1 for a row of an
    // address.
    QCOMPARE(item->type(), 1);
    QCOMPARE(f.model.findModuleItem(13, 2)->point()->subIndex(), 2);
    // The module at 13 has two channels. Asking for a third gives the item of the module row, type
    // 1, and not nullptr, so a caller who needs a channel must check what came back.
    QCOMPARE(f.model.findModuleItem(13, 3)->type(), 1);
    // Address 9 is empty and filtered out, and 0 lies before the first address. Both give nullptr.
    QCOMPARE(f.model.findModuleItem(9, 0), nullptr);
    QCOMPARE(f.model.findModuleItem(0, 0), nullptr);
    QCOMPARE(static_cast<ZDPointMdlItem *>(f.model.root())->type(), 0);
    QCOMPARE(static_cast<ZDPointMdlItem *>(f.model.root())->point(), nullptr);
}

void TstPointModel::rebuildSubRowsStopsAtAddress99()
{
    ZDLoop loop = makeLoop(ZD_LOOP_ZEFA);
    // Four channels from 97 would reach address 100. Loading the loop still makes four channel
    // rows; it is the rebuild that stops at 99 and leaves 97, 98 and 99.
    put(loop, ZD_FAMILY_MODULE, 97, moduleType(ZD_PROTOCOL_ZEFA, kZefaModule, kMon, 4));
    Fixture f(1, loop);
    const QModelIndex row = rowOf(f.model, 97);
    QCOMPARE(f.model.rowCount(row), 4);
    QSignalSpy inserted(&f.model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&f.model, &QAbstractItemModel::rowsRemoved);
    f.model.rebuildSubRows(row);
    QCOMPARE(f.model.rowCount(row), 3);
    // The rebuild removes the whole old block, rows 0 to 3, and then inserts rows 0 to 2, both
    // under row 96, which is address 97. Views and proxies see two plain steps and no reset.
    QCOMPARE(testutil::signalText(removed), "rowsRemoved(96,0 0 3)");
    QCOMPARE(testutil::signalText(inserted), "rowsInserted(96,0 0 2)");
    // The last channel left is number 3, and 97 + 3 - 1 = 99 is the address it shows.
    QCOMPARE(channelOf(f.model, 97, 3).data(ZDPointModel::deviceIndex).toString(), QStringLiteral(" 99"));
}

void TstPointModel::checkMultiAddressType_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("nextUsed");
    QTest::addColumn<int>("hwType");
    // The answer has three values: 0 when the type is not the multi-address one, 1 when it can go
    // to this address, -1 when it can't. It must not be read as a plain yes or no, since -1 also
    // counts as true.
    QTest::addColumn<int>("expected");

    QTest::newRow("other type") << 21 << 0 << 128 << 0;
    QTest::newRow("not a tenth address") << 21 << 0 << int(kMultiAddress) << -1;
    // 20 is a multiple of ten and 21 is free, so the type fits. The next case differs only in a
    // module at 21 and is refused.
    QTest::newRow("next free") << 20 << 0 << int(kMultiAddress) << 1;
    QTest::newRow("next used") << 20 << 1 << int(kMultiAddress) << -1;
    QTest::newRow("end of the list") << 159 << 0 << int(kMultiAddress) << -1;
}

void TstPointModel::checkMultiAddressType()
{
    QFETCH(int, address);
    QFETCH(int, nextUsed);
    QFETCH(int, hwType);
    QFETCH(int, expected);

    ZDLoop loop = makeLoop(ZD_LOOP_ADV);
    if (nextUsed)
        put(loop, ZD_FAMILY_MODULE, address + 1, moduleType(ZD_PROTOCOL_ADV, 128, kCon));
    ZDPointModel model(1);
    model.setLoop(loop);
    const PointType type = moduleType(ZD_PROTOCOL_ZEFA, hwType, kCon);
    // The loop counts its points from 0, so the address is lowered by one. The point comes from
    // the test's own loop and not from the model's copy.
    QCOMPARE(model.checkMultiAddressType(loop.point(address - 1, ZD_FAMILY_MODULE), type), expected);
    // Without a point the answer is -1 for every type, also in the first case, where the same type
    // at a real address gives 0.
    QCOMPARE(model.checkMultiAddressType(nullptr, type), -1);
}

void TstPointModel::selectPoint()
{
    Fixture f(2, advLoop());
    QSignalSpy spy(&f.model, &ZDPointModel::pointSelected);
    // The first point differs from the accepted one in its third argument, the second in its
    // family. Address 7 holds a detector in this loop, so the module finds no row, and neither of
    // the two may emit a signal.
    ZDGenericPoint other(ZD_FAMILY_SENSOR, 1, 3, 7);
    f.model.selectPoint(&other);
    ZDGenericPoint module(ZD_FAMILY_MODULE, 1, 2, 7);
    f.model.selectPoint(&module);
    ZDGenericPoint sensor(ZD_FAMILY_SENSOR, 1, 2, 7);
    f.model.selectPoint(&sensor);
    f.model.selectPoint(nullptr);
    // Out of four calls one signal is left, for row 6, which is address 7. The null pointer
    // selects nothing either.
    QCOMPARE(testutil::signalText(spy), "pointSelected(6,0)");
}

void TstPointModel::errorFlagsAndLanguage()
{
    m_plant = std::make_unique<Plant>();
    CPUDevice *cpu = m_plant->cpuSystem.cpu(0);
    cpu->setLibCount(1);
    cpu->setLoopType(1, ZD_LOOP_ADV);
    ZDLoop line = cpu->getLoop(1);
    put(line, ZD_FAMILY_SENSOR, 3, detectorType(ZD_PROTOCOL_ADV, 20), [](ZDGenericPoint &p) { zone(p, 1); });
    put(line, ZD_FAMILY_MODULE, 4, moduleType(ZD_PROTOCOL_ADV, 134, kMon, 2), [](ZDGenericPoint &p) {
        zone(p, 1);
        p.channels[0].cbeFormula = QStringLiteral("A");
    });
    // The loop is filled as a local value and has to be stored back, since the codes below are set
    // on the points of the plant.
    cpu->setLoop(line);

    Fixture sensors(0, line, m_plant.get());
    Fixture modules(1, line, m_plant.get());
    Fixture mixed(2, line, m_plant.get());
    // The codes are set after the three models have loaded their loop, and the models keep copies.
    // The new state can thus reach a row only through updateErrorFlags(). The address argument
    // counts from 0: 2 is address 3, 3 is address 4.
    m_plant->cpuSystem.getPoint(0, 1, 2, ZD_FAMILY_SENSOR)->cbeStatusCode = 600;
    m_plant->cpuSystem.getPoint(0, 1, 3, ZD_FAMILY_MODULE)->channels[1].cbeStatusCode = 601;
    QSignalSpy sensorSpy(&sensors.model, &QAbstractItemModel::dataChanged);
    QSignalSpy moduleSpy(&modules.model, &QAbstractItemModel::dataChanged);
    QSignalSpy mixedSpy(&mixed.model, &QAbstractItemModel::dataChanged);
    sensors.model.updateErrorFlags();
    modules.model.updateErrorFlags();
    mixed.model.updateErrorFlags();
    QCOMPARE(rowOf(mixed.model, 3).data(ZDPointModel::iconName).toString(), QStringLiteral("errors.png"));
    QCOMPARE(channelOf(mixed.model, 4, 2).data(ZDPointModel::iconName).toString(), QStringLiteral("errors.png"));
    QCOMPARE(rowOf(sensors.model, 3).data(ZDPointModel::iconName).toString(), QStringLiteral("errors.png"));
    QCOMPARE(channelOf(modules.model, 4, 2).data(ZDPointModel::iconName).toString(), QStringLiteral("errors.png"));
    // The code was set on channel 2 alone. Channel 1 of the same module keeps its type icon, so an
    // error does not spread to the neighbour.
    QCOMPARE(channelOf(modules.model, 4, 1).data(ZDPointModel::iconName).toString(), QStringLiteral("ptTypeIn.png"));
    QCOMPARE(testutil::signalText(sensorSpy), "dataChanged(0,0 158,22 [257])");
    // One signal covers the 159 address rows and a second one the two channel rows of address 4,
    // both with the icon role 257 alone. The detector model has no channel rows and sends just the
    // first.
    QCOMPARE(testutil::signalText(moduleSpy), "dataChanged(0,0 158,22 [257]) dataChanged(0,0 1,22 [257])");
    QCOMPARE(testutil::signalText(mixedSpy), "dataChanged(0,0 158,22 [257]) dataChanged(0,0 1,22 [257])");

    // The icon signals from above are dropped so that the next comparison holds what the language
    // change sends.
    moduleSpy.clear();
    modules.model.onApplicationLanguageChanged();
    // The type texts of the channels and of the rows, then the formula of the module that has one.
    QCOMPARE(testutil::signalText(moduleSpy),
             "dataChanged(0,0 1,22 [258]) dataChanged(0,0 158,22 [258]) dataChanged(0,0 0,0 [273])");
}

// ---- queries ----

void TstPointModel::alarmLevelLists_data()
{
    QTest::addColumn<QList<int>>("addresses");
    QTest::addColumn<int>("expected");

    QTest::newRow("30, 30") << QList<int>{1, 2} << 1;
    QTest::newRow("30, 31") << QList<int>{1, 3} << 0;
    // The order counts. An empty address before the first detector is passed over and 32 still
    // gives 2, but the same address after the detector makes the answer 0.
    QTest::newRow("empty, then 32") << QList<int>{9, 4} << 2;
    QTest::newRow("32, then empty") << QList<int>{4, 9} << 0;
    QTest::newRow("other type") << QList<int>{5} << 0;
    // With nothing selected the answer is 0, the same as for detectors of different or other
    // types.
    QTest::newRow("none") << QList<int>{} << 0;
}

void TstPointModel::alarmLevelLists()
{
    QFETCH(QList<int>, addresses);
    QFETCH(int, expected);

    ZDLoop loop = makeLoop(ZD_LOOP_ADV);
    put(loop, ZD_FAMILY_SENSOR, 1, detectorType(ZD_PROTOCOL_ADV, 30));
    put(loop, ZD_FAMILY_SENSOR, 2, detectorType(ZD_PROTOCOL_ADV, 30));
    put(loop, ZD_FAMILY_SENSOR, 3, detectorType(ZD_PROTOCOL_ADV, 31));
    put(loop, ZD_FAMILY_SENSOR, 4, detectorType(ZD_PROTOCOL_ADV, 32));
    put(loop, ZD_FAMILY_SENSOR, 5, detectorType(ZD_PROTOCOL_ADV, 20));
    Fixture f(0, loop);
    QCOMPARE(f.model.getAllarmLevelMdlType(rowsOf(f.model, addresses)), expected);
}

void TstPointModel::cbeModes_data()
{
    QTest::addColumn<QList<int>>("addresses");
    // The two answers are separate questions. A selection can allow editing and still not be
    // direct, as in the second case, where an empty address comes before two inputs.
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("direct");

    // Modules: 1 input, 2 output, 3 input, 4 two channels, 5 empty.
    QTest::newRow("input and output") << QList<int>{1, 2} << false << false;
    QTest::newRow("empty, then two inputs") << QList<int>{5, 1, 3} << true << false;
    QTest::newRow("two inputs") << QList<int>{1, 3} << true << true;
    // Reversing the order changes the answer here as well: an empty address after an input forbids
    // editing altogether.
    QTest::newRow("input, then empty") << QList<int>{1, 5} << false << false;
    // A module with channels has its formulas in the channels, so its own row in the selection
    // blocks the edit.
    QTest::newRow("channels and input") << QList<int>{4, 1} << false << false;
    // With nothing selected both answers are true, so a caller that must not act on an empty
    // selection has to check for that itself.
    QTest::newRow("none") << QList<int>{} << true << true;
}

void TstPointModel::cbeModes()
{
    QFETCH(QList<int>, addresses);
    QFETCH(bool, enabled);
    QFETCH(bool, direct);

    ZDLoop loop = makeLoop(ZD_LOOP_ADV);
    put(loop, ZD_FAMILY_MODULE, 1, moduleType(ZD_PROTOCOL_ADV, 128, kMon));
    put(loop, ZD_FAMILY_MODULE, 2, moduleType(ZD_PROTOCOL_ADV, 128, kCon));
    put(loop, ZD_FAMILY_MODULE, 3, moduleType(ZD_PROTOCOL_ADV, 128, kMon));
    put(loop, ZD_FAMILY_MODULE, 4, moduleType(ZD_PROTOCOL_ADV, 134, kMon, 2));
    Fixture f(1, loop);
    const QModelIndexList selection = rowsOf(f.model, addresses);
    QCOMPARE(f.model.isCBEEditEnabled(selection), enabled);
    QCOMPARE(f.model.isCBEEditDirect(selection), direct);
}

void TstPointModel::addressText_data()
{
    QTest::addColumn<int>("loopType");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("expected");

    // Two neighbours are listed one by one. From three in a row on they become a range, so 5, 6, 7
    // is written as 5 - 7, and a gap as in 5, 6, 8 keeps the single numbers.
    QTest::newRow("two in a row") << int(ZD_LOOP_ADV) << QStringList{"5", "6"} << "CSV_ADDRESS: 5; 6";
    QTest::newRow("three in a row") << int(ZD_LOOP_ADV) << QStringList{"5", "6", "7"} << "CSV_ADDRESS: 5 - 7";
    QTest::newRow("gap") << int(ZD_LOOP_ADV) << QStringList{"5", "6", "8"} << "CSV_ADDRESS: 5; 6; 8";
    // A run of channels forms a range just like addresses do, with the module number in front of
    // each end.
    QTest::newRow("channels then address") << int(ZD_LOOP_ADV) << QStringList{"9.1", "9.2", "9.3", "12"}
                                           << "CSV_ADDRESS: 9.1 - 9.3; 12";
    // The text follows the order of the selection and is not sorted, so 7 before 5 stays that way.
    QTest::newRow("selection order") << int(ZD_LOOP_ADV) << QStringList{"7", "5"} << "CSV_ADDRESS: 7; 5";
    // On this loop a channel stands for an address: channels 1 to 3 of the module at 20 are 20, 21
    // and 22, and the range is written with these.
    QTest::newRow("ZEFA channels as addresses") << int(ZD_LOOP_ZEFA) << QStringList{"20.1", "20.2", "20.3"}
                                                << "CSV_ADDRESS: 20 - 22";
    QTest::newRow("nothing") << int(ZD_LOOP_ADV) << QStringList{} << "CSV_ADDRESS: ";
}

void TstPointModel::addressText()
{
    QFETCH(int, loopType);
    QFETCH(QStringList, rows);
    QFETCH(QString, expected);

    ZDLoop loop = makeLoop(loopType);
    const int protocol = loopType == ZD_LOOP_ZEFA ? ZD_PROTOCOL_ZEFA : ZD_PROTOCOL_ADV;
    for (int a : {5, 6, 7, 8, 12})
        put(loop, ZD_FAMILY_MODULE, a, moduleType(protocol, 128, kCon));
    put(loop, ZD_FAMILY_MODULE, 9, moduleType(protocol, 134, kMon, 3));
    put(loop, ZD_FAMILY_MODULE, 20, moduleType(protocol, 134, kMon, 3));
    Fixture f(1, loop);
    QModelIndexList selection;
    for (const QString &r : rows) {
        const QStringList parts = r.split(QLatin1Char('.'));
        // A row text with a dot, such as 9.2, means channel 2 of address 9; without one it means
        // the row of the address.
        selection << (parts.size() == 2 ? channelOf(f.model, parts[0].toInt(), parts[1].toInt())
                                        : rowOf(f.model, parts[0].toInt()));
        // A wrong address or channel in the test data stops here and does not show up as a
        // puzzling difference in the text.
        QVERIFY(selection.last().isValid());
    }
    QCOMPARE(f.model.getSelectedIndexesStr(selection), expected);
}

void TstPointModel::selectRow()
{
    Fixture f(0, advLoop());
    QSignalSpy spy(&f.model, &ZDPointModel::pointSelected);
    // The valid rows are 0 to 158. One below and one above must be ignored without a signal, while
    // both ends of the range are accepted.
    f.model.select(-1);
    f.model.select(159);
    f.model.select(158);
    f.model.select(0);
    QCOMPARE(testutil::signalText(spy), "pointSelected(158,0) pointSelected(0,0)");
}

void TstPointModel::eraseAndEditMultiAddress()
{
    ZDLoop loop = makeLoop(ZD_LOOP_ADV);
    put(loop, ZD_FAMILY_MODULE, 20, moduleType(ZD_PROTOCOL_ZEFA, kMultiAddress, kMon, 4));
    ZDGenericPoint half = *loop.point(29, ZD_FAMILY_MODULE);
    // The point is a copy taken from the loop at address 30. Changing its type here directly,
    // without put(), leaves it with channels that are not set up, and setPoint() is needed to
    // bring it back into the loop.
    half.changePointType(moduleType(ZD_PROTOCOL_ZEFA, kMultiAddress, kMon, 4));
    QVERIFY(loop.setPoint(half));
    Fixture f(1, loop);

    const QModelIndexList channels{channelOf(f.model, 20, 1), channelOf(f.model, 20, 2), channelOf(f.model, 20, 3),
                                   channelOf(f.model, 20, 4)};
    // The module goes as a whole: three of its four channels are not enough to erase it, all four
    // are, and so is its own row.
    QVERIFY(!f.model.canErase(channels.mid(0, 3)));
    QVERIFY(f.model.canErase(channels));
    QVERIFY(f.model.canErase({rowOf(f.model, 20)}));
    // An empty address and an invalid index hold nothing to erase, and neither does an empty
    // selection.
    QVERIFY(!f.model.canErase({rowOf(f.model, 19), QModelIndex()}));
    QVERIFY(!f.model.canErase({}));

    // Channels 2 to 4 of the module at 30 are not configured.
    QVERIFY(f.model.isEditable(channelOf(f.model, 30, 1)));
    // Channel 2 is the first one not set up and may be edited. Channel 3 has an unconfigured
    // channel before it and may not, so the channels have to be filled in order.
    QVERIFY(f.model.isEditable(channelOf(f.model, 30, 2)));
    QVERIFY(!f.model.isEditable(channelOf(f.model, 30, 3)));
    // An empty address is editable, as this is how a new device gets there. An invalid index is
    // not.
    QVERIFY(f.model.isEditable(rowOf(f.model, 19)));
    QVERIFY(!f.model.isEditable(QModelIndex()));
}

void TstPointModel::copyRules_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("expected");

    QTest::newRow("plain module") << 5 << 0 << true;
    QTest::newRow("empty address") << 6 << 0 << false;
    // With series 2 the row of a module with channels is refused while its channel is accepted.
    // With series 1, in the last case, the row with channels can be copied too.
    QTest::newRow("series 2 module with channels") << 20 << 0 << false;
    QTest::newRow("its channel") << 20 << 2 << true;
    QTest::newRow("multi-address channel") << 30 << 1 << false;
    QTest::newRow("series 1 module with channels") << 40 << 0 << true;
}

void TstPointModel::copyRules()
{
    QFETCH(int, address);
    QFETCH(int, channel);
    QFETCH(bool, expected);

    ZDLoop loop = makeLoop(ZD_LOOP_ADV);
    put(loop, ZD_FAMILY_MODULE, 5, moduleType(ZD_PROTOCOL_ADV, 128, kCon));
    put(loop, ZD_FAMILY_MODULE, 20, moduleType(ZD_PROTOCOL_ZEFA, kZefaModule, kMon, 2));
    put(loop, ZD_FAMILY_MODULE, 30, moduleType(ZD_PROTOCOL_ZEFA, kMultiAddress, kMon, 2));
    put(loop, ZD_FAMILY_MODULE, 40, moduleType(ZD_PROTOCOL_ADV, 134, kMon, 2));
    Fixture f(1, loop);
    const QModelIndex i = channel ? channelOf(f.model, address, channel) : rowOf(f.model, address);
    // The row at 5 can be copied on its own. Where the answer is false, it shows that a single
    // refused entry is enough to refuse the whole selection.
    QCOMPARE(f.model.canBeUsedForCopy({i, rowOf(f.model, 5)}), expected);
    // An empty selection offers nothing to copy.
    QVERIFY(!f.model.canBeUsedForCopy({}));
}

void TstPointModel::capabilities()
{
    ZDLoop loop = advLoop();
    put(loop, ZD_FAMILY_MODULE, 30, moduleType(ZD_PROTOCOL_ADV, 180, kMon, 2));
    put(loop, ZD_FAMILY_MODULE, 31, moduleType(ZD_PROTOCOL_ADV, 180, kMon));
    put(loop, ZD_FAMILY_MODULE, 32, moduleType(ZD_PROTOCOL_ADV, 181, kMon));
    put(loop, ZD_FAMILY_MODULE, 33, moduleType(ZD_PROTOCOL_ADV, 182, kMon));
    Fixture sensors(0, loop);
    Fixture modules(1, loop);
    const QModelIndex detector = rowOf(sensors.model, 3);
    const QModelIndex empty = rowOf(sensors.model, 4);
    const QModelIndex module = rowOf(modules.model, 12);
    const QModelIndex withChannels = rowOf(modules.model, 10);

    // The detector queries follow the sub-type's capabilities, only on configured detectors.
    QCOMPARE(sensors.model.isValidCheckAudit(detector), subTypeHasFlag(kPhot, CAP_AUDIT));
    QCOMPARE(sensors.model.isValidLSens(detector), subTypeHasFlag(kPhot, CAP_SENSITIVITY));
    QCOMPARE(sensors.model.isValidAreaFlag(detector), subTypeHasFlag(kPhot, CAP_ZONE));
    // Comparing with the table alone would also pass if both sides were false. This line makes
    // sure that the zone flag is really set for the type used.
    QVERIFY(sensors.model.isValidAreaFlag(detector));
    QVERIFY(!sensors.model.isValidAreaFlag(empty));
    QVERIFY(!sensors.model.isValidCheckAudit(empty));
    QVERIFY(!modules.model.isValidCheckAudit(module));
    // A module with channels has no zone of its own; the zones are set on the channels.
    QVERIFY(!modules.model.isValidAreaFlag(withChannels));
    QVERIFY(sensors.model.isValidCheckTracking());
    QVERIFY(sensors.model.isValidCheckFlashing());

    const QModelIndex t180Channels = rowOf(modules.model, 30);
    const QModelIndex t180 = rowOf(modules.model, 31);
    const QModelIndex t181 = rowOf(modules.model, 32);
    const QModelIndex t182 = rowOf(modules.model, 33);
    // The digits are read one by one, as the blanks don't separate the modules: 180 first and
    // second device, 180 with channels, 181 first and second, 182 first and second, then the logic
    // for 182 and for 181.
    const QString fast = QStringLiteral("%1%2 %3%4 %5%6 %7%8 %9")
                             .arg(modules.model.isValidFastInput(t180, 0))
                             .arg(modules.model.isValidFastInput(t180, 1))
                             .arg(modules.model.isValidFastInput(t180Channels, 0))
                             .arg(modules.model.isValidFastInput(t181, 0))
                             .arg(modules.model.isValidFastInput(t181, 1))
                             .arg(modules.model.isValidFastInput(t182, 0))
                             .arg(modules.model.isValidFastInput(t182, 1))
                             .arg(modules.model.isValidFastInputLogic(t182))
                             .arg(modules.model.isValidFastInputLogic(t181));
    // 180 device 1 only, without channels; 181 device 1; 182 both, with the logic flag.
    QCOMPARE(fast, QStringLiteral("10 01 01 11 0"));
}

// The fields a row offers: those whose scope holds the point and whose capability its sub-type
// has, the zone and the formula by the sub-type's CAP_ZONE and CAP_CBE; nothing on an empty
// address or a row with channel rows, whose channels offer their own.
// The TORVA inputs by hardware code: the first linked detector on 180 (its channels), 181 and
// 182, the second and the logic on 182 alone.
void TstPointModel::fieldsOfferedByScopeAndCapability_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("channel");
    // The offered names appear in the order of the list that the test goes through, so a row here
    // must keep that order.
    QTest::addColumn<QString>("offered");

    QTest::newRow("PHOT: sensitivities") << 0 << 3 << 0 << "description areaIndex cbe checkAudit checkTracking sensLow";
    QTest::newRow("empty address") << 0 << 5 << 0 << "";
    QTest::newRow("MULTI: alarm level, omni")
        << 0 << 7 << 0 << "description areaIndex cbe checkAudit checkTracking alertLevelOMNI checkOmniSCtrlDisa";
    QTest::newRow("module with channels") << 1 << 10 << 0 << "";
    QTest::newRow("its channel") << 1 << 10 << 1 << "description areaIndex cbe checkTracking";
    QTest::newRow("control module") << 1 << 12 << 0 << "description areaIndex cbe checkSilenceMod checkAutoSilenceMod";
    QTest::newRow("M180 with channels") << 1 << 30 << 0 << "";
    // The row of this module offers nothing, but its channels do, including the first linked
    // detector.
    QTest::newRow("M180 channel") << 1 << 30 << 2 << "description areaIndex cbe checkTracking fastInputDev1";
    QTest::newRow("M180") << 1 << 31 << 0 << "description areaIndex cbe checkTracking fastInputDev1";
    QTest::newRow("M181") << 1 << 32 << 0 << "description areaIndex cbe checkTracking fastInputDev1";
    QTest::newRow("M182")
        << 1 << 33 << 0 << "description areaIndex cbe checkTracking fastInputDev1 fastInputDev2 fastInputLogic";
    QTest::newRow("monitor module, no TORVA input") << 1 << 34 << 0 << "description areaIndex cbe checkTracking";
    QTest::newRow("APND: zone, no formula") << 1 << 35 << 0 << "description areaIndex";
    QTest::newRow("UDS1: formula, no zone") << 1 << 36 << 0 << "description cbe";
    QTest::newRow("UPSM: neither") << 1 << 37 << 0 << "description";
}

void TstPointModel::fieldsOfferedByScopeAndCapability()
{
    QFETCH(int, kind);
    QFETCH(int, address);
    QFETCH(int, channel);
    QFETCH(QString, offered);

    ZDLoop loop = makeLoop(ZD_LOOP_ADV);
    put(loop, ZD_FAMILY_SENSOR, 3, detectorType(ZD_PROTOCOL_ADV, 20));     // PHOT: sensitivities
    put(loop, ZD_FAMILY_SENSOR, 7, detectorType(ZD_PROTOCOL_ADV, 30, 4));  // MULTI: alarm level, omni
    put(loop, ZD_FAMILY_MODULE, 10, moduleType(ZD_PROTOCOL_ADV, 134, kMon, 2));
    put(loop, ZD_FAMILY_MODULE, 12, moduleType(ZD_PROTOCOL_ADV, 128, kCon));
    put(loop, ZD_FAMILY_MODULE, 30, moduleType(ZD_PROTOCOL_ADV, 180, kMon, 2));
    put(loop, ZD_FAMILY_MODULE, 31, moduleType(ZD_PROTOCOL_ADV, 180, kMon));
    put(loop, ZD_FAMILY_MODULE, 32, moduleType(ZD_PROTOCOL_ADV, 181, kMon));
    put(loop, ZD_FAMILY_MODULE, 33, moduleType(ZD_PROTOCOL_ADV, 182, kMon));
    put(loop, ZD_FAMILY_MODULE, 34, moduleType(ZD_PROTOCOL_ADV, 128, kMon));
    put(loop, ZD_FAMILY_MODULE, 35, moduleType(ZD_PROTOCOL_ADV, 128, 13));  // APND
    put(loop, ZD_FAMILY_MODULE, 36, moduleType(ZD_PROTOCOL_ADV, 128, 27));  // UDS1
    put(loop, ZD_FAMILY_MODULE, 37, moduleType(ZD_PROTOCOL_ADV, 128, 56));  // UPSM
    Fixture f(kind, loop);
    const QModelIndex row = channel > 0 ? channelOf(f.model, address, channel) : rowOf(f.model, address);
    QVERIFY(row.isValid());
    // The list is a selection: sensLow stands in for the three sensitivities, and the flashing
    // roles are not asked. sensorType is in it as a role that is no field, and no expected text
    // contains it.
    const QStringList roles = {"description", "areaIndex", "cbe", "checkAudit", "checkTracking", "sensLow", "alertLevelOMNI",
                               "checkOmniSCtrlDisa", "checkSilenceMod", "checkAutoSilenceMod", "fastInputDev1",
                               "fastInputDev2", "fastInputLogic", "sensorType"};
    QStringList out;
    for (const QString &role : roles)
        if (f.model.offersField(row, f.model.role(role)))
            out << role;
    QCOMPARE(out.join(QLatin1Char(' ')), offered);
}

// The fields whose column each model's table makes: the scope's family, both in the mixed model.
void TstPointModel::fieldColumnsByKind()
{
    QStringList kinds;
    for (int kind : {0, 1, 2}) {
        ZDPointModel model(kind);
        QStringList shown;
        // The range covers Qt's own roles as well as 257 to 280. A role that is shown without
        // having a name would add an empty entry and so an extra blank to the text.
        for (int role = 0; role < 300; ++role)
            if (model.showsField(role))
                shown << QString::fromLatin1(model.roleNames().value(role));
        kinds << QString::number(kind) + QStringLiteral(": ") + shown.join(QLatin1Char(' '));
    }
    // The roles are in rising order of their numbers. The mixed model has the union of the other
    // two: the audit, omni and sensitivity fields come from the detectors, silence and fast inputs
    // from the modules.
    QCOMPARE(kinds.join(QLatin1Char('\n')),
             QStringLiteral("0: description areaIndex checkAudit checkFlashing checkTracking checkOmniSCtrlDisa "
                            "checkTrackingMod checkFlashingMod sensNormal sensLow sensHigh cbe alertLevelOMNI\n"
                            "1: description areaIndex checkFlashing checkTracking checkTrackingMod checkFlashingMod "
                            "checkAutoSilenceMod checkSilenceMod cbe fastInputDev1 fastInputDev2 fastInputLogic\n"
                            "2: description areaIndex checkAudit checkFlashing checkTracking checkOmniSCtrlDisa "
                            "checkTrackingMod checkFlashingMod checkAutoSilenceMod checkSilenceMod sensNormal sensLow "
                            "sensHigh cbe alertLevelOMNI fastInputDev1 fastInputDev2 fastInputLogic"));
}

// The pages reach every role by its name; a name the model does not have gives -1.
void TstPointModel::rolesByName()
{
    ZDPointModel model(0);
    const QHash<int, QByteArray> names = model.roleNames();
    QStringList wrong;
    // Each name must lead back to its own number, Qt's standard names included. The misses are
    // collected first so that a failure names them all at once.
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        if (model.role(QString::fromLatin1(it.value())) != it.key())
            wrong << QString::fromLatin1(it.value());
    QCOMPARE(wrong.join(QLatin1Char(' ')), QString());
    QCOMPARE(model.role(QStringLiteral("sensorType")), int(ZDPointModel::sensorType));
    QCOMPARE(model.role(QStringLiteral("isValid")), int(ZDPointModel::isValidP));
    // The enumerator is isValidP but the role is named isValid, and pages must use the role name.
    QCOMPARE(model.role(QStringLiteral("isValidP")), -1);
    QCOMPARE(model.role(QStringLiteral("")), -1);
}

void TstPointModel::toolTipsAndZoneText()
{
    ZDLoop loop = advLoop();
    put(loop, ZD_FAMILY_SENSOR, 9, detectorType(ZD_PROTOCOL_ADV, 20), [](ZDGenericPoint &p) {
        zone(p, 2);
        // This detector has a zone, so its icon and tool tip can come only from the code.
        p.cbeStatusCode = 0x0F01;
    });
    Fixture f(0, loop);
    // The four cases are: no zone gives the text for a point not assigned, a zone without an error
    // gives nothing, an error code gives its own text, and an empty address gives nothing although
    // it has no zone.
    QCOMPARE(f.model.getIconToolTip(rowOf(f.model, 5)), QStringLiteral("PT_NOT_ASSIGNED"));
    QCOMPARE(f.model.getIconToolTip(rowOf(f.model, 3)), QString());
    QCOMPARE(f.model.getIconToolTip(rowOf(f.model, 9)), getErrorText(0x0F01));
    QCOMPARE(f.model.getIconToolTip(rowOf(f.model, 4)), QString());
    QCOMPARE(rowOf(f.model, 5).data(ZDPointModel::iconName).toString(), QStringLiteral("warning.png"));
    QCOMPARE(rowOf(f.model, 9).data(ZDPointModel::iconName).toString(), QStringLiteral("errors.png"));

    QCOMPARE(f.model.getPointAreaIndex(rowOf(f.model, 7)), 2);
    QCOMPARE(f.model.getPointAreaIndex(QModelIndex()), -1);
    QCOMPARE(f.model.getPointAreaIndexStr(rowOf(f.model, 5)), QVariant(QStringLiteral("PT_NOT_ASSIGNED")));
    // Without a plant there are no zone descriptions to look up, so a point with a zone gives an
    // empty QVariant. The text for a missing zone needs no plant and is available above.
    QVERIFY(!f.model.getPointAreaIndexStr(rowOf(f.model, 7)).isValid());

    m_plant = std::make_unique<Plant>();
    m_plant->areas.area(1)->description = QStringLiteral("Store");
    f.model.setPlant(m_plant.get());
    // Zones count from 1 and area() from 0, so area(1) is zone 2. A zone without a description,
    // like zone 1 in the next line, is shown by its number alone.
    QCOMPARE(f.model.getPointAreaIndexStr(rowOf(f.model, 7)), QVariant(QStringLiteral("2: Store")));
    QCOMPARE(f.model.getPointAreaIndexStr(rowOf(f.model, 3)), QVariant(QStringLiteral("1")));
}

void TstPointModel::moduleFilter_data()
{
    QTest::addColumn<int>("loopType");
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("expected");

    // skip-multi-address no-ZEFA ADV-limit ZEFA-limit ten-way
    QTest::newRow("ZEFA 20, 21 to 30 free") << int(ZD_LOOP_ZEFA) << 20 << "0 0 11 11 1";
    // From 95 to 99 there are five addresses left, and this is the limit.
    QTest::newRow("ZEFA 95, to the end") << int(ZD_LOOP_ZEFA) << 95 << "1 0 5 5 0";
    // The module at 45 ends the free stretch, so 40 to 44 give five. The ten-way flag stays on,
    // since 40 is a multiple of ten.
    QTest::newRow("ZEFA 40, 45 used") << int(ZD_LOOP_ZEFA) << 40 << "0 0 5 5 1";
    QTest::newRow("ADV 2, low address") << int(ZD_LOOP_ADV) << 2 << "1 0 -1 11 0";
    // The module at 60 has three channels and uses 60 to 62. Address 62 is thus taken by a channel
    // and ZEFA types are ruled out, while 64 in the next case is free again.
    QTest::newRow("ADV 62, inside channels of 60") << int(ZD_LOOP_ADV) << 62 << "1 1 -1 11 0";
    QTest::newRow("ADV 64, after them") << int(ZD_LOOP_ADV) << 64 << "1 0 -1 11 0";
    QTest::newRow("ADV 95, stops at 99") << int(ZD_LOOP_ADV) << 95 << "1 0 -1 5 0";
    // Beyond 99 ZEFA types are ruled out, although 120 is a multiple of ten and so keeps the
    // ten-way flag.
    QTest::newRow("ADV 120, beyond 99") << int(ZD_LOOP_ADV) << 120 << "0 1 -1 1 1";
}

void TstPointModel::moduleFilter()
{
    QFETCH(int, loopType);
    QFETCH(int, address);
    QFETCH(QString, expected);

    ZDLoop loop = makeLoop(loopType);
    const int protocol = loopType == ZD_LOOP_ZEFA ? ZD_PROTOCOL_ZEFA : ZD_PROTOCOL_ADV;
    put(loop, ZD_FAMILY_MODULE, 45, moduleType(protocol, 128, kCon));
    // A second module with channels exists only on the ADV loop. On the ZEFA loop the cases depend
    // on the module at 45 alone.
    if (loopType == ZD_LOOP_ADV)
        put(loop, ZD_FAMILY_MODULE, 60, moduleType(ZD_PROTOCOL_ADV, kZefaModule, kMon, 3));
    ZDPointModel model(1);
    model.setLoop(loop);
    const ZDPointModel::ModuleFilter m = model.moduleFilter(*loop.point(address - 1, ZD_FAMILY_MODULE));
    QCOMPARE(QStringLiteral("%1 %2 %3 %4 %5")
                 .arg(int(m.skipMultiAddress))
                 .arg(int(m.noZefa))
                 .arg(m.advChannels)
                 .arg(m.zefaChannels)
                 .arg(int(m.tenWay)),
             expected);
}

void TstPointModel::rowDistance_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("firstExpanded");
    QTest::addColumn<int>("expected");

    QTest::newRow("rows") << "3" << "12" << false << 9;
    // Rows 9 and 11 are 2 apart. The first one is expanded and its two channel rows lie in
    // between, which makes 4.
    QTest::newRow("rows, first expanded") << "10" << "12" << true << 4;
    // (9 - 2 + 1) to 11; 2 to (0 + 9).
    QTest::newRow("channel to row") << "10.2" << "12" << false << 3;
    QTest::newRow("row to channel") << "3" << "10.1" << false << 7;
    QTest::newRow("invalid") << "" << "12" << false << 0;
}

void TstPointModel::rowDistance()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, firstExpanded);
    QFETCH(int, expected);

    Fixture f(1, advLoop());
    // Turns the text of a case into an index: empty gives an invalid one, 10.2 a channel, a plain
    // number the row of the address.
    auto indexOf = [&](const QString &t) {
        const QStringList parts = t.split(QLatin1Char('.'));
        if (t.isEmpty())
            return QModelIndex();
        return parts.size() == 2 ? channelOf(f.model, parts[0].toInt(), parts[1].toInt()) : rowOf(f.model, t.toInt());
    };
    QCOMPARE(f.model.rowDistance(indexOf(a), indexOf(b), firstExpanded), expected);
}

void TstPointModel::selectAll()
{
    Fixture f(1, advLoop());
    // From a top-level row the selection takes the 159 rows of that level. The channel rows of
    // address 10 are not part of it.
    QCOMPARE(f.model.selectAll(rowOf(f.model, 12)).size(), 159);
    const QModelIndexList channels = f.model.selectAll(channelOf(f.model, 10, 2));
    // From a channel it takes the channels of the same module, so selecting all stays within one
    // parent.
    QCOMPARE(channels, (QModelIndexList{channelOf(f.model, 10, 1), channelOf(f.model, 10, 2)}));
    QVERIFY(f.model.selectAll(QModelIndex()).isEmpty());
    QCOMPARE(f.model.getColumnOrder(4), 4);
}

void TstPointModel::currentIndexSignals()
{
    ZDLoop loop = advLoop();
    Fixture mixed(2, loop);
    Fixture sensors(0, loop);
    QSignalSpy sub(&mixed.model, &ZDPointModel::subPointSelected);
    QSignalSpy subOfSensors(&sensors.model, &ZDPointModel::subPointSelected);
    mixed.model.onCurrentIndexChanged(channelOf(mixed.model, 10, 1));
    mixed.model.onCurrentIndexChanged(rowOf(mixed.model, 3));
    mixed.model.onCurrentIndexChanged(QModelIndex());
    // canOpenTypeSelection() gets an empty selection here and decides by the current index, a
    // channel in this case.
    QVERIFY(mixed.model.canOpenTypeSelection({}, channelOf(mixed.model, 10, 2)));
    sensors.model.onCurrentIndexChanged(rowOf(sensors.model, 3));
    QCOMPARE(testutil::signalText(sub), "subPointSelected(true) subPointSelected(false) subPointSelected(true)");
    // The model with detectors alone has no channel rows and keeps quiet about a change of the
    // current row.
    QCOMPARE(subOfSensors.count(), 0);

    QSignalSpy current(&sensors.model, &ZDPointModel::currentSensorSelectionChanged);
    // An invalid index sends nothing. The one signal counted below comes from the row of address
    // 7.
    sensors.model.currentRowChanged(QModelIndex());
    sensors.model.currentRowChanged(rowOf(sensors.model, 7));
    QCOMPARE(current.count(), 1);
    const QVariant sent = current.at(0).at(0);
    // The type must be checked before the next line, which casts the raw data pointer of the
    // QVariant and would read foreign memory if it held something else.
    QCOMPARE(sent.userType(), QMetaType::type("ZDGenericPoint"));
    QCOMPARE(static_cast<const ZDGenericPoint *>(sent.constData())->address, 7);

    // A role the model does not know is logged on a configured row.
    QTest::ignoreMessage(QtDebugMsg, "ZDPointModel::data:Role: 300\tNot Handled");
    QVERIFY(!sensors.model.data(rowOf(sensors.model, 7), 300).isValid());
}

void TstPointModel::subModels()
{
    ZDPointModel model(1);
    model.setLoop(advLoop());
    QObject *pins = model.getTorvPtModel().value<QObject *>();
    QVERIFY(qobject_cast<ZDPinnModel *>(pins));
    // A second call gives the same object, so a page may keep the pointer between calls.
    QCOMPARE(model.getTorvPtModel().value<QObject *>(), pins);
    // The object has no QObject parent, and therefore no parent deletes it.
    QCOMPARE(pins->parent(), nullptr);
}

// ---- edits ----

void TstPointModel::setterChangesOnlyDiffering()
{
    ZDLoop loop = makeLoop(ZD_LOOP_ADV);
    for (int a = 1; a <= 10; ++a)
        put(loop, ZD_FAMILY_SENSOR, a, detectorType(ZD_PROTOCOL_ADV, 20),
            [a](ZDGenericPoint &p) { p.audit = a == 1 || a == 4 || a == 5 || a == 10; });
    Fixture f(0, loop);
    QSignalSpy spy(&f.model, &QAbstractItemModel::dataChanged);
    QModelIndexList selection;
    for (int a : {5, 2, 3, 1, 6, 7, 8, 4, 10, 9})
        selection << rowOf(f.model, a).siblingAtColumn(9 - a);
    // Cells of several columns: the rows are refreshed over every column.
    f.model.setSensorCheckAudit(selection, true);
    // The changed points are reported in the order of the selection and without those that already
    // had the value.
    QCOMPARE(f.changed.text(), "(2 3 6 7 8 9)");
    // The signal is a single span from the first to the last changed row, 1 to 8. It also covers
    // the unchanged addresses 4 and 5, which is harmless, but not 1 and 10 outside it.
    QCOMPARE(testutil::signalText(spy), "dataChanged(1,0 8,22 [262])");
    for (int a = 1; a <= 10; ++a)
        QCOMPARE(rowOf(f.model, a).data(ZDPointModel::checkAudit), QVariant(true));

    // Nothing to change: nothing emitted.
    spy.clear();
    f.model.setSensorCheckAudit(selection, true);
    // The recorded calls are not cleared, so one call still means that the second run added none.
    QCOMPARE(f.changed.calls.size(), 1);
    QCOMPARE(spy.count(), 0);
}

void TstPointModel::setterSkipsRowsWithChannels()
{
    Fixture f(1, advLoop());
    QSignalSpy spy(&f.model, &QAbstractItemModel::dataChanged);
    // The description of a module with channels lives in the channels. Writing to its row alone
    // must change nothing and stay silent.
    f.model.setSensorDescription({rowOf(f.model, 10)}, QStringLiteral("Doors"));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(f.changed.text(), QString());

    // The row of the module is in the selection next to its channels and is skipped, so it neither
    // appears among the changed points nor widens the signal to the top level.
    f.model.setSensorDescription({channelOf(f.model, 10, 2), channelOf(f.model, 10, 1), rowOf(f.model, 10)},
                                 QStringLiteral("Doors"));
    QCOMPARE(f.changed.text(), "(10.2 10.1)");
    QCOMPARE(testutil::signalText(spy), "dataChanged(0,0 1,22 [259])");
    QCOMPARE(channelOf(f.model, 10, 1).data(ZDPointModel::description).toString(), QStringLiteral("Doors"));
    QCOMPARE(rowOf(f.model, 10).data(ZDPointModel::description).toString(), QString());
    // Looks into the model's loop as well as at the shown value: an edit that reached only the
    // display would be lost when the loop is stored.
    QCOMPARE(f.model.activeLoop().point(9, ZD_FAMILY_MODULE)->channels[1].description, QStringLiteral("Doors"));
}

void TstPointModel::setters_data()
{
    // The name is looked up at run time and has to match the method exactly, odd spellings
    // included. A renamed setter therefore fails in the test and not at build time.
    QTest::addColumn<QString>("setter");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("shown");

    QTest::newRow("description") << "setSensorDescription" << QVariant(QStringLiteral("Lobby")) << 259
                                 << QVariant(QStringLiteral("Lobby"));
    QTest::newRow("tracking") << "setSensorCheckTracking" << QVariant(true) << 264 << QVariant(true);
    QTest::newRow("flashing") << "setSensorCheckFlashing" << QVariant(true) << 263 << QVariant(true);
    QTest::newRow("normal") << "setSensorNormalSensibilityLevel" << QVariant(4) << 270 << QVariant(4);
    QTest::newRow("high") << "setSensorHightSensibilityLevel" << QVariant(8) << 272 << QVariant(8);
    QTest::newRow("low") << "setSensorLowSensibilityLevel" << QVariant(3) << 271 << QVariant(3);
    // The setter takes the level counted from 1 and the role shows it from 0, so 1 reads back as
    // 0.
    QTest::newRow("alarm level 1 shows 0") << "setSensorAllarmLevel" << QVariant(1) << 274 << QVariant(0);
    QTest::newRow("omni radio") << "setOmniRadioFlag" << QVariant(true) << 265 << QVariant(true);
    QTest::newRow("silence") << "setCheckSilenceMod" << QVariant(true) << 269 << QVariant(true);
    QTest::newRow("auto-silence") << "setCheckAutoSilenceMod" << QVariant(true) << 268 << QVariant(true);
}

void TstPointModel::setters()
{
    QFETCH(QString, setter);
    QFETCH(QVariant, value);
    QFETCH(int, role);
    QFETCH(QVariant, shown);

    Fixture f(0, advLoop());
    QSignalSpy spy(&f.model, &QAbstractItemModel::dataChanged);
    const QModelIndexList selection{rowOf(f.model, 7), rowOf(f.model, 3)};
    // indexOfMethod() wants the normalized signature, without blanks, so the second parameter is
    // chosen from the type held in the value. A value of another type than QString or bool is
    // passed as int.
    const QByteArray signature = setter.toLatin1() + "(QModelIndexList,"
        + (value.userType() == QMetaType::QString ? "QString" : value.userType() == QMetaType::Bool ? "bool" : "int")
        + ")";
    const int method = f.model.metaObject()->indexOfMethod(signature);
    QVERIFY2(method >= 0, signature.constData());
    QGenericArgument arg;
    // Q_ARG keeps a pointer to its argument and no copy. The three values must be named variables
    // that live until invoke() has returned.
    const QString text = value.toString();
    const bool flag = value.toBool();
    const int number = value.toInt();
    if (value.userType() == QMetaType::QString)
        arg = Q_ARG(QString, text);
    else if (value.userType() == QMetaType::Bool)
        arg = Q_ARG(bool, flag);
    else
        arg = Q_ARG(int, number);
    QVERIFY(f.model.metaObject()->method(method).invoke(&f.model, Q_ARG(QModelIndexList, selection), arg));
    // The points are reported in selection order, 7 before 3, while the signal runs from the
    // smaller row to the larger: rows 2 and 6. Address 5 lies in the span without having been
    // changed.
    QCOMPARE(f.changed.text(), "(7 3)");
    QCOMPARE(testutil::signalText(spy), QStringLiteral("dataChanged(2,0 6,22 [%1])").arg(role));
    QCOMPARE(rowOf(f.model, 3).data(role), shown);
    QCOMPARE(rowOf(f.model, 7).data(role), shown);
}

// The generic setter of the device fields: a field by its role, the formula through its own
// setter; a linked address (a TORVA input's alone) and a role that is no field change nothing
// on detectors.
void TstPointModel::setFieldByRole_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QString>("emitted");
    QTest::addColumn<QVariant>("shown");

    QTest::newRow("description") << 259 << QVariant(QStringLiteral("Lobby")) << "(7 3)" << "dataChanged(2,0 6,22 [259])"
                                 << QVariant(QStringLiteral("Lobby"));
    QTest::newRow("zone") << 260 << QVariant(12) << "(7 3)" << "dataChanged(2,0 6,22 [260])" << QVariant(12);
    QTest::newRow("audit off") << 262 << QVariant(false) << "(7 3)" << "dataChanged(2,0 6,22 [262])" << QVariant(false);
    // Written as 3 and read back as 2, since the role counts from 0.
    QTest::newRow("alarm level kept 1-based, shown from 0")
        << 274 << QVariant(3) << "(7 3)" << "dataChanged(2,0 6,22 [274])" << QVariant(2);
    // A formula change also sends the icon role 257, because the icon depends on the state of the
    // formula.
    QTest::newRow("formula through setCBE") << 273 << QVariant(QStringLiteral("(G8)")) << "(7 3)"
                                            << "dataChanged(2,0 6,22 [273, 257])" << QVariant(QStringLiteral("(G8)"));
    QTest::newRow("linked address: no detector has one") << 276 << QVariant(7) << "" << "" << QVariant(0);
    // The shown value is left invalid on purpose: the test body then skips reading it back and
    // checks only that nothing was changed or sent.
    QTest::newRow("icon is no field") << 257 << QVariant(QStringLiteral("x.png")) << "" << "" << QVariant();
}

void TstPointModel::setFieldByRole()
{
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(QString, changed);
    QFETCH(QString, emitted);
    QFETCH(QVariant, shown);

    Fixture f(0, advLoop());
    QSignalSpy spy(&f.model, &QAbstractItemModel::dataChanged);
    f.model.setField({rowOf(f.model, 7), rowOf(f.model, 3)}, role, value);
    QCOMPARE(f.changed.text(), changed);
    QCOMPARE(testutil::signalText(spy), emitted);
    if (shown.isValid()) {
        QCOMPARE(rowOf(f.model, 3).data(role), shown);
        QCOMPARE(rowOf(f.model, 7).data(role), shown);
    }
}

void TstPointModel::fastInputDevices()
{
    ZDLoop loop = makeLoop(ZD_LOOP_ADV);
    put(loop, ZD_FAMILY_MODULE, 1, moduleType(ZD_PROTOCOL_ADV, 180, kMon));
    put(loop, ZD_FAMILY_MODULE, 2, moduleType(ZD_PROTOCOL_ADV, 181, kMon));
    put(loop, ZD_FAMILY_MODULE, 3, moduleType(ZD_PROTOCOL_ADV, 182, kMon));
    // The one 182 with channels here. Its channel 1 is selected instead of its row, to see the
    // linked detector written to a channel.
    put(loop, ZD_FAMILY_MODULE, 4, moduleType(ZD_PROTOCOL_ADV, 182, kMon, 2));
    put(loop, ZD_FAMILY_MODULE, 5, moduleType(ZD_PROTOCOL_ADV, 128, kMon));
    Fixture f(1, loop);
    QSignalSpy spy(&f.model, &QAbstractItemModel::dataChanged);
    const QModelIndexList all{rowOf(f.model, 1), rowOf(f.model, 2), rowOf(f.model, 3), channelOf(f.model, 4, 1),
                              rowOf(f.model, 5)};

    // Device 1 is the second linked detector, which only the 182 has. The 180, the 181 and the
    // plain monitor module in the selection are passed over.
    f.model.setFastInputDevice(all, 1, 7);
    QCOMPARE(f.changed.text(), "(3 4.1)");
    // The selection mixes a row and a channel. The first signal is for row 3, the parent of the
    // channel; the second spans rows 2 to 3; the third covers the channel rows of that module,
    // which no span of top-level rows can reach.
    QCOMPARE(testutil::signalText(spy), "dataChanged(3,0 3,0 []) dataChanged(2,0 3,22 [257, 277]) "
                                        "dataChanged(0,0 1,0 [257, 277])");
    QCOMPARE(rowOf(f.model, 2).data(ZDPointModel::fastInputDev2), QVariant(0));
    QCOMPARE(channelOf(f.model, 4, 1).data(ZDPointModel::fastInputDev2), QVariant(7));

    f.changed.calls.clear();
    // Device 0 is the first linked detector, and now the 180 and 181 take it too. Only address 5
    // without such an input is left out.
    f.model.setFastInputDevice(all, 0, 6);
    QCOMPARE(f.changed.text(), "(1 2 3 4.1)");
    QCOMPARE(rowOf(f.model, 5).data(ZDPointModel::fastInputDev1), QVariant(0));

    f.changed.calls.clear();
    f.model.setFastInputDeviceLgc(all, true);
    // The logic flag goes to the row at 3 and not to channel 4.1, although that channel took the
    // second detector above.
    QCOMPARE(f.changed.text(), "(3)");
}

// The TORVA fields by role on a selection of a 182, a 181 and a monitor module: each written
// only into the modules whose hardware code has it, so no other module's record or CSV line
// takes the logic flag.
void TstPointModel::setTorvaFieldByRole_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("changed");
    // The values held afterwards are listed for 182, 181 and monitor module in this order, the
    // same as in the selection.
    QTest::addColumn<QString>("held");

    QTest::newRow("first linked detector") << "fastInputDev1" << QVariant(6) << "(3 2)" << "6 6 0";
    QTest::newRow("second linked detector") << "fastInputDev2" << QVariant(7) << "(3)" << "7 0 0";
    QTest::newRow("logic") << "fastInputLogic" << QVariant(true) << "(3)" << "1 0 0";
}

void TstPointModel::setTorvaFieldByRole()
{
    QFETCH(QString, role);
    QFETCH(QVariant, value);
    QFETCH(QString, changed);
    QFETCH(QString, held);

    ZDLoop loop = makeLoop(ZD_LOOP_ADV);
    put(loop, ZD_FAMILY_MODULE, 2, moduleType(ZD_PROTOCOL_ADV, 181, kMon));
    put(loop, ZD_FAMILY_MODULE, 3, moduleType(ZD_PROTOCOL_ADV, 182, kMon));
    put(loop, ZD_FAMILY_MODULE, 4, moduleType(ZD_PROTOCOL_ADV, 128, kMon));
    Fixture f(1, loop);
    f.model.setField({rowOf(f.model, 3), rowOf(f.model, 2), rowOf(f.model, 4)}, f.model.role(role), value);
    QCOMPARE(f.changed.text(), changed);
    QStringList values;
    for (int address : {3, 2, 4})
        values << QString::number(rowOf(f.model, address).data(f.model.role(role)).toInt());
    QCOMPARE(values.join(QLatin1Char(' ')), held);
}

void TstPointModel::cbeWithoutAndWithPlant()
{
    ZDLoop loop = makeLoop(ZD_LOOP_ADV);
    put(loop, ZD_FAMILY_MODULE, 1, moduleType(ZD_PROTOCOL_ADV, 128, kCon));
    // This module already holds the stored form of the formula that is entered below, so it must
    // count as unchanged.
    put(loop, ZD_FAMILY_MODULE, 2, moduleType(ZD_PROTOCOL_ADV, 128, kCon),
        [](ZDGenericPoint &p) { p.cbeFormula = QStringLiteral("SUB(C1L2M3.4)"); });
    Fixture f(1, loop);
    QSignalSpy spy(&f.model, &QAbstractItemModel::dataChanged);

    // Stored in the panel form, shown in the editor form; without a plant it stays not compiled,
    // which the icon shows.
    f.model.setCBE({rowOf(f.model, 1), rowOf(f.model, 2)}, QStringLiteral("SUB1(C1L2M3.4)"));
    // The entered text is brought to the stored form before it is compared. SUB1(...) becomes
    // SUB(...), which equals what address 2 has, and only address 1 is reported.
    QCOMPARE(f.changed.text(), "(1)");
    QCOMPARE(f.model.activeLoop().point(0, ZD_FAMILY_MODULE)->cbeFormula, QStringLiteral("SUB(C1L2M3.4)"));
    QCOMPARE(f.model.activeLoop().point(0, ZD_FAMILY_MODULE)->cbeStatusCode, 0xFFFF);
    QCOMPARE(testutil::signalText(spy), "dataChanged(0,0 0,22 [273, 257])");
    QCOMPARE(rowOf(f.model, 1).data(ZDPointModel::cbe).toString(), QStringLiteral("SUB1(C1L2M3.4)"));
    QCOMPARE(rowOf(f.model, 1).data(ZDPointModel::iconName).toString(), QStringLiteral("errors.png"));

    // An empty text clears every formula.
    f.changed.calls.clear();
    // Address 3 is empty. It has no formula to clear and is missing from the changed points.
    f.model.setCBE({rowOf(f.model, 1), rowOf(f.model, 2), rowOf(f.model, 3)}, QString());
    QCOMPARE(f.changed.text(), "(1 2)");
    QCOMPARE(rowOf(f.model, 2).data(ZDPointModel::cbe).toString(), QString());
    QCOMPARE(f.model.activeLoop().point(1, ZD_FAMILY_MODULE)->cbeFormula, QString());

    // With a plant the status is the plant's check: an empty formula is fine.
    m_plant = std::make_unique<Plant>();
    f.model.setPlant(m_plant.get());
    f.model.setCBE({rowOf(f.model, 1)}, QStringLiteral("SUB1(C1L2M3.4)"));
    QVERIFY(f.model.activeLoop().point(0, ZD_FAMILY_MODULE)->cbeStatusCode != 0xFFFF);
    // Going through a real formula first makes the status differ from 0, so the 0 checked next
    // comes from clearing the text.
    f.model.setCBE({rowOf(f.model, 1)}, QString());
    QCOMPARE(f.model.activeLoop().point(0, ZD_FAMILY_MODULE)->cbeStatusCode, 0);
    // The error icon is gone, but the module has no zone, and the icon falls back to the warning.
    QCOMPARE(rowOf(f.model, 1).data(ZDPointModel::iconName).toString(), QStringLiteral("warning.png"));
}

void TstPointModel::resetMultiAddressModule()
{
    ZDLoop loop = makeLoop(ZD_LOOP_ZEFA);
    put(loop, ZD_FAMILY_MODULE, 20, moduleType(ZD_PROTOCOL_ZEFA, kZefaModule, kMon, 4),
        [](ZDGenericPoint &p) { zone(p, 1); });
    put(loop, ZD_FAMILY_MODULE, 30, moduleType(ZD_PROTOCOL_ZEFA, kZefaModule, kCon));
    Fixture f(1, loop);
    QCOMPARE(shapeText(f.model), "1-19 20M[4] 24-29 30M 31-99");
    QSignalSpy reset(&f.model, &QAbstractItemModel::modelReset);
    QSignalSpy activated(&f.model, &ZDPointModel::pointActivated);
    // One list takes the names of three signals, which shows their order. Separate spies would
    // count them but could not tell which came first.
    QStringList order;
    connect(&f.model, &ZDPointModel::newPointActivated, this, [&] { order << "new"; });
    connect(&f.model, &ZDPointModel::pointsChanged, this, [&] { order << "changed"; });
    connect(&f.model, &ZDPointModel::pointActivated, this, [&] { order << "activated"; });

    // The module is named three times, by two channels and by its row. It must be reset once, so
    // each signal lists address 20 a single time.
    f.model.resetSensor({channelOf(f.model, 20, 1), rowOf(f.model, 20), channelOf(f.model, 20, 3)});
    QCOMPARE(f.changed.text(), "(20)");
    QCOMPARE(f.activated.text(), "(20)");
    // Listeners can rely on this order: the new point is announced first, then the change, and the
    // activation comes last.
    QCOMPARE(order, (QStringList{"new", "changed", "activated"}));
    QCOMPARE(reset.count(), 1);
    // With the module gone its claim ends, and the addresses 21 to 23 get their rows back. The set
    // of top-level rows changes, which is why one full reset is expected and no dataChanged.
    QCOMPARE(shapeText(f.model), "1-29 30M 31-99");
    QVERIFY(!f.model.activeLoop().point(19, ZD_FAMILY_MODULE)->isValid());
    // The module at 30 has the same hardware code and was not selected, so it must still be there.
    QCOMPARE(f.model.activeLoop().point(29, ZD_FAMILY_MODULE)->hwType, kZefaModule);

    // An empty row changes nothing.
    f.model.resetSensor({rowOf(f.model, 20)});
    // The count is still 1 from the first reset, so the empty row has sent no further activation.
    QCOMPARE(activated.count(), 1);
}

void TstPointModel::resetChannelKeepsType()
{
    Fixture f(1, advLoop());
    QSignalSpy spy(&f.model, &QAbstractItemModel::dataChanged);
    // Gives the channel something to lose. The spy and the recorded calls are then cleared so that
    // the checks see the reset alone.
    f.model.setSensorDescription({channelOf(f.model, 10, 2)}, QStringLiteral("Door"));
    spy.clear();
    f.changed.calls.clear();
    f.model.resetSensor({channelOf(f.model, 10, 2)});
    QCOMPARE(f.changed.text(), "(10.2)");
    // The role list is empty, which in Qt means that any role may have changed. The span is the
    // one channel row, number 2.
    QCOMPARE(testutil::signalText(spy), "dataChanged(1,0 1,22 [])");
    const ZDGenericSubPoint &ch = f.model.activeLoop().point(9, ZD_FAMILY_MODULE)->channels[1];
    // A channel can't be taken out of its module by a reset: it keeps the hardware code 134 and
    // loses its data, and the module still has two channel rows.
    QCOMPARE(ch.hwType, quint16(134));
    QCOMPARE(ch.description, QString());
    QCOMPARE(f.model.rowCount(rowOf(f.model, 10)), 2);

    // A plain row is emptied: type and data go, the address stays.
    f.model.resetSensor({rowOf(f.model, 12)});
    QCOMPARE(rowOf(f.model, 12).data(ZDPointModel::sensorType), QVariant(0));
    QCOMPARE(rowOf(f.model, 12).data(ZDPointModel::deviceIndex).toString(), QStringLiteral("# 12"));
}

// The class with Q_OBJECT is declared in a source file, so its moc output has to be included after
// it; without that include the test would not link.
QTEST_MAIN(TstPointModel)
#include "tst_pointmodel.moc"
