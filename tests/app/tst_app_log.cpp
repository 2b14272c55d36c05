/*
 * Checks the log file: its line format, the start and end banners, appending, the size limit,
 * writing from two threads and what happens at exit or without a folder. Opening the log writes
 * three banner lines and installs the message handler, so a test's own first line has index 3.
 * Tests read the file back, strip the time stamps and compare the rest. Two cases that depend on
 * the end of a process run this same program again as a child, chosen by an environment variable.
 * After each test the log is closed, the earlier handler restored and the file removed.
 */
#include <QtTest>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <thread>

#include "zdlog.h"

namespace {

// Must be as long as the star lines written around both banners, as whole lines are compared.
const QByteArray kStars(87, '*');
const QByteArray kStartBanner =
    "**************\t\tAPPLICATION START: \"Tessivo\" \tv:  2.7 \t******************";
const QByteArray kEndBanner = "**************\t\tAPPLICATION END: \"Tessivo\" \t******************";

// Time stamp, timer fraction (0-9999, no padding) and " - ".
const QRegularExpression kLinePrefix(
    QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.(?:0|[1-9]\\d{0,3}) - "));

// The child of lateMessagesCarryTheTimeStamp: a static object constructed before the log logs
// from its destructor, after Qt's own statics are gone.
struct LateLogger {
    ~LateLogger() { qWarning("late message"); }
};

int lateMessageChild(int argc, char **argv)
{
    // Statics are destroyed in reverse order of construction. This one comes before those that
    // openLogFile() may create on first use, so its destructor runs after theirs.
    static LateLogger late;
    QCoreApplication app(argc, argv);
    // The names are part of the data folder's path, so they must equal those in initTestCase() for
    // the parent to find the child's log.
    QCoreApplication::setOrganizationName(QStringLiteral("TessivoTest"));
    QCoreApplication::setApplicationName(QStringLiteral("Tessivo"));
    openLogFile(QStringLiteral("2.7"));
    // The log is deliberately left open, so no end banner is written between this line and the
    // late one.
    qWarning("before exit");
    return 0;
}

// The child of fatalMessage: the handler given a fatal message, then an info line.
int fatalChild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("TessivoTest"));
    QCoreApplication::setApplicationName(QStringLiteral("Tessivo"));
    openLogFile(QStringLiteral("2.7"));
    logMessageHandler(QtFatalMsg, QMessageLogContext(), QStringLiteral("stop here"));
    qInfo("after the fatal line");
    closeLogFile();
    return 0;
}

} // namespace

class TstAppLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void lineFormat_data();
    void lineFormat();
    void bannersAndAppend();
    void handlerInstalled();
    void sizeLimit_data();
    void sizeLimit();
    void twoThreads();
    void categoryWritesTheDefaultLines();
    void lateMessagesCarryTheTimeStamp();
    void fatalMessage();
    void noFolder();

private:
    QString logPath() const { return folder + QStringLiteral("/zdq7.log"); }
    QByteArray readLog() const;
    // The lines of the log with the time-stamp prefix checked and removed.
    QList<QByteArray> bodies() const;

    QTemporaryDir dataHome;
    QString folder;
    // The handler in force before the tests, which cleanup() puts back.
    QtMessageHandler testHandler = nullptr;
};

void TstAppLog::initTestCase()
{
    QVERIFY(dataHome.isValid());
    // Sends the data folder to the temporary one; it must be set before the path is asked for
    // below.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    QCoreApplication::setOrganizationName(QStringLiteral("TessivoTest"));
    QCoreApplication::setApplicationName(QStringLiteral("Tessivo"));
    folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY2(folder.startsWith(dataHome.path() + QLatin1Char('/')), qPrintable(folder));
    // Qt hands out the current handler only when another is installed, so it is swapped out for a
    // moment and put back by the next line.
    testHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(testHandler);
}

void TstAppLog::cleanup()
{
    // Runs after each test function and data row, also after a failed one. The log is closed
    // before its file is removed, so that the next test starts with a new file rather than an
    // appended one.
    closeLogFile();
    qInstallMessageHandler(testHandler);
    QFile::remove(logPath());
}

