// The pages of which the window has more than one (a CPU's page, a loop's page, a CPU's viewers and
// annunciators page) walked in pairs of one kind: page A shown, then page B straight after it, as
// the user reaches them (a click on the node of the plant tree, a picture of the CPUs page, the
// search window), then every item of B that takes a press pressed with nothing typed: a click, a
// list box or a choice box opened and each of its other entries chosen (of a long list the one
// before the shown one and the last), a row menu's entries. Every press goes through the
// window, so its guard of an open edit sees it first. Each case opens the plant file anew.
//
// Each press is judged on the whole plant: every field that changed must be one of the element B
// shows (CPU b with its loops and points, loop b, CPU b's viewers and annunciators), and the press
// must have done what its item means (kEffects), or be one that the table lists as changing
// nothing, with the reason. The table names the fields a kind of item writes, and nothing else may
// change: a point's cell its own field of its own point, a row menu's Remove the fields of the
// row's point, a viewer's cell its field; the field an item stands for comes from the one table of
// shown items (pageshows.h) that also judges what a page shows. Pages A and B hold different values
// in every field a press writes, so that a press that writes A, or writes B with A's value, changes
// no field of B. After every press what B shows in sight (each list's entry, check box, switch and
// value cell) is held against the plant's fields; a difference fails the case. A question the press
// asks is asked once, and one that offers a refusal is answered both ways, in two cases: agreeing,
// the change is made; refusing, B keeps the fields the question guards (kQuestions) and the list
// shows the plant's value again. A choice the table says must ask (a lower LIB count, a board that
// removes loops) fails when it asks nothing. A press the table has change nothing, and a refusal
// that keeps the plant's fields, must leave the plant's changed mark (the title's "*", the save
// question at Quit) as it was, but where the table names a refusal that marks the plant on
// purpose. A QML warning the press brings fails its case. What B shows is counted against the plant
// (loop boxes, rows), and a row menu must open where a row holds an element. A table of every case
// goes to the log.
//
// Besides its items, B's scroll bars are dragged and the empty spots of its title band clicked
// (also with the keys in a row's description field), all of them presses that change nothing. One
// list of each kind (a choice box, a list box, a point's type list) is opened by a click and driven
// by keys in two cases: Down and Return take the entry after the shown one, or Escape leaves it and
// Down follows; the window must stay on page B with the plant tree on its node, and nothing but the
// list's own field may change. On CPU 2's loop 2 the first detector (without an alarm level) is
// made a MULTI detector through its row's type list, the question whether it keeps the old type's
// settings answered both ways, and the first alarm level is then chosen: the plant must hold it.
//
// Items that repeat are pressed one of a kind: a table's cells one per column and kind of item, its
// header once, the members of a repeated set (loop boxes, CPU rows, tabs) the first two. The items
// of a selected row (its editors, its row menu) and of each tab are found with the first two rows
// selected in turn and with that tab shown.
//
// The group of parts "faces" holds every page a user edits against the plant after a command (the
// walk test's modes and output, File>Open of another plant, File>New, a language switch, all through
// the window), each page on its tabs and with the first rows of its tables selected (faces()).
//
// Without an argument the program checks the fixture and that every page of the plan is reached.
// Each part (walk:<group>-<k>of<n>) walks one pair of pages reached one way, or a share of its
// items, and is a ctest entry of its own. Built once per program.
#include <QtTest>

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include <algorithm>

#include "configuration.h"
#include "kreventfilter.h"
#include "menubar.h"
#include "cpudevice.h"
#include "plant.h"
#include "plantbuilder.h"
#include "pageshows.h"
#include "plantfields.h"
#include "programwindow.h"
#include "quickitems.h"
#include "scriptedfiledialogs.h"
#include "sceneitems.h"
#include "scriptedprompt.h"
#include "walkprogram.h"
#include "warningcollector.h"
#include "zdannunciator.h"
#include "zdloop.h"
#include "zdplantmodel.h"
#include "zdqkapp.h"

using testutil::app;
using testutil::differingFields;
using testutil::fieldValue;
using testutil::findItem;
using testutil::inScrollBar;
using testutil::inSight;
using testutil::itemToken;
using testutil::listViewOf;
using testutil::namePath;
using testutil::nextFrame;
using testutil::pageShown;
using testutil::PlantFields;
using testutil::plantFields;
using testutil::plantTree;
using testutil::published;
using testutil::rowViewOf;
using testutil::shownItem;
using testutil::shownItems;
using testutil::typeStem;
using testutil::window;

// The table of cases, apart from the program's own log.
Q_LOGGING_CATEGORY(walkLog, "tessivo.presswalk")

namespace {

// The kinds of page the walk shows one after another.
enum class Kind { Cpu, Loop, Viewers };

// How long the window may take to show a page or a window asked for, in ms: only a fault takes
// it whole.
constexpr int kWait = 10000;
// The cases one part may take: about 20 s in the plain build.
constexpr int kMostCasesPerPart = 18;
// The parts of the faces' group (faces()).
constexpr int kFaceParts = 7;
// The two boards of the walk's preset: VT-J2 of one LIB, VT-Q0 of two to four.
constexpr int kBoardJ2 = 7;
constexpr int kBoardQ0 = 8;

// A page of a kind the window has more than one of; numbers from 1.
struct PageRef {
    Kind kind = Kind::Cpu;
    int cpu = 1;
    int loop = 0;

    QString name() const
    {
        switch (kind) {
        case Kind::Cpu:
            return QStringLiteral("CPU %1").arg(cpu);
        case Kind::Loop:
            return QStringLiteral("CPU %1 loop %2").arg(cpu).arg(loop);
        case Kind::Viewers:
            return QStringLiteral("viewers of CPU %1").arg(cpu);
        }
        return QString();
    }

    // The first words of the plant's fields of the element the page shows (plantfields.h).
    QStringList owners() const
    {
        const QString c = QStringLiteral("CPU %1 ").arg(cpu);
        switch (kind) {
        case Kind::Cpu:
            return {c};
        case Kind::Loop:
            return {c + QStringLiteral("loop %1 ").arg(loop)};
        case Kind::Viewers:
            return {c + QStringLiteral("annunciator "), c + QStringLiteral("viewer ")};
        }
        return {};
    }

    QString state() const
    {
        return kind == Kind::Viewers ? QStringLiteral("PLANT_ANNUNCIATOR_DATA_PAGE_SELECTED")
                                     : QStringLiteral("PLANT_ACTIVE_CPU_DATA_PAGE");
    }
};

PageRef cpuPage(int cpu)
{
    return {Kind::Cpu, cpu, 0};
}

PageRef loopPage(int cpu, int loop)
{
    return {Kind::Loop, cpu, loop};
}

PageRef viewersPage(int cpu)
{
    return {Kind::Viewers, cpu, 0};
}

// The element the page shows, as the checker of what a page shows names it.
testutil::ShownElement shownElement(const PageRef &page)
{
    return {page.cpu, page.kind == Kind::Loop ? page.loop : 0};
}

// How a page is reached: a click on its node of the plant tree, a click on its CPU's picture on
// the CPUs page (the CPUs node clicked first), the search window (Ctrl+F, a detector of the CPU,
// and of the loop for a loop page).
enum class Way { Tree, Picture, Search };

QString wayName(Way way)
{
    switch (way) {
    case Way::Tree:
        return QStringLiteral("tree");
    case Way::Picture:
        return QStringLiteral("CPUs page picture");
    case Way::Search:
        return QStringLiteral("search window");
    }
    return QString();
}

// Page A reached one way, then page B another.
struct PairWay {
    PageRef a;
    PageRef b;
    Way wayA = Way::Tree;
    Way wayB = Way::Tree;

    QString pair() const { return a.name() + QStringLiteral(" then ") + b.name(); }
    QString way() const { return wayName(wayA) + QStringLiteral(", ") + wayName(wayB); }
};

// A group of pairs walked in parts: each pair of the group in `slices` parts of its items. The first
// parts of a group are CI's share (tests/app/CMakeLists.txt names how many): the first pairs end on
// a CPU other than CPU 1 and a loop other than loop 1 of CPU 1, and reach B by each way.
struct Group {
    QString name;
    QList<PairWay> pairs;
    int slices = 1;

