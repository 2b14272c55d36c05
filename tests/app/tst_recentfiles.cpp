// The recent-files list of the settings (order, duplicates, at most nine, kept on disk) and
// the model that shows it.
#include <QtTest>

#include <QAbstractItemModelTester>
#include <QTemporaryDir>

#include "configuration.h"
#include "zdparameters.h"
#include "zdparametersreference.h"
#include "zdrecentfilesmodel.h"

namespace {

// Also the name of the directory in which the settings files are expected; see settingsFile().
const char kOrg[] = "TessivoTest";

// One path per letter, in the order given: "cab" gives /plants/c.vzd, /plants/a.vzd,
// /plants/b.vzd, and an empty string an empty list.
QStringList names(const char *letters)
{
    QStringList out;
    for (const char *c = letters; *c; ++c)
        out << QStringLiteral("/plants/%1.vzd").arg(QLatin1Char(*c));
    return out;
}

} // namespace

// Each test slot starts with freshStore(), so none depends on the list another left behind.
// store() then fills the list, and nextStart() shows what of it has reached the disk.
class TstRecentFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void addToRecent_data();
    void addToRecent();
    void clear();
    void modelRows();
    void resetShowsMovedName();
    void clicked_data();
    void clicked();

private:
    QString settingsFile(const QString &app) const;
    void freshStore();
    // The next start of the program: the store's file parsed from disk (see tst_parameters).
    void nextStart();
    // Stores the list, newest first.
    static void store(const QStringList &files);

    // Takes the place of the user's configuration directory and is removed with the test object.
    QTemporaryDir configHome;
    QString app;
    // Goes up with each new store, so no name is used twice in a run.
    int storeCount = 0;
};

// Rebuilds the path QSettings gives a native settings file under XDG_CONFIG_HOME, for example
// TessivoTest/store1.conf; initTestCase() checks it against the real one.
QString TstRecentFiles::settingsFile(const QString &name) const
{
    return configHome.path() + QLatin1Char('/') + QLatin1String(kOrg) + QLatin1Char('/') + name
         + QStringLiteral(".conf");
}

// An unused name has no file yet, so the list starts out empty.
void TstRecentFiles::freshStore()
{
    app = QStringLiteral("store%1").arg(++storeCount);
    ZDParameters::setSettingsNames(QLatin1String(kOrg), app);
}

// QSettings shares what it has loaded from a file within one process, so reading under the old
// name could be answered from memory. A copy under a new name has to be parsed, and it holds just
// what was written to disk.
void TstRecentFiles::nextStart()
{
    const QString from = settingsFile(app);
    app = QStringLiteral("store%1").arg(++storeCount);
    // A store that was not written yet has no file to copy; the new name then starts empty as
    // well.
    if (QFile::exists(from))
        QVERIFY2(QFile::copy(from, settingsFile(app)), qPrintable(from));
    ZDParameters::setSettingsNames(QLatin1String(kOrg), app);
}

void TstRecentFiles::store(const QStringList &files)
{
    ZDParametersReference ref;
    // Adding puts a file in front, so the list is added from its end: for a, b, c the calls are c,
    // b, a.
    for (int i = files.size() - 1; i >= 0; --i)
        ref.addToRecentOpenFile(files.at(i));
}

void TstRecentFiles::initTestCase()
{
    QVERIFY(configHome.isValid());
    // Has to be set before the first settings are opened, or they would go to the user's own
    // directory; the last check of this slot confirms that it took effect.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    QCoreApplication::setOrganizationName(QLatin1String(kOrg));
    QCoreApplication::setApplicationName(QStringLiteral("VTJ1-02"));
    Configuration::instance()->loadDefaultConfig();
    freshStore();
    QCOMPARE(ZDParameters::openSettings()->fileName(), settingsFile(app));
}

void TstRecentFiles::addToRecent_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("first") << QStringList() << "/plants/a.vzd" << names("a");
    QTest::newRow("new name in front") << names("ab") << "/plants/c.vzd" << names("cab");
    QTest::newRow("third moves to front") << names("abc") << "/plants/c.vzd" << names("cab");
    QTest::newRow("front stays") << names("abc") << "/plants/a.vzd" << names("abc");
    QTest::newRow("ninth kept") << names("abcdefgh") << "/plants/i.vzd" << names("iabcdefgh");
    // Nine is the limit: j goes in front of a to i, and i falls off the end.
    QTest::newRow("tenth drops the oldest") << names("abcdefghi") << "/plants/j.vzd" << names("jabcdefgh");
    // A name already listed moves instead of being added, so the full list loses nothing: e goes
    // in front and the other eight keep their order.
    QTest::newRow("known name in a full list") << names("abcdefghi") << "/plants/e.vzd" << names("eabcdfghi");
    QTest::newRow("last moves to front") << names("abcdefghi") << "/plants/i.vzd" << names("iabcdefgh");
    // Names are compared with their case, so A and a are two files.
    QTest::newRow("same name other case")
        << names("ab") << "/plants/A.vzd" << (QStringList{"/plants/A.vzd"} + names("ab"));
    // Separators and quotes of the INI format inside names.
    QTest::newRow("awkward names")
        << QStringList{"/plants/x, \"y\".vzd", "/plants/@at;semi=eq.vzd"} << "/impianti/città, nord.vzd"
        << QStringList{"/impianti/città, nord.vzd", "/plants/x, \"y\".vzd", "/plants/@at;semi=eq.vzd"};
}

