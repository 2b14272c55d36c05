// The areas table: rows of the plant's zones, the selection edits with their write-back, row spans
// and description signal, the counts pushed by the plant, and the copy without a plant.
#include <QtTest>

#include <QAbstractItemModelTester>

#include <functional>
#include <memory>

#include "configuration.h"
#include "modeltext.h"
#include "plant.h"
#include "plantbuilder.h"
#include "zdareamodel.h"

using AreaEdit = std::function<void(ZDAreaModel &)>;
// Lets QVariant carry the function, which addColumn and QFETCH need. The macro has to stand at
// global scope.
Q_DECLARE_METATYPE(AreaEdit)

namespace {

constexpr int kModel = 10;

// The zones with anything set, "number:'text'[n][p]cC".
QString areasText(const ZDAreasSystem &areas)
{
    // Reads the stored values, where the correlation counts from 0: the stored 2 of zone 5 is
    // shown as 3 by the table.
    QStringList used;
    for (int p = 0; p < areas.count(); ++p) {
        const ZDArea *a = areas.area(p);
        // The sensor and module counts don't make a zone appear, so zone 10, which has only
        // counts, is left out.
        if (a->description.isEmpty() && !a->nightAndDay && !a->preAlarm && a->correlation == 0)
            continue;
        // Zone 5 after init() reads "5:'Hall'nc2": night and day on, no pre-alarm, stored
        // correlation 2.
        used << QStringLiteral("%1:'%2'%3%4c%5")
                    .arg(a->index)
                    .arg(a->description)
                    .arg(a->nightAndDay ? "n" : "")
                    .arg(a->preAlarm ? "p" : "")
                    .arg(a->correlation);
    }
    return used.join(QLatin1Char(' '));
}

} // namespace

// Every test gets its own plant and model. An edit is judged by the signals, the plant's zones and
// the model's own copy together.
class TstAreaModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rows();
    void edits_data();
    void edits();
    void countsFromPlant();
    void countsFollowThePlant();
    void withoutPlant();

private:
    std::unique_ptr<Plant> m_plant;
    std::unique_ptr<ZDAreaModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

// Runs before each data row too, so no edit sees the result of another.
void TstAreaModel::init()
{
    QVERIFY(testutil::usePreset(kModel));
    m_plant = std::make_unique<Plant>();
    // Zone 5 (row 4) is the copy source; zone 8 (row 7) has only a correlation.
    ZDArea *five = m_plant->areas.area(4);
    five->description = QStringLiteral("Hall");
    five->nightAndDay = true;
    five->correlation = 2;
    m_plant->areas.area(7)->correlation = 5;
    // Zone 10 carries counts of one and four digits for the padding checks, and edits() reads the
    // 7 again to see that write-back leaves it alone.
    m_plant->areas.area(9)->sensorCount = 7;
    m_plant->areas.area(9)->moduleCount = 1234;
    m_model = std::make_unique<ZDAreaModel>();
    m_model->setPlant(m_plant.get());
    m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(),
                                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_model->rebuildModel();
    // Clears what the setup marked, so that a modification found later comes from the edit under
    // test.
    m_plant->clearModified(~0u);
}

// Tears down against the order of use: the tester watches the model, and the model was handed a
// raw pointer to the plant.
void TstAreaModel::cleanup()
{
    m_tester.reset();
    m_model.reset();
    m_plant.reset();
}

void TstAreaModel::rows()
{
    QCOMPARE(m_model->rowCount(), m_plant->areas.count());
    QCOMPARE(m_model->columnCount(), 8);
    // 163 is 1 + 2 + 32 + 128: selectable, editable, enabled and never with children.
    QCOMPARE(m_model->flags(m_model->index(0, 7)), Qt::ItemFlags(163));
    QCOMPARE(testutil::rowText(*m_model, 0),
             QStringLiteral("areaIconName=null.png areaDescription= areaNightAndDaySensibility=false areaPreAllarm=false "
                            "areaCorrelation=1 areaSensorCount=  0 areaModuleCount=  0 areaIndex=1"));
    QCOMPARE(testutil::rowText(*m_model, 4),
             QStringLiteral("areaIconName=null.png areaDescription=Hall areaNightAndDaySensibility=true "
                            "areaPreAllarm=false areaCorrelation=3 areaSensorCount=  0 areaModuleCount=  0 areaIndex=5"));
    // Counts are padded to three characters, and a longer number is kept whole.
    QCOMPARE(m_model->data(m_model->index(9, 0), ZDAreaModel::areaSensorCount).toString(), QStringLiteral("  7"));
    QCOMPARE(m_model->data(m_model->index(9, 0), ZDAreaModel::areaModuleCount).toString(), QStringLiteral("1234"));
    QVERIFY(m_model->isNull(7)); // a correlation alone is empty
    QVERIFY(!m_model->isNull(4));
    // A row outside the table counts as empty, and its check boxes read as off.
    QVERIFY(m_model->isNull(-1));
    QVERIFY(m_model->getNightAndDayCheck(4));
    QVERIFY(!m_model->getNightAndDayCheck(-1));
    QVERIFY(!m_model->getPreAllarmCheck(m_model->rowCount()));
}

