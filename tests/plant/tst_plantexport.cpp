// The folder export: which files, in which order, the topology after the CSV files, and the
// failures that make it answer false with 258.
#include <QtTest>

#include <QTemporaryDir>

#include <functional>

#include "exportframe.h"
#include "plant.h"
#include "plantcontent.h"

namespace {

using PlantSetup = std::function<void(Plant &)>;

constexpr int kCannotWrite = 258;

// Messages of one call: what the export logged, swallowed.
QStringList *capturedMessages = nullptr;

void capture(QtMsgType, const QMessageLogContext &, const QString &text)
{
    capturedMessages->append(text);
}

struct ExportRun {
    bool result = false;
    QStringList log;           // the export's own lines, in order
    QStringList atTopology;    // files in the folder when the topology was asked for
    int topologyCalls = 0;
};

// Runs the export with a topology writer that lists the folder and answers topologyResult.
ExportRun runExport(Plant &plant, const QString &folder, bool topologyResult = true)
{
    ExportRun run;
    QStringList messages;
    capturedMessages = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    run.result = plant.exportToFolder(folder, testutil::exportFrame(), [&](const QString &f) {
        ++run.topologyCalls;
        run.atTopology = QDir(f).entryList(QDir::Files, QDir::Name);
        return topologyResult;
    });
    qInstallMessageHandler(previous);
    capturedMessages = nullptr;
    for (const QString &m : messages)
        if (m.startsWith(QLatin1String("Export")) || m.startsWith(QLatin1String("Plant::exportToFolder")))
            run.log << m;
    return run;
}

QStringList files(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

Q_DECLARE_METATYPE(PlantSetup)

class TstPlantExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void filesAndOrder_data();
    void filesAndOrder();
    void refusedFolder_data();
    void refusedFolder();
    void failedWriter();
    void failedTopology();
    void withoutTopology();
    void fileContents();
};

void TstPlantExport::initTestCase()
{
    QVERIFY(testutil::useModel(testutil::kModelQ7, true));
}

void TstPlantExport::filesAndOrder_data()
{
    QTest::addColumn<PlantSetup>("setup");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QStringList>("files");

    // A new plant: CPU 1 with one LIB of two loops, no repeater, no annunciator, no viewer.
    QTest::newRow("new plant") << PlantSetup([](Plant &) {})
                               << QStringList{"Export: CSV_PLANTGENPARAMETER.csv", "Export: CSV_AREASSYSTEM.csv",
                                              "Export: CSV_GROUPSSYSTEM.csv", "Export: CSV_CPUSSYSTEM.csv",
                                              "Export: loops of CPU 1", "Export: topology"}
                               << QStringList{"CSV_AREASSYSTEM.csv", "CSV_CPUSSYSTEM.csv", "CSV_GROUPSSYSTEM.csv",
                                              "CSV_PLANTGENPARAMETER.csv", "Loop_ 1_ 1.csv", "Loop_ 1_ 2.csv"};
    // CPUs 1 (two LIBs, annunciators), 2 (one LIB, a viewer) and 4 (one LIB); repeaters 1 and 3.
    QTest::newRow("filled plant")
        << PlantSetup([](Plant &p) { testutil::fillPlant(p); })
        << QStringList{"Export: CSV_PLANTGENPARAMETER.csv",
                       "Export: CSV_AREASSYSTEM.csv",
                       "Export: CSV_GROUPSSYSTEM.csv",
                       "Export: CSV_REPEATER.csv",
                       "Export: CSV_CPUSSYSTEM.csv",
                       "Export: loops of CPU 1",
                       "Export: CSV_ANNUNCIATOR_FILE_PREFIX_ 1.csv",
                       "Export: loops of CPU 2",
                       "Export: CSV_VIWER_FILE_PREFIX_ 2.csv",
                       "Export: loops of CPU 4",
                       "Export: topology"}
        << QStringList{"CSV_ANNUNCIATOR_FILE_PREFIX_ 1.csv", "CSV_AREASSYSTEM.csv", "CSV_CPUSSYSTEM.csv",
                       "CSV_GROUPSSYSTEM.csv", "CSV_PLANTGENPARAMETER.csv", "CSV_REPEATER.csv",
                       "CSV_VIWER_FILE_PREFIX_ 2.csv", "Loop_ 1_ 1.csv", "Loop_ 1_ 2.csv", "Loop_ 1_ 3.csv",
                       "Loop_ 1_ 4.csv", "Loop_ 2_ 1.csv", "Loop_ 2_ 2.csv", "Loop_ 4_ 1.csv", "Loop_ 4_ 2.csv"};
    // One enabled repeater is enough for the repeaters file; a disabled CPU writes no loops.
    QTest::newRow("one repeater, CPU 1 disabled")
        << PlantSetup([](Plant &p) {
               QVERIFY(p.repeaters.setEnabled(5, true, false));
               p.cpuSystem.cpu(0)->setEnabled(false);
           })
        << QStringList{"Export: CSV_PLANTGENPARAMETER.csv", "Export: CSV_AREASSYSTEM.csv",
                       "Export: CSV_GROUPSSYSTEM.csv", "Export: CSV_REPEATER.csv", "Export: CSV_CPUSSYSTEM.csv",
                       "Export: topology"}
        << QStringList{"CSV_AREASSYSTEM.csv", "CSV_CPUSSYSTEM.csv", "CSV_GROUPSSYSTEM.csv",
                       "CSV_PLANTGENPARAMETER.csv", "CSV_REPEATER.csv"};
}

void TstPlantExport::filesAndOrder()
{
    QFETCH(PlantSetup, setup);
    QFETCH(QStringList, log);
    QFETCH(QStringList, files);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Plant plant;
    plant.lastError = kCannotWrite; // from an earlier export
    setup(plant);

    const ExportRun run = runExport(plant, dir.path());
    QVERIFY(run.result);
    QCOMPARE(plant.lastError, 0);
    QCOMPARE(run.log, log);
    QCOMPARE(::files(dir.path()), files);
    // The topology reads every CSV file back: all of them are there when it runs.
    QCOMPARE(run.topologyCalls, 1);
    QCOMPARE(run.atTopology, files);
}

void TstPlantExport::refusedFolder_data()
{
    QTest::addColumn<QString>("name"); // below the temporary folder; empty: no folder at all

    QTest::newRow("empty name") << "";
    QTest::newRow("missing folder") << "missing";
    QTest::newRow("missing parent") << "missing/deeper";
    QTest::newRow("a file") << "file";
}

void TstPlantExport::refusedFolder()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    Plant plant;

