// A value given to a table's selection in the real window, once per program: in a description, a
// number box, a zone box or the alarm level list of a selected row (the zones', the loop's, the
// boosters' and the viewers' tables), with two rows selected by a click and a Ctrl+click, three by
// a click and a Shift+click, or the whole loop by Ctrl+A. The value is stored on exactly the rows
// selected as it is confirmed and on each of them whose value differs, whichever selected row's
// editor takes it: its own row's value too, another row's, or a third; a value every selected row
// holds already changes nothing and marks nothing. Then one row alone is selected with a click on
// its number while its editor keeps the keys, and a value typed there goes to that row alone. Each
// case saves and reads the plant file back.
#include <QtTest>

#include <QRegularExpression>
#include <vector>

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
#include "sceneitems.h"
#include "scriptedprompt.h"
#include "zdannunciator.h"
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
using testutil::shownItem;
using testutil::textInputOf;
using testutil::window;
using testutil::ScriptedPrompt;

// The share of the rows this run takes: the (g_part + 1)-th of g_parts (all by default).
static int g_part = 0;
static int g_parts = 1;

namespace {

constexpr int kPreset = ConfigurationCommon::VTJ2_02;
// The fixture's rows of each table: four, the fourth holding the third's values.
constexpr int kRows = 4;
// A MULTI detector of the ZEFA loop has an alarm level and no sensitivity; a PHOT a sensitivity
// and no alarm level.
constexpr int kMulti = 0x4004;
constexpr int kMultiSubType = 4;
constexpr int kPhotType = 0x4003;

// The value a column holds in each of the fixture's rows, then a value no row holds, then the one
// typed after a single row is selected. Numbers as the box shows them; zones by number.
const QStringList kDescriptions{"Alpha", "Beta", "Gamma", "Gamma", "Omega", "Sigma"};
const QStringList kZoneNames{"Hall", "Cellar", "Roof", "Roof", "Dock", "Shed"};
const QStringList kBoosters{"Gate", "Door", "Dock", "Dock", "Omega", "Sigma"};
const QStringList kViewers{"Desk A", "Desk B", "Desk C", "Desk C", "Omega", "Sigma"};
const QList<int> kCorrelations{2, 3, 4, 4, 9, 10};
const QList<int> kSensitivities{3, 4, 5, 5, 8, 9};
const QList<int> kZones{1, 2, 3, 3, 5, 6};
const QList<int> kLevels{1, 2, 3, 3, 5, 4};

// The editors of a table's selected rows.
enum class Column {
    ZoneDescription,
    ZoneCorrelation,
    PointDescription,
    PointSensitivity,
    PointZone,
    BoosterDescription,
    ViewerDescription,
    AlarmLevel,
};
// How the rows are selected: a click on the first one's number and a Ctrl+click on the others', a
// Shift+click on the last one's, or Ctrl+A (the loop).
enum class Pick { CtrlClick, ShiftClick, SelectAll };

bool onLoop(Column column)
{
    return column == Column::PointDescription || column == Column::PointSensitivity || column == Column::PointZone
        || column == Column::AlarmLevel;
}

// The table's row of a fixture's row: the sensitivities stand in the loop's rows 5 to 8 (detectors
// with a sensitivity and no alarm level), the rest in the first four.
int tableRow(Column column, int row)
{
    return column == Column::PointSensitivity ? row + kRows : row;
}

QString columnName(Column column)
{
    switch (column) {
    case Column::ZoneDescription: return QStringLiteral("zone description");
    case Column::ZoneCorrelation: return QStringLiteral("zone correlation");
    case Column::PointDescription: return QStringLiteral("point description");
    case Column::PointSensitivity: return QStringLiteral("point normal sensitivity");
    case Column::PointZone: return QStringLiteral("point zone");
    case Column::BoosterDescription: return QStringLiteral("booster description");
    case Column::ViewerDescription: return QStringLiteral("viewer description");
    case Column::AlarmLevel: return QStringLiteral("alarm level");
    }
    return QString();
}

// The value of the fixture's list at `n` as text.
QString valueText(Column column, int n)
{
    switch (column) {
    case Column::ZoneDescription: return kZoneNames.at(n);
    case Column::PointDescription: return kDescriptions.at(n);
    case Column::BoosterDescription: return kBoosters.at(n);
    case Column::ViewerDescription: return kViewers.at(n);
    case Column::ZoneCorrelation: return QString::number(kCorrelations.at(n));
    case Column::PointSensitivity: return QString::number(kSensitivities.at(n));
    case Column::PointZone: return QString::number(kZones.at(n));
    case Column::AlarmLevel: return QString::number(kLevels.at(n));
    }
    return QString();
}

// The column's value of the fixture's rows as the plant holds them, one line a row.
QString rowsText(Column column, const Plant &plant)
{
    QStringList out;
    const CPUDevice *cpu = plant.cpuSystem.cpu(0);
    const ZDLoop *loop = cpu ? cpu->loop(0) : nullptr;
    for (int row = 0; row < kRows; ++row) {
        QString value = QStringLiteral("none");
        const ZDGenericPoint *point = loop ? loop->point(tableRow(column, row), ZD_FAMILY_SENSOR) : nullptr;
        const ZDArea *zone = plant.areas.area(row);
        const KRRepeater *booster = plant.repeaters.repeater(row);
        const ZDAnnunciator *viewer = cpu ? cpu->viewers().unit(row + 1) : nullptr;
        switch (column) {
        case Column::ZoneDescription: value = zone ? zone->description : value; break;
        case Column::ZoneCorrelation: value = zone ? QString::number(zone->correlation + 1) : value; break;
        case Column::PointDescription: value = point ? point->description : value; break;
        case Column::PointSensitivity: value = point ? QString::number(point->sensNormal) : value; break;
        case Column::PointZone: value = point ? QString::number(point->zone) : value; break;
        case Column::AlarmLevel: value = point ? QString::number(point->alarmLevel) : value; break;
        case Column::BoosterDescription: value = booster ? booster->description : value; break;
        case Column::ViewerDescription: value = viewer ? viewer->description : value; break;
        }
        out << QStringLiteral("row %1: %2").arg(row + 1).arg(value);
    }
    return out.join(QLatin1Char('\n'));
}

// The table a column stands in, and the name of its rows' number cells and of the editor of a row.
QString tableName(Column column)
{
    if (onLoop(column))
        return QStringLiteral("sensorTable");
    if (column == Column::BoosterDescription)
        return QStringLiteral("repeaterTable");
    if (column == Column::ViewerDescription)
        return QStringLiteral("viewerTree");
    return QStringLiteral("areaTable");
}

QString numberCell(Column column, int row)
{
    row = tableRow(column, row);
    return column == Column::ViewerDescription ? QStringLiteral("address_%1").arg(row) : QStringLiteral("indexCell%1").arg(row);
}

QString editorName(Column column, int row)
{
    row = tableRow(column, row);
    switch (column) {
    case Column::ZoneDescription:
    case Column::PointDescription:
    case Column::BoosterDescription: return QStringLiteral("descriptionField%1").arg(row);
    case Column::ViewerDescription: return QStringLiteral("description_%1").arg(row);
    case Column::ZoneCorrelation: return QStringLiteral("correlation%1").arg(row);
    case Column::PointSensitivity: return QStringLiteral("sensNormal%1").arg(row);
    case Column::PointZone: return QStringLiteral("areaCombo%1").arg(row);
    case Column::AlarmLevel: return QStringLiteral("alertCombo%1").arg(row);
    }
    return QString();
}

// A spot of the page that takes no press: its title.
QString titleName(Column column)
{
    if (onLoop(column))
        return QStringLiteral("cpuNumber");
    if (column == Column::ViewerDescription)
        return QStringLiteral("cpuTitle");
    return QStringLiteral("title");
}

QString pageName(Column column)
{
    if (onLoop(column))
        return QStringLiteral("loopPage");
    if (column == Column::BoosterDescription)
        return QStringLiteral("repeatersPage");
    if (column == Column::ViewerDescription)
        return QStringLiteral("annunciatorsPage");
    return QStringLiteral("areasPage");
}

QQuickItem *waitShown(const QString &name, const QString &scope)
{
    QQuickItem *found = nullptr;
    return QTest::qWaitFor([&] {
        QQuickItem *within = shownItem(scope);
        return within && (found = shownItem(name, within)) != nullptr;
    }) ? found : nullptr;
}

// The page of the column shown, its table's rows standing under its header; false when they do not.
bool openPage(Column column)
{
    app()->onPlantInfoPageSelected();
    if (onLoop(column)) {
        auto *tree = qobject_cast<ZDPlantModel *>(published("elementTreeViewModel"));
        if (tree)
            tree->selectLoopItem(1, 1);
        app()->onLoopPageSelected(0, 0);
    } else if (column == Column::BoosterDescription) {
        app()->onRepeatersPageSelected();
    } else if (column == Column::ViewerDescription) {
        app()->onAnnunciatorPageSelected(0);
    } else {
        app()->onGeneralAreasPageSelected();
    }
    // A table shown for the first time gives its header its height and moves its rows under it a
    // moment later: a click before that would meet the row above. (The loop's point table, a tree
    // within the page's own item, has no such view of its own.)
    QQuickItem *table = waitShown(tableName(column), pageName(column));
    if (!table)
        return false;
    QObject *view = qvariant_cast<QObject *>(table->property("flickableItem"));
    return !view || QTest::qWaitFor([&] {
        auto *header = qvariant_cast<QQuickItem *>(view->property("headerItem"));
        QQuickItem *first = shownItem(numberCell(column, 0), table);
        return header && header->height() > 0 && first
            && first->mapToScene(QPointF(0, 0)).y() >= header->mapToScene(QPointF(0, header->height())).y() - 0.5;
    });
}

// A click on a row's number with the modifiers, as the user clicks it; false when it is not shown.
bool clickNumber(Column column, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QQuickItem *cell = waitShown(numberCell(column, row), tableName(column));
    if (!cell)
        return false;
    // The window takes the press again once a list's menu is gone; the loop table scrolled back to
    // its number column, as its scroll bar would.
    testutil::activate(window());
    if (onLoop(column))
        QMetaObject::invokeMethod(shownItem(tableName(column)), "revealCell", Q_ARG(QVariant, QVariant::fromValue(cell)));
    nextFrame();
    QTest::mouseClick(window(), Qt::LeftButton, modifiers, cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2)).toPoint());
    return true;
}

