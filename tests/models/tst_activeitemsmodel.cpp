// The target picker: the tree shapes per device type over a plant of ADV, ZEFA and APOLLO loops,
// empty zones and channels, the addresses of a selection, roles, and rebuilds under the tester.
#include <QtTest>

#include <QAbstractItemModelTester>

#include <memory>

#include "activeitemsmodel.h"
#include "configuration.h"
#include "plant.h"
#include "plantcontent.h"
#include "planttestcase.h"

namespace {

// Preset and model 10: networked, 64 CPUs, two loops per board.
constexpr int kModel = 10;

using testutil::detectorType;
using testutil::moduleType;
using testutil::putPoint;

// The tree by descriptions, children in brackets, "!" after a node that cannot be chosen:
// "1:Hall!(1(5:Smoke))".
QString treeText(const QAbstractItemModel &model, const QModelIndex &parent = QModelIndex())
{
    QStringList parts;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        QString text = index.data(ActiveItemsModel::itemDescription).toString();
        // The mark comes from the selectable role, so the expected trees check the shape and what
        // may be chosen in one text. In "1:Hall!(1(5:Smoke))" the CPU cannot be chosen, but its
        // loop and the detector can.
        if (!index.data(ActiveItemsModel::selectable).toBool())
            text += QLatin1Char('!');
        // A node without children gets no brackets, so a loop that is listed but empty reads as a
        // bare number, like the "4" at the end of Hall in the module trees. The recursion ends at
        // such leaves.
        if (model.rowCount(index) > 0)
            text += QLatin1Char('(') + treeText(model, index) + QLatin1Char(')');
        parts << text;
    }
    return parts.join(QLatin1Char(' '));
}

// The node reached by descriptions: "1:Hall > 1 > 5:Smoke"; invalid when one is missing.
QModelIndex find(const QAbstractItemModel &model, const QString &path)
{
    QModelIndex at;
    // The separator includes the blanks around ">", so a description with a blank in it, such as
    // "5:Smoke" renamed to two words, still stays one step of the path.
    for (const QString &name : path.split(QStringLiteral(" > "))) {
        QModelIndex next;
        // The scan stops at the first match, so of two siblings with the same description the
        // upper row is taken.
        for (int row = 0; row < model.rowCount(at) && !next.isValid(); ++row)
            if (model.index(row, 0, at).data(ActiveItemsModel::itemDescription).toString() == name)
                next = model.index(row, 0, at);
        // A missing step gives an invalid index and not the deepest node reached. The "invalid
        // index" row of addresses_data depends on that.
        if (!next.isValid())
            return QModelIndex();
        at = next;
    }
    return at;
}

// Joins the five addresses the model keeps for its current selection. A level that is not part of
// the selected path reads -1, while area=0 stands for the ALL node, so 0 and -1 must stay
// distinct.
QString addressesText(const ActiveItemsModel &model)
{
    return QStringLiteral("cpu=%1 loop=%2 point=%3 sub=%4 area=%5")
        .arg(model.getSelectedCPUAddress())
        .arg(model.getSelectedLoopAddress())
        .arg(model.getSelectedPointAddress())
        .arg(model.getSelectedSubAddress())
        .arg(model.getSelectedAreaAddress());
}

