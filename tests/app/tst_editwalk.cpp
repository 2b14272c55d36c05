// Every page of the real window walked for the editors that take typed text without an OK of their
// own (a description field, a list box, a spin box): each editor the walk finds in the page's items,
// in three modes (a text it takes typed, a text it refuses typed, the keys given and nothing typed),
// against every other item of the page that takes a press (found by walking the items under each
// spot of the page), the plant tree's nodes and arrows, the row menus and each of their entries,
// and the window's keys (those of its menu bar, and Tab). Every press goes through the window, so
// its guard of an open edit sees it first, as it sees the user's. After each case the plant is
// read and the case classified: the typed text stored on the editor's own rows, or replaced there
// by what the item did; where that store changed what the press met (the items there, the state a
// check box shows, the element a view's row shows, as the store alone finds them before and after
// it), the press stopped with the information bar's word and nothing of the item done; a refused
// text kept in its editor with the information bar's word and nothing done; with nothing typed,
// what the item did stands, the editor shows its row as the plant holds it and leaving it stores
// nothing. A case that changes nothing in the plant (a refused text, an item that changes nothing
// with nothing typed) leaves the plant's changed mark (the title's "*", the question Quit asks) as
// it was before the case, or clear where the case wrote the plant's file; but where it refused the
// question "could remove some plant data", which marks the plant all the same. After a case that
// changes the plant, each list, check box, switch and value cell in sight on the page shown (a
// CPU's page or each CPU's box, a loop's page, a CPU's viewers) shows what the plant holds for its
// element's field (pageshows.h). A QML warning, or a question asked again right after its answer,
// fails the case it comes in. One case of each part is read back from the file Ctrl+S saves. A
// table of every case goes to the log; the rows that fail fail the run.
//
// The plant has rows on every page and both boards of the preset, CPU 1's with a LIB count that
// goes either way; on the CPU pages each entry of a choice box's list (a board, a LIB count) is an
// item of its own. A number typed goes halfway to the far end of its box's range.
//
// Items that repeat are walked one of a kind: a table's cells one per column on the editor's own
// row and two on other rows, the rows of a repeated set (CPU rows, tabs, loop boxes) and another
// editor's parts the first two of each kind. A case opens the plant anew unless the one before it
// left the window as a fresh page shows it (the same fingerprint of plant, page and views).
//
// Without an argument the program surveys the pages: their editors, that each page with editors
// has parts, that each page shows the editors the plant it shows asks for, and that the formula box
// a table's formula cell opens is found as an editor there. The walk of a part
// of a page (walk:<page>-<k>of<n>) is one ctest entry; a part fails when the page lacks editors or an
// editor has no item to press, when it has no case, and when the page's cases outgrow its parts,
// saying how many it needs. Built once per program.
#include <QtTest>

#include <QClipboard>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLoggingCategory>
#include <QPointer>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include <algorithm>
#include <functional>

#include "cpudevice.h"
#include "menubar.h"
#include "pageshows.h"
#include "plant.h"
#include "plantbuilder.h"
#include "plantfields.h"
#include "programwindow.h"
#include "quickitems.h"
#include "sceneitems.h"
#include "scriptedfiledialogs.h"
#include "scriptedprompt.h"
#include "walkprogram.h"
#include "warningcollector.h"
#include "zdannunciator.h"
#include "zdloop.h"
#include "zdplantmodel.h"
#include "zdqkapp.h"

using testutil::app;
using testutil::closeOtherWindows;
using testutil::differingFields;
using testutil::fieldChanges;
using testutil::fieldValue;
using testutil::findItem;
using testutil::inScrollBar;
using testutil::inSight;
using testutil::isEditMenu;
using testutil::itemToken;
using testutil::listViewOf;
using testutil::namePath;
using testutil::nextFrame;
using testutil::otherWindows;
using testutil::pageShowsDifferences;
using testutil::pageShown;
using testutil::PlantFields;
using testutil::plantFields;
using testutil::plantTree;
using testutil::pressTakersAt;
using testutil::published;
using testutil::rowSpot;
using testutil::rowViewOf;
using testutil::ScriptedFileDialogs;
using testutil::ScriptedPrompt;
using testutil::ShownElement;
using testutil::shownItem;
using testutil::shownItems;
using testutil::shownMenu;
using testutil::textInputOf;
using testutil::typeStem;
using testutil::window;
using testutil::within;

// The table of cases, apart from the program's own log.
Q_LOGGING_CATEGORY(walkLog, "tessivo.walk")

namespace {

// a: a text the editor takes typed; b: a text it refuses typed; c: the keys given, nothing typed.
enum class Mode { Taken, Refused, Keys };
enum class EditorKind { None, Description, ListBox, SpinBox, Unknown };

// The boards of the walk's preset: "VT-J2" of one LIB, "VT-Q0" of two to four; CPU 1 uses three.
constexpr int kBoardOfOneLib = 7;
constexpr int kBoardOfFourLibs = 8;
constexpr int kMainCpuLibs = 3;

// Rows of each table opened by the walk to find the editors of a selected row.
constexpr int kRowsOpened = 3;
// The runs of the program one part may take (weighed by the page's cost): about 20 s in the plain
// build.
constexpr int kMostRunsPerPart = 70;

const char *modeName(Mode mode)
{
    return mode == Mode::Taken ? "a typed" : mode == Mode::Refused ? "b refused" : "c keys only";
}

const char *kindName(EditorKind kind)
{
    switch (kind) {
    case EditorKind::Description:
        return "description";
    case EditorKind::ListBox:
        return "list box";
    case EditorKind::SpinBox:
        return "spin box";
    default:
        return "unknown editor";
    }
}

// The modes of an editor: a description refuses no text.
QList<Mode> modesOf(EditorKind kind)
{
    if (kind == EditorKind::Description)
        return {Mode::Taken, Mode::Keys};
    return {Mode::Taken, Mode::Refused, Mode::Keys};
}

// Editors of one kind a page must show for the plant it shows: at least `count` of them (one per
// table column, per CPU box, per point table), and what they edit.
struct Expected {
    EditorKind kind;
    int count;
    QString what;
};

// What the page shows of the plant asks for these editors: the walk's plant has rows on every page,
// so a page that shows fewer has lost editors, whatever the walk finds.
QList<Expected> expectedEditors(const QString &page, const Plant &p)
{
    QList<Expected> out;
    const auto add = [&out](EditorKind kind, int count, const QString &what) {
        if (count > 0)
            out << Expected{kind, count, what};
    };
    const CPUDevice *cpu1 = p.cpuSystem.cpu(0);
    if (page == QLatin1String("plant")) {
        add(EditorKind::Description, 1, QStringLiteral("the plant's description"));
    } else if (page == QLatin1String("parameters")) {
        // The numbers among the general parameters; a time whose switch is off is shown disabled.
        QStringList numbers{QStringLiteral("sirenDelayTime"),          QStringLiteral("acknowledgementInhibitionTime"),
                            QStringLiteral("failureSystemTime"),       QStringLiteral("preAlarmLvl"),
                            QStringLiteral("failureIvalidResponseTime"), QStringLiteral("falseFailureTimeTypeID"),
                            QStringLiteral("openCircuitsFailureTime"), QStringLiteral("cameraLowValueTimeFailure"),
                            QStringLiteral("faultMaintenanceTime"),    QStringLiteral("sirenSoundType"),
                            QStringLiteral("evacSoundType"),           QStringLiteral("sirenVolume"),
                            QStringLiteral("evacSoundVolume")};
        if (p.getDetectorsCheckStat())
            numbers << QStringLiteral("detectorsCheckTime");
        if (p.getAutoAcknowledgementStat())
            numbers << QStringLiteral("autoAcknowledgementTime");
        add(EditorKind::SpinBox, numbers.size(), QStringLiteral("the parameters ") + numbers.join(QStringLiteral(", ")));
    } else if (page == QLatin1String("zones")) {
        if (p.areas.count() > 0) {
            add(EditorKind::Description, 1, QStringLiteral("a zone's description (%1 zones)").arg(p.areas.count()));
            add(EditorKind::SpinBox, 1, QStringLiteral("a zone's correlation (%1 zones)").arg(p.areas.count()));
        }
    } else if (page == QLatin1String("groups")) {
        if (p.groups.count() > 0)
            add(EditorKind::SpinBox,
                1 + (p.groups.lowSensitivityGroupIndex() > 0 ? 1 : 0) + (p.groups.highSensitivityGroupIndex() > 0 ? 1 : 0),
                QStringLiteral("the direct groups' count, and the low and high sensitivity groups the plant sets"));
    } else if (page == QLatin1String("boosters")) {
        int enabled = 0;
        for (int r = 0; r < p.repeaters.count(); ++r)
            enabled += p.repeaters.repeater(r)->enabled ? 1 : 0;
        add(EditorKind::Description, qMin(enabled, 1), QStringLiteral("a booster's description (%1 boosters)").arg(enabled));
    } else if (page == QLatin1String("cpus")) {
        int enabled = 0;
        for (const CPUDevice &cpu : p.cpuSystem.cpus())
            enabled += cpu.isEnabled() ? 1 : 0;
        add(EditorKind::Description, enabled, QStringLiteral("each enabled CPU's description"));
    } else if (page == QLatin1String("cpu")) {
        add(EditorKind::Description, cpu1 && cpu1->isEnabled() ? 1 : 0, QStringLiteral("CPU 1's description"));
    } else if (page == QLatin1String("loop")) {
        // A table for the detectors and one for the modules of CPU 1's loop 1, each with a
        // description and a zone on its selected row.
        int tables = 0;
        if (cpu1) {
            const ZDLoop line = cpu1->getLoop(0);
            for (const ZDLoop::PointList *list : {&line.sensors(), &line.modules()})
                tables += std::any_of(list->cbegin(), list->cend(), [](const auto &pt) { return pt->isValid(); }) ? 1 : 0;
        }
        add(EditorKind::Description, tables, QStringLiteral("a point's description in each point table of the loop"));
        add(EditorKind::ListBox, tables, QStringLiteral("a point's zone in each point table of the loop"));
    } else if (page == QLatin1String("viewers")) {
        const QVector<int> indexes = cpu1 ? cpu1->viewers().indexes() : QVector<int>();
        const bool mimic = std::any_of(indexes.cbegin(), indexes.cend(), [cpu1](int i) {
            return cpu1->viewers().unit(i)->viewerType == ZDAnnunciator::VIEWER_MIMIC;
        });
        add(EditorKind::Description, indexes.isEmpty() ? 0 : 1, QStringLiteral("a viewer's description (%1 viewers)").arg(indexes.size()));
        add(EditorKind::ListBox, mimic ? 1 : 0, QStringLiteral("a mimic panel's starting zone"));
    }
    return out;
}

// A page of the window: its name in the walk, its working-area state and how the window opens it.
struct PageOpening {
    QString name;
    QString state;
    std::function<void()> open;
    // What a run of the page costs against one of the other pages (the loop page makes its
    // tables' rows anew at each opening of the plant).
    int weight = 1;
    // Each entry of the page's choice boxes is an item of its own: on the CPU pages a board or a
    // LIB count chosen remakes the CPU's loops, the page and the plant tree, or asks first.
    bool everyChoice = false;
};

QList<PageOpening> pageOpenings()
{
    const auto tree = [] { return qobject_cast<ZDPlantModel *>(published("elementTreeViewModel")); };
    return {
        {QStringLiteral("plant"), QStringLiteral("PLANT_ACTIVE_GEN_INFO"), [] { app()->onPlantInfoPageSelected(); }},
        {QStringLiteral("parameters"), QStringLiteral("PLANT_GEN_PARAMETER"),
         [] { app()->onGeneralParametersPageSelected(); }},
        {QStringLiteral("passwords"), QStringLiteral("PLANT_PWD_MNG"), [] { app()->onPwdMngPageSelected(); }},
        {QStringLiteral("zones"), QStringLiteral("PLANT_ACTIVE_AREAS_DATA_PAGE_SELECTED"),
         [] { app()->onGeneralAreasPageSelected(); }},
        {QStringLiteral("groups"), QStringLiteral("PLANT_ACTIVE_GROUPS_DATA_PAGE_SELECTED"),
         [] { app()->onGeneralGroupsPageSelected(); }},
        {QStringLiteral("boosters"), QStringLiteral("PLANT_REPEATERS_DATA_PAGE_SELECTED"),
         [] { app()->onRepeatersPageSelected(); }},
        {QStringLiteral("cpus"), QStringLiteral("PLANT_ACTIVE_CPU_GEN_PAGE"), [] { app()->onGeneralCPUsPageSelected(); }, 1, true},
        {QStringLiteral("cpu"), QStringLiteral("PLANT_ACTIVE_CPU_DATA_PAGE"),
         [tree] {
             if (ZDPlantModel *t = tree()) {
                 t->selectLoopItem(1, 1);
                 t->selectLoopItem(1, 0);
             }
             app()->onCpuPageSelected(0);
         },
         1, true},
        {QStringLiteral("loop"), QStringLiteral("PLANT_ACTIVE_CPU_DATA_PAGE"),
         [tree] {
             if (ZDPlantModel *t = tree())
                 t->selectLoopItem(1, 1);
             app()->onLoopPageSelected(0, 0);
         },
         3},
        {QStringLiteral("viewers"), QStringLiteral("PLANT_ANNUNCIATOR_DATA_PAGE_SELECTED"),
         [] { app()->onAnnunciatorPageSelected(0); }},
    };
}

// The parts of each page's cases, each a ctest entry of its own (tests/app/CMakeLists.txt names
// the same). The survey fails when a page's cases no longer fit its parts.
struct Part {
    QString page;
    int parts;
};

QList<Part> partPlan()
{
    return {{QStringLiteral("plant"), 1},  {QStringLiteral("parameters"), 33}, {QStringLiteral("zones"), 4},
            {QStringLiteral("groups"), 5}, {QStringLiteral("boosters"), 1},    {QStringLiteral("cpus"), 3},
            {QStringLiteral("cpu"), 2},    {QStringLiteral("loop"), 41},       {QStringLiteral("viewers"), 4}};
}

// ---- items of the scene ----

// An editor that takes typed text without an OK of its own: it has the rows of its edit and ends
// it with endEdit(); its kind from the QML type it is or derives from.
EditorKind editorKind(const QQuickItem *item)
{
    const QMetaObject *meta = item->metaObject();
    if (meta->indexOfProperty("editRows") < 0 || meta->indexOfMethod("endEdit()") < 0)
        return EditorKind::None;
    for (; meta; meta = meta->superClass()) {
        const QString stem = QString::fromLatin1(meta->className()).section(QLatin1String("_QML"), 0, 0);
        if (stem == QLatin1String("ZDDescriptionField"))
            return EditorKind::Description;
        if (stem == QLatin1String("ZDListBox"))
            return EditorKind::ListBox;
        if (stem == QLatin1String("ParameterSpinBox"))
            return EditorKind::SpinBox;
    }
    return EditorKind::Unknown;
}

// The signature of the spot: the tokens of the items that take the press there.
QString spotSignature(const QList<QQuickItem *> &takers)
{
    QStringList tokens;
    for (QQuickItem *t : takers)
        tokens << itemToken(t, false);
    return tokens.join(QLatin1Char(' '));
}

// The text a tab shows.
QString tabText(QQuickItem *tab)
{
    QQuickItem *label = findItem(tab, QStringLiteral("tabLabel"));
    const QString text = label ? label->property("text").toString() : QString();
    return text.isEmpty() ? tab->objectName() : text;
}

// ---- what the walk acts with ----

// An editor found by the walk, found again by its page, tab, row and name path.
struct EditorRef {
    QString tab;      // name path of the tab clicked, empty for the page as it opens
    QString tabLabel; // its text
    QString view;     // name path of the table whose row holds it, empty for none
    int row = -1;
    QString path; // name path within the page
    int nth = 0;  // among the shown items of that path
    EditorKind kind = EditorKind::None;
    QString label;

