// TessivoSim run as a program: the sample plant of the repository with its sample script, the same
// plant as a configuration file, and the files it refuses with a message and a non-zero status.
#include <QtTest>

#include <QProcess>

#include <unistd.h>

#include "KRData/KRConf.h"
#include "KRData/KRConfIO.h"
#include "cbesimrun.h"
#include "plantcontainer.h"
#include "simplants.h"

namespace {

// The macro must expand to a string literal for QStringLiteral to take it. The paths are handed to
// a child that runs in a temporary folder, so a relative one would be looked up there and not
// found. The next two constants are built from this one and have to stay below it.
const QString kExamples = QStringLiteral(TESSIVO_SIM_EXAMPLES);
const QString kSample = kExamples + QStringLiteral("/sample.zd");
const QString kScript = kExamples + QStringLiteral("/sample-script.txt");

// A file that cannot be opened gives the same empty array as an empty file, so callers that need
// content check for that first.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE return from this helper only: on a failure the test is marked as failed,
// but the calling test function runs on. The file is closed, and so flushed, when the helper
// returns, before a child process can read it.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

struct Result {
    // Stays -1 when the program does not start, does not finish in time or crashes, so it matches
    // none of the exit codes 0, 1 and 2 that the tests expect.
    int status = -1;
    QString out;
    QString err;
    QString report;   // report.txt of the run's folder, when there is one
};

// The program in `dir`, writing its report as "report.txt" there unless told otherwise; with a file
// size limit of `limitBlocks` 512-byte blocks (SIGXFSZ ignored, so a write past it fails) when given.
Result runProgram(const QTemporaryDir &dir, const QStringList &args, int limitBlocks = -1)
{
    // The child's current folder is `dir`, so the tests can pass bare names such as "plant.zd",
    // and the messages they compare carry those names instead of a temporary path.
    QProcess p;
    p.setWorkingDirectory(dir.path());
    // For the limited run the shell gets the program as $0 and its arguments as "$@", so no
    // argument needs quoting. exec replaces the shell, which keeps the ignored signal and the
    // limit and makes the exit status the program's own.
    if (limitBlocks < 0)
        p.start(QStringLiteral(TESSIVO_SIM_PROGRAM), args);
    else
        p.start(QStringLiteral("/bin/sh"),
                QStringList{QStringLiteral("-c"),
                            QStringLiteral("trap '' XFSZ; ulimit -f %1 && exec \"$0\" \"$@\"").arg(limitBlocks),
                            QStringLiteral(TESSIVO_SIM_PROGRAM)} +
                    args);
    Result r;
    // The wait is 120 s, as Qt's default of 30 s could cut off a slow run. It also fails when the
    // program could not be started; a child still running at this return is killed by the
    // destructor of QProcess.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.status = p.exitCode();
    // Latin-1 maps each byte to one character, so comparing the strings compares the bytes,
    // whatever the encoding of the output.
    r.out = QString::fromLatin1(p.readAllStandardOutput());
    r.err = QString::fromLatin1(p.readAllStandardError());
    // Read from this fixed name whatever report the arguments asked for: it is empty when there is
    // no such file, and holds an older report when the run left one in place.
    r.report = QString::fromLatin1(readAll(dir.filePath(QStringLiteral("report.txt"))));
    return r;
}

// A report without its first line, the host's calendar at the start.
QString withoutDate(const QString &report)
{
    // Keeps everything from the second line on; a text without a line break gives an empty string.
    return report.section('\n', 1);
}

QString golden()
{
    return QString::fromLatin1(readAll(QStringLiteral(TESSIVO_SIM_GOLDEN "/sample.txt")));
}

// The sample plant's configuration file, as the compile command writes it.
QByteArray sampleConfiguration(const QTemporaryDir &dir)
{
    // The model has to be chosen before the plant is built and copied. The work goes through the
    // shared KRConf instance of the test process, while the program under test is a separate
    // process and sees only the file. An empty result means that a step failed, and callers check
    // for it.
    if (!simplants::useModel())
        return QByteArray();
    Plant plant;
    simplants::build(plant, simplants::groupsAndOutputs());
    if (!plant.copyTo())
        return QByteArray();
    // The file stays in `dir` after the return: configurationFileGivesTheSameReport runs the
    // program on it.
    const QString path = dir.filePath(QStringLiteral("CFG_IN.BIN"));
    if (export_cfg(KRConf::instance(), path.toUtf8().constData()) != 0)
        return QByteArray();
    return readAll(path);
}

} // namespace

