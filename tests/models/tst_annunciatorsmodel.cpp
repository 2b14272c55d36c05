// The annunciator and viewer trees: rows and roles built from the plant, the filter checks, the
// target texts, every edit with its reports, refreshes and questions, the queries of the page,
// and the tree under the tester through rebuilds and edits.
#include <QtTest>

#include <QAbstractItemModelTester>

#include <memory>

#include "configuration.h"
#include "modeltext.h"
#include "plant.h"
#include "plantcontent.h"
#include "planttestcase.h"
#include "scriptedprompt.h"
#include "zdannunciatorsmodel.h"

namespace {

// Preset and model 10: networked, 64 CPUs, two loops per board, a VT configuration.
constexpr int kModel = 10;

using testutil::ScriptedPrompt;

const QString kNoTarget = QStringLiteral("Target selection");
// The text is the whole box as the scripted prompt records it: icon, wording, buttons, tick box
// and default button. A change of the default from No to Ok would therefore fail the tests just as
// a changed wording would.
const QString kAskRemove =
    QStringLiteral("Question||Are you sure you want to remove a non-empty item?||Ok,No|[ ] Do not show message again"
                   "|default No");
const QString kTooManyViewers =
    QStringLiteral("Critical||The maximum number of filtered and unfiltered viewers was reached.||Ok|default Ok");
const QString kTooManyFilters = QStringLiteral("Critical||Maximum filter count reached||Ok|default Ok");
// This box has a plain Ok and no choice, since it informs about a change that is made anyway.
// viewerTypeNotKeptIsTold expects it together with the report of the changed unit.
const QString kTypeNotKept =
    QStringLiteral("Warning||The panel's configuration keeps no viewer type and no starting zone: the panel and the "
                   "plant file get a plain viewer.||Ok|default Ok");

// TessivoXE's viewers have neither a type nor a starting zone: its model has no such roles, shows
// 16 viewers on every configuration and enables units without a limit.
#ifdef TESSIVO_EDITION_XE
constexpr bool kViewerTypes = false;
#else
// Tests choose their expected numbers and texts by this constant, for example 32 or 16 viewer
// rows. Where whole data rows or steps differ, they test the macro itself.
constexpr bool kViewerTypes = true;
#endif

// The type and zone roles of a row text where the model has them.
QString typeRoles(int zone, int type)
{
    // The leading blank lets callers append the result directly to a row text. Zone comes before
    // type because the row text is sorted by role number, 268 before 269.
    return kViewerTypes ? QStringLiteral(" zoneRangeStart=%1 viewerType=%2").arg(zone).arg(type) : QString();
}

// The roles of a refresh after a target edit, with the type and zone roles where the model has them.
QString targetRoles(const char *roles)
{
    // The caller passes the role numbers without brackets, and the closing one is added here with
    // or without the two extra roles: "258, 263" becomes "[258, 263, 268, 269]" or "[258, 263]".
    return QLatin1Char('[') + QLatin1String(roles) + QLatin1String(kViewerTypes ? ", 268, 269]" : "]");
}

// Builds an enabled unit of CPU 1 and takes over the filters passed in as raw pointers, so callers
// write them as new expressions and must not use them afterwards. The slot is stored in the unit
// and has to match the key it is later inserted under.
ZDAnnunciator unit(int slot, const QString &description, const QList<const KREventFilter *> &filters = {})
{
    ZDAnnunciator u;
    // The CPU number also tells whether a unit is enabled: checkFilters sets it to -1 to get a
    // disabled one.
    u.cpuNumber = 1;
    u.index = slot;
    u.description = description;
    for (const KREventFilter *f : filters) {
        // Index -1 appends, so the filters keep the order of the list. The pointer is deleted
        // directly afterwards, which works because the unit is given the filter by reference and
        // keeps its own.
        u.setFilter(-1, *f);
        delete f;
    }
    return u;
}

// CPU 1 "Hall" with a detector "Hall" at loop 2 address 7 and a four-channel module "Relays" at
// loop 1 address 4 whose channel 2 is "Bell"; CPU 2 "Car park"; zones 5 "Stairs" and 6 "Roof".
// Annunciators of CPU 1: 1 "Desk" with three targeted filters, 3 "Guard" with zone 5 alarms and
// all zone alarms, 4 "Lobby" with four zone filters. Viewers of CPU 1: 2 "East", 5 a mimic from
// zone 81.
void fillPlant(Plant &plant)
{
    // The function also fills the second plant of targetTextsOfEachModelsPlant, so it must depend
    // on nothing but its argument.
    CPUDevice &hall = *plant.cpuSystem.cpu(0);
    hall.setDescription(QStringLiteral("Hall"));
    hall.setLibCount(1);
    hall.setLoopType(0, ZD_LOOP_ADV);
    hall.setLoopType(1, ZD_LOOP_ADV);
    // The CPU and loop are indexed from 0, the address is not: 0, 1 and 7 are the detector that
    // the filters name as 1:2:7. It shares the description "Hall" with its CPU, so a target text
    // ending in "Hall" has to be told apart by its address.
    testutil::putPoint(plant, 0, 1, ZD_FAMILY_SENSOR, 7, testutil::detectorType(ZD_PROTOCOL_ADV, 20),
                       [](ZDGenericPoint &d) { d.description = QStringLiteral("Hall"); });
    testutil::putPoint(plant, 0, 0, ZD_FAMILY_MODULE, 4, testutil::moduleType(ZD_PROTOCOL_ADV, 202, testutil::kCon, 4),
                       [](ZDGenericPoint &m) {
                           m.description = QStringLiteral("Relays");
                           // Index 1 is channel 2, shown as "1:1:4.2: Bell". The other channels
                           // stay without a description, and channel 3 serves as the target whose
                           // text is an address alone.
                           m.channels[1].description = QStringLiteral("Bell");
                       });
    plant.cpuSystem.cpu(1)->setEnabled(true);
    plant.cpuSystem.cpu(1)->setDescription(QStringLiteral("Car park"));
    plant.areas.area(4)->description = QStringLiteral("Stairs");
    plant.areas.area(5)->description = QStringLiteral("Roof");

    ZDAnnunciatorsSystem &a = hall.annunciators();
    // The point filter takes the address first, then CPU, loop and sub-address: (7, 1, 2, 0, ...)
    // is point 7 on loop 2 of CPU 1. The three filters differ in type, so this unit carries no
    // warning.
    a.insert(1, unit(1, QStringLiteral("Desk"),
                     {new KRCPUFailEvent(2), new KRAreaExclFilter(6), new KRPointAlarmFilter(7, 1, 2, 0, 1)}));
    // Zone 0 means all zones. The second filter therefore covers the first, which makes zone 5
    // irrelevant and gives the unit a warning.
    a.insert(3, unit(3, QStringLiteral("Guard"), {new KRAreaAlarmFilter(5), new KRAreaAlarmFilter(0)}));
    // This unit holds both kinds of conflict: filters 1 and 4 are the same, and the faults of zone
    // 6 are covered by the faults of all zones. The expected marks are on 4.2 and 4.4; of the
    // equal pair the later one is marked.
    a.insert(4, unit(4, QStringLiteral("Lobby"),
                     {new KRAreaAlarmFilter(5), new KRAreaFailFilter(6), new KRAreaFailFilter(0),
                      new KRAreaAlarmFilter(5)}));
    ZDAnnunciator mimic = unit(5, QStringLiteral("Mimic"));
    mimic.viewerType = ZDAnnunciator::VIEWER_MIMIC;
    // A starting zone other than the default 1 makes a row that lost or mixed up the value
    // visible, since the plain viewer beside it shows 1.
    mimic.startingZone = 81;
    hall.viewers().insert(2, unit(2, QStringLiteral("East")));
    hall.viewers().insert(5, mimic);
}

// Every role of a row that holds a value, by name in role order (testutil::rowText for any row).
QString rowText(const QAbstractItemModel &model, const QModelIndex &index)
{
    const QHash<int, QByteArray> names = model.roleNames();
    QList<int> roles = names.keys();
    // The keys of a hash come in no fixed order, so they are sorted to give a text that can be
    // compared.
    std::sort(roles.begin(), roles.end());
    QStringList parts;
    for (int role : roles) {
        // Roles below the first role of the model, such as those Qt predefines, are left out of
        // the text.
        if (role < ZDAnnunciatorsModel::itemAddress)
            continue;
        const QVariant v = model.data(index, role);
        // A role with an invalid value is dropped, but one with an empty string is kept and reads
        // "filterTarget=". The expected texts thus tell a missing value from an empty one.
        if (v.isValid())
            parts << QString::fromLatin1(names.value(role)) + QLatin1Char('=') + testutil::valueText(v);
    }
    return parts.join(QLatin1Char(' '));
}

// "address[!] 'description'", with " target(mask)" and " off" for an invalid target on a filter
// row; "!" marks the warning icon.
QString rowLine(const QModelIndex &i)
{
    QString text = i.data(ZDAnnunciatorsModel::itemAddress).toString();
    // The mark goes by the icon name alone. Its agreement with the error text is checked
    // separately, in checkFilters.
    if (!i.data(ZDAnnunciatorsModel::itemIconName).toString().isEmpty())
        text += QLatin1Char('!');
    text += QStringLiteral(" '%1'").arg(i.data(ZDAnnunciatorsModel::description).toString());
    // Unit rows end after the description. A filter row adds target and mask, as in "3.1! 'Zone
    // Alarms' 5: Stairs(1)", and "off" when it has no usable target.
    if (i.data(ZDAnnunciatorsModel::isFilterItem).toBool())
        text += QStringLiteral(" %1(%2)%3")
                    .arg(i.data(ZDAnnunciatorsModel::filterTarget).toString())
                    .arg(i.data(ZDAnnunciatorsModel::filterType).toInt())
                    .arg(i.data(ZDAnnunciatorsModel::devEnabled).toBool() ? "" : " off");
    return text;
}

// The unit row of a slot and its filter rows, joined by "|".
QString unitText(const ZDAnnunciatorsModel &model, int slot)
{
    // Slots count from 1 and rows from 0. The simple offset holds because disabled units have rows
    // too, so a slot's row does not depend on which others are enabled.
    const QModelIndex unitRow = model.index(slot - 1, 0);
    QStringList lines{rowLine(unitRow)};
    for (int f = 0; f < model.rowCount(unitRow); ++f)
        lines << rowLine(model.index(f, 0, unitRow));
    return lines.join(QLatin1Char('|'));
}

// The enabled rows and their filter rows (indented), one line each; disabled rows only as their
// count.
QString treeText(const ZDAnnunciatorsModel &model)
{
    QStringList lines;
    int disabled = 0;
    for (int r = 0; r < model.rowCount(); ++r) {
        const QModelIndex unitRow = model.index(r, 0);
        // A row is counted as disabled only if it has no filter rows either. A disabled unit that
        // kept filter rows by mistake would be written out and so break the comparison.
        if (!unitRow.data(ZDAnnunciatorsModel::devEnabled).toBool() && model.rowCount(unitRow) == 0) {
            ++disabled;
            continue;
        }
        lines << rowLine(unitRow);
        for (int f = 0; f < model.rowCount(unitRow); ++f)
            lines << QStringLiteral("  ") + rowLine(model.index(f, 0, unitRow));
    }
    // The count makes the text cover all rows: three units listed and "13 disabled" add up to the
    // 16 slots of the annunciators.
    lines << QStringLiteral("%1 disabled").arg(disabled);
    return lines.join(QLatin1Char('\n'));
}

// "cpu N: slot cC iI 'description' zZ tT {type:target ...}" for every unit of a report.
QString reportText(const ZDAnnunciatorsSystem &set)
{
    // A report is a set holding just the units an edit touched, so the text shows both what
    // changed and that no other unit was included. Slot, CPU number and index are printed
    // separately, because a unit copied to another slot must take that slot's index.
    QStringList out{QStringLiteral("cpu %1:").arg(set.cpuNumber())};
    for (int slot : set.indexes()) {
        const ZDAnnunciator *u = set.unit(slot);
        QStringList filters;
        // The stored target text is padded, so its ends are trimmed, while blanks inside remain:
        // the detector at 1:2:7 reads "8:1: 2: 7" with its type in front.
        for (int f = 0; f < u->filterCount(); ++f)
            filters << QStringLiteral("%1:%2").arg(u->filter(f)->filterType()).arg(u->filter(f)->targetText().trimmed());
        out << QStringLiteral("%1 c%2 i%3 '%4' z%5 t%6 {%7}")
                   .arg(slot)
                   .arg(u->cpuNumber)
                   .arg(u->index)
                   .arg(u->description)
                   .arg(u->startingZone)
                   .arg(u->viewerType)
                   .arg(filters.join(QLatin1Char(' ')));
    }
    return out.join(QLatin1Char(' '));
}

// Writes the reports in the order they were sent, with " | " between them. Without a signal the
// text is empty, so an expected "" means that no report was sent, not that an empty one was.
QString reportsText(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &args : spy)
        out << reportText(args.at(0).value<ZDAnnunciatorsSystem>());
    return out.join(QStringLiteral(" | "));
}

