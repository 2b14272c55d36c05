// The walk-test tree: the outputs offered (ADV and ZEFA channel addressing, disabled boards and
// CPUs, APOLLO outputs), the selection and its text, the plant's walk-test point, the check of a
// chosen output, the selection following the plant's changes, and rebuilds under the tester.
#include <QtTest>

#include <QAbstractItemModelTester>

#include <functional>
#include <memory>

#include "configuration.h"
#include "plant.h"
#include "plantcontent.h"
#include "planttestcase.h"
#include "walktestmodel.h"
#include "zdloop.h"

Q_DECLARE_METATYPE(std::function<void(Plant &)>)

namespace {

// Preset and model 10: networked, 64 CPUs, two loops per board.
constexpr int kModel = 10;

using testutil::moduleType;
using testutil::putPoint;

const QString kNothingChosen = QStringLiteral("Choose the walk-test output");

// What happens to the plant between a choice and its check.
enum Change { NONE, CLEAR_MODULE, CLEAR_CHANNEL, OTHER_CHANNEL, DISABLE_BOARD, DISABLE_CPU, CLOSE_PLANT };

// Column 2 of every node, children in brackets, "*" after an output that can be chosen.
QString treeText(const WalkTestModel &model, const QModelIndex &parent = QModelIndex())
{
    QStringList parts;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        QString text = index.data(WalkTestModel::itemDescription).toString();
        if (model.canBeSelected(index))
            text += QLatin1Char('*');
        if (model.rowCount(index) > 0)
            text += QLatin1Char('(') + treeText(model, index) + QLatin1Char(')');
        parts << text;
    }
    return parts.join(QLatin1Char(' '));
}

// The node reached by text beginnings: "Hall > #1 > 12 - > 12.4 "; invalid when one is missing.
QModelIndex find(const WalkTestModel &model, const QString &path)
{
    QModelIndex at;
    for (const QString &head : path.split(QStringLiteral(" > "))) {
        QModelIndex next;
        for (int row = 0; row < model.rowCount(at) && !next.isValid(); ++row)
            if (model.index(row, 0, at).data(WalkTestModel::itemDescription).toString().startsWith(head))
                next = model.index(row, 0, at);
        if (!next.isValid())
            return QModelIndex();
        at = next;
    }
    return at;
}

QString selectionText(const WalkTestModel &model)
{
    return QStringLiteral("%1 %2 %3 %4 '%5'")
        .arg(model.getCPUIndex())
        .arg(model.getLoopIndex())
        .arg(model.getModuleIndex())
        .arg(model.getSubIndex())
        .arg(model.getCurrentSelectedItemName());
}

// A four-channel output module whose channels 1 and 3 are inputs; channels 2 and 4 are named.
std::function<void(ZDGenericPoint &)> outputsTwoAndFour(const QString &name)
{
    return [name](ZDGenericPoint &m) {
        m.description = QStringLiteral("Relays");
        for (int i : {0, 2})
            m.channels[size_t(i)].setSubType(testutil::kMon, true);
        m.channels[1].description = name + QStringLiteral(" 2");
        m.channels[3].description = name + QStringLiteral(" 4");
    };
}

