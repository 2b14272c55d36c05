// The groups table: the direct and inverse tabs over a copy of the plant's groups, the sensitivity
// groups, the single-group edits with their write-back and row spans, the checked formulas and
// their icons, and the selection text.
#include <QtTest>

#include <QAbstractItemModelTester>

#include <functional>
#include <memory>

#include "cbetokens.h"
#include "configuration.h"
#include "englishtranslation.h"
#include "modeltext.h"
#include "plant.h"
#include "plantbuilder.h"
#include "zdgroupsmodel.h"

using GroupsEdit = std::function<void(ZDGroupsModel &)>;
// Allows the edits of edits_data() to be stored in a test column; needed at global scope, like the
// alias it names.
Q_DECLARE_METATYPE(GroupsEdit)

namespace {

// Preset and model 10, networked.
constexpr int kModel = 10;

// The groups of the plant or the copy: "count direct low high".
QString countsText(const ZDGroupsSystem &g)
{
    // The last two values are group numbers counted from 1, with -1 for a group that is not set:
    // "400 300 -1 301" is 400 groups, 300 of them direct, no low group and 301 as the high one.
    return QStringLiteral("%1 %2 %3 %4")
        .arg(g.count())
        .arg(g.directGroupsCount())
        .arg(g.lowSensitivityGroupIndex())
        .arg(g.highSensitivityGroupIndex());
}

} // namespace

// Unlike a test with local models, this one keeps plant, model and tester as members. init() gives
// every data row a fresh set, and useGroups() can swap in another one within a test.
class TstGroupsModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tabs_data();
    void tabs();
    void sensitivity_data();
    void sensitivity();
    void directCount_data();
    void directCount();
    void select_data();
    void select();
    void selectedIndexes_data();
    void selectedIndexes();
    void edits_data();
    void edits();
    void formulas_data();
    void formulas();
    void withoutPlant();

private:
    // The plant's groups: 400, the first 300 direct; then a fresh model copy of them.
    void useGroups(int count, int direct);

    // The members are declared in the order of dependence, so they are destroyed the other way
    // round: tester, model, plant.
    std::unique_ptr<Plant> m_plant;
    std::unique_ptr<ZDGroupsModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    testutil::EnglishTranslation m_english;
};

void TstGroupsModel::initTestCase()
{
    QVERIFY(m_english.install());
}

void TstGroupsModel::init()
{
    QVERIFY(testutil::usePreset(kModel));
    m_plant = std::make_unique<Plant>();
    // Needs the plant from the line before, since the groups are set up in it and then copied into
    // the model.
    useGroups(400, 300);
}

void TstGroupsModel::cleanup()
{
    // The tester watches the model and the model points to the plant, so they are released in this
    // order.
    m_tester.reset();
    m_model.reset();
    m_plant.reset();
}

void TstGroupsModel::useGroups(int count, int direct)
{
    // The old tester has to go first, because the assignment to m_model below destroys the model
    // it watches.
    m_tester.reset();
    m_plant->groups.init(count);
    // The border comes after init(), which sets the number of groups that it divides into direct
    // and inverse ones.
    m_plant->groups.setDirectGroupsCount(direct);
    // Groups with status 0 show the icon null.png, which tabs() expects. A formula with an error
    // status would show errors.png instead.
    for (int p = 0; p < count; ++p)
        m_plant->groups.group(p)->setCBEStatus(0);
    m_model = std::make_unique<ZDGroupsModel>();
    m_model->setPlant(m_plant.get());
    m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(),
                                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The copy is filled here and not by setPlant(). The tester is already attached, so it watches
    // the rebuild as well.
    m_model->rebuildModel();
}

void TstGroupsModel::tabs_data()
{
    QTest::addColumn<bool>("direct");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("first");
    // Moving the border from 200 to 300 gave only groups 201 to 300 double consent.
    QTest::newRow("direct tab") << true << 300
                                << QStringLiteral("groupType=0 groupIconName=null.png groupDescription= groupCBE= "
                                                  "groupDoubleConsent=false groupIndex=#  1");
    // The inverse tab starts behind the border: 400 - 300 = 100 rows, and row 0 is group 301.
    // Numbers are padded to three places, as in "#  1".
    QTest::newRow("inverse tab") << false << 100
                                 << QStringLiteral("groupType=0 groupIconName=null.png groupDescription= groupCBE= "
                                                   "groupDoubleConsent=false groupIndex=#301");
}

