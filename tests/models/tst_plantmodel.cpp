// The plant navigation tree: node layout per plant type and family, labels, images, row heights
// and error flags read from the plant, the update operations with their announced rows, page
// signals per click sequence, selection requests, and stale indexes after a node was deleted.
#include <QtTest>

#include <QAbstractItemModelTester>

#include <functional>
#include <memory>

#include "configuration.h"
#include "englishtranslation.h"
#include "plant.h"
#include "plantbuilder.h"
#include "zdgenericpoint.h"
#include "zdplantmodel.h"

using PlantSetup = std::function<void(Plant &)>;
using TreeOp = std::function<void(ZDPlantModel &, Plant &)>;
// QTest::addColumn() and QFETCH carry column values as QVariant, so each function type used as a
// column must be a declared metatype. The macro specialises a Qt template and has to stand at
// global scope, before the first column of that type.
Q_DECLARE_METATYPE(PlantSetup)
Q_DECLARE_METATYPE(TreeOp)

namespace {

// Preset and model 10: two loops per LIB, networked up to 64 CPUs; preset and model 9: one loop
// per LIB, stand-alone.
constexpr int kTwoLoopsPerLib = 10;
constexpr int kOneLoopPerLib = 9;
constexpr quint16 kDetector = 65;
constexpr int kDetectorSub = 60;
constexpr int kOutputSub = 22;

// Indexed directly by ZDModelItem::type() in nodeName(), so the entries must stay in the order of
// that enum's values. A new node type needs its name at the same position here before a test
// prints such a node.
const char *const kTypeNames[] = {"root", "plant", "params", "pwd", "areas", "groups", "repeaters",
                                  "cpus", "cpu", "loop", "point", "annunciators"};

// Gives CPU `number` `libs` active LIBs (disabled for 0).
void setLibs(Plant &plant, int number, int libs)
{
    // CPU numbers start at 1 but cpuSystem.cpu() takes an index from 0, so number 3 edits cpu(2).
    // The device is edited directly and not through a setter of Plant, which is why the update
    // tests then have to tell the model themselves. With libs 0 the LIB count is not touched.
    CPUDevice *cpu = plant.cpuSystem.cpu(number - 1);
    cpu->setEnabled(libs > 0);
    if (libs > 0)
        cpu->setLibCount(unsigned(libs));
}

// Returns a copy, in the form the model's update operations take it. It shows the CPU as it was at
// the moment of the call, so the tests edit the plant first and call this afterwards.
CPUDevice cpuOf(const Plant &plant, int number)
{
    return *plant.cpuSystem.cpu(number - 1);
}

// A configured ADV point at an address of loop `loop` (1-based) of CPU `cpu`, stored in the plant.
void addPoint(Plant &plant, int family, int cpu, int loop, int address, int cbeStatus = 0)
{
    // Loop and address count from 1 here. The point type belongs to the ADV protocol, so the
    // callers first set the loop to ZD_LOOP_ADV. Only the sensor family gets the detector type and
    // subtype; another family gets 180 with the output subtype.
    ZDGenericPoint p(family, cpu, loop, address);
    p.setPointType(PointType(ZD_PROTOCOL_ADV, family, ZD_SERIES_ADV, family == ZD_FAMILY_SENSOR ? kDetector : 180,
                             family == ZD_FAMILY_SENSOR ? kDetectorSub : kOutputSub, 1));
    // The default 0 stands for no formula error. The error flag tests pass 530, which lifts the
    // flags of the nodes above the point to 2.
    p.cbeStatusCode = cbeStatus;
    plant.cpuSystem.setPoint(&p);
}

ZDModelItem *node(const ZDPlantModel &model, const QModelIndex &index)
{
    // An unchecked downcast: it holds as long as the items in the tree are ZDModelItem objects.
    // Callers read type() from the result before casting further.
    return static_cast<ZDModelItem *>(model.getItem(index));
}

// A node by its path of rows from the top level ("1/0/2": CPUs node, first CPU, loop 2).
QModelIndex at(const ZDPlantModel &model, const QString &path)
{
    // Starts from the invalid index, which stands for the top level, and goes down one row per
    // path element. Under a CPU row 0 is the annunciators, so row n is loop n. The path has to
    // exist in full: after a missing row the next element would be looked up from the top level
    // again.
    QModelIndex index;
    for (const QString &row : path.split(QLatin1Char('/')))
        index = model.index(row.toInt(), 0, index);
    return index;
}

// A node as "type" with its CPU and loop number: "cpu3", "loop3.2", "annunciators4".
QString nodeName(const ZDPlantModel &model, const QModelIndex &index)
{
    // Signals about top-level rows carry an invalid parent, which has no item to read, so it is
    // named before the lookup.
    if (!index.isValid())
        return QStringLiteral("top");
    const ZDModelItem *item = node(model, index);
    QString name = QLatin1String(kTypeNames[item->type()]);
    // The type tag decides which subclass to cast to, so each cast is made only under its own type
    // check. The second node below CPU 3's annunciators becomes "loop3.2"; both numbers count from
    // 1.
    if (item->type() == ZDModelItem::CPU)
        name += QString::number(static_cast<const ZDCPUItem *>(item)->cpu.number());
    if (item->type() == ZDModelItem::LOOP)
        name += QStringLiteral("%1.%2").arg(static_cast<const ZDLoopItem *>(item)->cpu.number())
                    .arg(static_cast<const ZDLoopItem *>(item)->loopNumber);
    if (item->type() == ZDModelItem::ANNUNCIATORS)
        name += QString::number(static_cast<const ZDAnnunciatorItem *>(item)->cpuNumber);
    return name;
}

// Every node in display order, one line each: indentation, name, image, text when not empty and
// the row height when not 64.
QString treeText(const ZDPlantModel &model, const QModelIndex &parent = QModelIndex(), int depth = 0)
{
    // Walks the tree depth first through the public model interface only, so the text shows what a
    // view would get. Names, images, texts and heights are read from column 0; the other columns
    // are not visited.
    QStringList lines;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        QString line = QString(depth * 2, QLatin1Char(' ')) + nodeName(model, index) + QLatin1Char(' ')
            + model.data(index, ZDPlantModel::itemIconImagePath).toString();
        const QString text = model.data(index, ZDPlantModel::itemDescription).toString();
        // A line break in a label would split the node's line, so it is printed as a bar.
        // "Detectors: 3\nModules: 0" becomes 'Detectors: 3|Modules: 0'.
        if (!text.isEmpty())
            line += QStringLiteral(" '") + QString(text).replace(QLatin1Char('\n'), QLatin1Char('|')) + QLatin1Char('\'');
        const int height = model.data(index, ZDPlantModel::itemHeight).toInt();
        if (height != 64)
            line += QStringLiteral(" h") + QString::number(height);
        lines << line;
        const QString children = treeText(model, index, depth + 1);
        // A node without children yields an empty string, which would show up as a blank line
        // after the join if it were added.
        if (!children.isEmpty())
            lines << children;
    }
    return lines.join(QLatin1Char('\n'));
}

