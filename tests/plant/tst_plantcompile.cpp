// The compile of a plant into a folder: which files it puts there (the bytes the library writes
// from the same plant), what it leaves, the file it names when one cannot be written, and the
// plant's compiling state while the copy into the image runs.
#include <QtTest>

#include <QTemporaryDir>

#include "compiledfolder.h"
#include "plant.h"
#include "plantbuilder.h"
#include "plantcompile.h"
#include "plantcontent.h"
#include "testutil.h"

namespace {

using testutil::kCompiledCfg;
using testutil::kCompiledMap;
using testutil::LibraryOutput;

void makePlant(Plant &plant, bool sib)
{
    testutil::fillPlant(plant);
    if (sib)
        plant.enableSIB(0);
    else
        plant.disableSIB(0);
}

} // namespace

class TstPlantCompile : public QObject
{
    Q_OBJECT

public:
    // The plant with its SIB on compiled into the folder under the file size limit, in a child:
    // folder, limit.
    static QByteArray compileJob(const QStringList &args);

private slots:
    void init();
    void compile_data();
    void compile();
    void plantCompilingWhileCopied();
    void writeFailureKeepsOldFiles_data();
    void writeFailureKeepsOldFiles();
};

void TstPlantCompile::init()
{
    QVERIFY(testutil::useModel(testutil::kModelQ7, true));
}

void TstPlantCompile::compile_data()
{
    QTest::addColumn<bool>("sib");
    QTest::addColumn<QString>("present"); // what the folder holds before: "" nothing, "old" files, "folders"
    QTest::addColumn<QString>("result");  // the file that failed (%1 the folder) and the id of why
    QTest::addColumn<QString>("files");
    QTest::addColumn<QString>("written"); // the files the result names as put in place

    QTest::newRow("SIB off: the image only") << false << "" << "" << "CFG_IN.BIN=new" << "%1/CFG_IN.BIN";
    QTest::newRow("SIB on: image and map")
        << true << "" << "" << "CFG_IN.BIN=new ModbusMap.csv=new" << "%1/CFG_IN.BIN %1/ModbusMap.csv";
    QTest::newRow("old files replaced")
        << true << "old" << "" << "CFG_IN.BIN=new ModbusMap.csv=new" << "%1/CFG_IN.BIN %1/ModbusMap.csv";
    QTest::newRow("SIB off: an old map stays")
        << false << "old" << "" << "CFG_IN.BIN=new ModbusMap.csv=old" << "%1/CFG_IN.BIN";
    // Both outputs are made before either is put in place; the map goes first.
    QTest::newRow("image not writable") << true << "folders" << "%1/ModbusMap.csv|FILE_PROBLEM_IS_FOLDER"
                                        << "CFG_IN.BIN=folder ModbusMap.csv=folder" << "";
    QTest::newRow("image not writable, no map") << false << "folders" << "%1/CFG_IN.BIN|FILE_PROBLEM_IS_FOLDER"
                                                << "CFG_IN.BIN=folder ModbusMap.csv=folder" << "";
}

void TstPlantCompile::compile()
{
    QFETCH(bool, sib);
    QFETCH(QString, present);
    QFETCH(QString, result);
    QFETCH(QString, files);
    QFETCH(QString, written);
    Plant plant;
    makePlant(plant, sib);
    QTemporaryDir dir;
    if (present == QLatin1String("old"))
        QVERIFY(testutil::putOldOutputs(dir.path()));
    for (const char *name : {kCompiledCfg, kCompiledMap})
        if (present == QLatin1String("folders"))
            QVERIFY(QDir().mkdir(dir.filePath(QLatin1String(name))));

    if (!result.isEmpty())
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^File not written: "));
    const PlantCompile::Result compiled = PlantCompile::compile(plant, dir.path());

    QCOMPARE(compiled.ok(), result.isEmpty());
    QCOMPARE(compiled.ok() ? QString() : compiled.failed + QLatin1Char('|') + compiled.reason,
             QString(result).replace(QStringLiteral("%1"), dir.path()));
    QVERIFY(!plant.isCompiling());
    const LibraryOutput expected = testutil::libraryOutput(plant);
    QVERIFY(!expected.cfg.isEmpty() && !expected.map.isEmpty());
    QCOMPARE(testutil::folderText(dir.path(), expected), files);
    QCOMPARE(compiled.written.join(QLatin1Char(' ')), QString(written).replace(QStringLiteral("%1"), dir.path()));
}

