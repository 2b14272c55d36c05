// The CSV file of a loop: its name, the wiring and protocol lines, detector, module, parent and
// channel lines, and failures reported to the caller.
#include <QtTest>

#include <QTemporaryDir>

#include "KRData/KRConf.h"
#include "csvfile.h"
#include "csvreader.h"
#include "zdloop.h"

namespace {

// Sub-type codes are row numbers of the device-type table; detector() falls back to this one when
// the caller gives none.
constexpr int PHOT = 2;
constexpr int CON = 21;     // output module
constexpr int MON = 42;     // input module

// Family 1 is the detector family. The series is worked out from the hardware code, so the two
// cannot disagree: code 20 gives series 1.
PointType detector(int protocol, int hw, int subType = PHOT)
{
    return PointType(protocol, 1, seriesOf(quint16(hw)), hw, subType, 1);
}

// Family 2 is the module family. The series again follows from the code: 201 gives series 1,
// 0x400F gives series 2.
PointType module(int protocol, int hw, int subType, int channels = 1)
{
    return PointType(protocol, 2, seriesOf(quint16(hw)), hw, subType, channels);
}

// Types the entry at address of the family, lets `edit` change it and stores it back.
template <class F>
void put(ZDLoop &loop, int family, int address, const PointType &type, F edit)
{
    // Addresses count from 1 but point() takes an index from 0. The entry is copied, so the loop
    // sees no change until setPoint() stores the copy.
    ZDGenericPoint p = *loop.point(address - 1, family);
    // The type goes in before the edit runs, so that an edit can override what belongs to the
    // type, as advLoop() does for the third channel of its last module.
    p.setPointType(type);
    edit(p);
    // A failing QVERIFY returns from this helper only: the test is marked as failed, but the
    // caller goes on building the loop.
    QVERIFY(loop.setPoint(p));
}

// Program name, version and creation time are fixed, so each run writes the same header and files
// can be compared as whole texts.
CsvFrame testFrame(const QString &separator = QStringLiteral(","))
{
    CsvFrame frame;
    frame.separator = separator;
    frame.programName = QStringLiteral("Tessivo Acme");
    frame.version = QStringLiteral("2.7");
    frame.createdOn = QDateTime(QDate(2026, 3, 9), QTime(7, 5));
    return frame;
}

// Holds a comma, double quotes and a line feed, the characters that would split or end a CSV field
// if it were written without quoting.
const char *const kAwkward = "Hall, \"north\"\nside";

// An open ADV loop: two detectors, a single module, a two-channel module of series 1 and a
// four-channel module of series 2 whose third channel is not configured.
ZDLoop advLoop()
{
    ZDLoop loop(3, 12, true, ZD_LOOP_ADV);
    put(loop, 1, 1, detector(1, 20), [](ZDGenericPoint &p) {
        p.description = QString::fromUtf8(kAwkward);
        p.zone = 4;
        p.flashing = true;
        p.setCBE(QStringLiteral("AND(Z1,Z2)"));
    });
    put(loop, 1, 5, detector(1, 65), [](ZDGenericPoint &p) {
        // The bytes C3 A8 are the UTF-8 form of one accented letter, so this entry carries
        // non-ASCII text into the file.
        p.description = QString::fromUtf8("Caff\xC3\xA8");
        p.omniRadio = true;
        p.audit = false;
    });
    put(loop, 2, 2, module(1, 128, CON), [](ZDGenericPoint &p) {
        p.zone = 7;
        p.tracking = true;
        p.description = QStringLiteral("Siren");
    });
    put(loop, 2, 7, module(1, 201, CON, 2), [](ZDGenericPoint &p) {
        p.channels[0].description = QStringLiteral("Bell A");
        p.channels[0].zone = 8;
        p.channels[1].zone = 9;
        p.channels[1].fastInputLogic = true;
    });
    put(loop, 2, 10, module(1, 0x400F, MON, 4), [](ZDGenericPoint &p) {
        // Sub-type and input type are both cleared, which is how this loop leaves one channel
        // unconfigured between configured ones.
        p.channels[2].subType = 0;
        p.channels[2].inputType = 0;
        p.channels[3].description = QStringLiteral("Door");
    });
    return loop;
}

// A closed ZEFA loop with one two-channel module of series 1.
ZDLoop zefaLoop()
{
    ZDLoop loop(12, 1, false, ZD_LOOP_ZEFA);
    put(loop, 2, 7, module(2, 201, CON, 2), [](ZDGenericPoint &p) {
        p.channels[0].description = QString::fromUtf8(kAwkward);
        p.channels[1].setCBE(QStringLiteral("OR(Z3)"));
    });
    return loop;
}

// The first line of an exported file holds its full path, which changes with each temporary
// folder. The stored text has @PATH@ in that place, and the real path is filled in before the
// compare.
QString golden(const char *name, const QString &path)
{
    const QString text = QString::fromUtf8(testutil::readAll(QStringLiteral(TESSIVO_ELEMENTS_GOLDEN "/") + name));
    return QString(text).replace(QLatin1String("@PATH@"), path);
}

} // namespace