// The model's structure and page signals in emission order, nodes by name.
class History
{
public:
    // Connects a lambda to each signal of interest; each appends one word or call to m_calls. The
    // lambdas capture this and are connected without a context object, so the connections end with
    // the model and not with the History. Tests create it after the set-up steps, whose signals
    // would otherwise be part of the recorded text.
    explicit History(ZDPlantModel &model) : m_model(model)
    {
        // Builds one slot per signal, so insertion and removal share a format. For "inserted(cpu1
        // 3-3)" the parent is CPU 1 and row 3 is its loop 3, as row 0 holds the annunciators.
        auto rows = [this](const char *what) {
            return [this, what](const QModelIndex &parent, int first, int last) {
                m_calls << QStringLiteral("%1(%2 %3-%4)").arg(QLatin1String(what), name(parent)).arg(first).arg(last);
            };
        };
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, rows("inserted"));
        // Recorded before the rows go, so the entry marks the start of a removal, while an
        // insertion is recorded once it is done.
        QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, rows("removed"));
        // Equal indexes give one name, others "first..last". Names carry no column, so a change
        // across the columns of one row reads "plant..plant". An empty role list prints as "[]",
        // which in Qt means that all roles may have changed. Qt::UserRole is 256, so numbers from
        // 257 on are the model's own roles.
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex &a, const QModelIndex &b, const QVector<int> &roles) {
                             QStringList r;
                             for (int role : roles)
                                 r << QString::number(role);
                             m_calls << QStringLiteral("changed(%1%2 [%3])")
                                            .arg(name(a), a == b ? QString() : QStringLiteral("..") + name(b), r.join(','));
                         });
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] { m_calls << QStringLiteral("reset"); });
        // For signals recorded by name alone; a functor may take fewer arguments than the signal
        // has, so values they carry would be dropped.
        auto page = [this](const char *what) { return [this, what] { m_calls << QLatin1String(what); }; };
        QObject::connect(&model, &ZDPlantModel::plantInfoPageSelected, page("plantInfo"));
        QObject::connect(&model, &ZDPlantModel::generalParametersPageSelected, page("parameters"));
        QObject::connect(&model, &ZDPlantModel::pwdMngPageSelected, page("pwd"));
        QObject::connect(&model, &ZDPlantModel::generalAreasPageSelected, page("areas"));
        QObject::connect(&model, &ZDPlantModel::generalGroupsPageSelected, page("groups"));
        QObject::connect(&model, &ZDPlantModel::repeatersPageSelected, page("repeaters"));
        QObject::connect(&model, &ZDPlantModel::generalCPUsPageSelected, page("cpus"));
        QObject::connect(&model, &ZDPlantModel::updateErrorsFlag, page("errors"));
        // The page signals count differently. This one carries the CPU number from 1, or -1 when a
        // CPU page is left for a page of another kind. The loop and annunciator signals carry
        // indexes from 0, so a click on loop 2 of CPU 3 records "cpu(-1) loop(2 1)" if the CPU
        // page was open.
        QObject::connect(&model, &ZDPlantModel::cpuPageSelected,
                         [this](int cpu) { m_calls << QStringLiteral("cpu(%1)").arg(cpu); });
        QObject::connect(&model, &ZDPlantModel::loopPageSelected, [this](int cpu, int loop) {
            m_calls << QStringLiteral("loop(%1 %2)").arg(cpu).arg(loop);
        });
        QObject::connect(&model, &ZDPlantModel::annunciatorPageSelected,
                         [this](int cpu) { m_calls << QStringLiteral("annunciators(%1)").arg(cpu); });
        // The pointer can be null, as after a request for a CPU that has no node, so it is tested
        // before its fields are read. The text is made at once and the pointer is not kept.
        QObject::connect(&model, &ZDPlantModel::pointPageSelected, [this](const ZDGenericPoint *p) {
            m_calls << (p ? QStringLiteral("point(%1.%2.%3 f%4)").arg(p->cpu).arg(p->loop).arg(p->address).arg(p->family)
                          : QStringLiteral("point(null)"));
        });
        QObject::connect(&model, &ZDPlantModel::itemSelected,
                         [this](const QModelIndex &i) { m_calls << QStringLiteral("selected(%1)").arg(name(i)); });
        QObject::connect(&model, &ZDPlantModel::expandModelIndex,
                         [this](const QModelIndex &i) { m_calls << QStringLiteral("expand(%1)").arg(name(i)); });
    }

    QString text() const { return m_calls.join(QLatin1Char(' ')); }
    // Lets a test check a second step without the signals of the first.
    void clear() { m_calls.clear(); }

private:
    QString name(const QModelIndex &index) const { return nodeName(m_model, index); }

    ZDPlantModel &m_model;
    QStringList m_calls;
};

} // namespace

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name with
// _data. init() and cleanup() run around each row, so a row starts with a new plant and cannot see
// the edits of the row before it.
class TstPlantModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void layout_data();
    void layout();
    void withoutPlant();
    void lookupsByNumber_data();
    void lookupsByNumber();
    void loopImages_data();
    void loopImages();
    void loopLabels_data();
    void loopLabels();
    void loopNodesReadThePlant();
    void updates_data();
    void updates();
    void followsThePlant_data();
    void followsThePlant();
    void updatePlantType_data();
    void updatePlantType();
    void clicks_data();
    void clicks();
    void selectionRequests_data();
    void selectionRequests();
    void selectedLoopAndCount();
    void errorFlags_data();
    void errorFlags();
    void toolTips();
    void nodeTitles();
    void staleIndexResolvesToRoot_data();
    void staleIndexResolvesToRoot();
    void rebuildForgetsSelection();
    void otherRoles();

private:
    // Replaces m_plant. Call it before a model is made, because the models hold a plain pointer to
    // the plant.
    void usePreset(int preset, bool network);

    // Owned by the fixture, while the models are locals of the test functions. A model is
    // therefore gone before cleanup() deletes the plant it points to.
    std::unique_ptr<Plant> m_plant;
    // Installed once and kept for the life of the fixture, since labels, tool tips and titles are
    // compared with their English wording.
    testutil::EnglishTranslation m_english;
};

void TstPlantModel::initTestCase()
{
    // If this check fails, Qt Test skips the test functions altogether, so a missing translation
    // does not appear as many wrong texts.
    QVERIFY(m_english.install());
}

void TstPlantModel::usePreset(int preset, bool network)
{
    // The preset is set before the plant is made, so that the plant is created under the
    // configuration the test asks for. A failing QVERIFY returns from this helper only: m_plant
    // then stays as it was and the caller goes on.
    QVERIFY(testutil::usePreset(preset, network));
    m_plant = std::make_unique<Plant>();
}

// A networked plant of the two-loop family, CPU 1 with one LIB.
void TstPlantModel::init()
{
    usePreset(kTwoLoopsPerLib, true);
}

void TstPlantModel::cleanup()
{
    // Deletes the plant after each row, also after a failed one, so nothing of it reaches the next
    // init().
    m_plant.reset();
}

void TstPlantModel::layout_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<bool>("network");
    QTest::addColumn<bool>("hasNetworkType");
    QTest::addColumn<PlantSetup>("setup");
    QTest::addColumn<QString>("tree");

    // Ends with a line break so that the repeaters line or the CPUs node can follow directly. The
    // complete expected trees end without one, because treeText() puts line breaks only between
    // lines.
    const QString pages = QStringLiteral("plant centraleSuper_v_VT-J2.png\n"
                                         "  params GenParameters_v.png\n"
                                         "  areas PlantAreas_v.png\n"
                                         "  groups PlantGroups.png\n");
#ifdef TESSIVO_EDITION_XE
    // TessivoXE shows the repeaters on every configuration but 6, whatever the plant type.
    const QString repeatersAnyway = QStringLiteral("  repeaters Ripetitore.png\n");
#else
    // Adds no line in the other editions, so the rows below can use the same expression for both
    // builds.
    const QString repeatersAnyway;