QByteArray TstAppLog::readLog() const
{
    QFile f(logPath());
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

QList<QByteArray> TstAppLog::bodies() const
{
    QList<QByteArray> out;
    QByteArray all = readLog();
    // The last newline would otherwise give an extra empty line in the split. An empty file is
    // handled separately below, because splitting it gives one empty element rather than none.
    if (all.endsWith('\n'))
        all.chop(1);
    if (all.isEmpty())
        return out;
    for (const QByteArray &line : all.split('\n')) {
        // Latin-1 maps each byte to one character, so the match length can serve as a byte offset
        // into the line below.
        const QRegularExpressionMatch m = kLinePrefix.match(QString::fromLatin1(line));
        if (!m.hasMatch()) {
            // A bad line stays in the list, so line counts still hold and the failed comparison
            // shows its content.
            out.append("BAD PREFIX: " + line);
            continue;
        }
        out.append(line.mid(m.capturedLength()));
    }
    return out;
}

void TstAppLog::lineFormat_data()
{
    // The formats differ by level: debug and warning use @ before the line number and a tab before
    // the message, critical and fatal use a colon and no tab, and info leaves the context out.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("withContext");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("debug") << int(QtDebugMsg) << true
                           << QByteArray("Debug: [src/app/x.cpp@42\tvoid f(int)]\tmsg text");
    QTest::newRow("debug no context") << int(QtDebugMsg) << false
                                      << QByteArray("Debug: [UNDEF@0\tUNDEF]\tmsg text");
    QTest::newRow("warning") << int(QtWarningMsg) << true
                             << QByteArray("Warning: [src/app/x.cpp@42\tvoid f(int)]\tmsg text");
    QTest::newRow("warning no context") << int(QtWarningMsg) << false
                                        << QByteArray("Warning: [UNDEF@0\tUNDEF]\tmsg text");
    QTest::newRow("critical") << int(QtCriticalMsg) << true
                              << QByteArray("Critical: [src/app/x.cpp:42\tvoid f(int)]msg text");
    QTest::newRow("critical no context") << int(QtCriticalMsg) << false
                                         << QByteArray("Critical: [UNDEF:0\tUNDEF]msg text");
#ifndef TESSIVO_EDITION_XE
    // TessivoXE's handler ends the process after a fatal line (fatalMessage).
    QTest::newRow("fatal") << int(QtFatalMsg) << true
                           << QByteArray("Fatal: [src/app/x.cpp:42\tvoid f(int)]msg text");
    QTest::newRow("fatal no context") << int(QtFatalMsg) << false
                                      << QByteArray("Fatal: [UNDEF:0\tUNDEF]msg text");
#endif
    QTest::newRow("info") << int(QtInfoMsg) << true << QByteArray("Info: msg text");
    QTest::newRow("info no context") << int(QtInfoMsg) << false << QByteArray("Info: msg text");
}

void TstAppLog::lineFormat()
{
    QFETCH(int, type);
    QFETCH(bool, withContext);
    QFETCH(QByteArray, expected);

    openLogFile(QStringLiteral("2.7"));
    const QMessageLogContext context("src/app/x.cpp", 42, "void f(int)", "default");
    const QMessageLogContext none;
    // Calling the handler directly fixes file, line and function, which through qDebug() would
    // depend on the build.
    logMessageHandler(QtMsgType(type), withContext ? context : none, QStringLiteral("msg text"));

    // The log is still open here, so the test also needs each line to have reached the file when
    // the handler returns.
    const QList<QByteArray> lines = bodies();
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(3), expected);
}

void TstAppLog::bannersAndAppend()
{
    openLogFile(QStringLiteral("2.7"));
    closeLogFile();
    openLogFile(QStringLiteral("2.7"));
    qInfo("second run");
    closeLogFile();

    const QByteArray info("Info: ");
    // Two runs in one file: three start lines and three end lines, then three start lines, the
    // message and three end lines, 13 in all. The second opening must append, not replace.
    const QList<QByteArray> expected = {
        info + kStars, info + kStartBanner, info + kStars,
        info + kStars, info + kEndBanner,   info + kStars,
        info + kStars, info + kStartBanner, info + kStars,
        "Info: second run",
        info + kStars, info + kEndBanner,   info + kStars,
    };
    QCOMPARE(bodies(), expected);

    // Dropped once the log is closed.
    qInfo("after close");
    QVERIFY(!readLog().contains("after close"));
}