// CPU 1 "Hall", two boards: loop 1 ADV with a single output (3), an input (5) and a four-channel
// ADV module (12) with outputs on channels 2 and 4; loop 2 ZEFA with a single ZEFA output (7) and
// the four-channel module on ZEFA protocol (12); loop 3 APOLLO with a two-channel APOLLO output.
// CPU 2 without description: an output on loop 1 and one on its disabled second board. CPU 3: an
// output on its disabled second board only. CPU 4 disabled with an output.
void fillPlant(Plant &plant)
{
    const PointType single = moduleType(ZD_PROTOCOL_ADV, 128, testutil::kCon);
    CPUDevice &hall = *plant.cpuSystem.cpu(0);
    hall.setDescription(QStringLiteral("Hall"));
    hall.setLibCount(2);
    hall.setLoopType(0, ZD_LOOP_ADV);
    hall.setLoopType(1, ZD_LOOP_ZEFA);
    hall.setLoopType(2, ZD_LOOP_APOLLO);
    putPoint(plant, 0, 0, ZD_FAMILY_MODULE, 3, single,
             [](ZDGenericPoint &m) { m.description = QStringLiteral("Sounder"); });
    putPoint(plant, 0, 0, ZD_FAMILY_MODULE, 5, moduleType(ZD_PROTOCOL_ADV, 128, testutil::kMon));
    putPoint(plant, 0, 0, ZD_FAMILY_MODULE, 12, moduleType(ZD_PROTOCOL_ADV, 202, testutil::kCon, 4),
             outputsTwoAndFour(QStringLiteral("Bell")));
    putPoint(plant, 0, 1, ZD_FAMILY_MODULE, 7, moduleType(ZD_PROTOCOL_ZEFA, 0x400B, testutil::kZefaOut),
             [](ZDGenericPoint &m) { m.description = QStringLiteral("Siren"); });
    putPoint(plant, 0, 1, ZD_FAMILY_MODULE, 12, moduleType(ZD_PROTOCOL_ZEFA, 202, testutil::kCon, 4),
             outputsTwoAndFour(QStringLiteral("Horn")));
    putPoint(plant, 0, 2, ZD_FAMILY_MODULE, 30, moduleType(ZD_PROTOCOL_APOLLO, 0xC600, testutil::kCon, 2));

    for (int c : {1, 2}) {
        CPUDevice &cpu = *plant.cpuSystem.cpu(c);
        cpu.setEnabled(true);
        cpu.setLibCount(2);
        cpu.setLoopType(0, ZD_LOOP_ADV);
        cpu.setLoopType(2, ZD_LOOP_ADV);
        if (c == 1)
            putPoint(plant, c, 0, ZD_FAMILY_MODULE, 1, single);
        putPoint(plant, c, 2, ZD_FAMILY_MODULE, 4, single);
        // Disabled with its devices kept: the image leaves such a board out.
        cpu.lib(1)->setEnabled(false, false);
    }
    CPUDevice &off = *plant.cpuSystem.cpu(3);
    off.setEnabled(true);
    off.setLoopType(0, ZD_LOOP_ADV);
    putPoint(plant, 3, 0, ZD_FAMILY_MODULE, 1, single);
    off.setEnabled(false);
    // Walk test on one output module, none chosen yet.
    plant.walkTest = 2;
}

// The selection, its check ("valid" or "invalid") and how often the model announced a change.
QString followText(const WalkTestModel &model, const QSignalSpy &changed)
{
    return selectionText(model) + (model.checkSelectedPoint() ? QStringLiteral(" valid") : QStringLiteral(" invalid"))
        + QStringLiteral(" %1x").arg(changed.count());
}

} // namespace

class TstWalkTestModel : public testutil::PlantTestCase
{
    Q_OBJECT

public:
    TstWalkTestModel() : PlantTestCase(kModel, fillPlant) {}

private slots:
    void tree();
    void select_data();
    void select();
    void selectionFromPlant_data();
    void selectionFromPlant();
    void checkSelectedPoint_data();
    void checkSelectedPoint();
    void followsPlant_data();
    void followsPlant();
    void noOutputs();
    void testerThroughRebuilds();
    void itemModel();
};

// ADV channels as address.channel, ZEFA-protocol channels on their own addresses; inputs, APOLLO
// outputs, disabled boards and disabled CPUs offer nothing.
void TstWalkTestModel::tree()
{
    const WalkTestModel model(m_plant.get());
    QCOMPARE(treeText(model),
             QStringLiteral("Hall(#1(3 - CON: Sounder* "
                            "12 - M202 (4 IN/OUT): Relays(12.2 - CON: Bell 2* 12.4 - CON: Bell 4*)) "
                            "#2(7 - FORC: Siren* 12 - M202 (4 IN/OUT): Relays(13 - CON: Horn 2* 15 - CON: Horn 4*))) "
                            "#2(#1(1 - CON*))"));
    const QModelIndex cpu = model.index(0, 0);
    QCOMPARE(cpu.data(WalkTestModel::itemIconName).toString(), QStringLiteral("centrale_v_VT-J2.png"));
    QCOMPARE(cpu.data(WalkTestModel::itemIndex), QVariant(1));
    const QModelIndex loop = model.index(0, 0, cpu);
    QCOMPARE(loop.data(WalkTestModel::itemIconName).toString(), QStringLiteral("loop_o.png"));
    QCOMPARE(loop.data(WalkTestModel::itemIndex).toString(), QString());
    QCOMPARE(model.index(0, 0, loop).data(WalkTestModel::itemIconName).toString(), QStringLiteral("null.png"));
}

