// Files written whole or not at all, under real write failures: a child process whose files may not
// grow past a limit (EFBIG, as on a full disk). The old file stays byte for byte, nothing is left
// beside it, and the failure names its reason.
#include <QtTest>

#include <QTemporaryDir>

#include "testutil.h"
#include "wholefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

QByteArray content(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

} // namespace

class TstWholeFile : public QObject
{
    Q_OBJECT

public:
    // The write of the content of `size` bytes to the target under the file size limit, in a child:
    // through ("bytes" or "device"), size, limit, target.
    static QByteArray writeJob(const QStringList &args);

private slots:
    void write_data();
    void write();
    void uncommittedLeavesTargetAlone();
    void pipeWrittenInPlace();
};

void TstWholeFile::write_data()
{
    QTest::addColumn<QString>("through"); // "bytes" one write, "device" 100-byte writes of a device user
    QTest::addColumn<int>("size");
    QTest::addColumn<qlonglong>("limit");   // -1 none
    QTest::addColumn<bool>("old");        // an old file at the target
    QTest::addColumn<QByteArray>("answer");
    const qlonglong none = -1;
    QTest::newRow("written") << "bytes" << 1000 << none << true << QByteArray("written");
    QTest::newRow("written through the device") << "device" << 40000 << none << true << QByteArray("written");
    // Bytes that stay in the buffer until the end fail only when they are flushed.
    QTest::newRow("buffered bytes fail at the end") << "bytes" << 1000 << 500LL << true
                                                   << QByteArray("failed: File too large");
    QTest::newRow("last byte fails") << "bytes" << 1000 << 999LL << true << QByteArray("failed: File too large");
    QTest::newRow("large write fails") << "bytes" << 100000 << 50000LL << true
                                       << QByteArray("failed: File too large");
    QTest::newRow("device user's last bytes fail") << "device" << 40000 << 39999LL << true
                                                   << QByteArray("failed: File too large");
    QTest::newRow("device user fails early") << "device" << 40000 << 1000LL << true
                                             << QByteArray("failed: File too large");
    QTest::newRow("no old file") << "bytes" << 1000 << 500LL << false << QByteArray("failed: File too large");
}

void TstWholeFile::write()
{
    QFETCH(QString, through);
    QFETCH(int, size);
    QFETCH(qlonglong, limit);
    QFETCH(bool, old);
    QFETCH(QByteArray, answer);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target.dat"));
    const QByteArray oldBytes("the old file\n");
    if (old) {
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(oldBytes), qint64(oldBytes.size()));
    }
    const QByteArray bytes = content(size);

    const QByteArray text = testutil::runChildJob(QStringLiteral("write"),
                                                  {through, QString::number(size), QString::number(limit), target});
    QCOMPARE(text, answer);
    const bool written = answer == "written";
    QCOMPARE(fileBytes(target), written ? bytes : old ? oldBytes : QByteArray("<none>"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), old || written ? QStringList{"target.dat"} : QStringList());
}

// A target that is no file (here a pipe) cannot be replaced: it is written in place and stays what
// it is.
void TstWholeFile::pipeWrittenInPlace()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pipe"));
    QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // Held open both ways: the writer does not wait for a reader, and what it writes stays here.
    const int fd = open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK);
    QVERIFY(fd >= 0);
    auto closeFd = qScopeGuard([fd] { close(fd); });
    QVERIFY(writeWholeFile(path, "abc"));
    char buf[8] = {};
    QCOMPARE(read(fd, buf, sizeof buf), ssize_t(3));
    QCOMPARE(QByteArray(buf, 3), QByteArray("abc"));
    const QFileInfo target(path);
    QVERIFY(target.exists() && !target.isFile());
    QCOMPARE(QDir(dir.path()).entryList(QDir::System | QDir::Files | QDir::Hidden), QStringList{"pipe"});
}

QByteArray TstWholeFile::writeJob(const QStringList &args)
{
    const bool device = args.value(0) == QLatin1String("device");
    const QByteArray bytes = content(args.value(1).toInt());
    const qlonglong limit = args.value(2).toLongLong();
    if (limit >= 0 && !testutil::limitFileSize(rlim_t(limit)))
        return "no limit";
    WholeFile file(args.value(3));
    bool ok = file.open();
    if (device) {
        for (int at = 0; ok && at < bytes.size(); at += 100)
            file.device()->write(bytes.mid(at, 100));
    } else {
        ok = ok && file.write(bytes);
    }
    ok = ok && file.commit();
    return ok ? QByteArray("written") : "failed: " + file.errorString().toUtf8();
}

// Flushed but never committed (another output failed): the target keeps its bytes; no file is left.
void TstWholeFile::uncommittedLeavesTargetAlone()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target.dat"));
    {
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    {
        WholeFile file(target);
        QVERIFY(file.open());
        QVERIFY(file.write("new bytes"));
        QVERIFY(file.flush());
    }
    QCOMPARE(fileBytes(target), QByteArray("old"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"target.dat"});

    QString error;
    QVERIFY(!writeWholeFile(dir.filePath(QStringLiteral("missing/target.dat")), "new", &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(writeWholeFile(target, "new", &error));
    QCOMPARE(fileBytes(target), QByteArray("new"));
    QCOMPARE(error, QString());
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    testutil::runIfChildJob([](const QString &, const QStringList &args) { return TstWholeFile::writeJob(args); });
    TstWholeFile tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_wholefile.moc"