// Most tests start the program through runProgram in a fresh temporary folder and check its exit
// status, error output, console and report. The statuses expected are 0 for a finished run, 1 for
// a file that cannot be used or written, and 2 for a command line that is refused. Each slot
// ending in _data supplies the rows for the slot of the same name without that ending.
class TstSimProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void samplePlantIsThePlantBuiltInCode();
    void sampleRunsOnTheVirtualClock();
    void configurationFileGivesTheSameReport();
    void filesThatCannotBeUsedAreRefused_data();
    void filesThatCannotBeUsedAreRefused();
    void reportThatCannotBeWrittenFails_data();
    void reportThatCannotBeWrittenFails();
    void reportNamingAnInputIsRefused_data();
    void reportNamingAnInputIsRefused();
    void helpNamesTheScriptKeys();
    void dateIsCarriedAndOnlyTheTimeItGivesIsBounded_data();
    void dateIsCarriedAndOnlyTheTimeItGivesIsBounded();
    void wrongCommandLineIsAUsageError_data();
    void wrongCommandLineIsAUsageError();
};

void TstSimProgram::initTestCase()
{
    // Runs once before the tests. The clocks expected below hold in UTC: the epoch, for one, is
    // "Thu Jan  1 00:00:00 1970" there only.
    cbesim::useUtc();
}

// examples/sim/sample.zd holds the layout simplants::groupsAndOutputs (TESSIVO_WRITE_SIM_SAMPLE=1
// writes it anew).
void TstSimProgram::samplePlantIsThePlantBuiltInCode()
{
    QTemporaryDir dir;
    // The sample is written before the comparison below, so a run that renews it also checks the
    // new file. Qt Test runs the slots in the order of their declaration, so the later tests
    // already use it.
    if (qEnvironmentVariableIsSet("TESSIVO_WRITE_SIM_SAMPLE")) {
        QVERIFY(simplants::useModel());
        Plant plant;
        simplants::build(plant, simplants::groupsAndOutputs());
        QCOMPARE(plant.saveToFile(kSample), APP_ERR_NONE);
    }
    const plantfile::Contents contents = plantfile::unpack(readAll(kSample));
    QCOMPARE(int(contents.status), int(plantfile::Status::Ok));
    const QByteArray built = sampleConfiguration(dir);
    QVERIFY(!built.isEmpty());
    // Compares the unpacked configuration, not the plant files themselves: a change to the layout,
    // or to the way it is compiled, shows here until the sample is renewed.
    QVERIFY(contents.config == built);
}

// The README's run: the sample plant and script on the virtual clock.
void TstSimProgram::sampleRunsOnTheVirtualClock()
{
    QTemporaryDir dir;
    const Result r = runProgram(dir, {QStringLiteral("--fast"), kSample, kScript, QStringLiteral("report.txt")});
    // The error output is compared before the status, so a failing run shows the program's own
    // message in the test log.
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    CBESIM_COMPARE_REPORT(withoutDate(r.report), withoutDate(golden()));
    // The console carries the report's lines but the version line and the empty line after it, with
    // dots at line starts while the formulas run, and nothing after the report's last line.
    QString console = r.out;
    // With MultilineOption the ^ matches at the start of each line, not just of the whole text.
    // Dots further along a line are kept and must match the report.
    console.remove(QRegularExpression(QStringLiteral("^\\.+"), QRegularExpression::MultilineOption));
    QStringList lines = r.report.split(QLatin1Char('\n'));
    // Guards the fixed indexes used next: at(1), at(2) and the range that is erased.
    QVERIFY(lines.size() > 3);
    QVERIFY2(lines.at(1).startsWith(QStringLiteral("KRJ2Struct ")) && lines.at(2).isEmpty(), qPrintable(r.report));
    lines.erase(lines.begin() + 1, lines.begin() + 3);
    CBESIM_COMPARE_REPORT(console, lines.join(QLatin1Char('\n')));
    QVERIFY(console.endsWith(QStringLiteral("\n######## simulazione completata #######\n")));
}

