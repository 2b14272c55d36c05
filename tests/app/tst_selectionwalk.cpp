// The edits of a selection of rows, on every table of the pages: a loop's point tables (the
// detectors' check cells, sensitivities, alarm level list, zone box and description, the modules'
// silence cells and description), the zones, the viewers and the boosters. Two or three rows that
// hold different values are selected as the user selects them (a click on a row's number cell then
// a Ctrl+click, a click then a Shift+click, a click then Ctrl+A), and one selected row's editor is
// given a value: the row's own, another selected row's, or one no selected row holds (a check cell
// or switch is clicked: it gives the selection the opposite of its row's state). Each case goes on
// in three more steps: the same selection made again and the same value given again, which must
// change nothing and leave the plant unmarked; then the edited row's number cell clicked, which
// leaves it alone selected while its editor keeps the keys, and a new value typed or chosen there,
// which only that row may take; then another row Ctrl+clicked, and a new value, which both rows
// must take.
//
// After each step the whole plant (plantfields.h) is held against what the edit must give:
// exactly the selected rows hold the value in the editor's field and nothing else changed; the
// changed mark (the title's "*", the save question at Quit) is set where a field changed and stays
// clear where none did; every list, check box, switch and value cell in sight shows what the
// plant holds (pageshows.h); a QML warning fails the step. A difference fails the case with one line
// naming the page, the selection, the editor, the value and what differs.
//
// Without an argument the program checks the fixture (every row a case edits holds a value of its
// own in the field edited) and that each editor shows on its rows. Each part
// (walk:<page>-<editor>-<selection>) walks one editor with one way of selecting, and is a ctest
// entry of its own. Built once per program.
#include <QtTest>

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

#include "cpudevice.h"
#include "krrepeater.h"
#include "pageshows.h"
#include "plant.h"
#include "plantbuilder.h"
#include "plantfields.h"
#include "programwindow.h"
#include "quickitems.h"
#include "rowselection.h"
#include "sceneitems.h"
#include "scriptedprompt.h"
#include "walkprogram.h"
#include "warningcollector.h"
#include "zdannunciator.h"
#include "zdarea.h"
#include "zdloop.h"
#include "zdplantmodel.h"
#include "zdqkapp.h"

using testutil::app;
using testutil::differingFields;
using testutil::fieldValue;
using testutil::findItem;
using testutil::inSight;
using testutil::listViewOf;
using testutil::nextFrame;
using testutil::PlantFields;
using testutil::plantFields;
using testutil::published;
using testutil::shownItem;
using testutil::window;

// The table of cases, apart from the program's own log.
Q_LOGGING_CATEGORY(selectionLog, "tessivo.selectionwalk")