    int parts() const { return int(pairs.size()) * slices; }
};

QList<Group> groupPlan()
{
    const auto tree = [](PageRef a, PageRef b) { return PairWay{a, b, Way::Tree, Way::Tree}; };
    const auto picture = [](PageRef a, PageRef b) { return PairWay{a, b, Way::Picture, Way::Tree}; };
    const auto search = [](PageRef a, PageRef b) { return PairWay{a, b, Way::Tree, Way::Search}; };
    return {
        // Pairs of CPU 2 and CPU 3 are left out: of three CPUs two hold the same value in a switch.
        {QStringLiteral("cpus"),
         {tree(cpuPage(1), cpuPage(2)), picture(cpuPage(1), cpuPage(3)), search(cpuPage(1), cpuPage(2)), tree(cpuPage(3), cpuPage(1)),
          tree(cpuPage(1), cpuPage(3)), tree(cpuPage(2), cpuPage(1)), picture(cpuPage(3), cpuPage(1)), search(cpuPage(2), cpuPage(1))},
         1},
        {QStringLiteral("loops"),
         {tree(loopPage(2, 1), loopPage(2, 2)), tree(loopPage(1, 2), loopPage(1, 1)), tree(loopPage(1, 1), loopPage(1, 2)),
          tree(loopPage(3, 1), loopPage(3, 2)), search(loopPage(1, 2), loopPage(1, 1))},
         3},
        {QStringLiteral("loopcpus"),
         {search(loopPage(3, 2), loopPage(1, 2)), tree(loopPage(2, 1), loopPage(1, 1)), tree(loopPage(1, 1), loopPage(2, 1)),
          tree(loopPage(3, 2), loopPage(1, 2)), search(loopPage(1, 1), loopPage(3, 1))},
         3},
        {QStringLiteral("viewers"),
         {tree(viewersPage(1), viewersPage(2)), tree(viewersPage(2), viewersPage(1)), tree(viewersPage(3), viewersPage(1)),
          tree(viewersPage(1), viewersPage(3))},
         2},
    };
}

// ---- the plant tree and the pages ----

ZDPlantModel *plantModel()
{
    return qobject_cast<ZDPlantModel *>(published("elementTreeViewModel"));
}

// The first child of that type of a node; null when it has none.
const TreeItem *childOfType(const TreeItem *parent, int type)
{
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (static_cast<const ZDModelItem *>(parent->child(i))->type() == type)
            return parent->child(i);
    return nullptr;
}

// The tree's node of the page; the CPUs node for none.
QModelIndex nodeIndex(const PageRef *page)
{
    ZDPlantModel *model = plantModel();
    const Plant *plant = app()->plant();
    if (!model || !plant)
        return QModelIndex();
    const TreeItem *node = model->cpusItem();
    if (page) {
        const CPUDevice *cpu = plant->cpuSystem.cpu(page->cpu - 1);
        const TreeItem *cpuNode = cpu ? model->findCPUItem(*cpu) : nullptr;
        node = page->kind == Kind::Cpu       ? cpuNode
               : page->kind == Kind::Loop    ? model->findLoopItem(page->cpu, page->loop)
                                             : childOfType(cpuNode, ZDModelItem::ANNUNCIATORS);
    }
    return node ? model->indexFromItem(node) : QModelIndex();
}

// The view's row item of a node, scrolled into sight as the tree's scroll bar would; null while
// its branch is closed.
QQuickItem *nodeRow(const QModelIndex &index)
{
    QQuickItem *elements = findItem(window()->contentItem(), QStringLiteral("plantElementsView"));
    QQuickItem *list = listViewOf(plantTree());
    QVariant row;
    if (!elements || !list
        || !QMetaObject::invokeMethod(elements, "rowOf", Q_RETURN_ARG(QVariant, row), Q_ARG(QVariant, QVariant::fromValue(index)))
        || row.toInt() < 0)
        return nullptr;
    return testutil::listRowInSight(list, row.toInt());
}

// A click on the node's row, every closed node above it opened first with a click on its arrow.
bool clickNode(const QModelIndex &index)
{
    QQuickItem *tree = plantTree();
    if (!tree || !index.isValid())
        return false;
    QList<QModelIndex> path;
    for (QModelIndex at = index.parent(); at.isValid(); at = at.parent())
        path.prepend(at);
    for (const QModelIndex &at : path) {
        QVariant open;
        QMetaObject::invokeMethod(tree, "isExpanded", Q_RETURN_ARG(QVariant, open), Q_ARG(QVariant, QVariant::fromValue(at)));
        if (open.toBool())
            continue;
        QQuickItem *row = nodeRow(at);
        QQuickItem *arrow = row ? shownItem(QStringLiteral("branchMark"), row) : nullptr;
        if (!arrow)
            return false;
        testutil::clickOn(arrow);
        QCoreApplication::processEvents();
        nextFrame();
    }
    QQuickItem *row = nodeRow(index);
    if (!row)
        return false;
    const QPointF at(tree->mapToScene(QPointF(tree->width() * 0.6, 0)).x(), row->mapToScene(QPointF(0, row->height() / 2)).y());
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
    QCoreApplication::processEvents();
    return true;
}

QQuickItem *loadedPage(const QString &state)
{
    QQuickItem *loader = shownItem(QStringLiteral("page_") + state);
    return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
}

// The item that shows the page: the CPU's information, the loop page, the viewers page.
QQuickItem *pageRoot(const PageRef &page)
{
    QQuickItem *root = loadedPage(page.state());
    if (!root || page.kind == Kind::Viewers)
        return root;
    if (page.kind == Kind::Loop)
        return shownItem(QStringLiteral("loopPage"), root);
    QQuickItem *info = shownItem(QStringLiteral("cpuInfo"), root);
    return info ? info->property("item").value<QQuickItem *>() : nullptr;
}

// The window shows the page: its state, and the page's CPU (and loop).
bool pageShows(const PageRef &page)
{
    if (pageShown() != page.state())
        return false;
    QQuickItem *root = loadedPage(page.state());
    QQuickItem *shown = pageRoot(page);
    if (!root || !shown || !inSight(shown))
        return false;
    if (page.kind == Kind::Viewers)
        return root->property("selCPUindex").toInt() == page.cpu - 1;
    const bool loop = page.kind == Kind::Loop;
    if (root->property("cpuIndex").toInt() != page.cpu - 1 || root->property("loopIndex").toInt() != (loop ? page.loop - 1 : -1))
        return false;
    return !loop
        || (shown->property("localCPUIndex").toInt() == page.cpu - 1 && shown->property("localLoopIndex").toInt() == page.loop - 1);
}

// The search window shown; null for none.
QQuickWindow *searchWindow()
{
    for (QWindow *w : testutil::otherWindows(window()))
        if (auto *quick = qobject_cast<QQuickWindow *>(w))
            if (findItem(quick->contentItem(), QStringLiteral("searchButton")))
                return quick;
    return nullptr;
}

// Digits typed into a field of the search window, after a click into it.
bool typeInto(QQuickWindow *in, const QString &name, const QString &digits)
{
    QQuickItem *field = findItem(in->contentItem(), name);
    if (!field || !inSight(field))
        return false;
    testutil::clickOn(field, 12);
    if (!field->hasActiveFocus())
        field->forceActiveFocus(Qt::MouseFocusReason);
    QTest::keyClick(in, Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : digits)
        QTest::keyClick(in, c.toLatin1());
    return field->property("text").toString() == digits;
}

// The page reached the way asked; a note of what went wrong, empty when it is shown.
QString reach(const PageRef &page, Way way)
{
    QString note;
    switch (way) {
    case Way::Tree:
        if (!clickNode(nodeIndex(&page)))
            note = QStringLiteral("its node of the tree is not in sight");
        break;
    case Way::Picture: {
        if (!clickNode(nodeIndex(nullptr))) {
            note = QStringLiteral("the CPUs node of the tree is not in sight");
            break;
        }
        QQuickItem *cpus = nullptr;
        if (!QTest::qWaitFor([&] { return (cpus = loadedPage(QStringLiteral("PLANT_ACTIVE_CPU_GEN_PAGE"))) && inSight(cpus); }, kWait)) {
            note = QStringLiteral("the CPUs page is not shown");
            break;
        }
        nextFrame();
        QQuickItem *box = page.cpu == 1 ? findItem(cpus, QStringLiteral("mainCpuBox"))
                                        : findItem(cpus, QStringLiteral("cpuRow%1").arg(page.cpu - 2));
        QQuickItem *picture = box ? findItem(box, QStringLiteral("cpuPicture")) : nullptr;
        if (picture)
            testutil::scrollIntoView(picture);
        if (!picture || !inSight(picture)) {
            note = QStringLiteral("the CPU's picture is not in sight on the CPUs page");
            break;
        }
        testutil::clickOn(picture);
        break;
    }
    case Way::Search: {
        // The window's keys answer while it is active (the search window shown before took it).
        testutil::activate(window());
        QTest::keyClick(window(), Qt::Key_F, Qt::ControlModifier);
        QQuickWindow *search = nullptr;
        if (!QTest::qWaitFor([&] { return (search = searchWindow()) != nullptr; }, kWait)) {
            note = QStringLiteral("Ctrl+F shows no search window");
            break;
        }
        testutil::nextFrame(search);
        QQuickItem *detector = findItem(search->contentItem(), QStringLiteral("target2"));
        if (detector)
            testutil::clickOn(detector, 8);
        testutil::nextFrame(search);
        const QString loop = page.kind == Kind::Loop ? QString::number(page.loop) : QString();
        if (!detector || !typeInto(search, QStringLiteral("cpuField"), QString::number(page.cpu))
            || (!loop.isEmpty() && !typeInto(search, QStringLiteral("loopField"), loop))) {
            note = QStringLiteral("the search window takes no detector's CPU and loop");
            break;
        }
        testutil::clickOn(findItem(search->contentItem(), QStringLiteral("searchButton")));
        QCoreApplication::processEvents();
        break;
    }
    }
    if (note.isEmpty() && !QTest::qWaitFor([&] { return pageShows(page); }, kWait))
        note = QStringLiteral("the window shows '%1', not the page").arg(pageShown());
    nextFrame();
    return note.isEmpty() ? QString() : page.name() + QStringLiteral(" by the ") + wayName(way) + QStringLiteral(": ") + note;
}

// ---- the items of page B ----

// What a press does: a click, a right click, an entry of the menu shown chosen; after a click, an
// entry chosen in the list the click opened (a list box's, a choice box's menu, the point type's
// drop-down), when it opened one.
struct Step {
    enum Kind { Click, RightClick, MenuEntry, Choose, Drag, Key, Reveal } kind = Click;
    QPointF at;
    // The item that takes the press there, as the walk found it; empty for a spot that nothing of
    // the page takes.
    QString acting;
    // MenuEntry: the entry's text; Choose: the type's name to take in the type drop-down; Reveal:
    // the object name of a table's cell to bring into sight.
    QString entry;
    // Choose: the entry of the list to take (a list box's row, a menu's usable entry); -1 for the
    // first type after the shown one in the type drop-down.
    int index = -1;
    // Drag: where the button is let go.
    QPointF to;
    // Key: the key pressed in the window that has the keys.
    int key = 0;
};

struct Action {
    QString label;
    // The kind of item pressed, the key of the table of effects (kEffects): where the item stands
    // (a table's column and row state, a menu's entry, or its names in the page), without numbers.
    QString kind;
    QList<Step> steps; // the tab and row the item needs first, then its press
    // The press opens a list (a list box, a choice box): the entry taken, and the text the list
    // shows for it.
    bool list = false;
    QString entryText;
    // The steps from this one on are the press; those before set the page's state (a tab, a row).
    int pressFrom = 0;
    // The field the pressed item stands for (pageshows.h), and the first words of the fields of
    // the element its table row shows; empty where it stands for none.
    QString itemField;
    QString rowElement;
    // The list the press opens was driven by keys: the text it must show after them (empty where
    // it keeps what it showed).
    bool keys = false;
    QString keysTake;
    // The kind of the list's entries taken by the mouse, by which keys are judged.
    QString entryKind;
    // The entry taken comes before the one the list showed (a lower count).
    bool lower = false;
    // A cell of page B (its object name) and the text it must show after the case.
    QPair<QString, QString> expectCell;
    // Fields the case must leave with these values.
    QList<QPair<QString, QString>> expect;
};

// ---- what each press must do ----

// The effect of a kind of item of page B. A press of an item the table does not name must change a
// field of B's element; one it names must change fields of B that `field` matches, and none other,
// or, when `field` is null, must change nothing (nor mark the plant changed), for the reason given.
// A list driven by keys is judged as the entry of its list taken by the mouse (the kind of its
// entries), but that after Escape the keys may change nothing.
// In `field`, "=item" stands for the field the pressed item stands for (kShownItems, pageshows.h)
// and "=row" for the fields of the element its table row shows; fields are named without their
// CPU ("loop 2 open"). The first entry whose pattern matches the kind counts.
enum class Asks {
    Never,
    Lower,    // the entry taken comes before the one shown (a lower count): the question comes first
    Removing, // a press that removes a field of B asks first
    Keeping,  // a new type of a configured point: whether it keeps the old type's settings
};

struct Effect {
    const char *kind;   // a pattern of Action::kind
    const char *field;  // a pattern of the fields of B's element the press changes (plantfields.h)
    const char *reason; // what the press does
    Asks asks = Asks::Never;
};

// The question a choice that may remove plant data asks before it.
constexpr char kDataQuestion[] = "This command could remove some plant data.";
// The question a new type of a configured point asks.
constexpr char kKeepQuestion[] = "Keep the settings of the old type?";

// clang-format off
const Effect kEffects[] = {
    {"^(sensorTable|moduleTable) type then alarm level", "^=row", "the point's type chosen in its type list, then its alarm level", Asks::Keeping},
    // Scroll bars and empty spots.
    {" scroll bar drag$", nullptr, "a scroll bar moves the view alone"},
    {" spot$", nullptr, "an empty spot of the page: a press there changes nothing"},
    // The CPU page.
    {"^Flickable in ", nullptr, "the page's scroll area: a press there moves nothing"},
    {"cpuPicture", nullptr, "the CPU's picture selects the CPU on the CPUs page, a choice no field of the plant holds"},
    {"TextInputWithHandles in ", nullptr, "a click in a text field puts the caret there; what is typed is the edit walk's"},
    {"cpuBoardType/combo entry$", "^(=item|libs|loop \\d+ .*)$", "the board chosen; a board of fewer LIBs removes loops", Asks::Removing},
    {"cpuLibCount/combo entry$", "^(=item|loop \\d+ .*)$", "the LIB count chosen; a lower count removes loops", Asks::Lower},
    {" one entry$", nullptr, "the list offers the entry shown alone"},
    {"loopBox/loopWiring$", "^=item$", "the loop's wiring switched"},
    // The loop page.
    {"titleBand/wiringSwitch$", "^=item$", "the loop's wiring switched"},
    {"titleBand/(voidFilterSwitch|errorFilterSwitch)$", nullptr, "a filter of the rows shown, not of the plant"},
    {"^ZDTableMouse in ", nullptr, "the table's ground below its rows: a press there selects nothing"},
    {"tab\\b", nullptr, "a tab shows its table"},
    {" header$", nullptr, "the header of a table"},
    {" menu 'Copy( row [^']*)?'$", nullptr, "the row is remembered for a paste"},
    {"selected row '(#|\\d*)' ", nullptr, "a column that shows the row's address or mark"},
    {"selected row '[^']*' ZDTableMouse in ", nullptr,
     "a cell of the selected row that shows no editor: an address without a point, a field the point's type lacks"},
    {"selected row 'CBE formula' ", nullptr, "the formula box opens; a formula is stored only by its ENTER"},
    {"^(sensorTable|moduleTable)/pointTable selected row 'Type' ", "^=row", "the point's type chosen: its other fields kept or cleared", Asks::Keeping},
    // The viewers page.
    {"^MouseArea in viewerTree$", nullptr, "the tree's ground below its rows"},
    {"^viewerTree (selected )?row 'State' .*enable$", "^=row", "the unit enabled or disabled"},
    {"^viewerTree selected row '[^']*' MouseArea in viewerTree$", nullptr,
     "a cell of the selected row that shows no editor: a row without a unit, the zone page of a viewer that is no mimic panel"},
    {"^viewerTree selected row 'Type' .*viewerType entry$", "^=item$", "the viewer's type chosen"},
    {"^viewerTree menu 'Add filter'$", nullptr, "the viewer model's filter commands do nothing (a viewer keeps no filters), though its menu offers the entry"},
    {" menu 'Remove'$", "^=row", "the element removed"},
    // A cell of a point's row: its own field of its own point.
    {"^(sensorTable|moduleTable)/pointTable selected row '", "^=item$", "the cell's field of the row's point"},
    // Any table.
    {"^\\S+ row '", nullptr, "a press on a row that is not selected selects it"},
};
// clang-format on

// The questions a press may ask before it changes B's element, and what a refusal (Cancel, No)
// leaves: `guards` matches the fields of B a refusal keeps as the plant held them; null when the
// refusal still changes the element, in its own way. `marks`: a refusal marks the plant changed
// all the same.
struct Question {
    const char *text;   // the box's text, as the English translation has it
    const char *guards; // a pattern of the fields of B's element
    bool marks = false;
};

const Question kQuestions[] = {
    // Cancel keeps the plant's data, and marks the plant changed all the same.
    {kDataQuestion, ".", true},
    {"Change loop protocol", "^loop \\d+ "},
    // No keeps the new type without the old settings.
    {kKeepQuestion, nullptr},
};

// A repeated set of items named with their number (loopBox1, cpuRow3, tab1) the item lies in: the
// name of the set's member; empty for none.
QString numberedSet(QQuickItem *acting, QQuickItem *root)
{
    static const QRegularExpression numbered(QStringLiteral("^(\\D+?)_?(\\d+)$"));
    for (QQuickItem *i = acting; i && i != root; i = i->parentItem()) {
        const QRegularExpressionMatch m = numbered.match(i->objectName());
        if (m.hasMatch())
            return m.captured(1) + QLatin1Char(' ') + m.captured(2);
    }
    return QString();
}

// The title of the column of a Controls 1 table or tree under the scene point; its number when it
// has no title, empty outside the columns.
QString columnAt(QQuickItem *view, const QPointF &at)
{
    QQuickItem *list = listViewOf(view);
    QQuickItem *content = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
    if (!content)
        return QString();
    const qreal x = content->mapFromScene(at).x();
    qreal left = 0;
    const int count = view->property("columnCount").toInt();
    for (int c = 0; c < count; ++c) {
        QVariant column;
        QMetaObject::invokeMethod(view, "getColumn", Q_RETURN_ARG(QVariant, column), Q_ARG(QVariant, c));
        QObject *col = column.value<QObject *>();
        if (!col || !col->property("visible").toBool())
            continue;
        const qreal width = col->property("width").toReal();
        if (x >= left && x < left + width) {
            const QString title = col->property("title").toString();
            return title.isEmpty() ? QString::number(c + 1) : title;
        }
        left += width;
    }
    return QString();
}

// The name of the item for the table: the end of its name path, or its type in the nearest two
// named items.
QString itemLabel(QQuickItem *acting, QQuickItem *root)
{
    const QString name = namePath(acting, root);
    if (!acting->objectName().isEmpty())
        return name.section(QLatin1Char('/'), -2);
    return typeStem(acting).remove(QRegularExpression(QStringLiteral("^QQuick"))) + QStringLiteral(" in ")
        + (name.isEmpty() ? typeStem(root) : name.section(QLatin1Char('/'), -2));
}

// A tab of a page that takes a click: in sight, with a mouse area enabled.
bool clickableTab(QQuickItem *tab)
{
    if (!inSight(tab))
        return false;
    const QList<QQuickItem *> inside = shownItems(tab);
    return std::any_of(inside.begin(), inside.end(), [](QQuickItem *i) { return i->inherits("QQuickMouseArea") && i->isEnabled(); });
}

// The list box or choice box an item belongs to; null for none.
QQuickItem *listBoxOf(QQuickItem *item)
{
    for (QQuickItem *i = item; i; i = i->parentItem()) {
        const QString type = typeStem(i);
        if (type == QLatin1String("ZDListBox") || type == QLatin1String("CComboBox") || type == QLatin1String("ComboBox"))
            return i;
    }
    return nullptr;
}

// A press on the item opens a list: any press on a choice box, the arrow of a list box.
bool isListOpener(QQuickItem *acting)
{
    QQuickItem *box = listBoxOf(acting);
    return box && (typeStem(box) != QLatin1String("ZDListBox") || acting->objectName().startsWith(QLatin1String("listBoxButton")));
}

// The list box or choice box that takes a press at the point; null for none.
QQuickItem *listBoxAt(const QPointF &at)
{
    for (QQuickItem *taker : testutil::pressTakersAt(window(), at, Qt::LeftButton))
        if (QQuickItem *box = listBoxOf(taker))
            return box;
    return nullptr;
}

// The text the list box or choice box at the point shows; a null string for none.
QString listTextAt(const QPointF &at)
{
    QQuickItem *box = listBoxAt(at);
    if (!box)
        return QString();
    return typeStem(box) == QLatin1String("ZDListBox") ? box->property("editText").toString() : box->property("currentText").toString();
}

// The entries of a list the walk chooses: each but the one shown, or of a long list (the zones) the
// one before the shown one and the last.
constexpr int kMostEntries = 8;

QList<int> entriesToChoose(int count, int shown)
{
    QList<int> out;
    const QList<int> wanted = count > kMostEntries ? QList<int>{qMax(0, shown - 1), count - 1} : QList<int>();
    for (int i = 0; i < count; ++i)
        if (i != shown && (count <= kMostEntries || wanted.contains(i)) && !out.contains(i))
            out << i;
    return out;
}

// A page's state the walk finds items in: a tab clicked, a table's row clicked.
struct Setting {
    QList<Step> steps;
    QString label;
    // The table whose row the steps select (its name path in the page), and the row.
    QString view;
    int row = -1;
};

// The kind of an item for the table of effects: in a table "<table> header", "<table> row
// '<column>' <item>" or "<table> selected row '<column>' <item>", elsewhere its type in the names
// around it ("MouseArea in loopBox/loopWiring"); without the numbers of rows and members.
QString effectKind(QQuickItem *acting, QQuickItem *item, QQuickItem *root, const Setting &setting, const QPointF &at)
{
    static const QRegularExpression numbers(QStringLiteral("_?\\d+"));
    int row = -1;
    if (QQuickItem *view = rowViewOf(item, &row)) {
        const QString table = namePath(view, root).section(QLatin1Char('/'), -2);
        if (row < 0)
            return table + QStringLiteral(" header");
        const bool selected = row == setting.row && namePath(view, root) == setting.view;
        QString name = acting->objectName().isEmpty() ? itemLabel(acting, root) : acting->objectName();
        return QStringLiteral("%1 %2 '%3' %4")
            .arg(table, selected ? QStringLiteral("selected row") : QStringLiteral("row"), columnAt(view, at), name.remove(numbers));
    }
    return itemLabel(acting, root).remove(numbers);
}

// ---- the answers to the program's questions ----

// Answers every question one way: agreeing (Yes, else OK, else its first own button), or refusing
// (Cancel, else No, else as agreeing for a box that offers no refusal). Each box asked is recorded.
class AnsweringPrompt : public ZDPrompt
{
public:
    explicit AnsweringPrompt(bool agree) : m_agree(agree) { m_previous = ZDPrompt::install(this); }
    ~AnsweringPrompt() override { ZDPrompt::install(m_previous); }
    AnsweringPrompt(const AnsweringPrompt &) = delete;
    AnsweringPrompt &operator=(const AnsweringPrompt &) = delete;

