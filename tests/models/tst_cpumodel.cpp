// The CPU table: rows and roles of a plant copy, the checked edits with the signal to the plant or
// the revert to the page, the loop-limit box, and the changes pushed back from the plant.
#include <QtTest>

#include <QAbstractItemModelTester>

#include <functional>
#include <memory>

#include "KRData/blockaccess.h"
#include "configuration.h"
#include "englishtranslation.h"
#include "modeltext.h"
#include "plant.h"
#include "plantbuilder.h"
#include "scriptedprompt.h"
#include "zdcpumodel.h"

using PlantEdit = std::function<void(Plant &)>;
// Lets a std::function travel inside a QVariant, which QTest::addColumn and QFETCH need for the
// edits of followsThePlant(). The alias stays outside the namespace because the macro has to stand
// at global scope.
Q_DECLARE_METATYPE(PlantEdit)

namespace {

// Preset and model 10 (two loops per LIB), networked: 64 CPUs and 128 loops in the plant.
constexpr int kModel = 10;
// Must match the limit the plant reports for this model, which init() checks before each test. The
// text of kLoopBox holds the same 128, so the two change together.
constexpr int kLoopLimit = 128;

// The whole recorded box as one string: any change to its title, wording or buttons in the model
// shows up as a failed comparison.
const QString kLoopBox = QStringLiteral(
    "Critical||It has reached the maximum loop limit for the active plant type|"
    "The maximum number of programmable lines for the type of active system is : 128|Ok|default Ok");

// One line per CPU, so that a failed comparison shows the complete state at once. The number is
// the plant's own, counted from 1, while cpu(position) counts from 0: position 1 prints as #2.
QString cpuText(const CPUDevice &cpu)
{
    return QStringLiteral("#%1 %2 libs=%3 ups=%4 '%5'")
        .arg(cpu.number())
        .arg(cpu.isEnabled() ? "on" : "off")
        .arg(cpu.getActiveLibCount())
        .arg(cpu.ups())
        .arg(cpu.description());
}

// Goes through QVariant so that the shared test helper prints the list; two roles come out as
// [263, 262], in the order the signal carried them.
QString rolesText(const QVector<int> &roles)
{
    return testutil::valueText(QVariant::fromValue(roles));
}

// The model's signals in emission order as one text.
class History
{
public:
    // One list for all signals shows their order relative to each other, which a separate
    // QSignalSpy per signal could not. The lambdas name no receiver object, so the connections
    // last as long as the model and not as long as the History.
    explicit History(ZDCPUModel &model)
    {
        // The device is turned into text while the signal is being delivered, so later changes to
        // it do not alter the record.
        QObject::connect(&model, &ZDCPUModel::cpuDeviceModified, [this](const CPUDevice &dev, const QVector<int> &roles) {
            m_calls << QStringLiteral("modified(%1 %2)").arg(cpuText(dev), rolesText(roles));
        });
        QObject::connect(&model, &ZDCPUModel::revertData,
                         [this](int row) { m_calls << QStringLiteral("revert(%1)").arg(row); });
        QObject::connect(&model, &ZDCPUModel::selectCPURqst,
                         [this](uint cpu) { m_calls << QStringLiteral("select(%1)").arg(cpu); });
        // Prints top-left and bottom-right as row,column: dataChanged(3,0 3,6 [263]) is row 3 over
        // all seven columns, and dataChanged(0,0 0,0 [259]) a single cell.
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex &a, const QModelIndex &b, const QVector<int> &roles) {
                             m_calls << QStringLiteral("dataChanged(%1,%2 %3,%4 %5)")
                                            .arg(a.row()).arg(a.column()).arg(b.row()).arg(b.column())
                                            .arg(rolesText(roles));
                         });
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] { m_calls << QStringLiteral("reset()"); });
    }

    // An empty text means that none of the connected signals was emitted, which is how the tests
    // check for silence.
    QString text() const { return m_calls.join(QLatin1Char(' ')); }
    void clear() { m_calls.clear(); }

private:
    QStringList m_calls;
};

// Reads the installed state from the configuration's program record, not from the plant or the
// model's copy. The index counts from 0, and a record that cannot be read counts as not installed.
bool imageInstalled(int cpuIndex)
{
    const KRData::ReadAccess<KRData::IF_KrxProg> record(KRConf::instance()->krx_block());
    return record && record->is_cpu_installed(uint32_t(cpuIndex));
}