namespace {

// How long the window may take to show a page or an editor, in ms: only a fault takes it whole.
constexpr int kWait = 5000;

enum class Page { Loop, Zones, Viewers, Boosters };

// How an editor takes a value: typed over and Return (a description field, a spin box, the zone's
// list box), an entry of its list clicked (a choice box), or a click that turns it over (a check
// cell, a switch, a check box).
enum class Kind { Typed, Choice, Flip };

// One editor of a table's rows.
struct Editor {
    const char *name;   // the part's name: page and editor
    Page page;
    const char *table;  // the object name of the table (the loop page's holds its point table)
    const char *cell;   // the object name of the row's item the editor lies in, without the row
    const char *editor; // the object name of the editor within the cell ("" the cell itself)
    const char *field;  // the last words of the field (plantfields.h), after the element's key
    Kind kind;
    // The value typed is a number between low and high (a zone's correlation from 3: one below
    // leaves the zone cleared, without fields).
    bool number = false;
    int low = 0, high = 0;
    // A number typed is stored as itself plus this (a zone's correlation keeps the number less 1);
    // an entry of a choice box stands for its index plus this (an alarm level counts from 1).
    int offset = 0;
    // The first of the three rows the cases select (the next two follow).
    int firstRow = 0;
};

// clang-format off
const Editor kEditors[] = {
    {"loop-description", Page::Loop,     "sensorTable",   "descriptionCell", "descriptionField", "description", Kind::Typed},
    {"loop-zone",        Page::Loop,     "sensorTable",   "areaCell",        "areaCombo",        "zone",        Kind::Typed,  true, 1, 30},
    {"loop-sensnormal",  Page::Loop,     "sensorTable",   "sensNormal",      "spin",             "sensNormal",  Kind::Typed,  true, 1, 9, 0, 3},
    {"loop-senslow",     Page::Loop,     "sensorTable",   "sensLow",         "spin",             "sensLow",     Kind::Typed,  true, 1, 9, 0, 3},
    {"loop-senshigh",    Page::Loop,     "sensorTable",   "sensHigh",        "spin",             "sensHigh",    Kind::Typed,  true, 1, 9, 0, 3},
    {"loop-alarmlevel",  Page::Loop,     "sensorTable",   "alertCell",       "alertCombo",       "alarmLevel",  Kind::Choice, false, 0, 0, 1},
    {"loop-audit",       Page::Loop,     "sensorTable",   "audit",           "",                 "audit",       Kind::Flip},
    {"loop-tracking",    Page::Loop,     "sensorTable",   "tracking",        "",                 "tracking",    Kind::Flip},
    {"loop-flashing",    Page::Loop,     "sensorTable",   "flashing",        "",                 "flashing",    Kind::Flip},
    {"modules-silence",  Page::Loop,     "moduleTable",   "silence",         "",                 "silenceMod",  Kind::Flip},
    {"modules-autosilence", Page::Loop,  "moduleTable",   "autoSilence",     "",                 "autoSilenceMod", Kind::Flip},
    {"modules-description", Page::Loop,  "moduleTable",   "descriptionCell", "descriptionField", "description", Kind::Typed},
    {"zones-description", Page::Zones,   "areaTable",     "descriptionCell", "descriptionField", "description", Kind::Typed},
    {"zones-correlation", Page::Zones,   "areaTable",     "correlationCell", "correlation",      "correlation", Kind::Typed,  true, 3, 10, -1},
    {"zones-daynight",   Page::Zones,    "areaTable",     "nightAndDay",     "",                 "day/night",   Kind::Flip},
    {"zones-prealarm",   Page::Zones,    "areaTable",     "preAlarm",        "",                 "pre-alarm",   Kind::Flip},
    {"viewers-description", Page::Viewers, "viewerTree",  "description_",    "",                 "description", Kind::Typed},
    {"boosters-description", Page::Boosters, "repeaterTable", "descriptionCell", "descriptionField", "description", Kind::Typed},
    {"boosters-state",   Page::Boosters, "repeaterTable", "stateBox",        "",                 "enabled",     Kind::Flip, false, 0, 0, 0, 2},
};
// clang-format on

// How the rows are selected: a click on the first row's number cell, then a Ctrl+click on the
// second's; a click on the first, then a Shift+click on the third; a click on the first, then
// Ctrl+A.
enum class Gesture { Ctrl, Shift, All };

struct GestureName {
    Gesture gesture;
    const char *name;
};
const GestureName kGestures[] = {{Gesture::Ctrl, "ctrl"}, {Gesture::Shift, "shift"}, {Gesture::All, "all"}};

// The value an edit gives: the edited row's own, another selected row's, one no selected row holds.
enum class Value { Own, Other, Third };

// The parts CI runs (label selectionwalk-ci): each kind of editor once, on a selection of its own.
const char *const kCiParts[] = {"loop-description-shift", "zones-correlation-ctrl", "loop-zone-all", "loop-alarmlevel-ctrl",
                                "loop-audit-shift", "boosters-state-ctrl"};

QString pageName(Page page)
{
    switch (page) {
    case Page::Loop:
        return QStringLiteral("CPU 1 loop 1");
    case Page::Zones:
        return QStringLiteral("zones");
    case Page::Viewers:
        return QStringLiteral("viewers of CPU 1");
    case Page::Boosters:
        return QStringLiteral("boosters");
    }
    return QString();
}

// The number cell of a table's row: a click there selects the row as the user selects it.
QString numberCell(Page page, int row)
{
    return page == Page::Viewers ? QStringLiteral("address_%1").arg(row) : QStringLiteral("indexCell%1").arg(row);
}

// The window's width: the point table's columns all in sight.
constexpr int kWindowWidth = 3000;

// The detectors of the walk's loop: more than the table shows at once, so that Ctrl+A takes rows
// out of sight too.
constexpr int kDetectors = 40;
// The boosters of the fixture: 1 to 3 on, 4 off, 5 on.
constexpr int kBoosters = 5;
// The viewers of the fixture: 1 to 4.
constexpr int kViewers = 4;

// The loop page's point of a row: a detector, or a module on the modules' tab.
const ZDGenericPoint *rowPoint(const Editor &e, int row)
{
    const CPUDevice *cpu = app()->plant()->cpuSystem.cpu(0);
    const ZDLoop *loop = cpu ? cpu->loop(0) : nullptr;
    const bool modules = QLatin1String(e.table) == QLatin1String("moduleTable");
    const ZDGenericPoint *p = loop ? loop->point(row, modules ? ZD_FAMILY_MODULE : ZD_FAMILY_SENSOR) : nullptr;
    return p && p->isValid() ? p : nullptr;
}

// The first words of the fields (plantfields.h) of the element a table's row shows; empty for a row
// that shows none.
QString rowElement(const Editor &e, int row)
{
    const Plant *plant = app()->plant();
    switch (e.page) {
    case Page::Loop: {
        const ZDGenericPoint *p = rowPoint(e, row);
        return p ? QStringLiteral("CPU 1 loop 1 %1 %2 ").arg(p->family == ZD_FAMILY_SENSOR ? QStringLiteral("detector") : QStringLiteral("module")).arg(p->address)
                 : QString();
    }
    case Page::Zones: {
        const ZDArea *a = row < plant->areas.count() ? plant->areas.area(row) : nullptr;
        return a ? QStringLiteral("zone %1 ").arg(a->index) : QString();
    }
    case Page::Viewers:
        return QStringLiteral("CPU 1 viewer %1 ").arg(row + 1);
    case Page::Boosters:
        return QStringLiteral("booster %1 ").arg(row + 1);
    }
    return QString();
}

// The row's element offers the editor's field: a point whose type has the field's capability (a
// MULTI detector no sensitivities, a PHOT detector no alarm level); every other element does.
bool rowOffers(const Editor &e, int row)
{
    if (e.page != Page::Loop)
        return true;
    const ZDGenericPoint *p = rowPoint(e, row);
    for (const DeviceField::Row &f : DeviceField::rows)
        if (QLatin1String(f.member) == QLatin1String(e.field))
            return p && (f.capability == 0 || p->hasCapability(f.capability));
    return false;
}

// A field's value turned over: "1" and "0", "true" and "false".
// An element the plant does not hold (a booster off without a description) reads as off.
QString flipped(const QString &value)
{
    if (value == QLatin1String("1"))
        return QStringLiteral("0");
    if (value == QLatin1String("0") || value == testutil::noField())
        return QStringLiteral("1");
    return testutil::isOn(value) ? QStringLiteral("false") : QStringLiteral("true");
}

// One step's edit: the rows selected, the row whose editor takes the value, the value as the plant
// keeps it in the field, and what the editor is given (the text typed, the entry's index).
struct Edit {
    QList<int> rows;
    int row = -1;
    QString value;
    QString given;
    QString selection; // how the rows were selected, for the case's line
};

} // namespace

