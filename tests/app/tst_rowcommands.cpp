// Commands on a table's selected rows in the real window, once per program: Delete over rows that
// hold data asks first with their count (Cancel keeps every row, the saved file as it was; OK clears
// them as before); Ctrl+A after a click on a row's number acts alike early and late in a session;
// the loop table's Copy copies the row its menu names; a formula given to several groups goes to
// none of them where it is not valid for each, and says which; Return in a booster's description
// turns no selected booster on. Each case saves and reads the plant file back.
#include <QtTest>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "configuration.h"
#include "cpudevice.h"
#include "plant.h"
#include "plantbuilder.h"
#include "programloop.h"
#include "programwindow.h"
#include "quickitems.h"
#include "rowselection.h"
#include "sceneitems.h"
#include "scriptedprompt.h"
#include "zdannunciator.h"
#include "zdgroup.h"
#include "zdloop.h"
#include "zdparametersreference.h"
#include "zdplantmodel.h"
#include "zdplanttype.h"
#include "zdqkapp.h"

using testutil::app;
using testutil::clickOn;
using testutil::fileBytes;
using testutil::findItem;
using testutil::nextFrame;
using testutil::published;
using testutil::readPlantFile;
using testutil::ScriptedPrompt;
using testutil::shownItem;
using testutil::textInputOf;
using testutil::window;