    int ask(const PromptRequest &request) override
    {
        asked << request.describe();
        const bool refusable = request.buttons & (PromptRequest::Cancel | PromptRequest::No);
        if (refusable)
            questions << request.text();
        if (!m_agree && (request.buttons & PromptRequest::Cancel))
            return answer(PromptRequest::Cancel, QStringLiteral("Cancel"));
        if (!m_agree && (request.buttons & PromptRequest::No))
            return answer(PromptRequest::No, QStringLiteral("No"));
        if (request.buttons & PromptRequest::Yes)
            return answer(PromptRequest::Yes, QStringLiteral("Yes"));
        if (request.buttons & PromptRequest::Ok)
            return answer(PromptRequest::Ok, QStringLiteral("OK"));
        return request.choices.isEmpty() ? answer(PromptClosed, QStringLiteral("closed"))
                                         : answer(PromptChoice, request.choices.first());
    }

    QStringList asked;     // one describe() line per box, in order
    QStringList questions; // the texts of the boxes that offered a refusal
    QStringList answers;   // the answer to each box

private:
    int answer(int value, const QString &name)
    {
        answers << name;
        return value;
    }

    bool m_agree = true;
    ZDPrompt *m_previous = nullptr;
};

struct CaseRow {
    QString pair, way, item, outcome, detail;
    bool failed = false;
    // The press asked a question that offers a refusal.
    bool refusable = false;
};

// The effect the table gives the kind of item; null when it names none.
const Effect *effectOf(const QString &kind)
{
    for (const Effect &e : kEffects)
        if (QRegularExpression(QString::fromLatin1(e.kind)).match(kind).hasMatch())
            return &e;
    return nullptr;
}

const Question *questionOf(const QString &text)
{
    for (const Question &q : kQuestions)
        if (text == QLatin1String(q.text))
            return &q;
    return nullptr;
}

// The fields of B's element among those changed, named without their CPU ("loop 2 open",
// "viewer 1 type").
QStringList ownFields(const QStringList &changed, const PageRef &page)
{
    QStringList out;
    const QString cpu = QStringLiteral("CPU %1 ").arg(page.cpu);
    const QStringList owners = page.owners();
    for (const QString &key : changed)
        if (std::any_of(owners.cbegin(), owners.cend(), [&key](const QString &o) { return key.startsWith(o); }))
            out << key.mid(cpu.size());
    return out;
}

QStringList matching(const QStringList &fields, const QString &pattern)
{
    const QRegularExpression re(pattern);
    QStringList out;
    for (const QString &f : fields)
        if (re.match(f).hasMatch())
            out << f;
    return out;
}

QStringList matching(const QStringList &fields, const char *pattern)
{
    return matching(fields, QString::fromLatin1(pattern));
}

// The effect's pattern of fields for the action: "=item" the pressed item's field, "=row" the
// fields of its row's element, named without their CPU as ownFields() names them; a note where the
// action stands for none.
QString fieldPattern(const Effect &effect, const Action &action, const PageRef &page, QString *note)
{
    QString pattern = QLatin1String(effect.field);
    const QString cpu = QStringLiteral("CPU %1 ").arg(page.cpu);
    const auto own = [&cpu](const QString &key) { return key.startsWith(cpu) ? key.mid(cpu.size()) : key; };
    if (pattern.contains(QLatin1String("=item"))) {
        if (action.itemField.isEmpty())
            *note = QStringLiteral("the item stands for no field of the plant (pageshows.h names none)");
        pattern.replace(QLatin1String("=item"), QRegularExpression::escape(own(action.itemField)));
    }
    if (pattern.contains(QLatin1String("=row"))) {
        if (action.rowElement.isEmpty())
            *note = QStringLiteral("the item's row shows no element of the plant");
        pattern.replace(QLatin1String("=row"), QRegularExpression::escape(own(action.rowElement)));
    }
    return pattern;
}

// The plant's changed mark as the user meets it: the "*" of the window's title, and whether Quit
// would ask to save.
QString changedMark()
{
    const Plant *plant = app()->plant();
    const bool title = window()->title().startsWith(QLatin1Char('*'));
    const bool quit = plant && plant->getModificationStat() != 0;
    return QStringLiteral("title %1, Quit %2").arg(title ? QStringLiteral("'*'") : QStringLiteral("unmarked"),
                                                      quit ? QStringLiteral("asks to save") : QStringLiteral("asks nothing"));
}

// The node of the plant tree that is current: its rows from the top ("/1/0").
QString treeNode()
{
    QQuickItem *tree = plantTree();
    if (!tree)
        return QString();
    QString path;
    for (QModelIndex at = tree->property("currentIndex").value<QModelIndex>(); at.isValid(); at = at.parent())
        path.prepend(QStringLiteral("/%1").arg(at.row()));
    return path;
}

// How many entries a list of page B must offer, from the plant; -1 where the walk does not know.
int entriesWanted(const PageRef &page, const QString &kind)
{
    const Plant *plant = app()->plant();
    if (page.kind != Kind::Cpu || !plant)
        return -1;
    if (kind.contains(QLatin1String("cpuLibCount")))
        return plant->getNLIbMax(page.cpu - 1) - plant->getNLIbMin(page.cpu - 1) + 1;
    if (kind.contains(QLatin1String("cpuBoardType")))
        return int(Configuration::instance()->cpuTypeList().size());
    return -1;
}

// The table's cell of that object name scrolled into sight sideways, as the table's scroll bar
// would show it; false when it is not in sight even so.
bool revealCell(const QString &name)
{
    QQuickItem *cell = shownItem(name);
    QQuickItem *view = cell ? rowViewOf(cell, nullptr) : nullptr;
    QQuickItem *flick = view ? view->property("flickableItem").value<QQuickItem *>() : nullptr;
    if (!flick)
        return false;
    const qreal middle = cell->mapToItem(flick, QPointF(cell->width() / 2, 0)).x();
    const qreal most = qMax<qreal>(0, flick->property("contentWidth").toReal() - flick->width());
    flick->setProperty("contentX", qBound<qreal>(0, flick->property("contentX").toReal() + middle - flick->width() / 2, most));
    nextFrame();
    return inSight(cell);
}

// A drag of each scroll bar of the view shown (a table's, a tree's): its handle pressed and moved
// a little along the bar.
QList<Action> scrollDrags(QQuickItem *view, QQuickItem *root, const Setting &setting)
{
    QList<Action> out;
    for (const char *bar : {"__verticalScrollBar", "__horizontalScrollBar"}) {
        QQuickItem *scroll = view->property(bar).value<QQuickItem *>();
        QQuickItem *panel = scroll ? scroll->property("__panel").value<QQuickItem *>() : nullptr;
        if (!panel || !inSight(scroll))
            continue;
        QVariant handle;
        QMetaObject::invokeMethod(panel, "subControlRect", Q_RETURN_ARG(QVariant, handle), Q_ARG(QVariant, QStringLiteral("handle")));
        const QRectF rect = handle.toRectF();
        if (rect.width() < 2 || rect.height() < 2)
            continue;
        const bool vertical = QLatin1String(bar) == QLatin1String("__verticalScrollBar");
        Action a;
        a.steps = setting.steps;
        a.pressFrom = int(a.steps.size());
        Step drag;
        drag.kind = Step::Drag;
        drag.at = panel->mapToScene(rect.center());
        drag.to = drag.at + (vertical ? QPointF(0, 40) : QPointF(60, 0));
        a.steps << drag;
        const QString table = namePath(view, root).section(QLatin1Char('/'), -2);
        a.kind = table + (vertical ? QStringLiteral(" vertical") : QStringLiteral(" horizontal")) + QStringLiteral(" scroll bar drag");
        a.label = (setting.label.isEmpty() ? QString() : setting.label + QStringLiteral(": ")) + a.kind;
        out << a;
    }
    return out;
}

// Clicks on spots of the page's title band that no item of its own takes: beside the loop's
// picture (the wiring switch), on the corner of its square where the ring draws nothing, and at
// the band's end.
QList<Action> bandSpots(QQuickItem *root, const Setting &setting)
{
    QList<Action> out;
    QQuickItem *band = shownItem(QStringLiteral("titleBand"), root);
    if (!band || !inSight(band))
        return out;
    QList<QPair<QString, QPointF>> spots{{QStringLiteral("titleBand end spot"), band->mapToScene(QPointF(band->width() - 12, band->height() / 2))}};
    if (QQuickItem *picture = shownItem(QStringLiteral("wiringSwitch"), band)) {
        // The ring is drawn on a square: its upper left corner, outside the ring, is band beside
        // the picture.
        const auto images = picture->findChildren<QQuickItem *>();
        const auto image = std::find_if(images.begin(), images.end(), [](QQuickItem *i) { return i->inherits("QQuickImage"); });
        if (image != images.end())
            spots.prepend({QStringLiteral("titleBand corner of the loop picture spot"),
                           (*image)->mapToScene(QPointF((*image)->width() / 16, (*image)->height() * 5 / 32))});
    }
    for (const auto &spot : spots) {
        Action a;
        a.steps = setting.steps;
        a.pressFrom = int(a.steps.size());
        Step click;
        click.at = spot.second;
        a.steps << click;
        a.kind = spot.first;
        a.label = (setting.label.isEmpty() ? QString() : setting.label + QStringLiteral(": ")) + spot.first;
        out << a;
    }
    return out;
}

// The two cases of a list driven by keys: opened by the action's click, then Down and Return take
// the entry after the shown one (`next`, the text the list must show then; empty where the walk
// judges otherwise), or Escape leaves the list and Down follows.
QList<Action> keyCases(const Action &opener, const QString &list, const QString &next)
{
    QList<Action> out;
    for (const bool take : {true, false}) {
        Action a = opener;
        a.steps.removeLast(); // the list's entry is not chosen by the mouse
        a.list = !next.isEmpty();
        a.keys = true;
        a.keysTake = take ? next : QString();
        a.entryKind = opener.kind + (opener.list ? QStringLiteral(" entry") : QString());
        a.entryText = next;
        for (const int key : take ? QList<int>{Qt::Key_Down, Qt::Key_Return} : QList<int>{Qt::Key_Escape, Qt::Key_Down}) {
            Step step;
            step.kind = Step::Key;
            step.key = key;
            a.steps << step;
        }
        a.kind += take ? QStringLiteral(" keys Down Return") : QStringLiteral(" keys Escape Down");
        a.label += QStringLiteral(": the %1 opened, then %2").arg(list, take ? QStringLiteral("Down, Return") : QStringLiteral("Escape, Down"));
        out << a;
    }
    return out;
}

// The object name of the type cell the action presses.
QString typeCellName(const Action &a)
{
    const QRegularExpression row(QStringLiteral("typeCell(\\d+)"));
    const QRegularExpressionMatch m = row.match(a.steps.at(a.pressFrom).acting);
    return m.hasMatch() ? QStringLiteral("typeCell") + m.captured(1) : QString();
}

} // namespace

class TstPressWalk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { endCase(); }
    void survey();
    void walk_data();
    void walk();

