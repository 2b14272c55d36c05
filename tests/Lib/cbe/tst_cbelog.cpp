// The simulator's log buffer: message kinds, the console copy, a full buffer, the flush to its
// files (or to none), and the check of the device index against the device records.
#include <QtTest>

#include <QTemporaryDir>

#include "KRData/KRConf.h"
#include "cbe/cberuntime.h"
#include "cbe/cbesim.h"
#include "cbe/cbestate.h"
#include "cbefixture.h"
#include "testutil.h"

using namespace cbefix;

class TstCbeLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void messagesCarryTheirKind();
    void consoleCopyIsCutTo79Characters();
    void logInitWritesItsHeader();
    void fullBufferKeepsItsLastByteZero();
    void flushWritesTheNamedFile_data();
    void flushWritesTheNamedFile();
    void dumpConfigChecksTheIndexAgainstTheRecords();
};

void TstCbeLog::initTestCase()
{
    QVERIFY(useImage(10));
    putBoard(0, 0, 0, {{0, DET, PHOT, 1}, {1, MOD, MON, 1}});
}

void TstCbeLog::init()
{
    CBE_ResetState();
}

void TstCbeLog::messagesCarryTheirKind()
{
    testutil::StdoutCapture out;
    CBE_LogMsg(0, "uno %d\n", 1);
    CBE_LogMsg(1, "due\n");
    CBE_LogMsg(2, "tre\n");
    const QString expected = QStringLiteral("\nERROR: uno 1\n\nWARNING: due\ntre\n");
    QCOMPARE(QString::fromLatin1(CBE_LogText()), expected);
    QCOMPARE(QString::fromLatin1(out.take()), expected);
    QCOMPARE(int(CBE_LogErrors()), 1);
}

void TstCbeLog::consoleCopyIsCutTo79Characters()
{
    const QByteArray text(100, 'x');
    testutil::StdoutCapture out;
    CBE_LogMsg(2, "%s", text.constData());
    QCOMPARE(out.take(), QByteArray(79, 'x'));
    QCOMPARE(QByteArray(CBE_LogText()), text);
}

void TstCbeLog::logInitWritesItsHeader()
{
    CBE_LogMsg(2, "before\n");
    CBE_LogInit();
    QCOMPARE(QString::fromLatin1(CBE_LogText()), QStringLiteral("<KRJ2Struct V2.03 (KRData V0x2602)>\n\n"));
}

// Text beyond the 4 MiB is dropped; the buffer's last byte stays the terminating zero.
void TstCbeLog::fullBufferKeepsItsLastByteZero()
{
    const QByteArray line = QByteArray(999, 'y') + '\n';
    testutil::StdoutCapture out;
    for (int i = 0; i < 4200; ++i)
        CBE_LogMsg(i == 4199 ? 0 : 2, "%s", line.constData());
    out.take();
    const char *text = CBE_LogText();
    QCOMPARE(qstrlen(text), uint(4194303));
    QCOMPARE(text[4194302], 'y');
    // The last message found the buffer full: no ERROR prefix, not counted.
    QCOMPARE(int(CBE_LogErrors()), 0);
}

// The log's and the error log's names below a folder that holds both files of an earlier run (empty:
// none named), whether an error was logged; the files the folder holds afterwards, the one of them
// that holds the log (empty: none), and what the console says ("%1": the folder).
void TstCbeLog::flushWritesTheNamedFile_data()
{
    QTest::addColumn<QString>("logName");
    QTest::addColumn<QString>("errorLogName");
    QTest::addColumn<bool>("error");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("console");

    const QStringList both{QStringLiteral("sim.err"), QStringLiteral("sim.log")};
    QTest::newRow("no file named") << "" << "" << false << both << "" << "";
    QTest::newRow("no file named, an error logged") << "" << "" << true << both << "" << "";
    QTest::newRow("log file") << "sim.log" << "sim.err" << false << QStringList{"sim.log"} << "sim.log" << "";
    QTest::newRow("error log after an error")
        << "sim.log" << "sim.err" << true << QStringList{"sim.err"} << "sim.err" << "";
    QTest::newRow("log file in a folder that does not exist")
        << "missing/sim.log" << "" << false << both << "" << "[FlushLog]Errore creazione file <%1/missing/sim.log>!\n";
}

void TstCbeLog::flushWritesTheNamedFile()
{
    QFETCH(QString, logName);
    QFETCH(QString, errorLogName);
    QFETCH(bool, error);
    QFETCH(QStringList, left);
    QFETCH(QString, written);
    QFETCH(QString, console);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString &name : {QStringLiteral("sim.log"), QStringLiteral("sim.err")}) {
        QFile old(dir.filePath(name));
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("earlier run\n") > 0);
    }
    const QByteArray logPath = logName.isEmpty() ? QByteArray() : QFile::encodeName(dir.filePath(logName));
    const QByteArray errorLogPath = errorLogName.isEmpty() ? QByteArray() : QFile::encodeName(dir.filePath(errorLogName));
    qstrncpy(cbe::rt().sim.logPath, logPath.constData(), cbe::LOG_PATH_SIZE);
    qstrncpy(cbe::rt().sim.errorLogPath, errorLogPath.constData(), cbe::LOG_PATH_SIZE);
    {
        testutil::StdoutCapture logged;
        CBE_LogMsg(error ? 0 : 2, "a line\n");
    }
    testutil::StdoutCapture out;
    FlushLog();
    QCOMPARE(QString::fromLocal8Bit(out.take()), console.contains(QLatin1String("%1")) ? console.arg(dir.path()) : console);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), left);
    if (!written.isEmpty()) {
        QFile file(dir.filePath(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QByteArray(file.readAll().constData()), QByteArray(CBE_LogText()));
        QVERIFY(QByteArray(CBE_LogText()).endsWith("a line\n"));
    }
}

// Board 1 of CPU 1 holds C1L1S1 and C1L1M2; the index entry of C1L1M2 taken away reads as missing,
// one that names another address as a different address.
void TstCbeLog::dumpConfigChecksTheIndexAgainstTheRecords()
{
    testutil::StdoutCapture out;
    QCOMPARE(CBE_DumpConfig(), 64);
    QCOMPARE(QString::fromLatin1(CBE_LogText()),
             QStringLiteral("LIB1 configurata (llIdx[0][0]):\n[ramIdx=0]S1,[ramIdx=1]M2 sub=0,\n"));

    KRConf *conf = KRConf::instance();
    {
        HooksSuspended held(conf);
        // Entries of block 0 start after the 256-byte map: 2 bytes each (address, flags).
        const uint8_t none[2] = {0xFF, 0xFF};
        QVERIFY(conf->set_data(199, none, 2, 256 + 2) <= 0);
        const uint8_t moved[2] = {7, 0x00};
        QVERIFY(conf->set_data(199, moved, 2, 256 + 0) <= 0);
    }
    CBE_ResetState();
    QCOMPARE(CBE_DumpConfig(), 64);
    QCOMPARE(QString::fromLatin1(CBE_LogText()),
             QStringLiteral("LIB1 configurata (llIdx[0][0]):\n"
                            "\nWARNING: [ramIdx=0]S8 ha addr=1\nWARNING: \n"
                            "\nWARNING: ramIdx=1: C1L1M2.0 mancante\n"
                            "\n"));
    out.take();
    conf->rebuild_device_status(false);
}

QTEST_GUILESS_MAIN(TstCbeLog)
#include "tst_cbelog.moc"