void TstSimProgram::configurationFileGivesTheSameReport()
{
    QTemporaryDir dir;
    const QByteArray config = sampleConfiguration(dir);
    QVERIFY(!config.isEmpty());
    // Same script and same golden file as for the plant file: the kind of input must make no
    // difference to the report.
    const Result r = runProgram(dir, {QStringLiteral("--fast"), dir.filePath(QStringLiteral("CFG_IN.BIN")), kScript,
                                      QStringLiteral("report.txt")});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    CBESIM_COMPARE_REPORT(withoutDate(r.report), withoutDate(golden()));
}

// Each row has one unusable file and leaves the others usable, so the message can come only from
// that one. The texts repeat the file names as given on the command line.
void TstSimProgram::filesThatCannotBeUsedAreRefused_data()
{
    QTest::addColumn<QString>("plant");    // in the run's folder: sample.zd, CFG_IN.BIN, damaged copies
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing plant file") << "absent.zd" << kScript << "report.txt"
                                        << "TessivoSim: cannot open absent.zd: No such file or directory\n";
    QTest::newRow("not a plant file") << "text.zd" << kScript << "report.txt"
                                      << "TessivoSim: text.zd is not a plant file\n";
    QTest::newRow("plant file with damaged data") << "damaged.zd" << kScript << "report.txt"
                                                  << "TessivoSim: damaged.zd: the plant file's data do not unpack, it "
                                                     "is damaged\n";
    QTest::newRow("truncated plant file") << "truncated.zd" << kScript << "report.txt"
                                          << "TessivoSim: truncated.zd: the plant file is truncated\n";
    QTest::newRow("configuration file with a bad checksum")
        << "damaged.bin" << kScript << "report.txt"
        << "TessivoSim: damaged.bin: a checksum does not match: the file is damaged\n";
    QTest::newRow("truncated configuration file")
        << "truncated.bin" << kScript << "report.txt"
        << "TessivoSim: truncated.bin: the file ends too early: it is damaged or incomplete\n";
    QTest::newRow("plant file whose configuration counts 57 records of 198")
        << "count.zd" << kScript << "report.txt"
        << "TessivoSim: count.zd: the file's content is not a valid configuration\n";
    QTest::newRow("configuration file with block 6 numbered 7")
        << "twice.bin" << kScript << "report.txt"
        << "TessivoSim: twice.bin: the file's content is not a valid configuration\n";
    QTest::newRow("missing script") << "sample.zd" << "absent.txt" << "report.txt"
                                    << "TessivoSim: cannot open absent.txt: No such file or directory\n";
    QTest::newRow("report that cannot be created") << "sample.zd" << kScript << "no/such/folder/report.txt"
                                                   << "TessivoSim: cannot create the report no/such/folder/report.txt: No "
                                                      "such file or directory\n";
}

void TstSimProgram::filesThatCannotBeUsedAreRefused()
{
    QFETCH(QString, plant);
    QFETCH(QString, script);
    QFETCH(QString, report);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QByteArray sample = readAll(kSample);
    // The sizes are checked because fixed byte positions are changed below; an unreadable sample
    // would come back empty.
    QVERIFY(sample.size() > 100);
    const QByteArray config = sampleConfiguration(dir);
    QVERIFY(config.size() > 100);
    writeAll(dir.filePath(QStringLiteral("sample.zd")), sample);
    writeAll(dir.filePath(QStringLiteral("text.zd")), "C1L1S1=ALARM\n");
    QByteArray damaged = sample;
    // An XOR with a value other than zero changes every one of these 20 bytes, whatever it held:
    // 0x00 becomes 0x5A. The start of the file stays intact, so the program still takes it for a
    // plant file and fails only on unpacking.
    for (int i = 40; i < 60; ++i)
        damaged[i] = char(damaged[i] ^ 0x5A);
    writeAll(dir.filePath(QStringLiteral("damaged.zd")), damaged);
    writeAll(dir.filePath(QStringLiteral("truncated.zd")), sample.left(sample.size() / 2));
    // A byte of the first block's image changed: its checksum no longer matches.
    QByteArray badCrc = config;
    // Position 25: 8 bytes of file head, 7 bytes of record head, then byte 10 of the image.
    // Flipping one bit leaves the lengths and the structure as they were.
    badCrc[8 + 7 + 10] = char(badCrc[8 + 7 + 10] ^ 0x01);
    writeAll(dir.filePath(QStringLiteral("damaged.bin")), badCrc);
    writeAll(dir.filePath(QStringLiteral("truncated.bin")), config.left(config.size() - 1000));
    // The record count (byte 6) lowered: the records after the 57th would be dropped.
    QByteArray lowered = config;
    // Makes sure that byte 6 is still the count; if the layout of the file changes, the test stops
    // here instead of damaging some other byte.
    QCOMPARE(quint8(lowered.at(6)), quint8(198));
    lowered[6] = char(57);
    // The altered configuration is packed into a plant file anew, so the container itself is in
    // order and the refusal has to come from the check of the content.
    writeAll(dir.filePath(QStringLiteral("count.zd")), plantfile::pack(lowered));
    // The record of block 6, after the file head and the records of blocks 2 to 5, numbered 7: its
    // image would take the place of block 7's.
    const int block6 = 8 + (7 + 5310) + (7 + 1500) + (7 + 64000) + (7 + 52800);
    QByteArray twice = config;
    QCOMPARE(quint8(twice.at(block6)), quint8(6));
    twice[block6] = char(7);
    writeAll(dir.filePath(QStringLiteral("twice.bin")), twice);

    // All the files are made for each row, and the row picks its own by name.
    const Result r = runProgram(dir, {QStringLiteral("--fast"), plant, script, report});
    QCOMPARE(r.status, 1);
    QCOMPARE(r.err, message);
    // A refused run must not leave even an empty report behind. The row with the missing folder
    // names another path and skips this check.
    if (report == QStringLiteral("report.txt"))
        QVERIFY(!QFile::exists(dir.filePath(report)));
}