// Gives the CPU at `position` of the plant `libs` active LIBs (disabled for 0).
void setLibs(Plant &plant, int position, int libs)
{
    CPUDevice *cpu = plant.cpuSystem.cpu(position);
    // Enabling alone already gives a CPU one LIB (see the "enabled" row of updateCPU_data), so the
    // wanted count is set afterwards.
    cpu->setEnabled(libs > 0);
    if (libs > 0)
        cpu->setLibCount(unsigned(libs));
}

// Fills CPUs from the last one down with LIBs until `free` loops of the limit are left.
void leaveFreeLoops(Plant &plant, int free)
{
    // A LIB has two loops, hence the division. With 8 loops active and free = 2, (128 - 2 - 8) / 2
    // = 59 LIBs are missing. An odd remainder would be cut off here and caught by the comparison
    // at the end.
    int missingLibs = (kLoopLimit - free - plant.getActiveLoopCount()) / 2;
    // Filling starts at the highest position so that the low CPUs, which the tests edit, keep the
    // state they were given.
    for (int position = plant.cpuSystem.count() - 1; missingLibs > 0; --position) {
        // Each CPU takes as many LIBs as it can hold; the last one filled takes what remains.
        const int libs = qMin(missingLibs, CPUDevice::kMaxLibs);
        setLibs(plant, position, libs);
        missingLibs -= libs;
    }
    // A failure here leaves this helper but not the calling test, which runs on with the wrong
    // number of free loops. The first failure reported is then the one to look at.
    QCOMPARE(plant.getActiveLoopCount(), kLoopLimit - free);
}

} // namespace

// QtTest runs the private slots in the order they are declared and feeds each test from the slot
// of the same name ending in _data. init() and cleanup() run around every data row, so no row sees
// the plant of another.
class TstCpuModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void rows_data();
    void rows();
    void roles();
    void setData_data();
    void setData();
    void withoutPlant_data();
    void withoutPlant();
    void installedCountsAtOnce();
    void editKeepsThePlantsLoops_data();
    void editKeepsThePlantsLoops();
    void updateCPU_data();
    void updateCPU();
    void followsThePlant_data();
    void followsThePlant();
    void rebuild();
    void isSameIndex_data();
    void isSameIndex();
    void selectCPU_data();
    void selectCPU();
    void setDataSlot();
    void unhandledRole();

private:
    // The plant that the models under test copy and check against. A model holds a pointer to it,
    // so tests create their models as locals that are gone before cleanup() destroys it.
    std::unique_ptr<Plant> m_plant;
    testutil::EnglishTranslation m_english;
};

// The expected box texts are English, so the translation is installed once, before any test. If
// this check fails, QtTest skips the test functions.
void TstCpuModel::initTestCase()
{
    QVERIFY(m_english.install());
}

void TstCpuModel::init()
{
    // The preset has to be in place before the plant is built: Plant takes no arguments here, and
    // its size and limit follow from the configuration set by this call.
    QVERIFY(testutil::usePreset(kModel));
    m_plant = std::make_unique<Plant>();
    // These two checks tie the constants above to the preset. If the preset changes, the tests
    // stop here instead of failing later with puzzling loop counts.
    QCOMPARE(m_plant->cpuSystem.count(), 64);
    QCOMPARE(m_plant->getLoopMaxCount(), kLoopLimit);
}

void TstCpuModel::cleanup()
{
    m_plant.reset();
}

void TstCpuModel::rows_data()
{
    QTest::addColumn<bool>("network");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("last");

    QTest::newRow("stand-alone: the main CPU only") << false << 0 << QString();
    // The main CPU has its own box outside the table, so 64 CPUs give 63 rows. Row r shows CPU r +
    // 2, and the last row, 62, is CPU 64.
    QTest::newRow("networked: CPUs 2 to 64") << true << 63
                                             << QStringLiteral("itemIconName=centrale_v_VT-J2.png itemIndex=#64 itemEnableStat=false "
                                                               "itemLibCount=0 itemSibStat=false itemUPSPresent=false itemDescription=");
}