// The copy into the image runs through the runner once, with the plant compiling; the files come
// after it.
void TstPlantCompile::plantCompilingWhileCopied()
{
    Plant plant;
    makePlant(plant, false);
    QTemporaryDir dir;
    QStringList seen;
    const PlantCompile::Result compiled =
        PlantCompile::compile(plant, dir.path(), [&](const std::function<void()> &task) {
            seen << QStringLiteral("before: compiling %1, file %2")
                        .arg(plant.isCompiling())
                        .arg(QFile::exists(PlantCompile::cfgPath(dir.path())));
            task();
            seen << QStringLiteral("after: compiling %1").arg(plant.isCompiling());
        });
    QVERIFY(compiled.ok());
    QCOMPARE(seen.join(QLatin1Char('\n')), QStringLiteral("before: compiling 1, file 0\nafter: compiling 1"));
    QVERIFY(!plant.isCompiling());
    QVERIFY(QFile::exists(dir.filePath(QLatin1String(kCompiledCfg))));
}

// A real write failure (files may not grow past the limit, as on a full disk): the result names the
// file, and both old files stay byte for byte; nothing is left beside them.
void TstPlantCompile::writeFailureKeepsOldFiles_data()
{
    QTest::addColumn<QString>("limit"); // bytes, or "map-1": one byte short of the map
    QTest::addColumn<QString>("failed");
    QTest::newRow("image fails, map kept") << QString::number(1 << 20) << QString::fromLatin1(kCompiledCfg);
    QTest::newRow("map fails at its last byte") << "map-1" << QString::fromLatin1(kCompiledMap);
}

void TstPlantCompile::writeFailureKeepsOldFiles()
{
    QFETCH(QString, limit);
    QFETCH(QString, failed);
    QTemporaryDir dir;
    QVERIFY(testutil::putOldOutputs(dir.path()));

    const QByteArray text = testutil::runChildJob(QStringLiteral("compile"), {dir.path(), limit});

    const QString path = dir.filePath(failed);
    QCOMPARE(QString::fromUtf8(text),
             QStringList({path + "|FILE_PROBLEM_TOO_LARGE", "File not written: " + path + ": File too large"})
                 .join(QLatin1Char('\n')));
    QCOMPARE(testutil::oldFilesText(dir.path()), QStringLiteral("CFG_IN.BIN=old ModbusMap.csv=old"));
}

QByteArray TstPlantCompile::compileJob(const QStringList &args)
{
    if (!testutil::useModel(testutil::kModelQ7, true))
        return "no model";
    Plant plant;
    makePlant(plant, true);
    const LibraryOutput expected = testutil::libraryOutput(plant);
    if (expected.map.size() < 2 || expected.map.size() >= (1 << 20) || expected.cfg.size() <= (1 << 20))
        return "sizes not as the rows need";
    const QString limit = args.value(1);
    if (!testutil::limitFileSize(limit == QLatin1String("map-1") ? rlim_t(expected.map.size() - 1) : limit.toULongLong()))
        return "no limit";
    QStringList &critical = testutil::criticalMessages();
    const PlantCompile::Result compiled = PlantCompile::compile(plant, args.value(0));
    return (QStringList{compiled.failed + QLatin1Char('|') + compiled.reason} + critical).join(QLatin1Char('\n')).toUtf8();
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    testutil::runIfChildJob([](const QString &, const QStringList &args) { return TstPlantCompile::compileJob(args); });
    TstPlantCompile tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_plantcompile.moc"
