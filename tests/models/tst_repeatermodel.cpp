// The repeaters table: rows and roles read from the open plant, the selection edits with their one
// dataChanged span and modification marks, and the empty table without a plant.
#include <QtTest>

#include <QAbstractItemModelTester>

#include <memory>

#include "configuration.h"
#include "modeltext.h"
#include "plant.h"
#include "plantbuilder.h"
#include "zdrepeatermodel.h"

namespace {

// Preset and model 10, networked: eight repeaters.
constexpr int kModel = 10;

} // namespace

class TstRepeaterModel : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and before each data row of edits(), so an edit made in one
    // row never reaches the next.
    void init();
    void cleanup();
    void shape();
    void rows();
    void edits_data();
    void edits();
    void withoutPlant();

private:
    // Owned here and lent to the models as a raw pointer, so it has to outlive each model that was
    // given it.
    std::unique_ptr<Plant> m_plant;
};

void TstRepeaterModel::init()
{
    // The preset comes before the plant is constructed, and the count check after it ties the row
    // numbers 0 to 7 used below to this preset.
    QVERIFY(testutil::usePreset(kModel));
    m_plant = std::make_unique<Plant>();
    QCOMPARE(m_plant->repeaters.count(), 8);
}

void TstRepeaterModel::cleanup()
{
    // The test function has returned by now and its local models are gone, so none is left holding
    // the pointer.
    m_plant.reset();
}

void TstRepeaterModel::shape()
{
    ZDRepeaterModel model;
    model.setPlant(m_plant.get());
    // Attached after setPlant(), so the tester's first pass already runs over the eight rows; a
    // broken model rule is reported as a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 8);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    // 163 is 128 + 32 + 2 + 1: never has children, enabled, editable and selectable. The index is
    // the last cell, row 7 and column 2.
    QCOMPARE(model.flags(model.index(7, 2)), Qt::ItemFlags(163));
    const QHash<int, QByteArray> names = model.roleNames();
    // Custom roles count up from Qt::UserRole + 1, which is 257. The numbers are written out
    // because the signal texts in edits_data() use them too.
    QCOMPARE(names.value(257), QByteArray("rptIndex"));
    QCOMPARE(names.value(258), QByteArray("rptDescription"));
    QCOMPARE(names.value(259), QByteArray("rptEnabledStat"));
    QCOMPARE(names.value(Qt::DisplayRole), QByteArray("display"));

    // Has to be registered before the data() call that prints it. The text must match exactly, tab
    // included, and the test fails if the message never comes.
    QTest::ignoreMessage(QtDebugMsg, "ZDRepeaterModel::data:Role: 0\tNot Handled");
    QVERIFY(!model.data(model.index(0, 0), Qt::DisplayRole).isValid());
}

void TstRepeaterModel::rows()
{
    // Set on the plant before the model is attached, so the rows below show what the model reads
    // and not what it was told through a signal.
    m_plant->repeaters.repeater(1)->description = QStringLiteral("Lobby");
    m_plant->repeaters.setEnabled(1, true, false);
    ZDRepeaterModel model;
    model.setPlant(m_plant.get());
    // The shown index is the row plus one: row 0 reads 1 and row 1 reads 2.
    QCOMPARE(testutil::rowText(model, 0), QStringLiteral("rptIndex=#  1 rptDescription= rptEnabledStat=false"));
    QCOMPARE(testutil::rowText(model, 1), QStringLiteral("rptIndex=#  2 rptDescription=Lobby rptEnabledStat=true"));
    QVERIFY(model.isEnableRTP(1));
    QVERIFY(!model.isEnableRTP(0));
    // -1 and 8 lie just outside the rows 0 to 7 and must answer false.
    QVERIFY(!model.isEnableRTP(-1));
    QVERIFY(!model.isEnableRTP(8));
}