class TstSelectionWalk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void survey();
    void walk_data();
    void walk();

private:
    void writeFixture();
    // The plant opened anew and the editor's page shown; a note of what went wrong, empty when it
    // shows.
    QString showPage(const Editor &e);
    // The table of the page shown, the view whose rows it selects.
    QQuickItem *tableView(const Editor &e);
    // The item of the page whose shown items are held against the plant.
    QQuickItem *pageRoot(const Editor &e);
    // The rows selected the gesture's way; the rows the user then holds selected, a note where a
    // click found no cell.
    QList<int> select(const Editor &e, Gesture g, QString *note);
    // The row's number cell clicked with nothing held: that row alone selected.
    QString selectAlone(const Editor &e, int row);
    // The value given to the row's editor; a note of what could not be done.
    QString give(const Editor &e, int row, const QString &given);
    // The row's editor: its text field, spin box, list box, choice box, check cell or switch.
    QQuickItem *editorOf(const Editor &e, int row);
    // The whole plant, the changed mark and the page after an edit, held against what it must give;
    // the differences, empty for none.
    QStringList judge(const Editor &e, const PlantFields &before, const QString &markBefore, const Edit &edit, const QStringList &warnings);
    // The rows of the table that show an element of the plant.
    int rowCount(const Editor &e);

    testutil::WalkFiles m_files;
};

void TstSelectionWalk::initTestCase()
{
    testutil::startWalk(m_files);
    if (QTest::currentTestFailed())
        return;
    // Wide enough for every column of the point table: a row's number cell and its editors in
    // sight together.
    window()->resize(kWindowWidth, 1000);
    writeFixture();
    m_files.reopen();
}

void TstSelectionWalk::cleanup()
{
    testutil::closeOtherWindows(window());
    testutil::activate(window());
    QTest::keyClick(window(), Qt::Key_Escape);
    QTest::keyClick(window(), Qt::Key_Escape);
    testutil::endCase();
}