    // The page's state in which the editor is edited: its tab and its selected row.
    QString rowState() const { return tab + QLatin1Char('|') + view + QLatin1Char('|') + QString::number(row); }
};

// What a page lacks: no editor at all where the page is walked in parts, or fewer editors of a
// kind than the plant it shows asks for.
QStringList missingEditors(const QString &page, bool walked, const QList<EditorRef> &editors, const Plant &p)
{
    QStringList out;
    if (walked && editors.isEmpty())
        out << QStringLiteral("page %1: no editor found, and the page is walked in parts").arg(page);
    for (const Expected &e : expectedEditors(page, p)) {
        const int found = int(std::count_if(editors.cbegin(), editors.cend(), [&e](const EditorRef &r) { return r.kind == e.kind; }));
        if (found < e.count)
            out << QStringLiteral("page %1: %2 %3 editors found, the plant asks for %4 (%5)")
                       .arg(page)
                       .arg(found)
                       .arg(QLatin1String(kindName(e.kind)))
                       .arg(e.count)
                       .arg(e.what);
    }
    return out;
}

// One step of an item's use: a press and release of a button at a spot whose takers have that
// signature, an entry of the menu the right click before opened, or a key.
struct Step {
    enum Kind { Click, RightClick, MenuEntry, Key } kind = Click;
    QPointF at;
    QString signature; // the items that take the press there, as the walk found them
    QString acting;    // the one of them the walk means
    QString entry;
    QKeySequence keys;
};

struct Action {
    QString label;
    QString key;       // the same action, whatever the editor
    QString takerPath; // name path of the item that takes the press, within the page
    QList<Step> steps;
    bool choiceBox = false; // a click on a choice box, which opens its list
};

// The opener's press, then the entry of that text chosen in the menu or list it opens.
Action entryChosen(const Action &opener, const QString &text, const QString &label)
{
    Action chosen = opener;
    Step step;
    step.kind = Step::MenuEntry;
    step.entry = text;
    chosen.steps << step;
    chosen.key = opener.key + QStringLiteral("|entry ") + text;
    chosen.label = label;
    return chosen;
}

// What a step could not do.
struct Performed {
    QString note;         // a step that could not be taken: the item was not where the walk found it
    bool noMenu = false; // the click opened no menu (a row menu, a choice box's list), so its entry could not be chosen
};

// The word of a menu that did not open for an action's entry.
QString noMenuWord(const Action &action)
{
    return action.steps.first().kind == Step::RightClick ? QStringLiteral("the row menu did not open")
                                                         : QStringLiteral("the choice box's list did not open");
}

// The choice box (a Controls 1 combo box, or a type made from one) the item lies in; null for none.
QQuickItem *choiceBoxOf(QQuickItem *item)
{
    for (QQuickItem *i = item; i; i = i->parentItem())
        for (const QMetaObject *meta = i->metaObject(); meta; meta = meta->superClass())
            if (QString::fromLatin1(meta->className()).section(QLatin1String("_QML"), 0, 0) == QLatin1String("ComboBox"))
                return i;
    return nullptr;
}

// The element of a view's row at its point (x, y), for a table or tree of the pages (their
// functions of QML): what the view names by elementAt() (a group by its number, a point by its
// address), else the table's row, else the place of the tree's node among its parents' rows; empty
// for an item that is no such view.
QString viewElement(QQuickItem *view, const QPointF &p)
{
    const QMetaObject *meta = view->metaObject();
    QVariant answer;
    for (const char *name : {"elementAt", "rowAt"}) {
        if (meta->indexOfMethod(QByteArray(name) + "(QVariant,QVariant)") < 0)
            continue;
        QMetaObject::invokeMethod(view, name, Q_RETURN_ARG(QVariant, answer), Q_ARG(QVariant, p.x()), Q_ARG(QVariant, p.y()));
        return QStringLiteral("=") + answer.toString();
    }
    if (meta->indexOfMethod("indexAt(QVariant,QVariant)") < 0)
        return QString();
    QMetaObject::invokeMethod(view, "indexAt", Q_RETURN_ARG(QVariant, answer), Q_ARG(QVariant, p.x()), Q_ARG(QVariant, p.y()));
    QStringList path;
    for (QModelIndex index = answer.toModelIndex(); index.isValid(); index = index.parent())
        path.prepend(QString::number(index.row()));
    return QStringLiteral("=") + path.join(QLatin1Char('.'));
}

// What a press of `button` at the scene point meets, as far as it decides what the press does:
// each item that takes it, with the types of the items it lies in, the state a check box or a
// switch among them shows, and the element a view among them shows at that point. A store that
// changes it has moved what lay under the pointer.
QString pressPicture(const QPointF &at, Qt::MouseButton button)
{
    QStringList out;
    for (QQuickItem *taker : pressTakersAt(window(), at, button)) {
        QStringList chain;
        for (QQuickItem *i = taker; i && i != window()->contentItem(); i = i->parentItem()) {
            QString part = typeStem(i);
            for (const char *state : {"ctrlChecked", "checkedStat", "checked"}) {
                const QVariant value = i->property(state);
                if (value.userType() == QMetaType::Bool) {
                    part += value.toBool() ? QStringLiteral(":on") : QStringLiteral(":off");
                    break;
                }
            }
            chain << part + viewElement(i, i->mapFromScene(at));
        }
        out << chain.join(QStringLiteral(" < "));
    }
    return out.join(QLatin1Char('\n'));
}

// What a moment of a case shows: the plant, the editor, the information bar, the page.
struct Observed {
    PlantFields fields;
    bool editorAlive = false;
    bool editorShown = false;
    bool editorFocus = false;
    QString editorText;
    // A list box's rows (the plant's zones), by which its row's number in the plant is shown.
    QPointer<QAbstractItemModel> choices;
    int textRole = Qt::DisplayRole;
    // The CPU the editor's box or page shows (its cpuIndex), -1 for none.
    int cpu = -1;
    QString bar;
    QString page;
    bool pending = false;
};

// The numbers a field's value holds, in order ("1 rs3 10.0.0.1/..." holds 1, 3, 10, 0, 0, 1).
QStringList numbersIn(const QString &value)
{
    static const QRegularExpression number(QStringLiteral("-?\\d+"));
    QStringList out;
    for (QRegularExpressionMatchIterator it = number.globalMatch(value); it.hasNext();)
        out << it.next().captured();
    return out;
}

// Where the plant keeps the value an editor shows for its row.
struct RowField {
    QString key;     // the plant field
    int number = -1; // a box: which number of the field's value it shows; -1: the whole value
    int offset = 0;  // a box: that number less the number the box shows (a spin box) or the row of
                     // the list that shows it (a list box)
    int cpu = -1;    // the CPU the editor's box showed as it stored, -1 for none
};

// The field of the plant that took the typed text as the editor stored it (`footprint`: the fields
// the store changed): a description's value is the text; a box's value holds the typed number
// where it changed (a spin box's, a list box's row), or that number give or take a fixed offset
// (a zone's correlation is kept one less than shown). False when no field took it.
bool rowFieldOf(EditorKind kind, const QString &typed, const PlantFields &before, const PlantFields &stored,
                const QStringList &footprint, RowField *out)
{
    if (kind == EditorKind::Description) {
        for (const QString &key : footprint)
            if (fieldValue(stored, key) == typed) {
                *out = RowField{key, -1, 0, -1};
                return true;
            }
        return false;
    }
    // The typed number itself first, then one at an offset.
    for (const bool exact : {true, false}) {
        for (const QString &key : footprint) {
            const QStringList was = numbersIn(fieldValue(before, key));
            const QStringList now = numbersIn(fieldValue(stored, key));
            for (int i = 0; i < now.size(); ++i) {
                if ((was.size() == now.size() && was.at(i) == now.at(i)) || (exact && now.at(i) != typed))
                    continue;
                *out = RowField{key, i, now.at(i).toInt() - typed.toInt(), -1};
                return true;
            }
        }
    }
    return false;
}

// The text an editor shows for its row as the plant holds it at that moment, and the field read
// (`key`); false when the plant holds no value a box could show (its row cleared, the field gone).
bool rowText(const RowField &field, EditorKind kind, const Observed &o, QString *text, QString *key)
{
    // A box of one CPU shows another CPU after a press (a node of the plant tree): its row is the
    // same field of that CPU.
    *key = field.key;
    static const QRegularExpression cpuKey(QStringLiteral("^CPU (\\d+) "));
    const QRegularExpressionMatch m = cpuKey.match(*key);
    if (m.hasMatch() && field.cpu >= 0 && o.cpu >= 0)
        key->replace(0, m.capturedLength(), QStringLiteral("CPU %1 ").arg(m.captured(1).toInt() + o.cpu - field.cpu));
    const QString value = fieldValue(o.fields, *key);
    if (kind == EditorKind::Description) {
        // A part at its cleared state has no fields: its description is empty.
        *text = value == testutil::noField() ? QString() : value;
        return true;
    }
    const QStringList numbers = numbersIn(value);
    if (value == testutil::noField() || field.number < 0 || field.number >= numbers.size())
        return false;
    const int shown = numbers.at(field.number).toInt() - field.offset;
    if (kind == EditorKind::SpinBox) {
        *text = QString::number(shown);
        return true;
    }
    if (!o.choices)
        return false;
    *text = o.choices->data(o.choices->index(shown, 0), o.textRole).toString();
    return true;
}

// The plant's changed mark as the window shows it: the title's "*" for the plant (an open edit
// shows one of its own), the question Quit asks before it lets the plant go (asked, answered
// Cancel), the modification mask both read; and when the plant's file was last written.
struct ChangedMark {
    bool starred = false;
    bool quitAsks = false;
    uint mask = 0;
    QDateTime written;
};

// The mark now; `start`: at a case's start, the file's time first set back to a time no save
// gives, so that a save in the case shows (it may write the same bytes).
ChangedMark changedMark(const QString &file, bool start)
{
    if (start) {
        QFile f(file);
        if (f.open(QIODevice::ReadWrite))
            f.setFileTime(QDateTime::fromSecsSinceEpoch(1000000000, Qt::UTC), QFileDevice::FileModificationTime);
    }
    ChangedMark m;
    const Plant *plant = app()->plant();
    m.mask = plant->getModificationStat();
    m.starred = plant->isModified();
    {
        ScriptedPrompt cancel({PromptRequest::Cancel});
        app()->askToSave(1);
        m.quitAsks = !cancel.asked.isEmpty();
    }
    m.written = QFileInfo(file).lastModified();
    return m;
}

// Whether the question "This command could remove some plant data." was asked (a board or a lower
// LIB count chosen): refused, it keeps the plant's data and marks the plant changed all the same,
// as the plant's CPU changes do on purpose.
bool dataQuestionAsked(const QStringList &asked)
{
    const QString text = qtTrId("USR_MSG_CONFIRM_PLANT_CHANGE_TYPE").section(QLatin1Char('.'), 0, 0);
    return std::any_of(asked.cbegin(), asked.cend(),
                       [&text](const QString &line) { return line.section(QLatin1Char('|'), 2, 2).startsWith(text); });
}

// The prompt of a case: every box answered as closed, but on the group options page the data
// question, which the limit between direct and reverse groups asks where its store takes data of
// the groups (the fixture's formulas and sensitivity groups lie on both sides of the limit):
// answered OK there, the limit typed reaches the plant as every editor's store does. (Cancel,
// which keeps the plant, is tst_limitcpuquestions' case.)
class CasePrompt : public ScriptedPrompt
{
public:
    explicit CasePrompt(bool confirmData) : m_confirmData(confirmData) {}