namespace {

constexpr int kPreset = ConfigurationCommon::VTJ2_02;
constexpr int kRows = 4;
constexpr int kMulti = 0x4004;
constexpr int kMultiSubType = 4;

const QStringList kPoints{"Alpha", "Beta", "Gamma", "Delta"};
const QStringList kZones{"Hall", "Cellar", "Roof", "Dock"};
const QStringList kViewers{"Desk A", "Desk B", "Desk C", "Desk D"};
const QStringList kBoosters{"Gate", "Door", "Dock", "Yard"};
// Boosters 1, 2 and 4 on; 3 off.
constexpr int kBoosterOff = 2;

// What a table has done before a click on row 1's number: nothing yet; an editor of row 1 (a zone's
// correlation box, a point's description) given the keys, and then row 2's number clicked, or a
// question of another window taking the keys while row 2 was selected; or the editor holding the
// keys as the click comes.
enum class Before { Nothing, BoxThenRow2, BoxUnderQuestion, BoxHolding };

// The tables a command acts on.
enum class Table { Zones, Groups, Points, Viewers, Boosters };

QString tableName(Table table)
{
    switch (table) {
    case Table::Zones: return QStringLiteral("areaTable");
    case Table::Groups: return QStringLiteral("groupTable");
    case Table::Points: return QStringLiteral("sensorTable");
    case Table::Viewers: return QStringLiteral("viewerTree");
    case Table::Boosters: return QStringLiteral("repeaterTable");
    }
    return QString();
}

QString pageName(Table table)
{
    switch (table) {
    case Table::Zones: return QStringLiteral("areasPage");
    case Table::Groups: return QStringLiteral("directTab");
    case Table::Points: return QStringLiteral("loopPage");
    case Table::Viewers: return QStringLiteral("annunciatorsPage");
    case Table::Boosters: return QStringLiteral("repeatersPage");
    }
    return QString();
}

QString numberCell(Table table, int row)
{
    return table == Table::Viewers ? QStringLiteral("address_%1").arg(row) : QStringLiteral("indexCell%1").arg(row);
}

// The fixture's rows of the table as the plant holds them, one line a row.
QString rowsText(Table table, const Plant &plant)
{
    QStringList out;
    const CPUDevice *cpu = plant.cpuSystem.cpu(0);
    const ZDLoop *loop = cpu ? cpu->loop(0) : nullptr;
    for (int row = 0; row < kRows; ++row) {
        QString value = QStringLiteral("none");
        switch (table) {
        case Table::Zones:
            if (const ZDArea *zone = plant.areas.area(row))
                value = QStringLiteral("'%1'").arg(zone->description);
            break;
        case Table::Groups:
            if (const ZDGroup *group = plant.groups.group(row))
                value = QStringLiteral("%1 '%2'").arg(group->doubleConsent() ? QStringLiteral("double consent") : QStringLiteral("single"), group->cbe());
            break;
        case Table::Points:
            if (const ZDGenericPoint *point = loop ? loop->point(row, ZD_FAMILY_SENSOR) : nullptr)
                value = point->isValid() ? QStringLiteral("'%1'").arg(point->description) : QStringLiteral("empty");
            break;
        case Table::Viewers:
            if (const ZDAnnunciator *viewer = cpu ? cpu->viewers().unit(row + 1) : nullptr)
                value = QStringLiteral("'%1'").arg(viewer->description);
            break;
        case Table::Boosters:
            // The file keeps a booster's description while it is on.
            if (const KRRepeater *booster = plant.repeaters.repeater(row))
                value = booster->enabled ? QStringLiteral("on '%1'").arg(booster->description) : QStringLiteral("off");
            break;
        }
        out << QStringLiteral("%1 %2: %3").arg(pageName(table)).arg(row + 1).arg(value);
    }
    return out.join(QLatin1Char('\n'));
}

QQuickItem *waitShown(const QString &name, const QString &scope)
{
    QQuickItem *found = nullptr;
    return QTest::qWaitFor([&] {
        QQuickItem *within = shownItem(scope);
        return within && (found = shownItem(name, within)) != nullptr;
    }) ? found : nullptr;
}

// The page of the table shown, its rows standing under its header; false when they do not.
bool openPage(Table table)
{
    app()->onPlantInfoPageSelected();
    switch (table) {
    case Table::Zones: app()->onGeneralAreasPageSelected(); break;
    case Table::Groups: app()->onGeneralGroupsPageSelected(); break;
    case Table::Viewers: app()->onAnnunciatorPageSelected(0); break;
    case Table::Boosters: app()->onRepeatersPageSelected(); break;
    case Table::Points: {
        auto *tree = qobject_cast<ZDPlantModel *>(published("elementTreeViewModel"));
        if (tree)
            tree->selectLoopItem(1, 1);
        app()->onLoopPageSelected(0, 0);
        break;
    }
    }
    QQuickItem *view = waitShown(tableName(table), pageName(table));
    if (!view)
        return false;
    // A table shown for the first time moves its rows under its header a moment later.
    QObject *flick = qvariant_cast<QObject *>(view->property("flickableItem"));
    return !flick || QTest::qWaitFor([&] {
        auto *header = qvariant_cast<QQuickItem *>(flick->property("headerItem"));
        QQuickItem *first = shownItem(numberCell(table, 0), view);
        return header && header->height() > 0 && first
            && first->mapToScene(QPointF(0, 0)).y() >= header->mapToScene(QPointF(0, header->height())).y() - 0.5;
    });
}

// A click on a row's number with the button and modifiers, as the user clicks it; false when it
// is not shown.
bool clickNumber(Table table, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton)
{
    QQuickItem *cell = waitShown(numberCell(table, row), tableName(table));
    if (!cell)
        return false;
    testutil::activate(window());
    if (table == Table::Points)
        QMetaObject::invokeMethod(shownItem(tableName(table)), "revealCell", Q_ARG(QVariant, QVariant::fromValue(cell)));
    nextFrame();
    QTest::mouseClick(window(), button, modifiers, cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2)).toPoint());
    return true;
}

// Rows selected with a click on the first one's number and a Ctrl+click on each other's.
bool selectRows(Table table, const QList<int> &rows)
{
    if (!clickNumber(table, rows.first()))
        return false;
    for (int i = 1; i < rows.size(); ++i)
        if (!clickNumber(table, rows.at(i), Qt::ControlModifier))
            return false;
    return true;
}

// The information bar's message.
QString infoBarText()
{
    QQuickItem *message = findItem(shownItem(QStringLiteral("infoBar")), QStringLiteral("message"));
    return message ? message->property("text").toString() : QStringLiteral("no information bar");
}

} // namespace

Q_DECLARE_METATYPE(Table)
Q_DECLARE_METATYPE(Before)

class TstRowCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void deleteAsks_data();
    void deleteAsks();
    void ctrlAAfterNumber_data();
    void ctrlAAfterNumber();
    void shiftDownExtends();
    void copyOfMenuRow_data();
    void copyOfMenuRow();
    void formulaForEachGroup_data();
    void formulaForEachGroup();
    void boosterReturn();

private:
    // Ctrl+S, and the plant file read back; false when the plant stays marked changed.
    bool saveAndRead(Plant &saved);

    QTemporaryDir m_dir;
    QString m_path;
    int m_opened = 0;
};

void TstRowCommands::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(testutil::readyWindow(kPreset));
}

// A networked plant of one CPU with a ZEFA loop: MULTI detectors at 1 to 4 with descriptions,
// zones 1 to 4 with descriptions, direct groups 1 to 4 with double consent, viewers 1 to 4, boosters 1 to 4 with
// descriptions (booster 3 off); saved and opened.
void TstRowCommands::init()
{
    m_path = m_dir.filePath(QStringLiteral("rows%1%2").arg(++m_opened).arg(ZDParametersReference().getDefaultFileExtensione()));
    {
        Plant source;
        source.newPlant();
        QCOMPARE(source.setPlantType(ZDPlantType::NETWORKED, false), 1);
        CPUDevice *cpu = testutil::mainCpuWithLoop(source);
        QVERIFY(cpu);
        cpu->setLoopType(0, ZD_LOOP_ZEFA);
        ZDLoop line = cpu->getLoop(0);
        for (int row = 0; row < kRows; ++row) {
            source.areas.area(row)->description = kZones.at(row);
            source.groups.group(row)->setDoubleConsent(true);
            QVERIFY(testutil::typePoint(line, ZD_FAMILY_SENSOR, row + 1, testutil::detectorType(ZD_PROTOCOL_ZEFA, kMulti, kMultiSubType),
                                        [row](ZDGenericPoint &p) { p.description = kPoints.at(row); }));
            QVERIFY(source.repeaters.setEnabled(row, true, false));
            source.repeaters.repeater(row)->description = kBoosters.at(row);
            cpu->viewers().insert(row + 1, testutil::unit(kViewers.at(row)));
        }
        QVERIFY(source.repeaters.setEnabled(kBoosterOff, false, false));
        cpu->setLoop(line);
        QCOMPARE(source.saveToFile(m_path), APP_ERR_NONE);
    }
    QVERIFY(testutil::openPlantFile(m_path));
}

void TstRowCommands::cleanup()
{
    QTest::keyClick(window(), Qt::Key_Escape);
    QTest::keyClick(window(), Qt::Key_Escape);
    testutil::endCase();
}

bool TstRowCommands::saveAndRead(Plant &saved)
{
    QTest::keyClick(window(), Qt::Key_S, Qt::ControlModifier);
    if (!QTest::qWaitFor([] { return !app()->plant()->isModified(); }, 3000))
        return false;
    return readPlantFile(m_path, saved);
}

// Delete over two rows selected with Ctrl+click, each holding data (a booster: on): asked
// once with their count; Cancel keeps every row and the file as it was; OK clears them.
void TstRowCommands::deleteAsks_data()
{
    QTest::addColumn<Table>("table");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("cleared");

    const QList<int> two{0, 2};
    for (const int answer : {int(PromptRequest::Cancel), int(PromptRequest::Ok)}) {
        const bool ok = answer == PromptRequest::Ok;
        const char *name = ok ? "OK" : "Cancel";
        QTest::addRow("zones 1 and 3, %s", name) << Table::Zones << two << answer << "areasPage 1: ''\nareasPage 2: 'Cellar'\nareasPage 3: ''\nareasPage 4: 'Dock'";
        QTest::addRow("groups 1 and 3, %s", name) << Table::Groups << two << answer << "directTab 1: single ''\ndirectTab 2: double consent ''\ndirectTab 3: single ''\ndirectTab 4: double consent ''";
        QTest::addRow("points 1 and 3, %s", name) << Table::Points << two << answer << "loopPage 1: empty\nloopPage 2: 'Beta'\nloopPage 3: empty\nloopPage 4: 'Delta'";
        QTest::addRow("boosters 1 and 2, %s", name) << Table::Boosters << QList<int>{0, 1} << answer << "repeatersPage 1: off\nrepeatersPage 2: off\nrepeatersPage 3: off\nrepeatersPage 4: on 'Yard'";
        QTest::addRow("viewers 1 and 3, %s", name) << Table::Viewers << two << answer << "annunciatorsPage 1: none\nannunciatorsPage 2: 'Desk B'\nannunciatorsPage 3: none\nannunciatorsPage 4: 'Desk D'";
    }
}