// CPU 1 with loop 1 of kDetectors detectors: rows 1 to 3 MULTI detectors that differ in every field
// a case edits (description, zone, alarm level, the check cells), rows 4 to 6 PHOT detectors that
// differ in their sensitivities, the others one and the other in turn with values of their own;
// output modules 1 to 3 with their own descriptions and silence settings; zones 1 to 3 with their own descriptions, correlations, day/night and
// pre-alarm, every other zone a correlation (so that each zone holds fields, also those Ctrl+A
// takes); viewers 1 to 4; boosters 1 to 3
// on, 4 off, 5 on, each with a description.
void TstSelectionWalk::writeFixture()
{
    Plant source;
    QVERIFY(testutil::networkedPlant(source, QStringLiteral("Selections")));
    CPUDevice *cpu = testutil::mainCpuWithLoop(source);
    QVERIFY(cpu);
    ZDLoop line = cpu->getLoop(0);
    const char *names[] = {"Lobby", "Store", "Stair", "Attic", "Vault", "Porch"};
    for (int address = 1; address <= kDetectors; ++address) {
        const int i = address - 1;
        // Rows 1 to 3 MULTI detectors (an alarm level), rows 4 to 6 PHOT (sensitivities), the
        // others one and the other in turn.
        const bool multi = i < 3 || (i >= 6 && i % 2 == 0);
        const int first = multi ? 0 : 3;
        const auto edit = [i, first, &names](ZDGenericPoint &p) {
            const int k = i - first;
            const bool own = k >= 0 && k < 3;
            p.description = i < 6 ? QString::fromLatin1(names[i]) : QStringLiteral("Room %1").arg(i + 1);
            p.zone = own ? k + 1 : 4;
            p.sensNormal = own ? 2 + k : 9;
            p.sensLow = own ? 5 + k : 9;
            p.sensHigh = own ? 8 - k : 9;
            p.alarmLevel = own ? 1 + k : 4;
            p.audit = i % 2 == 0;
            p.tracking = i % 2 == 1;
            p.flashing = i % 2 == 0;
        };
        const int subType = multi ? 4 : testutil::kPhot;
        QVERIFY(testutil::typePoint(line, ZD_FAMILY_SENSOR, address, testutil::detectorType(ZD_PROTOCOL_ZEFA, multi ? 0x4004 : 0x4003, subType), edit)
                || testutil::typePoint(line, ZD_FAMILY_SENSOR, address, testutil::detectorType(ZD_PROTOCOL_ADV, multi ? 30 : 20, subType), edit));
    }
    // Output modules 1 to 3 with their own descriptions and silence settings.
    const char *bells[] = {"Bell A", "Bell B", "Bell C"};
    for (int address = 1; address <= 3; ++address) {
        const int i = address - 1;
        const auto edit = [i, &bells](ZDGenericPoint &p) {
            p.description = QString::fromLatin1(bells[i]);
            p.silenceMod = i % 2 == 0;
            p.autoSilenceMod = i % 2 == 1;
        };
        QVERIFY(testutil::typePoint(line, ZD_FAMILY_MODULE, address, testutil::moduleType(ZD_PROTOCOL_ZEFA, 0x400B, testutil::kZefaOut), edit)
                || testutil::typePoint(line, ZD_FAMILY_MODULE, address, testutil::moduleType(ZD_PROTOCOL_ADV, 128, testutil::kCon), edit));
    }
    cpu->setLoop(line);
    const char *zones[] = {"Hall", "Cellar", "Roof"};
    for (int i = 0; i < source.areas.count(); ++i) {
        ZDArea *a = source.areas.area(i);
        a->correlation = i < 3 ? 3 + 2 * i : 2;
        if (i < 3) {
            a->description = QString::fromLatin1(zones[i]);
            a->nightAndDay = i % 2 == 0;
            a->preAlarm = i % 2 == 1;
        }
    }
    const char *viewers[] = {"Desk A", "Desk B", "Desk C", "Desk D"};
    for (int v = 0; v < kViewers; ++v)
        cpu->viewers().insert(v + 1, testutil::unit(QString::fromLatin1(viewers[v])));
    const char *boosters[] = {"Gate", "Yard", "Dock", "Pier", "Mole"};
    for (int b = 0; b < kBoosters; ++b) {
        QVERIFY(source.repeaters.setEnabled(b, b != 3, true));
        source.repeaters.repeater(b)->description = QString::fromLatin1(boosters[b]);
    }
    QCOMPARE(source.saveToFile(m_files.fixture()), APP_ERR_NONE);
}

