/*
 * Checks how the main window's size and maximized state, and the theme index, are kept in
 * QSettings. Each test starts from an empty store in a temporary folder, and most drive a
 * WindowGeometry through load, setters and save, then read the keys back through a separate
 * QSettings object. The order of the setters matters: maximizing after a resize must bring back
 * the size from before it.
 */
#include <QtTest>

#include <QSettings>
#include <QTemporaryDir>

#include "windowgeometry.h"

namespace {
void store(const QVariant &width, const QVariant &height, const QVariant &maximized)
{
    // QSettings objects for the same application see each other's changes at once within a
    // process, so no sync is needed before the tested code reads the keys.
    QSettings s;
    s.setValue(QStringLiteral("mainWnd/width"), width);
    s.setValue(QStringLiteral("mainWnd/height"), height);
    s.setValue(QStringLiteral("mainWnd/maximized"), maximized);
}

// The three window keys as int, int, bool; empty when one is missing.
QVariantList stored()
{
    QSettings s;
    s.beginGroup(QStringLiteral("mainWnd"));
    for (const char *key : {"width", "height", "maximized"}) {
        // Without this check a missing key would convert to 0 or false and could pass for a stored
        // value.
        if (!s.contains(QLatin1String(key)))
            return {};
    }
    return {s.value(QStringLiteral("width")).toInt(), s.value(QStringLiteral("height")).toInt(),
            s.value(QStringLiteral("maximized")).toBool()};
}
} // namespace

class TstAppGeometry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void defaultsWithoutGroup();
    void loadStored();
    void maximizeAfterResize();
    void maximizeBeforeResize_data();
    void maximizeBeforeResize();
    void saveOnlyWhenChanged();
    void themeIndex();

private:
    QTemporaryDir configHome;
};

void TstAppGeometry::initTestCase()
{
    QVERIFY(configHome.isValid());
    // Before the first QSettings: the user path is fixed on first use.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    QCoreApplication::setOrganizationName(QStringLiteral("TessivoTest"));
    QCoreApplication::setApplicationName(QStringLiteral("Tessivo"));
    const QString file = QSettings().fileName();
    // init() clears the settings, so the run must stop here unless they lie in the temporary
    // folder. The added slash keeps a sibling folder whose name merely begins the same from
    // matching.
    QVERIFY2(file.startsWith(configHome.path() + QLatin1Char('/')), qPrintable(file));
}

void TstAppGeometry::init()
{
    // Runs before each test function and each data row, so no test sees keys left by another.
    QSettings s;
    s.clear();
}

void TstAppGeometry::defaultsWithoutGroup()
{
    WindowGeometry g;
    QCOMPARE(g.width, 960);
    QCOMPARE(g.height, 720);
    QVERIFY(!g.maximized);
    // A new object counts as changed until load() resets the flag, which it does even when nothing
    // is stored.
    QVERIFY(g.dirty);
    g.load();
    QCOMPARE(g.width, 960);
    QCOMPARE(g.height, 720);
    QVERIFY(!g.maximized);
    QVERIFY(!g.dirty);
    QCOMPARE(loadThemeIndex(), 0);
    // Reading the defaults must not write them back.
    QVERIFY(QSettings().allKeys().isEmpty());
}

void TstAppGeometry::loadStored()
{
    store(1280, 800, true);
    WindowGeometry g;
    g.load();
    QCOMPARE(g.width, 1280);
    QCOMPARE(g.height, 800);
    QVERIFY(g.maximized);
    QVERIFY(!g.dirty);
}

void TstAppGeometry::maximizeAfterResize()
{
    WindowGeometry g;
    g.load();
    // Plays the resize that arrives ahead of the maximized state: 1920 by 1080 goes in, and
    // setMaximized() returns to the loaded 960 by 720.
    g.setWidth(1920);
    g.setHeight(1080);
    g.setMaximized(true);
    QCOMPARE(g.width, 960);
    QCOMPARE(g.height, 720);
    QVERIFY(g.maximized);
    g.save();
    QVERIFY(!g.dirty);
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(stored(), (QVariantList{960, 720, true}));
    QSettings s;
    s.beginGroup(QStringLiteral("mainWnd"));
    QCOMPARE(s.childKeys(), (QStringList{"height", "maximized", "width"}));
}

// A visibility change before any size change keeps the loaded (or initial) size.
void TstAppGeometry::maximizeBeforeResize_data()
{
    QTest::addColumn<bool>("storedBefore");
    QTest::addColumn<bool>("maximize");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("loaded, maximize") << true << true << 1280 << 800;
    QTest::newRow("loaded, restore") << true << false << 1280 << 800;
    QTest::newRow("nothing stored") << false << true << 960 << 720;
}

void TstAppGeometry::maximizeBeforeResize()
{
    QFETCH(bool, storedBefore);
    QFETCH(bool, maximize);
    QFETCH(int, width);
    QFETCH(int, height);
    if (storedBefore)
        store(1280, 800, false);
    WindowGeometry g;
    g.load();
    g.setMaximized(maximize);
    QCOMPARE(g.width, width);
    QCOMPARE(g.height, height);
    g.save();
    QCOMPARE(stored(), (QVariantList{width, height, maximize}));
}

void TstAppGeometry::saveOnlyWhenChanged()
{
    WindowGeometry g;
    g.load();
    g.save();
    QVERIFY(QSettings().allKeys().isEmpty());

    g.setHeight(700);
    g.save();
    QCOMPARE(stored(), (QVariantList{960, 700, false}));
    // Written at most once per change.
    store(1, 2, true);
    // The earlier save() reset the flag, so this one must leave the values 1, 2 and true from the
    // other writer alone.
    g.save();
    QCOMPARE(stored(), (QVariantList{1, 2, true}));
}

void TstAppGeometry::themeIndex()
{
    saveThemeIndex(1);
    QCOMPARE(loadThemeIndex(), 1);
    QCOMPARE(QSettings().value(QStringLiteral("mainWnd/themeIndex")).toUInt(), 1u);
    saveThemeIndex(0);
    QCOMPARE(loadThemeIndex(), 0);
}

QTEST_GUILESS_MAIN(TstAppGeometry)
#include "tst_app_geometry.moc"