    int ask(const PromptRequest &request) override
    {
        const int answer = ScriptedPrompt::ask(request);
        return m_confirmData && dataQuestionAsked({asked.constLast()}) ? int(PromptRequest::Ok) : answer;
    }

private:
    bool m_confirmData;
};

// What a case that changes nothing in the plant did to its changed mark, with the questions it asked
// (ScriptedPrompt::asked): empty where the mark is as it was before the case, or clear where the
// case wrote the plant's file (a save), or where the refused data question marked the plant.
QString markChange(const ChangedMark &before, const ChangedMark &after, const QStringList &asked)
{
    if (dataQuestionAsked(asked))
        return QString();
    const bool saved = after.written != before.written;
    const bool starred = saved ? false : before.starred;
    const bool quitAsks = saved ? false : before.quitAsks;
    if (after.starred == starred && after.quitAsks == quitAsks)
        return QString();
    const auto shown = [](const ChangedMark &m) {
        return QStringLiteral("%1, Quit %2 (mask 0x%3)")
            .arg(m.starred ? QStringLiteral("'*' in the title") : QStringLiteral("no '*' in the title"),
                 m.quitAsks ? QStringLiteral("asks to save") : QStringLiteral("asks nothing"))
            .arg(m.mask, 0, 16);
    };
    return QStringLiteral("the plant's changed mark went from %1 to %2%3, yet the case changes nothing in the plant")
        .arg(shown(before), shown(after), saved ? QStringLiteral(" after its file was written") : QString());
}

// The parts of the page shown that show one element of the plant each, with that element
// (pageshows.h): a CPU's, loop's or viewers' page whole, each CPU's box on the CPUs page, any other
// page whole.
QList<QPair<QQuickItem *, ShownElement>> shownElements()
{
    QQuickItem *loader = shownItem(QStringLiteral("page_") + pageShown());
    return testutil::pageElements(loader ? loader->property("item").value<QQuickItem *>() : nullptr);
}

// A case run: what the action left and what leaving the editor then left.
struct Run {
    QString note;
    Performed performed;
    Observed after;
    Observed left;
    bool sceneChanged = false;
    QString sceneChange;
    QString typed;
    bool saved = false;
    PlantFields file;
    // The press landed on the editor's own box (a spin box's box may stand out of its item, over
    // the mouse area of its cell): a press on the editor, which ends nothing.
    bool onEditor = false;
    // The page's state after the action (after the store, without one).
    QStringList scene;
    // By action key: what the action's press met before the store (as Return stores the typed
    // text) and right after it, for the actions a run of the store alone was given.
    QHash<QString, QPair<QString, QString>> pictures;
    // The plant's changed mark with the editor prepared, and after the case left it.
    ChangedMark markBefore;
    ChangedMark markAfter;
    // Where the case changed the plant: what the page shown then shows that the plant does not hold.
    QStringList shows;
    // The questions the case asked (ScriptedPrompt::asked).
    QStringList asked;
};

struct CaseRow {
    QString page, editor, item, mode, outcome, detail;
    bool failed = false;
};

// The lines one state of the page has and the other lacks, the first three.
QString sceneDifference(const QStringList &before, const QStringList &after)
{
    QStringList change;
    for (const QString &line : after)
        if (!before.contains(line))
            change << QStringLiteral("+") + line;
    for (const QString &line : before)
        if (!after.contains(line))
            change << QStringLiteral("-") + line;
    return change.mid(0, 3).join(QStringLiteral(", "));
}

// What a press met before the store and not after it, and what it met after: the first item of
// each, with the two items it lies in.
QString pictureChange(const QString &before, const QString &after)
{
    const QStringList was = before.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList now = after.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const auto first = [](const QStringList &lines, const QStringList &other) {
        for (const QString &line : lines)
            if (!other.contains(line))
                return line.split(QStringLiteral(" < ")).mid(0, 3).join(QStringLiteral(" < "));
        return QStringLiteral("nothing else");
    };
    return QStringLiteral("under the pointer '%1', then '%2'").arg(first(was, now), first(now, was));
}

// The information bar's text.
QString barText()
{
    QQuickItem *message = findItem(shownItem(QStringLiteral("infoBar")), QStringLiteral("message"));
    return message ? message->property("text").toString() : QStringLiteral("no information bar");
}

QQuickItem *workingArea()
{
    return findItem(window()->contentItem(), QStringLiteral("workingArea"));
}

// The key sequence a menu entry or an action of the window names.
QKeySequence shortcutOf(const QObject *entry)
{
    const QVariant value = entry->property("shortcut");
    if (!value.isValid())
        return QKeySequence();
    if (value.userType() == QMetaType::Int)
        return QKeySequence(QKeySequence::StandardKey(value.toInt()));
    return QKeySequence(value.toString());
}

void menuShortcuts(QObject *menu, QList<QKeySequence> &out)
{
    const QQmlListReference items(menu, "items");
    for (int i = 0; i < items.count(); ++i) {
        QObject *entry = items.at(i);
        if (entry->inherits("QQuickMenu1"))
            menuShortcuts(entry, out);
        const QKeySequence keys = shortcutOf(entry);
        if (!keys.isEmpty() && !out.contains(keys))
            out << keys;
    }
}

// The keys of the window: those of its menu bar's entries and of its actions, in the bar's order.
QList<QKeySequence> windowKeys()
{
    QList<QKeySequence> out;
    for (QQuickItem *title : testutil::menuBarTitles(window()->contentItem()))
        if (QObject *menu = title->property("__menuItem").value<QObject *>())
            menuShortcuts(menu, out);
    for (QObject *o : window()->findChildren<QObject *>()) {
        if (!o->inherits("QQuickAction1"))
            continue;
        const QKeySequence keys = shortcutOf(o);
        if (!keys.isEmpty() && !out.contains(keys))
            out << keys;
    }
    return out;
}

// Where a press lands among repeated things: a table's row (the editor's own or another), a row of
// a repeated set of items named with its number (cpuRow3, tab1, loopBox0), or neither.
struct Place {
    QString where;
    bool tableRow = false;
    bool own = false;
};

Place placeOf(const QList<QQuickItem *> &takers, QQuickItem *root, QQuickItem *editor, QQuickItem *editorView, int editorRow)
{
    Place place;
    for (QQuickItem *t : takers) {
        int row = -1;
        if (QQuickItem *view = rowViewOf(t, &row)) {
            place.tableRow = true;
            place.own = view == editorView && row == editorRow;
            place.where = namePath(view, root).section(QLatin1Char('/'), -1) + (place.own ? QStringLiteral(", own row") : QStringLiteral(", other row"));
            return place;
        }
    }
    static const QRegularExpression numbered(QStringLiteral("^(\\D+?)_?\\d+$"));
    for (QQuickItem *i = takers.first(); i && i != root; i = i->parentItem()) {
        const QRegularExpressionMatch m = numbered.match(i->objectName());
        if (m.hasMatch()) {
            place.own = within(editor, i);
            place.where = m.captured(1) + (place.own ? QStringLiteral(", own") : QStringLiteral(", another"));
            return place;
        }
    }
    return place;
}

} // namespace

class TstEditWalk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void survey();
    void walk_data();
    void walk();

private:
    // What the walk of a page finds: its editors, and the items of each state they are edited in.
    struct PageWalk {
        PageOpening opening;
        PlantFields baseline; // the plant as each case finds its page
        QList<EditorRef> editors;
        int editorDuplicates = 0;
        QHash<QString, QList<Action>> actions; // by the editors' row state
        int actionDuplicates = 0;
        // Every pair of an editor and an item, in the walk's order.
        QList<QPair<int, int>> pairs;
        // The editors the page lacks against the plant it shows, and those with no item to press.
        QStringList missing;
    };

    // The fixture written once; each case opens it again (m_files.reopen()).
    void writeFixture();
    PageOpening pageOpening(const QString &name) const;
    // The page shown, its tabs back on their first one; its root item.
    QQuickItem *openPage(const PageOpening &page);
    // What the page needs beside its file: a mimic panel on the viewers' page of Tessivo.
    void pageSetup(const PageOpening &page);
    QQuickItem *pageRoot(const PageOpening &page);
    PageWalk walkPage(const PageOpening &page);
    // The editors of a page: those shown, those of each tab, those of the first rows of each table.
    QList<EditorRef> findEditors(const PageOpening &page, int *duplicates);
    QQuickItem *findShownEditor(QQuickItem *root, const EditorRef &ref);
    // The formula box a click on the formula cell of a table's first row opens, found as an
    // editor: the fault where it is not; empty where it is, or where the page has no such cell.
    QString formulaBoxFault(const PageOpening &page);
    // The page opened (`navigate`: else it is shown as the last case left it), the editor's tab and
    // row shown, the editor found and given the keys.
    QQuickItem *prepare(const PageOpening &page, const EditorRef &ref, bool navigate = true);
    // The same from a fresh page: the plant opened anew unless the window, as the last step left it
    // (endCase()), shows what a fresh page for the editor's row state shows (its reference).
    QQuickItem *prepareFresh(const PageOpening &page, const EditorRef &ref);
    // The items of the page with an editor of that row state prepared, the plant tree's nodes and
    // arrows, the window's keys.
    QList<Action> findActions(const PageOpening &page, const EditorRef &ref, int *duplicates);
    // The entries of the menu a click at the spot opens (a row menu, a choice box's list), in a
    // page prepared anew.
    QStringList menuEntries(const PageOpening &page, const EditorRef &ref, const Step &opener);
    Performed perform(const Action &action);
    QString typedText(QQuickItem *editor, EditorKind kind, Mode mode);
    void type(const QString &text);
    Observed observe(QQuickItem *editor, EditorKind kind);
    QStringList sceneState(QQuickItem *root);
    // Ends the case: the windows it opened closed, Escape, no edit left open.
    void endCase();
    void leaveEditor();

    enum class Flow { Edit, EndFirst, DropFocus };
    // One run: the plant opened, the editor prepared, the text of the mode typed, the action done;
    // what that left, then what leaving the editor left. EndFirst: the edit ended as Return ends
    // it before the action; DropFocus: the editor left before the action. `save`: Ctrl+S at the
    // end, and the file read back. `pictured` (EndFirst): what the press of each of these actions
    // meets before the edit ends and right after (Run::pictures). `changedFrom`: where the plant
    // the editor left differs from it, the page shown then held against the plant (Run::shows).
    Run run(const PageOpening &page, const EditorRef &ref, const Action *action, Mode mode, Flow flow, bool save = false,
            const QList<Action> *pictured = nullptr, const PlantFields *changedFrom = nullptr);
    QStringList fingerprint(const PageOpening &page);
    static int runsOf(const PageWalk &w, int first, int last);

    testutil::WalkFiles m_files;
    PlantFields m_opened;
    // The last case left the window as a fresh page for its row state shows it.
    bool m_clean = false;
    // By page and row state: the fingerprint of the page prepared for that row state in a plant
    // opened anew, then left as a case leaves it (taken as its items are found).
    QHash<QString, QStringList> m_references;
    int m_runs = 0;
    int m_opens = 0;
};