void TstCpuModel::rows()
{
    QFETCH(bool, network);
    QFETCH(int, rows);
    QFETCH(QString, last);

    // Replaces the configuration that init() set, so this test needs a plant of its own, built
    // after this line.
    QVERIFY(testutil::useModel(kModel, network));
    const Plant plant;
    ZDCPUModel model(&plant);
    // Checks the model against Qt's rules for item models while it is being used and reports a
    // breach as a test failure. It is attached before the first query so that the queries below
    // are covered too.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), rows);
    QCOMPARE(model.columnCount(), 7);
    if (rows > 0)
        QCOMPARE(testutil::rowText(model, rows - 1, 6), last);
    // 163 is the sum of Qt's flags for selectable (1), editable (2), enabled (32) and never having
    // children (128). With no rows, index(0, 0) is invalid and has no flags.
    QCOMPARE(model.flags(model.index(0, 0)), rows > 0 ? Qt::ItemFlags(163) : Qt::ItemFlags());

    const ZDCPUModel empty(nullptr);
    QCOMPARE(empty.rowCount(), 0);
}

void TstCpuModel::roles()
{
    CPUDevice *cpu = m_plant->cpuSystem.cpu(1);
    setLibs(*m_plant, 1, 3);
    cpu->setUPS(true);
    cpu->setDescription(QStringLiteral("Hall"));
    m_plant->cpuSystem.enableRSSIB(1, 4);
    m_plant->cpuSystem.cpu(9)->setDescription(QStringLiteral("Store"));

    ZDCPUModel model(m_plant.get());

    // The constructor fills the copy; this call hands over the plant itself, which the limit check
    // and the plant's change signals depend on. withoutPlant() leaves it out on purpose.
    model.setPlant(m_plant.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The first line of the text is row 0, CPU 2. One-digit numbers are padded with a blank to "#
    // 2", so they line up with "#10".
    QCOMPARE(testutil::modelText(model).section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("itemIconName=centrale_v_VT-J2.png itemIndex=# 2 itemEnableStat=true itemLibCount=3 "
                            "itemSibStat=true itemUPSPresent=true itemDescription=Hall"));
    // Row 8 is CPU 10, at position 9 of the plant. A CPU that is not installed still shows its
    // description.
    QCOMPARE(testutil::rowText(model, 8, 3),
             QStringLiteral("itemIconName=centrale_v_VT-J2.png itemIndex=#10 itemEnableStat=false itemLibCount=0 "
                            "itemSibStat=false itemUPSPresent=false itemDescription=Store"));
    const QHash<int, QByteArray> names = model.roleNames();
    // The model's roles start one above Qt::UserRole (256) and run to 263 without a gap. The test
    // tables use the bare numbers, so inserting a role in the middle would shift their meaning.
    QCOMPARE(names.value(257), QByteArray("itemIconName"));
    QCOMPARE(names.value(263), QByteArray("itemDescription"));
    // Qt's standard role names must still be there beside the model's own ones.
    QCOMPARE(names.value(Qt::DisplayRole), QByteArray("display"));
}

// An edit ends in one of three ways: accepted, with cpuDeviceModified followed by dataChanged;
// refused with only revertData; or refused with the loop-limit box as well. The history and box
// columns tell them apart.
void TstCpuModel::setData_data()
{
    QTest::addColumn<bool>("enabled");   // CPU 2 (row 0) before the edit
    QTest::addColumn<int>("libs");
    QTest::addColumn<int>("free");       // loops left below the plant type's limit
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("history");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("after");  // CPU 2 in the model's copy afterwards
    QTest::addColumn<bool>("installed"); // CPU 2 in the image afterwards

    const QString off = QStringLiteral("#2 off libs=0 ups=0 ''");
    const QString revert = QStringLiteral("revert(0)");

    // A new CPU starts with one LIB, which needs 2 loops, and exactly 2 are free: the limit itself
    // may be reached. An accepted install also marks the CPU in the image.
    QTest::newRow("install: one LIB's loops fit exactly")
        << false << 0 << 2 << 259 << QVariant(true)
        << "modified(#2 on libs=1 ups=0 '' [259]) dataChanged(0,0 0,0 [259])" << QString()
        << "#2 on libs=1 ups=0 ''" << true;
    QTest::newRow("install: one loop short") << false << 0 << 0 << 259 << QVariant(true) << revert << kLoopBox << off << false;
    // The CPU's two LIBs take 4 loops, yet 2 free ones are enough: the check does not ask for room
    // for the LIBs it already has, and the count stays at 2.
    QTest::newRow("install an enabled CPU: checked again, sent")
        << true << 2 << 2 << 259 << QVariant(true)
        << "modified(#2 on libs=2 ups=0 '' [259]) dataChanged(0,0 0,0 [259])" << QString()
        << "#2 on libs=2 ups=0 ''" << true;
    // Installing is refused here although the CPU is already enabled. The image still says not
    // installed, because the setup changes the plant and never the image.
    QTest::newRow("install an enabled CPU: no room") << true << 2 << 0 << 259 << QVariant(true) << revert << kLoopBox
                                                     << "#2 on libs=2 ups=0 ''" << false;
    // Disabling a CPU also drops its LIB count to 0, and the full plant does not stand in the way.
    QTest::newRow("remove: never limited")
        << true << 2 << 0 << 259 << QVariant(false)
        << "modified(#2 off libs=0 ups=0 '' [259]) dataChanged(0,0 0,0 [259])" << QString() << off << false;
    QTest::newRow("remove a disabled CPU: still sent")
        << false << 0 << 0 << 259 << QVariant(false)
        << "modified(#2 off libs=0 ups=0 '' [259]) dataChanged(0,0 0,0 [259])" << QString() << off << false;
    // Only the difference counts against the limit: 3 - 1 = 2 more LIBs need 4 loops, and 4 are
    // free. The next row offers 2 and is refused.
    QTest::newRow("LIBs 1 to 3: four loops fit")
        << true << 1 << 4 << 260 << QVariant(3)
        << "modified(#2 on libs=3 ups=0 '' [260]) dataChanged(0,0 0,0 [260])" << QString()
        << "#2 on libs=3 ups=0 ''" << false;
    QTest::newRow("LIBs 1 to 3: two loops short") << true << 1 << 2 << 260 << QVariant(3) << revert << kLoopBox
                                                  << "#2 on libs=1 ups=0 ''" << false;
    QTest::newRow("LIBs 3 to 1 at the limit")
        << true << 3 << 0 << 260 << QVariant(1)
        << "modified(#2 on libs=1 ups=0 '' [260]) dataChanged(0,0 0,0 [260])" << QString()
        << "#2 on libs=1 ups=0 ''" << false;
    // Writing the value that is already there sends nothing to the plant. The page still gets
    // revertData, but no box, since no limit was hit.
    QTest::newRow("LIBs unchanged") << true << 2 << 8 << 260 << QVariant(2) << revert << QString() << "#2 on libs=2 ups=0 ''"
                                    << false;
    // Taken as an unsigned number, -1 would become a huge count. The edit must be refused with the
    // box and must leave the one LIB as it was.
    QTest::newRow("LIBs -1: no wrap-around past the limit") << true << 1 << 8 << 260 << QVariant(-1) << revert << kLoopBox
                                                             << "#2 on libs=1 ups=0 ''" << false;
    // The power supply flag takes no loops, so it can be set on a disabled CPU and with the plant
    // full.
    QTest::newRow("UPS on") << false << 0 << 0 << 262 << QVariant(true)
                            << "modified(#2 off libs=0 ups=1 '' [262]) dataChanged(0,0 0,0 [262])" << QString()
                            << "#2 off libs=0 ups=1 ''" << false;
    QTest::newRow("UPS unchanged") << false << 0 << 0 << 262 << QVariant(false) << revert << QString() << off << false;
    QTest::newRow("description")
        << false << 0 << 0 << 263 << QVariant(QStringLiteral("Hall"))
        << "modified(#2 off libs=0 ups=0 'Hall' [263]) dataChanged(0,0 0,0 [263])" << QString()
        << "#2 off libs=0 ups=0 'Hall'" << false;
    QTest::newRow("description unchanged") << false << 0 << 0 << 263 << QVariant(QString()) << revert << QString() << off
                                           << false;
    // Loops are free in this row and the two after it, so the refusal comes from the role and not
    // from the limit. No box is shown.
    QTest::newRow("icon is read-only") << false << 0 << 8 << 257 << QVariant(QStringLiteral("x.png")) << revert << QString()
                                       << off << false;
    QTest::newRow("index text is read-only") << false << 0 << 8 << 258 << QVariant(QStringLiteral("# 9")) << revert
                                             << QString() << off << false;
    QTest::newRow("SIB state is read-only") << false << 0 << 8 << 261 << QVariant(true) << revert << QString() << off
                                            << false;
    // 256 and 264 are the neighbours just outside the model's role range 257 to 263, so an
    // off-by-one in the range check would show here.
    QTest::newRow("role 256") << false << 0 << 8 << 256 << QVariant(true) << revert << QString() << off << false;
    QTest::newRow("role 264") << false << 0 << 8 << 264 << QVariant(true) << revert << QString() << off << false;
    QTest::newRow("edit role") << false << 0 << 8 << int(Qt::EditRole) << QVariant(true) << revert << QString() << off
                               << false;
}

void TstCpuModel::setData()
{
    QFETCH(bool, enabled);
    QFETCH(int, libs);
    QFETCH(int, free);
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(QString, history);
    QFETCH(QString, box);
    QFETCH(QString, after);
    QFETCH(bool, installed);

    setLibs(*m_plant, 1, libs);
    m_plant->cpuSystem.cpu(1)->setEnabled(enabled);
    // Comes after CPU 2 is set up, because the helper counts the loops already active, those of
    // CPU 2 included.
    leaveFreeLoops(*m_plant, free);
    // Makes sure that a CPU 2 found installed at the end was put into the image by the edit below.
    QVERIFY(!imageInstalled(1));

    ZDCPUModel model(m_plant.get());

    model.setPlant(m_plant.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Records each box instead of waiting for a user, so it has to exist before the edit.
    testutil::ScriptedPrompt prompt;
    History signals_(model);

    // setData answers false for accepted edits too. The outcome is told by the signals, so callers
    // must not take the return value for a refusal.
    QVERIFY(!model.setData(model.index(0, 0), value, role));
    QCOMPARE(signals_.text(), history);
    QCOMPARE(prompt.asked.join(QLatin1Char('\n')), box);
    QCOMPARE(cpuText(*model.cpuSystem().cpu(1)), after);
    QCOMPARE(imageInstalled(1), installed);
    // The plant itself is written only by the application object.
    QCOMPARE(m_plant->cpuSystem.cpu(1)->isEnabled(), enabled);
}

void TstCpuModel::withoutPlant_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("history");

    // Edits that need more loops are refused without a plant to check the limit against, and
    // without a box. CPU 2 starts with 2 LIBs, so 3 is refused while 1 needs no check and goes
    // through.
    QTest::newRow("install") << 259 << QVariant(true) << "revert(0)";
    QTest::newRow("more LIBs") << 260 << QVariant(3) << "revert(0)";
    QTest::newRow("fewer LIBs") << 260 << QVariant(1) << "modified(#2 on libs=1 ups=0 '' [260]) dataChanged(0,0 0,0 [260])";
    QTest::newRow("description") << 263 << QVariant(QStringLiteral("Hall"))
                                 << "modified(#2 on libs=2 ups=0 'Hall' [263]) dataChanged(0,0 0,0 [263])";
}

void TstCpuModel::withoutPlant()
{
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(QString, history);

    setLibs(*m_plant, 1, 2);
    // There is no setPlant() after this: the model has its copy of the CPUs but no plant to ask.
    ZDCPUModel model(m_plant.get());
    testutil::ScriptedPrompt prompt;
    History signals_(model);
    QVERIFY(!model.setData(model.index(0, 0), value, role));
    QCOMPARE(signals_.text(), history);
    QVERIFY(prompt.asked.isEmpty());
}

// What the application object does with cpuDeviceModified reaches the plant before setData
// returns, so the next check counts the LIBs just added.
void TstCpuModel::installedCountsAtOnce()
{
    // Four free loops are room for two installs of one LIB each; the third one must find the plant
    // full.
    leaveFreeLoops(*m_plant, 4);
    ZDCPUModel model(m_plant.get());
    model.setPlant(m_plant.get());
    // Plays the part of the application object. The call is direct and connected before the
    // History, so the plant already holds the edit when the History records it.
    connect(&model, &ZDCPUModel::cpuDeviceModified,
            [this](const CPUDevice &dev) { m_plant->updateCPU(dev); });
    testutil::ScriptedPrompt prompt;
    History signals_(model);

    model.setData(model.index(0, 0), true, ZDCPUModel::itemEnableStat);
    model.setData(model.index(1, 0), true, ZDCPUModel::itemEnableStat);
    model.setData(model.index(2, 0), true, ZDCPUModel::itemEnableStat);
    // There is one dataChanged per edit: writing the CPU into the plant does not come back to the
    // table as a second one. The third CPU is reverted because the first two have used up the 4
    // loops.
    QCOMPARE(signals_.text(), QStringLiteral("modified(#2 on libs=1 ups=0 '' [259]) dataChanged(0,0 0,0 [259]) "
                                             "modified(#3 on libs=1 ups=0 '' [259]) dataChanged(1,0 1,0 [259]) "
                                             "revert(2)"));
    QCOMPARE(prompt.asked, QStringList{kLoopBox});
    QCOMPARE(m_plant->getActiveLoopCount(), kLoopLimit);
}

// One row for each kind of edit, since each of them sends a whole CPU to the plant and could carry
// stale loops along.
void TstCpuModel::editKeepsThePlantsLoops_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("after"); // CPU 2 in the plant

    QTest::newRow("description") << 263 << QVariant(QStringLiteral("Hall")) << "#2 on libs=2 ups=0 'Hall'";
    QTest::newRow("UPS") << 262 << QVariant(true) << "#2 on libs=2 ups=1 ''";
    QTest::newRow("more LIBs") << 260 << QVariant(3) << "#2 on libs=3 ups=0 ''";
    QTest::newRow("install again") << 259 << QVariant(true) << "#2 on libs=2 ups=0 ''";
}