// The rows selected as the user selects them; false when a row's number is not shown.
bool selectRows(Column column, Pick pick, const QList<int> &rows)
{
    if (!clickNumber(column, rows.first()))
        return false;
    switch (pick) {
    case Pick::CtrlClick:
        for (int i = 1; i < rows.size(); ++i)
            if (!clickNumber(column, rows.at(i), Qt::ControlModifier))
                return false;
        break;
    case Pick::ShiftClick:
        if (!clickNumber(column, rows.last(), Qt::ShiftModifier))
            return false;
        break;
    case Pick::SelectAll:
        QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
        break;
    }
    // The rows' editors show.
    for (int row : rows)
        if (row < kRows && !waitShown(editorName(column, row), tableName(column)))
            return false;
    return true;
}

// The editor of a row given the keys with a click into it, clear of a box's arrows; a field made
// as its row was selected may take no focus from the click on the offscreen platform, and then
// gets it as the click would give it.
QQuickItem *focusEditor(Column column, int row)
{
    QQuickItem *editor = waitShown(editorName(column, row), tableName(column));
    QQuickItem *input = editor ? textInputOf(editor) : nullptr;
    if (!input)
        return nullptr;
    if (onLoop(column)) {
        QMetaObject::invokeMethod(shownItem(tableName(column)), "revealCell", Q_ARG(QVariant, QVariant::fromValue(editor)));
        nextFrame();
    }
    if (!input->hasActiveFocus())
        clickOn(editor, qMin(editor->width() / 2, qreal(20)));
    if (!QTest::qWaitFor([input] { return input->hasActiveFocus(); }, 200))
        input->forceActiveFocus(Qt::MouseFocusReason);
    return QTest::qWaitFor([input] { return input->hasActiveFocus(); }) ? input : nullptr;
}

