// The plant's own CSV files: the CPU list and the general parameters, against files written by hand.
#include <QtTest>

#include <QTemporaryDir>

#include "exportframe.h"
#include "plant.h"
#include "plantcontent.h"

namespace {

// General parameters with a value of its own in every field; the ones the file leaves out too.
void setParameters(Plant &p)
{
    // The comma is also the separator in the "all lines" row, so there the description contains
    // the separator itself. printerStat and sirenInstantActivation are not set here, because
    // parameters() sets them per row.
    p.description = QStringLiteral("North, wing");
    p.printerParity = 2;
    p.printerBaudRate = 19200;
    p.walkTest = 2;
    p.walkTestCPUID = 1;
    p.walkTestLoopID = 3;
    p.walkTestModuleID = 17;
    p.walkTestSubID = -1;
    p.flashingStat = true;
    p.sirenDelayTime = 300;
    p.detectorsCheckStat = true;
    p.detectorsCheckTime = 90;
    p.acknowledgementInhibitionTime = 45;
    p.autoAcknowledgementStat = false;
    p.autoAcknowledgementTime = 600;
    p.failureSystemTime = 1200;
    p.driftAllert = true;
    p.serialNumbersCheckStat = false;
    p.preAlarmLvl = 55;
    p.storagePrint = true;
    p.failureIvalidResponseTime = 6;
    p.falseFailureTimeTypeID = 9;
    p.openCircuitsFailureTime = 11;
    p.cameraLowValueTimeFailure = 21;
    p.faultMaintenanceTime = 200;
    p.sirenCorrelation = true;
    p.sirenSoundType = 3;
    p.sirenVolume = 2;
    p.evacSoundType = 4;
    p.evacSoundVolume = 3;
    p.sirenPhaseStat = false;
    // The five plantRele values all differ, so two swapped lines would no longer match the golden
    // file.
    p.plantReleAll = 2;
    p.plantReleU1 = 1;
    p.plantReleU2 = 0;
    p.plantReleFU1 = 4;
    p.plantReleFU2 = 6;
    // Not in the file.
    p.passwords[0] = 4711;
    // Also moved off its reset value, true. Should the export start to write one of these fields,
    // the extra line would break the comparison with the golden file.
    p.sirenReactMode = false;
    p.allarmsTxDelayTime = 77;
    p.evacuationChecks = true;
    p.failureTxTime = 88;
}

} // namespace

// Each test writes into its own temporary folder and compares the whole text or one line of the
// result. What the tests share is the panel model, so a test that changes it has to put it back.
class TstPlantCsv : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void cpuList();
    void emptyCpuList();
    void cpuLoopCount_data();
    void cpuLoopCount();
    void parameters_data();
    void parameters();
    void unwritableFiles();
};

void TstPlantCsv::initTestCase()
{
    QVERIFY(testutil::useModel(testutil::kModelQ7, true));
}

void TstPlantCsv::cpuList()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CPUSystem cpus;
    // Three CPUs for three cases: 0 enabled with SIBs, 1 disabled with leftover data, 2 enabled
    // without a SIB.
    cpus.init(3);
    CPUDevice *main = cpus.cpu(0);
    main->setDescription(QStringLiteral("Main"));
    main->setLibCount(2);
    // 0xFFFFFF00 is a 24-bit netmask, so these numbers hold the first octet in the highest byte.
    QVERIFY(cpus.enableNetworkSIB(0, 0xC0A8010A, 0xFFFFFF00, 0xC0A80101));
    // Called after enableNetworkSIB on the same CPU, so the golden row depends on this order of
    // the two calls.
    cpus.enableRSSIB(0, 3);
    // Not enabled, with LIBs and stored SIB addresses: neither shows.
    cpus.cpu(1)->setLibCount(2);
    QVERIFY(cpus.enableNetworkSIB(1, 0xC0A8010B, 0xFFFFFF00, 0xC0A80101));
    cpus.disableSIB(1);
    // Guards the case itself: setting LIBs and a SIB must not have enabled the CPU, or the golden
    // row would stand for something else.
    QVERIFY(!cpus.cpu(1)->isEnabled());
    // CPU 0 needs no such call: init() leaves it enabled, as the status 1 in the cpuLoopCount rows
    // shows.
    cpus.cpu(2)->setEnabled(true);
    cpus.cpu(2)->setDescription(QStringLiteral("Hall, east"));
    cpus.cpu(2)->setLibCount(1);

    const QString path = dir.filePath(QStringLiteral("Panels.csv"));
    QVERIFY(cpus.exportCSV(path, testutil::exportFrame()));
    // The first line of the file names its own path, which changes with every temporary folder, so
    // the golden text needs the path too.
    testutil::compareLines(QString::fromUtf8(testutil::readAll(path)), testutil::plantGolden("panels.csv", path));
}