// A loop changed in the plant after the table was filled stays changed when a CPU edit of the
// table is written into the plant, as the application object does.
void TstCpuModel::editKeepsThePlantsLoops()
{
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(QString, after);

    setLibs(*m_plant, 1, 2);
    ZDCPUModel model(m_plant.get());
    model.setPlant(m_plant.get());
    connect(&model, &ZDCPUModel::cpuDeviceModified, [this](const CPUDevice &dev) { m_plant->updateCPU(dev); });
    CPUDevice *cpu = m_plant->cpuSystem.cpu(1);
    // Two LIBs give loops 0 to 3, so these are the first and the last one, in different LIBs. Both
    // must start open, or closing them would prove nothing.
    QVERIFY(cpu->isLoopOpen(0) && cpu->isLoopOpen(3));
    // Closed after the model took its copy, so the copy, and the device it sends with the edit,
    // still comes from the time when they were open.
    QVERIFY(cpu->setLoopOpen(0, false) && cpu->setLoopOpen(3, false));

    QVERIFY(!model.setData(model.index(0, 0), value, role));
    // Fetched again after the write, so that the checks do not depend on the pointer from before
    // it.
    cpu = m_plant->cpuSystem.cpu(1);
    QCOMPARE(cpuText(*cpu), after);
    QVERIFY(!cpu->isLoopOpen(0));
    QVERIFY(!cpu->isLoopOpen(3));
    QCOMPARE(cpuText(*model.cpuSystem().cpu(1)), after);
}