QString TstSelectionWalk::showPage(const Editor &e)
{
    const bool failed = QTest::currentTestFailed();
    m_files.reopen();
    if ((!failed && QTest::currentTestFailed()) || app()->plantFileName() != m_files.work())
        return QStringLiteral("the plant file did not open");
    switch (e.page) {
    case Page::Loop:
        if (ZDPlantModel *tree = testutil::plantModel())
            tree->selectLoopItem(1, 1);
        app()->onLoopPageSelected(0, 0);
        break;
    case Page::Zones:
        app()->onGeneralAreasPageSelected();
        break;
    case Page::Viewers:
        app()->onAnnunciatorPageSelected(0);
        break;
    case Page::Boosters:
        app()->onRepeatersPageSelected();
        break;
    }
    // The modules' table on the loop page's second tab.
    if (QLatin1String(e.table) == QLatin1String("moduleTable")) {
        QQuickItem *tab = nullptr;
        if (!QTest::qWaitFor([&] { return (tab = shownItem(QStringLiteral("tab1"), shownItem(QStringLiteral("loopPage")))) != nullptr; }, kWait)
            || !testutil::clickHolding(tab, Qt::NoModifier))
            return QStringLiteral("the loop page shows no modules' tab");
    }
    if (!QTest::qWaitFor([&] { return tableView(e) && inSight(tableView(e)); }, kWait))
        return QStringLiteral("the page shows no %1").arg(QLatin1String(e.table));
    nextFrame();
    return QString();
}

QQuickItem *TstSelectionWalk::tableView(const Editor &e)
{
    QQuickItem *table = shownItem(QLatin1String(e.table));
    if (table && e.page == Page::Loop)
        return shownItem(QStringLiteral("pointTable"), table);
    return table;
}

QQuickItem *TstSelectionWalk::pageRoot(const Editor &e)
{
    if (e.page == Page::Loop)
        return shownItem(QStringLiteral("loopPage"));
    QQuickItem *table = shownItem(QLatin1String(e.table));
    return table ? table->parentItem() : nullptr;
}

int TstSelectionWalk::rowCount(const Editor &e)
{
    QQuickItem *list = listViewOf(tableView(e));
    return list ? list->property("count").toInt() : 0;
}

QString TstSelectionWalk::selectAlone(const Editor &e, int row)
{
    QQuickItem *cell = testutil::rowItemNamed(tableView(e), row, numberCell(e.page, row));
    if (!testutil::clickHolding(cell, Qt::NoModifier))
        return QStringLiteral("row %1's number cell is not in sight").arg(row + 1);
    nextFrame();
    return QString();
}

QList<int> TstSelectionWalk::select(const Editor &e, Gesture g, QString *note)
{
    const int first = e.firstRow;
    *note = selectAlone(e, first);
    if (!note->isEmpty())
        return {};
    switch (g) {
    case Gesture::Ctrl:
    case Gesture::Shift: {
        const int other = g == Gesture::Ctrl ? first + 1 : first + 2;
        QQuickItem *cell = testutil::rowItemNamed(tableView(e), other, numberCell(e.page, other));
        if (!testutil::clickHolding(cell, g == Gesture::Ctrl ? Qt::ControlModifier : Qt::ShiftModifier)) {
            *note = QStringLiteral("row %1's number cell is not in sight").arg(other + 1);
            return {};
        }
        nextFrame();
        return g == Gesture::Ctrl ? QList<int>{first, first + 1} : QList<int>{first, first + 1, first + 2};
    }
    case Gesture::All: {
        QWindow *keys = QGuiApplication::focusWindow() ? QGuiApplication::focusWindow() : window();
        QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
        QCoreApplication::processEvents();
        nextFrame();
        // Every row that shows an element.
        QList<int> rows;
        for (int r = 0; r < rowCount(e); ++r)
            if (!rowElement(e, r).isEmpty())
                rows << r;
        return rows;
    }
    }
    return {};
}

QQuickItem *TstSelectionWalk::editorOf(const Editor &e, int row)
{
    QQuickItem *view = tableView(e);
    QQuickItem *cell = nullptr;
    // A row's editor is made once the row is selected.
    (void)QTest::qWaitFor([&] { return (cell = testutil::rowItemNamed(view, row, QLatin1String(e.cell) + QString::number(row))) != nullptr; },
                    kWait);
    if (!cell || QLatin1String(e.editor).isEmpty())
        return cell;
    QQuickItem *editor = nullptr;
    const QString name = QLatin1String(e.editor) == QLatin1String("spin") ? QStringLiteral("spin") : QLatin1String(e.editor) + QString::number(row);
    (void)QTest::qWaitFor([&] { return (editor = shownItem(name, cell)) != nullptr; }, kWait);
    return editor;
}