// The dataChanged history with each range's parent row: "p/first-last[roles]", p "-" for the top.
QString refreshText(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &args : spy) {
        const QModelIndex first = args.at(0).value<QModelIndex>();
        const QModelIndex last = args.at(1).value<QModelIndex>();
        // Filter rows are told from unit rows by their parent. The parent is printed as a slot,
        // counted from 1, but rows and columns are as Qt counts them: "4/0,0-4,10" is the first
        // five filter rows of slot 4, columns 0 to 10.
        const QModelIndex parent = first.parent();
        out << QStringLiteral("%1/%2,%3-%4,%5%6")
                   .arg(parent.isValid() ? QString::number(parent.row() + 1) : QStringLiteral("-"))
                   .arg(first.row())
                   .arg(first.column())
                   .arg(last.row())
                   .arg(last.column())
                   .arg(testutil::valueText(args.at(2)));
    }
    return out.join(QLatin1Char(' '));
}

// A model of either kind over the plant, on CPU 1, under the tester, with spies on its reports and
// refreshes.
struct Fixture {
    // The tester and the two report spies take the model's address in the initializer list, so the
    // model has to stay declared before them. It is then also destroyed after them.
    Fixture(Plant &plant, bool viewer, int cpuIndex = 0)
        : model(viewer),
          tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest),
          changed(&model, &ZDAnnunciatorsModel::devicesChanged),
          removed(&model, &ZDAnnunciatorsModel::devicesRemove)
    {
        // The plant is set before the CPU, because choosing the CPU builds the rows from it.
        model.setPlant(&plant);
        model.setActiveCPU(cpuIndex);
        // The refresh spy is created last, so that nothing sent while the tree is first built ends
        // up in its history. Tests can then compare the history of their edit without clearing it.
        refreshed = std::make_unique<QSignalSpy>(&model, &ZDAnnunciatorsModel::dataChanged);
    }

    // These two look the index up again on each call. Tests can go on using them after filter rows
    // were inserted or removed, where an index kept from before could be out of date.
    QModelIndex row(int slot) const { return model.index(slot - 1, 0); }
    QModelIndex filter(int slot, int position) const { return model.index(position - 1, 0, row(slot)); }

    ZDAnnunciatorsModel model;
    QAbstractItemModelTester tester;
    QSignalSpy changed;
    QSignalSpy removed;
    // A pointer, unlike the two spies above, since this one can be created only in the constructor
    // body, after the first build.
    std::unique_ptr<QSignalSpy> refreshed;
};

} // namespace

// Most tests follow one pattern: a Fixture over the plant, one edit, then the rows, the report and
// the refreshes as text. Units for a special case are put into the plant before the Fixture is
// created, because its constructor builds the rows.
class TstAnnunciatorsModel : public testutil::PlantTestCase
{
    Q_OBJECT

public:
    TstAnnunciatorsModel() : PlantTestCase(kModel, fillPlant) {}

private slots:
    void tree();
    void targetTextsOfEachModelsPlant();
    void rows_data();
    void rows();
    void selection();
    void checkFilters_data();
    void checkFilters();
    void selectTarget_data();
    void selectTarget();
    void setFilterType_data();
    void setFilterType();
    void unitEdits_data();
    void unitEdits();
    void viewerTypeNotKeptIsTold_data();
    void viewerTypeNotKeptIsTold();
    void enableLimit();
    void disable_data();
    void disable();
    void answerLastsOneCall();
    void tickedAnswerLasts();
    void untickFilter();
    void addFilter();
    void addFilters();
    void removeFilter();
    void removeFilters();
    void paste_data();
    void paste();
    void queries_data();
    void queries();
    void viewerIgnoresFilterEdits();
    void roleText();
};