// CPU 1 "Hall" with two boards: loop 1 ADV with a detector, a two-channel output, an input and a
// four-channel module of which only channel 1 is configured; loop 2 ZEFA and loop 3 APOLLO with a
// detector each; loop 4 empty. CPU 2 "Store" with one output module, CPU 3 "Office" empty, CPU 4
// disabled. Zone 1 has a detector, zone 2 a module, zone 3 nothing.
void fillPlant(Plant &plant)
{
    // CPUs, loops and areas are indexed from 0 here and shown from 1 in the tree, while point
    // addresses are the same in both. The call with 0, 0 and address 5 is therefore found under
    // "1:Hall > 1 > 5:Smoke".
    CPUDevice &hall = *plant.cpuSystem.cpu(0);
    hall.setDescription(QStringLiteral("Hall"));
    // Two boards of two loops each give the loops 1 to 4 that the trees show under Hall. Store
    // leaves its board count alone and shows two loops.
    hall.setLibCount(2);
    hall.setLoopType(0, ZD_LOOP_ADV);
    hall.setLoopType(1, ZD_LOOP_ZEFA);
    hall.setLoopType(2, ZD_LOOP_APOLLO);
    hall.setLoopType(3, ZD_LOOP_ADV);
    putPoint(plant, 0, 0, ZD_FAMILY_SENSOR, 5, detectorType(ZD_PROTOCOL_ADV, 20),
             [](ZDGenericPoint &p) { p.description = QStringLiteral("Smoke"); });
    // The module itself gets no description, only its channels do, so it appears as "2:" with
    // nothing after the colon. Paths that lead through it have to spell it that way.
    putPoint(plant, 0, 0, ZD_FAMILY_MODULE, 2, moduleType(ZD_PROTOCOL_ADV, 201, testutil::kCon, 2),
             [](ZDGenericPoint &p) {
                 p.channels[0].description = QStringLiteral("Bell east");
                 p.channels[1].description = QStringLiteral("Bell west");
             });
    putPoint(plant, 0, 0, ZD_FAMILY_MODULE, 9, moduleType(ZD_PROTOCOL_ADV, 128, testutil::kMon),
             [](ZDGenericPoint &p) { p.description = QStringLiteral("Door"); });
    const PointType four = moduleType(ZD_PROTOCOL_ADV, 202, testutil::kCon, 4);
    // The edit applies the type once more to the stored point. The trees then list it as 12:(1:)
    // when empty channels are skipped and with all of 1: 2: 3: 4: when they are not, whereas
    // module 2, stored without this step, lists both its channels.
    putPoint(plant, 0, 0, ZD_FAMILY_MODULE, 12, four, [&](ZDGenericPoint &p) { p.changePointType(four); });
    putPoint(plant, 0, 1, ZD_FAMILY_SENSOR, 1, detectorType(ZD_PROTOCOL_ZEFA, 0x4003),
             [](ZDGenericPoint &p) { p.description = QStringLiteral("Zefa smoke"); });
    putPoint(plant, 0, 2, ZD_FAMILY_SENSOR, 4, detectorType(ZD_PROTOCOL_APOLLO, 0xB400),
             [](ZDGenericPoint &p) { p.description = QStringLiteral("Apollo smoke"); });

    CPUDevice &store = *plant.cpuSystem.cpu(1);
    store.setEnabled(true);
    store.setDescription(QStringLiteral("Store"));
    store.setLoopType(0, ZD_LOOP_ADV);
    putPoint(plant, 1, 0, ZD_FAMILY_MODULE, 3, moduleType(ZD_PROTOCOL_ADV, 128, testutil::kCon),
             [](ZDGenericPoint &p) { p.description = QStringLiteral("Sounder"); });
    // Office is enabled but has no points. It is listed where CPUs are the targets (type 2) and is
    // absent from the detector and module trees.
    plant.cpuSystem.cpu(2)->setEnabled(true);
    plant.cpuSystem.cpu(2)->setDescription(QStringLiteral("Office"));
    // This CPU has a description but is not enabled, so a tree that went by descriptions would
    // show "4:Old" and fail the comparison for type 2.
    plant.cpuSystem.cpu(3)->setDescription(QStringLiteral("Old"));

    plant.areas.area(0)->description = QStringLiteral("Hall");
    // The device counts of the zones are set by hand and are independent of the points stored
    // above. A sensor count or a module count alone is enough to list a zone, and zone 3, with
    // neither, is skipped.
    plant.areas.area(0)->sensorCount = 1;
    plant.areas.area(1)->description = QStringLiteral("Store");
    plant.areas.area(1)->moduleCount = 1;
    plant.areas.area(2)->description = QStringLiteral("Spare");
}

} // namespace

// Each test builds its own model, so neither a selection nor a tree carries over between tests.
// Apart from withoutPlant they read the plant of the base class, which the constructor describes
// by a preset number and a fill function.
class TstActiveItemsModel : public testutil::PlantTestCase
{
    Q_OBJECT

public:
    TstActiveItemsModel() : PlantTestCase(kModel, fillPlant) {}

private slots:
    void shapes_data();
    void shapes();
    void withoutSkippingEmpty();
    void testerThroughRebuilds();
    void addresses_data();
    void addresses();
    void rebuildForgetsSelection();
    void roles();
    void withoutPlant();
};