void TstSimProgram::reportThatCannotBeWrittenFails_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<int>("limitBlocks");   // file size limit in 512-byte blocks, -1 none
    QTest::addColumn<QString>("message");
    // Not every system has /dev/full, on which each write fails for lack of space. The row is left
    // out where it is absent, or where an ordinary file has that name and writes to it would
    // succeed.
    if (QFileInfo::exists(QStringLiteral("/dev/full")) && !QFileInfo(QStringLiteral("/dev/full")).isFile())
        QTest::newRow("full device") << "/dev/full" << -1
                                     << "TessivoSim: cannot write the report /dev/full: No space left on device\n";
    // The report (1199 bytes) cut at 512 bytes: the old report stays as it was.
    QTest::newRow("file size limit") << "report.txt" << 1
                                     << "TessivoSim: cannot write the report report.txt: File too large\n";
}

void TstSimProgram::reportThatCannotBeWrittenFails()
{
    QFETCH(QString, report);
    QFETCH(int, limitBlocks);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QByteArray old("the report of an earlier run\n");
    // An earlier report is there before the run, so the test can tell a replaced or shortened
    // report from one left alone.
    writeAll(dir.filePath(QStringLiteral("report.txt")), old);
    const Result r = runProgram(dir, {QStringLiteral("--fast"), kSample, kScript, report}, limitBlocks);
    QCOMPARE(r.status, 1);
    QCOMPARE(r.err, message);
    // The run went to its end on the console.
    QVERIFY(r.out.contains(QStringLiteral("######## simulazione completata #######\n")));
    QCOMPARE(readAll(dir.filePath(QStringLiteral("report.txt"))), old);
    // No temporary or partly written file may remain beside the old report; hidden files are
    // listed too, so one with a leading dot would be found.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("report.txt")});
}

void TstSimProgram::reportNamingAnInputIsRefused_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("message");
    // In the run's folder: plant.zd, script.txt, a hard link to the plant, a symbolic link to the script.
    const QString plant = "TessivoSim: the report %1 is the plant file plant.zd: name another file for the report\n";
    const QString script = "TessivoSim: the report %1 is the script script.txt: name another file for the report\n";
    // The message repeats the report's name as typed but names the input as given in its own
    // argument, so the user sees which two collide.
    QTest::newRow("the plant file") << "plant.zd" << plant.arg("plant.zd");
    QTest::newRow("the script") << "script.txt" << script.arg("script.txt");
    QTest::newRow("the plant file by another path") << "sub/../plant.zd" << plant.arg("sub/../plant.zd");
    // A hard link has a path of its own that resolves to no other, so comparing paths, even
    // resolved ones, does not reveal it: the files themselves have to be compared.
    QTest::newRow("a hard link to the plant file") << "hardlink.zd" << plant.arg("hardlink.zd");
    QTest::newRow("a symbolic link to the script") << "symlink.txt" << script.arg("symlink.txt");
}

