// The device list of a folder export: "example.csv" from folders written by hand, the address
// codes, the loop file names and the zone lookup.
#include <QtTest>

#include <QDir>
#include <QTemporaryDir>

#include "csvmodifier.h"
#include "zdparametersreference.h"

namespace {

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
}

// The files of golden/devicelist/<name> copied into dir.
void copyFolder(const QString &name, const QString &dir)
{
    const QDir from(QStringLiteral(TESSIVO_IO_GOLDEN "/devicelist/") + name);
    const QStringList files = from.entryList(QDir::Files);
    QVERIFY(!files.isEmpty());
    for (const QString &file : files)
        QVERIFY(QFile::copy(from.filePath(file), dir + QLatin1Char('/') + file));
}

// The CSV token of the settings for the life of the object.
class CsvToken
{
public:
    explicit CsvToken(const QString &token) { m_params.parameters()->csvToken = token; }
    ~CsvToken() { m_params.parameters()->csvToken = QStringLiteral(","); }

private:
    ZDParametersReference m_params;
};

const char kHeader[] = "\"Panel Number\",\"Loop Number\",\"Device Address\",\"Device Class, Device Type, "
                       "Subtype\",\"CSV_PT_FAMILY\",\"Device Label\",\"Zone Address\",\"Zone Label\"\n";

} // namespace

class TstCsvModifier : public QObject
{
    Q_OBJECT

private slots:
    void goldenFolders_data();
    void goldenFolders();
    void otherSeparatorThanSettingsKeepsEveryLine();
    void noLoopFilesGivesHeaderOnly();
    void unwritableFolderFails();
    void addressCodes_data();
    void addressCodes();
    void loopFileNames_data();
    void loopFileNames();
    void zoneLabels_data();
    void zoneLabels();
};

void TstCsvModifier::goldenFolders_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("token");
    // Channels, a zone without description, a zone without area, a description with a comma and
    // quotes, a loop file without devices.
    QTest::newRow("channels") << "channels" << ",";
    // The settings' separator; no area list, a repeated line, a short line, an unknown kind, a
    // file named "Loop*" without numbers.
    QTest::newRow("semicolon, no area list") << "semicolon" << ";";
}

void TstCsvModifier::goldenFolders()
{
    QFETCH(QString, folder);
    QFETCH(QString, token);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    copyFolder(folder, dir.path());
    const CsvToken setting(token);
    const QByteArray expected = readBytes(QStringLiteral(TESSIVO_IO_GOLDEN "/devicelist/") + folder + ".expected");
    QVERIFY(CSVModifier::convertLoopFiles(dir.path()));
    QCOMPARE(readBytes(dir.filePath("example.csv")), expected);
    // A second run replaces the list and does not read it as a loop file.
    QVERIFY(CSVModifier::convertLoopFiles(dir.path() + QLatin1Char('/')));
    QCOMPARE(readBytes(dir.filePath("example.csv")), expected);
}

// Files written with ";" read with "," are one column a line: every device line still gives a row.
void TstCsvModifier::otherSeparatorThanSettingsKeepsEveryLine()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    copyFolder(QStringLiteral("semicolon"), dir.path());
    QVERIFY(CSVModifier::convertLoopFiles(dir.path()));
    const QList<QByteArray> lines = readBytes(dir.filePath("example.csv")).split('\n');
    QCOMPARE(lines.size(), 6); // header, four rows, the empty rest after the last line end
    QCOMPARE(lines.at(1), QByteArray(R"("C12","L001","D000","CSV_PT_SENSOR;1;Corridor, ","CSV_PT_SENSOR;1;Corridor","","","")"));
}

void TstCsvModifier::noLoopFilesGivesHeaderOnly()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(CSVModifier::convertLoopFiles(dir.path()));
    QCOMPARE(readBytes(dir.filePath("example.csv")), QByteArray(kHeader));
}

void TstCsvModifier::unwritableFolderFails()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString missing = dir.filePath("gone");
    QVERIFY(!CSVModifier::convertLoopFiles(missing));
    QVERIFY(!QFile::exists(missing + "/example.csv"));
}

void TstCsvModifier::addressCodes_data()
{
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QString>("code");
    QTest::newRow("detector") << QStringList{"CSV_PT_SENSOR", "7"} << "D007";
    QTest::newRow("detector, three digits") << QStringList{"CSV_PT_SENSOR", "127"} << "D127";
    QTest::newRow("module") << QStringList{"CSV_PT_MODULE", "12"} << "M012.00";
    QTest::newRow("channel") << QStringList{"CSV_PT_MODULE", "12_2"} << "M012.02";
    QTest::newRow("channel 10") << QStringList{"CSV_PT_MODULE", "240_10"} << "M240.10";
    QTest::newRow("unknown kind") << QStringList{"Note", "3"} << "M003.00";
    QTest::newRow("three parts") << QStringList{"CSV_PT_MODULE", "1_2_3"} << "M000.00";
    QTest::newRow("no address") << QStringList{"CSV_PT_MODULE"} << "M000.00";
    QTest::newRow("empty row") << QStringList{} << "M000.00";
}

void TstCsvModifier::addressCodes()
{
    QFETCH(QStringList, row);
    QFETCH(QString, code);
    QCOMPARE(CSVModifier::addressCode(row), code);
}

void TstCsvModifier::loopFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("numbers"); // "cpu/loop", or "none"
    QTest::newRow("CPU 3, loop 12") << "Loop_ 3_12.csv" << "3/12";
    QTest::newRow("CPU 12, loop 1") << "Loop_12_ 1.csv" << "12/1";
    QTest::newRow("no blanks") << "Loop_1_2.csv" << "1/2";
    QTest::newRow("no numbers") << "Loops.txt" << "none";
    QTest::newRow("no loop number") << "Loop_1.csv" << "none";
    QTest::newRow("not a number") << "Loop_a_ 1.csv" << "none";
}

void TstCsvModifier::loopFileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, numbers);
    int cpu = -1;
    int loop = -1;
    const bool ok = CSVModifier::loopFileNumbers(name, &cpu, &loop);
    QCOMPARE(ok ? QStringLiteral("%1/%2").arg(cpu).arg(loop) : QStringLiteral("none"), numbers);
}

void TstCsvModifier::zoneLabels_data()
{
    const CSVModifier::Rows areas{{"CSV_INDEX", "CSV_DESCRIPTION"}, {""}, {"1", "Hall"}, {"2"}, {" 3 ", "Store"},
                                  {"3", "Second"}};
    QTest::addColumn<CSVModifier::Rows>("rows");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("label");
    QTest::newRow("found") << areas << "1" << "Hall";
    QTest::newRow("first of two") << areas << "3" << "Store";
    QTest::newRow("no such area") << areas << "9" << "";
    QTest::newRow("row without column 1") << areas << "2" << "";
    QTest::newRow("empty key") << areas << "" << "";
    QTest::newRow("no rows") << CSVModifier::Rows() << "1" << "";
}

void TstCsvModifier::zoneLabels()
{
    QFETCH(CSVModifier::Rows, rows);
    QFETCH(QString, key);
    QFETCH(QString, label);
    QCOMPARE(CSVModifier::lookupLabel(rows, key), label);
}

QTEST_GUILESS_MAIN(TstCsvModifier)
#include "tst_csvmodifier.moc"