// The device type is a sum of bits, as the rows show: 1 gives zones, 2 CPUs, 4 detectors and 8
// modules, and 26 is 10 plus the annunciator bit 16. Bits 4 and 8 need bit 2, because their
// devices hang below a CPU, so 4 and 12 give an empty tree.
void TstActiveItemsModel::shapes_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("tree");

    const QString modules = QStringLiteral(
        "1:Hall!(1(2:(1:Bell east 2:Bell west) 9:Door 12:(1:)) 2 3 4) 2:Store!(1(3:Sounder) 2)");
    QTest::newRow("0: empty") << 0 << QString();
    QTest::newRow("1: zones with devices under ALL") << 1 << QStringLiteral("ALL(1:Hall 2:Store)");
    // Type 3 is 1 + 2 and gives the same tree as 1: once the zone bit is set, the CPU bit adds
    // nothing.
    QTest::newRow("3: zones win over CPUs") << 3 << QStringLiteral("ALL(1:Hall 2:Store)");
    QTest::newRow("2: enabled CPUs as leaves") << 2 << QStringLiteral("1:Hall 2:Store 3:Office");
    QTest::newRow("4 without 2: empty") << 4 << QString();
    QTest::newRow("12 without 2: empty") << 12 << QString();
    // APOLLO detectors are targets like the others (loop 3).
    QTest::newRow("6: detectors of every protocol")
        << 6 << QStringLiteral("1:Hall!(1(5:Smoke) 2(1:Zefa smoke) 3(4:Apollo smoke))");
    // Every loop of a CPU with modules, also those without any; only configured channels.
    QTest::newRow("26: modules") << 26 << modules;
    QTest::newRow("10: modules without the annunciator bit") << 10 << modules;
    // Loop 1 has both families and gets the two group nodes. Loops 2 and 3 have detectors alone
    // and list them directly. Loop 4 has neither but stays as a leaf, as in the module trees,
    // while the detector tree of type 6 leaves it out.
    QTest::newRow("14: both, grouped where a loop has both")
        << 14
        << QStringLiteral("1:Hall!(1(Detector!(5:Smoke) Module!(2:(1:Bell east 2:Bell west) 9:Door 12:(1:))) "
                          "2(1:Zefa smoke) 3(4:Apollo smoke) 4) 2:Store!(1(3:Sounder) 2)");
}

void TstActiveItemsModel::shapes()
{
    QFETCH(int, deviceType);
    QFETCH(QString, tree);

    ActiveItemsModel model;
    model.setPlant(m_plant.get());
    const QString log = QStringLiteral("ActiveItemsModel::rebuildModel: %1\ttrue").arg(deviceType);
    // The expected message has to be registered before the call that logs it. Qt Test fails the
    // test when a registered message does not arrive, so this also checks that the rebuild logs
    // its two arguments.
    QTest::ignoreMessage(QtInfoMsg, qPrintable(log));
    model.rebuildModel(deviceType, true);
    QCOMPARE(treeText(model), tree);
    // A first index exists exactly when the tree has a row, and there is one parent index per
    // top-level row. Both must hold for the empty trees of types 0, 4 and 12 as well.
    QCOMPARE(model.getFirstIndex().isValid(), !tree.isEmpty());
    QCOMPARE(model.getParentIndexes().size(), model.rowCount());
}

// Without skipping, every zone of the plant, every address of a loop and every channel.
void TstActiveItemsModel::withoutSkippingEmpty()
{
    ActiveItemsModel model;
    model.setPlant(m_plant.get());
    model.rebuildModel(1, false);
    QCOMPARE(model.rowCount(find(model, QStringLiteral("ALL"))), m_plant->areas.count());
    QCOMPARE(find(model, QStringLiteral("ALL > 3:Spare")).isValid(), true);

    model.rebuildModel(26, false);
    const QModelIndex loop1 = find(model, QStringLiteral("1:Hall > 1"));
    // With nothing skipped the loop lists its whole module address range, not just the addresses
    // 2, 9 and 12 that fillPlant sets.
    QCOMPARE(model.rowCount(loop1), ZDLoop::moduleCapacity(ZD_LOOP_ADV));
    QCOMPARE(treeText(model, find(model, QStringLiteral("1:Hall > 1 > 12:"))), QStringLiteral("1: 2: 3: 4:"));
    // A loop without modules has no entries to list.
    QCOMPARE(model.rowCount(find(model, QStringLiteral("1:Hall > 4"))), 0);
}