void TstAnnunciatorsModel::tree()
{
    Fixture a(*m_plant, false);
    // The name "Zone Disablements " in the tree below ends in a blank that belongs to it;
    // getFilterType returns it with the blank too.
    QCOMPARE(a.model.rowCount(), 16);
    QCOMPARE(treeText(a.model), QStringLiteral("1 'Desk'\n"
                                               "  1.1 'System Faults' 2: Car park(2)\n"
                                               "  1.2 'Zone Disablements ' 6: Roof(1)\n"
                                               "  1.3 'Detector Alarms' 1:2:7: Hall(6)\n"
                                               "3! 'Guard'\n"
                                               "  3.1! 'Zone Alarms' 5: Stairs(1)\n"
                                               "  3.2 'Zone Alarms' ALL(1)\n"
                                               "4! 'Lobby'\n"
                                               "  4.1 'Zone Alarms' 5: Stairs(1)\n"
                                               "  4.2! 'Zone Faults' 6: Roof(1)\n"
                                               "  4.3 'Zone Faults' ALL(1)\n"
                                               "  4.4! 'Zone Alarms' 5: Stairs(1)\n"
                                               "13 disabled"));
    // Units are counted, not their filter rows: 3 units with 9 filters between them give 3.
    QCOMPARE(a.model.countEnabled(), 3);

    Fixture v(*m_plant, true);
    // The viewers are kept apart from the annunciators of the same CPU, so the same slots show
    // other units here. Two are enabled, which leaves 30 of 32 rows disabled, or 14 of 16.
    QCOMPARE(v.model.rowCount(), kViewerTypes ? 32 : 16);
    QCOMPARE(treeText(v.model), QStringLiteral("2 'East'\n5 'Mimic'\n%1 disabled").arg(kViewerTypes ? 30 : 14));

    // The same CPU again rebuilds nothing; another CPU, or one beyond the plant, rebuilds.
    QSignalSpy reset(&a.model, &ZDAnnunciatorsModel::modelReset);
    QSignalSpy cpuChanged(&a.model, &ZDAnnunciatorsModel::activeCPUChanged);
    a.model.setActiveCPU(0);
    QCOMPARE(reset.count(), 0);
    a.model.setActiveCPU(1);
    QCOMPARE(reset.count(), 1);
    // The signal is sent for each of the two calls, also for the one that chose the CPU already
    // shown, while the reset came once. A listener must not take activeCPUChanged as a sign that
    // the rows were rebuilt.
    QCOMPARE(cpuChanged.count(), 2);
    QCOMPARE(treeText(a.model), QStringLiteral("16 disabled"));
    QCOMPARE(a.model.getSelectedCPUAddress(), 2);
    // Index 70 lies beyond the 64 CPUs of the preset. The rows remain, all disabled, in contrast
    // to index -1 below, which leaves no rows at all.
    a.model.setActiveCPU(70);
    QCOMPARE(treeText(a.model), QStringLiteral("16 disabled"));

    // Another plant empties both trees until a CPU is chosen.
    a.model.rebuildForCPU(-1);
    QCOMPARE(a.model.rowCount(), 0);
    // The selected address is the CPU index plus one, so index -1 gives 0 here as index 1 gave 2
    // above.
    QCOMPARE(a.model.getSelectedCPUAddress(), 0);
    a.model.setPlant(nullptr);
    // A valid CPU index is not enough: without a plant the rebuild leaves the tree empty.
    a.model.rebuildForCPU(0);
    QCOMPARE(a.model.rowCount(), 0);
}

// Each model names the targets from the plant handed to it, two models over two plants at once.
void TstAnnunciatorsModel::targetTextsOfEachModelsPlant()
{
    Plant garage;
    // Both plants are filled alike and then differ in two names. The detector text "1:2:7: Hall"
    // is the same in both, so the test rests on "Garage" and "Loft".
    fillPlant(garage);
    garage.cpuSystem.cpu(1)->setDescription(QStringLiteral("Garage"));
    garage.areas.area(5)->description = QStringLiteral("Loft");
    // Both fixtures are alive before either text is read. Names taken from some shared plant would
    // then come from the one set last, and the first comparison would fail.
    Fixture own(*m_plant, false);
    Fixture other(garage, false);
    QCOMPARE(unitText(own.model, 1), QStringLiteral("1 'Desk'|1.1 'System Faults' 2: Car park(2)"
                                                    "|1.2 'Zone Disablements ' 6: Roof(1)|1.3 'Detector Alarms' 1:2:7: Hall(6)"));
    QCOMPARE(unitText(other.model, 1), QStringLiteral("1 'Desk'|1.1 'System Faults' 2: Garage(2)"
                                                      "|1.2 'Zone Disablements ' 6: Loft(1)|1.3 'Detector Alarms' 1:2:7: Hall(6)"));
}

void TstAnnunciatorsModel::rows_data()
{
    QTest::addColumn<bool>("viewer");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("position"); // 0: the unit row
    QTest::addColumn<QString>("text");

    // The unit row repeats the error text and icon of its filter, so the conflict shows on a
    // collapsed unit. Its own filter type is 0 and its target empty.
    QTest::newRow("unit with a covered filter")
        << false << 3 << 0
        << "itemAddress=3 itemIconName=warning.png devEnabled=true description=Guard filterTarget= "
           "isFilterItem=false devErrInfo=Irrelevant filter filterType=0 addFilterCmd=true removeFilterCmd=true"
               + typeRoles(1, 0);
    // The two commands belong to the unit, so they are false on a filter row even though its unit
    // accepts both.
    QTest::newRow("the covered filter")
        << false << 3 << 1
        << "itemAddress=3.1 itemIconName=warning.png devEnabled=true description=Zone Alarms filterTarget=5: Stairs "
           "isFilterItem=true devErrInfo=Irrelevant filter filterType=1 addFilterCmd=false removeFilterCmd=false"
               + typeRoles(1, 0);
    QTest::newRow("system fault filter")
        << false << 1 << 1
        << "itemAddress=1.1 itemIconName= devEnabled=true description=System Faults filterTarget=2: Car park "
           "isFilterItem=true devErrInfo=None filterType=2 addFilterCmd=false removeFilterCmd=false"
               + typeRoles(1, 0);
    QTest::newRow("detector filter")
        << false << 1 << 3
        << "itemAddress=1.3 itemIconName= devEnabled=true description=Detector Alarms filterTarget=1:2:7: Hall "
           "isFilterItem=true devErrInfo=None filterType=6 addFilterCmd=false removeFilterCmd=false"
               + typeRoles(1, 0);
    // A disabled unit gives empty strings and false values, not invalid ones, so all its roles
    // appear in the text. Both filter commands are off.
    QTest::newRow("disabled unit")
        << false << 2 << 0
        << "itemAddress=2 itemIconName= devEnabled=false description= filterTarget= isFilterItem=false "
           "devErrInfo=None filterType=0 addFilterCmd=false removeFilterCmd=false"
               + typeRoles(1, 0);
    // The add command is true for an enabled viewer as for an annunciator, although the edit
    // itself does nothing there, as viewerIgnoresFilterEdits shows. Remove is false because there
    // is no filter.
    QTest::newRow("mimic viewer")
        << true << 5 << 0
        << "itemAddress=5 itemIconName= devEnabled=true description=Mimic filterTarget= isFilterItem=false "
           "devErrInfo=None filterType=0 addFilterCmd=true removeFilterCmd=false"
               + typeRoles(81, 1);
}

void TstAnnunciatorsModel::rows()
{
    QFETCH(bool, viewer);
    QFETCH(int, slot);
    QFETCH(int, position);
    QFETCH(QString, text);

    Fixture f(*m_plant, viewer);
    QCOMPARE(rowText(f.model, position ? f.filter(slot, position) : f.row(slot)), text);
    // 35 is 1 + 2 + 32: selectable, editable and enabled. A disabled unit has the same flags,
    // since it must remain selectable to be enabled.
    QCOMPARE(f.model.flags(f.row(slot)), Qt::ItemFlags(35));
    // Eleven columns are why the refresh ranges in the tests end at column 10.
    QCOMPARE(f.model.columnCount(), 11);
    // nullData is one of the named roles but gives no value, so it does not appear in the row
    // texts.
    QVERIFY(!f.model.data(f.row(slot), ZDAnnunciatorsModel::nullData).isValid());
    QVERIFY(!f.model.data(f.row(slot), Qt::DisplayRole).isValid());
    QVERIFY(!f.model.data(QModelIndex(), ZDAnnunciatorsModel::description).isValid());
    QVERIFY(!f.model.headerData(0, Qt::Horizontal).isValid());
}