    const ExportRun run = runExport(plant, name.isEmpty() ? QString() : dir.filePath(name));
    QVERIFY(!run.result);
    QCOMPARE(plant.lastError, kCannotWrite);
    QCOMPARE(run.topologyCalls, 0);
    QCOMPARE(run.log.size(), 1);
    QVERIFY(run.log.first().startsWith(QLatin1String("Plant::exportToFolder: not a writable folder")));
    // Nothing was created, the folder neither.
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"file"});
}

void TstPlantExport::failedWriter()
{
    // The CPU list cannot be created (a folder holds its name): the export goes on and answers false.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("CSV_CPUSSYSTEM.csv")));
    Plant plant;

    const ExportRun run = runExport(plant, dir.path());
    QVERIFY(!run.result);
    QCOMPARE(plant.lastError, kCannotWrite);
    QCOMPARE(run.log, (QStringList{"Export: CSV_PLANTGENPARAMETER.csv", "Export: CSV_AREASSYSTEM.csv",
                                   "Export: CSV_GROUPSSYSTEM.csv", "Export: CSV_CPUSSYSTEM.csv",
                                   "Export failed: CSV_CPUSSYSTEM.csv", "Export: loops of CPU 1",
                                   "Export: topology"}));
    QCOMPARE(files(dir.path()), (QStringList{"CSV_AREASSYSTEM.csv", "CSV_GROUPSSYSTEM.csv",
                                             "CSV_PLANTGENPARAMETER.csv", "Loop_ 1_ 1.csv", "Loop_ 1_ 2.csv"}));

    // Once the obstacle is gone the same export succeeds and clears the error.
    QVERIFY(QDir(dir.path()).rmdir(QStringLiteral("CSV_CPUSSYSTEM.csv")));
    QVERIFY(runExport(plant, dir.path()).result);
    QCOMPARE(plant.lastError, 0);
}

void TstPlantExport::failedTopology()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Plant plant;
    const ExportRun run = runExport(plant, dir.path(), false);
    QVERIFY(!run.result);
    QCOMPARE(plant.lastError, kCannotWrite);
    QCOMPARE(run.log.mid(run.log.size() - 2), (QStringList{"Export: topology", "Export failed: topology"}));
}

void TstPlantExport::withoutTopology()
{
    // Without a topology writer the CSV files are the whole export.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Plant plant;
    QVERIFY(plant.exportToFolder(dir.path(), testutil::exportFrame(), Plant::TopologyWriter()));
    QCOMPARE(files(dir.path()).size(), 6);
}

void TstPlantExport::fileContents()
{
    // Each file is its writer's, at the path the folder and the name give.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Plant plant;
    testutil::fillPlant(plant);
    const QString folder = dir.path() + QLatin1Char('/');
    QVERIFY(runExport(plant, folder).result);
    for (const QString &name : files(dir.path())) {
        const QList<QStringList> rows = testutil::readCsvFile(dir.filePath(name));
        QVERIFY2(rows.size() > 5, qPrintable(name));
        QCOMPARE(rows.at(0), (QStringList{"CSV_FILENAME", dir.filePath(name)}));
        QCOMPARE(rows.at(1), (QStringList{"Tessivo Acme", "ID_ZD_VERSION_LBL", "2.7"}));
    }
    const QList<QStringList> cpus = testutil::readCsvFile(dir.filePath(QStringLiteral("CSV_CPUSSYSTEM.csv")));
    QCOMPARE(cpus.size(), 5 + plant.cpuSystem.count());
    QCOMPARE(cpus.at(5).mid(0, 5), (QStringList{"1", "1", "Main hall", "4", "STR_ENABLED"}));
    const QList<QStringList> parameters =
        testutil::readCsvFile(dir.filePath(QStringLiteral("CSV_PLANTGENPARAMETER.csv")));
    QCOMPARE(parameters.at(4), (QStringList{"CSV_DESCRIPTION", plant.description}));
}

QTEST_GUILESS_MAIN(TstPlantExport)
#include "tst_plantexport.moc"