void TstGroupsModel::tabs()
{
    QFETCH(bool, direct);
    QFETCH(int, rows);
    QFETCH(QString, first);
    QSignalSpy updates(m_model.get(), &ZDGroupsModel::dataUpdated);
    m_model->setDirectGroupsFilter(direct);
    // The model starts on the direct tab, so choosing it again causes no update. A real change of
    // tab causes exactly one.
    QCOMPARE(updates.count(), direct ? 0 : 1);
    QCOMPARE(m_model->rowCount(), rows);
    QCOMPARE(m_model->columnCount(), 6);
    // 163 adds up Qt's flags for selectable (1), editable (2), enabled (32) and never having
    // children (128).
    QCOMPARE(m_model->flags(m_model->index(0, 5)), Qt::ItemFlags(163));
    QCOMPARE(testutil::rowText(*m_model, 0), first);
}

// Enabling one sensitivity group, then the other: the first inverse group, the second when the
// other holds the first and three inverse groups exist.
void TstGroupsModel::sensitivity_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("direct");
    QTest::addColumn<QString>("afterHigh");
    QTest::addColumn<QString>("afterLow");
    // The high group is enabled first and takes 301; the low one then finds it taken and moves on
    // to 302.
    QTest::newRow("100 inverse groups") << 400 << 300 << QStringLiteral("400 300 -1 301")
                                        << QStringLiteral("400 300 302 301");
    // With only two inverse groups there is no moving on, so both kinds share group 301.
    QTest::newRow("two inverse groups") << 302 << 300 << QStringLiteral("302 300 -1 301")
                                        << QStringLiteral("302 300 301 301");
}

void TstGroupsModel::sensitivity()
{
    QFETCH(int, count);
    QFETCH(int, direct);
    QFETCH(QString, afterHigh);
    QFETCH(QString, afterLow);
    useGroups(count, direct);
    m_model->enableHighSensibilityGroup(true);
    // Read from the plant: enabling a group is written back at once, without a separate save.
    QCOMPARE(countsText(m_plant->groups), afterHigh);
    m_model->enableLowSensibilityGroup(true);
    QCOMPARE(countsText(m_plant->groups), afterLow);
    QCOMPARE(countsText(m_model->groups()), afterLow);

    // Enabling again or disabling one that is off neither writes back nor rebuilds.
    m_plant->clearModified(~0u);
    // The marks were cleared just before and the spy starts at zero, so any write-back or rebuild
    // by the two calls below would be seen.
    QSignalSpy updates(m_model.get(), &ZDGroupsModel::dataUpdated);
    m_model->enableHighSensibilityGroup(true);
    m_model->enableLowSensibilityGroup(true);
    QCOMPARE(updates.count(), 0);
    QCOMPARE(m_plant->getModificationStat(), 0u);

    m_model->enableHighSensibilityGroup(false);
    QCOMPARE(m_model->getHighSensibilityGroupIndex(), -1);
    m_model->enableHighSensibilityGroup(false);
    // Two calls but one update: the first switches the high group off, the second finds it off
    // already.
    QCOMPARE(updates.count(), 1);
    QCOMPARE(m_plant->groups.highSensitivityGroupIndex(), -1);
}

// Accepted values run up to the number of groups: 400 makes all of them direct, 401 and -1 leave
// everything as it was. The current value causes no rebuild either.
void TstGroupsModel::directCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("rebuilds");
    QTest::newRow("current count") << 300 << QStringLiteral("400 300 -1 -1") << 0;
    QTest::newRow("negative") << -1 << QStringLiteral("400 300 -1 -1") << 0;
    QTest::newRow("above the groups") << 401 << QStringLiteral("400 300 -1 -1") << 0;
    QTest::newRow("all direct") << 400 << QStringLiteral("400 400 -1 -1") << 1;
    QTest::newRow("fewer") << 10 << QStringLiteral("400 10 -1 -1") << 1;
}