void TstAnnunciatorsModel::selection()
{
    Fixture f(*m_plant, false);
    // selectAll extends an index to all rows under the same parent: a filter row gives the filters
    // of its unit, a unit row all 16 units including the disabled ones, and an invalid index
    // nothing.
    QCOMPARE(f.model.selectAll(f.filter(4, 2)), (QModelIndexList{f.filter(4, 1), f.filter(4, 2), f.filter(4, 3),
                                                                 f.filter(4, 4)}));
    QCOMPARE(f.model.selectAll(f.row(2)).size(), 16);
    QVERIFY(f.model.selectAll(QModelIndex()).isEmpty());
    QCOMPARE(f.model.getFilterType(f.filter(1, 2)), QStringLiteral("Zone Disablements "));
    QCOMPARE(f.model.getFilterType(f.row(1)), QString());
    // For a filter the model filter is the mask of its target kind, the number in brackets in the
    // row texts, 6 for a detector alarm. A unit row has none and gives 0.
    QCOMPARE(f.model.getDeviceModelFilter(f.filter(1, 3)), 6);
    QCOMPARE(f.model.getDeviceModelFilter(f.row(1)), 0);
    QVERIFY(f.model.isFilter(f.filter(1, 1)));
    QVERIFY(!f.model.isFilter(f.row(1)));
    QVERIFY(f.model.isValid(f.filter(1, 1), 0));
    // A disabled unit does not count as valid, while a filter with a target does.
    QVERIFY(!f.model.isValid(f.row(2), 0));
}

// Codes of the filter rows then of the unit: "-" none, "D" duplicated, "S" covered.
void TstAnnunciatorsModel::checkFilters_data()
{
    QTest::addColumn<QList<int>>("filters"); // type, CPU, loop, address, sub, area; six per filter
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("codes");

    // Cover does not depend on the order: here the specific filter comes first, in the next row
    // second, and in both it is the one marked. The filter for all zones stays unmarked.
    QTest::newRow("zone 5 then all zones") << QList<int>{3, -1, -1, -1, -1, 5, 3, -1, -1, -1, -1, 0} << true << "S - | S";
    QTest::newRow("all zones then zone 5") << QList<int>{3, -1, -1, -1, -1, 0, 3, -1, -1, -1, -1, 5} << true << "- S | S";
    // Alarms and faults are different types, so the same zone in both is no conflict.
    QTest::newRow("alarm and fault of one zone") << QList<int>{3, -1, -1, -1, -1, 5, 4, -1, -1, -1, -1, 5} << true << "- - | -";
    // Two filters of type 2 are duplicates although CPU 0 and CPU 3 were passed: the type has no
    // target of its own and is reported as "2:All", so the CPU makes no difference.
    QTest::newRow("two system disablements") << QList<int>{2, 0, -1, -1, -1, -1, 2, 3, -1, -1, -1, -1} << true << "- D | D";
    // Filter 2 is covered by filter 3 and filter 4 repeats filter 1. The rows show both codes, and
    // the unit, which has room for one, shows D.
    QTest::newRow("duplicate wins over cover")
        << QList<int>{3, -1, -1, -1, -1, 5, 4, -1, -1, -1, -1, 6, 4, -1, -1, -1, -1, 0, 3, -1, -1, -1, -1, 5} << true
        << "- S - D | D";
    // Address 0 stands for the whole loop and covers point 7 on it, as zone 0 covers a single
    // zone.
    QTest::newRow("one point and its whole loop")
        << QList<int>{8, 1, 2, 7, 0, -1, 8, 1, 2, 0, 0, -1} << true << "S - | S";
    // Type 0 is a filter not yet defined. Two of them are equal but are not reported as
    // duplicates, so adding several empty filters to a unit raises no warning.
    QTest::newRow("empty filters") << QList<int>{0, -1, -1, -1, -1, -1, 0, -1, -1, -1, -1, -1} << true << "- - | -";
    // The two filters are equal, yet neither is marked, since a disabled unit is not checked.
    QTest::newRow("disabled unit") << QList<int>{3, -1, -1, -1, -1, 5, 3, -1, -1, -1, -1, 5} << false << "- - | -";
}

void TstAnnunciatorsModel::checkFilters()
{
    QFETCH(QList<int>, filters);
    QFETCH(bool, enabled);
    QFETCH(QString, codes);

    // Slot 8 is unused by fillPlant, so the filters under test stand alone in their unit.
    ZDAnnunciator u = unit(8, QStringLiteral("Test"));
    if (!enabled)
        u.cpuNumber = -1;
    // The flat list is read in steps of six, and i + 5 keeps an incomplete group at the end from
    // being read past the list.
    for (int i = 0; i + 5 < filters.size(); i += 6) {
        // Types from 8 on are built by the constructor, which wants the address first, the others
        // by create in the order of the list. {8, 1, 2, 7, 0, -1} becomes address 7, CPU 1, loop
        // 2, sub-address 0, and its area is not used.
        const std::unique_ptr<KREventFilter> f = filters[i] >= 8
            ? std::unique_ptr<KREventFilter>(new KRPointAlarmFilter(filters[i + 3], filters[i + 1], filters[i + 2],
                                                                    filters[i + 4], 1))
            : KREventFilter::create(filters[i], filters[i + 1], filters[i + 2], filters[i + 3], filters[i + 4],
                                    filters[i + 5]);
        u.setFilter(-1, *f);
    }
    // The unit has to be in the plant before the Fixture is created, since the rows and their
    // warnings are built there.
    m_plant->cpuSystem.cpu(0)->annunciators().insert(8, u);
    Fixture f(*m_plant, false);
    // Text and icon have to agree to give a known code. Any other pair comes out as "?" with the
    // text, so a warning without an icon fails visibly and does not pass as "-".
    auto code = [](const QModelIndex &i) {
        const QString text = i.data(ZDAnnunciatorsModel::devErrInfo).toString();
        const bool icon = !i.data(ZDAnnunciatorsModel::itemIconName).toString().isEmpty();
        return text == QLatin1String("Duplicated filter") && icon ? QStringLiteral("D")
               : text == QLatin1String("Irrelevant filter") && icon ? QStringLiteral("S")
               : text == QLatin1String("None") && !icon ? QStringLiteral("-")
                                                        : QStringLiteral("?") + text;
    };
    QStringList out;
    for (int r = 0; r < f.model.rowCount(f.row(8)); ++r)
        out << code(f.filter(8, r + 1));
    QCOMPARE(out.join(QLatin1Char(' ')) + QStringLiteral(" | ") + code(f.row(8)), codes);
}

void TstAnnunciatorsModel::selectTarget_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("target"); // CPU, loop, point, sub, area
    QTest::addColumn<QString>("row");       // target text, mask, enabled
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("refresh");

    // Role numbers run from itemAddress at 257, so 258 is the icon, 259 enabled, 261 the target
    // and 263 the error text. The unit row of slot 4 is row 3 and follows with icon and error
    // text, because its warning depends on its filters.
    const QString one = "4/0,0-0,10" + targetRoles("258, 261, 259, 263") + " -/3,0-3,10" + targetRoles("258, 263");
    // Once a target is accepted, all five filter rows are refreshed, 0 to 4: the new target can
    // cover or repeat another filter, which changes the warnings of rows that were not edited.
    const QString all = "4/0,0-4,10" + targetRoles("258, 261, 259, 263") + " -/3,0-3,10" + targetRoles("258, 263");
    // The template holds the four filters "Lobby" starts with, unchanged, and %1 is the fifth one
    // that the test adds.
    const QString guard = "cpu 1: 4 c1 i4 'Lobby' z1 t0 {3:5 4:6 4:All 3:5 %1}";
    // CPU 0 means all CPUs and is shown as ALL, while -1 means that none was chosen.
    QTest::newRow("all CPUs") << 1 << QList<int>{0, -1, -1, -1, -1} << "ALL 2 on" << guard.arg("1:All") << all;
    QTest::newRow("CPU 2") << 1 << QList<int>{2, -1, -1, -1, -1} << "2: Car park 2 on" << guard.arg("1:2") << all;
    // The number and its colon stay when a CPU has no description, which gives two blanks before
    // the mask. For a point without description the colon goes too, as in "1:1:4.3".
    QTest::newRow("CPU without description") << 1 << QList<int>{9, -1, -1, -1, -1} << "9:  2 on" << guard.arg("1:9")
                                             << all;
    // Without a usable target the filter row stays off, shows the prompt to choose one, and no
    // report is sent.
    QTest::newRow("no CPU") << 1 << QList<int>{-1, -1, -1, -1, -1} << "Target selection 2 off" << "" << one;
    QTest::newRow("zone 6") << 4 << QList<int>{-1, -1, -1, -1, 6} << "6: Roof 1 on" << guard.arg("4:6") << all;
    QTest::newRow("zone beyond the image") << 3 << QList<int>{-1, -1, -1, -1, 2500} << "2500:  1 on"
                                           << guard.arg("3:All") << all;
    // Point 0 selects the whole loop, so the text stops after the loop number.
    QTest::newRow("detector loop") << 8 << QList<int>{1, 2, 0, 0, -1} << "1:2 6 on" << guard.arg("8:1: 2: 0") << all;
    QTest::newRow("detector") << 8 << QList<int>{1, 2, 7, 0, -1} << "1:2:7: Hall 6 on" << guard.arg("8:1: 2: 7")
                              << all;
    // Point -1 is accepted as well and reads the same on screen as point 0, but the report carries
    // the -1 on.
    QTest::newRow("loop without point") << 9 << QList<int>{1, 2, -1, -1, -1} << "1:2 6 on"
                                        << guard.arg("9:1: 2:-1") << all;
    // The loop is required for a point filter: a point number alone, here 7, does not make a
    // target.
    QTest::newRow("no loop") << 8 << QList<int>{1, 0, 7, 0, -1} << "Target selection 6 off" << "" << one;
    QTest::newRow("module channel") << 12 << QList<int>{1, 1, 4, 2, -1} << "1:1:4.2: Bell 26 on"
                                    << guard.arg("12:1: 1: 4. 2") << all;
    QTest::newRow("channel without description") << 12 << QList<int>{1, 1, 4, 3, -1} << "1:1:4.3 26 on"
                                                 << guard.arg("12:1: 1: 4. 3") << all;
    QTest::newRow("module") << 13 << QList<int>{1, 1, 4, 0, -1} << "1:1:4: Relays 26 on"
                            << guard.arg("13:1: 1: 4") << all;
    // The address need not hold a device. The filter is on and reported, only without a
    // description.
    QTest::newRow("empty address") << 13 << QList<int>{1, 1, 40, 0, -1} << "1:1:40 26 on"
                                   << guard.arg("13:1: 1:40") << all;
}