void TstSimProgram::reportNamingAnInputIsRefused()
{
    QFETCH(QString, report);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QByteArray sample = readAll(kSample);
    const QByteArray script = readAll(kScript);
    QVERIFY(!sample.isEmpty() && !script.isEmpty());
    writeAll(dir.filePath(QStringLiteral("plant.zd")), sample);
    writeAll(dir.filePath(QStringLiteral("script.txt")), script);
    // "sub/../plant.zd" is resolved through the folder, so the path works only if "sub" exists.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    // The POSIX call, since QFile::link makes a symbolic link on Unix. Both encoded names are
    // temporaries that live until the call has returned.
    QCOMPARE(link(QFile::encodeName(dir.filePath(QStringLiteral("plant.zd"))).constData(),
                  QFile::encodeName(dir.filePath(QStringLiteral("hardlink.zd"))).constData()),
             0);
    // The target is relative and is resolved from the folder that holds the link, so it means the
    // script beside it.
    QVERIFY(QFile::link(QStringLiteral("script.txt"), dir.filePath(QStringLiteral("symlink.txt"))));
    const Result r = runProgram(dir, {QStringLiteral("--fast"), QStringLiteral("plant.zd"), QStringLiteral("script.txt"),
                                      report});
    // Status 2, as for a wrong command line, and not the 1 of an unusable file. The empty console
    // shows that the refusal comes before the simulation starts.
    QCOMPARE(r.status, 2);
    QCOMPARE(r.err, message);
    QCOMPARE(r.out, QString());
    // Opening the report for writing would have emptied the input, also through either link, so
    // both inputs are compared byte for byte.
    QCOMPARE(readAll(dir.filePath(QStringLiteral("plant.zd"))), sample);
    QCOMPARE(readAll(dir.filePath(QStringLiteral("script.txt"))), script);
}

void TstSimProgram::helpNamesTheScriptKeys()
{
    QTemporaryDir dir;
    const Result r = runProgram(dir, {QStringLiteral("--help")});
    QCOMPARE(r.status, 0);
    // The placeholders such as <cpu> are literal text of the help. The key is passed as the
    // failure message, so the log names the one that is missing.
    for (const char *key : {"time=", "date=", "delay=", "comment=", "cmd=RESET", "cmd=TIMESTAMP",
                            "C<cpu>L<loop>S<address>=NORM|ALARM|PRE|FAULT", "C<cpu>L<loop>M<address>=OFF|ON|FAULT",
                            "--fast"})
        QVERIFY2(r.out.contains(QLatin1String(key)), key);
}

void TstSimProgram::dateIsCarriedAndOnlyTheTimeItGivesIsBounded_data()
{
    // The order is month.day.year.
    QTest::addColumn<QByteArray>("date");  // the value of the script's one line "date=<value>"
    QTest::addColumn<QString>("set");      // the clock it gives, empty when the line is refused

    QTest::newRow("31 December 2024") << QByteArray("12.31.2024") << "Tue Dec 31 00:00:00 2024";
    QTest::newRow("29 February of a leap year") << QByteArray("2.29.2024") << "Thu Feb 29 00:00:00 2024";
    QTest::newRow("29 February 2023 carried into March") << QByteArray("2.29.2023") << "Wed Mar  1 00:00:00 2023";
    // Month 31 is 24 + 7: two years on from 2024, then July, which gives 12 July 2026.
    QTest::newRow("month 31 carried into the year") << QByteArray("31.12.2024") << "Sun Jul 12 00:00:00 2026";
    // Month 13 of 1969 is January 1970, and its day 40 is nine days past the 31st: 9 February. The
    // same fields with 1968 end in February 1969 and are refused below.
    QTest::newRow("13.40.1969 carried into 9 February 1970") << QByteArray("13.40.1969") << "Mon Feb  9 00:00:00 1970";
    QTest::newRow("month 0 is December of the year before") << QByteArray("0.1.1971") << "Tue Dec  1 00:00:00 1970";
    QTest::newRow("month -11 carried back into January 1970") << QByteArray("-11.1.1971") << "Thu Jan  1 00:00:00 1970";
    // Counted from January, the month is 2^31 + 1 = 12 * 178,956,970 + 9 months back: the whole
    // years lead to January 1971 and the 9 months to April 1970. That offset does not fit in 32
    // bits, so the row fails if the sum is done in int.
    QTest::newRow("month -2^31 carried back over 178,956,971 years")
        << QByteArray("-2147483648.1.178958941") << "Wed Apr  1 00:00:00 1970";
    QTest::newRow("the epoch") << QByteArray("1.1.1970") << "Thu Jan  1 00:00:00 1970";
    QTest::newRow("the last day of year 9999") << QByteArray("12.31.9999") << "Fri Dec 31 00:00:00 9999";
    QTest::newRow("the day before the epoch") << QByteArray("12.31.1969") << QString();
    QTest::newRow("day 0 of January 1970 is the day before the epoch") << QByteArray("1.0.1970") << QString();
    QTest::newRow("13.40.1968 carried into February 1969") << QByteArray("13.40.1968") << QString();
    // The year given is within bounds, but the carry makes it 1 January 10000: the limit applies
    // to the result, not to the fields.
    QTest::newRow("month 13 of year 9999 carried into year 10000") << QByteArray("13.1.9999") << QString();
    QTest::newRow("year 10000") << QByteArray("1.1.10000") << QString();
    QTest::newRow("year -2^31") << QByteArray("1.1.-2147483648") << QString();
    QTest::newRow("year 2^31 - 1, month 2^31 - 1") << QByteArray("2147483647.1.2147483647") << QString();
    // One more than a 32-bit int holds: it has to be reported as out of range, not wrapped to a
    // negative year.
    QTest::newRow("year 2^31") << QByteArray("1.1.2147483648") << QString();
}