void TstPlantCsv::emptyCpuList()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Panels.csv"));
    // Without init() there are no CPUs. The export still succeeds and writes the header and the
    // column titles.
    QVERIFY(CPUSystem().exportCSV(path, testutil::exportFrame(QStringLiteral(";"))));
    QCOMPARE(QString::fromUtf8(testutil::readAll(path)),
             QStringLiteral("CSV_FILENAME;%1\nTessivo Acme;ID_ZD_VERSION_LBL;2.7\nCSV_CREATEDON;20260309 07:05\n\n"
                            "CSV_CPUINDEX;CSV_CPUSTAT;CSV_CPUDESCRIPTION;CSV_CPULINECOUNT;CSV_SIBTYPE;"
                            "CSV_SIBRSADDRESS;CSV_SIBADDRESS;CSV_SIBNETMASK;CSV_SIBNETGATEWAY;\n")
                 .arg(path));
}

// The loop count is the active LIBs times the lines per LIB of the panel family.
void TstPlantCsv::cpuLoopCount_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("libs");
    QTest::addColumn<QString>("line");

    // Index 1, status 1, empty description, 2 loops, SIB disabled, then four empty SIB fields.
    // Each of the nine fields is followed by a separator, hence the five commas at the end.
    QTest::newRow("two lines per LIB, one LIB") << 0 << 1 << "1,1,,2,STR_DISABLED,,,,,";
    // 4 LIBs times 2 lines give the 8 in the fourth field.
    QTest::newRow("two lines per LIB, four LIBs") << 0 << 4 << "1,1,,8,STR_DISABLED,,,,,";
    QTest::newRow("one line per LIB") << 1 << 1 << "1,1,,1,STR_DISABLED,,,,,";
}

void TstPlantCsv::cpuLoopCount()
{
    QFETCH(int, model);
    QFETCH(int, libs);
    QFETCH(QString, line);
    QVERIFY(testutil::useModel(model, false));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CPUSystem cpus;
    cpus.init(1);
    cpus.cpu(0)->setLibCount(unsigned(libs));
    // Makes sure the model accepted all the LIBs asked for; otherwise a wrong loop count below
    // could come from the setup and not from the export.
    QCOMPARE(cpus.cpu(0)->getActiveLibCount(), libs);
    const QString path = dir.filePath(QStringLiteral("Panels.csv"));
    QVERIFY(cpus.exportCSV(path, testutil::exportFrame()));
    const QStringList lines = QString::fromUtf8(testutil::readAll(path)).split('\n');
    QCOMPARE(lines.value(5), line);
    // The later tests expect the model chosen in initTestCase().
    QVERIFY(testutil::useModel(testutil::kModelQ7, true));
}

void TstPlantCsv::parameters_data()
{
    QTest::addColumn<bool>("printer");
    QTest::addColumn<bool>("instantSounders");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("golden");

    // With the printer on and delayed sounders every line is written.
    QTest::newRow("all lines") << true << false << "," << "parameters_full.csv";
    // Without printer no parity and baud rate; instant sounders have no delay line.
    QTest::newRow("printer off, instant sounders") << false << true << ";" << "parameters_short.csv";
}

void TstPlantCsv::parameters()
{
    QFETCH(bool, printer);
    QFETCH(bool, instantSounders);
    QFETCH(QString, separator);
    QFETCH(QString, golden);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Plant plant;
    setParameters(plant);
    // These two switches decide which lines the file has, so they are set after the common values.
    plant.printerStat = printer;
    plant.sirenInstantActivation = instantSounders;
    const QString path = dir.filePath(QStringLiteral("Plant general parameters.csv"));
    QVERIFY(plant.exportParametersCSV(path, testutil::exportFrame(separator)));
    testutil::compareLines(QString::fromUtf8(testutil::readAll(path)), testutil::plantGolden(golden, path));
}

void TstPlantCsv::unwritableFiles()
{
    // A path below a file cannot be created: false, and nothing appears.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString blocker = dir.filePath(QStringLiteral("file"));
    QFile f(blocker);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    const QString path = blocker + QStringLiteral("/Panels.csv");
    Plant plant;
    // Has to come before the export. It also makes the warning compulsory: the test fails if no
    // matching message arrives. One call covers one message, so it is repeated for the second
    // export.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CSV: cannot open"));
    QVERIFY(!plant.cpuSystem.exportCSV(path, testutil::exportFrame()));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CSV: cannot open"));
    QVERIFY(!plant.exportParametersCSV(path, testutil::exportFrame()));
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"file"});
}

QTEST_GUILESS_MAIN(TstPlantCsv)
#include "tst_plantcsv.moc"