// A fifth filter of "Lobby" typed and targeted as the page does it.
void TstAnnunciatorsModel::selectTarget()
{
    QFETCH(int, type);
    QFETCH(QList<int>, target);
    QFETCH(QString, row);
    QFETCH(QString, report);
    QFETCH(QString, refresh);

    Fixture f(*m_plant, false);
    // The new filter becomes the fifth row and starts without a type. The type has to be set
    // before the target, because it decides which of the five numbers are used.
    f.model.addFilter({f.row(4)});
    f.model.setFilterType({f.filter(4, 5)}, type);
    // Adding and typing send their own reports and refreshes, so both histories are cleared to
    // leave those of selectTarget alone.
    f.changed.clear();
    f.refreshed->clear();
    f.model.selectTarget(f.filter(4, 5), target[0], target[1], target[2], target[3], target[4]);
    const QModelIndex i = f.filter(4, 5);
    QCOMPARE(QStringLiteral("%1 %2 %3")
                 .arg(i.data(ZDAnnunciatorsModel::filterTarget).toString())
                 .arg(i.data(ZDAnnunciatorsModel::filterType).toInt())
                 .arg(i.data(ZDAnnunciatorsModel::devEnabled).toBool() ? "on" : "off"),
             row);
    QCOMPARE(reportsText(f.changed), report);
    QCOMPARE(refreshText(*f.refreshed), refresh);
}

void TstAnnunciatorsModel::setFilterType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("report");

    // Type 2 needs no target: the filter is on at once and reported as "2:All", although the row
    // still shows the prompt text and mask 0.
    QTest::newRow("system disablement")
        << 2 << "3.1 'System Disablements' Target selection(0)" << "cpu 1: 3 c1 i3 'Guard' z1 t0 {2:All 3:All}";
    // A type that needs a target loses the old one and is off. The mask is already 6, so a target
    // can be picked, but until then the report carries an empty filter, "0:", in its place.
    QTest::newRow("detector alarms") << 8 << "3.1 'Detector Alarms' Target selection(6) off"
                                     << "cpu 1: 3 c1 i3 'Guard' z1 t0 {0: 3:All}";
    // A type the model does not know gives an empty name and is reported as an empty filter, the
    // same as a type without a target.
    QTest::newRow("unknown type") << 20 << "3.1 '' Target selection(0) off"
                                  << "cpu 1: 3 c1 i3 'Guard' z1 t0 {0: 3:All}";
    // Setting the type a filter already has leaves its target and warning alone and sends no
    // report.
    QTest::newRow("the same type") << 3 << "3.1! 'Zone Alarms' 5: Stairs(1)" << "";
}

// The first filter of "Guard" (zone 5 alarms, covered by the second) gets another type.
void TstAnnunciatorsModel::setFilterType()
{
    QFETCH(int, type);
    QFETCH(QString, row);
    QFETCH(QString, report);

    Fixture f(*m_plant, false);
    // The selection also holds a unit row, which has no filter type to change: the report names
    // slot 3 only.
    f.model.setFilterType({f.filter(3, 1), f.row(1)}, type);
    QString text;
    // Filter rows are indented by two blanks in the tree text, so the prefix finds filter 3.1 and
    // cannot match a unit row.
    for (const QString &line : treeText(f.model).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("  3.1")))
            text = line.trimmed();
    QCOMPARE(text, row);
    QCOMPARE(reportsText(f.changed), report);
    // The unit row, row 2, is refreshed first and then both its filter rows, since a filter that
    // was covered or did the covering can affect the other's warning. With no report expected the
    // refreshes are not compared.
    if (!report.isEmpty())
        QCOMPARE(refreshText(*f.refreshed), QStringLiteral("-/2,0-2,10[258, 260, 261, 264] 3/0,0-1,10[258, 260, 261, 264]"));
}

void TstAnnunciatorsModel::unitEdits_data()
{
    QTest::addColumn<bool>("viewer");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("refresh");

    // Slot 2 is disabled and missing from the report, but its row is refreshed with its neighbours
    // as one range, 0 to 2. The filter rows of the two enabled units are refreshed as well.
    QTest::newRow("description")
        << false << "description"
        << "cpu 1: 1 c1 i1 'Hall desk' z1 t0 {1:2 6:6 8:1: 2: 7} 3 c1 i3 'Hall desk' z1 t0 {3:5 3:All}"
        << "-/0,0-2,10[260] 1/0,0-2,10[260] 3/0,0-1,10[260]";
#ifdef TESSIVO_EDITION_XE
    // TessivoXE's viewers keep their (default) type and zone.
    QTest::newRow("viewer type") << true << "viewerType" << "" << "";
    QTest::newRow("starting zone") << true << "startingZone" << "" << "";
#else
    // Slot 3 is disabled and slot 5 is already a mimic, so slot 2 alone is reported. The refresh
    // covers rows 1 and 2, since the disabled row took the new type too.
    QTest::newRow("viewer type") << true << "viewerType"
                                 << "cpu 1: 2 c1 i2 'East' z1 t1 {}" << "-/1,0-2,10[269, 268]";
    // Slots 2 and 5 are both reported. The changed rows 1, 2 and 4 are refreshed as one range from
    // 1 to 4, which includes the untouched row 3.
    QTest::newRow("starting zone") << true << "startingZone"
                                   << "cpu 1: 2 c1 i2 'East' z161 t0 {} 5 c1 i5 'Mimic' z161 t1 {}"
                                   << "-/1,0-4,10[268]";
#endif
}

// Rows 1 to 3, or 2, 3 and 5 of the viewers: a disabled row takes the value but is not reported,
// since it is no unit of the plant.
void TstAnnunciatorsModel::unitEdits()
{
    QFETCH(bool, viewer);
    QFETCH(QString, edit);
    QFETCH(QString, report);
    QFETCH(QString, refresh);

    Fixture f(*m_plant, viewer);
    // The annunciator selection ends with a filter row. A description belongs to units, so that
    // entry must neither rename the filter nor add to the report.
    const QModelIndexList rows = viewer ? QModelIndexList{f.row(2), f.row(3), f.row(5)}
                                        : QModelIndexList{f.row(1), f.row(2), f.row(3), f.filter(1, 1)};
    if (edit == QLatin1String("description"))
        f.model.setDescription(rows, QStringLiteral("Hall desk"));
    else if (edit == QLatin1String("viewerType"))
        f.model.setViewerType(rows, 1);
    else
        f.model.setStartingZone(rows, 161);
    QCOMPARE(reportsText(f.changed), report);
    QCOMPARE(refreshText(*f.refreshed), refresh);
    // An edit of a unit goes out through devicesChanged; devicesRemove is for units that were
    // switched off.
    QCOMPARE(f.removed.count(), 0);
}