void TstRowCommands::deleteAsks()
{
    QFETCH(Table, table);
    QFETCH(QList<int>, rows);
    QFETCH(int, answer);
    QFETCH(QString, cleared);
    testutil::BoxPrompt prompt({answer});
    const QByteArray before = fileBytes(m_path);
    const QString held = rowsText(table, *app()->plant());

    QVERIFY2(openPage(table), "the page's table is not shown");
    QVERIFY2(selectRows(table, rows), "a row's number is not shown");
    QTest::keyClick(window(), Qt::Key_Delete);
    QTest::qWait(50);

    QCOMPARE(prompt.asked.size(), 1);
    QVERIFY2(prompt.asked.constFirst().contains(qtTrId("USR_MSG_REMOVE_ROWS").arg(rows.size())), qPrintable(prompt.asked.constFirst()));
    Plant saved;
    QVERIFY2(saveAndRead(saved), "Ctrl+S left the plant marked changed");
    if (answer == PromptRequest::Cancel) {
        QCOMPARE(rowsText(table, *app()->plant()), held);
        QVERIFY2(fileBytes(m_path) == before, "the saved file differs");
    } else {
        QCOMPARE(rowsText(table, *app()->plant()), cleared);
        QCOMPARE(rowsText(table, saved), cleared);
    }
    QCOMPARE(prompt.asked.size(), 1);
}

// A click on row 1's number of the zones' or the loop's table, then Ctrl+A: where the editor drawn
// focused holds the keys as the click comes it keeps them and Ctrl+A selects its text; otherwise,
// whatever came before, the table holds the keys and selects every row, no editor its text; Delete
// then asks with the count of the rows that hold data, and Cancel keeps them all and the file as it
// was.
void TstRowCommands::ctrlAAfterNumber_data()
{
    QTest::addColumn<Table>("table");
    QTest::addColumn<Before>("before");
    for (Table table : {Table::Zones, Table::Points}) {
        const char *box = table == Table::Zones ? "correlation box" : "description";
        const char *rows = table == Table::Zones ? "zone" : "point";
        QTest::addRow("%ss, on a page shown afresh", rows) << table << Before::Nothing;
        QTest::addRow("%ss, after %s 1's %s had the keys and %s 2 was clicked", rows, rows, box, rows) << table << Before::BoxThenRow2;
        QTest::addRow("%ss, after a question asked while %s 1's %s held the keys", rows, rows, box) << table << Before::BoxUnderQuestion;
        QTest::addRow("%ss, while %s 1's %s holds the keys", rows, rows, box) << table << Before::BoxHolding;
    }
}

namespace {

// The editor of row 1 that the cases give the keys, and the text it holds.
QString boxName(Table table)
{
    return table == Table::Zones ? QStringLiteral("correlation0") : QStringLiteral("descriptionField0");
}

QString boxText(Table table)
{
    return table == Table::Zones ? QStringLiteral("1") : kPoints.first();
}

// The row alone selected, as a command of the page selects it.
void selectOnly(QQuickItem *view, Table table, int row)
{
    if (table == Table::Zones) {
        QMetaObject::invokeMethod(view, "selectOnly", Q_ARG(QVariant, row));
        return;
    }
    QVariant index;
    QMetaObject::invokeMethod(view, "indexAtRow", Q_RETURN_ARG(QVariant, index), Q_ARG(QVariant, row));
    QMetaObject::invokeMethod(view, "selectIndex", Q_ARG(QVariant, index));
}

// The number of the table's rows selected, and of all its rows.
int selectedCount(QQuickItem *view, Table table)
{
    QVariant rows;
    QMetaObject::invokeMethod(view, table == Table::Zones ? "selectedRows" : "selectedIndexes", Q_RETURN_ARG(QVariant, rows));
    return table == Table::Zones ? rows.toList().size() : rows.value<QModelIndexList>().size();
}

int rowCount(QQuickItem *view, Table table)
{
    if (table == Table::Zones)
        return view->property("rowCount").toInt();
    auto *model = view->property("sensorModelData").value<QAbstractItemModel *>();
    return model ? model->rowCount() : -1;
}

} // namespace