void TstActiveItemsModel::testerThroughRebuilds()
{
    ActiveItemsModel model;
    model.setPlant(m_plant.get());
    // The tester is attached before the first rebuild, so it follows the model through all the
    // resets and turns a broken parent, index or row count into a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    for (bool skip : {true, false})
        for (int type : {0, 1, 2, 6, 26, 14, 30, 3})
            model.rebuildModel(type, skip);
    // Two skip settings times eight types make 16 rebuilds. Each gives one reset, also type 0,
    // which leaves the tree empty.
    QCOMPARE(resets.count(), 16);
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(model.headerData(0, Qt::Horizontal), QVariant());
}

void TstActiveItemsModel::addresses_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("selectable");
    QTest::addColumn<QString>("addresses");

    QTest::newRow("channel") << 26 << "1:Hall > 1 > 2: > 2:Bell west" << true
                             << "cpu=1 loop=1 point=2 sub=2 area=-1";
    QTest::newRow("detector") << 6 << "1:Hall > 1 > 5:Smoke" << true << "cpu=1 loop=1 point=5 sub=-1 area=-1";
    QTest::newRow("APOLLO detector") << 6 << "1:Hall > 3 > 4:Apollo smoke" << true
                                     << "cpu=1 loop=3 point=4 sub=-1 area=-1";
    QTest::newRow("module under its group") << 14 << "1:Hall > 1 > Module > 9:Door" << true
                                            << "cpu=1 loop=1 point=9 sub=-1 area=-1";
    // A group cannot be chosen, yet selecting it still yields the CPU and loop above it. The
    // group's own item address, 1 for Detector, must not turn up as a point address.
    QTest::newRow("group") << 14 << "1:Hall > 1 > Detector" << false << "cpu=1 loop=1 point=-1 sub=-1 area=-1";
    QTest::newRow("loop") << 26 << "1:Hall > 3" << true << "cpu=1 loop=3 point=-1 sub=-1 area=-1";
    QTest::newRow("CPU of a detector tree") << 6 << "1:Hall" << false << "cpu=1 loop=-1 point=-1 sub=-1 area=-1";
    QTest::newRow("CPU leaf") << 2 << "2:Store" << true << "cpu=2 loop=-1 point=-1 sub=-1 area=-1";
    QTest::newRow("ALL") << 1 << "ALL" << true << "cpu=-1 loop=-1 point=-1 sub=-1 area=0";
    QTest::newRow("zone") << 1 << "ALL > 2:Store" << true << "cpu=-1 loop=-1 point=-1 sub=-1 area=2";
    QTest::newRow("invalid index") << 26 << "no such row" << false << "cpu=-1 loop=-1 point=-1 sub=-1 area=-1";
}

void TstActiveItemsModel::addresses()
{
    QFETCH(int, deviceType);
    QFETCH(QString, path);
    QFETCH(bool, selectable);
    QFETCH(QString, addresses);

    ActiveItemsModel model;
    model.setPlant(m_plant.get());
    // The first index is selected to leave real addresses behind. If the next selection did not
    // clear them, they would show in the fields that should read -1.
    model.rebuildModel(deviceType, true);
    // A selection made before is replaced, also by an invalid index.
    model.select(model.getFirstIndex());
    const QModelIndex index = find(model, path);
    // canBeSelected answers for the user interface only: select is called here for nodes that fail
    // it too, and still sets the addresses of their path.
    QCOMPARE(model.canBeSelected(index), selectable);
    model.select(index);
    QCOMPARE(addressesText(model), addresses);
}

