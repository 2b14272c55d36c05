// The CPU board-type rows of the presets 9 and 10, checked with QAbstractItemModelTester.
#include <QtTest>

#include <QAbstractItemModelTester>

#include "KRData/KRConf.h"
#include "configuration.h"
#include "cputypemodel.h"
#include "modeltext.h"

namespace {

// Members are built in declaration order and destroyed in reverse, so image must stay above cfg,
// which keeps working on its address. Each test builds its model after the fixture, so the model
// goes first and never outlives the configuration it was given.
struct Fixture {
    explicit Fixture(int preset)
    {
        cfg.setConfig(preset, true);
    }
    KRConf image;
    Configuration cfg{&image};
};

} // namespace

// Qt Test runs each slot that has a _data partner once per row of that table and the others once.
// Every run builds its own Fixture and model, so a list changed in one case cannot reach the next.
class TstCpuTypeModel : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void invalidRequests();
    void lookups_data();
    void lookups();
    void unknownCode();
    void followsPresetOnReset();
    void slotsForQml();
};

void TstCpuTypeModel::rows_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("codes");
    QTest::newRow("9") << 9 << QStringList{"VTJ1"} << QList<int>{6};
    QTest::newRow("10") << 10 << QStringList{"VTJ2", "VTQ0"} << QList<int>{7, 8};
}

void TstCpuTypeModel::rows()
{
    QFETCH(int, preset);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, codes);
    Fixture f(preset);
    cpuTypeModel model(&f.cfg);
    // The tester checks the model's structure when it is built and again on the model's signals;
    // in QtTest mode a violation fails the running test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), names.size());
    for (int row = 0; row < names.size(); ++row) {
        const QModelIndex idx = model.index(row, 0);
        // The literals 257 and 258 pin the role numbers themselves (Qt::UserRole + 1 and + 2),
        // while the enum names are checked separately below. Renumbering the enum would therefore
        // fail here.
        QCOMPARE(model.data(idx, 257), QVariant(names[row]));
        QCOMPARE(model.data(idx, 258), QVariant(codes[row]));
        QCOMPARE(model.data(idx, cpuTypeModel::name).toString(), names[row]);
        QCOMPARE(model.data(idx, cpuTypeModel::code).toInt(), codes[row]);
        // no other role answers
        QCOMPARE(testutil::rowText(model, row), QStringLiteral("name=%1 code=%2").arg(names[row]).arg(codes[row]));
    }
    const QHash<int, QByteArray> roles = model.roleNames();
    QCOMPARE(roles.value(257), QByteArray("name"));
    QCOMPARE(roles.value(258), QByteArray("code"));
    // The default role names must survive beside the two added ones, although data() answers
    // nothing for the display role.
    QCOMPARE(roles.value(Qt::DisplayRole), QByteArray("display"));
}

void TstCpuTypeModel::invalidRequests()
{
    Fixture f(10);
    cpuTypeModel model(&f.cfg);
    const QModelIndex first = model.index(0, 0);
    QCOMPARE(model.data(first, Qt::DisplayRole), QVariant());
    QCOMPARE(model.data(first, 259), QVariant());
    QCOMPARE(model.data(QModelIndex(), 257), QVariant());
    QCOMPARE(model.data(model.index(2, 0), 257), QVariant());
    // an index of this model whose row no longer exists after a reset to fewer rows
    const QModelIndex second = model.index(1, 0);
    // The list shrinks from {7, 8} to {6}, so the row 1 kept in second is past the end. A plain
    // QModelIndex keeps its row number through a reset, so data() has to check the row against the
    // present list.
    f.cfg.set_cpuTypeList({6});
    model.resetModel();
    QCOMPARE(model.data(second, 257), QVariant());
}

void TstCpuTypeModel::lookups_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("index");
    QTest::newRow("10: 7") << 10 << 7 << 0;
    QTest::newRow("10: 8") << 10 << 8 << 1;
    // Code 6 belongs to preset 9: a lookup searches the model's present rows, not every code that
    // has a name.
    QTest::newRow("10: 6") << 10 << 6 << -1;
    QTest::newRow("10: 0") << 10 << 0 << -1;
    QTest::newRow("9: 6") << 9 << 6 << 0;
    QTest::newRow("9: 7") << 9 << 7 << -1;
}