// What each edit emits and how many repeaters it marks.
void TstRepeaterModel::edits_data()
{
    // Chooses the call in edits(): true for setDescription(), false for enableRPT().
    QTest::addColumn<bool>("description");
    QTest::addColumn<QList<int>>("selection");
    // The expected signal as first cell, last cell and roles. Rows 5, 1 and 1 give 1,0 to 5,2:
    // lowest to highest row over all three columns, with the untouched rows between them included.
    // Empty means no signal, and edits() then also expects no modification mark.
    QTest::addColumn<QString>("emitted");
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QString>("texts");

    // Repeater 3 (row 2) starts enabled with the text "Old".
    QTest::newRow("enable rows 5 and 1: one span")
        << false << QList<int>{5, 1, 1} << QStringLiteral("dataChanged(1,0 5,2 [259])")
        << QStringLiteral("1 2 5") << QStringLiteral("2:Old");
    // Row 2 is enabled from the start, so nothing changes and no signal is due.
    QTest::newRow("enable one already enabled") << false << QList<int>{2} << QString() << QStringLiteral("2")
                                                << QStringLiteral("2:Old");
    // Only row 0 is left of the selection, so the span is that single row; row 2 in the enabled
    // list comes from the setup.
    QTest::newRow("rows outside skipped") << false << QList<int>{-1, 8, 0} << QStringLiteral("dataChanged(0,0 0,2 [259])")
                                          << QStringLiteral("0 2") << QStringLiteral("2:Old");
    QTest::newRow("describe three") << true << QList<int>{7, 2, 4} << QStringLiteral("dataChanged(2,0 7,2 [258])")
                                    << QStringLiteral("2") << QStringLiteral("2:New 4:New 7:New");
    // With no signal expected, edits() passes "Old", the text row 2 already has.
    QTest::newRow("describe with the same text") << true << QList<int>{2} << QString() << QStringLiteral("2")
                                                 << QStringLiteral("2:Old");
    QTest::newRow("describe an empty selection") << true << QList<int>{} << QString() << QStringLiteral("2")
                                                 << QStringLiteral("2:Old");
}

void TstRepeaterModel::edits()
{
    QFETCH(bool, description);
    QFETCH(QList<int>, selection);
    QFETCH(QString, emitted);
    QFETCH(QString, enabled);
    QFETCH(QString, texts);

    m_plant->repeaters.setEnabled(2, true, false);
    m_plant->repeaters.repeater(2)->description = QStringLiteral("Old");
    // Clears all the bits the setup may have set, so the final check sees only what the edit
    // marked.
    m_plant->clearModified(~0u);
    ZDRepeaterModel model;
    model.setPlant(m_plant.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    if (description) {
        // The text follows from the expected signal: "Old" where nothing may change, "New"
        // otherwise.
        model.setDescription(selection, emitted.isEmpty() ? QStringLiteral("Old") : QStringLiteral("New"));
    } else {
        model.enableRPT(selection, true);
    }
    QCOMPARE(testutil::signalText(changes), emitted);

    // Read from the plant and not through the model, to prove that the edit reached the data.
    QStringList on, described;
    for (int p = 0; p < m_plant->repeaters.count(); ++p) {
        const KRRepeater *r = m_plant->repeaters.repeater(p);
        if (r->enabled)
            on << QString::number(p);
        // Repeaters without a text are left out, so a description written to a wrong row would
        // show up as an extra entry.
        if (!r->description.isEmpty())
            described << QStringLiteral("%1:%2").arg(p).arg(r->description);
    }
    QCOMPARE(on.join(QLatin1Char(' ')), enabled);
    QCOMPARE(described.join(QLatin1Char(' ')), texts);
    // Signal and mark go together: an edit that emits nothing must leave the plant unmodified.
    QCOMPARE(m_plant->getModificationStat(), emitted.isEmpty() ? 0u : uint(Plant::MOD_REPEATERS));
}

void TstRepeaterModel::withoutPlant()
{
    ZDRepeaterModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    // Rows 0 and 1 do not exist without a plant, so both edits must return without a signal.
    model.enableRPT({0, 1}, true);
    model.setDescription({0}, QStringLiteral("x"));
    QCOMPARE(changes.count(), 0);
    QVERIFY(!model.isEnableRTP(0));
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // A rebuild announces one reset even when there is nothing to show.
    model.rebuildModel();
    QCOMPARE(resets.count(), 1);
}

// Needs only a core application, no GUI. The moc file is included below because the Q_OBJECT class
// is declared in this source file.
QTEST_GUILESS_MAIN(TstRepeaterModel)
#include "tst_repeatermodel.moc"