void TstGroupsModel::directCount()
{
    QFETCH(int, count);
    QFETCH(QString, after);
    QFETCH(int, rebuilds);
    QSignalSpy updates(m_model.get(), &ZDGroupsModel::dataUpdated);
    m_model->setDirectGrupsCount(count);
    QCOMPARE(updates.count(), rebuilds);
    QCOMPARE(countsText(m_plant->groups), after);
    // The direct tab is showing, so its row count must follow the border, for a refused value as
    // well as for an accepted one.
    QCOMPARE(m_model->rowCount(), m_model->getDirectGrupsCount());
}

// The position counts from 0 over the whole list, while the signal carries the row within the
// visible tab. With 300 direct groups, position 300 is row 300 - 300 = 0 of the inverse tab.
void TstGroupsModel::select_data()
{
    QTest::addColumn<bool>("direct");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("emitted");
    QTest::newRow("direct group on the direct tab") << true << 5 << QStringLiteral("remoteSelect(5)");
    QTest::newRow("direct group on the inverse tab") << false << 5 << QString();
    QTest::newRow("inverse group on the inverse tab") << false << 300 << QStringLiteral("remoteSelect(0)");
    // A group that belongs to the other tab is not signalled, and the tab is not changed for it.
    QTest::newRow("inverse group on the direct tab") << true << 399 << QString();
    QTest::newRow("beyond the list") << false << 400 << QString();
    QTest::newRow("negative") << true << -1 << QString();
}

void TstGroupsModel::select()
{
    QFETCH(bool, direct);
    QFETCH(int, position);
    QFETCH(QString, emitted);
    m_model->setDirectGroupsFilter(direct);
    QSignalSpy selects(m_model.get(), &ZDGroupsModel::remoteSelect);
    m_model->select(position);
    QCOMPARE(testutil::signalText(selects), emitted);
}

// Three or more consecutive rows are joined as "1 - 3", a pair stays "1; 2". Rows are taken in the
// order given, so 2, 0, 1 is no run. On the inverse tab the numbers start at 301.
void TstGroupsModel::selectedIndexes_data()
{
    QTest::addColumn<bool>("direct");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("text");
    QTest::newRow("run of three and one") << true << QList<int>{0, 1, 2, 4} << QStringLiteral("Group Number: 1 - 3; 5");
    QTest::newRow("pair and one") << true << QList<int>{0, 1, 4} << QStringLiteral("Group Number: 1; 2; 5");
    QTest::newRow("not sorted") << true << QList<int>{2, 0, 1} << QStringLiteral("Group Number: 3; 1; 2");
    QTest::newRow("inverse tab numbers") << false << QList<int>{0, 1, 2} << QStringLiteral("Group Number: 301 - 303");
    QTest::newRow("empty") << true << QList<int>{} << QStringLiteral("Group Number: ");
}

void TstGroupsModel::selectedIndexes()
{
    QFETCH(bool, direct);
    QFETCH(QList<int>, rows);
    QFETCH(QString, text);
    m_model->setDirectGroupsFilter(direct);
    QCOMPARE(m_model->getSelectedIndexesStr(rows), text);
}