private:
    void writeFixture();
    void reopen();
    // The plant opened anew, A then B reached; a note of what went wrong, empty when B shows.
    QString showPair(const PairWay &pw);
    // The items of B that take a press, with B shown as the pair shows it.
    QList<Action> findActions(const PairWay &pw, QString *note);
    void collect(QQuickItem *root, const Setting &setting, QHash<QString, int> &ofKind, QSet<QString> &seen,
                 QList<Action> &out);
    // The case of the loop of several level scales (kLevelsLoop) added to `out`; a note of what
    // went wrong.
    QString levelsAction(const PairWay &pw, QList<Action> *out);
    // The entries of the menu the steps open (a right click on a selected row).
    QStringList menuEntries(const QList<Step> &opening);
    // The steps done through the window; a note of a step that could not be done.
    QString perform(const QList<Step> &steps);
    // The type of that name chosen with a click in the type drop-down the last click opened.
    QString chooseType(const QString &name);
    // The entry chosen in the list the last click opened, if it opened one: a list box's row or a
    // choice box's entry by its index, in the point type's drop-down the type after the shown one;
    // a list opened where none is to be chosen (index -1) closed.
    QString choose(int index);
    // The entries of the list the steps open, and the one it shows (-1 for none).
    QStringList listEntries(const QList<Step> &opening, int *shown);
    // One case: the pair shown, the action's press with every question answered agreeing or
    // refusing, and the whole plant judged.
    CaseRow runCase(const PairWay &pw, const Action &action, bool agree);
    // The windows and menus the case opened closed, the keys back at the working area.
    void endCase();
    // A part of the faces' group: every page held against the plant after a command.
    void faces(int part);
    // The other plant, which File>Open opens: other values in every page's fields.
    void writeOtherFixture();
    QString otherFile() const;

    // What the last press chose in the list it opened.
    QString m_chosen;
    // The element page B shows, while its items are found.
    testutil::ShownElement m_element;
    testutil::WalkFiles m_files;
};

void TstPressWalk::initTestCase()
{
    testutil::startWalk(m_files);
    if (QTest::currentTestFailed())
        return;
    writeFixture();
    writeOtherFixture();
    reopen();
}

// The loops the pairs of the plan show one after the other fall into two sides, and each pair joins
// a loop of one side to a loop of the other: the sides differ in every field a press on a loop page
// writes (open or closed, the points' flags and zones), so that a press that writes page A's loop,
// or writes B's loop with A's value, cannot pass as a press that wrote B's. CPU n's loop l is side
// kLoopSide[n - 1][l - 1].
constexpr bool kLoopSide[3][2] = {{false, true}, {true, false}, {true, false}};

// The detector's sub-type of an alarm level (MULTI).
constexpr int kMulti = 4;

// The loop on whose page a detector without an alarm level (the first row's) becomes a MULTI
// detector through its row's type list, both answers of the question whether it keeps the old
// type's settings given, before the first alarm level is chosen in its list.
struct LoopRef {
    int cpu;
    int loop;
};
constexpr LoopRef kLevelsLoop{2, 2};
constexpr int kLevelsRow = 0;
const char kLevelsTo[] = "MULTI";

// Three CPUs, "Main", "Annex" and "Tower": CPU 1 on the VT-Q0 board with 3 LIBs (a LIB list with a
// lower and a higher count), CPU 2 on VT-Q0 with 4, CPU 3 on VT-J2 with its one LIB (a board list
// whose other board asks first). Detectors and a module on the first two loops of each CPU, the loops
// and points of one side (kLoopSide) open, with their flags on and other zones; viewers in rows that
// differ from CPU 1's on the other CPUs.
void TstPressWalk::writeFixture()
{
    Plant source;
    QVERIFY(testutil::networkedPlant(source, QStringLiteral("Quarry")));
    QVERIFY(testutil::mainCpuWithLoop(source));
    const char *names[] = {"Main", "Annex", "Tower"};
    const int boards[] = {kBoardQ0, kBoardQ0, kBoardJ2};
    const int libs[] = {3, 4, 1};
    // Row and description of each viewer.
    const QList<QPair<int, const char *>> viewers[] = {{{1, "Desk A"}, {3, "Desk B"}},
                                                       {{2, "Desk C"}},
                                                       {{2, "Desk D"}, {4, "Desk E"}}};
    for (int c = 0; c < 3; ++c) {
        CPUDevice *cpu = source.cpuSystem.cpu(c);
        QVERIFY(cpu);
        cpu->setEnabled(true);
        if (!cpu->loop(0))
            cpu->setLibCount(1);
        {
            // A board that would leave the CPU fewer LIBs than it has asks first.
            testutil::ScriptedPrompt agree({PromptRequest::Ok});
            source.setCPUType(c, boards[c]);
        }
        source.setCPULibCount(c, libs[c]);
        QCOMPARE(int(cpu->boardType()), boards[c]);
        QCOMPARE(source.getCPULibCount(c), libs[c]);
        cpu->setDescription(QString::fromLatin1(names[c]));
        QVERIFY2(cpu->loop(1), "a CPU of the preset has fewer than two loops");
        for (int l = 0; l < 2; ++l) {
            const bool side = kLoopSide[c][l];
            ZDLoop line = cpu->getLoop(l);
            line.open = side;
            const auto named = [c, l, side](const char *what, int zone) {
                return [=](ZDGenericPoint &p) {
                    p.description = QStringLiteral("%1 %2.%3").arg(QLatin1String(what)).arg(c + 1).arg(l + 1);
                    p.zone = side ? zone + 10 : zone;
                    p.audit = side;
                    p.tracking = side;
                    p.flashing = side;
                    p.silenceMod = side;
                };
            };
            for (int address : {1, 2})
                QVERIFY(testutil::typePoint(line, ZD_FAMILY_SENSOR, address, testutil::detectorType(ZD_PROTOCOL_ZEFA, 0x4003),
                                            named("Smoke", address))
                        || testutil::typePoint(line, ZD_FAMILY_SENSOR, address, testutil::detectorType(ZD_PROTOCOL_ADV, 20),
                                               named("Smoke", address)));
            QVERIFY(testutil::typePoint(line, ZD_FAMILY_MODULE, 1, testutil::moduleType(ZD_PROTOCOL_ZEFA, 0x400B, testutil::kZefaOut),
                                        named("Bell", 1))
                    || testutil::typePoint(line, ZD_FAMILY_MODULE, 1, testutil::moduleType(ZD_PROTOCOL_ADV, 128, testutil::kCon),
                                           named("Bell", 1)));
            // A detector of an alarm level, at a level of its side.
            const auto multi = [&named, side](ZDGenericPoint &p) {
                named("Multi", 3)(p);
                p.alarmLevel = side ? 4 : 2;
            };
            QVERIFY(testutil::typePoint(line, ZD_FAMILY_SENSOR, 3, testutil::detectorType(ZD_PROTOCOL_ZEFA, 0x4004, kMulti), multi)
                    || testutil::typePoint(line, ZD_FAMILY_SENSOR, 3, testutil::detectorType(ZD_PROTOCOL_ADV, 30, kMulti), multi));
            cpu->setLoop(line);
        }
        for (const auto &viewer : viewers[c])
            cpu->viewers().insert(viewer.first, testutil::unit(QString::fromLatin1(viewer.second)));
    }
    // The walk test on an output whose module is gone (no module at CPU 1's loop 2, address 9):
    // the picker shows the address the plant names.
    source.walkTest = 2;
    source.walkTestCPUID = 1;
    source.walkTestLoopID = 2;
    source.walkTestModuleID = 9;
    source.walkTestSubID = 0;
    QCOMPARE(source.saveToFile(m_files.fixture()), APP_ERR_NONE);
}

void TstPressWalk::reopen()
{
    m_files.reopen();
    nextFrame();
}

QString TstPressWalk::showPair(const PairWay &pw)
{
    // A case that failed before (a QML warning) leaves the test failed: the opening is judged by
    // its own failure.
    const bool failed = QTest::currentTestFailed();
    reopen();
    if ((!failed && QTest::currentTestFailed()) || app()->plantFileName() != m_files.work() || !plantTree())
        return QStringLiteral("the plant file did not open");
    const QString a = reach(pw.a, pw.wayA);
    if (!a.isEmpty())
        return a;
    const QString b = reach(pw.b, pw.wayB);
    if (!b.isEmpty())
        return b;
    // Page B on its first tab, as its items were found (a page keeps its tab from an earlier
    // plant).
    QList<QPointer<QQuickItem>> firstTabs;
    for (QQuickItem *item : shownItems(pageRoot(pw.b)))
        if (item->objectName() == QLatin1String("tab0") && clickableTab(item))
            firstTabs << item;
    for (const QPointer<QQuickItem> &tab : firstTabs)
        if (tab && inSight(tab))
            testutil::clickOn(tab);
    nextFrame();
    return QString();
}

void TstPressWalk::endCase()
{
    testutil::closeOtherWindows(window());
    testutil::activate(window());
    if (QQuickItem *work = findItem(window()->contentItem(), QStringLiteral("workingArea")))
        work->forceActiveFocus();
    QCoreApplication::processEvents();
    QMetaObject::invokeMethod(window(), "clearInfoMsg");
    nextFrame();
}

// The items in sight of the page's state that take a left press, one of a kind: in a table each
// column's kinds of item once, in a repeated set the first two, any other item once. A press that
// opens a list (a list box's, a choice box's menu, the point type's drop-down) then chooses another
// entry of it.
void TstPressWalk::collect(QQuickItem *root, const Setting &setting, QHash<QString, int> &ofKind, QSet<QString> &seen,
                           QList<Action> &out)
{
    const QRegularExpression digits(QStringLiteral("\\d+"));
    for (QQuickItem *item : shownItems(root)) {
        if (!inSight(item))
            continue;
        const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        const QList<QQuickItem *> takers = testutil::pressTakersAt(window(), at, Qt::LeftButton);
        if (takers.isEmpty() || !testutil::within(takers.first(), root)
            || inScrollBar(testutil::pressKeeper(takers, Qt::LeftButton)))
            continue;
        // The item that acts: the first that takes the press, or in a table the first of the row
        // (the table's own mouse area lies over its rows and lets a left press on to them).
        QQuickItem *acting = takers.first();
        for (QQuickItem *t : takers)
            if (rowViewOf(t, nullptr)) {
                acting = t;
                break;
            }
        const QString token = itemToken(acting, true).remove(digits);
        QString kind;
        QString seenKey = QString::number(quintptr(acting), 16);
        QString label;
        int row = -1;
        if (QQuickItem *view = rowViewOf(item, &row)) {
            // A table's cell: what takes the press there (the cell's own item, or the table's
            // mouse area over its rows). On the selected row, where the cells edit, one of a kind
            // per column; on another row, where a press selects it, one of a kind; the header
            // (row -1) once.
            const QString column = columnAt(view, at);
            const QString table = namePath(view, root).section(QLatin1Char('/'), -2);
            const bool selected = row >= 0 && row == setting.row && namePath(view, root) == setting.view;
            kind = row < 0      ? QStringLiteral("%1|header").arg(table)
                   : selected   ? QStringLiteral("%1|selected|%2|%3").arg(table, column, token)
                                : QStringLiteral("%1|%2").arg(table, token);
            seenKey += QStringLiteral("|%1|%2|%3|%4").arg(quintptr(view)).arg(row).arg(column).arg(selected);
            label = row < 0 ? QStringLiteral("%1 header").arg(table)
                            : QStringLiteral("%1 row %2, column '%3'").arg(table).arg(row + 1).arg(column);
            if (rowViewOf(acting, nullptr))
                label += QStringLiteral(": ") + (acting->objectName().isEmpty() ? itemLabel(acting, root) : acting->objectName());
        } else {
            const QString set = numberedSet(acting, root);
            kind = set.isEmpty() ? QStringLiteral("item|") + seenKey : QStringLiteral("%1|%2").arg(set.section(QLatin1Char(' '), 0, 0), token);
            label = itemLabel(acting, root) + (set.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(set));
        }
        const int most = numberedSet(acting, root).isEmpty() || rowViewOf(item, nullptr) ? 1 : 2;
        if (ofKind.value(kind) >= most || seen.contains(seenKey))
            continue;
        ++ofKind[kind];
        seen.insert(seenKey);
        Action action;
        action.steps = setting.steps;
        action.pressFrom = int(setting.steps.size());
        action.kind = effectKind(acting, item, root, setting, at);
        action.list = isListOpener(acting);
        QQuickItem *shownAround = testutil::shownItemAround(item, root);
        if (!shownAround)
            shownAround = testutil::shownItemAround(acting, root);
        action.itemField = shownAround ? testutil::shownFieldKey(shownAround, m_element) : QString();
        action.rowElement = testutil::rowElementKey(item, m_element);
        Step step;
        step.at = at;
        step.acting = itemToken(acting, false);
        Step choose;
        choose.kind = Step::Choose;
        action.steps << step << choose;
        action.label = (setting.label.isEmpty() ? QString() : setting.label + QStringLiteral(": ")) + label;
        out << action;
    }
}

// What page B shows of its element, counted against the plant: a CPU page's loop boxes (one a
// loop), a loop page's rows (one an address of the loop), a viewers page's rows (at least up to the
// last viewer). A note of what is missing; empty when nothing is.
QString missingItems(const PageRef &page, QQuickItem *root)
{
    const CPUDevice *cpu = app()->plant()->cpuSystem.cpu(page.cpu - 1);
    if (!cpu)
        return QStringLiteral("the plant has no CPU %1").arg(page.cpu);
    const auto rows = [root](const QString &name) {
        QQuickItem *view = shownItem(name, root);
        QQuickItem *list = view ? listViewOf(findItem(view, QStringLiteral("pointTable")) ? findItem(view, QStringLiteral("pointTable")) : view)
                                : nullptr;
        return list ? list->property("count").toInt() : -1;
    };
    QStringList missing;
    switch (page.kind) {
    case Kind::Cpu: {
        static const QRegularExpression box(QStringLiteral("^loopBox\\d+$"));
        int boxes = 0;
        for (QQuickItem *item : shownItems(root))
            boxes += box.match(item->objectName()).hasMatch() ? 1 : 0;
        if (boxes < ZDPlantModel::loopCount(*cpu))
            missing << QStringLiteral("%1 loop boxes for %2 loops").arg(boxes).arg(ZDPlantModel::loopCount(*cpu));
        break;
    }
    case Kind::Loop: {
        const ZDLoop *loop = cpu->loop(page.loop - 1);
        if (!loop)
            return QStringLiteral("the plant has no loop %1 on CPU %2").arg(page.loop).arg(page.cpu);
        for (const auto &table : {qMakePair(QStringLiteral("sensorTable"), loop->sensors().size()),
                                  qMakePair(QStringLiteral("moduleTable"), loop->modules().size())}) {
            // The table of the tab shown.
            const int shown = rows(table.first);
            if (shown >= 0 && shown < int(table.second))
                missing << QStringLiteral("%1 rows of %2 for %3 addresses").arg(shown).arg(table.first).arg(table.second);
        }
        break;
    }
    case Kind::Viewers: {
        const QVector<int> units = cpu->viewers().indexes();
        const int last = units.isEmpty() ? 0 : *std::max_element(units.cbegin(), units.cend());
        if (rows(QStringLiteral("viewerTree")) < last)
            missing << QStringLiteral("%1 rows of the viewer tree for viewer %2").arg(rows(QStringLiteral("viewerTree"))).arg(last);
        break;
    }
    }
    return missing.join(QStringLiteral("; "));
}