// The viewer record has no place for the viewer type nor for a mimic's starting zone: making a
// viewer a mimic panel says so at once, and the unit takes the type for the session. Making it
// plain again, or a mimic a mimic, says nothing. TessivoXE's viewers have no type.
void TstAnnunciatorsModel::viewerTypeNotKeptIsTold_data()
{
    QTest::addColumn<QList<int>>("units");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("report");

    QTest::newRow("plain viewer made a mimic") << QList<int>{2} << 1 << QStringList{kTypeNotKept}
                                               << "cpu 1: 2 c1 i2 'East' z1 t1 {}";
    // Of the three, slot 2 changes from plain to mimic, slot 5 is one already and slot 3 is
    // disabled. One box appears for the whole selection, and the report holds slot 2.
    QTest::newRow("two viewers, told once") << QList<int>{2, 5, 3} << 1 << QStringList{kTypeNotKept}
                                            << "cpu 1: 2 c1 i2 'East' z1 t1 {}";
    // The starting zone 81 stays in the unit when its type goes back to plain.
    QTest::newRow("mimic made plain") << QList<int>{5} << 0 << QStringList() << "cpu 1: 5 c1 i5 'Mimic' z81 t0 {}";
    QTest::newRow("mimic stays a mimic") << QList<int>{5} << 1 << QStringList() << "";
}

void TstAnnunciatorsModel::viewerTypeNotKeptIsTold()
{
    QFETCH(QList<int>, units);
    QFETCH(int, type);
    QFETCH(QStringList, boxes);
    QFETCH(QString, report);

    // The scripted prompt is created before the model, so it is in place for any box the model
    // shows and records it in asked.
    ScriptedPrompt prompt;
    Fixture f(*m_plant, true);
    QModelIndexList rows;
    for (int slot : units)
        rows << f.row(slot);
    f.model.setViewerType(rows, type);
    // Both editions run the same rows. Where viewers have no type the edit must do nothing, so
    // neither a box nor a report is expected, whatever the row says.
    if (!kViewerTypes) {
        boxes.clear();
        report.clear();
    }
    QCOMPARE(prompt.asked, boxes);
    QCOMPARE(reportsText(f.changed), report);
}

// With 30 units enabled on the CPU, four more: two are enabled, the message comes once, the other
// two stay disabled and nothing is reported for them. TessivoXE enables all four without a word.
void TstAnnunciatorsModel::enableLimit()
{
    ScriptedPrompt prompt;
    Fixture f(*m_plant, true);
    // The last argument is the number of units already enabled, as the caller counts them; the two
    // enabled viewers of this model do not enter into it. 30 leaves two places up to 32, and they
    // go to slots 7 and 1, the first in the selection.
    f.model.enableDevice({f.row(7), f.row(1), f.row(8), f.row(9)}, true, 30);
#ifdef TESSIVO_EDITION_XE
    QCOMPARE(prompt.asked, QStringList());
    QCOMPARE(reportsText(f.changed), QStringLiteral("cpu 1: 1 c1 i1 '' z1 t0 {} 7 c1 i7 '' z1 t0 {} "
                                                    "8 c1 i8 '' z1 t0 {} 9 c1 i9 '' z1 t0 {}"));
    // Without the limit all four are enabled on top of the two from fillPlant.
    QCOMPARE(f.model.countEnabled(), 6);
    return;
#endif
    QCOMPARE(prompt.asked, QStringList{kTooManyViewers});
    // The report is in slot order, 1 before 7, although the selection named 7 first.
    QCOMPARE(reportsText(f.changed), QStringLiteral("cpu 1: 1 c1 i1 '' z1 t0 {} 7 c1 i7 '' z1 t0 {}"));
    QCOMPARE(f.removed.count(), 0);
    QCOMPARE(f.model.countEnabled(), 4);
    // The range runs from the lowest to the highest selected row, including slots 8 and 9, which
    // stayed disabled. An empty role list tells views that any role may have changed.
    QCOMPARE(refreshText(*f.refreshed), QStringLiteral("-/0,0-8,10[]"));

    // Below the limit everything is enabled; the 32nd unit is still allowed.
    f.changed.clear();
    // The count is again 30, not 32, because the model relies on the argument and keeps no total
    // of its own. Both units fit, no second box appears, and the model has 4 + 2 enabled units.
    f.model.enableDevice({f.row(10), f.row(11)}, true, 30);
    QCOMPARE(prompt.asked.size(), 1);
    QCOMPARE(f.model.countEnabled(), 6);
}

void TstAnnunciatorsModel::disable_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("tree");

    const QString lobby = "4! 'Lobby'\n  4.1 'Zone Alarms' 5: Stairs(1)\n  4.2! 'Zone Faults' 6: Roof(1)\n"
                          "  4.3 'Zone Faults' ALL(1)\n  4.4! 'Zone Alarms' 5: Stairs(1)\n";
    const QString guard = "3! 'Guard'\n  3.1! 'Zone Alarms' 5: Stairs(1)\n  3.2 'Zone Alarms' ALL(1)\n";
    // The removed unit is reported with its filters as they were, although its row is already
    // empty when the tree is read. The disabled count rises from 13 to 14.
    QTest::newRow("Ok") << 3 << QList<int>{PromptRequest::Ok} << true
                        << "cpu 1: 3 c1 i3 'Guard' z1 t0 {3:5 3:All}"
                        << QString("1 'Desk'\n  1.1 'System Faults' 2: Car park(2)\n  1.2 'Zone Disablements ' 6: Roof(1)\n"
                                   "  1.3 'Detector Alarms' 1:2:7: Hall(6)\n" + lobby + "14 disabled");
    QTest::newRow("No") << 3 << QList<int>{PromptRequest::No} << true << ""
                        << QString("1 'Desk'\n  1.1 'System Faults' 2: Car park(2)\n  1.2 'Zone Disablements ' 6: Roof(1)\n"
                                   "  1.3 'Detector Alarms' 1:2:7: Hall(6)\n" + guard + lobby + "13 disabled");
    // No answer is scripted, as when the box is closed. It has to count as a No, so the unit and
    // its filters stay.
    QTest::newRow("closed") << 3 << QList<int>{} << true << ""
                            << QString("1 'Desk'\n  1.1 'System Faults' 2: Car park(2)\n  1.2 'Zone Disablements ' 6: Roof(1)\n"
                                       "  1.3 'Detector Alarms' 1:2:7: Hall(6)\n" + guard + lobby + "13 disabled");
}

void TstAnnunciatorsModel::disable()
{
    QFETCH(int, slot);
    QFETCH(QList<int>, answers);
    QFETCH(bool, asked);
    QFETCH(QString, removed);
    QFETCH(QString, tree);

    ScriptedPrompt prompt(answers);
    Fixture f(*m_plant, false);
    // The last argument matters when units are switched on, so 0 is passed here.
    f.model.enableDevice({f.row(slot)}, false, 0);
    QCOMPARE(prompt.asked, asked ? QStringList{kAskRemove} : QStringList());
    QCOMPARE(reportsText(f.removed), removed);
    // A removed unit is reported as removed only. Sending it as changed too would put it back for
    // a receiver that stores changes.
    QCOMPARE(f.changed.count(), 0);
    QCOMPARE(treeText(f.model), tree);
}

// The answer covers the rest of its call; the next call asks again. A unit whose filters have no
// target goes without a question.
void TstAnnunciatorsModel::answerLastsOneCall()
{
    // The answers are used up in order: Ok goes to the first question and No to the second. A
    // question too many or too few would shift them and change the result.
    ScriptedPrompt prompt({PromptRequest::Ok, PromptRequest::No});
    Fixture f(*m_plant, false);
    // Unit 2 is still disabled, so this call adds nothing. The report at the end shows a single
    // empty filter, the one added after the unit was enabled.
    f.model.addFilter({f.row(2)});
    f.model.enableDevice({f.row(2)}, true, 0);
    f.model.addFilter({f.row(2)});
    // A filter row of a removed unit goes with it.
    f.model.enableDevice({f.row(1), f.filter(1, 2), f.row(3)}, false, 0);
    QCOMPARE(prompt.asked.size(), 1);
    // The second question gets the No, so "Lobby" stays. Together with unit 2 that leaves two
    // enabled units.
    f.model.enableDevice({f.row(4)}, false, 0);
    QCOMPARE(prompt.asked.size(), 2);
    QCOMPARE(f.model.countEnabled(), 2);
    f.model.enableDevice({f.row(2)}, false, 0);
    QCOMPARE(prompt.asked.size(), 2);
    // Two reports were sent by three calls, since the refused one sends none. Units 1 and 3,
    // switched off in one call, share a report, and the selected filter row of unit 1 has no entry
    // of its own.
    QCOMPARE(reportsText(f.removed),
             QStringLiteral("cpu 1: 1 c1 i1 'Desk' z1 t0 {1:2 6:6 8:1: 2: 7} 3 c1 i3 'Guard' z1 t0 {3:5 3:All} | "
                            "cpu 1: 2 c1 i2 '' z1 t0 {0:}"));
    QCOMPARE(treeText(f.model), QStringLiteral("4! 'Lobby'\n  4.1 'Zone Alarms' 5: Stairs(1)\n"
                                               "  4.2! 'Zone Faults' 6: Roof(1)\n  4.3 'Zone Faults' ALL(1)\n"
                                               "  4.4! 'Zone Alarms' 5: Stairs(1)\n15 disabled"));
}

