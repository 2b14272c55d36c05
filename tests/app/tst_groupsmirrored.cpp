// The groups page's high- and low-sensitivity groups through the real window in a right-to-left
// language and in English, at the program's two usual sizes, once per program: the plant file
// names both groups; after a switch of the language each group's picture, check box (its tick and
// its label) and group number stand whole in the window's sight beside the plant tree, none over
// another, in the order of the language (the line mirrored in Arabic and Hebrew, its check box
// drawn as every check box of the window), and the number box shows the group the file names; a
// group number typed and confirmed with Return is stored and saved.
#include <QtTest>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>

#include "configuration.h"
#include "plant.h"
#include "programloop.h"
#include "programwindow.h"
#include "quickitems.h"
#include "rowselection.h"
#include "sceneitems.h"
#include "zdgroup.h"
#include "zdparametersreference.h"
#include "zdqkapp.h"

using testutil::app;
using testutil::fileBytes;
using testutil::findItem;
using testutil::readPlantFile;
using testutil::shownItem;
using testutil::window;

namespace {

constexpr int kPreset = ConfigurationCommon::VTJ2_02;
// The groups the file names, above the default border of 300 direct groups.
constexpr int kHighGroup = 301;
constexpr int kLowGroup = 302;
constexpr int kTypedGroup = 305;

// The rectangle an item covers in the window; for a text, the part its text is painted in.
QRectF sceneRect(const QQuickItem *item)
{
    qreal width = item->width();
    const QVariant painted = item->property("contentWidth");
    if (item->inherits("QQuickText") && painted.isValid())
        width = qMin(width, painted.toReal());
    qreal x = 0;
    if (item->inherits("QQuickText") && width < item->width()
        && item->property("effectiveHorizontalAlignment").toInt() == Qt::AlignRight)
        x = item->width() - width;
    return QRectF(item->mapToScene(QPointF(x, 0)), QSizeF(width, item->height()));
}

// The parts of a group's line, named.
QList<QPair<QString, QQuickItem *>> groupParts(const QString &group)
{
    QQuickItem *line = shownItem(group);
    QQuickItem *check = line ? findItem(line, QStringLiteral("check")) : nullptr;
    QList<QPair<QString, QQuickItem *>> parts;
    if (!line || !check)
        return parts;
    parts << qMakePair(group + QStringLiteral(" picture"), findItem(line, QStringLiteral("picture")))
          << qMakePair(group + QStringLiteral(" tick"), findItem(check, QStringLiteral("tick")))
          << qMakePair(group + QStringLiteral(" label"), findItem(check, QStringLiteral("label")))
          << qMakePair(group + QStringLiteral(" number"), findItem(line, QStringLiteral("spin")));
    return parts;
}

// What stands wrong of the groups' lines: a part not in sight or not whole in the window, over the
// plant tree or over another part; empty when none.
QStringList misplaced()
{
    QStringList found;
    QList<QPair<QString, QQuickItem *>> parts = groupParts(QStringLiteral("highGroup")) + groupParts(QStringLiteral("lowGroup"));
    if (parts.size() != 8)
        return {QStringLiteral("the page shows no group lines")};
    const QRectF windowRect(QPointF(0, 0), window()->size());
    QQuickItem *tree = shownItem(QStringLiteral("plantTree"));
    const QRectF treeRect = tree ? sceneRect(tree) : QRectF();
    for (int i = 0; i < parts.size(); ++i) {
        const QString &name = parts.at(i).first;
        QQuickItem *item = parts.at(i).second;
        if (!item || !testutil::inSight(item)) {
            found << name + QStringLiteral(" out of sight");
            continue;
        }
        const QRectF rect = sceneRect(item);
        if (!windowRect.contains(rect))
            found << name + QStringLiteral(" cut by the window's edge");
        if (treeRect.intersects(rect))
            found << name + QStringLiteral(" over the plant tree");
        for (int j = 0; j < i; ++j)
            if (parts.at(j).second && rect.intersects(sceneRect(parts.at(j).second)))
                found << name + QStringLiteral(" over ") + parts.at(j).first;
    }
    return found;
}

// The order of a group's parts from the left: "picture tick label number" in English.
QString order(const QString &group)
{
    QList<QPair<QString, QQuickItem *>> parts = groupParts(group);
    for (const auto &part : parts)
        if (!part.second)
            return QStringLiteral("no ") + part.first;
    std::sort(parts.begin(), parts.end(), [](const auto &a, const auto &b) { return sceneRect(a.second).left() < sceneRect(b.second).left(); });
    QStringList names;
    for (const auto &part : parts)
        names << part.first.section(QLatin1Char(' '), 1);
    return names.join(QLatin1Char(' '));
}

} // namespace