void TstEditWalk::initTestCase()
{
    testutil::startWalk(m_files);
    if (QTest::currentTestFailed())
        return;
    QGuiApplication::clipboard()->clear();
    writeFixture();
    m_files.reopen();
    m_opened = plantFields(*app()->plant());
    // The plant as the window opened it keeps both boards and CPU 1's LIBs.
    const Plant &opened = *app()->plant();
    QCOMPARE(opened.getCPUType(0), kBoardOfFourLibs);
    QCOMPARE(opened.getCPULibCount(0), kMainCpuLibs);
    QCOMPARE(opened.getCPUType(1), kBoardOfOneLib);
}

void TstEditWalk::cleanup()
{
    endCase();
}

// A networked plant whose every page has rows, on both boards of the preset: CPU 1 "Main" on the
// board of two to four LIBs with three in use (so that its LIB count goes either way), loop 1
// holding two detectors and two modules in named zones, CPU 2 "Annex" enabled on the board of one
// LIB; zones 1 to 5 named but 4; ten direct groups, formulas on groups 1 and 12, the low and high
// sensitivity groups 13 and 15; boosters 1 and 2; viewers 1 "Desk A" and 2 "Desk B" of CPU 1.
void TstEditWalk::writeFixture()
{
    Plant source;
    QVERIFY(testutil::networkedPlant(source, QStringLiteral("Harbour")));
    CPUDevice *cpu = testutil::mainCpuWithLoop(source);
    QVERIFY(cpu);
    {
        // The board's question about the plant's data answered OK, as the CPU page's user does.
        ScriptedPrompt confirm({PromptRequest::Ok, PromptRequest::Ok});
        source.setCPUType(0, kBoardOfFourLibs);
        source.setCPULibCount(0, kMainCpuLibs);
    }
    QCOMPARE(source.getCPUType(0), kBoardOfFourLibs);
    QCOMPARE(source.getCPULibCount(0), kMainCpuLibs);
    const char *zones[] = {"Hall", "Cellar", "Roof", "", "Yard"};
    for (int i = 0; i < 5; ++i)
        source.areas.area(i)->description = QString::fromLatin1(zones[i]);
    ZDLoop line = cpu->getLoop(0);
    const auto named = [](const char *text, int zone) {
        return [text, zone](ZDGenericPoint &p) {
            p.description = QString::fromLatin1(text);
            p.zone = zone;
        };
    };
    // Points of the loop's own protocol.
    for (const auto &detector : {std::make_pair(1, "Lobby"), std::make_pair(2, "Store")})
        QVERIFY(testutil::typePoint(line, ZD_FAMILY_SENSOR, detector.first, testutil::detectorType(ZD_PROTOCOL_ZEFA, 0x4003),
                                    named(detector.second, detector.first))
                || testutil::typePoint(line, ZD_FAMILY_SENSOR, detector.first, testutil::detectorType(ZD_PROTOCOL_ADV, 20),
                                       named(detector.second, detector.first)));
    QVERIFY(testutil::typePoint(line, ZD_FAMILY_MODULE, 1, testutil::moduleType(ZD_PROTOCOL_ZEFA, 0x400B, testutil::kZefaOut),
                                named("Bell", 1))
            || testutil::typePoint(line, ZD_FAMILY_MODULE, 1, testutil::moduleType(ZD_PROTOCOL_ADV, 128, testutil::kCon),
                                   named("Bell", 1)));
    QVERIFY(testutil::typePoint(line, ZD_FAMILY_MODULE, 2, testutil::moduleType(ZD_PROTOCOL_ZEFA, 0x400A, testutil::kZefaIn),
                                named("Door", 2))
            || testutil::typePoint(line, ZD_FAMILY_MODULE, 2, testutil::moduleType(ZD_PROTOCOL_ADV, 128, testutil::kMon),
                                   named("Door", 2)));
    cpu->setLoop(line);
    cpu->viewers().insert(1, testutil::unit(QStringLiteral("Desk A")));
    cpu->viewers().insert(2, testutil::unit(QStringLiteral("Desk B")));
    CPUDevice *annex = source.cpuSystem.cpu(1);
    QVERIFY(annex);
    annex->setEnabled(true);
    annex->setDescription(QStringLiteral("Annex"));
    {
        ScriptedPrompt confirm({PromptRequest::Ok});
        source.setCPUType(1, kBoardOfOneLib);
    }
    QCOMPARE(source.getCPUType(1), kBoardOfOneLib);
    source.groups.setDirectGroupsCount(10);
    source.groups.group(0)->setCBE(QStringLiteral("(Z1)"));
    source.groups.group(11)->setCBE(QStringLiteral("AND(Z1 Z2)"));
    QVERIFY(source.groups.setLowSensitivityGroupIndex(13));
    QVERIFY(source.groups.setHighSensitivityGroupIndex(15));
    for (int r : {0, 1})
        QVERIFY(source.repeaters.setEnabled(r, true, false));
    source.repeaters.repeater(0)->description = QStringLiteral("Gate");
    source.repeaters.repeater(1)->description = QStringLiteral("Quay");
    source.sirenInstantActivation = false;
    source.sirenDelayTime = 30;
    QCOMPARE(source.saveToFile(m_files.fixture()), APP_ERR_NONE);
}

PageOpening TstEditWalk::pageOpening(const QString &name) const
{
    for (const PageOpening &p : pageOpenings())
        if (p.name == name)
            return p;
    return PageOpening();
}

QQuickItem *TstEditWalk::pageRoot(const PageOpening &page)
{
    QQuickItem *loader = shownItem(QStringLiteral("page_") + page.state);
    return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
}

QQuickItem *TstEditWalk::openPage(const PageOpening &page)
{
    app()->onPlantInfoPageSelected();
    page.open();
    QQuickItem *root = nullptr;
    if (!QTest::qWaitFor([&] { return pageShown() == page.state && (root = pageRoot(page)) && root->isVisible(); }, 3000))
        return nullptr;
    nextFrame();
    // Each tab bar back on its first tab (a click may remake the items: each looked up anew).
    QList<QPointer<QQuickItem>> firstTabs;
    for (QQuickItem *item : shownItems(root)) {
        if (item->objectName() != QLatin1String("tab0") || !inSight(item))
            continue;
        const QList<QQuickItem *> inside = shownItems(item);
        if (std::any_of(inside.begin(), inside.end(), [](QQuickItem *i) { return i->inherits("QQuickMouseArea") && i->isEnabled(); }))
            firstTabs << item;
    }
    for (const QPointer<QQuickItem> &tab : firstTabs)
        if (tab && inSight(tab))
            testutil::clickOn(tab);
    pageSetup(page);
    nextFrame();
    return root;
}

void TstEditWalk::pageSetup(const PageOpening &page)
{
#ifndef TESSIVO_EDITION_XE
    if (page.name != QLatin1String("viewers"))
        return;
    // Viewer 2 made a mimic panel with its type box, as the user makes it (the plant file keeps
    // no viewer type: the program says so, and the question is answered).
    QQuickItem *tree = shownItem(QStringLiteral("viewerTree"));
    QPointF at;
    if (!tree || !rowSpot(tree, 1, &at))
        return;
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
    QQuickItem *typeBox = nullptr;
    if (!QTest::qWaitFor([&] { return (typeBox = shownItem(QStringLiteral("viewerType_1"), tree)) != nullptr; }, 2000))
        return;
    ScriptedPrompt prompt({PromptRequest::Ok});
    typeBox->forceActiveFocus();
    QTest::keyClick(window(), Qt::Key_Down);
    if (!QTest::qWaitFor([&] { return shownItem(QStringLiteral("startingZone_1"), tree) != nullptr; }, 2000))
        qCWarning(walkLog, "viewer 2 did not become a mimic panel");
    QTest::keyClick(window(), Qt::Key_Escape);
    if (QQuickItem *work = workingArea())
        work->forceActiveFocus();
#else
    Q_UNUSED(page)
#endif
}

QQuickItem *TstEditWalk::findShownEditor(QQuickItem *root, const EditorRef &ref)
{
    int n = 0;
    for (QQuickItem *item : shownItems(root)) {
        if (editorKind(item) == EditorKind::None || !inSight(item) || !item->isEnabled() || namePath(item, root) != ref.path)
            continue;
        if (n++ == ref.nth)
            return item;
    }
    return nullptr;
}

QString TstEditWalk::formulaBoxFault(const PageOpening &page)
{
    QQuickItem *root = openPage(page);
    if (!root)
        return QString();
    QList<QPointer<QQuickItem>> views;
    for (QQuickItem *item : shownItems(root))
        if (listViewOf(item) && inSight(item))
            views << item;
    static const QRegularExpression formulaCell(QStringLiteral("^(?:cbeCell|formulaCell)0$"));
    for (const QPointer<QQuickItem> &view : views) {
        QPointF at;
        if (!view || !rowSpot(view, 0, &at))
            continue;
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
        nextFrame();
        QQuickItem *cell = nullptr;
        for (QQuickItem *item : shownItems(view))
            if (formulaCell.match(item->objectName()).hasMatch() && inSight(item))
                cell = item;
        if (!cell)
            continue;
        testutil::clickOn(cell);
        QQuickItem *box = nullptr;
        const bool shown =
            QTest::qWaitFor([&] { return (box = shownItem(QStringLiteral("cbeEditBox"), root)) != nullptr && inSight(box); }, 2000);
        const bool found = shown && editorKind(box) != EditorKind::None;
        QTest::keyClick(window(), Qt::Key_Escape);
        qCInfo(walkLog, "page %s: the formula box of %s's first row %s", qPrintable(page.name), qPrintable(namePath(view, root)),
               !shown ? "does not open" : found ? "is found as an editor" : "is no editor the walk finds");
        return found ? QString() : QStringLiteral("page %1: the formula box of %2's first row is not found as an editor").arg(page.name, namePath(view, root));
    }
    return QString();
}

QList<EditorRef> TstEditWalk::findEditors(const PageOpening &page, int *duplicates)
{
    QList<EditorRef> out;
    QSet<QString> seen;
    *duplicates = 0;
    QQuickItem *root = openPage(page);
    if (!root)
        return out;
    const auto kindPath = [](const QString &path) { return QString(path).replace(QRegularExpression(QStringLiteral("\\d+")), QStringLiteral("#")); };
    // The shown editors, in the state the page is in: with the tab and row that show them. An
    // editor outside the tables is one editor whatever tab is shown; in a table, one of a kind per
    // column, that of the second row where the walk opens it.
    const auto collect = [&](const QString &tab, const QString &tabLabel) {
        QHash<QString, int> counts;
        for (QQuickItem *item : shownItems(root)) {
            // An editor the page shows disabled takes no keys.
            const EditorKind kind = editorKind(item);
            if (kind == EditorKind::None || !inSight(item) || !item->isEnabled())
                continue;
            EditorRef ref;
            ref.tab = tab;
            ref.tabLabel = tabLabel;
            ref.kind = kind;
            ref.path = namePath(item, root);
            ref.nth = counts[ref.path]++;
            int row = -1;
            if (QQuickItem *view = rowViewOf(item, &row)) {
                ref.view = namePath(view, root);
                ref.row = row;
            }
            const QString key = ref.row >= 0 ? ref.view + QLatin1Char('|') + kindPath(ref.path)
                                             : ref.path + QLatin1Char('|') + QString::number(ref.nth);
            ref.label = (tabLabel.isEmpty() ? QString() : tabLabel + QStringLiteral(": "))
                + ref.path.section(QLatin1Char('/'), -2) + (ref.row >= 0 ? QStringLiteral(" (row %1)").arg(ref.row + 1) : QString());
            if (seen.contains(key)) {
                ++*duplicates;
                if (ref.row == 1) {
                    for (EditorRef &e : out)
                        if (e.row >= 0 && e.view == ref.view && kindPath(e.path) == kindPath(ref.path))
                            e = ref;
                }
                continue;
            }
            seen.insert(key);
            out << ref;
        }
    };
    const auto openRows = [&](const QString &tab, const QString &tabLabel) {
        QList<QPointer<QQuickItem>> views;
        for (QQuickItem *item : shownItems(root))
            if (listViewOf(item) && inSight(item))
                views << item;
        for (const QPointer<QQuickItem> &view : views) {
            for (int row = 0; row < kRowsOpened && view; ++row) {
                QPointF at;
                if (!rowSpot(view, row, &at))
                    continue;
                QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
                nextFrame();
                collect(tab, tabLabel);
            }
            QTest::keyClick(window(), Qt::Key_Escape);
        }
    };
    collect(QString(), QString());
    openRows(QString(), QString());
    // The other tabs of the page that take a click.
    QStringList tabs;
    for (QQuickItem *item : shownItems(root)) {
        if (!QRegularExpression(QStringLiteral("^tab[1-9]$")).match(item->objectName()).hasMatch() || !inSight(item))
            continue;
        const QList<QQuickItem *> inside = shownItems(item);
        if (std::any_of(inside.begin(), inside.end(), [](QQuickItem *i) { return i->inherits("QQuickMouseArea") && i->isEnabled(); }))
            tabs << namePath(item, root);
    }
    for (const QString &tab : tabs) {
        root = openPage(page);
        QQuickItem *tabItem = nullptr;
        for (QQuickItem *item : shownItems(root))
            if (namePath(item, root) == tab && inSight(item))
                tabItem = item;
        if (!tabItem)
            continue;
        const QString label = tabText(tabItem);
        testutil::clickOn(tabItem);
        nextFrame();
        collect(tab, label);
        openRows(tab, label);
    }
    return out;
}