QString TstSelectionWalk::give(const Editor &e, int row, const QString &given)
{
    QQuickItem *editor = editorOf(e, row);
    if (!editor || !inSight(editor))
        return QStringLiteral("row %1 shows no %2 in sight").arg(row + 1).arg(QLatin1String(e.editor).isEmpty() ? e.cell : e.editor);
    switch (e.kind) {
    case Kind::Typed: {
        if (!testutil::keysIntoEditor(editor))
            return QStringLiteral("%1 of row %2 takes no keys").arg(editor->objectName()).arg(row + 1);
        testutil::typeOverAndReturn(given);
        break;
    }
    case Kind::Choice: {
        testutil::clickHolding(editor, Qt::NoModifier);
        QObject *menu = nullptr;
        if (!QTest::qWaitFor([&] { return (menu = testutil::shownMenu(window())) != nullptr; }, kWait))
            return QStringLiteral("%1 of row %2 opens no list").arg(editor->objectName()).arg(row + 1);
        const QList<QObject *> entries = testutil::usableEntries(menu);
        const int index = given.toInt();
        if (index < 0 || index >= entries.size()) {
            testutil::closeMenu(menu, window());
            return QStringLiteral("%1 of row %2 offers no entry %3 (%4 entries)").arg(editor->objectName()).arg(row + 1).arg(index + 1).arg(entries.size());
        }
        if (!testutil::clickMenuEntry(entries.at(index)))
            return QStringLiteral("the entry %1 of the list cannot be clicked").arg(index + 1);
        break;
    }
    case Kind::Flip:
        testutil::clickHolding(editor, Qt::NoModifier);
        break;
    }
    QCoreApplication::processEvents();
    nextFrame();
    QCoreApplication::processEvents();
    nextFrame();
    return QString();
}

QStringList TstSelectionWalk::judge(const Editor &e, const PlantFields &before, const QString &markBefore, const Edit &edit,
                                    const QStringList &warnings)
{
    QStringList out;
    PlantFields expected = before;
    const PlantFields after = plantFields(*app()->plant());
    for (int r : edit.rows) {
        const QString element = rowElement(e, r);
        const QString key = element + QLatin1String(e.field);
        if (before.contains(key)) {
            // A selected point whose type does not offer the field (a sensitivity of a MULTI
            // detector, which the plant keeps all the same) is not judged on it: the page shows
            // no editor for it.
            expected[key] = rowOffers(e, r) ? edit.value : fieldValue(after, key);
        } else if (!element.isEmpty() && (e.kind == Kind::Flip ? testutil::isOn(edit.value) : fieldValue(after, key) == edit.value)) {
            // A selected row whose element the plant did not hold (a booster off without a
            // description): a switch turned on must bring it, a description typed may give it its
            // text; its other fields then at their first values (off, empty), never more.
            expected[key] = edit.value;
            for (auto it = after.cbegin(); it != after.cend(); ++it) {
                const bool first = it.value().isEmpty() || it.value() == QLatin1String("0") || it.value() == QLatin1String("false");
                if (it.key().startsWith(element) && it.key() != key && !before.contains(it.key()) && first)
                    expected[it.key()] = it.value();
            }
        }
    }
    const QStringList wrong = differingFields(expected, after);
    if (!wrong.isEmpty()) {
        QStringList lines;
        for (const QString &key : wrong.mid(0, 6))
            lines << QStringLiteral("%1 is '%2', not '%3'").arg(key, fieldValue(after, key), fieldValue(expected, key));
        if (wrong.size() > 6)
            lines << QStringLiteral("%1 more").arg(wrong.size() - 6);
        out << lines.join(QStringLiteral("; "));
    }
    // The mark: set by a change, left as it was by an edit that changes nothing.
    const QString mark = testutil::changedMark();
    const bool changes = !differingFields(before, expected).isEmpty();
    const QString marked = QStringLiteral("title '*', Quit asks to save");
    if (!changes && mark != markBefore)
        out << QStringLiteral("the changed mark went from %1 to %2, though the edit changes nothing").arg(markBefore, mark);
    if (changes && mark != marked)
        out << QStringLiteral("the changed mark is %1 after a change").arg(mark);
    for (const QString &d : testutil::pageShowsDifferences(pageRoot(e), {1, 1}))
        out << QStringLiteral("the page shows ") + d;
    for (const QString &w : warnings)
        out << QStringLiteral("QML warning: ") + w;
    return out;
}

