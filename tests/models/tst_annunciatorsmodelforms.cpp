// What the annunciator and viewer models answer in each program: their role names and role texts,
// the rebuild for a CPU, the target of a filter row and the enabling of many units, written out
// as one text and compared with the program's own file of golden/.
#include <QtTest>

#include <QAbstractItemModelTester>

#include "csvreader.h"
#include "modeltext.h"
#include "plant.h"
#include "plantcontent.h"
#include "planttestcase.h"
#include "scriptedprompt.h"
#include "zdannunciatorsmodel.h"

namespace {

// Preset and model 10: a VT configuration, whose viewers have types in Tessivo.
constexpr int kModel = 10;

#ifdef TESSIVO_EDITION_XE
// The edition macro picks the golden file at compile time. The test body is the same for both
// editions, so a difference between the programs shows only in these text files.
const char kGolden[] = "annunciatorsmodel_forms_xe.txt";
#else
const char kGolden[] = "annunciatorsmodel_forms.txt";
#endif

// CPU 1: annunciator 2 "Desk" with one zone-alarm filter of zone 5; zone 6 "Roof".
void fillPlant(Plant &plant)
{
    // area() counts from 0, so area(5) is zone 6, while the filter below takes the zone number
    // itself.
    plant.areas.area(5)->description = QStringLiteral("Roof");
    ZDAnnunciator desk;
    desk.cpuNumber = 1;
    desk.index = 2;
    desk.description = QStringLiteral("Desk");
    KRAreaAlarmFilter zone(5);
    // Afterwards this is the desk's first filter, which target() reaches as child row 0 and prints
    // as "filter 2.1".
    desk.setFilter(-1, zone);
    // The key repeats desk.index, and cpu(0) is CPU 1, the one rebuildForCPU(0) shows.
    plant.cpuSystem.cpu(0)->annunciators().insert(2, desk);
}

// Keeps the order of the emitted roles, so a reordered role list also changes the golden text.
QString rolesText(const QVector<int> &roles)
{
    QStringList names;
    for (int role : roles)
        names << ZDAnnunciatorsModel::roleText(role);
    return names.join(QLatin1Char(' '));
}

// "parent/first-last roles" per dataChanged, parent "-" for the top rows.
QString refreshText(const QSignalSpy &spy)
{
    QStringList out;
    // The spy holds plain model indexes, which a reset or row move would invalidate, so this must
    // run before the model changes again.
    for (const QList<QVariant> &args : spy) {
        const QModelIndex first = args.at(0).value<QModelIndex>();
        const QModelIndex last = args.at(1).value<QModelIndex>();
        const QModelIndex parent = first.parent();
        // A change of the first filter under unit 2 reads "2/1-1" and then the role texts. These
        // are inserted last, so a percent sign in them can't be taken for a placeholder.
        out << QStringLiteral("%1/%2-%3 %4")
                   .arg(parent.isValid() ? QString::number(parent.row() + 1) : QStringLiteral("-"))
                   .arg(first.row() + 1)
                   .arg(last.row() + 1)
                   .arg(rolesText(args.at(2).value<QVector<int>>()));
    }
    return out.join(QStringLiteral("; "));
}

// Looks at the top rows only and numbers them from 1, as unit numbers are printed elsewhere in the
// text.
QString enabledRows(const ZDAnnunciatorsModel &model)
{
    QStringList rows;
    for (int r = 0; r < model.rowCount(); ++r)
        if (model.index(r, 0).data(ZDAnnunciatorsModel::devEnabled).toBool())
            rows << QString::number(r + 1);
    return rows.join(QLatin1Char(' '));
}

} // namespace

class TstAnnunciatorsModelForms : public testutil::PlantTestCase
{
    Q_OBJECT

public:
    TstAnnunciatorsModelForms() : PlantTestCase(kModel, fillPlant) {}

private slots:
    void matchesTheProgramsGoldenText();

private:
    // These four are plain methods rather than slots, so Qt Test doesn't run them as tests of
    // their own. Each returns one block of the golden text.
    QString rolesAndTexts();
    QString rebuild();
    QString target();
    QString enableMany();
};

QString TstAnnunciatorsModelForms::rolesAndTexts()
{
    const ZDAnnunciatorsModel model(false);
    const QHash<int, QByteArray> names = model.roleNames();
    QStringList lines;
    // A fixed walk over the numbers keeps the output stable, since QHash has no dependable order.
    // A role without a name prints "-" instead of being dropped, so there are 15 lines whatever
    // the model defines.
    for (int role = 256; role <= 270; ++role)
        lines << QStringLiteral("role %1 name %2 text %3")
                     .arg(role)
                     .arg(names.contains(role) ? QString::fromLatin1(names.value(role)) : QStringLiteral("-"))
                     .arg(ZDAnnunciatorsModel::roleText(role));
    return lines.join(QLatin1Char('\n'));
}