QQuickItem *TstEditWalk::prepare(const PageOpening &page, const EditorRef &ref, bool navigate)
{
    QQuickItem *root = navigate ? openPage(page) : pageRoot(page);
    if (!root)
        return nullptr;
    if (navigate && !ref.tab.isEmpty()) {
        for (QQuickItem *item : shownItems(root))
            if (namePath(item, root) == ref.tab && inSight(item)) {
                testutil::clickOn(item);
                break;
            }
        nextFrame();
    }
    if (ref.row >= 0) {
        QQuickItem *view = nullptr;
        for (QQuickItem *item : shownItems(root))
            if (listViewOf(item) && namePath(item, root) == ref.view && inSight(item))
                view = item;
        QPointF at;
        if (!view || !rowSpot(view, ref.row, &at))
            return nullptr;
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
        nextFrame();
    }
    QQuickItem *editor = nullptr;
    if (!QTest::qWaitFor([&] { return (editor = findShownEditor(root, ref)) != nullptr; }, 2000))
        return nullptr;
    // The keys given with a click into the text, clear of a box's arrows; a field made when its
    // row was selected may take no focus from the click on the offscreen platform: it then gets
    // the focus as the click would give it.
    QQuickItem *input = textInputOf(editor);
    if (!input)
        return nullptr;
    nextFrame();
    if (!input->hasActiveFocus()) {
        const QPointF at = input->mapToScene(QPointF(qMin(input->width() / 2, qreal(12)), input->height() / 2));
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
    }
    if (!input->hasActiveFocus())
        input->forceActiveFocus(Qt::MouseFocusReason);
    if (!QTest::qWaitFor([input] { return input->hasActiveFocus(); }, 1000))
        return nullptr;
    return editor;
}

QQuickItem *TstEditWalk::prepareFresh(const PageOpening &page, const EditorRef &ref)
{
    const QString key = page.name + QLatin1Char('|') + ref.rowState();
    const bool clean = m_references.contains(key) && fingerprint(page) == m_references.value(key);
    if (!clean)
        m_files.reopen();
    return prepare(page, ref, !clean);
}

QList<Action> TstEditWalk::findActions(const PageOpening &page, const EditorRef &ref, int *duplicates)
{
    QList<Action> out;
    *duplicates = 0;
    m_files.reopen();
    QPointer<QQuickItem> editor = prepare(page, ref);
    QQuickItem *root = pageRoot(page);
    if (!root || !editor)
        return out;
    int editorRow = -1;
    QQuickItem *editorView = rowViewOf(editor, &editorRow);
    const QRectF editorRect = editor->mapRectToScene(QRectF(0, 0, editor->width(), editor->height()));
    QSet<QString> seen;
    QSet<QString> labels;
    const auto unique = [&labels](QString label) {
        const QString base = label;
        for (int n = 2; labels.contains(label); ++n)
            label = base + QStringLiteral(" #%1").arg(n);
        labels.insert(label);
        return label;
    };
    QList<Action> rightClicks;
    // Kinds of item that repeat (a table's cells, rows of a repeated set, another editor's parts):
    // the first two of each are walked besides the one of the editor's own row.
    QHash<QString, int> ofKind;
    QSet<QString> actingSeen;
    QHash<QString, QList<QQuickItem *>> takersAt;
    for (QQuickItem *item : shownItems(root)) {
        if (!inSight(item))
            continue;
        const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        {
            const Qt::MouseButton button = Qt::LeftButton;
            // Items that fill one another share their middle: the takers there found once.
            const QString spot = QStringLiteral("%1,%2").arg(at.x()).arg(at.y());
            if (!takersAt.contains(spot))
                takersAt.insert(spot, pressTakersAt(window(), at, button));
            const QList<QQuickItem *> takers = takersAt.value(spot);
            // A press on the editor itself, or on a scroll bar (also under the table's mouse area),
            // ends no edit.
            if (takers.isEmpty() || editorRect.contains(at) || within(takers.first(), editor)
                || inScrollBar(testutil::pressKeeper(takers, button)))
                continue;
            const Place place = placeOf(takers, root, editor, editorView, editorRow);
            const QString signature = spotSignature(takers);
            // The item that acts: the first that takes the press, or in a table the first of the
            // row (a table's row menu lies over its rows and lets a left press on to them).
            QQuickItem *acting = takers.first();
            for (QQuickItem *t : takers)
                if (place.tableRow && rowViewOf(t, nullptr)) {
                    acting = t;
                    break;
                }
            QQuickItem *otherEditor = nullptr;
            for (QQuickItem *i = acting; i && i != root && !otherEditor; i = i->parentItem())
                if (editorKind(i) != EditorKind::None)
                    otherEditor = i;
            const QRegularExpression digits(QStringLiteral("\\d+"));
            QString kind;
            if (otherEditor) {
                kind = QStringLiteral("editor|%1|%2|%3|%4")
                           .arg(int(button))
                           .arg(kindName(editorKind(otherEditor)), place.where, namePath(acting, otherEditor).remove(digits));
            } else if (!place.where.isEmpty()) {
                kind = QStringLiteral("row|%1|%2|%3").arg(int(button)).arg(place.where, itemToken(acting, true).remove(digits));
            } else {
                // Any other item is an item of its own, whatever spot of it the walk found.
                kind = QStringLiteral("item|%1|%2").arg(int(button)).arg(quintptr(acting), 0, 16);
            }
            QString name = namePath(acting, root);
            const int most = place.where.isEmpty() || place.own ? 1 : 2;
            const QString actingKey = QStringLiteral("%1|%2").arg(int(button)).arg(quintptr(acting), 0, 16);
            if (ofKind.value(kind) >= most || actingSeen.contains(actingKey)) {
                ++*duplicates;
                continue;
            }
            ++ofKind[kind];
            actingSeen.insert(actingKey);
            Action action;
            Step step;
            step.kind = button == Qt::LeftButton ? Step::Click : Step::RightClick;
            step.at = at;
            step.signature = signature;
            step.acting = itemToken(acting, false);
            action.steps << step;
            action.key = QStringLiteral("%1|%2|%3|%4,%5").arg(int(button)).arg(place.where, signature).arg(at.x()).arg(at.y());
            action.takerPath = name;
            action.choiceBox = choiceBoxOf(acting) != nullptr;
            // A tab by its text; else its name, or its type in the nearest named item.
            QQuickItem *tab = acting;
            while (tab && tab != root && !QRegularExpression(QStringLiteral("^tab\\d+$")).match(tab->objectName()).hasMatch())
                tab = tab->parentItem();
            if (tab && tab != root)
                name = QStringLiteral("tab '%1'").arg(tabText(tab));
            else if (acting->objectName().isEmpty())
                name = typeStem(acting).remove(QRegularExpression(QStringLiteral("^QQuick"))) + QStringLiteral(" in ")
                    + (name.isEmpty() ? typeStem(root) : name.section(QLatin1Char('/'), -2));
            else
                name = name.section(QLatin1Char('/'), -2);
            action.label = name + (place.where.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(place.where));
            out << action;
        }
    }
    // The row menus: a right click on the first column of the editor's own row, and of another
    // row, in each table in sight.
    for (QQuickItem *view : shownItems(root)) {
        if (!listViewOf(view) || !inSight(view))
            continue;
        for (const bool own : {true, false}) {
            int row = own ? editorRow : (editorRow == 0 ? 1 : 0);
            if (view != editorView)
                row = own ? -1 : 0;
            QPointF at;
            if (row < 0 || !rowSpot(view, row, &at))
                continue;
            Action action;
            Step step;
            step.kind = Step::RightClick;
            step.at = at;
            const QList<QQuickItem *> takers = pressTakersAt(window(), at, Qt::RightButton);
            if (takers.isEmpty())
                continue;
            step.signature = spotSignature(takers);
            step.acting = itemToken(takers.first(), false);
            action.steps << step;
            const QString where = namePath(view, root).section(QLatin1Char('/'), -1) + (own ? QStringLiteral(", own row") : QStringLiteral(", other row"));
            action.key = QStringLiteral("right|%1|%2,%3").arg(where).arg(at.x()).arg(at.y());
            action.takerPath = namePath(view, root);
            action.label = QStringLiteral("[%1]").arg(where);
            rightClicks << action;
        }
    }
    // The page left as a case leaves it: the reference of the row state (nothing above changed
    // it), on which the menus are opened.
    endCase();
    const QString referenceKey = page.name + QLatin1Char('|') + ref.rowState();
    if (!m_references.contains(referenceKey))
        m_references.insert(referenceKey, fingerprint(page));
    for (Action &action : out)
        action.label = unique(QStringLiteral("click ") + action.label);
    // On a page whose every choice counts, each entry of a choice box's list, chosen after the
    // click that opens it.
    if (page.everyChoice) {
        const QList<Action> clicks = out;
        for (const Action &opener : clicks) {
            if (!opener.choiceBox)
                continue;
            for (const QString &text : menuEntries(page, ref, opener.steps.first()))
                out << entryChosen(opener, text, unique(opener.label + QStringLiteral(", choice '%1'").arg(text)));
        }
    }
    // Only a right click that opens a menu is an item of its own: its menu, and each entry.
    for (const Action &opener : rightClicks) {
        const QStringList entries = menuEntries(page, ref, opener.steps.first());
        if (entries.isEmpty())
            continue;
        Action menu = opener;
        menu.label = unique(QStringLiteral("right click ") + opener.label + QStringLiteral(", its row menu"));
        out << menu;
        for (const QString &text : entries)
            out << entryChosen(opener, text,
                               unique(QStringLiteral("right click ") + opener.label + QStringLiteral(", row menu '%1'").arg(text)));
    }
    // The plant tree: each node shown and each arrow, found with the page as prepared.
    endCase();
    prepareFresh(page, ref);
    if (QQuickItem *tree = plantTree()) {
        QQuickItem *list = listViewOf(tree);
        const int count = list ? list->property("count").toInt() : 0;
        for (int row = 0; row < count; ++row) {
            QQuickItem *rowItem = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, rowItem), Q_ARG(int, row));
            if (!rowItem || !inSight(rowItem))
                continue;
            QQuickItem *title = shownItem(QStringLiteral("nodeTitle"), rowItem);
            if (!title)
                title = shownItem(QStringLiteral("nodeText"), rowItem);
            const QString name = title ? title->property("text").toString() : QStringLiteral("node %1").arg(row + 1);
            Action node;
            Step step;
            step.at = QPointF(tree->mapToScene(QPointF(tree->width() * 0.6, 0)).x(),
                              rowItem->mapToScene(QPointF(0, rowItem->height() / 2)).y());
            const QList<QQuickItem *> nodeTakers = pressTakersAt(window(), step.at, Qt::LeftButton);
            step.signature = spotSignature(nodeTakers);
            step.acting = nodeTakers.isEmpty() ? QString() : itemToken(nodeTakers.first(), false);
            node.steps << step;
            node.key = QStringLiteral("tree node %1").arg(row);
            node.label = unique(QStringLiteral("tree node '%1'").arg(name));
            out << node;
            if (QQuickItem *arrow = shownItem(QStringLiteral("branchMark"), rowItem)) {
                Action open;
                Step s;
                s.at = arrow->mapToScene(QPointF(arrow->width() / 2, arrow->height() / 2));
                const QList<QQuickItem *> arrowTakers = pressTakersAt(window(), s.at, Qt::LeftButton);
                s.signature = spotSignature(arrowTakers);
                s.acting = arrowTakers.isEmpty() ? QString() : itemToken(arrowTakers.first(), false);
                open.steps << s;
                open.key = QStringLiteral("tree arrow %1").arg(row);
                open.label = unique(QStringLiteral("tree arrow of '%1'").arg(name));
                out << open;
            }
        }
    }
    // The keys of the window, and Tab, which leaves the editor.
    QList<QKeySequence> keys = windowKeys();
    keys << QKeySequence(Qt::Key_Tab);
    for (const QKeySequence &sequence : keys) {
        Action action;
        Step step;
        step.kind = Step::Key;
        step.keys = sequence;
        action.steps << step;
        action.key = QStringLiteral("key ") + sequence.toString(QKeySequence::PortableText);
        action.label = unique(action.key);
        out << action;
    }
    endCase();
    return out;
}