void TstRowCommands::ctrlAAfterNumber()
{
    QFETCH(Table, table);
    QFETCH(Before, before);
    testutil::BoxPrompt prompt({PromptRequest::Cancel});
    const QByteArray file = fileBytes(m_path);
    const QString held = rowsText(table, *app()->plant());
    QVERIFY2(openPage(table), "the table is not shown");
    QQuickItem *view = shownItem(tableName(table));
    QVERIFY(view);
    if (before != Before::Nothing) {
        QVERIFY2(clickNumber(table, 0), "row 1's number is not shown");
        QQuickItem *box = waitShown(boxName(table), tableName(table));
        QVERIFY2(box && testutil::keysIntoEditor(box), "row 1's editor takes no keys");
        if (before == Before::BoxThenRow2) {
            QVERIFY2(clickNumber(table, 1), "row 2's number is not shown");
        } else if (before == Before::BoxUnderQuestion) {
            testutil::keysTakenByAnotherWindow([view, table] {
                selectOnly(view, table, 1);
                QCoreApplication::processEvents();
            });
            QVERIFY(testutil::activate(window()));
        }
    }
    QVERIFY2(clickNumber(table, 0), "row 1's number is not shown");
    QQuickItem *keys = window()->activeFocusItem();
    QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
    if (before == Before::BoxHolding) {
        QCOMPARE(keys ? keys->property("selectedText").toString() : QString(), boxText(table));
        QCOMPARE(selectedCount(view, table), 1);
        QCOMPARE(prompt.asked.join(QLatin1Char('\n')), QString());
        return;
    }
    QCOMPARE(keys ? keys->property("selectedText").toString() : QString(), QString());
    QCOMPARE(selectedCount(view, table), rowCount(view, table));

    QTest::keyClick(window(), Qt::Key_Delete);
    QTest::qWait(50);
    QCOMPARE(prompt.asked.size(), 1);
    QVERIFY2(prompt.asked.constFirst().contains(qtTrId("USR_MSG_REMOVE_ROWS").arg(kRows)), qPrintable(prompt.asked.constFirst()));
    QCOMPARE(rowsText(table, *app()->plant()), held);
    Plant saved;
    QVERIFY2(saveAndRead(saved), "Ctrl+S left the plant marked changed");
    QVERIFY2(fileBytes(m_path) == file, "the saved file differs");
}

// Zone 1's number clicked, then Shift+Down twice (Shift pressed for each): zones 1 to 3 selected,
// as on the loop's table.
void TstRowCommands::shiftDownExtends()
{
    QVERIFY2(openPage(Table::Zones), "the zones are not shown");
    QQuickItem *table = shownItem(tableName(Table::Zones));
    QVERIFY2(clickNumber(Table::Zones, 0), "zone 1's number is not shown");
    QVariant rows;
    for (const QVariantList &expected : {QVariantList{0, 1}, QVariantList{0, 1, 2}}) {
        QTest::keyClick(window(), Qt::Key_Down, Qt::ShiftModifier);
        QMetaObject::invokeMethod(table, "selectedRows", Q_RETURN_ARG(QVariant, rows));
        QCOMPARE(rows.toList(), expected);
    }
    QTest::keyClick(window(), Qt::Key_Up, Qt::ShiftModifier);
    QMetaObject::invokeMethod(table, "selectedRows", Q_RETURN_ARG(QVariant, rows));
    QCOMPARE(rows.toList(), (QVariantList{0, 1}));
}