#endif
    // The lines of a LIB added to a new plant are open.
    QTest::newRow("networked: repeaters last, CPUs 1 and 3 in number order")
        << kTwoLoopsPerLib << true << true << PlantSetup([](Plant &p) { setLibs(p, 3, 1); })
        << pages + QStringLiteral("  repeaters Ripetitore.png\n"
                                  "cpus Centrali_v.png\n"
                                  "  cpu1 centrale_v_VT-J2.png '1: VTJ2'\n"
                                  "    annunciators1 annunciator_v.png\n"
                                  "    loop1.1 loopZefaClose.png\n"
                                  "    loop1.2 loopZefaClose.png\n"
                                  "  cpu3 centrale_v_VT-J2.png '3: VTJ2'\n"
                                  "    annunciators3 annunciator_v.png\n"
                                  "    loop3.1 loopZefaOpen.png\n"
                                  "    loop3.2 loopZefaOpen.png");
    // Networked alone is not enough for the repeaters node: the plant type and the configuration's
    // network type flag both have to allow it. Only the flag differs from the row above, apart
    // from CPU 3.
    QTest::newRow("networked without the preset's network type: no repeaters")
        << kTwoLoopsPerLib << true << false << PlantSetup([](Plant &) {})
        << pages + repeatersAnyway + QStringLiteral("cpus Centrali_v.png\n"
                                  "  cpu1 centrale_v_VT-J2.png '1: VTJ2'\n"
                                  "    annunciators1 annunciator_v.png\n"
                                  "    loop1.1 loopZefaClose.png\n"
                                  "    loop1.2 loopZefaClose.png");
    // Only the picture of the plant node depends on the plant type, so the shared text is copied
    // and that one name replaced. The copy is needed because replace() changes the string it is
    // called on.
    QTest::newRow("stand-alone: no repeaters")
        << kTwoLoopsPerLib << false << true << PlantSetup([](Plant &) {})
        << QString(pages).replace(QStringLiteral("centraleSuper"), QStringLiteral("centraleStandAlone"))
            + repeatersAnyway + QStringLiteral("cpus Centrali_v.png\n"
                             "  cpu1 centrale_v_VT-J2.png '1: VTJ2'\n"
                             "    annunciators1 annunciator_v.png\n"
                             "    loop1.1 loopZefaClose.png\n"
                             "    loop1.2 loopZefaClose.png");
    // Three LIBs with two loops each give loops 1 to 6. Loops 1 and 2 belong to the LIB the new
    // plant already had and are closed; the four added ones are open. The description takes the
    // place of the default text "1: VTJ2", and the full panel has its own picture and a height of
    // 96.
    QTest::newRow("three LIBs: six loops, full panel, tall row, described")
        << kTwoLoopsPerLib << true << false
        << PlantSetup([](Plant &p) {
               setLibs(p, 1, 3);
               p.cpuSystem.cpu(0)->setDescription(QStringLiteral("Hall"));
           })
        << pages + repeatersAnyway + QStringLiteral("cpus Centrali_v.png\n"
                                  "  cpu1 centraleIntera_v_VT-J2.png 'Hall' h96\n"
                                  "    annunciators1 annunciator_v.png\n"
                                  "    loop1.1 loopZefaClose.png\n"
                                  "    loop1.2 loopZefaClose.png\n"
                                  "    loop1.3 loopZefaOpen.png\n"
                                  "    loop1.4 loopZefaOpen.png\n"
                                  "    loop1.5 loopZefaOpen.png\n"
                                  "    loop1.6 loopZefaOpen.png");
    // The same single LIB brings one loop instead of two, and the pictures of the plant and the
    // CPU change to those of the other model.
    QTest::newRow("one loop per LIB")
        << kOneLoopPerLib << false << false << PlantSetup([](Plant &) {})
        << QStringLiteral("plant centraleStandAlone_v_VT-J1.png\n"
                          "  params GenParameters_v.png\n"
                          "  areas PlantAreas_v.png\n"
                          "  groups PlantGroups.png\n")
            + repeatersAnyway + QStringLiteral("cpus Centrali_v.png\n"
                          "  cpu1 centrale_v_VT-J1.png '1: VTJ1'\n"
                          "    annunciators1 annunciator_v.png\n"
                          "    loop1.1 loopZefaClose.png");
}

void TstPlantModel::layout()
{
    QFETCH(int, preset);
    QFETCH(bool, network);
    QFETCH(bool, hasNetworkType);
    QFETCH(PlantSetup, setup);
    QFETCH(QString, tree);

    // Drops the plant made by init() and makes one for the row's own preset.
    usePreset(preset, network);
    // Has to follow usePreset(), which sets up the configuration, and come before the model is
    // constructed, because the constructor already builds the tree.
    Configuration::instance()->set_has_network_type(hasNetworkType);
    setup(*m_plant);
    ZDPlantModel model(m_plant.get());
    model.setPlant(m_plant.get());
    // Checks the model's indexes, parents and row counts right away and again on the model's
    // change signals. In this mode a broken rule counts as a failure of the running test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(treeText(model), tree);
    QCOMPARE(model.columnCount(), 4);
    // 35 is 1 + 2 + 32: selectable, editable and enabled. The editable flag does not mean that
    // setData() accepts a value; otherRoles() expects it to refuse.
    QCOMPARE(model.flags(model.index(0, 0)), Qt::ItemFlags(35));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("itemDescription"));
}

void TstPlantModel::withoutPlant()
{
    // Built without a plant, so there is no tree. Updates and selection requests must then have no
    // effect, even though the CPU copies passed in come from a real plant with CPU 1 enabled.
    ZDPlantModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.plantDescription(), QString());
    History history(model);
    model.updatePlantType();
    model.updateCPUItem(cpuOf(*m_plant, 1));
    model.updateCPULoopCount(cpuOf(*m_plant, 1));
    model.onSelectCPURqst(0);
    model.onSelectSensor(1, 1, 1);
    // The point request is the one call that still emits: the point page is told about a null
    // point, while no node is selected and no row inserted.
    QCOMPARE(history.text(), QStringLiteral("point(null)"));
    QVERIFY(!model.getCPUItem(cpuOf(*m_plant, 1)));
    QVERIFY(!model.getLoopItem(1, 1));
}

// CPU and loop nodes by number: CPU 1 and 3 with one LIB each, CPU 2 disabled.
void TstPlantModel::lookupsByNumber_data()
{
    // A value of -1 asks for the CPU node itself, any other value for a loop node. Both columns
    // count from 1.
    QTest::addColumn<int>("cpu");
    QTest::addColumn<int>("loop");
    QTest::addColumn<QString>("found");
    QTest::newRow("CPU 1") << 1 << -1 << QStringLiteral("cpu1");
    QTest::newRow("CPU 3 after a disabled one") << 3 << -1 << QStringLiteral("cpu3");
    QTest::newRow("disabled CPU 2") << 2 << -1 << QStringLiteral("none");
    QTest::newRow("loop 2 of CPU 3") << 3 << 2 << QStringLiteral("loop3.2");
    QTest::newRow("loop 1 of CPU 1") << 1 << 1 << QStringLiteral("loop1.1");
    QTest::newRow("loop past the LIB") << 1 << 3 << QStringLiteral("none");
    // Row 0 below a CPU is the annunciators node, so using the loop number as a row without a
    // check would return that node for loop 0.
    QTest::newRow("loop 0: never the annunciators") << 1 << 0 << QStringLiteral("none");
    QTest::newRow("loop of a disabled CPU") << 2 << 1 << QStringLiteral("none");
}

void TstPlantModel::lookupsByNumber()
{
    QFETCH(int, cpu);
    QFETCH(int, loop);
    QFETCH(QString, found);
    setLibs(*m_plant, 3, 1);
    ZDPlantModel model(m_plant.get());
    model.setPlant(m_plant.get());
    const TreeItem *item = nullptr;
    if (loop < 0) {
        item = model.getCPUItem(cpuOf(*m_plant, cpu));
    } else {
        item = model.getLoopItem(cpu, loop);
    }
    // Goes from the item back to an index and names that, so a row also fails if indexFromItem()
    // leads to another node than the one found.
    QCOMPARE(item ? nodeName(model, model.indexFromItem(item)) : QStringLiteral("none"), found);
}

// The image of each loop of CPU 1 (two LIBs) from its type and open flag.
void TstPlantModel::loopImages_data()
{
    QTest::addColumn<PlantSetup>("setup");
    QTest::addColumn<QString>("images");
    // Loop indexes run from 0, so the odd ones, 1 and 3, are opened: loops 2 and 4 show the open
    // picture of their type, loops 1 and 3 the closed one.
    QTest::newRow("each type open and closed")
        << PlantSetup([](Plant &p) {
               const int types[] = {ZD_LOOP_ADV, ZD_LOOP_ADV, ZD_LOOP_ZEFA, ZD_LOOP_APOLLO};
               for (int loop = 0; loop < 4; ++loop) {
                   p.cpuSystem.cpu(0)->setLoopType(loop, types[loop]);
                   p.cpuSystem.cpu(0)->setLoopOpen(loop, loop % 2 == 1);
               }
           })
        << "loopAdvancedClose.png loopAdvancedOpen.png loopZefaClose.png loopAplOpen.png";
    QTest::newRow("closed Apollo; the added LIB's lines open")
        << PlantSetup([](Plant &p) { p.cpuSystem.cpu(0)->setLoopType(0, ZD_LOOP_APOLLO); })
        << "loopAplClose.png loopZefaClose.png loopZefaOpen.png loopZefaOpen.png";
    // Written into the loop directly. LIB index 1 and loop index 1 with two loops per LIB make
    // index 1 * 2 + 1 = 3, which is loop 4, the last picture. It belongs to the added LIB and so
    // is open.
    QTest::newRow("undefined type: the branded loop")
        << PlantSetup([](Plant &p) { p.cpuSystem.cpu(0)->lib(1)->loop(1)->type = ZD_LOOP_UNDEFINED; })
        << "loopZefaClose.png loopZefaClose.png loopZefaOpen.png loop_o.png";
}