QStringList TstEditWalk::menuEntries(const PageOpening &page, const EditorRef &ref, const Step &opener)
{
    QStringList out;
    if (!prepareFresh(page, ref)) {
        endCase();
        return out;
    }
    nextFrame();
    const Qt::MouseButton button = opener.kind == Step::RightClick ? Qt::RightButton : Qt::LeftButton;
    const QList<QQuickItem *> takers = pressTakersAt(window(), opener.at, button);
    if (spotSignature(takers) != opener.signature) {
        endCase();
        return out;
    }
    QTest::mouseClick(window(), button, Qt::NoModifier, opener.at.toPoint());
    // The menu shows as the click's events are done (popup() shows it at once), or not at all.
    QCoreApplication::processEvents();
    QObject *menu = shownMenu(window());
    if (!menu || isEditMenu(menu)) {
        endCase();
        return out;
    }
    out = testutil::entryTexts(menu);
    testutil::closeMenu(menu, window());
    endCase();
    return out;
}

Performed TstEditWalk::perform(const Action &action)
{
    Performed done;
    for (const Step &step : action.steps) {
        switch (step.kind) {
        case Step::Click:
        case Step::RightClick: {
            const Qt::MouseButton button = step.kind == Step::Click ? Qt::LeftButton : Qt::RightButton;
            nextFrame();
            const QList<QQuickItem *> takers = pressTakersAt(window(), step.at, button);
            // The item the walk means still takes the press there (a row's other cells may show
            // or hide their boxes meanwhile).
            QStringList tokens;
            for (QQuickItem *t : takers)
                tokens << itemToken(t, false);
            if (!tokens.contains(step.acting)) {
                done.note = QStringLiteral("the item is not where the walk found it (%1)").arg(tokens.join(QLatin1Char(' ')));
                return done;
            }
            QTest::mouseClick(window(), button, Qt::NoModifier, step.at.toPoint());
            break;
        }
        case Step::MenuEntry: {
            QObject *menu = shownMenu(window());
            if (!menu) {
                done.noMenu = true;
                return done;
            }
            // Any entry of that text, as the walk found it, even one the menu no longer offers.
            const QQmlListReference entries(menu, "items");
            QObject *entry = nullptr;
            for (int i = 0; i < entries.count() && !entry; ++i)
                if (testutil::entryText(entries.at(i)) == step.entry)
                    entry = entries.at(i);
            if (!testutil::clickMenuEntry(entry)) {
                done.note = QStringLiteral("the row menu has no entry '%1'").arg(step.entry);
                return done;
            }
            break;
        }
        case Step::Key:
            for (int i = 0; i < step.keys.count(); ++i) {
                const int combined = step.keys[i];
                QTest::keyClick(window(), Qt::Key(combined & ~Qt::KeyboardModifierMask),
                                Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
            }
            break;
        }
        QCoreApplication::processEvents();
    }
    return done;
}

QString TstEditWalk::typedText(QQuickItem *editor, EditorKind kind, Mode mode)
{
    switch (kind) {
    case EditorKind::Description: {
        const QString stored = editor->property("storedText").toString();
        return stored == QLatin1String("Atrium") ? QStringLiteral("Boathouse") : QStringLiteral("Atrium");
    }
    case EditorKind::ListBox: {
        if (mode == Mode::Refused)
            return QStringLiteral("99999");
        const int current = editor->property("currentIndex").toInt();
        return QString::number(current == 2 ? 3 : 2);
    }
    case EditorKind::SpinBox: {
        const int minimum = editor->property("minimumValue").toInt();
        const int maximum = editor->property("maximumValue").toInt();
        // The value the box shows, which is its row's with nothing typed.
        QQuickItem *input = textInputOf(editor);
        bool shown = false;
        int stored = input ? input->property("text").toString().trimmed().toInt(&shown) : 0;
        if (!shown)
            stored = editor->property("value").toInt();
        if (mode == Mode::Refused)
            return minimum > 0 ? QString::number(minimum - 1) : QStringLiteral("\b");
        // Halfway to the farther end of its range, at least a step: a number that moves a border
        // past the numbers beside it (the direct groups' limit past the sensitivity groups) as
        // well as one a step away does.
        const int farEnd = maximum - stored >= stored - minimum ? maximum : minimum;
        if (farEnd == stored)
            return QString::number(stored + 1);
        const int half = (farEnd - stored) / 2;
        return QString::number(stored + (half != 0 ? half : farEnd - stored));
    }
    default:
        return QString();
    }
}

// Ctrl+A and the text typed key by key ("\b" types Backspace).
void TstEditWalk::type(const QString &text)
{
    QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text) {
        if (c == QLatin1Char('\b'))
            QTest::keyClick(window(), Qt::Key_Backspace);
        else
            QTest::keyClick(window(), c.toLatin1());
    }
}

// What the page shows: its named items in sight, the row each table has current, the other
// windows.
QStringList TstEditWalk::sceneState(QQuickItem *root)
{
    QStringList out;
    for (QQuickItem *item : shownItems(root)) {
        if (!inSight(item))
            continue;
        if (!item->objectName().isEmpty())
            out << namePath(item, root);
        if (listViewOf(item))
            out << QStringLiteral("%1: row %2 current").arg(namePath(item, root)).arg(item->property("currentRow").toInt());
    }
    for (QWindow *w : otherWindows(window()))
        out << QStringLiteral("window ") + QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->title();
    return out;
}

Observed TstEditWalk::observe(QQuickItem *editor, EditorKind kind)
{
    Observed o;
    o.fields = plantFields(*app()->plant());
    o.bar = barText();
    o.page = pageShown();
    o.pending = window()->property("editPending").toBool();
    o.editorAlive = editor != nullptr;
    if (!editor)
        return o;
    o.editorShown = inSight(editor);
    for (const QQuickItem *i = editor; i && o.cpu < 0; i = i->parentItem()) {
        const QVariant cpu = i->property("cpuIndex");
        if (cpu.isValid())
            o.cpu = cpu.toInt();
    }
    QQuickItem *input = textInputOf(editor);
    o.editorFocus = input && input->hasActiveFocus();
    switch (kind) {
    case EditorKind::Description:
        o.editorText = editor->property("text").toString();
        break;
    case EditorKind::ListBox:
        o.editorText = editor->property("editText").toString();
        o.choices = qobject_cast<QAbstractItemModel *>(editor->property("model").value<QObject *>());
        o.textRole = editor->property("textRole").toInt();
        break;
    case EditorKind::SpinBox:
        o.editorText = input ? input->property("text").toString().trimmed() : QString();
        break;
    default:
        break;
    }
    return o;
}

// The keys go to the working area, as when another item takes them.
void TstEditWalk::leaveEditor()
{
    if (QQuickItem *work = workingArea())
        work->forceActiveFocus();
    QCoreApplication::processEvents();
}

// The case ended the same way whatever it did: its windows closed, the keys back at the working
// area (an editor left as the focus leaving leaves it), the information bar cleared.
void TstEditWalk::endCase()
{
    closeOtherWindows(window());
    testutil::activate(window());
    leaveEditor();
    QMetaObject::invokeMethod(window(), "clearInfoMsg");
    nextFrame();
}

// What the window holds that a case may leave changed: the plant and its file state, the page, its
// named items in sight, switches, tables' current rows and positions, the plant tree's rows, the
// loop tables' rows (their filters), the other windows, an open edit.
QStringList TstEditWalk::fingerprint(const PageOpening &page)
{
    QStringList out;
    const PlantFields fields = plantFields(*app()->plant());
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        out << it.key() + QLatin1Char('=') + it.value();
    out << QStringLiteral("title ") + window()->title() << QStringLiteral("page ") + pageShown()
        << QStringLiteral("modified %1 %2").arg(app()->plant()->isModified()).arg(app()->plant()->isPlantDataModified())
        << QStringLiteral("edit open %1").arg(window()->property("editPending").toBool())
        << QStringLiteral("bar ") + barText();
    QQuickItem *root = pageRoot(page);
    out << sceneState(root);
    for (QQuickItem *item : shownItems(root)) {
        if (!inSight(item))
            continue;
        const QVariant checked = item->property("checked");
        if (checked.isValid())
            out << QStringLiteral("%1 checked %2").arg(namePath(item, root)).arg(checked.toBool());
        if (item->inherits("QQuickFlickable"))
            out << QStringLiteral("%1 at %2,%3 of %4")
                       .arg(namePath(item, root))
                       .arg(item->property("contentX").toReal())
                       .arg(item->property("contentY").toReal())
                       .arg(item->property("count").toInt());
    }
    if (QQuickItem *list = listViewOf(plantTree()))
        out << QStringLiteral("tree %1 rows at %2").arg(list->property("count").toInt()).arg(list->property("contentY").toReal());
    for (const char *name : {"theSensorModel", "theModuleModel", "theMixedModel"})
        if (auto *model = qobject_cast<QAbstractItemModel *>(published(name)))
            out << QStringLiteral("%1 %2 rows").arg(QLatin1String(name)).arg(model->rowCount());
    return out;
}

Run TstEditWalk::run(const PageOpening &page, const EditorRef &ref, const Action *action, Mode mode, Flow flow, bool save,
                     const QList<Action> *pictured, const PlantFields *changedFrom)
{
    Run r;
    // A QML warning written during the run is the run's fault (it fails the walk besides).
    const WarningCollector warnings;
    // The plant opened anew, unless the last case left everything as a fresh page shows it.
    const bool fresh = !m_clean;
    if (fresh)
        m_files.reopen();
    ++m_runs;
    m_opens += fresh ? 1 : 0;
    CasePrompt prompt(page.name == QLatin1String("groups"));
    ScriptedFileDialogs dialogs;
    QPointer<QQuickItem> editor = prepare(page, ref, fresh);
    if (!editor) {
        r.note = QStringLiteral("the editor is not found or takes no keys");
        endCase();
        m_clean = false;
        return r;
    }
    QQuickItem *root = pageRoot(page);
    r.markBefore = changedMark(m_files.work(), true);
    if (mode != Mode::Keys) {
        const QString text = typedText(editor, ref.kind, mode);
        r.typed = QString(text).remove(QLatin1Char('\b'));
        type(text);
        const Observed t = observe(editor, ref.kind);
        if (t.editorText != r.typed)
            r.note = QStringLiteral("typed '%1', the editor shows '%2'").arg(r.typed, t.editorText);
    }
    if (flow == Flow::EndFirst) {
        // What each press would meet as the window's guard sees it: as the press comes (after a
        // frame, as perform() presses), and at once after the store it makes first.
        const auto pressed = [](const Action &a, QString *picture) {
            const Step &first = a.steps.first();
            if (first.kind != Step::Click && first.kind != Step::RightClick)
                return false;
            *picture = pressPicture(first.at, first.kind == Step::Click ? Qt::LeftButton : Qt::RightButton);
            return true;
        };
        if (pictured) {
            nextFrame();
            QString picture;
            for (const Action &a : *pictured)
                if (pressed(a, &picture))
                    r.pictures[a.key].first = picture;
        }
        QVariant taken;
        QMetaObject::invokeMethod(editor, "endEdit", Q_RETURN_ARG(QVariant, taken));
        if (pictured) {
            QString picture;
            for (const Action &a : *pictured)
                if (pressed(a, &picture))
                    r.pictures[a.key].second = picture;
        }
    }
    if (flow != Flow::Edit)
        leaveEditor();
    const QStringList before = sceneState(root);
    if (action && !action->steps.isEmpty() && action->steps.first().kind == Step::Click)
        if (auto *area = editor->property("area").value<QQuickItem *>())
            r.onEditor = area->isVisible() && area->contains(area->mapFromScene(action->steps.first().at));
    if (action && r.note.isEmpty()) {
        r.performed = perform(*action);
        nextFrame();
        QCoreApplication::processEvents();
    }
    r.after = observe(editor, ref.kind);
    const QStringList scene = sceneState(root);
    r.scene = scene;
    r.sceneChanged = scene != before;
    if (r.sceneChanged)
        r.sceneChange = sceneDifference(before, scene);
    // The windows the item opened (a menu, the search window) closed, then the editor left.
    closeOtherWindows(window());
    testutil::activate(window());
    leaveEditor();
    nextFrame();
    r.left = observe(editor, ref.kind);
    r.markAfter = changedMark(m_files.work(), false);
    if (changedFrom && !differingFields(*changedFrom, r.left.fields).isEmpty()) {
        // A difference must outlast a frame more (a box shows its entry again a moment after).
        for (int look = 0; look < 2 && (look == 0 || !r.shows.isEmpty()); ++look) {
            if (look > 0)
                nextFrame();
            r.shows.clear();
            for (const auto &part : shownElements())
                r.shows << pageShowsDifferences(part.first, part.second);
        }
    }
    if (save) {
        QTest::keyClick(window(), Qt::Key_S, Qt::ControlModifier);
        QCoreApplication::processEvents();
        Plant saved;
        if (saved.loadFromFile(m_files.work()) == APP_ERR_NONE && saved.copyFrom() == APP_ERR_NONE) {
            r.saved = true;
            r.file = plantFields(saved);
        }
    }
    endCase();
    // Each question answered once: the same box asked again at once after its answer (Close, as
    // the prompt answers) asks the user twice for one choice.
    r.asked = prompt.asked;
    for (int i = 1; i < prompt.asked.size(); ++i)
        if (prompt.asked.at(i) == prompt.asked.at(i - 1)) {
            r.note += QStringLiteral("the question '%1' asked again after its answer; ").arg(prompt.asked.at(i).section(QLatin1Char('|'), 2, 2));
            break;
        }
    const QStringList qml = warnings.qmlWarnings();
    if (!qml.isEmpty())
        r.note += QStringLiteral("QML warning: ") + qml.first() + (qml.size() > 1 ? QStringLiteral(" (and %1 more)").arg(qml.size() - 1) : QString());
    // A menu's entry may leave what no fingerprint shows (a row copied): the next case opens anew.
    const bool entry = action && action->steps.last().kind == Step::MenuEntry;
    m_clean = !entry && !save && m_references.contains(page.name + QLatin1Char('|') + ref.rowState())
        && fingerprint(page) == m_references.value(page.name + QLatin1Char('|') + ref.rowState());
    return r;
}