void TstAreaModel::edits_data()
{
    QTest::addColumn<AreaEdit>("edit");
    // An empty text here means more than no signal: edits() then also expects the plant to be
    // unmodified.
    QTest::addColumn<QString>("emitted");
    QTest::addColumn<QString>("areas");
    // The state init() leaves, expected again wherever an edit must be ignored.
    const QString before = QStringLiteral("5:'Hall'nc2 8:''c5");

    // One dataChanged spans the lowest to the highest row, 2 to 5, including the untouched rows
    // between. The description signal keeps the caller's order.
    QTest::newRow("describe rows 5 and 2")
        << AreaEdit([](ZDAreaModel &m) { m.setAreaDescription(QList<int>{5, 2}, QStringLiteral("Lab")); })
        << QStringLiteral("dataChanged(2,0 5,7 [258]) descritionModified([5, 2] Lab)")
        << QStringLiteral("3:'Lab'c0 5:'Hall'nc2 6:'Lab'c0 8:''c5");
    // The single-row form gives an empty role list, which in Qt means that any role may have
    // changed.
    QTest::newRow("describe one row")
        << AreaEdit([](ZDAreaModel &m) { m.setAreaDescription(0, QStringLiteral("Lab")); })
        << QStringLiteral("dataChanged(0,0 0,7 []) descritionModified([0] Lab)")
        << QStringLiteral("1:'Lab'c0 5:'Hall'nc2 8:''c5");
    // Correlations are accepted from 1 to 10 as shown; 0 and 11 lie just outside.
    QTest::newRow("correlation 0") << AreaEdit([](ZDAreaModel &m) { m.setCorrelation({0}, 0); }) << QString() << before;
    QTest::newRow("correlation 11") << AreaEdit([](ZDAreaModel &m) { m.setCorrelation({0}, 11); }) << QString() << before;
    // Row 4 already stores 2, shown as 3, so nothing is written or signalled.
    QTest::newRow("correlation already 3") << AreaEdit([](ZDAreaModel &m) { m.setCorrelation({4}, 3); }) << QString()
                                           << before;
    // Row -1 is skipped. Rows 1 and 4 store 9 for the shown 10, and the span runs from 1 to 4.
    QTest::newRow("correlation 10") << AreaEdit([](ZDAreaModel &m) { m.setCorrelation({4, 1, -1}, 10); })
                                    << QStringLiteral("dataChanged(1,0 4,7 [261])")
                                    << QStringLiteral("2:''c9 5:'Hall'nc9 8:''c5");
    // Row 4 is on already, so the span covers only row 3, the one that changed.
    QTest::newRow("night and day") << AreaEdit([](ZDAreaModel &m) { m.setNightAndDayCheck({4, 3}, true); })
                                   << QStringLiteral("dataChanged(3,0 3,7 [259])")
                                   << QStringLiteral("4:''nc0 5:'Hall'nc2 8:''c5");
    QTest::newRow("pre-alarm") << AreaEdit([](ZDAreaModel &m) { m.enablePreAllarm({4}, true); })
                               << QStringLiteral("dataChanged(4,0 4,7 [260])") << QStringLiteral("5:'Hall'npc2 8:''c5");
    // Row 7 has nothing but a correlation, which doesn't count as content, so there is nothing to
    // reset.
    QTest::newRow("reset empty rows") << AreaEdit([](ZDAreaModel &m) { m.reset({0, 7}); }) << QString() << before;
    // Only row 4 changes, so the span is that row, but the description signal still carries the
    // whole selection with an empty text.
    QTest::newRow("reset keeps the correlation")
        << AreaEdit([](ZDAreaModel &m) { m.reset({7, 4}); })
        << QStringLiteral("dataChanged(4,0 4,7 [258, 259, 260]) descritionModified([7, 4] )")
        << QStringLiteral("5:''c2 8:''c5");
    // The source is dropped from the targets, leaving 7 and 9. The correlation is copied as well:
    // zone 8 goes from 5 to 2.
    QTest::newRow("copy row 4 onto 4, 7 and 9")
        << AreaEdit([](ZDAreaModel &m) { m.copy(4, {4, 7, 9}); })
        << QStringLiteral("dataChanged(7,0 9,7 []) descritionModified([7, 9] Hall)")
        << QStringLiteral("5:'Hall'nc2 8:'Hall'nc2 10:'Hall'nc2");
    QTest::newRow("copy from outside") << AreaEdit([](ZDAreaModel &m) { m.copy(-1, {1}); }) << QString() << before;
}