void TstWalkTestModel::select_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("selection");

    const QString none = QStringLiteral("-1 -1 -1 -1 '%1'").arg(kNothingChosen);
    // A module's own output goes to the plant as sub-address 1, the number the configuration
    // gives back for it.
    QTest::newRow("ADV single output") << "Hall > #1 > 3 - " << "1 1 3 1 '1.1.3 Sounder'";
    QTest::newRow("ADV channel 4") << "Hall > #1 > 12 - > 12.4 " << "1 1 12 4 '1.1.12.4 Bell 4'";
    QTest::newRow("ZEFA single output") << "Hall > #2 > 7 - " << "1 2 7 1 '1.2.7 Siren'";
    QTest::newRow("ZEFA-protocol channel 4") << "Hall > #2 > 12 - > 15 " << "1 2 12 4 '1.2.15 Horn 4'";
    QTest::newRow("output without description") << "#2 > #1 > 1 - " << "2 1 1 1 '2.1.1'";
    QTest::newRow("CPU") << "Hall" << none;
    QTest::newRow("loop") << "Hall > #1" << none;
    QTest::newRow("multi-channel module") << "Hall > #1 > 12 - " << none;
    QTest::newRow("invalid index") << "nothing" << none;
}

// A chosen output is also the plant's walk-test point.
void TstWalkTestModel::select()
{
    QFETCH(QString, path);
    QFETCH(QString, selection);

    WalkTestModel model(m_plant.get());
    QSignalSpy changed(m_plant.get(), &Plant::walkTestChanged);
    model.select(find(model, path));
    QCOMPARE(selectionText(model), selection);
    const bool chosen = model.getCPUIndex() > 0;
    QCOMPARE(changed.count(), chosen ? 1 : 0);
    QCOMPARE(QStringLiteral("%1 %2 %3 %4")
                 .arg(m_plant->walkTestCPUID)
                 .arg(m_plant->walkTestLoopID)
                 .arg(m_plant->walkTestModuleID)
                 .arg(m_plant->walkTestSubID),
             selection.section(QLatin1Char(' '), 0, 3));
    QCOMPARE(bool(m_plant->getModificationStat() & Plant::MOD_PARAMETERS), chosen);
}

void TstWalkTestModel::selectionFromPlant_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QVector<int>>("point");
    QTest::addColumn<QString>("selection");

    const QString none = QStringLiteral("-1 -1 -1 -1 '%1'").arg(kNothingChosen);
    QTest::newRow("mode 2, a channel") << 2 << QVector<int>{1, 1, 12, 4} << "1 1 12 4 '1.1.12.4 Bell 4'";
    QTest::newRow("mode 2, sub -1 is the module") << 2 << QVector<int>{1, 2, 7, -1} << "1 2 7 -1 '1.2.7 Siren'";
    QTest::newRow("mode 2, an empty address") << 2 << QVector<int>{1, 1, 99, 0} << "1 1 99 0 '1.1.99'";
    QTest::newRow("mode 2, no such loop") << 2 << QVector<int>{1, 9, 5, 2} << "1 9 5 2 '1.9.5.2'";
    QTest::newRow("mode 2, no module") << 2 << QVector<int>{1, 1, -1, -1}
                                       << QStringLiteral("1 1 -1 -1 '%1'").arg(kNothingChosen);
    QTest::newRow("mode 2, unset") << 2 << QVector<int>{-1, -1, -1, -1} << none;
    QTest::newRow("mode 1") << 1 << QVector<int>{1, 1, 3, 0} << none;
}

void TstWalkTestModel::selectionFromPlant()
{
    QFETCH(int, mode);
    QFETCH(QVector<int>, point);
    QFETCH(QString, selection);

    WalkTestModel model(m_plant.get());
    model.select(find(model, QStringLiteral("Hall > #1 > 3 - ")));
    m_plant->walkTest = mode;
    m_plant->walkTestCPUID = point[0];
    m_plant->walkTestLoopID = point[1];
    m_plant->walkTestModuleID = point[2];
    m_plant->walkTestSubID = point[3];
    model.rebuildModel();
    QCOMPARE(selectionText(model), selection);
    // The tree's nodes are not marked: the view starts at the first row.
    QCOMPARE(model.getFirstIndex(), model.index(0, 0));
}