// The row of the table (its name path in page B) shows an element of the plant: a configured point
// of the loop (the rows are the addresses, from 1), a viewer of the CPU (the rows are its units).
bool rowHoldsElement(const PageRef &page, const QString &view, int row)
{
    const CPUDevice *cpu = app()->plant()->cpuSystem.cpu(page.cpu - 1);
    if (!cpu)
        return false;
    if (view.endsWith(QLatin1String("viewerTree")))
        return cpu->viewers().indexes().contains(row + 1);
    const ZDLoop *loop = page.kind == Kind::Loop ? cpu->loop(page.loop - 1) : nullptr;
    const bool modules = view.contains(QLatin1String("moduleTable"));
    const ZDGenericPoint *point = loop ? loop->point(row, modules ? ZD_FAMILY_MODULE : ZD_FAMILY_SENSOR) : nullptr;
    return point && point->isValid();
}

QList<Action> TstPressWalk::findActions(const PairWay &pw, QString *note)
{
    QList<Action> out;
    QHash<QString, int> ofKind;
    QSet<QString> seen;
    m_element = shownElement(pw.b);
    *note = showPair(pw);
    if (!note->isEmpty())
        return out;
    QQuickItem *root = pageRoot(pw.b);
    *note = missingItems(pw.b, root);
    if (!note->isEmpty())
        return out;
    // B as it opens shows what the plant holds.
    QStringList fieldsShown;
    const QStringList differences = testutil::pageShowsDifferences(root, shownElement(pw.b), &fieldsShown);
    if (!differences.isEmpty()) {
        *note = QStringLiteral("page B as it opens: ") + differences.join(QStringLiteral("; "));
        return out;
    }
    qCInfo(walkLog, "page B shows %d fields of the plant: %s", int(fieldsShown.size()), qPrintable(fieldsShown.join(QStringLiteral(", "))));
    // The page's tabs that take a click: each a state of its own, the first as the page opens.
    QList<Setting> tabs{Setting()};
    for (QQuickItem *item : shownItems(root)) {
        if (!QRegularExpression(QStringLiteral("^tab[1-9]$")).match(item->objectName()).hasMatch() || !clickableTab(item))
            continue;
        Setting tab;
        Step click;
        click.at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        const QList<QQuickItem *> takers = testutil::pressTakersAt(window(), click.at, Qt::LeftButton);
        if (takers.isEmpty())
            continue;
        click.acting = itemToken(takers.first(), false);
        tab.steps << click;
        QQuickItem *label = findItem(item, QStringLiteral("tabLabel"));
        tab.label = QStringLiteral("tab '%1'").arg(label ? label->property("text").toString() : item->objectName());
        tabs << tab;
    }
    // The right clicks on a selected row of each table.
    QList<Action> rightClicks;
    QList<QPointer<QQuickItem>> menus;
    for (int t = 0; t < tabs.size(); ++t) {
        if (t > 0) {
            *note = showPair(pw);
            root = pageRoot(pw.b);
            if (!note->isEmpty() || !root || !perform(tabs.at(t).steps).isEmpty())
                continue;
            nextFrame();
        }
        collect(root, tabs.at(t), ofKind, seen, out);
        if (t == 0)
            out << bandSpots(root, tabs.at(t));
        // The tables in sight: their first two rows selected in turn, and the items a selected row
        // shows; a right click on the selected row for its menu.
        QList<QPointer<QQuickItem>> views;
        for (QQuickItem *item : shownItems(root))
            if (listViewOf(item) && inSight(item))
                views << item;
        for (const QPointer<QQuickItem> &view : views) {
            if (view && t == 0 && view == views.first())
                out << scrollDrags(view, root, tabs.at(t));
            for (int row = 0; row < 2 && view; ++row) {
                Setting selected = tabs.at(t);
                Step click;
                if (!testutil::rowSpot(view, row, &click.at))
                    continue;
                const QList<QQuickItem *> takers = testutil::pressTakersAt(window(), click.at, Qt::LeftButton);
                if (takers.isEmpty())
                    continue;
                click.acting = itemToken(takers.first(), false);
                selected.steps << click;
                selected.label = (selected.label.isEmpty() ? QString() : selected.label + QStringLiteral(", "))
                    + QStringLiteral("row %1 of %2 selected").arg(row + 1).arg(view->objectName());
                selected.view = namePath(view, root);
                selected.row = row;
                if (!perform(QList<Step>{click}).isEmpty())
                    continue;
                nextFrame();
                collect(root, selected, ofKind, seen, out);
                // With the first row of the page's first table selected (an editor in sight), the
                // spots of the band and the drags of the scroll bars once more.
                // With the keys in the first row's description field (a click into it), the spot
                // beside the loop's picture and the drags of the scroll bars once more.
                if (t == 0 && row == 0 && view == views.first()) {
                    QQuickItem *field = testutil::textInputOf(shownItem(QStringLiteral("descriptionField0"), view));
                    if (field && inSight(field)) {
                        Setting typing = selected;
                        Step into;
                        into.at = field->mapToScene(QPointF(field->width() / 2, field->height() / 2));
                        const QList<QQuickItem *> fieldTakers = testutil::pressTakersAt(window(), into.at, Qt::LeftButton);
                        into.acting = fieldTakers.isEmpty() ? QString() : itemToken(fieldTakers.first(), false);
                        typing.steps << into;
                        typing.label += QStringLiteral(", its description field clicked");
                        out << bandSpots(root, typing).mid(0, 1);
                        out << scrollDrags(view, root, typing);
                    }
                }
                Step right;
                right.kind = Step::RightClick;
                right.at = click.at;
                const QList<QQuickItem *> rightTakers = testutil::pressTakersAt(window(), right.at, Qt::RightButton);
                // A right click on the first of the two rows that shows an element opens its menu.
                if (!menus.contains(view) && rowHoldsElement(pw.b, selected.view, row) && !rightTakers.isEmpty()) {
                    menus << view;
                    right.acting = itemToken(rightTakers.first(), false);
                    Action menu;
                    menu.steps = selected.steps;
                    menu.pressFrom = int(menu.steps.size());
                    menu.kind = selected.view.section(QLatin1Char('/'), -2) + QStringLiteral(" menu");
                    QQuickItem *rowItem = nullptr;
                    QMetaObject::invokeMethod(listViewOf(view), "itemAtIndex", Q_RETURN_ARG(QQuickItem *, rowItem), Q_ARG(int, row));
                    menu.rowElement = testutil::rowElementKey(rowItem, m_element);
                    menu.steps << right;
                    menu.label = selected.label + QStringLiteral(": its row menu");
                    rightClicks << menu;
                }
                QTest::keyClick(window(), Qt::Key_Escape);
            }
        }
    }
    // On the loop of several level scales: the detector's type changed through its row's type list,
    // then the first alarm level chosen.
    if (pw.b.kind == Kind::Loop && pw.b.cpu == kLevelsLoop.cpu && pw.b.loop == kLevelsLoop.loop) {
        *note = levelsAction(pw, &out);
        if (!note->isEmpty())
            return out;
    }
    // Each entry of each row menu, found in the menu opened on the pair shown anew.
    for (const Action &opener : rightClicks) {
        *note = showPair(pw);
        if (!note->isEmpty())
            return out;
        const QStringList entries = menuEntries(opener.steps);
        if (entries.isEmpty()) {
            *note = opener.label + QStringLiteral(": the menu did not open on a right click");
            return out;
        }
        for (const QString &entry : entries) {
            Action chosen = opener;
            Step step;
            step.kind = Step::MenuEntry;
            step.entry = entry;
            chosen.steps << step;
            chosen.label = opener.label + QStringLiteral(" '%1'").arg(entry);
            chosen.kind = opener.kind + QStringLiteral(" '%1'").arg(entry);
            out << chosen;
        }
    }
    // Each entry of each list to choose, read from the list opened on the pair shown anew.
    QList<Action> all;
    QStringList keyed;
    for (const Action &a : qAsConst(out)) {
        // The type drop-down of a point's row: driven by keys once.
        if (a.kind.contains(QLatin1String("typeCell")) && a.kind.contains(QLatin1String("selected row")) && !keyed.contains(QStringLiteral("typeDropDown"))) {
            *note = showPair(pw);
            if (!note->isEmpty())
                return out;
            int shown = -1;
            const QStringList rows = listEntries(a.steps.mid(0, a.steps.size() - 1), &shown);
            if (shown >= 0 && shown + 1 < rows.size()) {
                keyed << QStringLiteral("typeDropDown");
                QList<Action> keys = keyCases(a, QStringLiteral("type list"), QString());
                // The type cell of the row then shows the type after the shown one.
                keys.first().expectCell = qMakePair(typeCellName(a), rows.at(shown + 1));
                all << keys;
            }
        }
        if (!a.list) {
            all << a;
            continue;
        }
        *note = showPair(pw);
        if (!note->isEmpty())
            return out;
        int shown = -1;
        const QStringList entries = listEntries(a.steps.mid(0, a.steps.size() - 1), &shown);
        const int wanted = entriesWanted(pw.b, a.kind);
        if (entries.isEmpty() || (wanted >= 0 && entries.size() < wanted)) {
            *note = a.label + QStringLiteral(": the list offers %1 entries, the plant %2").arg(entries.size()).arg(wanted);
            return out;
        }
        if (entries.size() < 2) {
            Action one = a;
            one.list = false;
            one.kind += QStringLiteral(" one entry");
            all << one;
            continue;
        }
        // One list of each kind driven by keys, where the shown entry has one after it.
        const QString listKind = typeStem(listBoxAt(a.steps.at(a.steps.size() - 2).at));
        if (shown >= 0 && shown + 1 < entries.size() && !keyed.contains(listKind)) {
            keyed << listKind;
            all << keyCases(a, listKind, entries.at(shown + 1));
        }
        for (int k : entriesToChoose(int(entries.size()), shown)) {
            Action chosen = a;
            chosen.steps.last().index = k;
            chosen.entryText = entries.at(k);
            chosen.lower = shown >= 0 && k < shown;
            chosen.kind += QStringLiteral(" entry");
            chosen.label += QStringLiteral(", entry %1 '%2' of %3 chosen (shown: %4)")
                                .arg(k + 1)
                                .arg(entries.at(k))
                                .arg(entries.size())
                                .arg(shown >= 0 ? QStringLiteral("'%1'").arg(entries.at(shown)) : QStringLiteral("none"));
            all << chosen;
        }
    }
    endCase();
    note->clear();
    return all;
}

QString TstPressWalk::levelsAction(const PairWay &pw, QList<Action> *out)
{
    QString note = showPair(pw);
    QQuickItem *root = pageRoot(pw.b);
    QQuickItem *table = root ? shownItem(QStringLiteral("sensorTable"), root) : nullptr;
    QQuickItem *view = table ? findItem(table, QStringLiteral("pointTable")) : nullptr;
    const int row = kLevelsRow;
    Step select;
    if (!note.isEmpty() || !view || !testutil::rowSpot(view, row, &select.at))
        return note.isEmpty() ? QStringLiteral("the detector table does not show row %1").arg(row + 1) : note;
    // A step at the middle of an item, to the first item that takes a press there.
    const auto pressOn = [](QQuickItem *item, Step *step) {
        if (!item || !inSight(item))
            return false;
        step->at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        const QList<QQuickItem *> takers = testutil::pressTakersAt(window(), step->at, Qt::LeftButton);
        if (takers.isEmpty())
            return false;
        step->acting = itemToken(takers.first(), false);
        return true;
    };
    const QList<QQuickItem *> takers = testutil::pressTakersAt(window(), select.at, Qt::LeftButton);
    select.acting = takers.isEmpty() ? QString() : itemToken(takers.first(), false);
    perform({select});
    nextFrame();
    QQuickItem *typeCell = shownItem(QStringLiteral("typeCell%1").arg(row), view);
    // The level's cell, where the list shows once the type offers a level: the press is judged
    // by what it stores.
    Step type, level, reveal;
    reveal.kind = Step::Reveal;
    reveal.entry = QStringLiteral("alertCell%1").arg(row);
    const bool typeInSight = pressOn(typeCell, &type);
    if (!typeInSight || !revealCell(reveal.entry) || !pressOn(shownItem(reveal.entry, view), &level)) {
        endCase();
        return QStringLiteral("row %1 of the detector table shows no type cell or alarm level cell in sight").arg(row + 1);
    }
    level.acting.clear();
    Action a;
    Step chooseType;
    chooseType.kind = Step::Choose;
    chooseType.entry = QLatin1String(kLevelsTo);
    Step first;
    first.kind = Step::Choose;
    first.index = 0;
    a.steps << select << type << chooseType << reveal << level << first;
    a.pressFrom = 1;
    a.kind = QStringLiteral("sensorTable type then alarm level");
    a.rowElement = testutil::rowElementKey(typeCell, m_element);
    a.expect << qMakePair(a.rowElement + QStringLiteral("alarmLevel"), QStringLiteral("1"));
    a.label = QStringLiteral("row %1 of sensorTable selected: type '%2' chosen in its type list, then the first alarm level").arg(row + 1).arg(QLatin1String(kLevelsTo));
    *out << a;
    endCase();
    return QString();
}

QStringList TstPressWalk::listEntries(const QList<Step> &opening, int *shown)
{
    QStringList out;
    *shown = -1;
    if (opening.isEmpty() || !perform(opening).isEmpty())
        return out;
    QCoreApplication::processEvents();
    nextFrame();
    QQuickItem *box = listBoxAt(opening.last().at);
    if (shownItem(QStringLiteral("listBoxPopup")) && box && typeStem(box) == QLatin1String("ZDListBox")) {
        *shown = box->property("currentIndex").toInt();
        for (int i = 0; i < box->property("count").toInt(); ++i) {
            QVariant text;
            QMetaObject::invokeMethod(box, "textAt", Q_RETURN_ARG(QVariant, text), Q_ARG(QVariant, i));
            out << text.toString();
        }
        // The list opens in the window: Escape closes it.
        QTest::keyClick(window(), Qt::Key_Escape);
    } else if (QObject *menu = testutil::shownMenu(window())) {
        if (!testutil::isEditMenu(menu)) {
            for (QObject *entry : testutil::usableEntries(menu))
                out << testutil::entryText(entry);
            const int selected = menu->property("__selectedIndex").toInt();
            *shown = selected >= 0 && selected < out.size() ? selected : -1;
        }
    } else if (QQuickItem *drop = shownItem(QStringLiteral("typeDropDown"))) {
        // The type drop-down: the texts of its rows, the current one the type shown.
        QQuickItem *list = listViewOf(findItem(drop, QStringLiteral("typeTree")));
        *shown = list ? list->property("currentIndex").toInt() : -1;
        for (int row = 0; list && row < list->property("count").toInt(); ++row)
            out << testutil::shownText(testutil::listRowInSight(list, row));
    }
    endCase();
    return out;
}