// Rows 1 to 3 of the loop selected (row 3 clicked last), the menu opened on one of them: its Copy
// names that row and copies it; the paste onto row 4 writes that row's description.
void TstRowCommands::copyOfMenuRow_data()
{
    QTest::addColumn<int>("menuRow");
    QTest::newRow("menu on row 1") << 0;
    QTest::newRow("menu on row 2") << 1;
    QTest::newRow("menu on row 3, the current row") << 2;
}

void TstRowCommands::copyOfMenuRow()
{
    QFETCH(int, menuRow);
    ScriptedPrompt prompt;
    QVERIFY2(openPage(Table::Points), "the loop table is not shown");
    QVERIFY2(clickNumber(Table::Points, 0), "row 1's number is not shown");
    QVERIFY2(clickNumber(Table::Points, 2, Qt::ShiftModifier), "row 3's number is not shown");
    QVERIFY2(clickNumber(Table::Points, menuRow, Qt::NoModifier, Qt::RightButton), "the row's number is not shown");
    QObject *menu = nullptr;
    QVERIFY2(QTest::qWaitFor([&] { return (menu = testutil::shownMenu(window())) != nullptr; }), "no menu opened");
    QObject *copy = nullptr;
    for (QObject *entry : testutil::usableEntries(menu))
        if (entry->property("iconSource").toString().endsWith(QLatin1String("copy.png")))
            copy = entry;
    QVERIFY2(copy, qPrintable(QStringLiteral("the menu offers %1").arg(testutil::entryTexts(menu).join(QStringLiteral(", ")))));
    const QString copyText = testutil::entryText(copy);
    QVERIFY(testutil::clickMenuEntry(copy));
    QTRY_VERIFY(!testutil::shownMenu(window()));

    QVERIFY2(clickNumber(Table::Points, 3), "row 4's number is not shown");
    QTest::keyClick(window(), Qt::Key_V, Qt::ControlModifier);
    QStringList expected;
    for (int row = 0; row < kRows; ++row)
        expected << QStringLiteral("loopPage %1: '%2'").arg(row + 1).arg(kPoints.at(row < 3 ? row : menuRow));
    QTRY_COMPARE(rowsText(Table::Points, *app()->plant()), expected.join(QLatin1Char('\n')));
    Plant saved;
    QVERIFY2(saveAndRead(saved), "Ctrl+S left the plant marked changed");
    QCOMPARE(rowsText(Table::Points, saved), expected.join(QLatin1Char('\n')));
    // The menu named the row it copied.
    QCOMPARE(copyText, qtTrId("COPY_ROW").arg(menuRow + 1));
    QCOMPARE(prompt.asked.join(QLatin1Char('\n')), QString());
}

// Direct groups selected with Ctrl+click, a formula typed into the formula box opened on the last
// one and confirmed with Return: stored on every group where it is valid for each, else on none,
// the information bar naming the groups it is not valid for and the box keeping it.
void TstRowCommands::formulaForEachGroup_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("formula");
    // The groups it is not valid for; empty where it is stored.
    QTest::addColumn<QString>("refused");
    // A direct group's formula names later direct groups.
    QTest::newRow("groups 1 and 4, (G3): not for group 4") << QList<int>{0, 3} << "g3" << "(G3)" << "4";
    QTest::newRow("groups 1, 2 and 4, (G2): not for groups 2 and 4") << QList<int>{0, 1, 3} << "g2" << "(G2)" << "2, 4";
    QTest::newRow("groups 1 and 4, (G6): for both") << QList<int>{0, 3} << "g6" << "(G6)" << "";
}