// With "do not show again" ticked the answer covers the later calls too.
void TstAnnunciatorsModel::tickedAnswerLasts()
{
    // The answer is the button combined with the tick. The second call below asks nothing, so
    // three enabled units become one after a single box.
    ScriptedPrompt prompt({PromptRequest::Ok | PromptChecked});
    Fixture f(*m_plant, false);
    f.model.enableDevice({f.row(3)}, false, 0);
    f.model.enableDevice({f.row(4)}, false, 0);
    QCOMPARE(prompt.asked, QStringList{kAskRemove});
    QCOMPARE(f.model.countEnabled(), 1);
}

// Unticking a filter row empties it; the unit stays.
void TstAnnunciatorsModel::untickFilter()
{
    Fixture f(*m_plant, false);
    f.model.enableDevice({f.filter(3, 1)}, false, 0);
    // The filter is emptied in place and not taken out: the second filter keeps its position as
    // 3.2. A receiver sees type 0 with no target at the first position.
    QCOMPARE(reportsText(f.changed), QStringLiteral("cpu 1: 3 c1 i3 'Guard' z1 t0 {0: 3:All}"));
    QCOMPARE(f.removed.count(), 0);
    // Both warnings are gone, from the filter and from the unit, because the filter for all zones
    // has nothing left to cover.
    QVERIFY(treeText(f.model).contains(QStringLiteral("3 'Guard'\n  3.1 'Undefined filter' Target selection(0) off\n"
                                                      "  3.2 'Zone Alarms' ALL(1)\n")));
    // A filter row cannot be ticked on.
    f.changed.clear();
    f.model.enableDevice({f.filter(3, 1)}, true, 0);
    QCOMPARE(f.changed.count(), 0);
}

// The second of three units is full: the first gets a filter, the message comes, the third gets
// none.
void TstAnnunciatorsModel::addFilter()
{
    ScriptedPrompt prompt;
    ZDAnnunciator full = unit(2, QStringLiteral("Full"));
    // 64 filters are the maximum of a unit. The zones differ, so the unit is full without having
    // duplicates.
    for (int i = 1; i <= 64; ++i)
        full.setFilter(-1, KRAreaAlarmFilter(i));
    // The full unit goes into the plant before the Fixture builds its rows.
    m_plant->cpuSystem.cpu(0)->annunciators().insert(2, full);
    Fixture f(*m_plant, false);
    QSignalSpy inserted(&f.model, &ZDAnnunciatorsModel::rowsInserted);
    // The order of the selection matters: unit 3 comes before the full one and gets its filter,
    // and the full unit ends the call, so unit 1 goes without although it has room for more.
    f.model.addFilter({f.row(3), f.row(2), f.row(1), f.row(5)});
    QCOMPARE(prompt.asked, QStringList{kTooManyFilters});
    // One row is inserted under the unit in row 2, at position 2, which is directly after its two
    // filters.
    QCOMPARE(testutil::signalText(inserted), QStringLiteral("rowsInserted(2,0 2 2)"));
    QCOMPARE(reportsText(f.changed), QStringLiteral("cpu 1: 3 c1 i3 'Guard' z1 t0 {3:5 3:All 0:}"));
    QCOMPARE(f.model.rowCount(f.row(1)), 3);
    QCOMPARE(f.model.rowCount(f.row(3)), 3);
    QCOMPARE(f.filter(3, 3).data(ZDAnnunciatorsModel::itemAddress).toString(), QStringLiteral("3.3"));
    // The query for a selection and the role of the row both have to say no for a full unit, since
    // the page can go by either.
    QVERIFY(!f.model.canAddFilter({f.row(2)}));
    QVERIFY(!f.row(2).data(ZDAnnunciatorsModel::addFilterCmd).toBool());
}

void TstAnnunciatorsModel::addFilters()
{
    ScriptedPrompt prompt;
    Fixture f(*m_plant, false);
    f.model.addFilters({f.row(1), f.row(2), f.row(4)});
    // Filling up stops at 64 by itself, so the message about too many filters does not appear,
    // unlike in addFilter, where a full unit is asked for one more.
    QVERIFY(prompt.asked.isEmpty());
    QCOMPARE(f.model.rowCount(f.row(1)), 64);
    // Unit 2 is disabled and gets no filters, as with a single addFilter. It is missing from the
    // report as well.
    QCOMPARE(f.model.rowCount(f.row(2)), 0);
    QCOMPARE(f.model.rowCount(f.row(4)), 64);
    // The 61 new filters of unit 1 and the 60 of unit 4 go out in one report and not one for each
    // filter.
    QCOMPARE(f.changed.count(), 1);
    const ZDAnnunciatorsSystem report = f.changed.at(0).at(0).value<ZDAnnunciatorsSystem>();
    QCOMPARE(report.indexes(), (QVector<int>{1, 4}));
    QCOMPARE(report.unit(4)->filterCount(), 64);
    // A full unit takes no more, and is not reported again.
    f.model.addFilters({f.row(1)});
    QCOMPARE(f.changed.count(), 1);
}

// The last filter goes from the rows and the report; the plant, given the report, shows it after
// a rebuild. The warning of a removed duplicate goes with it.
void TstAnnunciatorsModel::removeFilter()
{
    Fixture f(*m_plant, false);
    // One filter is removed from each enabled unit of the selection. The disabled unit 2 has none
    // and is not reported.
    f.model.removeFilter({f.row(1), f.row(4), f.row(2)});
    QCOMPARE(reportsText(f.changed), QStringLiteral("cpu 1: 1 c1 i1 'Desk' z1 t0 {1:2 6:6} "
                                                    "4 c1 i4 'Lobby' z1 t0 {3:5 4:6 4:All}"));
    // The test plays the receiver here and merges the report into the plant, so that the rebuild
    // below reads the new state from it.
    m_plant->mergeAnnunciators(f.changed.at(0).at(0).value<ZDAnnunciatorsSystem>());
    // Choosing the CPU that is already shown rebuilds nothing, so the test switches to another CPU
    // and back to force one.
    f.model.setActiveCPU(1);
    f.model.setActiveCPU(0);
    QCOMPARE(treeText(f.model), QStringLiteral("1 'Desk'\n"
                                               "  1.1 'System Faults' 2: Car park(2)\n"
                                               "  1.2 'Zone Disablements ' 6: Roof(1)\n"
                                               "3! 'Guard'\n"
                                               "  3.1! 'Zone Alarms' 5: Stairs(1)\n"
                                               "  3.2 'Zone Alarms' ALL(1)\n"
                                               "4! 'Lobby'\n"
                                               "  4.1 'Zone Alarms' 5: Stairs(1)\n"
                                               "  4.2! 'Zone Faults' 6: Roof(1)\n"
                                               "  4.3 'Zone Faults' ALL(1)\n"
                                               "13 disabled"));
}

void TstAnnunciatorsModel::removeFilters()
{
    // The No goes to the first call and the Ok to the second, whose one question covers both
    // units.
    ScriptedPrompt prompt({PromptRequest::No, PromptRequest::Ok});
    Fixture f(*m_plant, false);
    f.model.removeFilters({f.row(1)});
    QCOMPARE(f.changed.count(), 0);
    QCOMPARE(f.model.rowCount(f.row(1)), 3);
    f.model.removeFilters({f.row(1), f.row(3)});
    QCOMPARE(prompt.asked.size(), 2);
    QCOMPARE(reportsText(f.changed),
             QStringLiteral("cpu 1: 1 c1 i1 'Desk' z1 t0 {} 3 c1 i3 'Guard' z1 t0 {}"));
    // The units lose all filters but stay enabled, so they are reported as changed, with empty
    // filter lists.
    QCOMPARE(f.model.rowCount(f.row(1)), 0);
    QCOMPARE(f.model.rowCount(f.row(3)), 0);
    // The warning of unit 3 came from two of its filters, so it has to go with them.
    QCOMPARE(f.row(3).data(ZDAnnunciatorsModel::itemIconName).toString(), QString());
    QVERIFY(f.row(3).data(ZDAnnunciatorsModel::devEnabled).toBool());
}