QStringList TstPressWalk::menuEntries(const QList<Step> &opening)
{
    QStringList out;
    if (!perform(opening).isEmpty())
        return out;
    QCoreApplication::processEvents();
    QObject *menu = testutil::shownMenu(window());
    if (!menu || testutil::isEditMenu(menu)) {
        endCase();
        return out;
    }
    out = testutil::entryTexts(menu);
    endCase();
    return out;
}

QString TstPressWalk::choose(int index)
{
    QCoreApplication::processEvents();
    nextFrame();
    // A list box's list, opened in the window.
    if (QQuickItem *popup = shownItem(QStringLiteral("listBoxPopup"))) {
        QQuickItem *list = findItem(popup, QStringLiteral("listBoxList"));
        if (index < 0) {
            QTest::keyClick(window(), Qt::Key_Escape);
            return QString();
        }
        QQuickItem *rowItem = testutil::listRowInSight(list, index);
        if (!rowItem)
            return QStringLiteral("the list box's row %1 is not in sight").arg(index + 1);
        testutil::clickOn(rowItem);
        return QString();
    }
    // A choice box's menu.
    if (QObject *menu = testutil::shownMenu(window())) {
        if (testutil::isEditMenu(menu))
            return QString();
        const QList<QObject *> usable = testutil::usableEntries(menu);
        if (index < 0 || index >= usable.size()) {
            testutil::closeMenu(menu, window());
            return index < 0 ? QString() : QStringLiteral("the choice box has no entry %1").arg(index + 1);
        }
        if (!testutil::clickMenuEntry(usable.at(index)))
            return QStringLiteral("the choice box's entry cannot be clicked");
        return QString();
    }
    // The point type's drop-down: the rows after the current one clicked until a type is chosen
    // (a click on a group opens or closes it) and the drop-down closes.
    QQuickItem *drop = shownItem(QStringLiteral("typeDropDown"));
    QQuickItem *tree = drop ? findItem(drop, QStringLiteral("typeTree")) : nullptr;
    QQuickItem *list = listViewOf(tree);
    if (!list)
        return QString();
    for (int row = list->property("currentIndex").toInt() + 1; drop->isVisible() && row < list->property("count").toInt(); ++row) {
        QQuickItem *rowItem = testutil::listRowInSight(list, row);
        if (!rowItem)
            return QStringLiteral("the type drop-down's row %1 is not in sight").arg(row + 1);
        const QPointF at(tree->mapToScene(QPointF(tree->width() * 0.6, 0)).x(), rowItem->mapToScene(QPointF(0, rowItem->height() / 2)).y());
        m_chosen = QStringLiteral("type row %1").arg(row + 1);
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
        QCoreApplication::processEvents();
    }
    return drop->isVisible() ? QStringLiteral("the type drop-down took no type") : QString();
}

QString TstPressWalk::chooseType(const QString &name)
{
    QCoreApplication::processEvents();
    nextFrame();
    QQuickItem *drop = shownItem(QStringLiteral("typeDropDown"));
    QQuickItem *tree = drop ? findItem(drop, QStringLiteral("typeTree")) : nullptr;
    QQuickItem *list = listViewOf(tree);
    if (!list)
        return QStringLiteral("the type drop-down did not open");
    for (int row = 0; row < list->property("count").toInt(); ++row) {
        QQuickItem *rowItem = testutil::listRowInSight(list, row);
        if (!rowItem || testutil::shownText(rowItem) != name)
            continue;
        const QPointF at(tree->mapToScene(QPointF(tree->width() * 0.6, 0)).x(), rowItem->mapToScene(QPointF(0, rowItem->height() / 2)).y());
        m_chosen = QStringLiteral("type '%1'").arg(name);
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
        QCoreApplication::processEvents();
        return drop->isVisible() ? QStringLiteral("the type drop-down took no type") : QString();
    }
    return QStringLiteral("the type drop-down shows no type '%1'").arg(name);
}

QString TstPressWalk::perform(const QList<Step> &steps)
{
    for (const Step &step : steps) {
        switch (step.kind) {
        case Step::Click:
        case Step::RightClick: {
            const Qt::MouseButton button = step.kind == Step::Click ? Qt::LeftButton : Qt::RightButton;
            nextFrame();
            // The item the walk means still takes the press there.
            QStringList tokens;
            for (QQuickItem *t : testutil::pressTakersAt(window(), step.at, button))
                tokens << itemToken(t, false);
            if (!step.acting.isEmpty() && !tokens.contains(step.acting))
                return QStringLiteral("the item is not where the walk found it (%1)").arg(tokens.join(QLatin1Char(' ')));
            QTest::mouseClick(window(), button, Qt::NoModifier, step.at.toPoint());
            break;
        }
        case Step::MenuEntry: {
            QObject *menu = testutil::shownMenu(window());
            if (!menu)
                return QStringLiteral("the row menu did not open");
            QObject *chosen = nullptr;
            for (QObject *entry : testutil::usableEntries(menu))
                if (!chosen && testutil::entryText(entry) == step.entry)
                    chosen = entry;
            if (!testutil::clickMenuEntry(chosen))
                return QStringLiteral("the row menu has no entry '%1'").arg(step.entry);
            break;
        }
        case Step::Choose: {
            const QString note = step.entry.isEmpty() ? choose(step.index) : chooseType(step.entry);
            if (!note.isEmpty())
                return note;
            break;
        }
        case Step::Drag: {
            // Pressed, moved in steps as a hand moves, let go.
            nextFrame();
            QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, step.at.toPoint());
            for (int k = 1; k <= 4; ++k) {
                const QPointF to = step.at + (step.to - step.at) * k / 4;
                QMouseEvent move(QEvent::MouseMove, to, window()->mapToGlobal(to.toPoint()), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(window(), &move);
                nextFrame();
            }
            QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, step.to.toPoint());
            break;
        }
        case Step::Reveal: {
            if (!revealCell(step.entry))
                return QStringLiteral("the cell %1 cannot be brought into sight").arg(step.entry);
            break;
        }
        case Step::Key: {
            // The window that has the keys: a list's own window while it shows. The hand reaches
            // the keys once what the last step opened is drawn.
            QCoreApplication::processEvents();
            nextFrame();
            QCoreApplication::processEvents();
            nextFrame();
            // A menu's window goes as the key closes it: the key let go only where it stays.
            QWindow *focus = QGuiApplication::focusWindow();
            QPointer<QWindow> keys = focus && focus->isVisible() ? focus : window();
            QTest::keyPress(keys, Qt::Key(step.key));
            if (keys)
                QTest::keyRelease(keys, Qt::Key(step.key));
            break;
        }
        }
        QCoreApplication::processEvents();
    }
    return QString();
}