void TstAppLog::handlerInstalled()
{
    openLogFile(QStringLiteral("2.7"));
    qDebug("through qDebug %d", 1);
    qWarning() << "through qWarning";
    qCritical("through qCritical");

    const QByteArray log = readLog();
    // Written before the handler was installed.
    QVERIFY(!log.contains("LOG INTO"));
    const QList<QByteArray> lines = bodies();
    // Three banner lines and the three messages.
    QCOMPARE(lines.size(), 6);
    // Only the start and end are compared, because the context between them depends on where the
    // call stands and how the program is built.
    QVERIFY2(lines.at(3).startsWith("Debug: [") && lines.at(3).endsWith("]\tthrough qDebug 1"),
             lines.at(3).constData());
    QVERIFY2(lines.at(4).startsWith("Warning: [") && lines.at(4).endsWith("]\tthrough qWarning"),
             lines.at(4).constData());
    QVERIFY2(lines.at(5).startsWith("Critical: [") && lines.at(5).endsWith("]through qCritical"),
             lines.at(5).constData());
}

void TstAppLog::sizeLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("kept");
    // 10 * 1024 * 1024 = 10485760. A file of just this size is still appended to; one more byte
    // makes the log start afresh.
    QTest::newRow("exactly 10 MiB") << qint64(10485760) << true;
    QTest::newRow("one byte past") << qint64(10485761) << false;
}

void TstAppLog::sizeLimit()
{
    QFETCH(qint64, size);
    QFETCH(bool, kept);

    // QFile creates no folders, and this test writes the file before openLogFile() has run.
    QVERIFY(QDir().mkpath(folder));
    {
        QFile f(logPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        QByteArray old(int(size), 'x');
        // The old content ends in a newline so that the first new line starts on its own and its
        // prefix can be matched.
        old[int(size) - 1] = '\n';
        QCOMPARE(f.write(old), size);
    }

    openLogFile(QStringLiteral("2.7"));
    qInfo("fresh");
    closeLogFile();

    QFile f(logPath());
    QVERIFY(f.open(QIODevice::ReadOnly));
    if (kept) {
        QVERIFY(f.size() > size);
        // Proves that the old bytes are unchanged and also moves the read position past them, so
        // that the rest read below holds only the new run.
        QVERIFY(f.read(size) == QByteArray(int(size - 1), 'x') + '\n');
    } else {
        // The new run alone is seven short lines, far below this bound, while the old content is
        // far above it.
        QVERIFY(f.size() < 4096);
    }
    // When the old file was dropped nothing has been read yet, so this is the whole file. Either
    // way it must begin with a start banner.
    const QByteArray rest = f.readAll();
    const QRegularExpressionMatch m = kLinePrefix.match(QString::fromLatin1(rest));
    QVERIFY(m.hasMatch());
    QVERIFY(rest.mid(m.capturedLength()).startsWith("Info: " + kStars + '\n'));
    QVERIFY(rest.contains("Info: " + kStartBanner + '\n'));
    QVERIFY(rest.contains("Info: fresh\n"));
}

// Lines of two threads never interleave.
void TstAppLog::twoThreads()
{
    openLogFile(QStringLiteral("2.7"));
    const int perThread = 400;
    // Both threads run the same code, each with its own copy of the count, and differ only in the
    // tag.
    auto writer = [perThread](char tag) {
        for (int i = 0; i < perThread; ++i)
            qInfo("thread %c line %d %s", tag, i, "payload payload payload payload payload");
    };
    std::thread worker(writer, 'W');
    writer('M');
    // The worker must be done before the file is read, or lines could still be missing.
    worker.join();

    const QRegularExpression body(
        QStringLiteral("^Info: thread ([MW]) line (\\d+) payload payload payload payload payload$"));
    QList<QByteArray> lines = bodies();
    // The log is not closed yet, so only the start banner counts: 3 + 2 * 400 = 803 lines.
    QCOMPARE(lines.size(), 3 + 2 * perThread);
    int next[2] = {0, 0};
    for (int i = 3; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = body.match(QString::fromLatin1(lines.at(i)));
        QVERIFY2(m.hasMatch(), lines.at(i).constData());
        // Holds the number expected next from this thread, index 0 for M and 1 for W. The threads
        // may take turns in any order, but each one's numbers must rise by one, so a lost, doubled
        // or swapped line fails.
        int &n = next[m.captured(1) == QLatin1String("W") ? 1 : 0];
        QCOMPARE(m.captured(2).toInt(), n);
        ++n;
    }
    QCOMPARE(next[0], perThread);
    QCOMPARE(next[1], perThread);
}

// The log's category writes the lines of qInfo() and qDebug(); a disabled level builds no text.
void TstAppLog::categoryWritesTheDefaultLines()
{
    openLogFile(QStringLiteral("2.7"));
    int built = 0;
    // Counts its calls, which shows whether the arguments of a log statement were evaluated at
    // all.
    auto text = [&built](const char *t) {
        ++built;
        return t;
    };
    qCInfo(zdLog).noquote() << text("info line");
    qInfo().noquote() << "info line";
    qCDebug(zdLog).noquote() << text("debug line");
    // The rules name the category "default", so turning off its levels must silence zdLog too.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\ndefault.info=false"));
    qCDebug(zdLog) << text("hidden");
    qCInfo(zdLog) << text("hidden");
    QLoggingCategory::setFilterRules(QString());
    // Filter rules hold for the whole process, so they are reset before the comparisons, where a
    // failure would leave the function. This line shows that info is enabled again.
    qCInfo(zdLog).noquote() << "shown again";

    // The two hidden statements must not call text(), which leaves only the first info and debug
    // calls.
    QCOMPARE(built, 2);
    const QList<QByteArray> lines = bodies();
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines.at(3), QByteArray("Info: info line"));
    QCOMPARE(lines.at(4), QByteArray("Info: info line"));
    QVERIFY2(lines.at(5).startsWith("Debug: [") && lines.at(5).endsWith("]\tdebug line"), lines.at(5).constData());
    QCOMPARE(lines.at(6), QByteArray("Info: shown again"));
}