// The pushed device differs from the copy in every printed field but the number, so the "after"
// text shows exactly which values were taken over. The row is the number minus 2: CPU 5 is row 3.
void TstCpuModel::updateCPU_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QVector<int>>("roles");
    QTest::addColumn<QString>("history");
    QTest::addColumn<QString>("after"); // the copy's CPU of that number

    // The pushed device: enabled, 2 LIBs, UPS, described "Lab".
    QTest::newRow("description") << 5 << QVector<int>{263} << "dataChanged(3,0 3,6 [263])" << "#5 off libs=0 ups=0 'Lab'";
    QTest::newRow("UPS") << 5 << QVector<int>{262} << "dataChanged(3,0 3,6 [262])" << "#5 off libs=0 ups=1 ''";
    // With the enabled role alone, the CPU gets the single LIB of a fresh install and not the 2
    // LIBs of the pushed device.
    QTest::newRow("enabled") << 5 << QVector<int>{259} << "dataChanged(3,0 3,6 [259])" << "#5 on libs=1 ups=0 ''";
    // The exception among the roles: UPS and description come along although only 260 is named.
    QTest::newRow("LIB count takes the whole CPU") << 5 << QVector<int>{260} << "dataChanged(3,0 3,6 [260])"
                                                   << "#5 on libs=2 ups=1 'Lab'";
    QTest::newRow("SIB: signalled only") << 5 << QVector<int>{261} << "dataChanged(3,0 3,6 [261])" << "#5 off libs=0 ups=0 ''";
    QTest::newRow("two roles in order") << 5 << QVector<int>{263, 262} << "dataChanged(3,0 3,6 [263, 262])"
                                        << "#5 off libs=0 ups=1 'Lab'";
    // The main CPU is part of the copy but has no row, so its update must not signal one.
    QTest::newRow("main CPU: copied, no row") << 1 << QVector<int>{263} << QString() << "#1 on libs=1 ups=0 'Lab'";
    QTest::newRow("last CPU") << 64 << QVector<int>{263} << "dataChanged(62,0 62,6 [263])" << "#64 off libs=0 ups=0 'Lab'";
}