// A date line is converted as the C library converts a broken-down time, each field beyond its
// range carried into the next; the line is refused only when the time it gives lies before the
// epoch, where the simulated clock starts, or after the year 9999.
void TstSimProgram::dateIsCarriedAndOnlyTheTimeItGivesIsBounded()
{
    QFETCH(QByteArray, date);
    QFETCH(QString, set);
    QTemporaryDir dir;
    const QByteArray line = "date=" + date;
    writeAll(dir.filePath(QStringLiteral("script.txt")), line + '\n');
    const Result r = runProgram(dir, {QStringLiteral("--fast"), kSample, QStringLiteral("script.txt"),
                                      QStringLiteral("report.txt")});
    // A refused date line does not fail the run: the error goes into the report, and the status
    // stays 0.
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    QStringList dateLines;
    // Catches the error line as well, since that quotes the script line with its "date=". Other
    // lines of the report are left out, so the comparison below needs exactly these two, in this
    // order.
    for (const QString &l : r.report.split('\n'))
        if (l.contains(QLatin1String("date")))
            dateLines << l;
    // The script has a single line, hence "linea 1" and the time stamp of 501 ms, when the first
    // script line runs. The error line carries no time stamp.
    const QString second = set.isEmpty()
        ? QStringLiteral("ERROR: Valore fuori limite linea 1: \"%1\"").arg(QString::fromLatin1(line))
        : QStringLiteral("[00000501]set date=") + set;
    QCOMPARE(dateLines.join('\n'), QStringLiteral("[00000501]exec<date>\n") + second);
}

void TstSimProgram::wrongCommandLineIsAUsageError_data()
{
    QTest::addColumn<QStringList>("args");
    // None of the files named in these rows exists in the run's folder. A program that tried to
    // open them would end with status 1, so status 2 shows that the arguments are checked first.
    QTest::newRow("nothing") << QStringList();
    QTest::newRow("two files") << QStringList{"a.zd", "b.txt"};
    QTest::newRow("four files") << QStringList{"a.zd", "b.txt", "c.txt", "d.txt"};
    // Three files are given, the right number, so only the option can be the reason for the
    // refusal.
    QTest::newRow("unknown option") << QStringList{"--slow", "a.zd", "b.txt", "c.txt"};
}

void TstSimProgram::wrongCommandLineIsAUsageError()
{
    QFETCH(QStringList, args);
    QTemporaryDir dir;
    const Result r = runProgram(dir, args);
    QCOMPARE(r.status, 2);
    QVERIFY(r.err.contains(QStringLiteral("Usage: TessivoSim [--fast] <plant file or CFG_IN.BIN> <script> <report>\n")));
}

// Uses QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TstSimProgram)
#include "tst_simprogram.moc"