// What the editor is given for the fixture's value at `n`: the value's text, or for a zone box the
// text its list shows for the zone.
QString typedText(Column column, QQuickItem *input, int n)
{
    if (column != Column::PointZone)
        return valueText(column, n);
    QQuickItem *box = input;
    while (box && !box->objectName().startsWith(QLatin1String("areaCombo")))
        box = box->parentItem();
    QVariant text;
    if (box)
        QMetaObject::invokeMethod(box, "textAt", Q_RETURN_ARG(QVariant, text), Q_ARG(QVariant, kZones.at(n)));
    return text.toString();
}

// Ctrl+A and the text typed, key by key, into the editor that has the keys.
void typeOver(const QString &text)
{
    QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text)
        QTest::keyClick(window(), c.toLatin1());
}

// The row's alarm level list opened with a click and the entry of the level clicked; what went
// wrong, empty when it was clicked.
QString chooseLevel(int row, int level)
{
    QQuickItem *box = waitShown(editorName(Column::AlarmLevel, row), tableName(Column::AlarmLevel));
    if (!box)
        return QStringLiteral("the row shows no level list");
    // The column brought into sight as the table's scroll bar would.
    QQuickItem *cell = box->parentItem();
    while (cell && !cell->objectName().startsWith(QLatin1String("alertCell")))
        cell = cell->parentItem();
    QMetaObject::invokeMethod(shownItem(tableName(Column::AlarmLevel)), "revealCell", Q_ARG(QVariant, QVariant::fromValue(cell)));
    nextFrame();
    if (!testutil::inSight(box))
        return QStringLiteral("the level list is not in sight");
    clickOn(box);
    QObject *menu = nullptr;
    if (!QTest::qWaitFor([&] { return (menu = testutil::shownMenu(window())) != nullptr; }))
        return QStringLiteral("a click on the list opens no menu");
    const QList<QObject *> entries = testutil::usableEntries(menu);
    if (level - 1 >= entries.size())
        return QStringLiteral("the list shows %1 entries").arg(entries.size());
    if (!testutil::clickMenuEntry(entries.at(level - 1)))
        return QStringLiteral("the entry cannot be clicked");
    return QTest::qWaitFor([] { return testutil::shownMenu(window()) == nullptr; }) ? QString() : QStringLiteral("the list stays open");
}