void TstCpuModel::updateCPU()
{
    QFETCH(int, number);
    QFETCH(QVector<int>, roles);
    QFETCH(QString, history);
    QFETCH(QString, after);

    ZDCPUModel model(m_plant.get());

    model.setPlant(m_plant.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    History signals_(model);
    // A copy of the plant's CPU keeps the right number while the changes below leave the plant
    // alone. What arrives in the model can therefore only come from updateCPU().
    CPUDevice dev(*m_plant->cpuSystem.cpu(number - 1));
    dev.setEnabled(true);
    dev.setLibCount(2);
    dev.setUPS(true);
    dev.setDescription(QStringLiteral("Lab"));
    model.updateCPU(dev, roles);
    QCOMPARE(signals_.text(), history);
    QCOMPARE(cpuText(*model.cpuSystem().cpu(number - 1)), after);
}

// The plant handed in reaches the rows by itself with the one value each CPU signal names; a
// CPU's installed state comes through the application object. Another plant handed in takes the
// connections.
void TstCpuModel::followsThePlant_data()
{
    QTest::addColumn<PlantEdit>("edit");
    QTest::addColumn<QString>("history");
    QTest::addColumn<QString>("after");

    // The lambda is wrapped explicitly because a test column accepts only its declared type.
    QTest::newRow("description") << PlantEdit([](Plant &p) { p.setCPUDescription(1, QStringLiteral("Hall")); })
                                 << "dataChanged(0,0 0,6 [263])" << "#2 on libs=2 ups=0 'Hall'";
    QTest::newRow("LIB count") << PlantEdit([](Plant &p) { p.setCPULibCount(1, 3); }) << "dataChanged(0,0 0,6 [260])"
                               << "#2 on libs=3 ups=0 ''";
    QTest::newRow("power alert") << PlantEdit([](Plant &p) { QVERIFY(p.setUPSFlag(1, true)); })
                                 << "dataChanged(0,0 0,6 [262])" << "#2 on libs=2 ups=1 ''";
    // The table keeps no SIB state of its own: the row is signalled and read again.
    QTest::newRow("SIB") << PlantEdit([](Plant &p) { p.enableRSSIB(1, 4); }) << "dataChanged(0,0 0,6 [261])"
                         << "#2 on libs=2 ups=0 ''";
    QTest::newRow("main CPU: no row") << PlantEdit([](Plant &p) { p.setCPUDescription(0, QStringLiteral("Hall")); })
                                      << "" << "#2 on libs=2 ups=0 ''";
    // The copy keeps CPU 2 enabled after the plant has disabled it: this change is expected to
    // arrive by updateCPU() and not through the plant's signals.
    QTest::newRow("installed: the application's") << PlantEdit([](Plant &p) { p.setCPUStat(1, false); }) << ""
                                                  << "#2 on libs=2 ups=0 ''";
}

void TstCpuModel::followsThePlant()
{
    QFETCH(PlantEdit, edit);
    QFETCH(QString, history);
    QFETCH(QString, after);

    setLibs(*m_plant, 1, 2);
    ZDCPUModel model(m_plant.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    History signals_(model);
    Plant other;
    // Switching to another plant and back must leave exactly one set of connections. A leftover
    // from the first setPlant() would show as a doubled dataChanged below. Switching itself
    // records nothing.
    model.setPlant(&other);
    model.setPlant(m_plant.get());
    edit(*m_plant);
    QCOMPARE(signals_.text(), history);
    QCOMPARE(cpuText(*model.cpuSystem().cpu(1)), after);

    // Once another plant is handed in, the first one reaches the rows no more.
    signals_.clear();
    model.setPlant(&other);
    m_plant->setCPUDescription(1, QStringLiteral("Gone"));
    // Off and then on, so that at least one of the calls is a real change whatever the edit above
    // has left.
    QVERIFY(m_plant->setUPSFlag(1, false) && m_plant->setUPSFlag(1, true));
    QCOMPARE(signals_.text(), QString());
}

void TstCpuModel::rebuild()
{
    ZDCPUModel model(m_plant.get());
    model.setPlant(m_plant.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    History signals_(model);
    // Written straight into the device, past the plant's own setter, so no signal reaches the
    // model and the copy keeps the old text until it is rebuilt.
    m_plant->cpuSystem.cpu(1)->setDescription(QStringLiteral("Hall"));
    QCOMPARE(model.data(model.index(0, 0), ZDCPUModel::itemDescription).toString(), QString());

    model.rebuildModel(m_plant.get());
    QCOMPARE(model.data(model.index(0, 0), ZDCPUModel::itemDescription).toString(), QStringLiteral("Hall"));
    // Rebuilding from no plant still resets the model but keeps the 63 rows, unlike a model
    // constructed without a plant, which has none.
    model.rebuildModel(nullptr);
    QCOMPARE(model.rowCount(), 63);
    QCOMPARE(signals_.text(), QStringLiteral("reset() reset()"));

    // The configuration is switched before the new plant is built. Stand-alone, only the main CPU
    // is left and the table becomes empty.
    QVERIFY(testutil::useModel(kModel, false));
    const Plant alone;
    model.rebuildModel(&alone);
    QCOMPARE(model.rowCount(), 0);
}

// The text is compared in the padded form the index column shows, so "#2" without the blank is no
// match. The index is the CPU number, not the row.
void TstCpuModel::isSameIndex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("same");

    QTest::newRow("one digit") << "# 2" << 2 << true;
    QTest::newRow("one digit without the blank") << "#2" << 2 << false;
    QTest::newRow("two digits") << "#64" << 64 << true;
    QTest::newRow("other number") << "#12" << 21 << false;
}

void TstCpuModel::isSameIndex()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    QFETCH(bool, same);
    ZDCPUModel model(m_plant.get());
    model.setPlant(m_plant.get());
    QCOMPARE(model.isSameIndex(text, index), same);
}

// The signal carries the CPU's position counted from 0, which is row + 1: row 62 gives 63. Row -1
// stands for the main CPU, and anything below it is ignored.
void TstCpuModel::selectCPU_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("history");

    QTest::newRow("main CPU box") << -1 << "select(0)";
    QTest::newRow("first row") << 0 << "select(1)";
    QTest::newRow("last row") << 62 << "select(63)";
    QTest::newRow("below -1") << -2 << QString();
}