void TstRecentFiles::addToRecent()
{
    QFETCH(QStringList, before);
    QFETCH(QString, added);
    QFETCH(QStringList, after);

    freshStore();
    store(before);
    // Confirms the starting list first, so that a mistake in store() is not taken for one in the
    // add.
    QCOMPARE(ZDParametersReference::RecentFilesName(), before);
    ZDParametersReference().addToRecentOpenFile(added);
    QCOMPARE(ZDParametersReference::RecentFilesName(), after);
    // The same list is expected once more after a reparse, which covers the way the names are
    // written to the file and read back.
    nextStart();
    QCOMPARE(ZDParametersReference::RecentFilesName(), after);
}

void TstRecentFiles::clear()
{
    freshStore();
    store(names("abc"));
    // Created before the list is cleared: it has to see the empty list too, and so must not keep a
    // copy of its own.
    ZDParametersReference ref;
    QCOMPARE(ref.recentFilesName(), ZDParametersReference::RecentFilesName());
    ZDParametersReference::ClearRecentOpenFile();
    QVERIFY(ref.recentFilesName().isEmpty());
    nextStart();
    QVERIFY(ZDParametersReference::RecentFilesName().isEmpty());
    // The list has to take names again after it was cleared.
    ZDParametersReference().addToRecentOpenFile(QStringLiteral("/plants/z.vzd"));
    QCOMPARE(ZDParametersReference::RecentFilesName(), names("z"));
}

void TstRecentFiles::modelRows()
{
    freshStore();
    store(names("abc"));
    ZDRecentFilesModel model;
    // Watches the model from here on and reports broken rules of the item model interface as test
    // failures.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 1);
    for (int row = 0; row < 3; ++row) {
        const QModelIndex idx = model.index(row, 0);
        // Role 256 gives the row and role 257 the path; the role names checked below are those by
        // which QML reads them.
        QCOMPARE(model.data(idx, 256), QVariant(row));
        QCOMPARE(model.data(idx, 257), QVariant(names("abc").at(row)));
        QCOMPARE(int(model.flags(idx)), 163);
    }
    QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole), QVariant());
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
    QCOMPARE(model.roleNames().value(256), QByteArray("itemFileIndex"));
    QCOMPARE(model.roleNames().value(257), QByteArray("itemFileName"));
    QCOMPARE(model.property("emptyString"), QVariant(QString()));

    // The model does not watch the settings; a reset takes the new list.
    const QModelIndex stale = model.index(2, 0);
    ZDParametersReference::ClearRecentOpenFile();
    QCOMPARE(model.rowCount(), 3);
    QSignalSpy updated(&model, &ZDRecentFilesModel::dataUpdated);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.resetModel();
    // The model's own signal and the standard reset have to come exactly once each.
    QCOMPARE(updated.count(), 1);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.data(stale, 257), QVariant());
}

// A plant saved under a name already listed shows once, at the top, after the reset.
void TstRecentFiles::resetShowsMovedName()
{
    freshStore();
    store(names("abc"));
    ZDRecentFilesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    ZDParametersReference().addToRecentOpenFile(QStringLiteral("/plants/b.vzd"));
    model.resetModel();
    // b moves from second place to the front, so the three files become b, a, c and not four
    // entries.
    QCOMPARE(model.files(), names("bac"));
    QCOMPARE(model.data(model.index(0, 0), 257), QVariant(QStringLiteral("/plants/b.vzd")));
}

// Rows outside the list, below zero or past its end, must select nothing; with two files the valid
// ones are 0 and 1.
void TstRecentFiles::clicked_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("selected"); // null: nothing emitted

    QTest::newRow("empty list, row 0") << QStringList() << 0 << QString();
    QTest::newRow("first") << names("ab") << 0 << QStringLiteral("/plants/a.vzd");
    QTest::newRow("last") << names("ab") << 1 << QStringLiteral("/plants/b.vzd");
    QTest::newRow("-1") << names("ab") << -1 << QString();
    QTest::newRow("past the end") << names("ab") << 2 << QString();
    QTest::newRow("far past the end") << names("ab") << 1000 << QString();
}

void TstRecentFiles::clicked()
{
    QFETCH(QStringList, files);
    QFETCH(int, row);
    QFETCH(QString, selected);

    freshStore();
    store(files);
    ZDRecentFilesModel model;
    QSignalSpy spy(&model, &ZDRecentFilesModel::selectFile);
    // Called by name through the meta-object, so the check also fails if clicked() cannot be
    // invoked that way.
    QVERIFY(QMetaObject::invokeMethod(&model, "clicked", Q_ARG(int, row)));
    // The table marks "no signal" with a null string, which is distinct from an empty one.
    if (selected.isNull()) {
        QCOMPARE(spy.count(), 0);
    } else {
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), selected);
    }
}

// The settings and the model need no windows, so a plain core application is enough.
QTEST_GUILESS_MAIN(TstRecentFiles)
#include "tst_recentfiles.moc"