// Each test exports into a temporary folder of its own, which is removed at the end, then checks
// the result as whole text, through the CSV reader or as a returned failure.
class TstLoopCsv : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void fileName_data();
    void fileName();
    void wiringAndProtocol_data();
    void wiringAndProtocol();
    void advLoopFile();
    void zefaLoopFile();
    void awkwardFieldsReadBack();
    void otherSeparator();
    void unwritableTarget();
};

// Runs once before the tests. The model lives in the shared KRConf instance and affects the type
// names in the files, so if this step fails QtTest runs none of the tests.
void TstLoopCsv::initTestCase()
{
    // Platform 0: module types show their hardware name.
    QCOMPARE(KRConf::instance()->init_model(0), 0);
}

// CPU and loop numbers are padded with a space to two characters: 1 and 2 give "Loop_ 1_ 2.csv",
// while 12 and 1 give "Loop_12_ 1.csv".
void TstLoopCsv::fileName_data()
{
    QTest::addColumn<int>("cpu");
    QTest::addColumn<int>("loop");
    QTest::addColumn<QString>("name");

    QTest::newRow("CPU 1 loop 2") << 1 << 2 << "Loop_ 1_ 2.csv";
    QTest::newRow("CPU 3 loop 12") << 3 << 12 << "Loop_ 3_12.csv";
    QTest::newRow("CPU 12 loop 1") << 12 << 1 << "Loop_12_ 1.csv";
    QTest::newRow("CPU 64 loop 16") << 64 << 16 << "Loop_64_16.csv";
}

void TstLoopCsv::fileName()
{
    QFETCH(int, cpu);
    QFETCH(int, loop);
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const ZDLoop l(cpu, loop, false, ZD_LOOP_ADV);
    QCOMPARE(l.csvFileName(), name);
    // The export takes only the folder. Reading the file back under the expected name shows that
    // it uses the same name as csvFileName().
    QVERIFY(l.exportCSV(dir.path(), testFrame()));
    const QString path = dir.filePath(name);
    const QList<QStringList> rows = testutil::readCsvFile(path);
    QVERIFY(!rows.isEmpty());
    QCOMPARE(rows.first(), (QStringList{"CSV_FILENAME", path}));
}

// Lines 5 to 8; a loop without points (an undefined one has none) ends there.
void TstLoopCsv::wiringAndProtocol_data()
{
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("lines");

    // There are 18 titles and then one more separator at the end of the line. FormulaCBE is the
    // twelfth, so it is field 11 when counted from 0.
    const QString titles = "CSV_PT_FAMILY,CSV_PT_INDEX,Description,Type,checkAudit,Tracking,checkFlashing,"
                           "AlertLevel,lowSensibility,normalSensibility,highSensibility,FormulaCBE,areaIndex,"
                           "checkOmniSCtrlDisa,CSV_TORVA_INPUT_DEV1,CSV_TORVA_INPUT_DEV2,CSV_TORVA_INPUT_LGC,"
                           "CSV_PT_TYPE_IN_OUT,\n";
    QTest::newRow("open ADV") << true << 0
                              << "CSV_LOOP_TYPE,CSV_LOOP_TYPE_OPEN\nCSV_LOOP_PROTOCOL,CSV_LOOP_PROTOCOL_ADV\n\n" + titles;
    QTest::newRow("closed ZEFA") << false << 1
                                 << "CSV_LOOP_TYPE,CSV_LOOP_TYPE_CLOSE\nCSV_LOOP_PROTOCOL,CSV_LOOP_PROTOCOL_ZEFA\n\n"
                                        + titles;
    QTest::newRow("closed APOLLO") << false << 2
                                   << "CSV_LOOP_TYPE,CSV_LOOP_TYPE_CLOSE\nCSV_LOOP_PROTOCOL,"
                                      "CSV_LOOP_PROTOCOL_APOLLO\n\n"
                                          + titles;
    // A loop type outside 0 to 2 is still written, with the ZEFA protocol line, so the file alone
    // does not tell it from a real ZEFA loop.
    QTest::newRow("undefined") << true << 0xFFFF
                               << "CSV_LOOP_TYPE,CSV_LOOP_TYPE_OPEN\nCSV_LOOP_PROTOCOL,CSV_LOOP_PROTOCOL_ZEFA\n\n"
                                      + titles;
}