void TstSelectionWalk::survey()
{
    // Each editor's three rows hold values of their own in its field: two of a check cell's
    // differ; and each row's editor shows once the row is selected.
    for (const Editor &e : kEditors) {
        const QString note = showPage(e);
        QVERIFY2(note.isEmpty(), qPrintable(QLatin1String(e.name) + QStringLiteral(": ") + note));
        const PlantFields fields = plantFields(*app()->plant());
        QStringList values;
        for (int r = e.firstRow; r < e.firstRow + 3; ++r) {
            const QString key = rowElement(e, r) + QLatin1String(e.field);
            QVERIFY2(fields.contains(key) || e.kind == Kind::Flip, qPrintable(QStringLiteral("%1: the plant has no field '%2'").arg(QLatin1String(e.name), key)));
            values << fieldValue(fields, key);
        }
        const int distinct = int(QSet<QString>(values.begin(), values.end()).size());
        QVERIFY2(distinct == (e.kind == Kind::Flip ? 2 : 3) && values.at(0) != values.at(1),
                 qPrintable(QStringLiteral("%1: rows %2 to %3 hold %4").arg(QLatin1String(e.name)).arg(e.firstRow + 1).arg(e.firstRow + 3).arg(values.join(QStringLiteral(", ")))));
        for (int r = e.firstRow; r < e.firstRow + 3; ++r) {
            const QString alone = selectAlone(e, r);
            QVERIFY2(alone.isEmpty(), qPrintable(QLatin1String(e.name) + QStringLiteral(": ") + alone));
            QQuickItem *editor = editorOf(e, r);
            QVERIFY2(editor && inSight(editor),
                     qPrintable(QStringLiteral("%1: row %2 shows no editor once selected").arg(QLatin1String(e.name)).arg(r + 1)));
        }
        cleanup();
    }
    // CI's share names parts of the walk.
    for (const char *part : kCiParts) {
        const QString name = QLatin1String(part);
        QVERIFY2(std::any_of(std::begin(kEditors), std::end(kEditors),
                             [&name](const Editor &e) { return name.startsWith(QLatin1String(e.name) + QLatin1Char('-')); }),
                 qPrintable(QStringLiteral("CI's part %1 names no editor").arg(name)));
    }
    qCInfo(selectionLog, "%d editors, %d parts", int(std::size(kEditors)), int(std::size(kEditors) * std::size(kGestures)));
}

void TstSelectionWalk::walk_data()
{
    QTest::addColumn<int>("editor");
    QTest::addColumn<int>("gesture");
    for (int i = 0; i < int(std::size(kEditors)); ++i)
        for (const GestureName &g : kGestures)
            QTest::newRow(qPrintable(QStringLiteral("%1-%2").arg(QLatin1String(kEditors[i].name), QLatin1String(g.name)))) << i << int(g.gesture);
}