void TstPlantModel::loopImages()
{
    QFETCH(PlantSetup, setup);
    QFETCH(QString, images);
    // The second LIB has to be there before the row's setup runs, since the setups also write to
    // loops 3 and 4.
    setLibs(*m_plant, 1, 2);
    setup(*m_plant);
    ZDPlantModel model(m_plant.get());
    model.setPlant(m_plant.get());
    QStringList got;
    for (int loop = 1; loop <= 4; ++loop)
        got << model.data(at(model, QStringLiteral("1/0/%1").arg(loop)), ZDPlantModel::itemIconImagePath).toString();
    QCOMPARE(got.join(QLatin1Char(' ')), images);
}

// The text of loop 1 of CPU 1 from its points: input detectors and input or output modules.
void TstPlantModel::loopLabels_data()
{
    QTest::addColumn<PlantSetup>("setup");
    QTest::addColumn<QString>("label");
    // A loop without points gives an empty text and not two zero counts. Once there is one point
    // of either kind, both counts are shown, a zero included.
    QTest::newRow("empty loop: no text") << PlantSetup([](Plant &) {}) << QString();
    QTest::newRow("three detectors") << PlantSetup([](Plant &p) {
        for (int a = 1; a <= 3; ++a)
            addPoint(p, ZD_FAMILY_SENSOR, 1, 1, a);
    }) << QStringLiteral("Detectors: 3\nModules: 0");
    QTest::newRow("one output module") << PlantSetup([](Plant &p) { addPoint(p, ZD_FAMILY_MODULE, 1, 1, 7); })
                                       << QStringLiteral("Detectors: 0\nModules: 1");
    // Loop 2 is filled while the label of loop 1 is read, so counting over the whole CPU would
    // show here.
    QTest::newRow("points of loop 2 do not count") << PlantSetup([](Plant &p) { addPoint(p, ZD_FAMILY_SENSOR, 1, 2, 1); })
                                                   << QString();
}

void TstPlantModel::loopLabels()
{
    QFETCH(PlantSetup, setup);
    QFETCH(QString, label);
    // Both loops are set to the type of the points before the setup stores any in them.
    m_plant->cpuSystem.cpu(0)->setLoopType(0, ZD_LOOP_ADV);
    m_plant->cpuSystem.cpu(0)->setLoopType(1, ZD_LOOP_ADV);
    setup(*m_plant);
    ZDPlantModel model(m_plant.get());
    model.setPlant(m_plant.get());
    QCOMPARE(model.data(at(model, QStringLiteral("1/0/1")), ZDPlantModel::itemDescription).toString(), label);
}