// The fixture's value at `n` given to the row's editor as the user gives it: a level taken from
// the list, or a text typed and confirmed (a click on the page's title, or Return); what went
// wrong, empty when it was given.
QString giveValue(Column column, int row, int n, bool byReturn)
{
    if (column == Column::AlarmLevel)
        return chooseLevel(row, kLevels.at(n));
    QQuickItem *input = focusEditor(column, row);
    if (!input)
        return QStringLiteral("the editor of row %1 is not shown or takes no keys").arg(row + 1);
    const QString text = typedText(column, input, n);
    typeOver(text);
    if (input->property("text").toString() != text)
        return QStringLiteral("the editor shows \"%1\" typed as \"%2\"").arg(input->property("text").toString(), text);
    if (byReturn) {
        QTest::keyClick(window(), Qt::Key_Return);
        return QString();
    }
    QQuickItem *title = waitShown(titleName(column), pageName(column));
    if (!title)
        return QStringLiteral("the page shows no title");
    clickOn(title, 4);
    return QString();
}

} // namespace

Q_DECLARE_METATYPE(Column)
Q_DECLARE_METATYPE(Pick)

class TstSelectionEdits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void selectionTakesTheValue_data();
    void selectionTakesTheValue();

private:
    QTemporaryDir m_dir;
    QString m_path;
    int m_opened = 0;
};

void TstSelectionEdits::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(testutil::readyWindow(kPreset));
}