void TstWalkTestModel::checkSelectedPoint_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("exists");

    QTest::newRow("unchanged channel") << "Hall > #1 > 12 - > 12.4 " << int(NONE) << true;
    QTest::newRow("module cleared") << "Hall > #1 > 12 - > 12.4 " << int(CLEAR_MODULE) << false;
    QTest::newRow("channel cleared") << "Hall > #1 > 12 - > 12.4 " << int(CLEAR_CHANNEL) << false;
    QTest::newRow("another channel cleared") << "Hall > #1 > 12 - > 12.4 " << int(OTHER_CHANNEL) << true;
    QTest::newRow("single output cleared") << "Hall > #2 > 7 - " << int(CLEAR_MODULE) << false;
    QTest::newRow("board disabled") << "Hall > #2 > 7 - " << int(DISABLE_BOARD) << false;
    QTest::newRow("CPU disabled") << "Hall > #1 > 3 - " << int(DISABLE_CPU) << false;
    QTest::newRow("no plant") << "Hall > #1 > 3 - " << int(CLOSE_PLANT) << true;
    // The configuration would get the network's first address.
    QTest::newRow("nothing chosen") << "Hall" << int(CLEAR_MODULE) << false;
}

void TstWalkTestModel::checkSelectedPoint()
{
    QFETCH(QString, path);
    QFETCH(int, change);
    QFETCH(bool, exists);

    WalkTestModel model(m_plant.get());
    model.select(find(model, path));
    const QString before = selectionText(model);
    CPUDevice &cpu = *m_plant->cpuSystem.cpu(model.getCPUIndex() > 0 ? model.getCPUIndex() - 1 : 0);
    ZDGenericPoint *module =
        m_plant->getPoint(model.getCPUIndex() - 1, model.getLoopIndex() - 1, model.getModuleIndex() - 1,
                          ZD_FAMILY_MODULE);
    switch (change) {
    case CLEAR_MODULE:
        if (module)
            module->clear();
        break;
    case CLEAR_CHANNEL:
        module->channels[3].reset();
        break;
    case OTHER_CHANNEL:
        module->channels[0].reset();
        break;
    case DISABLE_BOARD:
        cpu.lib(0)->setEnabled(false, false);
        break;
    case DISABLE_CPU:
        cpu.setEnabled(false);
        break;
    case CLOSE_PLANT:
        model.setPlant(nullptr);
        model.rebuildModel();
        break;
    default:
        break;
    }
    QCOMPARE(model.checkSelectedPoint(), exists);
    // The chosen output stays the plant's point, whatever lies there now.
    QCOMPARE(selectionText(model), change == CLOSE_PLANT ? QStringLiteral("-1 -1 -1 -1 '%1'").arg(kNothingChosen) : before);
}

void TstWalkTestModel::followsPlant_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<std::function<void(Plant &)>>("change");
    QTest::addColumn<QString>("follow");

    using Change = std::function<void(Plant &)>;
    const QString channel4 = QStringLiteral("Hall > #1 > 12 - > 12.4 ");
    const auto editModule = [](int loop, int address, const std::function<void(ZDLoop &, ZDGenericPoint &)> &edit) {
        return Change([=](Plant &plant) {
            ZDLoop line = plant.cpuSystem.cpu(0)->getLoop(loop - 1);
            ZDGenericPoint *module = line.point(address - 1, ZD_FAMILY_MODULE);
            QVERIFY(module);
            edit(line, *module);
            plant.setLoop(line);
        });
    };
    QTest::newRow("nothing") << channel4 << Change([](Plant &) {}) << "1 1 12 4 '1.1.12.4 Bell 4' valid 0x";
    QTest::newRow("sounders") << channel4 << Change([](Plant &p) { p.setWalkTest(1); })
                              << QStringLiteral("-1 -1 -1 -1 '%1' valid 1x").arg(kNothingChosen);
    // The mode change clears the point: nothing is chosen, which the check refuses.
    QTest::newRow("sounders, then one module again")
        << channel4 << Change([](Plant &p) {
               p.setWalkTest(1);
               p.setWalkTest(2);
           })
        << QStringLiteral("-1 -1 -1 -1 '%1' invalid 2x").arg(kNothingChosen);
    // As a plant file gives it back: sub-address 1 for a module of one output.
    QTest::newRow("single output as read back") << channel4 << Change([](Plant &p) { p.setWalkTestPoint(1, 1, 3, 1); })
                                                << "1 1 3 1 '1.1.3 Sounder' valid 1x";
    // Sub-address 0 of a module of several reaches the panel as channel 1, an input here.
    QTest::newRow("channel 0 of a module of several") << channel4 << Change([](Plant &p) { p.setWalkTestPoint(1, 1, 12, 0); })
                                                      << "1 1 12 0 '1.1.12.1' invalid 1x";
    QTest::newRow("an input module") << channel4 << Change([](Plant &p) { p.setWalkTestPoint(1, 1, 5, 0); })
                                     << "1 1 5 0 '1.1.5' invalid 1x";
    QTest::newRow("module removed") << channel4
                                    << editModule(1, 12, [](ZDLoop &, ZDGenericPoint &m) { m.clear(); })
                                    << "1 1 12 4 '1.1.12.4' invalid 1x";
    QTest::newRow("channel made an input") << channel4
                                           << editModule(1, 12, [](ZDLoop &, ZDGenericPoint &m) {
                                                  m.channels[3].setSubType(testutil::kMon, true);
                                              })
                                           << "1 1 12 4 '1.1.12.4 Bell 4' invalid 1x";
    QTest::newRow("description edited") << "Hall > #1 > 3 - "
                                        << editModule(1, 3, [](ZDLoop &, ZDGenericPoint &m) {
                                               m.description = QStringLiteral("Gong");
                                           })
                                        << "1 1 3 1 '1.1.3 Gong' valid 1x";
    QTest::newRow("another module edited") << "Hall > #1 > 3 - "
                                           << editModule(1, 12, [](ZDLoop &, ZDGenericPoint &m) { m.clear(); })
                                           << "1 1 3 1 '1.1.3 Sounder' valid 0x";
}