// A loop node reads its loop from the plant: points stored after the tree was built show once the
// loop page announces them, open flag and type once the plant signals them. The CPU node's copy
// holds no loops.
void TstPlantModel::loopNodesReadThePlant()
{
    m_plant->cpuSystem.cpu(0)->setLoopType(0, ZD_LOOP_ZEFA);
    ZDPlantModel model(m_plant.get());
    model.setPlant(m_plant.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // A plain index can be kept over the whole test because the edits below change data only; no
    // row is inserted or removed, so it still points to the same node.
    const QModelIndex loop = at(model, QStringLiteral("1/0/1"));
    // Picture and label in one string. An empty label leaves the space at the end, and the line
    // break between the counts is turned into a space.
    const auto shown = [&] {
        return model.data(loop, ZDPlantModel::itemIconImagePath).toString() + QLatin1Char(' ')
            + model.data(loop, ZDPlantModel::itemDescription).toString().replace(QLatin1Char('\n'), QLatin1Char(' '));
    };
    QCOMPARE(shown(), QStringLiteral("loopZefaClose.png "));
    // Makes loop 1.1 the current one, which updateActiveLoopPoints() depends on: without a current
    // loop it announces nothing. It is done before the History exists so that the signals of the
    // selection are not recorded.
    model.selectLoopItem(1, 1);
    History history(model);

    // The plant's own setter announces the change, and the model passes it on without a further
    // call. CPU and loop are indexes from 0 here, while selectLoopItem() above takes numbers from
    // 1.
    QVERIFY(m_plant->setCPULoopType(0, 0, ZD_LOOP_ADV));
    QCOMPARE(shown(), QStringLiteral("loopAdvancedClose.png "));
    addPoint(*m_plant, ZD_FAMILY_SENSOR, 1, 1, 4);
    addPoint(*m_plant, ZD_FAMILY_MODULE, 1, 1, 7);
    // Storing the points sent no signal to the view, so they have to be announced. The list passed
    // in is empty and the label still shows both points, because the node counts them in the
    // plant.
    model.updateActiveLoopPoints({});
    m_plant->setCPULoopOpenFlag(0, 0, true);
    // One entry per edit, in the order of the edits: the type, the points, the open flag. The two
    // stored points share a single announcement.
    QCOMPARE(history.text(),
             QStringLiteral("changed(loop1.1 [257,258]) changed(loop1.1 [258]) changed(loop1.1 [257])"));
    QCOMPARE(shown(), QStringLiteral("loopAdvancedOpen.png Detectors: 1 Modules: 1"));

    // The copy in the node knows its number and LIB count but gives no loop, so code working on a
    // CPU node has to fetch loops from the plant.
    const auto *cpu = static_cast<const ZDCPUItem *>(model.getItem(at(model, QStringLiteral("1/0"))));
    QCOMPARE(cpu->cpu.number(), 1);
    QCOMPARE(cpu->cpu.getActiveLibCount(), 1);
    QVERIFY(!cpu->cpu.loop(0));
}

// Each update operation on a plant with CPUs 1 (one LIB) and 3 (two LIBs): what the view is told
// and the CPUs node afterwards. The tester watches every change.
void TstPlantModel::updates_data()
{
    // Each operation edits the plant where needed and then calls the model. "emitted" is the full
    // signal text in order; "cpus" is the result as cpusText() prints it, with a for the
    // annunciators and l for each loop.
    QTest::addColumn<TreeOp>("op");
    QTest::addColumn<QString>("emitted");
    QTest::addColumn<QString>("cpus");

    QTest::newRow("CPU 2 enabled: inserted between 1 and 3")
        << TreeOp([](ZDPlantModel &m, Plant &p) {
               setLibs(p, 2, 1);
               m.updateCPUItem(cpuOf(p, 2));
           })
        << "inserted(cpus 1-1)" << "cpu1 a l l | cpu2 a l l | cpu3 a l l l l";
    // CPU 2 is disabled and has no node, so CPU 3 is row 1 of the CPUs node. One removal of that
    // row covers its children.
    QTest::newRow("CPU 3 disabled: removed with its children")
        << TreeOp([](ZDPlantModel &m, Plant &p) {
               setLibs(p, 3, 0);
               m.updateCPUItem(cpuOf(p, 3));
           })
        << "removed(cpus 1-1)" << "cpu1 a l l";
    QTest::newRow("CPU 3 unchanged LIBs: refreshed")
        << TreeOp([](ZDPlantModel &m, Plant &p) { m.updateCPUItem(cpuOf(p, 3)); })
        << "changed(cpu3 [])" << "cpu1 a l l | cpu3 a l l l l";
    // updateCPUItem() does not adjust the loops when the LIB count differs: it removes all of
    // them, rows 1 to 4, and inserts the new ones one by one. The annunciators in row 0 stay. Loop
    // nodes that would still fit are new objects afterwards, so a selected loop is forgotten.
    QTest::newRow("CPU 3 to one LIB through updateCPUItem: loops rebuilt")
        << TreeOp([](ZDPlantModel &m, Plant &p) {
               setLibs(p, 3, 1);
               m.updateCPUItem(cpuOf(p, 3));
           })
        << "removed(cpu3 1-4) inserted(cpu3 1-1) inserted(cpu3 2-2) changed(cpu3 [257,259])" << "cpu1 a l l | cpu3 a l l";
    QTest::newRow("disabled CPU 5 stays away")
        << TreeOp([](ZDPlantModel &m, Plant &p) { m.updateCPUItem(cpuOf(p, 5)); }) << ""
        << "cpu1 a l l | cpu3 a l l l l";
    // Six loops are needed and two exist, so rows 3 to 6 are added with a signal each and the
    // existing nodes stay. The CPU node is announced last, when its children are complete.
    QTest::newRow("CPU 1 to three LIBs: loops 3 to 6 appended")
        << TreeOp([](ZDPlantModel &m, Plant &p) {
               setLibs(p, 1, 3);
               m.updateCPULoopCount(cpuOf(p, 1));
           })
        << "inserted(cpu1 3-3) inserted(cpu1 4-4) inserted(cpu1 5-5) inserted(cpu1 6-6) changed(cpu1 [257,259])"
        << "cpu1 a l l l l l l | cpu3 a l l l l";
    // Four loops go down to two. Rows 3 and 4 leave in one removal and the nodes of loops 1 and 2
    // are kept, unlike with updateCPUItem().
    QTest::newRow("CPU 3 to one LIB: last two loops removed")
        << TreeOp([](ZDPlantModel &m, Plant &p) {
               setLibs(p, 3, 1);
               m.updateCPULoopCount(cpuOf(p, 3));
           })
        << "removed(cpu3 3-4) changed(cpu3 [257,259])" << "cpu1 a l l | cpu3 a l l";
    QTest::newRow("loop count unchanged: nothing")
        << TreeOp([](ZDPlantModel &m, Plant &p) { m.updateCPULoopCount(cpuOf(p, 3)); }) << ""
        << "cpu1 a l l | cpu3 a l l l l";
    QTest::newRow("description")
        << TreeOp([](ZDPlantModel &m, Plant &p) {
               p.cpuSystem.cpu(2)->setDescription(QStringLiteral("Store"));
               m.updateCPUDescription(cpuOf(p, 3));
           })
        << "changed(cpu3 [258])" << "cpu1 a l l | cpu3 'Store' a l l l l";
    // One range per CPU, since a range of changed indexes must share one parent. It runs from row
    // 0, the annunciators, to the last loop.
    QTest::newRow("retranslated loop texts")
        << TreeOp([](ZDPlantModel &m, Plant &) { m.retranslateLoopItems(); })
        << "changed(annunciators1..loop1.2 [258]) changed(annunciators3..loop3.4 [258])" << "cpu1 a l l | cpu3 a l l l l";
    QTest::newRow("groups checked")
        << TreeOp([](ZDPlantModel &m, Plant &) { m.updateGroupsItem(); }) << "changed(groups [257]) errors"
        << "cpu1 a l l | cpu3 a l l l l";
    // The slot takes indexes from 0, so 2 and 1 mean loop 3.2. Only the model is called; the plant
    // is left as it is, and the announcement is sent all the same.
    QTest::newRow("loop type of loop 3.2")
        << TreeOp([](ZDPlantModel &m, Plant &) { m.onLoopTypeChanged(2, 1, ZD_LOOP_ADV); })
        << "changed(loop3.2 [257,258])" << "cpu1 a l l | cpu3 a l l l l";
    QTest::newRow("open flag of loop 1.1")
        << TreeOp([](ZDPlantModel &m, Plant &) { m.onLoopOpenFlagChanged(0, 0, true); }) << "changed(loop1.1 [257])"
        << "cpu1 a l l | cpu3 a l l l l";
    // CPU 1 has loop indexes 0 and 1, so index 4 finds no node and nothing may be announced.
    QTest::newRow("loop type of a loop without node")
        << TreeOp([](ZDPlantModel &m, Plant &) { m.onLoopTypeChanged(0, 4, ZD_LOOP_ADV); }) << ""
        << "cpu1 a l l | cpu3 a l l l l";
    QTest::newRow("points without a current loop")
        << TreeOp([](ZDPlantModel &m, Plant &) { m.updateActiveLoopPoints({}); }) << "" << "cpu1 a l l | cpu3 a l l l l";
}

// The CPUs node as "cpuN 'text' a l l": annunciators and loops per CPU.
QString cpusText(const ZDPlantModel &model)
{
    // A compact form of the CPUs node alone, which is row 1 of the top level. It leaves out
    // pictures and heights, so the expected texts of the update tests show only which nodes exist.
    QStringList cpus;
    const QModelIndex top = model.index(1, 0);
    for (int row = 0; row < model.rowCount(top); ++row) {
        const QModelIndex cpu = model.index(row, 0, top);
        QString text = nodeName(model, cpu);
        const ZDCPUItem *item = static_cast<const ZDCPUItem *>(model.getItem(cpu));
        // Decided by the description in the node's own copy, not by the displayed text, which is a
        // default such as "1: VTJ2" when there is no description. The text printed is the one the
        // model returns.
        if (!item->cpu.description().isEmpty())
            text += QStringLiteral(" '") + model.data(cpu, ZDPlantModel::itemDescription).toString() + QLatin1Char('\'');
        for (int child = 0; child < model.rowCount(cpu); ++child)
            text += node(model, model.index(child, 0, cpu))->type() == ZDModelItem::LOOP ? QStringLiteral(" l")
                                                                                          : QStringLiteral(" a");
        cpus << text;
    }
    return cpus.join(QStringLiteral(" | "));
}

void TstPlantModel::updates()
{
    QFETCH(TreeOp, op);
    QFETCH(QString, emitted);
    QFETCH(QString, cpus);
    // CPU 1 keeps its one LIB, so the start is "cpu1 a l l | cpu3 a l l l l" for each row.
    setLibs(*m_plant, 3, 2);
    ZDPlantModel model(m_plant.get());
    model.setPlant(m_plant.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    History history(model);
    op(model, *m_plant);
    QCOMPARE(history.text(), emitted);
    QCOMPARE(cpusText(model), cpus);
    // A tree built afresh from the plant looks the same, but for the copies the updates do not take.
    ZDPlantModel fresh(m_plant.get());
    // The constructor alone builds this tree, without setPlant(). Comparing with it catches an
    // update whose signals look right but whose result differs from a rebuild.
    QCOMPARE(cpusText(fresh), cpus);
}

// The plant handed in reaches the tree by itself with its CPU description, LIB count and loop
// changes; the other CPU changes come through the application object. Another plant handed in
// takes the connections.
void TstPlantModel::followsThePlant_data()
{
    QTest::addColumn<PlantSetup>("edit");
    QTest::addColumn<QString>("emitted");
    QTest::addColumn<QString>("cpus");

    QTest::newRow("CPU description")
        << PlantSetup([](Plant &p) { p.setCPUDescription(2, QStringLiteral("Store")); }) << "changed(cpu3 [258])"
        << "cpu1 a l l | cpu3 'Store' a l l l l";
    // Gives the same rows as updateCPULoopCount() and, after them, the signal that the error flags
    // need reading again.
    QTest::newRow("LIB count")
        << PlantSetup([](Plant &p) { p.setCPULibCount(0, 3); })
        << "inserted(cpu1 3-3) inserted(cpu1 4-4) inserted(cpu1 5-5) inserted(cpu1 6-6) changed(cpu1 [257,259]) errors"
        << "cpu1 a l l l l l l | cpu3 a l l l l";
    QTest::newRow("loop type")
        << PlantSetup([](Plant &p) { QVERIFY(p.setCPULoopType(2, 1, ZD_LOOP_APOLLO)); })
        << "changed(loop3.2 [257,258])" << "cpu1 a l l | cpu3 a l l l l";
    QTest::newRow("loop open flag") << PlantSetup([](Plant &p) { p.setCPULoopOpenFlag(0, 0, true); })
                                    << "changed(loop1.1 [257])" << "cpu1 a l l | cpu3 a l l l l";
    // Index 1 is CPU 2. The plant's flag changes, but the model does not react to this setter, so
    // no node for CPU 2 appears in the tree.
    QTest::newRow("CPU installed: the application's") << PlantSetup([](Plant &p) { p.setCPUStat(1, true); }) << ""
                                                       << "cpu1 a l l | cpu3 a l l l l";
}

void TstPlantModel::followsThePlant()
{
    QFETCH(PlantSetup, edit);
    QFETCH(QString, emitted);
    QFETCH(QString, cpus);
    setLibs(*m_plant, 3, 2);
    ZDPlantModel model(m_plant.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    History history(model);
    Plant other;
    // Handing in another plant and then the first one again must leave the first connected exactly
    // once, or its edits would be missing or recorded twice. The expected texts hold no entry for
    // these two calls, so setPlant() itself changes no rows.
    model.setPlant(&other);
    model.setPlant(m_plant.get());
    edit(*m_plant);
    QCOMPARE(history.text(), emitted);
    QCOMPARE(cpusText(model), cpus);

    // Once another plant is handed in, the first one reaches the tree no more.
    history.clear();
    model.setPlant(&other);
    // One edit of a kind that was followed before and one of another; neither may produce a signal
    // now.
    m_plant->setCPUDescription(0, QStringLiteral("Gone"));
    m_plant->setCPULoopOpenFlag(0, 1, true);
    QCOMPARE(history.text(), QString());
}

void TstPlantModel::updatePlantType_data()
{
    QTest::addColumn<bool>("startNetworked");
    // 1 is a networked plant and 0 a stand-alone one. The plant node has three fixed children, so
    // the repeaters are its fourth child, in row 3.
    QTest::addColumn<int>("newType");
    QTest::addColumn<QString>("emitted");
    QTest::addColumn<int>("plantChildren");
    QTest::addColumn<bool>("pageKept"); // the repeaters page stays current
#ifdef TESSIVO_EDITION_XE
    // TessivoXE's tree of a stand-alone plant has the repeaters already.
    QTest::newRow("to networked: repeaters there") << false << 1 << "changed(plant..plant [])" << 4 << true;
#else
    // The tree starts without a repeaters node, so the click on "0/3" gets an invalid index and
    // selects nothing. That is why no page is current at the end, although no node was removed.
    QTest::newRow("to networked: repeaters appended") << false << 1 << "inserted(plant 3-3) changed(plant..plant [])" << 4
                                                      << false;
#endif
    // The current node itself is removed. The model must let go of it, so currentItem() is
    // expected to be null.
    QTest::newRow("to stand-alone: repeaters removed") << true << 0 << "removed(plant 3-3) changed(plant..plant [])" << 3
                                                       << false;
    QTest::newRow("networked again: nothing to add") << true << 1 << "changed(plant..plant [])" << 4 << true;
}

void TstPlantModel::updatePlantType()
{
    QFETCH(bool, startNetworked);
    QFETCH(int, newType);
    QFETCH(QString, emitted);
    QFETCH(int, plantChildren);
    Configuration::instance()->set_has_network_type(true);
    m_plant->setPlantType(startNetworked ? 1 : 0, false);
    ZDPlantModel model(m_plant.get());
    model.setPlant(m_plant.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The repeaters page is current when it goes.
    model.onTreeViewItemClicked(QVariant::fromValue(at(model, QStringLiteral("0/3"))));
    // Created after the click so that only the change of the plant type is recorded.
    History history(model);
    m_plant->setPlantType(uint(newType), false);
    // Setting the type on the plant does not reach the tree by itself; this call compares the tree
    // with the plant and adds or removes the repeaters.
    model.updatePlantType();
    QCOMPARE(history.text(), emitted);
    QCOMPARE(model.rowCount(model.index(0, 0)), plantChildren);
    QCOMPARE(model.data(model.index(0, 0), ZDPlantModel::itemIconImagePath).toString(),
             newType == 1 ? QStringLiteral("centraleSuper_v_VT-J2.png") : QStringLiteral("centraleStandAlone_v_VT-J2.png"));
    QFETCH(bool, pageKept);
    QCOMPARE(model.currentItem() != nullptr, pageKept);
}

// Clicks by node path; CPUs 1 (one LIB), 3 and 4 are enabled.
void TstPlantModel::clicks_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("emitted");
    // The model remembers the last index and ignores the same one when it comes again, so the page
    // is announced once.
    QTest::newRow("plant, then the same index again") << QStringList{"0", "0"} << "plantInfo";
    QTest::newRow("the pages of the plant node")
        << QStringList{"0/0", "0/1", "0/2", "0/3", "1"} << "parameters areas groups repeaters cpus";
    // The -1 tells listeners that no CPU page is open any more, and it comes before the new page
    // is announced. Between two CPU pages, as in the next row, it is left out.
    QTest::newRow("CPU 3, then its loop 2: the CPU page is left first")
        << QStringList{"1/1", "1/1/2"} << "cpu(3) cpu(-1) loop(2 1)";
    QTest::newRow("CPU 3, then CPU 4: no leaving") << QStringList{"1/1", "1/2"} << "cpu(3) cpu(4)";
    QTest::newRow("annunciators of CPU 4") << QStringList{"1/2/0"} << "annunciators(3)";
    // The comparison with the last index includes the column, so column 1 of the same row counts
    // as a new index and the page is sent a second time.
    QTest::newRow("two columns of one row: the page again")
        << QStringList{"1/0", "1/0@1"} << "cpu(1) cpu(1)";
    QTest::newRow("an invalid index: nothing") << QStringList{"9"} << "";
}

void TstPlantModel::clicks()
{
    QFETCH(QStringList, paths);
    QFETCH(QString, emitted);
    Configuration::instance()->set_has_network_type(true);
    m_plant->setPlantType(1, false);
    setLibs(*m_plant, 3, 2);
    setLibs(*m_plant, 4, 1);
    ZDPlantModel model(m_plant.get());
    model.setPlant(m_plant.get());
    History history(model);
    for (const QString &path : paths) {
        // The part before the @ is the node path and the part after it a column. "1/0@1" is CPU 1
        // in column 1, reached as a sibling of the index in column 0.
        QModelIndex index = at(model, path.section(QLatin1Char('@'), 0, 0));
        if (path.contains(QLatin1Char('@')))
            index = index.sibling(index.row(), path.section(QLatin1Char('@'), 1).toInt());
        model.onTreeViewItemClicked(QVariant::fromValue(index));
    }
    QCOMPARE(history.text(), emitted);
}

void TstPlantModel::selectionRequests_data()
{
    QTest::addColumn<TreeOp>("op");
    QTest::addColumn<QString>("emitted");
    QTest::newRow("CPU index 2 from the CPU page")
        << TreeOp([](ZDPlantModel &m, Plant &) { m.onSelectCPURqst(2); }) << "cpu(3) selected(cpu3)";
    // The request carries an index from 0, so 2 is CPU 3. The second call finds the page open and
    // skips it but still sends itemSelected. The area and group pages differ: a repeated area
    // request sends nothing.
    QTest::newRow("current CPU again: selected without a page")
        << TreeOp([](ZDPlantModel &m, Plant &) {
               m.onSelectCPURqst(2);
               m.onSelectCPURqst(2);
           })
        << "cpu(3) selected(cpu3) selected(cpu3)";
    QTest::newRow("CPU without a node") << TreeOp([](ZDPlantModel &m, Plant &) { m.onSelectCPURqst(7); }) << "";
    // Area indexes 12 and 3 both lead to the one areas node, so the second request finds it
    // current already.
    QTest::newRow("area, twice: once")
        << TreeOp([](ZDPlantModel &m, Plant &) {
               m.onSelectAreaIndex(12);
               m.onSelectAreaIndex(3);
           })
        << "areas selected(areas)";
    QTest::newRow("group") << TreeOp([](ZDPlantModel &m, Plant &) { m.onSelectGroupIndex(1); }) << "groups selected(groups)";
    // CPU, loop and address count from 1 in the request, while loopPageSelected gets 0 and 1. The
    // order is fixed: the CPUs node is expanded, the loop page opened and selected, and the point
    // sent last. No point was stored at this address, yet the signal carries one, not null.
    QTest::newRow("detector 5 of loop 2 of CPU 1")
        << TreeOp([](ZDPlantModel &m, Plant &) { m.onSelectSensor(1, 2, 5); })
        << "expand(cpus) loop(0 1) selected(loop1.2) point(1.2.5 f1)";
    QTest::newRow("module of the current loop: no second selection")
        << TreeOp([](ZDPlantModel &m, Plant &) {
               m.onSelectSensor(1, 2, 5);
               m.onSelectModule(1, 2, 9);
           })
        << "expand(cpus) loop(0 1) selected(loop1.2) point(1.2.5 f1) expand(cpus) point(1.2.9 f2)";
    // Loop 0 means no loop, so the CPU's own node is selected in its place.
    QTest::newRow("loop 0: the CPU")
        << TreeOp([](ZDPlantModel &m, Plant &) { m.selectLoopItem(3, 0); }) << "expand(cpus) cpu(3) selected(cpu3)";
    QTest::newRow("CPU without a node: the point is still sent")
        << TreeOp([](ZDPlantModel &m, Plant &) { m.onSelectModule(9, 1, 1); }) << "point(null)";
}

void TstPlantModel::selectionRequests()
{
    QFETCH(TreeOp, op);
    QFETCH(QString, emitted);
    setLibs(*m_plant, 3, 1);
    ZDPlantModel model(m_plant.get());
    model.setPlant(m_plant.get());
    History history(model);
    op(model, *m_plant);
    QCOMPARE(history.text(), emitted);
}

void TstPlantModel::selectedLoopAndCount()
{
    setLibs(*m_plant, 1, 2);
    ZDPlantModel model(m_plant.get());
    model.setPlant(m_plant.get());
    // A value the model would not return, which shows below that a failed call leaves both outputs
    // untouched.
    int cpu = -5;
    int loop = -5;
    QVERIFY(!model.getSelectedLoop(&cpu, &loop));
    QCOMPARE(model.getActiveCPULoopCount(), -1);

    model.onTreeViewItemClicked(QVariant::fromValue(at(model, QStringLiteral("1/0"))));
    QVERIFY(!model.getSelectedLoop(&cpu, &loop));
    QCOMPARE(cpu, -5);
    // Two LIBs with two loops each. The count is given only while a CPU node is current; with no
    // selection, or with a loop selected, it is -1.
    QCOMPARE(model.getActiveCPULoopCount(), 4);

    model.onTreeViewItemClicked(QVariant::fromValue(at(model, QStringLiteral("1/0/1"))));
    QVERIFY(model.getSelectedLoop(&cpu, &loop));
    QCOMPARE(cpu, 0);
    QCOMPARE(loop, 0);
    QCOMPARE(model.getActiveCPULoopCount(), -1);
}

// Flags of the groups, CPUs, CPU 1, loop 1.1 and annunciators 1 nodes, read from the plant.
void TstPlantModel::errorFlags_data()
{
    // The setup edits the plant after the tree was built. Flags are 0 for no error, 1 for the
    // missing zone and 2 for a formula error, and they pass from a loop to its CPU and on to the
    // CPUs node.
    QTest::addColumn<PlantSetup>("setup");
    QTest::addColumn<QString>("flags");
    QTest::newRow("clean plant") << PlantSetup([](Plant &) {}) << "groups=0 cpus=0 cpu=0 loop=0 annunciators=0";
    QTest::newRow("group formula error") << PlantSetup([](Plant &p) { p.groups.group(4)->setCBEStatus(530); })
                                         << "groups=2 cpus=0 cpu=0 loop=0 annunciators=0";
    QTest::newRow("detector without a zone")
        << PlantSetup([](Plant &p) { addPoint(p, ZD_FAMILY_SENSOR, 1, 1, 4); })
        << "groups=0 cpus=1 cpu=1 loop=1 annunciators=0";
    // The module has no zone either, which alone would give 1. The higher value wins on each node
    // up to the CPUs node.
    QTest::newRow("point formula error, beside a missing zone")
        << PlantSetup([](Plant &p) { addPoint(p, ZD_FAMILY_MODULE, 1, 1, 4, 530); })
        << "groups=0 cpus=2 cpu=2 loop=2 annunciators=0";
    // The error is on loop 2, so the CPU and the CPUs node report it while the node of loop 1
    // stays at 0.
    QTest::newRow("error on another loop") << PlantSetup([](Plant &p) { addPoint(p, ZD_FAMILY_MODULE, 1, 2, 4, 530); })
                                           << "groups=0 cpus=2 cpu=2 loop=0 annunciators=0";
}

void TstPlantModel::errorFlags()
{
    QFETCH(PlantSetup, setup);
    QFETCH(QString, flags);
    m_plant->cpuSystem.cpu(0)->setLoopType(0, ZD_LOOP_ADV);
    m_plant->cpuSystem.cpu(0)->setLoopType(1, ZD_LOOP_ADV);
    ZDPlantModel model(m_plant.get());
    model.setPlant(m_plant.get());
    // Runs after the model is complete, so the flags come out right only if they are read from the
    // plant at each request and not stored in the nodes.
    setup(*m_plant);
    const QString got = QStringLiteral("groups=%1 cpus=%2 cpu=%3 loop=%4 annunciators=%5")
                            .arg(model.getErrorFlag(at(model, QStringLiteral("0/2"))))
                            .arg(model.getErrorFlag(at(model, QStringLiteral("1"))))
                            .arg(model.getErrorFlag(at(model, QStringLiteral("1/0"))))
                            .arg(model.getErrorFlag(at(model, QStringLiteral("1/0/1"))))
                            .arg(model.getErrorFlag(at(model, QStringLiteral("1/0/0"))));
    QCOMPARE(got, flags);
    QCOMPARE(model.getErrorFlag(QModelIndex()), 0);
    // The setups with an error had the CPUs node above 0. Without a plant there is nothing to read
    // the flags from, and the answer has to be 0.
    model.setPlant(nullptr);
    QCOMPARE(model.getErrorFlag(at(model, QStringLiteral("1"))), 0);
}

void TstPlantModel::toolTips()
{
    Configuration::instance()->set_has_network_type(true);
    // Needed for the repeaters node to exist; otherwise "0/3" would be an invalid index and its
    // tool tip empty.
    m_plant->setPlantType(1, false);
    ZDPlantModel model(m_plant.get());
    model.setPlant(m_plant.get());
    QStringList got;
    for (const char *path : {"0", "0/0", "0/1", "0/2", "0/3", "1", "1/0", "1/0/0", "1/0/1"})
        got << model.getInfoToolTip(at(model, QLatin1String(path)));
    QCOMPARE(got.join(QLatin1Char('|')),
             QStringLiteral("System Topology|System general parameters|Zone Options|Group Options|CAN Bus Boosters|"
                            "Panel Configuration|Configuration panel|Annunciators|Loop Configuration "));
    QCOMPARE(model.getInfoToolTip(QModelIndex()), QString());
}

// Every node but a CPU (named by its description) has a title beside its picture; the plant's is
// its description once it has one.
void TstPlantModel::nodeTitles()
{
    Configuration::instance()->set_has_network_type(true);
    m_plant->setPlantType(1, false);
    ZDPlantModel model(m_plant.get());
    model.setPlant(m_plant.get());
    // One path for each kind of node and a second loop, in the order of the expected text. The CPU
    // has an empty title, which shows as two bars in a row.
    const char *const paths[] = {"0", "0/0", "0/1", "0/2", "0/3", "1", "1/0", "1/0/0", "1/0/1", "1/0/2"};
    const auto titles = [&] {
        QStringList got;
        for (const char *path : paths)
            got << model.nodeTitle(at(model, QLatin1String(path)));
        return got.join(QLatin1Char('|'));
    };
    QCOMPARE(titles(), QStringLiteral("System Topology|System general parameters|Zone Options|Group Options|"
                                      "CAN Bus Boosters|Panel Configuration||Annunciators|Loop 1|Loop 2"));
    // Set after the tree was built, without any call to the model: the title is taken from the
    // plant when it is asked for.
    m_plant->setDescription(QStringLiteral("Warehouse North"));
    QCOMPARE(titles().section(QLatin1Char('|'), 0, 0), QStringLiteral("Warehouse North"));
    QCOMPARE(model.nodeTitle(QModelIndex()), QString());
}

// The current node, or its CPU, is deleted by an update: the model forgets it and the last index,
// and an index the view still holds resolves to the root without reading freed memory.
void TstPlantModel::staleIndexResolvesToRoot_data()
{
    // The path is clicked before the operation runs, so it names the current node. "forgotten"
    // tells whether that node is deleted by the operation. CPU 3 is at "1/1", as CPU 2 has no
    // node.
    QTest::addColumn<QString>("path");
    QTest::addColumn<TreeOp>("op");
    QTest::addColumn<bool>("forgotten");
    QTest::newRow("loop of a disabled CPU") << "1/1/2" << TreeOp([](ZDPlantModel &m, Plant &p) {
        setLibs(p, 3, 0);
        m.updateCPUItem(cpuOf(p, 3));
    }) << true;
    QTest::newRow("loop beyond a lower LIB count") << "1/1/4" << TreeOp([](ZDPlantModel &m, Plant &p) {
        setLibs(p, 3, 1);
        m.updateCPULoopCount(cpuOf(p, 3));
    }) << true;
    // Loop 1 of CPU 3 still exists in the plant, but updateCPUItem() rebuilds the loop nodes when
    // the LIB count changes, so the selected node is gone even though its number is not.
    QTest::newRow("loop rebuilt on a LIB change") << "1/1/1" << TreeOp([](ZDPlantModel &m, Plant &p) {
        setLibs(p, 3, 1);
        m.updateCPUItem(cpuOf(p, 3));
    }) << true;
    QTest::newRow("repeaters of a plant gone stand-alone") << "0/3" << TreeOp([](ZDPlantModel &m, Plant &p) {
        p.setPlantType(0, false);
        m.updatePlantType();
    }) << true;
    QTest::newRow("rebuild") << "1/1" << TreeOp([](ZDPlantModel &m, Plant &p) { m.rebuildModel(&p); }) << true;
    // The counterpart: loop 1.1 is selected while CPU 3 is deleted, so neither the current node
    // nor the last index may be reset.
    QTest::newRow("another CPU removed: the selection stays") << "1/0/1" << TreeOp([](ZDPlantModel &m, Plant &p) {
        setLibs(p, 3, 0);
        m.updateCPUItem(cpuOf(p, 3));
    }) << false;
}

void TstPlantModel::staleIndexResolvesToRoot()
{
    QFETCH(QString, path);
    QFETCH(TreeOp, op);
    QFETCH(bool, forgotten);
    Configuration::instance()->set_has_network_type(true);
    m_plant->setPlantType(1, false);
    setLibs(*m_plant, 3, 2);
    ZDPlantModel model(m_plant.get());
    model.setPlant(m_plant.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // A plain QModelIndex and not a persistent one: Qt does not update it when rows go, so after
    // the operation it still refers to the deleted node. That is the case under test.
    const QModelIndex held = at(model, path);
    QVERIFY(held.isValid());
    model.onTreeViewItemClicked(QVariant::fromValue(held));
    QVERIFY(model.currentItem());

    op(model, *m_plant);
    // Current node and last index have to be cleared together. If the last index stayed, a later
    // click on an equal index would be ignored.
    QCOMPARE(model.currentItem() == nullptr, forgotten);
    QCOMPARE(model.lastIndex().isValid(), !forgotten);
    if (!forgotten)
        return;

    History history(model);
    // As QML hands it back: a variant holding the index.
    QTest::ignoreMessage(QtCriticalMsg, "item == NULL");
    model.onTreeViewItemClicked(QVariant::fromValue(held));
    // The click is not lost: it is handled as a click on the root, which opens the plant page.
    QCOMPARE(history.text(), QStringLiteral("plantInfo"));
    QCOMPARE(model.currentItem(), model.root());
    QTest::ignoreMessage(QtCriticalMsg, "item == NULL");
    // The root has no picture; for it the model returns the name of the role.
    QCOMPARE(model.data(held, ZDPlantModel::itemIconImagePath).toString(), QStringLiteral("itemIconImagePath"));
    QTest::ignoreMessage(QtCriticalMsg, "item == NULL");
    QCOMPARE(model.getErrorFlag(held), 0);
    QTest::ignoreMessage(QtCriticalMsg, "item == NULL");
    QCOMPARE(model.getInfoToolTip(held), QString());
    int cpu = -1;
    int loop = -1;
    // The root is current now and is not a loop, so the call returns false, and no message is
    // expected since the stale index is not used.
    QVERIFY(!model.getSelectedLoop(&cpu, &loop));
}

void TstPlantModel::rebuildForgetsSelection()
{
    m_plant->setDescription(QStringLiteral("Site A"));
    ZDPlantModel model(m_plant.get());
    model.setPlant(m_plant.get());
    QCOMPARE(model.plantDescription(), QStringLiteral("Site A"));
    // The description is available through plantDescription() but not as the text of the plant
    // node, which stays empty in the tree.
    QCOMPARE(model.data(model.index(0, 0), ZDPlantModel::itemDescription).toString(), QString());
    model.onTreeViewItemClicked(QVariant::fromValue(at(model, QStringLiteral("1/0/1"))));
    History history(model);
    QSignalSpy description(&model, &ZDPlantModel::plantDescriptionChanged);
    // A null plant leaves an empty tree. The view gets a single reset and no removals, and the
    // selection and the last index are cleared with it.
    model.rebuildModel(nullptr);
    QCOMPARE(history.text(), QStringLiteral("reset"));
    // Rebuilding does not announce the description, although plantDescription() is empty
    // afterwards.
    QCOMPARE(description.count(), 0);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.plantDescription(), QString());
    QVERIFY(!model.currentItem());
    QVERIFY(!model.lastIndex().isValid());
    // The same row of the new tree is a new index: clicked again, it selects its page.
    model.rebuildModel(m_plant.get());
    // Removes the entries of both rebuilds, so the comparison below sees the click alone.
    history.clear();
    model.onTreeViewItemClicked(QVariant::fromValue(at(model, QStringLiteral("1/0/1"))));
    QCOMPARE(history.text(), QStringLiteral("loop(0 0)"));
}

void TstPlantModel::otherRoles()
{
    ZDPlantModel model(m_plant.get());
    model.setPlant(m_plant.get());
    const QModelIndex plant = model.index(0, 0);
    QCOMPARE(model.data(plant, ZDPlantModel::itemEnabled), QVariant(true));
    QCOMPARE(model.data(plant, Qt::SizeHintRole), QVariant(QSize(64, 64)));
    // Qt::ToolTipRole is 3, the number in the message. Roles without a value of their own return
    // an invalid QVariant and log a line, so the messages are announced before the calls.
    QTest::ignoreMessage(QtDebugMsg, "ZDPlantModel::data:Role 3\tNot Handled");
    QCOMPARE(model.data(plant, Qt::ToolTipRole), QVariant());
    QTest::ignoreMessage(QtDebugMsg, "Qt::DisplayRole");
    QCOMPARE(model.data(plant, Qt::DisplayRole), QVariant());
    QTest::ignoreMessage(QtCriticalMsg, "Indice non valido!!!");
    QCOMPARE(model.data(QModelIndex(), ZDPlantModel::itemDescription), QVariant());
    QCOMPARE(model.getRowPixelHeight(plant), 64);
    // Node texts come from the plant, so writing through the model is refused although the flags
    // call the node editable.
    QVERIFY(!model.setData(plant, QStringLiteral("x"), ZDPlantModel::itemDescription));
    QCOMPARE(model.roleNames().value(ZDPlantModel::itemHeight), QByteArray("itemHeight"));
    // The model adds its own role names to Qt's default ones, so "display" has to be present next
    // to "itemHeight".
    QCOMPARE(model.roleNames().value(Qt::DisplayRole), QByteArray("display"));
}

// Supplies main() with an application object and runs the fixture. The class with Q_OBJECT is
// defined in this source file, so the generated moc code has to be included after it.
QTEST_MAIN(TstPlantModel)
#include "tst_plantmodel.moc"