void TstLoopCsv::wiringAndProtocol()
{
    QFETCH(bool, open);
    QFETCH(int, type);
    QFETCH(QString, lines);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const ZDLoop loop(2, 3, open, type);
    QVERIFY(loop.exportCSV(dir.path(), testFrame()));
    const QString path = dir.filePath(QStringLiteral("Loop_ 2_ 3.csv"));
    // The first four lines, the last of them blank. The creation time of testFrame(), 9 March 2026
    // at 7:05, becomes 20260309 07:05.
    const QString frame = QStringLiteral("CSV_FILENAME,%1\nTessivo Acme,ID_ZD_VERSION_LBL,2.7\n"
                                         "CSV_CREATEDON,20260309 07:05\n\n")
                              .arg(path);
    // Comparing the whole file also proves that nothing follows the title line when the loop has
    // no points.
    QCOMPARE(QString::fromUtf8(testutil::readAll(path)), frame + lines);
}

void TstLoopCsv::advLoopFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(advLoop().exportCSV(dir.path(), testFrame()));
    const QString path = dir.filePath(QStringLiteral("Loop_ 3_12.csv"));
    const QString expected = golden("loop_adv.csv", path);
    // Makes sure the expected text has real content, so that an empty text cannot match an empty
    // export.
    QVERIFY(expected.contains(QLatin1String("Loop_")));
    QCOMPARE(QString::fromUtf8(testutil::readAll(path)), expected);
}

void TstLoopCsv::zefaLoopFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(zefaLoop().exportCSV(dir.path(), testFrame()));
    const QString path = dir.filePath(QStringLiteral("Loop_12_ 1.csv"));
    const QString expected = golden("loop_zefa.csv", path);
    QVERIFY(expected.contains(QLatin1String("Loop_")));
    QCOMPARE(QString::fromUtf8(testutil::readAll(path)), expected);
}

// The quoted fields come back whole: every device line keeps its 18 fields (19 with the
// separator at the end of a module line).
void TstLoopCsv::awkwardFieldsReadBack()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Both files can share one folder because their CPU and loop numbers give them different
    // names.
    QVERIFY(advLoop().exportCSV(dir.path(), testFrame()));
    QVERIFY(zefaLoop().exportCSV(dir.path(), testFrame()));

    const QList<QStringList> adv = testutil::readCsvFile(dir.filePath(QStringLiteral("Loop_ 3_12.csv")));
    // Eight lines before the devices, two detectors, one single module, and three lines each for
    // the two-channel and the four-channel module, 17 in all. Blank lines count as rows, but the
    // line feed inside the quoted description does not start a new one.
    QCOMPARE(adv.size(), 8 + 2 + 1 + 3 + 3);
    QCOMPARE(adv.at(8).size(), 18);
    QCOMPARE(adv.at(8).at(2), QString::fromUtf8(kAwkward));
    // The formula has a comma of its own, so without quotes it would fill two fields and shift
    // those after it.
    QCOMPARE(adv.at(8).at(11), QStringLiteral("AND(Z1,Z2)"));
    QCOMPARE(adv.at(9).size(), 18);
    for (int row = 10; row < adv.size(); ++row)
        QCOMPARE(adv.at(row).size(), 19);

    const QList<QStringList> zefa = testutil::readCsvFile(dir.filePath(QStringLiteral("Loop_12_ 1.csv")));
    QCOMPARE(zefa.size(), 8 + 2);
    QCOMPARE(zefa.at(8).mid(0, 3), (QStringList{"CSV_PT_MODULE", "7", QString::fromUtf8(kAwkward)}));
    // The second channel takes the next address, 7 + 1 = 8. It has a formula but no description,
    // so its third field is empty.
    QCOMPARE(zefa.at(9).mid(0, 3), (QStringList{"CSV_PT_MODULE", "8", QString()}));
}

// The separator of the frame is the one of every line.
void TstLoopCsv::otherSeparator()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(advLoop().exportCSV(dir.path(), testFrame(QStringLiteral(";"))));
    const QList<QStringList> rows =
        testutil::readCsvFile(dir.filePath(QStringLiteral("Loop_ 3_12.csv")), QStringLiteral(";"));
    // Row 4 is the fifth line, as the blank fourth line is counted too.
    QCOMPARE(rows.at(4), (QStringList{"CSV_LOOP_TYPE", "CSV_LOOP_TYPE_OPEN"}));
    QCOMPARE(rows.at(8).size(), 18);
    QCOMPARE(rows.at(8).at(11), QStringLiteral("AND(Z1,Z2)"));
}

void TstLoopCsv::unwritableTarget()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("missing"));
    // Must come before the export that logs the warning. QtTest also fails the test if the
    // announced message never arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^CSV: cannot open")));
    QVERIFY(!advLoop().exportCSV(missing, testFrame()));
    // A failed export leaves nothing behind: the missing folder is not created on the way.
    QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

    // A file name that is a folder cannot be written either.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Loop_ 3_12.csv")));
    // Each announcement covers one message, so the second failure needs its own.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^CSV: cannot open")));
    QVERIFY(!advLoop().exportCSV(dir.path(), testFrame()));
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TstLoopCsv)
#include "tst_loopcsv.moc"