// The chosen output follows the plant without a rebuild: its mode and its point at once, what lies
// there when taken anew (as the page does when it is shown).
void TstWalkTestModel::followsPlant()
{
    QFETCH(QString, path);
    QFETCH(std::function<void(Plant &)>, change);
    QFETCH(QString, follow);

    WalkTestModel model(m_plant.get());
    model.select(find(model, path));
    QSignalSpy changed(&model, &WalkTestModel::selectionChanged);
    change(*m_plant);
    model.takePlantPoint();
    QCOMPARE(followText(model, changed), follow);
}

void TstWalkTestModel::noOutputs()
{
    Plant empty;
    const WalkTestModel model(&empty);
    QCOMPARE(model.rowCount(), 0);
    QTest::ignoreMessage(QtDebugMsg, "getFirstIndex()");
    QCOMPARE(model.getFirstIndex().isValid(), false);
    QCOMPARE(model.getCurrentSelectedItemName(), kNothingChosen);
}

void TstWalkTestModel::testerThroughRebuilds()
{
    WalkTestModel model(m_plant.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const int cpus = model.rowCount();
    m_plant->cpuSystem.cpu(0)->setEnabled(false);
    model.rebuildModel();
    QCOMPARE(model.rowCount(), cpus - 1);
    m_plant->cpuSystem.cpu(0)->setEnabled(true);
    model.rebuildModel();
    QCOMPARE(model.rowCount(), cpus);
    model.setPlant(nullptr);
    model.rebuildModel();
    QCOMPARE(model.rowCount(), 0);
    model.setPlant(m_plant.get());
    model.rebuildModel();
    // Rows removed through the item model interface are announced.
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    const QModelIndex hall = model.index(0, 0);
    QCOMPARE(model.removeRows(0, 1, hall), true);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(model.rowCount(hall), 1);
    QCOMPARE(model.removeRows(1, 1, hall), false);
}

void TstWalkTestModel::itemModel()
{
    WalkTestModel model(m_plant.get());
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(QStringList({model.headerData(0, Qt::Horizontal).toString(),
                          model.headerData(1, Qt::Horizontal).toString(),
                          model.headerData(2, Qt::Horizontal).toString()}),
             QStringList({"pointItemIconName", "itemIndex", "itemDescription"}));
    const QModelIndex first = model.index(0, 0);
    QCOMPARE(int(model.flags(first)), 35);
    QCOMPARE(model.setData(first, QStringLiteral("x")), false);
    QCOMPARE(model.insertRows(0, 1), false);
    QCOMPARE(model.data(QModelIndex(), WalkTestModel::itemDescription), QVariant());
    QTest::ignoreMessage(QtDebugMsg, "WalkTestModel::data:Role 260\tNot Handled");
    QCOMPARE(model.data(first, 260), QVariant());
}

QTEST_MAIN(TstWalkTestModel)
#include "tst_walktestmodel.moc"