TstEditWalk::PageWalk TstEditWalk::walkPage(const PageOpening &page)
{
    PageWalk w;
    w.opening = page;
    m_clean = false;
    m_files.reopen();
    openPage(page);
    w.baseline = plantFields(*app()->plant());
    endCase();
    w.editors = findEditors(page, &w.editorDuplicates);
    w.missing = missingEditors(page.name, true, w.editors, *app()->plant());
    endCase();
    for (const EditorRef &e : w.editors)
        if (!w.actions.contains(e.rowState())) {
            int duplicates = 0;
            w.actions.insert(e.rowState(), findActions(page, e, &duplicates));
            w.actionDuplicates += duplicates;
        }
    for (int e = 0; e < w.editors.size(); ++e) {
        const EditorRef &ref = w.editors.at(e);
        const QList<Action> &actions = w.actions.value(ref.rowState());
        for (int a = 0; a < actions.size(); ++a) {
            // The editor's own items are no other item of it.
            const QString &taker = actions.at(a).takerPath;
            if (!ref.path.isEmpty() && (taker == ref.path || taker.startsWith(ref.path + QLatin1Char('/'))))
                continue;
            w.pairs << qMakePair(e, a);
        }
        if (std::none_of(w.pairs.cbegin(), w.pairs.cend(), [e](const QPair<int, int> &pair) { return pair.first == e; }))
            w.missing << QStringLiteral("page %1: the %2 %3 has no item to press against it")
                             .arg(page.name, QLatin1String(kindName(ref.kind)), ref.label);
    }
    m_clean = false;
    return w;
}

// The runs of the program that the pairs from `first` to `last` take: each editor's own store and
// refusal, each item alone once for its row state, each mode of each pair.
int TstEditWalk::runsOf(const PageWalk &w, int first, int last)
{
    int runs = 0;
    QSet<int> editors;
    QSet<QString> alone;
    for (int p = first; p < last; ++p) {
        const EditorRef &ref = w.editors.at(w.pairs.at(p).first);
        if (!editors.contains(w.pairs.at(p).first)) {
            editors.insert(w.pairs.at(p).first);
            runs += ref.kind == EditorKind::Description ? 1 : 2;
        }
        const QString key = ref.rowState() + QLatin1Char('|') + w.actions.value(ref.rowState()).at(w.pairs.at(p).second).key;
        if (!alone.contains(key)) {
            alone.insert(key);
            ++runs;
        }
        runs += modesOf(ref.kind).size();
    }
    return runs * w.opening.weight;
}