// A networked plant of one CPU with a ZEFA loop: MULTI detectors at 1 to 4 (their description, zone
// and level), PHOT detectors at 5 to 8 (their normal sensitivity), zones 1 to 4, boosters
// 1 to 4 and viewers 1 to 4, each holding the fixture's values (the fourth row the third's);
// saved and opened.
void TstSelectionEdits::init()
{
    m_path = m_dir.filePath(QStringLiteral("selection%1%2").arg(++m_opened).arg(ZDParametersReference().getDefaultFileExtensione()));
    {
        Plant source;
        source.newPlant();
        QCOMPARE(source.setPlantType(ZDPlantType::NETWORKED, false), 1);
        CPUDevice *cpu = testutil::mainCpuWithLoop(source);
        QVERIFY(cpu);
        cpu->setLoopType(0, ZD_LOOP_ZEFA);
        for (int i = 0; i < kZoneNames.size(); ++i)
            source.areas.area(i)->description = kZoneNames.at(i);
        ZDLoop line = cpu->getLoop(0);
        for (int row = 0; row < kRows; ++row) {
            source.areas.area(row)->correlation = uint8_t(kCorrelations.at(row) - 1);
            QVERIFY(testutil::typePoint(line, ZD_FAMILY_SENSOR, row + 1, testutil::detectorType(ZD_PROTOCOL_ZEFA, kMulti, kMultiSubType),
                                        [row](ZDGenericPoint &p) {
                                            p.description = kDescriptions.at(row);
                                            p.zone = kZones.at(row);
                                            p.alarmLevel = kLevels.at(row);
                                        }));
            QVERIFY(testutil::typePoint(line, ZD_FAMILY_SENSOR, kRows + row + 1, testutil::detectorType(ZD_PROTOCOL_ZEFA, kPhotType),
                                        [row](ZDGenericPoint &p) { p.sensNormal = kSensitivities.at(row); }));
            QVERIFY(source.repeaters.setEnabled(row, true, false));
            source.repeaters.repeater(row)->description = kBoosters.at(row);
            cpu->viewers().insert(row + 1, testutil::unit(kViewers.at(row)));
        }
        cpu->setLoop(line);
        QCOMPARE(source.saveToFile(m_path), APP_ERR_NONE);
    }
    QVERIFY(testutil::openPlantFile(m_path));
    for (Column column : {Column::ZoneDescription, Column::ZoneCorrelation, Column::PointDescription, Column::PointSensitivity,
                          Column::PointZone, Column::BoosterDescription, Column::ViewerDescription, Column::AlarmLevel}) {
        QStringList fixture;
        for (int row = 0; row < kRows; ++row)
            fixture << QStringLiteral("row %1: %2").arg(row + 1).arg(valueText(column, row));
        QCOMPARE(rowsText(column, *app()->plant()), fixture.join(QLatin1Char('\n')));
    }
}

void TstSelectionEdits::cleanup()
{
    QTest::keyClick(window(), Qt::Key_Escape);
    QTest::keyClick(window(), Qt::Key_Escape);
    testutil::endCase();
}

// Each column with each selection: the editor of one selected row takes the value of a row of the
// fixture (its own, another selected row's, a row's shared by every row selected) or a value no
// row holds.
void TstSelectionEdits::selectionTakesTheValue_data()
{
    QTest::addColumn<Column>("column");
    QTest::addColumn<Pick>("pick");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<int>("editorRow");
    // The fixture's value the editor takes: a row's (0 to 3), or 4, no row's.
    QTest::addColumn<int>("value");

    struct Case {
        Pick pick;
        QList<int> rows;
        int editorRow;
        int value;
        const char *name;
    };
    const QList<Case> cases{
        {Pick::CtrlClick, {0, 2}, 2, 2, "rows 1 and 3 by Ctrl+click, row 3's own value"},
        {Pick::CtrlClick, {0, 2}, 2, 0, "rows 1 and 3 by Ctrl+click, row 1's value in row 3"},
        {Pick::CtrlClick, {0, 2}, 0, 4, "rows 1 and 3 by Ctrl+click, a third value in row 1"},
        {Pick::ShiftClick, {0, 1, 2}, 1, 1, "rows 1 to 3 by Shift+click, row 2's own value"},
        {Pick::ShiftClick, {0, 1, 2}, 0, 2, "rows 1 to 3 by Shift+click, row 3's value in row 1"},
        {Pick::CtrlClick, {2, 3}, 3, 3, "rows 3 and 4 by Ctrl+click, the value both hold"},
        {Pick::SelectAll, {0, 1, 2, 3}, 0, 0, "the loop by Ctrl+A, row 1's own value"},
    };
    int index = 0;
    for (Column column : {Column::ZoneDescription, Column::ZoneCorrelation, Column::PointDescription, Column::PointSensitivity,
                          Column::PointZone, Column::BoosterDescription, Column::ViewerDescription, Column::AlarmLevel}) {
        for (const Case &c : cases) {
            if (c.pick == Pick::SelectAll && !onLoop(column))
                continue;
            // A ctest entry runs its share of the rows (part:<k>of<n>).
            if (index++ % g_parts != g_part)
                continue;
            QTest::addRow("%s, %s", qPrintable(columnName(column)), c.name) << column << c.pick << c.rows << c.editorRow << c.value;
        }
    }
}

