// The plant parameter table: one row of four columns that answers no role with a value.
#include <QtTest>

#include <QAbstractItemModelTester>

#include "zdplantparametermdl.h"

// Checks the model from two sides: shape() pins rows, columns, flags and role names, and roles()
// reads the four columns by role and compares both the answers and the logged lines. The models
// are local to a test, while g_lines is shared and has to be cleared per data row.
class TstPlantParameterMdl : public QObject
{
    Q_OBJECT

private slots:
    void shape();
    void roles_data();
    void roles();
};

void TstPlantParameterMdl::shape()
{
    ZDPlantParameterMdl model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 4);
    // Under a valid parent the table has no children, as every table model.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    QCOMPARE(model.columnCount(model.index(0, 0)), 0);
    // 163 is 128 + 32 + 2 + 1, in Qt's flags never has children, enabled, editable and selectable.
    QCOMPARE(model.flags(model.index(0, 3)), Qt::ItemFlags(163));
    QCOMPARE(model.flags(QModelIndex()), Qt::ItemFlags());
    const QHash<int, QByteArray> names = model.roleNames();
    QCOMPARE(names.value(257), QByteArray("parameterID"));
    QCOMPARE(names.value(258), QByteArray("parameterName"));
    QCOMPARE(names.value(259), QByteArray("parameterType"));
    QCOMPARE(names.value(260), QByteArray("parameterVald"));
    QCOMPARE(names.value(Qt::DisplayRole), QByteArray("display"));
}

void TstPlantParameterMdl::roles_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("logged");

    QTest::newRow("display") << int(Qt::DisplayRole) << true;
    QTest::newRow("parameterID") << 257 << false;
    QTest::newRow("parameterVald") << 260 << false;
    // 261 is one past the last named role, 260, and is logged like the display role.
    QTest::newRow("261") << 261 << true;
}

namespace {

QStringList g_lines;

void collect(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_lines << text;
}

} // namespace

void TstPlantParameterMdl::roles()
{
    QFETCH(int, role);
    QFETCH(bool, logged);

    ZDPlantParameterMdl model;
    g_lines.clear();
    // No check may stand between the two installs: a failed QCOMPARE returns at once and would
    // leave collect() in place for later tests.
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    QVariantList values;
    for (int column = 0; column < 4; ++column)
        values << model.data(model.index(0, column), role);
    // The fifth read has an invalid index and logs nothing, so a logged role gives four lines for
    // five reads.
    values << model.data(QModelIndex(), role);
    qInstallMessageHandler(previous);

    for (const QVariant &v : qAsConst(values))
        QVERIFY(!v.isValid());
    const QString line = QStringLiteral("ZDPlantParameterMdl::data:Role:  %1 \tNot Handled").arg(role);
    const QStringList expected = logged ? QStringList{line, line, line, line} : QStringList();
    QCOMPARE(g_lines, expected);
}

QTEST_MAIN(TstPlantParameterMdl)
#include "tst_plantparametermdl.moc"