void TstEditWalk::survey()
{
    // Every page surveyed, then what is wrong with any of them.
    QStringList faults;
    for (const PageOpening &page : pageOpenings()) {
        int duplicates = 0;
        m_clean = false;
        m_files.reopen();
        const QList<EditorRef> editors = findEditors(page, &duplicates);
        QStringList names;
        for (const EditorRef &e : editors)
            names << QStringLiteral("%1 %2").arg(kindName(e.kind), e.label);
        qCInfo(walkLog, "page %s: %d editors (%d more of a kind per column): %s", qPrintable(page.name), int(editors.size()),
               duplicates, qPrintable(names.join(QStringLiteral(", "))));
        for (const EditorRef &e : editors)
            if (e.kind == EditorKind::Unknown)
                faults << QStringLiteral("page %1: an editor of a kind the walk does not know: %2").arg(page.name, e.path);
        // A page with editors is walked in parts of its own, and a page walked has the editors
        // the plant it shows asks for.
        const QList<Part> plan = partPlan();
        const bool planned = std::any_of(plan.cbegin(), plan.cend(), [&page](const Part &p) { return p.page == page.name; });
        if (!editors.isEmpty() && !planned)
            faults << QStringLiteral("page %1 has editors and no parts (partPlan and tests/app/CMakeLists.txt)").arg(page.name);
        if (!planned && !expectedEditors(page.name, *app()->plant()).isEmpty())
            faults << QStringLiteral("page %1 shows what the plant asks editors for, and has no parts").arg(page.name);
        faults << missingEditors(page.name, planned, editors, *app()->plant());
        endCase();
        const QString formula = formulaBoxFault(page);
        if (!formula.isEmpty())
            faults << formula;
        endCase();
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TstEditWalk::walk_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("parts");
    for (const Part &p : partPlan())
        for (int k = 1; k <= p.parts; ++k)
            QTest::newRow(qPrintable(QStringLiteral("%1-%2of%3").arg(p.page).arg(k).arg(p.parts))) << p.page << k << p.parts;
}

void TstEditWalk::walk()
{
    QFETCH(QString, page);
    QFETCH(int, part);
    QFETCH(int, parts);
    QElapsedTimer clock;
    clock.start();
    const PageOpening opening = pageOpening(page);
    QVERIFY(opening.open);
    const PageWalk w = walkPage(opening);
    // This part's share of the pairs, in the walk's order.
    const int first = int(qint64(w.pairs.size()) * (part - 1) / parts);
    const int last = int(qint64(w.pairs.size()) * part / parts);
    qCInfo(walkLog, "page %s part %d of %d: pairs %d to %d of %d (%d editors, %d more of a kind per column left out; "
                    "%d items more of a kind left out), found in %lld ms",
           qPrintable(page), part, parts, first + 1, last, int(w.pairs.size()), int(w.editors.size()), w.editorDuplicates,
           w.actionDuplicates, clock.elapsed());
    for (auto it = w.actions.cbegin(); it != w.actions.cend(); ++it) {
        QStringList labels;
        for (const Action &a : it.value())
            labels << a.label;
        qCInfo(walkLog, "items with the editors of '%s': %s", qPrintable(it.key()), qPrintable(labels.join(QStringLiteral("; "))));
    }
    // Each part stays short: the page's parts grow with its cases.
    const auto longest = [&w](int n) {
        int most = 0;
        for (int k = 1; k <= n; ++k)
            most = qMax(most, runsOf(w, int(qint64(w.pairs.size()) * (k - 1) / n), int(qint64(w.pairs.size()) * k / n)));
        return most;
    };
    int enough = 1;
    while (longest(enough) > kMostRunsPerPart && enough < w.pairs.size())
        ++enough;
    qCInfo(walkLog, "page %s: parts of at most %d runs in %d parts; %d parts would do", qPrintable(page), longest(parts), parts,
           enough);
    QVERIFY2(longest(parts) <= kMostRunsPerPart,
             qPrintable(QStringLiteral("page %1: a part of %2 runs, more than %3: give the page %4 parts (partPlan and tests/app/CMakeLists.txt)")
                            .arg(page)
                            .arg(longest(parts))
                            .arg(kMostRunsPerPart)
                            .arg(enough)));
    const PlantFields &baseline = w.baseline;
    // The keys the page's own set-up changed against the file (a viewer type the file does not
    // keep): no case's doing.
    const QStringList setupKeys = differingFields(m_opened, baseline);
    QList<CaseRow> rows;
    QHash<QString, CaseRow> byCase;
    const auto caseKey = [](int pair, const QString &mode) { return QStringLiteral("%1|%2").arg(pair).arg(mode); };
    // `slot`: the place of the row among the pair's rows, where it is not the mode's own.
    const auto add = [&](const EditorRef &e, int pair, const QString &item, const QString &mode, const QString &outcome,
                         const QString &detail, bool failed, const QString &slot = QString()) {
        byCase.insert(caseKey(pair, slot.isEmpty() ? mode : slot),
                      CaseRow{page, QStringLiteral("%1 %2").arg(kindName(e.kind), e.label), item, mode, outcome, detail, failed});
    };
    // What each item does alone, with its editor's row selected: by row state and item.
    QHash<QString, Run> alone;
    bool fileChecked = false;
    // The word of a press that the store moved what lay under.
    const QString pressMoved = qtTrId("PRESS_MOVED");
    // The file Ctrl+S saved holds what the plant held as the editor was left.
    const auto checkSaved = [&](const Run &r, QStringList &wrong) {
        QStringList lost;
        if (!r.saved)
            lost << QStringLiteral("no plant file could be read back");
        for (const QString &key : differingFields(baseline, r.left.fields))
            if (!setupKeys.contains(key) && fieldValue(r.file, key) != fieldValue(r.left.fields, key))
                lost << QStringLiteral("%1: file '%2', plant '%3'").arg(key, fieldValue(r.file, key), fieldValue(r.left.fields, key));
        if (!lost.isEmpty())
            wrong << QStringLiteral("the saved file differs: ") + lost.join(QStringLiteral("; "));
        else
            fileChecked = true;
    };
    // The pairs of each editor run mode by mode: the cases that leave the plant as it was follow
    // each other without opening it anew.
    for (int from = first; from < last;) {
        const int e = w.pairs.at(from).first;
        int to = from;
        while (to < last && w.pairs.at(to).first == e)
            ++to;
        const EditorRef &ref = w.editors.at(e);
        const QList<Action> &actions = w.actions.value(ref.rowState());
        // The editor's own store (as Return stores it), with what each of its items' presses
        // meets before and after it; and the word of a refused text.
        QList<Action> pressed;
        for (int p = from; p < to; ++p)
            pressed << actions.at(w.pairs.at(p).second);
        const Run own = run(opening, ref, nullptr, Mode::Taken, Flow::EndFirst, false, &pressed, &baseline);
        const QStringList footprint = differingFields(baseline, own.left.fields);
        // The rows of the editor's own store and refusal that leave its other cases to run.
        const auto ownSlot = [](Mode mode) { return QStringLiteral("(its own store, Return) ") + QLatin1String(modeName(mode)); };
        if (!own.shows.isEmpty())
            add(ref, from, QStringLiteral("(its own store, Return)"), QLatin1String(modeName(Mode::Taken)), QStringLiteral("FAIL"),
                QStringLiteral("the page shows what the plant does not hold: ") + own.shows.join(QStringLiteral("; ")), true,
                ownSlot(Mode::Taken));
        bool broken = false;
        if (!own.note.isEmpty() || footprint.isEmpty()) {
            add(ref, from, QStringLiteral("(its own store, Return)"), QLatin1String(modeName(Mode::Taken)), QStringLiteral("FAIL"),
                own.note.isEmpty() ? QStringLiteral("'%1' ended as Return ends it stores nothing the plant shows").arg(own.typed)
                                   : own.note,
                true);
            broken = true;
        }
        // The field of the plant that holds the editor's row, which it shows while nothing is typed.
        RowField rowField;
        const bool rowFound = !broken && rowFieldOf(ref.kind, own.typed, baseline, own.left.fields, footprint, &rowField);
        rowField.cpu = own.left.cpu;
        if (!broken && !rowFound) {
            add(ref, from, QStringLiteral("(its own store, Return)"), QLatin1String(modeName(Mode::Taken)), QStringLiteral("FAIL"),
                QStringLiteral("'%1' ended as Return ends it: no field of the plant holds it (%2)")
                    .arg(own.typed, fieldChanges(baseline, own.left.fields)),
                true);
            broken = true;
        }
        QString refusal;
        if (ref.kind != EditorKind::Description) {
            if (!m_clean)
                m_files.reopen();
            ScriptedPrompt prompt;
            QQuickItem *editor = prepare(opening, ref, !m_clean);
            const bool prepared = editor != nullptr;
            const ChangedMark before = changedMark(m_files.work(), true);
            if (prepared) {
                type(typedText(editor, ref.kind, Mode::Refused));
                QTest::keyClick(window(), Qt::Key_Return);
                QCoreApplication::processEvents();
                refusal = barText();
            }
            endCase();
            m_clean = false;
            // Refused, the text changed nothing in the plant.
            const QString marked = prepared ? markChange(before, changedMark(m_files.work(), false), prompt.asked) : QString();
            if (!marked.isEmpty())
                add(ref, from, QStringLiteral("(its own store, Return)"), QLatin1String(modeName(Mode::Refused)), QStringLiteral("FAIL"),
                    marked, true, ownSlot(Mode::Refused));
            if (refusal.isEmpty()) {
                add(ref, from, QStringLiteral("(its own store, Return)"), QLatin1String(modeName(Mode::Refused)), QStringLiteral("FAIL"),
                    QStringLiteral("a text it refuses, ended by Return, leaves the information bar empty"), true);
                broken = true;
            }
        }
        if (broken) {
            from = to;
            continue;
        }
        for (int p = from; p < to; ++p) {
            const Action &action = actions.at(w.pairs.at(p).second);
            const QString aloneKey = ref.rowState() + QLatin1Char('|') + action.key;
            if (!alone.contains(aloneKey))
                alone.insert(aloneKey, run(opening, ref, &action, Mode::Keys, Flow::DropFocus));
        }
        for (Mode mode : {Mode::Refused, Mode::Keys, Mode::Taken}) {
            if (!modesOf(ref.kind).contains(mode))
                continue;
            for (int p = from; p < to; ++p) {
                const Action &action = actions.at(w.pairs.at(p).second);
                const Run &actionAlone = alone[ref.rowState() + QLatin1Char('|') + action.key];
                if (!actionAlone.note.isEmpty() || actionAlone.performed.noMenu || !actionAlone.performed.note.isEmpty()) {
                    if (mode == Mode::Refused || (mode == Mode::Keys && ref.kind == EditorKind::Description))
                        add(ref, p, action.label, QStringLiteral("(the item alone)"), QStringLiteral("FAIL"),
                            actionAlone.performed.noMenu ? noMenuWord(action)
                                                         : actionAlone.note + actionAlone.performed.note,
                            true);
                    continue;
                }
                const PlantFields &aloneFields = actionAlone.after.fields;
                const bool save = mode == Mode::Taken && !fileChecked;
                // What the press met before the store and after it, found by the store alone.
                const QPair<QString, QString> picture = own.pictures.value(action.key);
                const bool moved = own.pictures.contains(action.key) && picture.first != picture.second;
                const Run r = run(opening, ref, &action, mode, Flow::Edit, save, nullptr, &baseline);
                QStringList wrong;
                if (!r.shows.isEmpty())
                    wrong << QStringLiteral("the page shows what the plant does not hold: ") + r.shows.join(QStringLiteral("; "));
                QString outcome;
                QString detail = save ? QStringLiteral("read back from the saved file") : QString();
                if (!r.note.isEmpty() || !r.performed.note.isEmpty()) {
                    wrong << r.note + r.performed.note;
                } else if (mode == Mode::Taken && moved) {
                    // The store moved what lay under the pointer: stored as Return stores it, the
                    // press not delivered, the word in the information bar.
                    const QString change = pictureChange(picture.first, picture.second);
                    if (!differingFields(own.left.fields, r.after.fields).isEmpty())
                        wrong << QStringLiteral("the store moved what lay under the pointer (%1), yet the press acted: against the store alone: %2")
                                     .arg(change, fieldChanges(own.left.fields, r.after.fields));
                    else if (r.scene != own.scene)
                        wrong << QStringLiteral("the store moved what lay under the pointer (%1), yet the item acted on the page (%2)")
                                     .arg(change, sceneDifference(own.scene, r.scene));
                    if (r.after.bar != pressMoved)
                        wrong << QStringLiteral("the store moved what lay under the pointer (%1), and the information bar says '%2'")
                                     .arg(change, r.after.bar);
                    if (r.after.pending)
                        wrong << QStringLiteral("the edit is still open after the press");
                    if (!differingFields(r.after.fields, r.left.fields).isEmpty())
                        wrong << QStringLiteral("leaving the editor then stored: ") + fieldChanges(r.after.fields, r.left.fields);
                    if (save)
                        checkSaved(r, wrong);
                    outcome = QStringLiteral("OK-stopped");
                    detail = (save ? detail + QStringLiteral("; ") : QString()) + change;
                } else if (mode == Mode::Taken) {
                    // The store as Return gives it on the editor's rows, then the item on the same
                    // plant: what the item did to those fields stands.
                    PlantFields expected = aloneFields;
                    bool replaced = false;
                    for (const QString &key : footprint) {
                        if (fieldValue(aloneFields, key) != fieldValue(baseline, key))
                            replaced = true;
                        else
                            expected[key] = fieldValue(own.left.fields, key);
                    }
                    if (r.performed.noMenu)
                        wrong << noMenuWord(action);
                    if (r.after.bar == pressMoved)
                        wrong << QStringLiteral("the press was stopped, though the store left what lay under the pointer as it was");
                    if (!differingFields(expected, r.after.fields).isEmpty()) {
                        // What Return then the item give, run as such (the store may move what
                        // lies under the pointer).
                        const Run sequence = run(opening, ref, &action, Mode::Taken, Flow::EndFirst);
                        if (!differingFields(sequence.after.fields, r.after.fields).isEmpty())
                            wrong << QStringLiteral("'%1' typed, against the store with the item alone: %2; against Return then the item: %3")
                                         .arg(r.typed, fieldChanges(expected, r.after.fields),
                                              fieldChanges(sequence.after.fields, r.after.fields));
                    }
                    if (r.after.pending)
                        wrong << QStringLiteral("the edit is still open after the item");
                    if (!differingFields(r.after.fields, r.left.fields).isEmpty())
                        wrong << QStringLiteral("leaving the editor then stored: ") + fieldChanges(r.after.fields, r.left.fields);
                    if (save)
                        checkSaved(r, wrong);
                    outcome = replaced ? QStringLiteral("OK-replaced") : QStringLiteral("OK-stored");
                } else if (mode == Mode::Refused) {
                    // The press or the key stopped: nothing stored, nothing done, the text and the
                    // keys still in the editor, the word in the information bar.
                    if (r.sceneChanged)
                        wrong << QStringLiteral("the item acted on the page (%1)").arg(r.sceneChange);
                    if (!differingFields(baseline, r.after.fields).isEmpty())
                        wrong << QStringLiteral("the plant changed: ") + fieldChanges(baseline, r.after.fields);
                    if (r.after.page != opening.state || !r.after.editorAlive)
                        wrong << QStringLiteral("the page or the editor went");
                    else if (!r.after.editorShown || r.after.editorText != r.typed || !r.after.editorFocus)
                        wrong << QStringLiteral("the editor %1 '%2'%3")
                                     .arg(r.after.editorShown ? QStringLiteral("shows") : QStringLiteral("is hidden, with"),
                                          r.after.editorText, r.after.editorFocus ? QString() : QStringLiteral(" without the keys"));
                    if (r.after.bar != refusal && !r.onEditor)
                        wrong << QStringLiteral("the information bar says '%1'").arg(r.after.bar);
                    if (!r.note.isEmpty() || !r.performed.note.isEmpty())
                        wrong << r.note + r.performed.note;
                    if (!differingFields(baseline, r.left.fields).isEmpty())
                        wrong << QStringLiteral("leaving the editor stored: ") + fieldChanges(baseline, r.left.fields);
                    // Nothing changed in the plant, nor in its changed mark.
                    const QString marked = differingFields(baseline, r.left.fields).isEmpty()
                        ? markChange(r.markBefore, r.markAfter, r.asked)
                        : QString();
                    if (!marked.isEmpty())
                        wrong << marked;
                    outcome = QStringLiteral("OK-refused");
                } else {
                    // Nothing typed: what the item did stands, the editor shows its row, leaving
                    // it stores nothing.
                    if (r.performed.noMenu)
                        wrong << noMenuWord(action);
                    if (!differingFields(aloneFields, r.after.fields).isEmpty())
                        wrong << QStringLiteral("against the item alone: ") + fieldChanges(aloneFields, r.after.fields);
                    QString rowShown;
                    QString rowKey;
                    if (r.after.editorAlive && r.after.editorShown) {
                        if (!rowText(rowField, ref.kind, r.after, &rowShown, &rowKey))
                            detail = QStringLiteral("the plant holds no value of its row (%1) to show").arg(rowKey);
                        else if (r.after.editorText != rowShown)
                            wrong << QStringLiteral("the editor shows '%1', its row in the plant '%2' (%3 '%4')")
                                         .arg(r.after.editorText, rowShown, rowKey, fieldValue(r.after.fields, rowKey));
                    }
                    if (r.after.pending)
                        wrong << QStringLiteral("an edit is open after the item");
                    if (!differingFields(r.after.fields, r.left.fields).isEmpty())
                        wrong << QStringLiteral("leaving the editor stored: ") + fieldChanges(r.after.fields, r.left.fields);
                    // An item that changes nothing in the plant leaves it marked as it was.
                    if (differingFields(baseline, aloneFields).isEmpty() && differingFields(baseline, r.left.fields).isEmpty()) {
                        const QString marked = markChange(r.markBefore, r.markAfter, r.asked);
                        if (!marked.isEmpty())
                            wrong << marked;
                    }
                    outcome = QStringLiteral("OK-follows");
                }
                const bool failed = !wrong.isEmpty();
                add(ref, p, action.label, QLatin1String(modeName(mode)), failed ? QStringLiteral("FAIL") : outcome,
                    failed ? wrong.join(QStringLiteral("; ")) : detail,
                    failed);
            }
        }
        from = to;
    }
    // The table, pair by pair in the walk's order, each mode in turn.
    const QStringList modes{QStringLiteral("(its own store, Return)"),
                            QStringLiteral("(its own store, Return) ") + QLatin1String(modeName(Mode::Taken)),
                            QStringLiteral("(its own store, Return) ") + QLatin1String(modeName(Mode::Refused)),
                            QStringLiteral("(the item alone)"),
                            QLatin1String(modeName(Mode::Taken)), QLatin1String(modeName(Mode::Refused)),
                            QLatin1String(modeName(Mode::Keys))};
    for (int p = first; p < last; ++p)
        for (const QString &mode : modes) {
            const QString key = caseKey(p, mode);
            if (!byCase.contains(key))
                continue;
            const CaseRow &r = byCase[key];
            rows << r;
            qCInfo(walkLog, "%s | %s | %s | %s | %s%s", qPrintable(r.page), qPrintable(r.editor), qPrintable(r.item), qPrintable(r.mode),
                   qPrintable(r.outcome), qPrintable(r.detail.isEmpty() ? QString() : QStringLiteral(" | ") + r.detail));
        }
    qCInfo(walkLog, "page %s part %d of %d: %d cases in %d runs (%d on the plant opened anew) in %lld ms", qPrintable(page), part,
           parts, int(rows.size()), m_runs, m_opens, clock.elapsed());
    // A part passes only on cases run: the page's editors all there, each with items to press.
    QStringList failures = w.missing;
    if (rows.isEmpty())
        failures << QStringLiteral("page %1 part %2 of %3: no case (pairs %4 to %5 of %6)")
                        .arg(page)
                        .arg(part)
                        .arg(parts)
                        .arg(first + 1)
                        .arg(last)
                        .arg(w.pairs.size());
    for (const CaseRow &r : rows)
        if (r.failed)
            failures << QStringLiteral("%1 | %2 | %3 | %4 | %5").arg(r.editor, r.item, r.mode, r.outcome, r.detail);
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 failures:\n").arg(failures.size()) + failures.join(QLatin1Char('\n'))));
}

int main(int argc, char **argv)
{
    return testutil::walkMain<TstEditWalk>(argc, argv);
}

#include "tst_editwalk.moc"