void TstRowCommands::formulaForEachGroup()
{
    QFETCH(QList<int>, rows);
    QFETCH(QString, keys);
    QFETCH(QString, formula);
    QFETCH(QString, refused);
    ScriptedPrompt prompt;
    const QByteArray before = fileBytes(m_path);
    QVERIFY2(openPage(Table::Groups), "the direct groups are not shown");
    QVERIFY2(selectRows(Table::Groups, rows), "a group's number is not shown");
    QQuickItem *cell = waitShown(QStringLiteral("formulaCell%1").arg(rows.last()), QStringLiteral("directTab"));
    QVERIFY2(cell, "the group's formula cell is not shown");
    clickOn(cell);
    QQuickItem *box = findItem(shownItem(QStringLiteral("directTab")), QStringLiteral("cbeEditBox"));
    QVERIFY2(box && QTest::qWaitFor([box] { return box->isVisible(); }), "the formula box is not shown");
    for (const QChar c : keys)
        QTest::keyClick(window(), c.toLatin1());
    QQuickItem *expression = findItem(box, QStringLiteral("expression"));
    QVERIFY(expression);
    QCOMPARE(expression->property("text").toString(), formula);
    QTest::keyClick(window(), Qt::Key_Return);
    QTest::qWait(50);

    QStringList expected;
    for (int row = 0; row < kRows; ++row)
        expected << QStringLiteral("directTab %1: double consent '%2'").arg(row + 1).arg(rows.contains(row) && refused.isEmpty() ? formula : QString());
    if (refused.isEmpty()) {
        QTRY_VERIFY2(!box->isVisible(), "the formula box stays open");
        QCOMPARE(rowsText(Table::Groups, *app()->plant()), expected.join(QLatin1Char('\n')));
        for (int row : rows)
            QCOMPARE(app()->plant()->groups.group(row)->cbeStatus(), int(APP_ERR_NONE));
        Plant saved;
        QVERIFY2(saveAndRead(saved), "Ctrl+S left the plant marked changed");
        QCOMPARE(rowsText(Table::Groups, saved), expected.join(QLatin1Char('\n')));
    } else {
        QCOMPARE(rowsText(Table::Groups, *app()->plant()), expected.join(QLatin1Char('\n')));
        QCOMPARE(infoBarText(), qtTrId("GROUP_CBE_REFUSED").arg(refused));
        QVERIFY2(box->isVisible(), "the formula box closed");
        QCOMPARE(expression->property("text").toString(), formula);
        QTest::keyClick(window(), Qt::Key_Escape);
        QTRY_VERIFY2(!box->isVisible(), "Escape left the formula box open");
        Plant saved;
        QVERIFY2(saveAndRead(saved), "Ctrl+S left the plant marked changed");
        QVERIFY2(fileBytes(m_path) == before, "the saved file differs");
    }
    QCOMPARE(prompt.asked.join(QLatin1Char('\n')), QString());
}

// Boosters 1 (on) and 3 (off) selected, a description typed into booster 1's field and Return:
// booster 1 shows it, booster 3 stays off.
void TstRowCommands::boosterReturn()
{
    ScriptedPrompt prompt;
    QVERIFY2(openPage(Table::Boosters), "the boosters are not shown");
    QVERIFY2(selectRows(Table::Boosters, {0, kBoosterOff}), "a booster's number is not shown");
    QQuickItem *field = waitShown(QStringLiteral("descriptionField0"), tableName(Table::Boosters));
    QVERIFY2(field && testutil::keysIntoEditor(field), "booster 1's description takes no keys");
    testutil::typeOverAndReturn(QStringLiteral("Shed"));
    const QString expected = QStringLiteral("repeatersPage 1: on 'Shed'\nrepeatersPage 2: on 'Door'\n"
                                            "repeatersPage 3: off\nrepeatersPage 4: on 'Yard'");
    QTRY_COMPARE(rowsText(Table::Boosters, *app()->plant()), expected);
    QTest::qWait(50);
    QCOMPARE(rowsText(Table::Boosters, *app()->plant()), expected);
    Plant saved;
    QVERIFY2(saveAndRead(saved), "Ctrl+S left the plant marked changed");
    QCOMPARE(rowsText(Table::Boosters, saved), expected);
    QCOMPARE(prompt.asked.join(QLatin1Char('\n')), QString());
}

int main(int argc, char **argv)
{
    char *appArgv[] = {argv[0], nullptr};
    int appArgc = 1;
    ZDQkApp application(appArgc, appArgv);
    TstRowCommands tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return testutil::execInProgramLoop(application, tc, argc, argv);
}

#include "tst_rowcommands.moc"