// Messages during static destruction at exit get the whole time stamp too.
void TstAppLog::lateMessagesCarryTheTimeStamp()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Set only in the child's environment, where main() finds it and runs lateMessageChild()
    // instead of the tests.
    env.insert(QStringLiteral("TST_APP_LOG_LATE_CHILD"), QStringLiteral("1"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);

    const QList<QByteArray> lines = bodies();
    // Three banner lines, one message before exit and one from the static destructor; the child
    // writes no end banner.
    QCOMPARE(lines.size(), 5);
    QVERIFY2(lines.at(3).startsWith("Warning: [") && lines.at(3).endsWith("]\tbefore exit"), lines.at(3).constData());
    QVERIFY2(lines.at(4).startsWith("Warning: [") && lines.at(4).endsWith("]\tlate message"), lines.at(4).constData());
}

// The handler writes a fatal line like the others and returns (the framework ends the process
// after it); TessivoXE's handler ends the process itself right after the line.
void TstAppLog::fatalMessage()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TST_APP_LOG_FATAL_CHILD"), QStringLiteral("1"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(60000));
    const QList<QByteArray> lines = bodies();
    // Guards the access to index 3 below if the child has written less.
    QVERIFY(lines.size() >= 4);
    QCOMPARE(lines.at(3), QByteArray("Fatal: [UNDEF:0\tUNDEF]stop here"));
#ifdef TESSIVO_EDITION_XE
    // A process that aborts is reported by QProcess as a crash, and the info line after the fatal
    // one must be absent.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(lines.size(), 4);
#else
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(lines.at(4), QByteArray("Info: after the fatal line"));
#endif
}

// A data folder that cannot be created: no log file, no failure.
void TstAppLog::noFolder()
{
    // A plain file stands where the data folder's parent should be, so creating a folder below it
    // fails whatever rights the user has.
    QFile blocker(dataHome.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_DATA_HOME", QFile::encodeName(blocker.fileName()));
    const QString blocked = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    openLogFile(QStringLiteral("2.7"));
    qInfo("nowhere");
    // Put back before the checks, because a failing one leaves the function and later code would
    // still see the blocked path.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    // Makes sure the path really led below the blocker; otherwise the missing file would prove
    // nothing.
    QVERIFY(blocked.startsWith(blocker.fileName()));
    QVERIFY(!QFileInfo::exists(blocked));
    QVERIFY(!QFileInfo::exists(logPath()));
}

int main(int argc, char **argv)
{
    // Must come before the test run: a child that went on to the tests would start further
    // children.
    if (qEnvironmentVariableIsSet("TST_APP_LOG_LATE_CHILD"))
        return lateMessageChild(argc, argv);
    if (qEnvironmentVariableIsSet("TST_APP_LOG_FATAL_CHILD"))
        return fatalChild(argc, argv);
    QCoreApplication app(argc, argv);
    TstAppLog test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_app_log.moc"