void TstSelectionWalk::walk()
{
    QFETCH(int, editor);
    QFETCH(int, gesture);
    const Editor &e = kEditors[editor];
    const Gesture g = Gesture(gesture);
    QElapsedTimer clock;
    clock.start();
    const QString selectionName = g == Gesture::Ctrl    ? QStringLiteral("row %1 clicked, row %2 Ctrl+clicked").arg(e.firstRow + 1).arg(e.firstRow + 2)
                                  : g == Gesture::Shift ? QStringLiteral("row %1 clicked, row %2 Shift+clicked").arg(e.firstRow + 1).arg(e.firstRow + 3)
                                                        : QStringLiteral("row %1 clicked, Ctrl+A").arg(e.firstRow + 1);
    // The row whose editor takes the value: the first clicked, the last of a Shift+click.
    const int edited = g == Gesture::Shift ? e.firstRow + 2 : e.firstRow;
    const int other = g == Gesture::Shift ? e.firstRow : e.firstRow + 1;
    const QList<Value> values = e.kind == Kind::Flip ? QList<Value>{Value::Own} : QList<Value>{Value::Own, Value::Other, Value::Third};
    QStringList failures;
    int steps = 0;
    for (const Value value : values) {
        const QString shown = showPage(e);
        QVERIFY2(shown.isEmpty(), qPrintable(pageName(e.page) + QStringLiteral(": ") + shown));
        testutil::clearChangedMark();
        const PlantFields start = plantFields(*app()->plant());
        const auto valueOf = [&](const PlantFields &fields, int row) { return fieldValue(fields, rowElement(e, row) + QLatin1String(e.field)); };
        // What the editor is given for a value the plant keeps, and back.
        const auto given = [&](const QString &kept) {
            return e.kind == Kind::Typed && !e.number ? kept : QString::number(kept.toInt() - e.offset);
        };
        // A value no row of the first three holds, nor `besides`.
        const auto fresh = [&](const PlantFields &fields, const QString &besides, int k) {
            QStringList held{besides};
            for (int r = e.firstRow; r < e.firstRow + 3; ++r)
                held << valueOf(fields, r);
            if (!e.number && e.kind == Kind::Typed) {
                for (int n = k;; ++n)
                    if (!held.contains(QStringLiteral("Walk %1").arg(n)))
                        return QStringLiteral("Walk %1").arg(n);
            }
            const int low = e.kind == Kind::Choice ? e.offset : e.low + e.offset;
            const int high = e.kind == Kind::Choice ? e.offset + 3 : e.high + e.offset;
            for (int n = low; n <= high; ++n)
                if (!held.contains(QString::number(n)))
                    return QString::number(n);
            return QString();
        };
        const QString valueName = value == Value::Own ? QStringLiteral("the row's own value")
                                  : value == Value::Other ? QStringLiteral("another selected row's value")
                                                          : QStringLiteral("a value no row holds");
        QString stored;
        if (e.kind == Kind::Flip)
            stored = flipped(valueOf(start, edited));
        else if (value == Value::Own)
            stored = valueOf(start, edited);
        else if (value == Value::Other)
            stored = valueOf(start, other);
        else
            stored = fresh(start, QString(), 1);
        // Four steps: the selection edited; the same selection given the same value again; the
        // edited row alone selected by its number cell while its editor keeps the keys, and a new
        // value given; another row Ctrl+clicked, and a new value given again.
        for (int step = 0; step < 4; ++step) {
            if (step == 1 && e.kind == Kind::Flip)
                continue;
            ++steps;
            const PlantFields before = plantFields(*app()->plant());
            if (step == 1)
                testutil::clearChangedMark();
            const QString markBefore = testutil::changedMark();
            Edit edit;
            QString note;
            if (step < 2) {
                edit.rows = select(e, g, &note);
                edit.selection = selectionName;
                edit.value = stored;
            } else if (step == 2) {
                note = selectAlone(e, edited);
                edit.rows = {edited};
                edit.selection = QStringLiteral("then row %1's number cell clicked").arg(edited + 1);
                edit.value = e.kind == Kind::Flip ? flipped(valueOf(before, edited)) : fresh(before, stored, 20);
            } else {
                // The selection grown while the editor keeps the keys: the edited row's number
                // cell clicked (Return may have gone on to the next row), another row's
                // Ctrl+clicked.
                note = selectAlone(e, edited);
                QQuickItem *cell = testutil::rowItemNamed(tableView(e), other, numberCell(e.page, other));
                if (note.isEmpty() && !testutil::clickHolding(cell, Qt::ControlModifier))
                    note = QStringLiteral("row %1's number cell is not in sight").arg(other + 1);
                nextFrame();
                edit.rows = {edited, other};
                edit.selection = QStringLiteral("then row %1's number cell clicked, row %2's Ctrl+clicked").arg(edited + 1).arg(other + 1);
                edit.value = e.kind == Kind::Flip ? flipped(valueOf(before, edited)) : fresh(before, valueOf(before, edited), 40);
            }
            edit.row = edited;
            edit.given = given(edit.value);
            QStringList warnings;
            if (note.isEmpty()) {
                WarningCollector collector;
                note = give(e, edited, edit.given);
                warnings = collector.qmlWarnings();
            }
            QStringList faults = note.isEmpty() ? judge(e, before, markBefore, edit, warnings) : QStringList{note};
            const QString editorName = QStringLiteral("%1 of row %2").arg(QLatin1String(QLatin1String(e.editor).isEmpty() ? e.cell : e.editor)).arg(edited + 1);
            // A list's entry is named by its number from 1 and the value it stands for.
            const QString value = e.kind == Kind::Choice ? QStringLiteral("entry %1 ('%2')").arg(edit.given.toInt() + 1).arg(edit.value)
                                                         : QStringLiteral("'%1'").arg(edit.given);
            const QString what = e.kind == Kind::Flip ? QStringLiteral("clicked (gives '%1')").arg(edit.value)
                                 : step == 0 ? QStringLiteral("given %1, %2").arg(value, valueName)
                                 : step == 1 ? QStringLiteral("given %1 again").arg(value)
                                             : QStringLiteral("given %1").arg(value);
            const QString line = QStringLiteral("%1 | %2%3 | %4 %5").arg(pageName(e.page), edit.selection, step == 1 ? QStringLiteral(" again") : QString(), editorName, what);
            qCInfo(selectionLog, "%s | %s", qPrintable(line), faults.isEmpty() ? "OK" : qPrintable(QStringLiteral("FAIL | ") + faults.join(QStringLiteral("; "))));
            // A step after a fault is judged from the plant as the fault left it.
            if (!faults.isEmpty())
                failures << line + QStringLiteral(" | ") + faults.join(QStringLiteral("; "));
        }
        cleanup();
    }
    qCInfo(selectionLog, "%s: %d steps in %lld ms", QTest::currentDataTag(), steps, clock.elapsed());
    QVERIFY2(steps > 0, "no step");
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 failing cases:\n").arg(failures.size()) + failures.join(QLatin1Char('\n'))));
}

int main(int argc, char **argv)
{
    return testutil::walkMain<TstSelectionWalk>(argc, argv);
}

#include "tst_selectionwalk.moc"