void TstAreaModel::edits()
{
    QFETCH(AreaEdit, edit);
    QFETCH(QString, emitted);
    QFETCH(QString, areas);
    QSignalSpy changes(m_model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy descriptions(m_model.get(), &ZDAreaModel::descritionModified);
    edit(*m_model);
    // Either text may be empty, and trimming removes the joining space it leaves behind.
    QCOMPARE(QStringList({testutil::signalText(changes), testutil::signalText(descriptions)}).join(QLatin1Char(' ')).trimmed(),
             emitted);
    QCOMPARE(areasText(m_plant->areas), areas);
    // The model keeps its own copy of the zones, so an edit has to reach both.
    QCOMPARE(areasText(m_model->areas()), areas);
    QCOMPARE(m_plant->getModificationStat() != 0, !emitted.isEmpty());
    // The counts stay the plant's.
    QCOMPARE(m_plant->areas.area(9)->sensorCount, 7u);
}

void TstAreaModel::countsFromPlant()
{
    // Written straight into the plant, so the table learns of it only through updateAreas().
    m_plant->areas.area(2)->sensorCount = 3;
    m_plant->areas.area(6)->moduleCount = 2;
    QSignalSpy changes(m_model.get(), &QAbstractItemModel::dataChanged);
    m_model->updateAreas({6, 2});
    QCOMPARE(testutil::signalText(changes), QStringLiteral("dataChanged(2,0 6,7 [])"));
    QCOMPARE(m_model->data(m_model->index(2, 0), ZDAreaModel::areaSensorCount).toString(), QStringLiteral("  3"));
    // An empty list emits nothing, so the count stays at the one signal from before.
    m_model->updateAreas({});
    QCOMPARE(changes.count(), 1);
}

// The plant's zone-count request reaches the table by itself, from the plant handed in only.
void TstAreaModel::countsFollowThePlant()
{
    QSignalSpy changes(m_model.get(), &QAbstractItemModel::dataChanged);
    m_plant->areas.area(3)->moduleCount = 4;
    emit m_plant->updateAreasModelRqst({3});
    QCOMPARE(testutil::signalText(changes), QStringLiteral("dataChanged(3,0 3,7 [])"));
    QCOMPARE(m_model->data(m_model->index(3, 0), ZDAreaModel::areaModuleCount).toString(), QStringLiteral("  4"));

    changes.clear();
    Plant other;
    m_model->setPlant(&other);
    // The former plant must have been disconnected, or this would still refresh row 3.
    emit m_plant->updateAreasModelRqst({3});
    QCOMPARE(testutil::signalText(changes), QString());
    emit other.updateAreasModelRqst({1});
    QCOMPARE(testutil::signalText(changes), QStringLiteral("dataChanged(1,0 1,7 [])"));
}

void TstAreaModel::withoutPlant()
{
    m_model->setPlant(nullptr);
    QSignalSpy updates(m_model.get(), &ZDAreaModel::dataUpdated);
    m_model->rebuildModel();
    // The rebuild still reports itself and keeps the full number of rows, but they are blank.
    QCOMPARE(updates.count(), 1);
    QCOMPARE(m_model->rowCount(), m_plant->areas.count());
    QCOMPARE(areasText(m_model->areas()), QString());
    QSignalSpy changes(m_model.get(), &QAbstractItemModel::dataChanged);
    // Without a plant the single-row form does nothing, while the list form below edits the
    // model's own copy and signals it.
    m_model->setAreaDescription(1, QStringLiteral("x"));
    QCOMPARE(changes.count(), 0);
    m_model->setAreaDescription(QList<int>{1}, QStringLiteral("y"));
    QCOMPARE(changes.count(), 1);
    // The detached plant keeps its zones through both edits.
    QCOMPARE(areasText(m_plant->areas), QStringLiteral("5:'Hall'nc2 8:''c5"));
}

// Needs no window system: the models run on a plain QCoreApplication.
QTEST_GUILESS_MAIN(TstAreaModel)
#include "tst_areamodel.moc"