QString TstAnnunciatorsModelForms::rebuild()
{
    QStringList lines;
    for (bool viewer : {false, true}) {
        ZDAnnunciatorsModel model(viewer);
        // Attached before the plant is set, so that step and the rebuild are both checked for
        // model consistency.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setPlant(m_plant.get());
        // The spies start after setPlant(), so the counts describe rebuildForCPU() alone.
        QSignalSpy reset(&model, &ZDAnnunciatorsModel::modelReset);
        QSignalSpy cpu(&model, &ZDAnnunciatorsModel::activeCPUChanged);
        model.rebuildForCPU(0);
        lines << QStringLiteral("rebuild %1 for CPU 1: %2 rows, %3 reset, %4 CPU change, viewer types %5")
                     .arg(viewer ? "viewers" : "annunciators")
                     .arg(model.rowCount())
                     .arg(reset.count())
                     .arg(cpu.count())
                     .arg(model.hasViewerTypes() ? "yes" : "no");
    }
    return lines.join(QLatin1Char('\n'));
}

QString TstAnnunciatorsModelForms::target()
{
    QStringList lines;
    for (bool viewer : {false, true}) {
        ZDAnnunciatorsModel model(viewer);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setPlant(m_plant.get());
        model.rebuildForCPU(0);
        // Done before the spies exist, so enabling the viewer adds nothing to the reported counts.
        if (viewer) {
            // A viewer has no filter rows; its unit row is what the page could hand over.
            model.enableDevice({model.index(1, 0)}, true);
        }
        // Row 1 is unit 2. Annunciators go one level deeper, to the first filter below it.
        const QModelIndex row = viewer ? model.index(1, 0) : model.index(0, 0, model.index(1, 0));
        QSignalSpy changed(&model, &ZDAnnunciatorsModel::devicesChanged);
        QSignalSpy refreshed(&model, &ZDAnnunciatorsModel::dataChanged);
        // Only the last argument names a target; the other four stay at -1.
        model.selectTarget(row, -1, -1, -1, -1, 6);
        // The target is read back through the index taken before the call, so the call must not
        // reset the model.
        lines << QStringLiteral("target zone 6 on %1: target '%2', %3 report, refresh [%4]")
                     .arg(viewer ? "viewer 2" : "filter 2.1")
                     .arg(row.data(ZDAnnunciatorsModel::filterTarget).toString())
                     .arg(changed.count())
                     .arg(refreshText(refreshed));
    }
    return lines.join(QLatin1Char('\n'));
}

QString TstAnnunciatorsModelForms::enableMany()
{
    // Declared before the model, so it is there for every call below and is destroyed last.
    testutil::ScriptedPrompt prompt;
    ZDAnnunciatorsModel model(true);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setPlant(m_plant.get());
    model.rebuildForCPU(0);
    QModelIndexList all;
    for (int r = 0; r < model.rowCount(); ++r)
        all << model.index(r, 0);
    QSignalSpy changed(&model, &ZDAnnunciatorsModel::devicesChanged);
    // The page counts 20 units enabled already.
    model.enableDevice(all, true, 20);
    // Only the first report is counted, by the units in its argument. With no report at(0) would
    // be out of range, so 0 is printed.
    return QStringLiteral("enable %1 viewers with 20 counted: rows %2 enabled, %3 reported, boxes [%4]")
        .arg(all.size())
        .arg(enabledRows(model))
        .arg(changed.isEmpty() ? 0 : changed.at(0).at(0).value<ZDAnnunciatorsSystem>().count())
        .arg(prompt.asked.join(QStringLiteral("; ")));
}

void TstAnnunciatorsModelForms::matchesTheProgramsGoldenText()
{
    const QString text = rolesAndTexts() + QLatin1Char('\n') + rebuild() + QLatin1Char('\n') + target()
                         + QLatin1Char('\n') + enableMany() + QLatin1Char('\n');
    const QString golden =
        QString::fromUtf8(testutil::readAll(QStringLiteral(TESSIVO_MODELS_GOLDEN "/") + QLatin1String(kGolden)));
    // An empty golden text stops here with its own failure instead of a line-by-line mismatch.
    QVERIFY(!golden.isEmpty());
    testutil::compareLines(text, golden);
}

QTEST_MAIN(TstAnnunciatorsModelForms)
#include "tst_annunciatorsmodelforms.moc"
