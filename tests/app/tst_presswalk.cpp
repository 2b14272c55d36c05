// The pages of which the window has more than one (a CPU's page, a loop's page, a CPU's viewers and
// annunciators page) walked in pairs of one kind: page A shown, then page B straight after it, as
// the user reaches them (a click on the node of the plant tree, a picture of the CPUs page, the
// search window), then every item of B that takes a press pressed with nothing typed: a click, a
// list box or a choice box opened and another entry chosen, a row menu's entries. Every press goes
// through the window, so its guard of an open edit sees it first. After each press the whole plant
// is compared with what it held before it: every field that changed must be one of the element B
// shows (CPU b with its loops and points, loop b, CPU b's viewers and annunciators); a press that
// changes nothing is fine. A page that keeps some part of A where it shows B acts on A, and the case
// names the field. Each case opens the plant file anew. A table of every case goes to the log.
//
// Items that repeat are pressed one of a kind: a table's cells one per column and kind of item, its
// header once, the members of a repeated set (loop boxes, CPU rows, tabs) the first two. The items
// of a selected row (its editors, its row menu) and of each tab are found with the first two rows
// selected in turn and with that tab shown.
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

#include "cpudevice.h"
#include "plant.h"
#include "plantbuilder.h"
#include "plantfields.h"
#include "programwindow.h"
#include "quickitems.h"
#include "sceneitems.h"
#include "scriptedprompt.h"
#include "walkprogram.h"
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