void TstSelectionEdits::selectionTakesTheValue()
{
    QFETCH(Column, column);
    QFETCH(Pick, pick);
    QFETCH(QList<int>, rows);
    QFETCH(int, editorRow);
    QFETCH(int, value);
    ScriptedPrompt prompt;
    QStringList expected;
    bool changes = false;
    for (int row = 0; row < kRows; ++row) {
        const bool selected = rows.contains(row);
        changes = changes || (selected && valueText(column, row) != valueText(column, value));
        expected << QStringLiteral("row %1: %2").arg(row + 1).arg(valueText(column, selected ? value : row));
    }

    QVERIFY2(openPage(column), "the page's table is not shown or its rows stand apart from its header");
    QVERIFY2(selectRows(column, pick, rows), "a row's number or editor is not shown");
    const QString given = giveValue(column, editorRow, value, false);
    QVERIFY2(given.isEmpty(), qPrintable(given));
    QTRY_COMPARE(rowsText(column, *app()->plant()), expected.join(QLatin1Char('\n')));
    // A value every selected row holds already marks nothing.
    QTest::qWait(50);
    QCOMPARE(app()->plant()->isModified(), changes);
    QCOMPARE(window()->title().startsWith(QLatin1Char('*')), changes);

    // The editor's row alone selected with a click on its number while its editor keeps the keys:
    // the value typed next goes to that row alone.
    QVERIFY2(clickNumber(column, editorRow), "the row's number is not shown");
    QVERIFY2(waitShown(editorName(column, editorRow), tableName(column)), "the row's editor is not shown");
    const auto editorShown = [column](int row) {
        QQuickItem *editor = shownItem(editorName(column, row), shownItem(tableName(column)));
        return editor && (column == Column::AlarmLevel || textInputOf(editor));
    };
    for (int row : rows)
        if (row != editorRow && row < kRows)
            QTRY_VERIFY2(!editorShown(row), "another row stays selected");
    const QString again = giveValue(column, editorRow, 5, true);
    QVERIFY2(again.isEmpty(), qPrintable(again));
    expected[editorRow] = QStringLiteral("row %1: %2").arg(editorRow + 1).arg(valueText(column, 5));

    const QByteArray before = fileBytes(m_path);
    QTest::keyClick(window(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY2(QTest::qWaitFor([&] { return fileBytes(m_path) != before; }, 3000), "Ctrl+S wrote no file");
    Plant saved;
    QVERIFY(readPlantFile(m_path, saved));
    QCOMPARE(rowsText(column, saved), expected.join(QLatin1Char('\n')));
    QCOMPARE(prompt.asked.join(QLatin1Char('\n')), QString());
}

// "part:<k>of<n>" as the first argument runs the k-th of n shares of the rows: each share is a ctest
// entry of its own, so that none takes two minutes of a core in the sanitizer build.
int main(int argc, char **argv)
{
    std::vector<char *> args(argv, argv + argc);
    if (argc > 1) {
        static const QRegularExpression part(QStringLiteral("^part:(\\d+)of(\\d+)$"));
        const QRegularExpressionMatch m = part.match(QString::fromLocal8Bit(argv[1]));
        if (m.hasMatch() && m.captured(2).toInt() > 0 && m.captured(1).toInt() >= 1
            && m.captured(1).toInt() <= m.captured(2).toInt()) {
            g_part = m.captured(1).toInt() - 1;
            g_parts = m.captured(2).toInt();
            args.erase(args.begin() + 1);
        }
    }
    char *appArgv[] = {argv[0], nullptr};
    int appArgc = 1;
    ZDQkApp application(appArgc, appArgv);
    TstSelectionEdits tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return testutil::execInProgramLoop(application, tc, int(args.size()), args.data());
}

#include "selectionedits.moc"