CaseRow TstPressWalk::runCase(const PairWay &pw, const Action &action, bool agree)
{
    CaseRow row{pw.pair(), pw.way(), action.label, QString(), QString(), false, false};
    const QString shown = showPair(pw);
    if (!shown.isEmpty()) {
        row.outcome = QStringLiteral("FAIL");
        row.detail = shown;
        row.failed = true;
        endCase();
        return row;
    }
    const PlantFields before = plantFields(*app()->plant());
    AnsweringPrompt prompt(agree);
    m_chosen.clear();
    QStringList faults;
    // The page's state the press needs, then the press, the QML warnings it brings collected.
    QString done = perform(action.steps.mid(0, action.pressFrom));
    const QPointF at = action.steps.value(action.pressFrom).at;
    nextFrame();
    const QString listBefore = action.list ? listTextAt(at) : QString();
    const QString markBefore = changedMark();
    const QString nodeBefore = treeNode();
    QStringList warnings;
    if (done.isEmpty()) {
        WarningCollector collector;
        done = perform(action.steps.mid(action.pressFrom));
        nextFrame();
        QCoreApplication::processEvents();
        nextFrame();
        warnings = collector.qmlWarnings();
    }
    const QString listAfter = action.list ? listTextAt(at) : QString();
    const PlantFields after = plantFields(*app()->plant());
    // Keys: the window and the tree node they leave shown.
    const QString stateAfterKeys = pageShown();
    const bool bShownAfterKeys = pageShows(pw.b);
    const QString nodeAfter = treeNode();
    QQuickItem *keysAfter = window()->activeFocusItem();
    const bool keysOnB = keysAfter && testutil::within(keysAfter, pageRoot(pw.b));
    const QString keysAt = keysAfter ? namePath(keysAfter, window()->contentItem()) : QStringLiteral("no item");
    endCase();
    const PlantFields left = plantFields(*app()->plant());
    const QString markAfter = changedMark();
    if (!done.isEmpty())
        faults << done;
    for (const QString &w : warnings)
        faults << QStringLiteral("QML warning: ") + w;
    // What B shows after the press, against the plant.
    if (pageShows(pw.b))
        for (const QString &d : testutil::pageShowsDifferences(pageRoot(pw.b), shownElement(pw.b)))
            faults << QStringLiteral("page B shows ") + d;
    // The fields the press changed, and those the case's end then stored.
    QStringList changed = differingFields(before, after);
    for (const QString &key : differingFields(after, left))
        if (!changed.contains(key))
            changed << key;
    QStringList foreign;
    const QStringList owners = pw.b.owners();
    for (const QString &key : changed)
        if (std::none_of(owners.cbegin(), owners.cend(), [&key](const QString &o) { return key.startsWith(o); }))
            foreign << QStringLiteral("%1: '%2' -> '%3'").arg(key, fieldValue(before, key), fieldValue(left, key));
    if (!foreign.isEmpty())
        faults << QStringLiteral("changed outside %1: %2").arg(pw.b.name(), foreign.join(QStringLiteral("; ")));
    // Each question once a press.
    QStringList once;
    for (const QString &box : prompt.asked)
        if (prompt.asked.count(box) > 1 && !once.contains(box))
            once << box;
    for (const QString &box : once)
        faults << QStringLiteral("asked %1 times: %2").arg(prompt.asked.count(box)).arg(box);
    // A list driven by keys leaves the window on page B with its node of the tree.
    if (action.keys) {
        if (!bShownAfterKeys)
            faults << QStringLiteral("the keys left page B: the window shows '%1'").arg(stateAfterKeys);
        if (nodeAfter != nodeBefore)
            faults << QStringLiteral("the keys moved the plant tree from node '%1' to '%2'").arg(nodeBefore, nodeAfter);
        // The list closed, the keys stay on page B, where the list's box is: elsewhere (the
        // plant tree) the next key acts there.
        if (!keysOnB)
            faults << QStringLiteral("the list closed, the keys are with '%1', not on page B").arg(keysAt);
        if (agree && !action.keysTake.isEmpty() && listAfter != action.keysTake)
            faults << QStringLiteral("the keys left the list showing '%1', not the entry after the shown one '%2'").arg(listAfter, action.keysTake);
    }
    if (!action.expectCell.first.isEmpty()) {
        QQuickItem *cell = pageShows(pw.b) ? shownItem(action.expectCell.first, pageRoot(pw.b)) : nullptr;
        const QString text = testutil::shownText(cell);
        if (text != action.expectCell.second)
            faults << QStringLiteral("%1 shows '%2', not '%3'").arg(action.expectCell.first, text, action.expectCell.second);
    }
    for (const auto &e : action.expect)
        if (fieldValue(left, e.first) != e.second)
            faults << QStringLiteral("%1 is '%2', not '%3'").arg(e.first, fieldValue(left, e.first), e.second);
    // What the press must have done to B's element.
    const QStringList own = ownFields(changed, pw.b);
    const QString ownText = own.mid(0, 3).join(QStringLiteral(", ")) + (own.size() > 3 ? QStringLiteral(" ...") : QString());
    const Question *question = nullptr;
    for (const QString &text : prompt.questions) {
        const Question *q = questionOf(text);
        if (!q)
            faults << QStringLiteral("a question the walk's table does not know: '%1'").arg(text);
        else if (!question)
            question = q;
    }
    row.refusable = agree && !prompt.questions.isEmpty();
    const Effect *effect = effectOf(action.keys ? action.entryKind : action.kind);
    // The mark stays where the press changes nothing: a press the table has change nothing, a
    // refusal that keeps the plant's fields but of a question that marks the plant all the same.
    const bool keepsMark = (effect && !effect->field) || (!agree && question && question->guards && !question->marks);
    if (keepsMark && markAfter != markBefore)
        faults << QStringLiteral("the changed mark went from %1 to %2, though the press changes nothing").arg(markBefore, markAfter);
    if (!agree && question && question->guards) {
        const QStringList kept = matching(own, question->guards);
        if (!kept.isEmpty())
            faults << QStringLiteral("refused, yet changed %1").arg(kept.join(QStringLiteral(", ")));
        if (action.list && listAfter != listBefore)
            faults << QStringLiteral("refused, the list shows '%1', not the plant's '%2'").arg(listAfter, listBefore);
        row.outcome = QStringLiteral("OK-refused");
    } else if (effect && !effect->field) {
        if (!own.isEmpty())
            faults << QStringLiteral("changed %1, though the walk's table has the press change nothing (%2)")
                          .arg(ownText, QLatin1String(effect->reason));
        row.outcome = QStringLiteral("OK-unchanged");
        row.detail = QLatin1String(effect->reason);
    } else {
        QString note;
        const QString pattern = effect ? fieldPattern(*effect, action, pw.b, &note) : QString();
        if (!note.isEmpty())
            faults << note;
        QStringList others;
        const QStringList matched = pattern.isEmpty() ? own : matching(own, pattern);
        for (const QString &f : own)
            if (!matched.contains(f))
                others << f;
        // Down after Escape may leave the list's field as it was.
        const bool mayKeep = action.keys && action.keysTake.isEmpty() && action.expectCell.first.isEmpty();
        if (own.isEmpty() && !mayKeep)
            faults << QStringLiteral("changed nothing of %1 (%2)")
                          .arg(pw.b.name(), effect ? QLatin1String(effect->reason) : QStringLiteral("the walk's table lists no reason"));
        else if (!others.isEmpty())
            faults << QStringLiteral("changed %1, not only %2 (%3)").arg(QStringList(others.mid(0, 4)).join(QStringLiteral(", ")), pattern, QLatin1String(effect->reason));
        // A new type of a configured point asks whether it keeps the old type's settings, answered
        // either way.
        const QString typeKey = action.rowElement + QStringLiteral("type");
        if (effect && effect->asks == Asks::Keeping && fieldValue(before, typeKey) != testutil::noField()
            && fieldValue(before, typeKey) != fieldValue(left, typeKey) && !prompt.questions.contains(QLatin1String(kKeepQuestion)))
            faults << QStringLiteral("gave the configured point %1 a new type without asking '%2'").arg(action.rowElement.trimmed(), QLatin1String(kKeepQuestion));
        // A choice that removes plant data, or takes a lower count, asks first.
        if (agree && effect && effect->asks != Asks::Never && effect->asks != Asks::Keeping && !prompt.questions.contains(QLatin1String(kDataQuestion))) {
            QStringList removed;
            for (const QString &key : own)
                if (fieldValue(left, QStringLiteral("CPU %1 ").arg(pw.b.cpu) + key) == testutil::noField())
                    removed << key;
            if (effect->asks == Asks::Lower && action.lower)
                faults << QStringLiteral("took a lower entry without asking '%1'").arg(QLatin1String(kDataQuestion));
            else if (effect->asks == Asks::Removing && !removed.isEmpty())
                faults << QStringLiteral("removed %1 without asking '%2'").arg(removed.mid(0, 3).join(QStringLiteral(", ")), QLatin1String(kDataQuestion));
        }
        if (action.list && !own.isEmpty() && listAfter != action.entryText)
            faults << QStringLiteral("the list shows '%1', not the entry taken").arg(listAfter);
        row.outcome = QStringLiteral("OK-own");
        row.detail = ownText;
    }
    if (!m_chosen.isEmpty())
        row.item += QStringLiteral(", ") + m_chosen + QStringLiteral(" chosen");
    if (!prompt.asked.isEmpty())
        row.item += QStringLiteral(", answered ") + prompt.answers.join(QLatin1Char('/'));
    if (!prompt.asked.isEmpty())
        row.detail += (row.detail.isEmpty() ? QString() : QStringLiteral("; ")) + QStringLiteral("asked: ") + prompt.asked.join(QStringLiteral(" / "));
    row.detail += (row.detail.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("[%1]").arg(action.kind);
    if (!faults.isEmpty()) {
        row.outcome = QStringLiteral("FAIL");
        row.detail = faults.join(QStringLiteral("; ")) + (row.detail.isEmpty() ? QString() : QStringLiteral(" | ") + row.detail);
        row.failed = true;
    }
    return row;
}

namespace {

// ---- what the pages show after a command ----

// The pages a user edits, reached by their node of the plant tree: the plant's information, its
// general parameters, zones, groups, boosters, the CPUs, a CPU, a loop and a CPU's viewers.
struct FacePage {
    QString name;
    QString state;
    int node;     // the node's type under the plant's node (ZDModelItem), or -1 for a PageRef's
    PageRef page; // a CPU's, loop's or viewers page
};

QList<FacePage> facePages()
{
    return {
        {QStringLiteral("plant information"), QStringLiteral("PLANT_ACTIVE_GEN_INFO"), ZDModelItem::PLANT, {}},
        {QStringLiteral("general parameters"), QStringLiteral("PLANT_GEN_PARAMETER"), ZDModelItem::GEN_PARAMETERS, {}},
        {QStringLiteral("zones"), QStringLiteral("PLANT_ACTIVE_AREAS_DATA_PAGE_SELECTED"), ZDModelItem::AREAS, {}},
        {QStringLiteral("groups"), QStringLiteral("PLANT_ACTIVE_GROUPS_DATA_PAGE_SELECTED"), ZDModelItem::GROUPS, {}},
        {QStringLiteral("boosters"), QStringLiteral("PLANT_REPEATERS_DATA_PAGE_SELECTED"), ZDModelItem::REPEATERS, {}},
        {QStringLiteral("CPUs"), QStringLiteral("PLANT_ACTIVE_CPU_GEN_PAGE"), ZDModelItem::CPUS, {}},
        {QStringLiteral("CPU 1"), QString(), -1, cpuPage(1)},
        {QStringLiteral("CPU 2 loop 2"), QString(), -1, loopPage(2, 2)},
        {QStringLiteral("CPU 1 loop 1"), QString(), -1, loopPage(1, 1)},
        {QStringLiteral("viewers of CPU 1"), QString(), -1, viewersPage(1)},
    };
}

// The page reached by its node of the tree; a note of what went wrong.
QString reachFace(const FacePage &f)
{
    if (f.node < 0)
        return reach(f.page, Way::Tree);
    ZDPlantModel *model = plantModel();
    const TreeItem *plantNode = model ? model->plantItem() : nullptr;
    const TreeItem *node = f.node == ZDModelItem::PLANT ? plantNode
                           : f.node == ZDModelItem::CPUS ? model->cpusItem()
                                                         : childOfType(plantNode, f.node);
    if (!node)
        return f.name + QStringLiteral(": the plant tree has no node of the page");
    if (!clickNode(model->indexFromItem(node)))
        return f.name + QStringLiteral(": its node of the tree is not in sight");
    if (!QTest::qWaitFor([&] { return pageShown() == f.state && loadedPage(f.state) && inSight(loadedPage(f.state)); }, kWait))
        return f.name + QStringLiteral(": the window shows '%1', not the page").arg(pageShown());
    nextFrame();
    return QString();
}

// What the page the window shows draws, held against the plant (pageshows.h): as it is, and on each
// of its tabs with the first three rows of each table in sight selected in turn (a selected row
// shows its lists); each difference a line that begins with `when`. Where `seen` is given, the
// fields the page showed are added to it.
QStringList faceDifferences(const QString &when, QStringList *seen = nullptr)
{
    QStringList out;
    const auto look = [&out, &when, seen](const QString &how) {
        nextFrame();
        QCoreApplication::processEvents();
        nextFrame();
        for (const QString &d : testutil::windowShowsDifferences(seen))
            out << QStringLiteral("%1%2: %3").arg(when, how, d);
    };
    look(QString());
    QQuickItem *root = loadedPage(pageShown());
    if (!root)
        return out;
    QList<QPointer<QQuickItem>> tabs{nullptr};
    for (QQuickItem *item : shownItems(root))
        if (QRegularExpression(QStringLiteral("^tab[0-9]$")).match(item->objectName()).hasMatch() && clickableTab(item))
            tabs << item;
    for (const QPointer<QQuickItem> &tab : tabs) {
        QString how;
        if (tab) {
            if (!inSight(tab))
                continue;
            testutil::clickOn(tab);
            QQuickItem *label = findItem(tab, QStringLiteral("tabLabel"));
            how = QStringLiteral(", tab '%1'").arg(label ? label->property("text").toString() : tab->objectName());
            look(how);
        }
        QList<QPointer<QQuickItem>> views;
        QSet<QQuickItem *> lists;
        for (QQuickItem *item : shownItems(root))
            if (listViewOf(item) && inSight(item) && !lists.contains(listViewOf(item))) {
                lists.insert(listViewOf(item));
                views << item;
            }
        for (const QPointer<QQuickItem> &view : views) {
            // The first three rows (the walk's loops hold detectors of each kind there); a unit's
            // filters are rows of their own below it: more rows of the annunciators' tree.
            const int rows = view && view->objectName() == QLatin1String("annunciatorTree") ? 6 : 3;
            for (int row = 0; row < rows && view; ++row) {
                QPointF at;
                if (!testutil::rowSpot(view, row, &at))
                    break;
                QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
                const QString selected = QStringLiteral("%1, row %2 of %3 selected").arg(how).arg(row + 1).arg(view->objectName());
                look(selected);
                // The columns out of sight brought in, as the table's scroll bar would, in steps of
                // its width.
                QQuickItem *flick = view->property("flickableItem").value<QQuickItem *>();
                const qreal most = flick ? flick->property("contentWidth").toReal() - flick->width() : 0;
                for (qreal x = flick ? flick->width() : 0; flick && most > 0 && x < most + flick->width(); x += flick->width()) {
                    flick->setProperty("contentX", qMin(x, most));
                    look(selected + QStringLiteral(", scrolled sideways to %1").arg(int(qMin(x, most))));
                }
                if (flick)
                    flick->setProperty("contentX", 0);
            }
            QTest::keyClick(window(), Qt::Key_Escape);
        }
    }
    return out;
}

// File>Open of that file through the window's menu, the question about the plant before answered
// Discard; a note of what went wrong.
QString openThroughMenu(const QString &file)
{
    testutil::ScriptedFileDialogs dialogs({file});
    testutil::ScriptedPrompt prompt({PromptRequest::Discard});
    if (!testutil::chooseMenuEntry(window(), {qtTrId("File").remove(QLatin1Char('&')), qtTrId("Apri").remove(QLatin1Char('&'))}))
        return QStringLiteral("File>Open cannot be chosen");
    if (!QTest::qWaitFor([&] { return app()->plantFileName() == file && plantTree(); }, kWait))
        return QStringLiteral("File>Open did not open %1").arg(file);
    nextFrame();
    return QString();
}

} // namespace

QString TstPressWalk::otherFile() const
{
    return QFileInfo(m_files.fixture()).dir().filePath(QStringLiteral("other") + QFileInfo(m_files.fixture()).suffix().prepend(QLatin1Char('.')));
}

// The walk's plant with other values where the pages show them: the description, the general
// parameters (printer, walk test on an output, timings, a relay), zones, groups, a booster, and on
// CPU 1 an annunciator with filters.
void TstPressWalk::writeOtherFixture()
{
    Plant p;
    QCOMPARE(p.loadFromFile(m_files.fixture()), APP_ERR_NONE);
    QCOMPARE(p.copyFrom(), APP_ERR_NONE);
    p.setDescription(QStringLiteral("Harbour"));
    p.printerStat = !p.printerStat;
    p.printerParity = 2;
    p.printerBaudRate = 19200;
    p.walkTest = 2;
    p.walkTestCPUID = 2;
    p.walkTestLoopID = 2;
    p.walkTestModuleID = 1;
    p.walkTestSubID = 0;
    p.flashingStat = !p.flashingStat;
    p.sirenInstantActivation = !p.sirenInstantActivation;
    p.detectorsCheckStat = !p.detectorsCheckStat;
    p.autoAcknowledgementStat = !p.autoAcknowledgementStat;
    p.sirenDelayTime = 45;
    p.faultMaintenanceTime = 333;
    p.plantReleFU2 = 4;
    p.areas.area(0)->description = QStringLiteral("Hall");
    p.areas.area(0)->nightAndDay = true;
    p.areas.area(0)->preAlarm = true;
    p.areas.area(0)->correlation = 2;
    p.areas.area(1)->description = QStringLiteral("Stairs");
    p.groups.setDirectGroupsCount(10);
    p.groups.setLowSensitivityGroupIndex(12);
    p.groups.group(0)->setCBE(QStringLiteral("OR(Z1)"));
    p.groups.group(0)->setDoubleConsent(!p.groups.group(0)->doubleConsent());
    p.repeaters.setEnabled(0, true, true);
    p.repeaters.repeater(0)->description = QStringLiteral("North booster");
    // Both sensitivity groups on, their numbers in sight.
    QVERIFY(p.groups.setHighSensitivityGroupIndex(21));
    // CPU 1's SIB on, with a station, a network, the gateway's and a Modbus RTU supervisor.
    p.enableSIB(0);
    p.enableRSSIB(0, 5);
    p.enableNetworkSIB(0, 0xC0A80A05u, 0xFFFFFF00u, 0xC0A80A01u);
    p.enableNetworkGW(0, 0xC0A80B06u, 0xFFFF0000u, 0xC0A80001u);
    p.setSupervisorModbusRTU(0, 17, 4);
    CPUDevice &cpu = *p.cpuSystem.cpu(0);
    ZDAnnunciator a = testutil::unit(QStringLiteral("Guard Desk"));
    a.setFilter(0, *KREventFilter::create(3, 0, 0, 0, 0, 1));
    a.setFilter(1, *KREventFilter::create(8, 1, 1, 1, 0, 0));
    cpu.annunciators().insert(1, a);
    QCOMPARE(p.saveToFile(otherFile()), APP_ERR_NONE);
}

// The parts of the faces' group: 1 the walk test's modes and output on the general parameters page,
// then File>Open of the other plant and every page of it; 2 each page then a switch of the language
// through the menu; 3 each page then File>New; 4 each page then File>Open of the other plant (and
// back) through the menu; 5 every page of the walk's plant and of the other plant; 6 every page in
// English, then in Arabic, and the other plant in Arabic; 7 plants whose numbers lie at the ends of
// the boxes' ranges and one past them, on the pages that show them. After each
// command the page the window then shows, and in parts 1 and 5 every page reached anew, must draw
// what the plant holds: each page as it is, on each of its tabs, and with the first rows of each of
// its tables selected in turn (a selected row shows its lists). The first three parts take each
// kind of command once (CI's share).
void TstPressWalk::faces(int part)
{
    QStringList faults;
    const QList<FacePage> pages = facePages();
    const auto check = [&faults](const QString &when) { faults << faceDifferences(when); };
    const auto go = [&faults](const FacePage &f) {
        const QString note = reachFace(f);
        if (!note.isEmpty())
            faults << note;
        return note.isEmpty();
    };
    reopen();
    switch (part) {
    case 5:
        for (const QString &file : {QString(), otherFile()}) {
            if (!file.isEmpty()) {
                const QString note = openThroughMenu(file);
                if (!note.isEmpty()) {
                    faults << note;
                    break;
                }
            }
            for (const FacePage &f : pages)
                if (go(f))
                    check(QStringLiteral("%1, page %2").arg(file.isEmpty() ? QStringLiteral("walk's plant") : QStringLiteral("other plant"), f.name));
        }
        break;
    case 7: {
        // Plants read from files whose numbers lie at the ends of what the pages' boxes offer and
        // one past them, as a panel's or another tool's files may hold: each box must show the
        // file's value. The general parameters' boxes by the ranges the page gives them, zone 2's
        // correlation, the three sensitivities of CPU 1's loop 1, detector 1.
        const FacePage &parameters = pages.at(1);
        if (!go(parameters))
            break;
        QHash<QString, QPair<int, int>> ranges;
        for (QQuickItem *item : shownItems(loadedPage(parameters.state))) {
            const testutil::ShownItem *shown = testutil::shownItemOf(item);
            if (shown && shown->holder == testutil::Holder::Plant && shown->reading == testutil::Reading::Text
                && item->property("maximumValue").isValid())
                ranges.insert(item->objectName(), qMakePair(item->property("minimumValue").toInt(), item->property("maximumValue").toInt()));
        }
        if (ranges.isEmpty()) {
            faults << QStringLiteral("the general parameters page shows no number box");
            break;
        }
        const QStringList ways{QStringLiteral("each at its box's minimum"), QStringLiteral("each at its box's maximum"),
                               QStringLiteral("each past its box's range")};
        for (int way = 0; way < ways.size(); ++way) {
            Plant p;
            QCOMPARE(p.loadFromFile(m_files.fixture()), APP_ERR_NONE);
            QCOMPARE(p.copyFrom(), APP_ERR_NONE);
            for (auto r = ranges.cbegin(); r != ranges.cend(); ++r)
                p.setProperty(qPrintable(r.key()), way == 0 ? r.value().first : way == 1 ? r.value().second : r.value().second + 1);
            // A zone's alarms (its correlation and one) from 1 to 16: the row's box offers 1 to 10.
            p.areas.area(1)->description = QStringLiteral("Vault");
            p.areas.area(1)->correlation = way == 0 ? 0 : way == 1 ? 9 : 15;
            // Sensitivities from 1 to 9 in the box; the file holds 0 to 12.
            ZDLoop line = p.cpuSystem.cpu(0)->getLoop(0);
            ZDGenericPoint *detector = line.point(0, ZD_FAMILY_SENSOR);
            QVERIFY(detector && detector->isValid());
            detector->sensLow = way == 0 ? 1 : way == 1 ? 9 : 0;
            detector->sensNormal = way == 0 ? 1 : way == 1 ? 9 : 10;
            detector->sensHigh = way == 0 ? 1 : way == 1 ? 9 : 12;
            p.cpuSystem.cpu(0)->setLoop(line);
            const QString file = QFileInfo(m_files.fixture()).dir().filePath(QStringLiteral("extremes%1").arg(way) + QFileInfo(m_files.fixture()).suffix().prepend(QLatin1Char('.')));
            QCOMPARE(p.saveToFile(file), APP_ERR_NONE);
            const QString note = openThroughMenu(file);
            if (!note.isEmpty()) {
                faults << note;
                continue;
            }
            for (int page : {1, 2, 8})
                if (go(pages.at(page)))
                    faults << faceDifferences(QStringLiteral("numbers %1, page %2").arg(ways.at(way), pages.at(page).name));
        }
        break;
    }
    case 6: {
        // Every page of the walk's plant in English, then the language Arabic through the menu
        // and every page again, then the other plant opened: each page must draw the plant in
        // Arabic as in English, mirrored, and show every field it showed in English.
        QHash<QString, QSet<QString>> inEnglish;
        for (const FacePage &f : pages) {
            if (!go(f))
                continue;
            QStringList seen;
            faults << faceDifferences(QStringLiteral("English, page %1").arg(f.name), &seen);
            inEnglish[f.name] = QSet<QString>(seen.cbegin(), seen.cend());
        }
        // Arabic is no language of the menu without the folder of translations beside the program:
        // chosen as the menu chooses it.
        const QString english = qtTrId("Language");
        app()->onSelectLanguage(QStringLiteral("zdq7_ar.qm"));
        if (!QTest::qWaitFor([&english] { return qtTrId("Language") != english && QGuiApplication::layoutDirection() == Qt::RightToLeft; }, kWait)) {
            faults << QStringLiteral("the language Arabic cannot be chosen");
            break;
        }
        nextFrame();
        for (const FacePage &f : pages) {
            if (!go(f))
                continue;
            QStringList seen;
            faults << faceDifferences(QStringLiteral("Arabic, page %1").arg(f.name), &seen);
            QStringList missing;
            for (const QString &key : inEnglish.value(f.name))
                if (!seen.contains(key))
                    missing << key;
            missing.sort();
            for (const QString &key : qAsConst(missing))
                faults << QStringLiteral("Arabic, page %1: the field '%2' is in sight in English, not in Arabic").arg(f.name, key);
        }
        const QString note = openThroughMenu(otherFile());
        if (!note.isEmpty()) {
            faults << note;
            break;
        }
        for (const FacePage &f : pages)
            if (go(f))
                faults << faceDifferences(QStringLiteral("Arabic, other plant, page %1").arg(f.name));
        break;
    }
    case 4:
    case 3:
    case 2: {
        bool other = false;
        bool italian = false;
        for (const FacePage &f : pages) {
            if (!go(f))
                continue;
            QString when;
            if (part == 4) {
                // The walk's plant and the other one in turn.
                other = !other;
                const QString note = openThroughMenu(other ? otherFile() : m_files.work());
                if (!note.isEmpty()) {
                    faults << note;
                    continue;
                }
                when = QStringLiteral("page %1, then File>Open of the %2").arg(f.name, other ? QStringLiteral("other plant") : QStringLiteral("walk's plant"));
            } else if (part == 3) {
                // The question of the new plant's type answered with its first type.
                AnsweringPrompt prompt(true);
                const Plant *was = app()->plant();
                if (!testutil::chooseMenuEntry(window(), {qtTrId("File").remove(QLatin1Char('&')), qtTrId("NuovoFile").remove(QLatin1Char('&'))})) {
                    faults << QStringLiteral("File>New cannot be chosen");
                    continue;
                }
                if (!QTest::qWaitFor([was, this] { return app()->plant() != was || app()->plantFileName() != m_files.work(); }, kWait))
                    faults << QStringLiteral("File>New made no new plant");
                nextFrame();
                when = QStringLiteral("page %1, then File>New").arg(f.name);
            } else {
                italian = !italian;
                const QString language = italian ? QStringLiteral("Italiano") : QStringLiteral("English");
                if (!testutil::chooseMenuEntry(window(), {qtTrId("Options").remove(QLatin1Char('&')), qtTrId("Language"), language})) {
                    faults << QStringLiteral("Options>Language>%1 cannot be chosen").arg(language);
                    continue;
                }
                when = QStringLiteral("page %1, then the language %2").arg(f.name, language);
            }
            check(when);
            if (part == 3)
                reopen();
        }
        break;
    }
    case 1: {
        // The general parameters page: walk test "Module", an output taken in the picker, "Siren",
        // "Module" again, then File>Open of the other plant (its walk test on another output).
        const FacePage &parameters = pages.at(1);
        if (!go(parameters))
            break;
        QQuickItem *root = loadedPage(parameters.state);
        const auto press = [&](const QString &name) {
            QQuickItem *item = shownItem(name, root);
            if (!item || !inSight(item)) {
                faults << QStringLiteral("the general parameters page shows no %1").arg(name);
                return false;
            }
            testutil::clickOn(item);
            QCoreApplication::processEvents();
            return true;
        };
        check(QStringLiteral("walk test as the plant opens"));
        if (!press(QStringLiteral("walkModule")))
            break;
        check(QStringLiteral("walk test 'Module' chosen"));
        QQuickItem *picker = shownItem(QStringLiteral("walkTree"), root);
        QQuickItem *field = picker ? findItem(picker, QStringLiteral("field")) : nullptr;
        if (!field || !inSight(field)) {
            faults << QStringLiteral("walk test 'Module' shows no picker");
            break;
        }
        testutil::clickOn(field);
        QCoreApplication::processEvents();
        nextFrame();
        // The first output of the tree the picker opens, taken as a click on its row takes it.
        auto *outputs = qobject_cast<QAbstractItemModel *>(published("wtModel"));
        QModelIndex first;
        for (QModelIndex cpu = outputs ? outputs->index(0, 0) : QModelIndex(); cpu.isValid() && !first.isValid(); cpu = cpu.sibling(cpu.row() + 1, 0))
            for (int l = 0; l < outputs->rowCount(cpu) && !first.isValid(); ++l)
                if (outputs->rowCount(outputs->index(l, 0, cpu)) > 0)
                    first = outputs->index(0, 0, outputs->index(l, 0, cpu));
        if (!first.isValid() || !QMetaObject::invokeMethod(picker, "choose", Q_ARG(QVariant, QVariant::fromValue(first))))
            faults << QStringLiteral("the walk-test picker offers no output");
        QCoreApplication::processEvents();
        nextFrame();
        if (app()->plant()->walkTestModuleID <= 0)
            faults << QStringLiteral("the walk-test picker took no output");
        check(QStringLiteral("walk test 'Module', an output taken"));
        if (press(QStringLiteral("walkSounders")))
            check(QStringLiteral("walk test 'Module', an output taken, then 'Siren'"));
        if (press(QStringLiteral("walkModule")))
            check(QStringLiteral("walk test 'Module', an output taken, then 'Siren', then 'Module'"));
        const QString note = openThroughMenu(otherFile());
        if (!note.isEmpty()) {
            faults << note;
            break;
        }
        check(QStringLiteral("walk test 'Module' with an output, then File>Open of the other plant"));
        for (const FacePage &f : pages)
            if (go(f))
                check(QStringLiteral("other plant opened, page %1").arg(f.name));
        break;
    }
    default:
        faults << QStringLiteral("the faces' group has no part %1").arg(part);
    }
    endCase();
    faults.removeDuplicates();
    for (const QString &f : faults)
        qCInfo(walkLog, "faces part %d | %s", part, qPrintable(f));
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 differences:\n").arg(faults.size()) + faults.join(QLatin1Char('\n'))));
}

void TstPressWalk::survey()
{
    // Every CPU of the fixture with two loops and its viewers, and every page of the plan reached
    // by its node of the tree.
    const Plant *plant = app()->plant();
    QVERIFY(plant);
    for (int c = 0; c < 3; ++c) {
        const CPUDevice *cpu = plant->cpuSystem.cpu(c);
        QVERIFY(cpu && cpu->isEnabled());
        QVERIFY2(ZDPlantModel::loopCount(*cpu) >= 2, qPrintable(QStringLiteral("CPU %1 has fewer than two loops").arg(c + 1)));
        QVERIFY(!cpu->viewers().isEmpty());
    }
    QList<PageRef> pages;
    for (const Group &g : groupPlan())
        for (const PairWay &pw : g.pairs)
            for (const PageRef &p : {pw.a, pw.b})
                if (std::none_of(pages.cbegin(), pages.cend(), [&p](const PageRef &q) { return q.name() == p.name(); }))
                    pages << p;
    reopen();
    for (const PageRef &p : pages) {
        const QString note = reach(p, Way::Tree);
        QVERIFY2(note.isEmpty(), qPrintable(note));
    }
    int parts = 0;
    for (const Group &g : groupPlan())
        parts += g.parts();
    qCInfo(walkLog, "%d pages of the plan reached by the tree; %d parts", int(pages.size()), parts);
}

void TstPressWalk::walk_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("part");
    for (const Group &g : groupPlan())
        for (int k = 1; k <= g.parts(); ++k)
            QTest::newRow(qPrintable(QStringLiteral("%1-%2of%3").arg(g.name).arg(k).arg(g.parts()))) << g.name << k;
    for (int k = 1; k <= kFaceParts; ++k)
        QTest::newRow(qPrintable(QStringLiteral("faces-%1of%2").arg(k).arg(kFaceParts))) << QStringLiteral("faces") << k;
}