// The single-group edits on the inverse tab (rows 0.. are groups 301..): the rows signalled, the
// plant written back, the groups after.
void TstGroupsModel::edits_data()
{
    using Edit = GroupsEdit;
    // Each edit names rows of the inverse tab, valid from 0 to 99. The groups column lists what
    // the plant holds afterwards, with a + for double consent.
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("emitted");
    QTest::addColumn<QString>("groups");

    // Group 303 (row 2) starts with the description "Old" and double consent.
    QTest::newRow("describe rows 4 and 1")
        << Edit([](ZDGroupsModel &m) { m.setGroupDescription(QList<int>{4, 1, 100}, QStringLiteral("Fans")); })
        << QStringLiteral("dataChanged(1,0 4,5 [259])") << QStringLiteral("302:'Fans' 303:'Old'+ 305:'Fans'");
    // The list version above names role 259, while this one for a single row sends an empty list,
    // which in Qt means that any role may have changed.
    QTest::newRow("describe one row")
        << Edit([](ZDGroupsModel &m) { m.setGroupDescription(0, QStringLiteral("Hall")); })
        << QStringLiteral("dataChanged(0,0 0,5 [])") << QStringLiteral("301:'Hall' 303:'Old'+");
    QTest::newRow("same description") << Edit([](ZDGroupsModel &m) { m.setGroupDescription(2, QStringLiteral("Old")); })
                                      << QString() << QStringLiteral("303:'Old'+");
    // Row 2 has the flag already, so only row 3 changes and the signalled span starts there.
    QTest::newRow("double consent") << Edit([](ZDGroupsModel &m) { m.setDoubleConsentFlag({2, 3}, true); })
                                    << QStringLiteral("dataChanged(3,0 3,5 [261])") << QStringLiteral("303:'Old'+ 304:''+");
    // The source row among the targets is passed over. One signal covers the span from the lowest
    // to the highest changed row, so rows 1 to 4 are signalled although nothing in them changed.
    QTest::newRow("copy row 2 to 0 and 5") << Edit([](ZDGroupsModel &m) { m.copy(2, {5, 2, 0}); })
                                           << QStringLiteral("dataChanged(0,0 5,5 [])")
                                           << QStringLiteral("301:'Old'+ 303:'Old'+ 306:'Old'+");
    QTest::newRow("copy onto itself") << Edit([](ZDGroupsModel &m) { m.copy(2, {2}); }) << QString()
                                      << QStringLiteral("303:'Old'+");
    QTest::newRow("copy from beyond") << Edit([](ZDGroupsModel &m) { m.copy(100, {0}); }) << QString()
                                      << QStringLiteral("303:'Old'+");
    // The empty groups text shows that the description and the double consent of group 303 are
    // both gone.
    QTest::newRow("reset") << Edit([](ZDGroupsModel &m) { m.resetGroups({3, 2}); })
                           << QStringLiteral("dataChanged(2,0 3,5 [])") << QString();
}

void TstGroupsModel::edits()
{
    using Edit = GroupsEdit;
    QFETCH(Edit, edit);
    QFETCH(QString, emitted);
    QFETCH(QString, groups);
    // Position 302 is group 303, row 2 of the inverse tab. It is written into the plant first and
    // reaches the model with the rebuild below.
    m_plant->groups.group(302)->setDescription(QStringLiteral("Old"));
    m_plant->groups.group(302)->setDoubleConsent(true);
    m_model->rebuildModel();
    m_model->setDirectGroupsFilter(false);
    // Cleared after the rebuild and the change of tab, so that the mark checked at the end can
    // only come from the edit.
    m_plant->clearModified(~0u);
    QVERIFY(!m_model->isEmpty(2));
    QVERIFY(m_model->isEmpty(100));

    QSignalSpy changes(m_model.get(), &QAbstractItemModel::dataChanged);
    edit(*m_model);
    QCOMPARE(testutil::signalText(changes), emitted);
    QStringList used;
    for (int p = 0; p < m_plant->groups.count(); ++p) {
        const ZDGroup *g = m_plant->groups.group(p);
        // Positions below 300 are left out because groups 201 to 300 carry double consent from the
        // setup and would fill the list.
        if (p >= 300 && (!g->description().isEmpty() || g->doubleConsent()))
            used << QStringLiteral("%1:'%2'%3").arg(p + 1).arg(g->description()).arg(g->doubleConsent() ? "+" : "");
    }
    QCOMPARE(used.join(QLatin1Char(' ')), groups);
    // Signal and write-back belong together: an edit that changes no row must not mark the plant's
    // groups as modified.
    QCOMPARE(m_plant->getModificationStat() & Plant::MOD_GROUPS, emitted.isEmpty() ? 0u : uint(Plant::MOD_GROUPS));
}