void TstCpuTypeModel::lookups()
{
    QFETCH(int, preset);
    QFETCH(int, code);
    QFETCH(int, index);
    Fixture f(preset);
    cpuTypeModel model(&f.cfg);
    QCOMPARE(model.getIndexFromCode(code), index);
    if (index >= 0)
        QCOMPARE(model.getCodeFromIndex(index), code);
    const int rows = model.rowCount();
    // The row count is the first index past the end: 2 for preset 10, 1 for preset 9.
    QCOMPARE(model.getCodeFromIndex(rows), -1);
    QCOMPARE(model.getCodeFromIndex(-1), -1);
}

// A board code without a name shows as "UNKNOWN"; 11 is "NUM".
void TstCpuTypeModel::unknownCode()
{
    Fixture f(9);
    // Set before the model is built, so the rows hold these codes without a reset.
    f.cfg.set_cpuTypeList({10, 11, 0});
    cpuTypeModel model(&f.cfg);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.data(model.index(0, 0), 257).toString(), QStringLiteral("UNKNOWN"));
    QCOMPARE(model.data(model.index(1, 0), 257).toString(), QStringLiteral("NUM"));
    QCOMPARE(model.data(model.index(2, 0), 257).toString(), QStringLiteral("UNKNOWN"));
    QCOMPARE(model.getIndexFromCode(11), 1);
}

// The rows stay until the reset that the application connects to cpuTypeListChanged.
void TstCpuTypeModel::followsPresetOnReset()
{
    Fixture f(9);
    cpuTypeModel model(&f.cfg);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy listChanged(&f.cfg, &Configuration::cpuTypeListChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    // Choice 1 gives the two-row list of preset 10, choice 0 the one-row list of preset 9.
    f.cfg.newPlantTypeChosen(1);
    QCOMPARE(listChanged.count(), 1);
    QCOMPARE(model.rowCount(), 1); // not watched by the model itself

    connect(&f.cfg, &Configuration::cpuTypeListChanged, &model, &cpuTypeModel::resetModel);
    // The configuration already stands at choice 1, so going to 0 and back makes two real changes
    // and hence two resets.
    f.cfg.newPlantTypeChosen(0);
    f.cfg.newPlantTypeChosen(1);
    QCOMPARE(reset.count(), 2);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(1, 0), 257).toString(), QStringLiteral("VTQ0"));

    // re-applying the same preset leaves the list and the rows alone
    f.cfg.newPlantTypeChosen(1);
    QCOMPARE(reset.count(), 2);
}

// What the pages call through the meta-object.
void TstCpuTypeModel::slotsForQml()
{
    Fixture f(10);
    cpuTypeModel model(&f.cfg);
    int code = 0;
    // The call by name succeeds only if the method is known to the meta-object with these argument
    // types.
    QVERIFY(QMetaObject::invokeMethod(&model, "getCodeFromIndex", Q_RETURN_ARG(int, code), Q_ARG(int, 1)));
    QCOMPARE(code, 8);
    int row = 0;
    QVERIFY(QMetaObject::invokeMethod(&model, "getIndexFromCode", Q_RETURN_ARG(int, row), Q_ARG(int, 7)));
    QCOMPARE(row, 0);
    // data with the index only asks for role 0 and so answers nothing
    QVariant value = 1;
    // Finding data with one argument depends on its role parameter having a default. The value
    // starts as 1, so an empty result shows that the call wrote it.
    QVERIFY(QMetaObject::invokeMethod(&model, "data", Q_RETURN_ARG(QVariant, value),
                                      Q_ARG(QModelIndex, model.index(0, 0))));
    QCOMPARE(value, QVariant());
    QVERIFY(QMetaObject::invokeMethod(&model, "data", Q_RETURN_ARG(QVariant, value),
                                      Q_ARG(QModelIndex, model.index(0, 0)), Q_ARG(int, 257)));
    QCOMPARE(value, QVariant(QStringLiteral("VTJ2")));
}

// The models need no window, so the test runs on a QCoreApplication without a display.
QTEST_GUILESS_MAIN(TstCpuTypeModel)
#include "tst_cputypemodel.moc"