void TstPressWalk::walk()
{
    QFETCH(QString, group);
    QFETCH(int, part);
    QElapsedTimer clock;
    clock.start();
    if (group == QLatin1String("faces")) {
        faces(part);
        qCInfo(walkLog, "faces part %d of %d in %lld ms", part, kFaceParts, clock.elapsed());
        return;
    }
    Group plan;
    for (const Group &g : groupPlan())
        if (g.name == group)
            plan = g;
    QVERIFY(!plan.pairs.isEmpty());
    const PairWay pw = plan.pairs.at((part - 1) / plan.slices);
    const int slice = (part - 1) % plan.slices;
    QString note;
    const QList<Action> actions = findActions(pw, &note);
    QVERIFY2(note.isEmpty(), qPrintable(pw.pair() + QStringLiteral(" (") + pw.way() + QStringLiteral("): ") + note));
    QVERIFY2(!actions.isEmpty(), qPrintable(pw.pair() + QStringLiteral(": no item of page B takes a press")));
    const int first = int(qint64(actions.size()) * slice / plan.slices);
    const int last = int(qint64(actions.size()) * (slice + 1) / plan.slices);
    QStringList labels;
    for (const Action &a : actions)
        labels << a.label;
    qCInfo(walkLog, "%s (%s), part %d of %d: items %d to %d of %d: %s", qPrintable(pw.pair()), qPrintable(pw.way()), part,
           plan.parts(), first + 1, last, int(actions.size()), qPrintable(labels.join(QStringLiteral("; "))));
    // Each part stays short: the group's slices grow with the page's items.
    const int enough = int((actions.size() + kMostCasesPerPart - 1) / kMostCasesPerPart);
    QVERIFY2(last - first <= kMostCasesPerPart,
             qPrintable(QStringLiteral("group %1: %2 items in a part, more than %3: give each pair %4 parts (groupPlan and "
                                       "tests/app/CMakeLists.txt)")
                            .arg(group)
                            .arg(last - first)
                            .arg(kMostCasesPerPart)
                            .arg(enough)));
    QVERIFY2(last > first, qPrintable(QStringLiteral("group %1 part %2: no case").arg(group).arg(part)));
    QList<CaseRow> rows;
    for (int i = first; i < last; ++i) {
        rows << runCase(pw, actions.at(i), true);
        // A question that offers a refusal is refused in a case of its own.
        if (rows.constLast().refusable)
            rows << runCase(pw, actions.at(i), false);
    }
    QStringList failures;
    for (const CaseRow &r : rows) {
        qCInfo(walkLog, "%s | %s | %s | %s%s", qPrintable(r.pair), qPrintable(r.way), qPrintable(r.item), qPrintable(r.outcome),
               qPrintable(r.detail.isEmpty() ? QString() : QStringLiteral(" | ") + r.detail));
        if (r.failed)
            failures << QStringLiteral("%1 | %2 | %3 | %4").arg(r.pair, r.way, r.item, r.detail);
    }
    qCInfo(walkLog, "group %s part %d of %d: %d cases in %lld ms", qPrintable(group), part, plan.parts(), int(rows.size()),
           clock.elapsed());
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 failing cases:\n").arg(failures.size()) + failures.join(QLatin1Char('\n'))));
}

int main(int argc, char **argv)
{
    return testutil::walkMain<TstPressWalk>(argc, argv);
}

#include "tst_presswalk.moc"