void TstActiveItemsModel::rebuildForgetsSelection()
{
    ActiveItemsModel model;
    model.setPlant(m_plant.get());
    model.rebuildModel(26, true);
    // A plain QModelIndex is kept on purpose of the check at the end: Qt does not update it on a
    // reset, so after the second rebuild it still refers to the old tree.
    const QModelIndex channel = find(model, QStringLiteral("1:Hall > 1 > 2: > 1:Bell east"));
    model.select(channel);
    QCOMPARE(model.getSelectedSubAddress(), 1);
    model.rebuildModel(26, true);
    QCOMPARE(addressesText(model), QStringLiteral("cpu=-1 loop=-1 point=-1 sub=-1 area=-1"));
    // The index of the old tree names nothing now.
    QCOMPARE(model.canBeSelected(channel), false);
}

void TstActiveItemsModel::roles()
{
    ActiveItemsModel model;
    model.setPlant(m_plant.get());
    auto rowText = [&](const QString &path) {
        const QModelIndex index = find(model, path);
        QStringList parts;
        // The loop counts through the role numbers from itemIconName to selectable, so these roles
        // have to stay consecutive. A role inserted between them would appear in all the texts
        // below.
        for (int role = ActiveItemsModel::itemIconName; role <= ActiveItemsModel::selectable; ++role)
            parts << QString::fromLatin1(model.roleNames().value(role)) + QLatin1Char('=') +
                    index.data(role).toString();
        return parts.join(QLatin1Char(' '));
    };
    model.rebuildModel(1, true);
    QCOMPARE(rowText(QStringLiteral("ALL")),
             QStringLiteral("itemIconName=PlantAreas_v.png itemAddress=0 itemDescription=ALL selectable=true"));
    QCOMPARE(rowText(QStringLiteral("ALL > 1:Hall")),
             QStringLiteral("itemIconName= itemAddress=1 itemDescription=1:Hall selectable=true"));
    // The rebuild replaces the tree, which is why rowText looks its index up by path on each call.
    model.rebuildModel(14, true);
    QCOMPARE(rowText(QStringLiteral("1:Hall")),
             QStringLiteral("itemIconName=centrale_v_VT-J2.png itemAddress=1 itemDescription=1:Hall selectable=false"));
    QCOMPARE(rowText(QStringLiteral("1:Hall > 2")),
             QStringLiteral("itemIconName=loop_o.png itemAddress=2 itemDescription=2 selectable=true"));
    QCOMPARE(rowText(QStringLiteral("1:Hall > 1 > Detector")),
             QStringLiteral("itemIconName=sensore.png itemAddress=1 itemDescription=Detector selectable=false"));
    QCOMPARE(rowText(QStringLiteral("1:Hall > 1 > Module")),
             QStringLiteral("itemIconName=Moduli.png itemAddress=2 itemDescription=Module selectable=false"));

    const QModelIndex first = model.getFirstIndex();
    QCOMPARE(model.flags(first), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(model.data(QModelIndex(), ActiveItemsModel::itemDescription), QVariant());
    // An unhandled role logs a message and gives an invalid value. The check before it, with a
    // known role on an invalid index, expects the invalid value without a message.
    QTest::ignoreMessage(QtDebugMsg, "ActiveItemsModel::data:Role: 261\tNot Handled");
    QCOMPARE(model.data(first, 261), QVariant());
}

void TstActiveItemsModel::withoutPlant()
{
    ActiveItemsModel model;
    for (int type : {1, 2, 26}) {
        model.rebuildModel(type, true);
        QCOMPARE(model.rowCount(), 0);
    }
    QCOMPARE(model.getFirstIndex().isValid(), false);
    // getParentIndexes logs the number of indexes it found, here 0 because no plant was set. The
    // message is registered just before the call that produces it.
    QTest::ignoreMessage(QtInfoMsg, "getParentIndexes: 0");
    QCOMPARE(model.getParentIndexes().size(), 0);
    model.select(QModelIndex());
    QCOMPARE(addressesText(model), QStringLiteral("cpu=-1 loop=-1 point=-1 sub=-1 area=-1"));
}

// The test class with Q_OBJECT is defined in a source file, so the generated moc code is included
// at its end; without it the class would have no meta-object to link against.
QTEST_MAIN(TstActiveItemsModel)
#include "tst_activeitemsmodel.moc"