void TstCpuModel::selectCPU()
{
    QFETCH(int, row);
    QFETCH(QString, history);
    ZDCPUModel model(m_plant.get());
    model.setPlant(m_plant.get());
    History signals_(model);
    model.selectCPU(row);
    QCOMPARE(signals_.text(), history);
}

void TstCpuModel::setDataSlot()
{
    ZDCPUModel model(m_plant.get());
    model.setPlant(m_plant.get());
    History signals_(model);
    // The message must match to the character, and the test fails if it does not appear. Row 3 is
    // reported as index 4 because position 0 is the main CPU.
    QTest::ignoreMessage(QtDebugMsg, "ZDCPUModel::setData. cpuIndex =   4 \t col =  2");
    bool result = false;
    // Calls the overload with row, column and value by its name, through the meta-object. It
    // answers true but changes nothing, so no signal is expected.
    QVERIFY(QMetaObject::invokeMethod(&model, "setData", Q_RETURN_ARG(bool, result), Q_ARG(int, 3), Q_ARG(int, 2),
                                      Q_ARG(QVariant, QVariant(true))));
    QVERIFY(result);
    QCOMPARE(signals_.text(), QString());

    // An index of no model is refused with its row.
    QVERIFY(!model.setData(QModelIndex(), true, ZDCPUModel::itemUPSPresent));
    QCOMPARE(signals_.text(), QStringLiteral("revert(-1)"));
}

void TstCpuModel::unhandledRole()
{
    ZDCPUModel model(m_plant.get());
    model.setPlant(m_plant.get());
    QTest::ignoreMessage(QtDebugMsg, "ZDCPUModel::data:Role  0 \tNot Handled");
    // Qt::DisplayRole is 0, the number in the expected message. The empty answer must come with
    // that message, so a role left out by mistake is noticed.
    QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole), QVariant());
    // The role is a valid one here, so the empty answer is due to the invalid index alone.
    QCOMPARE(model.data(QModelIndex(), ZDCPUModel::itemIndex), QVariant());
}

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(TstCpuModel)
#include "tst_cpumodel.moc"