class TstGroupsMirrored : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void groupsShownAndEdited_data();
    void groupsShownAndEdited();

private:
    QTemporaryDir m_dir;
    int m_opened = 0;
};

void TstGroupsMirrored::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(testutil::readyWindow(kPreset));
}

void TstGroupsMirrored::cleanup()
{
    app()->onSelectLanguage(QStringLiteral("zdq7_en.qm"));
    testutil::endCase();
}

void TstGroupsMirrored::groupsShownAndEdited_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("order");
    const QString english = QStringLiteral("picture tick label number");
    const QString mirrored = QStringLiteral("number tick label picture");
    for (const QSize size : {QSize(1380, 830), QSize(960, 720)}) {
        const QByteArray at = QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
        QTest::newRow("ar " + at) << "ar" << size << mirrored;
        QTest::newRow("iw " + at) << "iw" << size << mirrored;
        QTest::newRow("en " + at) << "en" << size << english;
    }
}

void TstGroupsMirrored::groupsShownAndEdited()
{
    QFETCH(QString, code);
    QFETCH(QSize, size);
    QFETCH(QString, order);

    const QString path = m_dir.filePath(QStringLiteral("groups%1%2").arg(++m_opened).arg(ZDParametersReference().getDefaultFileExtensione()));
    {
        Plant source;
        source.newPlant();
        QVERIFY(source.groups.setHighSensitivityGroupIndex(kHighGroup));
        QVERIFY(source.groups.setLowSensitivityGroupIndex(kLowGroup));
        QCOMPARE(source.saveToFile(path), APP_ERR_NONE);
    }
    window()->resize(size);
    QVERIFY(testutil::openPlantFile(path));
    app()->onSelectLanguage(QStringLiteral("zdq7_") + code + QStringLiteral(".qm"));
    app()->onGeneralGroupsPageSelected();
    QQuickItem *high = nullptr;
    QTRY_VERIFY((high = shownItem(QStringLiteral("highGroup"))) != nullptr);
    QTRY_COMPARE(window()->size(), size);
    testutil::nextFrame();

    QCOMPARE(misplaced().join(QLatin1String("; ")), QString());
    QCOMPARE(::order(QStringLiteral("highGroup")), order);
    QCOMPARE(::order(QStringLiteral("lowGroup")), order);
    QQuickItem *number = findItem(high, QStringLiteral("spin"));
    QVERIFY(number);
    QCOMPARE(number->property("value").toInt(), kHighGroup);

    // Another group typed into the high group's number and confirmed.
    QVERIFY(testutil::keysIntoEditor(number));
    testutil::typeOverAndReturn(QString::number(kTypedGroup));
    QTRY_COMPARE(app()->plant()->groups.highSensitivityGroupIndex(), kTypedGroup);
    const QByteArray before = fileBytes(path);
    QTest::keyClick(window(), Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(fileBytes(path) != before);
    Plant saved;
    QVERIFY(readPlantFile(path, saved));
    QCOMPARE(saved.groups.highSensitivityGroupIndex(), kTypedGroup);
    QCOMPARE(saved.groups.lowSensitivityGroupIndex(), kLowGroup);
}

int main(int argc, char **argv)
{
    char *appArgv[] = {argv[0], nullptr};
    int appArgc = 1;
    ZDQkApp application(appArgc, appArgv);
    TstGroupsMirrored tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return testutil::execInProgramLoop(application, tc, argc, argv);
}

#include "tst_groupsmirrored.moc"