// A formula set on group 1 is checked against the plant: its icon, tool tip and stored status.
void TstGroupsModel::formulas_data()
{
    QTest::addColumn<QString>("panelText");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("failed");
    // Group 1 may refer to group 8, which comes after it, without an error. The other row names
    // 9999, far beyond the 400 groups of the plant.
    QTest::newRow("direct group naming a later group") << QStringLiteral("(G8)") << QStringLiteral("null.png") << false;
    QTest::newRow("group beyond the plant") << QStringLiteral("(G9999)") << QStringLiteral("errors.png") << true;
}

void TstGroupsModel::formulas()
{
    QFETCH(QString, panelText);
    QFETCH(QString, icon);
    QFETCH(bool, failed);
    QSignalSpy changes(m_model.get(), &QAbstractItemModel::dataChanged);
    // The model takes and shows formulas as editor text, while the plant stores the panel text.
    // The checks below look at both sides of this conversion.
    m_model->setCBE({0}, ZDQ7::panelToEditorText(panelText));
    // The icon role 258 is signalled along with the formula role 260, because the icon depends on
    // the result of the check.
    QCOMPARE(testutil::signalText(changes), QStringLiteral("dataChanged(0,0 0,5 [260, 258])"));
    QCOMPARE(m_plant->groups.group(0)->cbe(), panelText);
    QCOMPARE(m_model->data(m_model->index(0, 0), ZDGroupsModel::groupCBE).toString(),
             ZDQ7::panelToEditorText(panelText));
    QCOMPARE(m_model->data(m_model->index(0, 0), ZDGroupsModel::groupIconName).toString(), icon);
    QCOMPARE(m_model->getIconToolTip(0).isEmpty(), !failed);
    // A faulty formula is stored and marked as modified like a good one; only the icon and the
    // tool tip tell of the error.
    QCOMPARE(m_plant->getModificationStat() & Plant::MOD_CBE, uint(Plant::MOD_CBE));

    // A sensitivity group's mark shows only on a group whose formula is fine.
    m_model->setDirectGroupsFilter(false);
    // Enabled on the inverse tab, where row 0 is group 301, the first inverse group and so the one
    // that becomes the high group. The formula set above is on group 1 and does not affect its
    // icon.
    m_model->enableHighSensibilityGroup(true);
    QCOMPARE(m_model->data(m_model->index(0, 0), ZDGroupsModel::groupIconName).toString(),
             QStringLiteral("highSensibilityGroup_on.png"));
}

void TstGroupsModel::withoutPlant()
{
    m_model->setPlant(nullptr);
    // The rows go with this rebuild: without a plant there is nothing to copy, and the border and
    // both sensitivity groups read -1.
    m_model->rebuildModel();
    QCOMPARE(m_model->rowCount(), 0);
    QCOMPARE(countsText(m_model->groups()), QStringLiteral("0 -1 -1 -1"));
    QVERIFY(m_model->isEmpty(0));
    QCOMPARE(m_model->getIconToolTip(0), QString());

    // A copy of unchecked groups without a plant: the icon says error, the tool tip nothing.
    m_model->setPlant(m_plant.get());
    m_plant->groups.group(0)->setCBE(QStringLiteral("(G8)"));
    m_model->rebuildModel();
    // No rebuild follows, so the model keeps its 400 copied groups while it has no plant to check
    // them against.
    m_model->setPlant(nullptr);
    QCOMPARE(m_model->data(m_model->index(0, 0), ZDGroupsModel::groupIconName).toString(), QStringLiteral("errors.png"));
    QCOMPARE(m_model->getIconToolTip(0), QString());
    QSignalSpy changes(m_model.get(), &QAbstractItemModel::dataChanged);
    m_model->setGroupDescription(QList<int>{0}, QStringLiteral("x"));
    // Without a plant a new description signals nothing, whereas the formula edit below still
    // signals its row.
    QCOMPARE(changes.count(), 0);
    m_model->setCBE({1}, ZDQ7::panelToEditorText(QStringLiteral("(G8)")));
    QCOMPARE(changes.count(), 1);
}

// These tests need no windows or boxes, so a plain core application is enough and no display is
// required.
QTEST_GUILESS_MAIN(TstGroupsModel)
#include "tst_groupsmodel.moc"