void TstAnnunciatorsModel::paste_data()
{
    QTest::addColumn<QString>("from");       // "slot" or "slot.position"
    QTest::addColumn<QStringList>("to");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QList<int>>("shown");   // the units whose rows are compared
    QTest::addColumn<QString>("rows");

    // The copy takes over description and filters, while slot and index stay those of the target,
    // i4 and i9. The longer unit 4 shrinks from four filters to two, the disabled unit 9 becomes
    // enabled, and the source, which is in the selection too, is not reported.
    QTest::newRow("unit onto a longer one and a disabled one")
        << "3" << QStringList{"4", "9", "3"}
        << "cpu 1: 4 c1 i4 'Guard' z1 t0 {3:5 3:All} 9 c1 i9 'Guard' z1 t0 {3:5 3:All}" << QList<int>{4, 9}
        << "4! 'Guard'|4.1! 'Zone Alarms' 5: Stairs(1)|4.2 'Zone Alarms' ALL(1)|"
           "9! 'Guard'|9.1! 'Zone Alarms' 5: Stairs(1)|9.2 'Zone Alarms' ALL(1)";
    // The filter replaces each target in its place. Filter 4.2 now repeats 4.1 and is marked,
    // while 4.4 loses its mark, because the zone 5 alarm it repeated has been overwritten.
    QTest::newRow("filter onto filters") << "1.2" << QStringList{"4.1", "4.2", "1.1"}
                                         << "cpu 1: 1 c1 i1 'Desk' z1 t0 {6:6 6:6 8:1: 2: 7} "
                                            "4 c1 i4 'Lobby' z1 t0 {6:6 6:6 4:All 3:5}"
                                         << QList<int>{4}
                                         << "4! 'Lobby'|4.1 'Zone Disablements ' 6: Roof(1)|"
                                            "4.2! 'Zone Disablements ' 6: Roof(1)|4.3 'Zone Faults' ALL(1)|"
                                            "4.4 'Zone Alarms' 5: Stairs(1)";
    // A unit cannot be pasted onto a filter: nothing changes and no report is sent.
    QTest::newRow("rows of another kind") << "3" << QStringList{"1.1"} << "" << QList<int>{1}
                                          << "1 'Desk'|1.1 'System Faults' 2: Car park(2)|"
                                             "1.2 'Zone Disablements ' 6: Roof(1)|1.3 'Detector Alarms' 1:2:7: Hall(6)";
    // There are 16 rows, so slot 20 gives an invalid index, which must not empty the target.
    QTest::newRow("from nowhere") << "20" << QStringList{"4"} << "" << QList<int>{4}
                                  << "4! 'Lobby'|4.1 'Zone Alarms' 5: Stairs(1)|4.2! 'Zone Faults' 6: Roof(1)|"
                                     "4.3 'Zone Faults' ALL(1)|4.4! 'Zone Alarms' 5: Stairs(1)";
}

void TstAnnunciatorsModel::paste()
{
    QFETCH(QString, from);
    QFETCH(QStringList, to);
    QFETCH(QString, report);
    QFETCH(QList<int>, shown);
    QFETCH(QString, rows);

    Fixture f(*m_plant, false);
    // Turns "4" into the row of slot 4 and "4.2" into its second filter, so the data rows can name
    // both kinds.
    auto at = [&](const QString &address) {
        const QStringList parts = address.split(QLatin1Char('.'));
        return parts.size() == 1 ? f.row(parts[0].toInt()) : f.filter(parts[0].toInt(), parts[1].toInt());
    };
    QModelIndexList selection;
    for (const QString &t : to)
        selection << at(t);
    f.model.copy(at(from), selection);
    QCOMPARE(reportsText(f.changed), report);
    QStringList texts;
    for (int slot : shown)
        texts << unitText(f.model, slot);
    QCOMPARE(texts.join(QLatin1Char('|')), rows);

    // The same paste again changes nothing.
    f.changed.clear();
    // The targets already equal the source, so no report is sent. Units and filters are thus
    // compared before they are written.
    f.model.copy(at(from), selection);
    QCOMPARE(f.changed.count(), 0);
}

void TstAnnunciatorsModel::queries_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<QString>("answers"); // copy paste reset add remove coherent

    // Copying needs exactly one source. Pasting is refused here because the selection holds
    // nothing but the source itself.
    QTest::newRow("the copied row alone") << "1" << QStringList{"1"} << "1 0 1 1 1 1";
    QTest::newRow("two enabled units") << "1" << QStringList{"1", "3"} << "0 1 1 1 1 1";
    // One disabled unit in the selection is enough to refuse adding and removing filters, whereas
    // one enabled unit is enough to allow a reset.
    QTest::newRow("an enabled and a disabled unit") << "1" << QStringList{"1", "2"} << "0 1 1 0 0 1";
    // A disabled unit has nothing to paste, so it is refused as a source even with two enabled
    // targets.
    QTest::newRow("from a disabled unit") << "2" << QStringList{"1", "3"} << "0 0 1 1 1 1";
    // Units and filters together are not coherent, which rules out pasting and both filter
    // commands. A reset is still possible, since it does not need rows of one kind.
    QTest::newRow("a unit and a filter") << "1" << QStringList{"1", "1.1"} << "0 0 1 0 0 0";
    QTest::newRow("two filters") << "1.1" << QStringList{"1.1", "3.2"} << "0 1 1 0 0 1";
    // Disabled units can be pasted onto, which enables them, but there is nothing in them to
    // reset.
    QTest::newRow("disabled units") << "1" << QStringList{"2", "6"} << "0 1 0 0 0 1";
    // An empty selection counts as coherent, so that answer alone does not tell that there is
    // anything to work on; the other five are all no.
    QTest::newRow("nothing") << "1" << QStringList{} << "0 0 0 0 0 1";
}

void TstAnnunciatorsModel::queries()
{
    QFETCH(QString, from);
    QFETCH(QStringList, selection);
    QFETCH(QString, answers);

    Fixture f(*m_plant, false);
    auto at = [&](const QString &address) {
        const QStringList parts = address.split(QLatin1Char('.'));
        return parts.size() == 1 ? f.row(parts[0].toInt()) : f.filter(parts[0].toInt(), parts[1].toInt());
    };
    QModelIndexList list;
    for (const QString &s : selection)
        list << at(s);
    // The answers are written as 0 and 1 in the order of the data column, so a failure shows all
    // six at once.
    QCOMPARE(QStringLiteral("%1 %2 %3 %4 %5 %6")
                 .arg(int(f.model.canBeUsedForCopy(list)))
                 .arg(int(f.model.canBeUsedForPaste(at(from), list)))
                 .arg(int(f.model.canBeResetted(list)))
                 .arg(int(f.model.canAddFilter(list)))
                 .arg(int(f.model.canRmFilter(list)))
                 .arg(int(f.model.areCoerent(list))),
             answers);
}

void TstAnnunciatorsModel::viewerIgnoresFilterEdits()
{
    Fixture f(*m_plant, true);
    // The text is taken before the edits and compared afterwards, which needs no knowledge of how
    // many viewer rows the edition has.
    const QString before = treeText(f.model);
    f.model.addFilter({f.row(2)});
    f.model.addFilters({f.row(2)});
    f.model.removeFilter({f.row(2)});
    f.model.removeFilters({f.row(2)});
    f.model.setFilterType({f.row(2)}, 3);
    // A unit row is passed because viewers have no filter rows. The comparisons below expect no
    // change to the tree, no report and not even a refresh.
    f.model.selectTarget(f.row(2), 1, -1, -1, -1, -1);
    QCOMPARE(treeText(f.model), before);
    QCOMPARE(f.changed.count(), 0);
    QCOMPARE(f.refreshed->count(), 0);
}

void TstAnnunciatorsModel::roleText()
{
    QCOMPARE(ZDAnnunciatorsModel::roleText(257), QStringLiteral("itemAddress"));
    // The names are fetched by bare number, because the refresh texts of the tests use the same
    // numbers: 263 there is devErrInfo.
    QCOMPARE(ZDAnnunciatorsModel::roleText(263), QStringLiteral("devErrInfo"));
    QCOMPARE(ZDAnnunciatorsModel::roleText(264), QStringLiteral("UNDEF"));
    QCOMPARE(ZDAnnunciatorsModel::roleText(267), QStringLiteral("nullData"));
    // Role 269 is the last one and exists only with viewer types. Beyond it, and for it in the
    // other edition, the text is UNDEF.
    QCOMPARE(ZDAnnunciatorsModel::roleText(269), kViewerTypes ? QStringLiteral("viewerType") : QStringLiteral("UNDEF"));
    QCOMPARE(ZDAnnunciatorsModel::roleText(270), QStringLiteral("UNDEF"));
    const ZDAnnunciatorsModel model(false);
    // A hash gives a default value for a missing key, so an absent role compares equal to an empty
    // name.
    QCOMPARE(model.roleNames().value(268), kViewerTypes ? QByteArray("zoneRangeStart") : QByteArray());
    // The model was given neither plant nor CPU and has no rows yet, not even disabled ones.
    QCOMPARE(model.rowCount(), 0);
}

QTEST_MAIN(TstAnnunciatorsModel)
#include "tst_annunciatorsmodel.moc"