// A group of pairs walked in parts: each pair of the group in `slices` parts of its items. The
// first pair's parts are CI's share (tests/app/CMakeLists.txt names the same parts).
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
        {QStringLiteral("cpus"),
         {tree(cpuPage(3), cpuPage(1)), tree(cpuPage(1), cpuPage(3)), tree(cpuPage(2), cpuPage(3)),
          tree(cpuPage(3), cpuPage(2)), tree(cpuPage(1), cpuPage(2)), tree(cpuPage(2), cpuPage(1)),
          picture(cpuPage(3), cpuPage(1)), picture(cpuPage(1), cpuPage(2)), search(cpuPage(2), cpuPage(1)),
          search(cpuPage(1), cpuPage(3))},
         1},
        {QStringLiteral("loops"),
         {tree(loopPage(1, 2), loopPage(1, 1)), tree(loopPage(1, 1), loopPage(1, 2)), tree(loopPage(3, 1), loopPage(3, 2)),
          search(loopPage(1, 2), loopPage(1, 1)), search(loopPage(2, 1), loopPage(2, 2))},
         3},
        {QStringLiteral("loopcpus"),
         {tree(loopPage(2, 1), loopPage(1, 1)), tree(loopPage(1, 1), loopPage(2, 1)), tree(loopPage(3, 2), loopPage(1, 2)),
          search(loopPage(1, 1), loopPage(3, 1)), search(loopPage(3, 2), loopPage(1, 2))},
         3},
        {QStringLiteral("viewers"),
         {tree(viewersPage(2), viewersPage(1)), tree(viewersPage(1), viewersPage(2)), tree(viewersPage(3), viewersPage(1)),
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

// What a press does: a click, a right click, an entry of the menu shown chosen; after a click, the
// entry after the one shown chosen in the list the click opened (a list box's, a choice box's menu,
// the point type's drop-down), when it opened one.
struct Step {
    enum Kind { Click, RightClick, MenuEntry, Choose } kind = Click;
    QPointF at;
    QString acting; // the item that takes the press there, as the walk found it
    QString entry;
};

struct Action {
    QString label;
    QList<Step> steps; // the tab and row the item needs first, then its press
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

// A page's state the walk finds items in: a tab clicked, a table's row clicked.
struct Setting {
    QList<Step> steps;
    QString label;
    // The table whose row the steps select (its name path in the page), and the row.
    QString view;
    int row = -1;
};

// ---- the answers to the program's questions ----

// Agrees to whatever a press asks (Yes, else OK, else its first own button), so that the press
// does what it offers; each box asked is recorded.
class AgreeingPrompt : public ZDPrompt
{
public:
    AgreeingPrompt() { m_previous = ZDPrompt::install(this); }
    ~AgreeingPrompt() override { ZDPrompt::install(m_previous); }
    AgreeingPrompt(const AgreeingPrompt &) = delete;
    AgreeingPrompt &operator=(const AgreeingPrompt &) = delete;

    int ask(const PromptRequest &request) override
    {
        asked << request.describe();
        if (request.buttons & PromptRequest::Yes)
            return PromptRequest::Yes;
        if (request.buttons & PromptRequest::Ok)
            return PromptRequest::Ok;
        return request.choices.isEmpty() ? int(PromptClosed) : int(PromptChoice);
    }

    QStringList asked;

private:
    ZDPrompt *m_previous = nullptr;
};

struct CaseRow {
    QString pair, way, item, outcome, detail;
    bool failed = false;
};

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
    // The entries of the menu the steps open (a right click on a selected row).
    QStringList menuEntries(const QList<Step> &opening);
    // The steps done through the window; a note of a step that could not be done.
    QString perform(const QList<Step> &steps);
    // The entry after the one shown chosen in the list the last click opened, if it opened one.
    QString chooseNext();
    // The windows and menus the case opened closed, the keys back at the working area.
    void endCase();

    // What the last press chose in the list it opened.
    QString m_chosen;
    testutil::WalkFiles m_files;
};

void TstPressWalk::initTestCase()
{
    testutil::startWalk(m_files);
    if (QTest::currentTestFailed())
        return;
    writeFixture();
    reopen();
}

// Three CPUs, "Main", "Annex" and "Tower", of one LIB of two loops each; detectors and modules on
// every loop, loop 2 of CPU 1 and loop 1 of CPU 3 open; viewers on every CPU.
void TstPressWalk::writeFixture()
{
    Plant source;
    QVERIFY(testutil::networkedPlant(source, QStringLiteral("Quarry")));
    QVERIFY(testutil::mainCpuWithLoop(source));
    const char *names[] = {"Main", "Annex", "Tower"};
    const char *viewers[][2] = {{"Desk A", "Desk B"}, {"Desk C", nullptr}, {"Desk D", "Desk E"}};
    for (int c = 0; c < 3; ++c) {
        CPUDevice *cpu = source.cpuSystem.cpu(c);
        QVERIFY(cpu);
        cpu->setEnabled(true);
        if (!cpu->loop(0))
            cpu->setLibCount(1);
        cpu->setDescription(QString::fromLatin1(names[c]));
        QVERIFY2(cpu->loop(1), "a CPU of the preset has fewer than two loops");
        for (int l = 0; l < 2; ++l) {
            ZDLoop line = cpu->getLoop(l);
            line.open = (c == 0 && l == 1) || (c == 2 && l == 0);
            const auto named = [c, l](const char *what, int zone) {
                return [=](ZDGenericPoint &p) {
                    p.description = QStringLiteral("%1 %2.%3").arg(QLatin1String(what)).arg(c + 1).arg(l + 1);
                    p.zone = zone;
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
            cpu->setLoop(line);
        }
        for (int v = 0; v < 2; ++v)
            if (viewers[c][v])
                cpu->viewers().insert(v + 1, testutil::unit(QString::fromLatin1(viewers[c][v])));
    }
    QCOMPARE(source.saveToFile(m_files.fixture()), APP_ERR_NONE);
}

void TstPressWalk::reopen()
{
    m_files.reopen();
    nextFrame();
}

QString TstPressWalk::showPair(const PairWay &pw)
{
    reopen();
    if (QTest::currentTestFailed())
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
        if (takers.isEmpty() || !testutil::within(takers.first(), root) || inScrollBar(takers.first()))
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

QList<Action> TstPressWalk::findActions(const PairWay &pw, QString *note)
{
    QList<Action> out;
    QHash<QString, int> ofKind;
    QSet<QString> seen;
    *note = showPair(pw);
    if (!note->isEmpty())
        return out;
    QQuickItem *root = pageRoot(pw.b);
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
    for (int t = 0; t < tabs.size(); ++t) {
        if (t > 0) {
            *note = showPair(pw);
            root = pageRoot(pw.b);
            if (!note->isEmpty() || !root || !perform(tabs.at(t).steps).isEmpty())
                continue;
            nextFrame();
        }
        collect(root, tabs.at(t), ofKind, seen, out);
        // The tables in sight: their first two rows selected in turn, and the items a selected row
        // shows; a right click on the selected row for its menu.
        QList<QPointer<QQuickItem>> views;
        for (QQuickItem *item : shownItems(root))
            if (listViewOf(item) && inSight(item))
                views << item;
        for (const QPointer<QQuickItem> &view : views) {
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
                Step right;
                right.kind = Step::RightClick;
                right.at = click.at;
                const QList<QQuickItem *> rightTakers = testutil::pressTakersAt(window(), right.at, Qt::RightButton);
                if (row == 0 && !rightTakers.isEmpty()) {
                    right.acting = itemToken(rightTakers.first(), false);
                    Action menu;
                    menu.steps = selected.steps;
                    menu.steps << right;
                    menu.label = selected.label + QStringLiteral(": its row menu");
                    rightClicks << menu;
                }
                QTest::keyClick(window(), Qt::Key_Escape);
            }
        }
    }
    // Each entry of each row menu, found in the menu opened on the pair shown anew.
    for (const Action &opener : rightClicks) {
        *note = showPair(pw);
        if (!note->isEmpty())
            return out;
        for (const QString &entry : menuEntries(opener.steps)) {
            Action chosen = opener;
            Step step;
            step.kind = Step::MenuEntry;
            step.entry = entry;
            chosen.steps << step;
            chosen.label = opener.label + QStringLiteral(" '%1'").arg(entry);
            out << chosen;
        }
    }
    endCase();
    note->clear();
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

QString TstPressWalk::chooseNext()
{
    QCoreApplication::processEvents();
    nextFrame();
    // A list box's list, opened in the window.
    if (QQuickItem *popup = shownItem(QStringLiteral("listBoxPopup"))) {
        QQuickItem *list = findItem(popup, QStringLiteral("listBoxList"));
        const int count = list ? list->property("count").toInt() : 0;
        if (count < 2) {
            QTest::keyClick(window(), Qt::Key_Escape);
            return QString();
        }
        const int row = (list->property("currentIndex").toInt() + 1) % count;
        QQuickItem *rowItem = testutil::listRowInSight(list, row);
        if (!rowItem)
            return QStringLiteral("the list box's row %1 is not in sight").arg(row + 1);
        m_chosen = QStringLiteral("list row %1").arg(row + 1);
        testutil::clickOn(rowItem);
        return QString();
    }
    // A choice box's menu.
    if (QObject *menu = testutil::shownMenu(window())) {
        if (testutil::isEditMenu(menu))
            return QString();
        const QList<QObject *> usable = testutil::usableEntries(menu);
        if (usable.size() < 2) {
            testutil::closeMenu(menu, window());
            return QString();
        }
        const int shown = menu->property("__selectedIndex").toInt();
        QObject *entry = usable.at(shown >= 0 && shown + 1 < usable.size() ? shown + 1 : 0);
        m_chosen = QStringLiteral("entry '%1'").arg(testutil::entryText(entry));
        if (!testutil::clickMenuEntry(entry))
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
            if (!tokens.contains(step.acting))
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
            const QString note = chooseNext();
            if (!note.isEmpty())
                return note;
            break;
        }
        }
        QCoreApplication::processEvents();
    }
    return QString();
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
}

void TstPressWalk::walk()
{
    QFETCH(QString, group);
    QFETCH(int, part);
    QElapsedTimer clock;
    clock.start();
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
    QList<CaseRow> rows;
    for (int i = first; i < last; ++i) {
        const Action &action = actions.at(i);
        CaseRow row{pw.pair(), pw.way(), action.label, QString(), QString(), false};
        const QString shown = showPair(pw);
        if (!shown.isEmpty()) {
            row.outcome = QStringLiteral("FAIL");
            row.detail = shown;
            row.failed = true;
            rows << row;
            endCase();
            continue;
        }
        const PlantFields before = plantFields(*app()->plant());
        AgreeingPrompt prompt;
        m_chosen.clear();
        const QString done = perform(action.steps);
        nextFrame();
        QCoreApplication::processEvents();
        const PlantFields after = plantFields(*app()->plant());
        endCase();
        const PlantFields left = plantFields(*app()->plant());
        // The fields the press changed, and those the case's end then stored.
        QStringList changed = differingFields(before, after);
        for (const QString &key : differingFields(after, left))
            if (!changed.contains(key))
                changed << key;
        QStringList foreign;
        for (const QString &key : changed) {
            const QStringList owners = pw.b.owners();
            if (std::none_of(owners.cbegin(), owners.cend(), [&key](const QString &o) { return key.startsWith(o); }))
                foreign << QStringLiteral("%1: '%2' -> '%3'").arg(key, fieldValue(before, key), fieldValue(left, key));
        }
        if (!done.isEmpty() || !foreign.isEmpty()) {
            row.outcome = QStringLiteral("FAIL");
            QStringList detail;
            if (!done.isEmpty())
                detail << done;
            if (!foreign.isEmpty())
                detail << QStringLiteral("changed outside %1: %2").arg(pw.b.name(), foreign.join(QStringLiteral("; ")));
            row.detail = detail.join(QStringLiteral("; "));
            row.failed = true;
        } else {
            row.outcome = changed.isEmpty() ? QStringLiteral("OK-unchanged") : QStringLiteral("OK-own");
            row.detail = changed.isEmpty() ? QString() : changed.mid(0, 3).join(QStringLiteral(", ")) + (changed.size() > 3 ? QStringLiteral(" ...") : QString());
        }
        if (!m_chosen.isEmpty())
            row.item += QStringLiteral(", ") + m_chosen + QStringLiteral(" chosen");
        if (!prompt.asked.isEmpty())
            row.detail += (row.detail.isEmpty() ? QString() : QStringLiteral("; ")) + QStringLiteral("asked: ") + prompt.asked.join(QStringLiteral(" / "));
        rows << row;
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
